#pragma once

#include "core/MessageCatalogue.h"
#include "link/supervision/PortDialog.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace krn {

class BusySpinner;
class PortComboBox;
class SerialPortLister;

// The port selection dialog: the present ports to pick the furnace's from, a search button
// that lists them again, the automatic search switch the poll cycle obeys, and a notice when
// the link to the furnace was lost. Shown modally by ManualSelectPort; the search closes it
// when it finds the furnace meanwhile.
class TfSelPort : public QDialog {
    Q_OBJECT

public:
    // The console's language switch; the dialog's language items call it.
    using LanguageSwitch = std::function<void(Language)>;

    static constexpr std::uint32_t kNormalColour = 16775146;       // 0x00BBGGRR
    static constexpr std::uint32_t kReconnectingColour = 10613759; // 0x00BBGGRR

    TfSelPort(const MessageCatalogue& catalogue, FurnaceActions& furnace, const FurnaceView& view,
              SerialPortLister& lister, LanguageSwitch switchLanguage, QWidget* parent = nullptr);

    // Shows the dialog modally; how it was closed, with the chosen port on OK.
    PortChoice choosePort();
    void closeWithAbort();
    bool automaticSearch() const;
    // The busy panel with its animation, while the furnace is searched for.
    void showBusy(bool busy);
    bool busyShown() const;
    // The form's colour as a 0x00BBGGRR value.
    std::uint32_t colour() const { return m_colour; }

    void FormShow();
    void ReLanguage();
    void cmbSelPortDropDown();
    void cmbSelPortSelect();
    void btnSearchClick();
    void btnSelPortClick();

signals:
    // The ports were listed afresh; the furnace's port list holds them too.
    void portsListed();

private:
    void buildControls();
    QWidget* buildNotice();
    QWidget* buildPortRow();
    QFrame* buildBusyPanel();
    QWidget* buildButtons();
    void applyColour(std::uint32_t colour);
    void startListing(bool openListAfter);
    void portsArrived(const QStringList& ports);
    void chooseLanguage(Language language);

    const MessageCatalogue& m_catalogue;
    FurnaceActions& m_furnace;
    const FurnaceView& m_view;
    SerialPortLister& m_lister;
    LanguageSwitch m_switchLanguage;
    std::uint32_t m_colour = kNormalColour;
    bool m_openListWhenListed = false;
    QString m_chosenPort;

    QLabel* m_image2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label1 = nullptr;
    PortComboBox* m_cmbSelPort = nullptr;
    QToolButton* m_image1 = nullptr;
    QCheckBox* m_cbAutoSearchFurnancePort = nullptr;
    QFrame* m_panel1 = nullptr;
    BusySpinner* m_animate1 = nullptr;
    QLabel* m_label2 = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnSelPort = nullptr;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
};

} // namespace krn
