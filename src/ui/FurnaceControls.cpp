// The standard console's view of the furnace and its furnace buttons: the status line, the
// temperature and pump captions, the chamber and packet-error labels and the send button, all
// refreshed from the furnace on the display tick; the buttons act through the furnace's actions.
#include "ui/FurnaceControls.h"

#include "console/FurnaceViews.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/SupervisionTexts.h"
#include "run/RunCaptions.h"
#include "ui/PortComboBox.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace krn {

namespace {

namespace t = texts::form1;

// The first panel's smallest width: room for the longest model name with its firmware.
constexpr int kFurnacePanelWidth = 230;

} // namespace

// Builds the bar from left to right: the port list (hidden until showPortList shows it), the
// chamber label, the packet-error label and the send button. The controls passed in are only
// connected here, never created.
FurnaceControls::FurnaceControls(const MessageCatalogue& catalogue, MessageLog& log,
                                 FurnaceActions& furnace, FurnaceView& view,
                                 const Controls& controls, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue)
    , m_log(log)
    , m_furnace(furnace)
    , m_view(view)
    , m_controls(controls) {
    setObjectName("FurnaceControls");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    m_lblChamber = new QLabel(this);
    m_lblChamber->setObjectName("lblChamber");
    m_lblPacketErr = new QLabel(this);
    m_lblPacketErr->setObjectName("lblPacketErr");
    m_btnSend = new QPushButton(this);
    m_btnSend->setObjectName("btnSend");
    // The send button takes no focus from a tap, so focus stays where it was.
    m_btnSend->setFocusPolicy(Qt::NoFocus);
    // Opening the port list calls SelPortClick, which refills it before it drops down.
    m_cmbSelPort = new PortComboBox([this] { SelPortClick(); }, this);
    m_cmbSelPort->setObjectName("cmbSelPort");
    m_cmbSelPort->setMinimumWidth(160);
    m_cmbSelPort->hide();
    row->addWidget(m_cmbSelPort);
    row->addWidget(m_lblChamber);
    row->addWidget(m_lblPacketErr);
    row->addWidget(m_btnSend);
    connectControls();
}

// Clears the send-enabled watcher, so the view no longer calls showSendEnabled on this widget
// after it is gone.
FurnaceControls::~FurnaceControls() {
    m_view.watchSendEnabled({});
}

void FurnaceControls::connectControls() {
    // Connects a speed-bar button's click to a member slot with this widget as context, so each
    // connection ends when the widget does.
    const auto on = [this](QToolButton* button, void (FurnaceControls::*handler)()) {
        connect(button, &QToolButton::clicked, this, handler);
    };
    on(m_controls.sbChamberOpen, &FurnaceControls::sbChamberOpenClick);
    on(m_controls.sbChamberClose, &FurnaceControls::sbChamberCloseClick);
    // The heat and pump buttons get a second slot further down. Qt calls slots in connection
    // order, so the furnace request runs before the checked state is redrawn from the status.
    on(m_controls.sbMnlHeat, &FurnaceControls::sbTemperatureClick);
    on(m_controls.sbMnlPump, &FurnaceControls::sbPressureClick);
    // A tap asks the furnace; the buttons show what it reports, never their own toggle.
    on(m_controls.sbMnlHeat, &FurnaceControls::showHeaterAndPump);
    on(m_controls.sbMnlPump, &FurnaceControls::showHeaterAndPump);
    on(m_controls.sbRst, &FurnaceControls::sbRstClick);
    // One click fires both connections in this order, so the console's click runs before the send
    // is tried; the menu item connects only btnSendClick.
    connect(m_btnSend, &QPushButton::clicked, this, [this] { m_controls.click(); });
    connect(m_btnSend, &QPushButton::clicked, this, &FurnaceControls::btnSendClick);
    connect(m_controls.mmSend, &QAction::triggered, this, &FurnaceControls::btnSendClick);
    connect(m_controls.mmPort, &QAction::triggered, this, &FurnaceControls::mmPortClick);
    connect(m_cmbSelPort, &QComboBox::activated, this, &FurnaceControls::cmbSelPortChange);
    // The view calls back to update the button and menu item together; the destructor removes this
    // watcher.
    m_view.watchSendEnabled([this] { showSendEnabled(); });
}

void FurnaceControls::sbChamberOpenClick() {
    m_furnace.sbChamberOpenClick();
}

void FurnaceControls::sbChamberCloseClick() {
    m_furnace.sbChamberCloseClick();
}

void FurnaceControls::sbTemperatureClick() {
    m_furnace.sbTemperatureClick();
}

