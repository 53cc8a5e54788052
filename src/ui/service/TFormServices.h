#pragma once

#include "service/ServiceSettings.h"
#include "ui/service/ServiceWindowParts.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace krn {

class FurnaceReadout;
class NumericKeypad;
class ServiceProcedure;

// The service window (`TFormServices`): the furnace state beside eight pages of settings and
// calibrations. It renders the settings and the procedures and passes the operator's actions on;
// the display tick refreshes it.
class TFormServices : public QDialog {
    Q_OBJECT
public:
    explicit TFormServices(const ServiceWindowParts& parts, QWidget* parent = nullptr);

    // Shows the window modally with the furnace's values (`mmServiceBasicClick`).
    void showModally();
    // What opening does before the window shows: the block is asked for, the fields filled.
    void prepareToShow();
    void refresh();
    // Texts in the console's language.
    void relabel();
    // A hot key of the window; true when it acted.
    bool hotKey(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Active, the window takes the mark and the working windows' colour (grey in stand-by).
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QWidget* buildSupportPage();
    QWidget* buildClockPage();
    QWidget* buildVacuumPage();
    QWidget* buildCorrectionPage();
    QWidget* buildDrivePage();
    QWidget* buildWorkTimePage();
    QWidget* buildSwitchPage(const char* on, const char* off,
                             void (ServiceSettings::*action)(bool));
    QWidget* page(const char* name, QLabel*& about);
    void fillFromFurnace();
    void clockListChosen();
    void toggle(ServiceProcedure& procedure);
    // A procedure this window started runs: it may not close.
    bool procedureRuns();
    void showDriveTimes();

    ServiceWindowParts m_parts;
    ServiceSettings m_settings;
    FurnaceReadout* m_readout = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QPushButton*, 8> m_tabs{};
    std::array<QLabel*, 8> m_about{};
    QLineEdit* m_support = nullptr;
    NumericKeypad* m_keypad = nullptr;
    std::array<QComboBox*, 5> m_clock{}; // hours, minutes, day, month, year
    QPushButton* m_vacuumStart = nullptr;
    QLabel* m_vacuumProgress = nullptr;
    QLabel* m_kvLabel = nullptr;
    QLabel* m_economyLabel = nullptr;
    QLineEdit* m_kv = nullptr;
    QToolButton* m_kvUp = nullptr;
    QToolButton* m_kvDown = nullptr;
    QComboBox* m_economy = nullptr;
    QLineEdit* m_correction = nullptr;
    QToolButton* m_correctionUp = nullptr;
    QToolButton* m_correctionDown = nullptr;
    QPushButton* m_heat = nullptr;
    QLabel* m_holdTime = nullptr;
    QLabel* m_correctionProgress = nullptr;
    QPushButton* m_driveStart = nullptr;
    QLabel* m_driveProgress = nullptr;
    QLabel* m_openingTime = nullptr;
    QLabel* m_closingTime = nullptr;
    QLabel* m_workTime = nullptr;
    std::array<QPushButton*, 4> m_switches{}; // cooler on, off, valve on, off
    QPushButton* m_exit = nullptr;
};

} // namespace krn
