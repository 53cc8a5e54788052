// The standard console's view of the furnace and its furnace buttons: the status line, the
// temperature and pump captions, the chamber and packet-error labels, the send button and the
// window's background, all refreshed from the furnace on the display tick; the buttons raise
// their requests through the furnace.
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/SupervisionTexts.h"
#include "link/wire/Command.h"
#include "link/wire/FurnaceViews.h"
#include "platform/FurnaceSession.h"
#include "ui/ConsoleStyle.h"
#include "ui/PortComboBox.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace krn {

namespace {

namespace t = texts::form1;

// The first panel's smallest width: room for the longest model name with its firmware.
constexpr int furnacePanelWidth = 230;

} // namespace

QHBoxLayout* TForm1::buildMessagesRow(QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->setSpacing(14);
    m_lblChamber = new QLabel(parent);
    m_lblChamber->setObjectName("lblChamber");
    m_lblPacketErr = new QLabel(parent);
    m_lblPacketErr->setObjectName("lblPacketErr");
    m_btnSend = new QPushButton(parent);
    m_btnSend->setObjectName("btnSend");
    m_btnSend->setFocusPolicy(Qt::NoFocus);
    m_cmbSelPort = new PortComboBox([this] { SelPortClick(); }, parent);
    m_cmbSelPort->setObjectName("cmbSelPort");
    m_cmbSelPort->setMinimumWidth(160);
    m_cmbSelPort->hide();
    row->addWidget(m_lblMessages);
    row->addStretch(1);
    row->addWidget(m_cmbSelPort);
    row->addWidget(m_lblChamber);
    row->addWidget(m_lblPacketErr);
    row->addWidget(m_btnSend);
    return row;
}

void TForm1::connectFurnace() {
    Furnace& furnace = m_furnace.furnace();
    const auto on = [this](const char* button, void (TForm1::*handler)()) {
        connect(m_speedButtons.value(button), &QToolButton::clicked, this, handler);
    };
    on("sbChamberOpen", &TForm1::sbChamberOpenClick);
    on("sbChamberClose", &TForm1::sbChamberCloseClick);
    on("sbMnlHeat", &TForm1::sbTemperatureClick);
    on("sbMnlPump", &TForm1::sbPressureClick);
    on("sbRst", &TForm1::sbRstClick);
    connect(m_btnSend, &QPushButton::clicked, this, &TForm1::BeepOnClick);
    connect(m_btnSend, &QPushButton::clicked, this, &TForm1::btnSendClick);
    connect(m_menuItems.value("mmSend"), &QAction::triggered, this, &TForm1::btnSendClick);
    connect(m_menuItems.value("mmPort"), &QAction::triggered, this, &TForm1::mmPortClick);
    connect(m_cmbSelPort, &QComboBox::activated, this, &TForm1::cmbSelPortChange);
    connect(this, &TForm1::parametersAccepted, this,
            [&furnace](bool pressing) { furnace.parametersAccepted(pressing); });
    connect(this, &TForm1::nightModeRequested, this, [&furnace] {
        furnace.raise(Request::CloseChamber);
        furnace.raise(Request::NightMode);
    });
    // The settings windows work on fresh values: identity and parameter block, as a new link.
    connect(this, &TForm1::settingsMenuOpened, this, [&furnace] {
        furnace.raise(Request::Identify);
        furnace.raise(Request::ReadParameters);
    });
    connect(&m_furnace, &FurnaceSession::captionChanged, this,
            [this](const QString& caption) { setWindowTitle(caption); });
    furnace.programming().setOnSendEnabledChanged([this](bool) { showSendEnabled(); });
}

void TForm1::sbChamberOpenClick() {
    m_furnace.furnace().manual().sbChamberOpenClick();
}

void TForm1::sbChamberCloseClick() {
    m_furnace.furnace().manual().sbChamberCloseClick();
}

void TForm1::sbTemperatureClick() {
    m_furnace.furnace().manual().sbTemperatureClick();
}

void TForm1::sbPressureClick() {
    m_furnace.furnace().manual().sbPressureClick();
}