void FurnaceControls::sbPressureClick() {
    m_furnace.sbPressureClick();
}

void FurnaceControls::sbRstClick() {
    m_furnace.sbRstClick();
}

// With no mayLeaveLayer set, sending always goes ahead; when it is set and answers false, nothing
// is sent.
void FurnaceControls::btnSendClick() {
    if (m_controls.mayLeaveLayer && !m_controls.mayLeaveLayer())
        return;
    m_furnace.btnSendClick();
}

void FurnaceControls::mmPortClick() {
    m_furnace.mmPortClick();
}

// Writes the search line to the log, then fills the list from m_view.serialPorts() before opening
// it, so old rows are never offered.
void FurnaceControls::SelPortClick() {
    m_log.add(" " + m_catalogue.str(texts::supervision::kSearchingDevice));
    m_cmbSelPort->clear();
    for (const std::string& port : m_view.serialPorts())
        m_cmbSelPort->addItem(qtext(port));
    m_cmbSelPort->openList();
}

// An empty item text, as for row -1 or a blank entry, opens no port.
void FurnaceControls::cmbSelPortChange(int row) {
    const QString port = m_cmbSelPort->itemText(row);
    if (!port.isEmpty())
        m_furnace.openChosenPort(port.toStdString());
}

// The send button and the menu item share the one catalogue text.
void FurnaceControls::relabel() {
    const QString send = qtext(m_catalogue, t::kBtnSend);
    m_btnSend->setText(send);
    m_controls.mmSend->setText(send);
}

// The captions and the chamber label keep their last text until a status has been received. The
// packet-error label, the button states and the port list are updated on every tick.
void FurnaceControls::refreshFurnaceViews() {
    showStatusPanels();
    const FurnaceStatus& status = m_view.status();
    const Language language = m_catalogue.languageIndex();
    if (status.statusReceived) {
        m_controls.sbTemperature->setText(qtext(temperatureCaption(status)));
        m_controls.sbPressure->setText(qtext(pumpCaption(status)));
        const auto chamber = chamberLabel(status, language);
        // A status without a chamber label blanks the label instead of leaving the old text.
        m_lblChamber->setText(chamber ? qtext(*chamber) : QString());
    }
    m_lblPacketErr->setText(qtext(m_view.packetErrorText()));
    showHeaterAndPump();
    showSendEnabled();
    showPortList();
}

// Shown while the operator is to pick the port here; it starts with the ports last searched.
void FurnaceControls::showPortList() {
    // The list is filled from portList only when it is about to appear with no rows. A list hidden
    // with rows keeps them for the next time, and once shown its rows come from SelPortClick.
    const bool shown = m_view.portListShown();
    if (shown && m_cmbSelPort->isHidden() && m_cmbSelPort->count() == 0)
        for (const std::string& port : m_view.portList())
            m_cmbSelPort->addItem(qtext(port));
    m_cmbSelPort->setVisible(shown);
}

// Panel 0 is rewritten only when furnacePanel gives text, passed with kFurnacePanelWidth. Panels 1
// to 4 are blanked whenever their text is absent.
void FurnaceControls::showStatusPanels() {
    const FurnaceStatus& status = m_view.status();
    StatusLine& line = *m_controls.statusLine;
    const Language language = m_catalogue.languageIndex();
    if (const auto panel = furnacePanel(m_view.panel(), status, language))
        line.showFitted(0, qtext(panel->text), kFurnacePanelWidth);
    const auto mode = modePanel(status, language);
    line.setPanelText(1, mode ? qtext(*mode) : QString());
    const auto zone = zonePanel(status);
    line.setPanelText(2, zone ? qtext(*zone) : QString());
    const auto zoneTime = zoneTimePanel(status);
    line.setPanelText(3, zoneTime ? qtext(*zoneTime) : QString());
    const auto zoneText = zoneTextPanel(m_view.run());
    line.setPanelText(4, zoneText ? qtext(*zoneText) : QString());
}

// Until a status arrives, both buttons show released, whatever the operator tapped.
void FurnaceControls::showHeaterAndPump() {
    const FurnaceStatus& status = m_view.status();
    m_controls.sbMnlHeat->setChecked(status.statusReceived && status.heaterOn());
    m_controls.sbMnlPump->setChecked(status.statusReceived && status.pumpOn());
}

// The button and the menu item are enabled together from a single reading of the view.
void FurnaceControls::showSendEnabled() {
    const bool enabled = m_view.sendEnabled();
    m_btnSend->setEnabled(enabled);
    m_controls.mmSend->setEnabled(enabled);
}

} // namespace krn
