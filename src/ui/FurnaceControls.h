#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace krn {

class PortComboBox;
class StatusLine;

// The standard console's furnace controls: the manual buttons on the speed bar and the send and
// port commands act on the furnace; the bar itself (the port list, the chamber and packet-error
// labels and the send button), the temperature and pump captions and the status line show the
// furnace as it is on the display tick.
class FurnaceControls : public QWidget {
    Q_OBJECT
public:
    // The controls outside the bar that act on the furnace or show it.
    struct Controls {
        QToolButton* sbChamberOpen;
        QToolButton* sbChamberClose;
        QToolButton* sbMnlHeat;
        QToolButton* sbMnlPump;
        QToolButton* sbRst;
        QToolButton* sbTemperature;
        QToolButton* sbPressure;
        QAction* mmSend;
        QAction* mmPort;
        StatusLine* statusLine;
        std::function<void()> click; // the console's click, before the send button acts
        // Whether the edited layer may be left for sending the library to the furnace.
        std::function<bool()> mayLeaveLayer;
    };

    FurnaceControls(const MessageCatalogue& catalogue, MessageLog& log, FurnaceActions& furnace,
                    FurnaceView& view, const Controls& controls, QWidget* parent = nullptr);
    // The furnace outlives the controls: it must not call into them afterwards.
    ~FurnaceControls() override;

    void relabel();

    void sbChamberOpenClick();
    void sbChamberCloseClick();
    void sbTemperatureClick(); // `sbMnlHeat`
    void sbPressureClick();    // `sbMnlPump`
    void sbRstClick();
    void btnSendClick();
    // "Выбор порта": the port dialog, after the log line.
    void mmPortClick();
    // The console's own port list, shown after the port dialog was cancelled: opening it lists
    // the ports afresh (`SelPortClick`), choosing one opens it (`cmbSelPortChange`).
    void SelPortClick();
    void cmbSelPortChange(int row);
    // The display tick: the status line, the temperature and pump captions, the chamber and
    // packet-error labels and the send button show the furnace as it is now.
    void refreshFurnaceViews();

    QPushButton* sendButton() const { return m_btnSend; }

private:
    void connectControls();
    void showStatusPanels();
    void showSendEnabled();
    void showHeaterAndPump();
    void showPortList();

    const MessageCatalogue& m_catalogue;
    MessageLog& m_log;
    FurnaceActions& m_furnace;
    FurnaceView& m_view;
    Controls m_controls;
    QLabel* m_lblChamber = nullptr;
    QLabel* m_lblPacketErr = nullptr;
    QPushButton* m_btnSend = nullptr;
    PortComboBox* m_cmbSelPort = nullptr;
};

} // namespace krn
