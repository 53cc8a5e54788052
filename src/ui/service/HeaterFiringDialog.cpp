/*
 * Shows the heater firing's progress in a modal dialog and ties closing the dialog to the firing
 * procedure. relabel sets the texts that depend on the language and then calls refresh, so one
 * call updates everything. refresh reads the furnace status, turns it into a HeaterFiringView, and
 * fills the step label, step name and note from it. Once the dialog is visible and the firing has
 * stopped running, refresh closes it without asking. reject, reached through Cancel, Esc or the
 * close button, closes only when the procedure's close() agrees.
 */
#include "ui/service/HeaterFiringDialog.h"

#include "core/texts/ServiceWindowTexts.h"
#include "service/HeaterFiringView.h"
#include "ui/DialogCaption.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace krn {

namespace tx = texts::servicewindow;

namespace {

constexpr int kMinimumWidth = 520;

} // namespace

HeaterFiringDialog::HeaterFiringDialog(const ServiceWindowParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_parts(parts) {
    setObjectName("HeaterFiringDialog");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 18);
    layout->setSpacing(12);
    m_caption = makeDialogCaption(this);
    layout->addWidget(m_caption);
    m_step = new QLabel(this);
    m_step->setObjectName("lblName");
    layout->addWidget(m_step);
    m_stepName = new QLineEdit(this);
    m_stepName->setObjectName("edtMass");
    m_stepName->setReadOnly(true);
    // The field only displays the step name; it cannot be edited and never takes focus.
    m_stepName->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_stepName);
    m_note = new QLabel(this);
    m_note->setObjectName("lblNote");
    QFont noteFont = m_note->font();
    noteFont.setBold(true);
    m_note->setFont(noteFont);
    layout->addWidget(m_note);
    m_help = new QLabel(this);
    m_help->setObjectName("lblHelp");
    m_help->setWordWrap(true);
    layout->addWidget(m_help);
    layout->addStretch(1);
    // A touch panel has no title bar to close it by.
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName("btnCancel");
    // Cancel goes through the overridden reject, so it asks the same question as Esc.
    connect(m_cancel, &QPushButton::clicked, this, &HeaterFiringDialog::reject);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    setMinimumWidth(kMinimumWidth);
    setStyleSheet("QDialog#HeaterFiringDialog { border: 2px solid #1f6fb2; }");
    // This call comes last because relabel calls refresh, which needs every label already created.
    relabel();
}

void HeaterFiringDialog::relabel() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    setWindowTitle(qtext(c, tx::kHeaterFiringCaption));
    m_caption->setText(qtext(c, tx::kHeaterFiringCaption));
    m_help->setText(qtext(c, tx::kHeaterFiringHelp));
    m_cancel->setText(qtext(c, tx::kCancel));
    refresh();
}

void HeaterFiringDialog::refresh() {
    const FurnaceStatus& status = m_parts.furnace.status();
    const HeaterFiringView view = heaterFiringView(status.testStep, status.displayTemperature,
                                                   status.zoneTime, m_parts.model.catalogue);
    m_step->setText(qtext(view.label));
    m_stepName->setText(qtext(view.stepName));
    m_note->setText(qtext(view.note));
    // The visibility check keeps a firing that is not running from closing a dialog not yet shown.
    // The base class's reject is called directly, which skips the question in the override.
    if (isVisible() && !m_parts.furnace.procedures().heaterFiring().running())
        QDialog::reject();
}

// Esc and the close button ask before they end a firing that is not done.
void HeaterFiringDialog::reject() {
    // When close() returns false, the dialog stays open and the firing goes on.
    if (m_parts.furnace.procedures().heaterFiring().close())
        QDialog::reject();
}

} // namespace krn