void TForm1::sbRstClick() {
    m_furnace.furnace().manual().sbRstClick();
}

void TForm1::btnSendClick() {
    m_furnace.furnace().programming().btnSendClick();
}

void TForm1::mmPortClick() {
    m_furnace.furnace().manualSelection().mmPortClick(true);
}

void TForm1::SelPortClick() {
    m_model.log.add(" " + m_model.catalogue.str(texts::supervision::searchingDevice));
    m_cmbSelPort->clear();
    for (const std::string& port : m_furnace.serialPorts().ports())
        m_cmbSelPort->addItem(qtext(port));
    m_cmbSelPort->openList();
}

// The operator's pick ends a search that is still trying ports, so it cannot take the port over.
void TForm1::cmbSelPortChange(int row) {
    const QString port = m_cmbSelPort->itemText(row);
    if (port.isEmpty())
        return;
    Furnace& furnace = m_furnace.furnace();
    furnace.search().cancel();
    furnace.opener().openComPort(port.toStdString());
}

void TForm1::relabelFurnaceControls() {
    const QString send = qtext(m_model.catalogue, t::btnSend);
    m_btnSend->setText(send);
    m_menuItems.value("mmSend")->setText(send);
}

void TForm1::refreshFurnaceViews() {
    showStatusPanels();
    const Furnace& furnace = m_furnace.furnace();
    const FurnaceStatus& status = furnace.status();
    const Language language = m_model.catalogue.languageIndex();
    if (status.statusReceived) {
        m_speedButtons.value("sbTemperature")->setText(qtext(temperatureCaption(status)));
        m_speedButtons.value("sbPressure")->setText(qtext(pumpCaption(status)));
        const auto chamber = chamberLabel(status.stateBits, language);
        m_lblChamber->setText(chamber ? qtext(*chamber) : QString());
    }
    m_lblPacketErr->setText(qtext(furnace.poll().packetErrorText()));
    showSendEnabled();
    showPortList();
    applyBackground();
}

// Shown while the operator is to pick the port here; it starts with the ports last searched.
void TForm1::showPortList() {
    const LinkSession& session = m_furnace.furnace().session();
    if (session.portListShown && m_cmbSelPort->isHidden() && m_cmbSelPort->count() == 0)
        for (const std::string& port : session.portList)
            m_cmbSelPort->addItem(qtext(port));
    m_cmbSelPort->setVisible(session.portListShown);
}

void TForm1::showStatusPanels() {
    const Furnace& furnace = m_furnace.furnace();
    const FurnaceStatus& status = furnace.status();
    const Language language = m_model.catalogue.languageIndex();
    if (const auto panel = furnacePanel(furnace.link().panel(), status, language))
        m_statusLine->showFitted(0, qtext(panel->text), furnacePanelWidth);
    const auto mode = modePanel(status, language);
    m_statusLine->setPanelText(1, mode ? qtext(*mode) : QString());
    const auto zone = zonePanel(status);
    m_statusLine->setPanelText(2, zone ? qtext(*zone) : QString());
    const auto zoneTime = zoneTimePanel(status);
    m_statusLine->setPanelText(3, zoneTime ? qtext(*zoneTime) : QString());
}

// The send button waits for a running transfer and is locked while a program runs.
void TForm1::showSendEnabled() {
    const Furnace& furnace = m_furnace.furnace();
    const bool enabled = furnace.programming().sendEnabled() && !furnace.run().controlsLocked;
    m_btnSend->setEnabled(enabled);
    m_menuItems.value("mmSend")->setEnabled(enabled);
}

// Grey while the furnace is in stand-by, else the working windows' colour.
std::uint32_t TForm1::backgroundColour() const {
    const std::uint32_t standby = m_furnace.furnace().backgrounds().main;
    return standby != normalBackground ? standby : m_model.windowColour;
}

void TForm1::applyBackground() {
    const std::uint32_t colour = backgroundColour();
    if (m_shownColour == colour)
        return;
    m_shownColour = colour;
    paintBackground(*this, colour);
}

} // namespace krn
