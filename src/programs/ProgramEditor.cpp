/*
 * Carries out the operator's editing commands on the program library through the shared model.
 * Each handler first checks the lock, then the selection. It then asks a question or a name if
 * needed, changes the library and marks the program modified. Finally it logs the change and sends
 * one change notice. The list focus chooses what the add and delete buttons act on. Copy and paste
 * pass a record id, not values.
 */
#include "programs/ProgramEditor.h"

#include "core/texts/EditorTexts.h"
#include "core/texts/ProgramTexts.h"
#include "programs/NameRules.h"

#include <algorithm>

namespace krn {

namespace t = texts::editor;

ProgramEditor::ProgramEditor(ProgramModel& model, const MessageCatalogue& catalogue,
                             OperatorDialogs& dialogs, NameEntry& entry, LogSink log,
                             LockCheck controlsLocked)
    : m_model(model)
    , m_catalogue(catalogue)
    , m_dialogs(dialogs)
    , m_entry(entry)
    , m_log(std::move(log))
    , m_controlsLocked(std::move(controlsLocked)) {}

// Does nothing while no receiver is set through `onChanged`.
void ProgramEditor::notify() const {
    if (m_changed)
        m_changed();
}

void ProgramEditor::log(const TextPair& line) const {
    if (m_log)
        m_log(m_catalogue.str(line));
}

// A single-button box under the Attention title; the answer is not used.
void ProgramEditor::warn(const TextPair& text, DialogIcon icon) {
    m_dialogs.show({m_catalogue.str(texts::programs::kAttention), m_catalogue.str(text), icon,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

// Any answer other than Yes counts as No.
bool ProgramEditor::confirm(const TextPair& question) {
    return m_dialogs.show({m_catalogue.str(texts::programs::kAttention), m_catalogue.str(question),
                           DialogIcon::Question, DialogButtons::YesNo, DialogAnswer::Yes}) ==
           DialogAnswer::Yes;
}

// The focus moves to the mass list only when the model ends up with a mass selected; after -1 the
// focus stays where it was.
void ProgramEditor::runMassSelection(int mass) {
    m_model.lbNamesClick(mass);
    if (m_model.selectedMass() >= 0)
        m_focus = ListFocus::Masses;
}

void ProgramEditor::lbNamesClick(int mass) {
    runMassSelection(mass);
    notify();
}

// The focus and notice follow only when the model accepted the layer.
bool ProgramEditor::lbLayersClick(int layer) {
    if (!m_model.lbLayersClick(layer))
        return false;
    m_focus = ListFocus::Layers;
    notify();
    return true;
}

void ProgramEditor::lbLayersMouseDown() {
    if (locked())
        return;
    m_focus = ListFocus::Layers;
    notify();
}

// Any focus other than the mass list goes to the layer command.
void ProgramEditor::addClick() {
    if (m_focus == ListFocus::Masses)
        btnAddMassClick();
    else
        btnAddLayerClick();
}

void ProgramEditor::deleteClick() {
    if (m_focus == ListFocus::Masses)
        btnDelMassClick();
    else
        btnDelLayerClick();
}

// A cancelled entry or a name that cannot be stored changes nothing and sends no notice.
void ProgramEditor::btnAddMassClick() {
    if (locked())
        return;
    const auto answer = m_entry.ask(NameEntryMode::AddMass, {});
    if (!answer || !isStorableMassName(answer->text))
        return;
    m_model.setProgramModified(true);
    m_model.library().addMass(answer->text);
    log(t::kLogMassAdded);
    notify();
}

void ProgramEditor::btnAddLayerClick() {
    if (locked())
        return;
    const int mass = m_model.selectedMass();
    if (mass < 0) {
        warn(t::kMassNotSelected, DialogIcon::Warning);
        return;
    }
    // Told before the operator types a name that could not be kept.
    if (m_model.library().layerCount(mass) >= ProgramLibrary::kMaxLayersPerMass) {
        warn(t::kMassIsFull, DialogIcon::Warning);
        return;
    }
    const auto answer = m_entry.ask(NameEntryMode::AddLayer, {});
    if (!answer || !isStorableLayerName(answer->text))
        return;
    m_model.setProgramModified(true);
    m_model.library().insertLayer(mass, answer->text,
                                  answer->pressing ? ProgParam::newPressingLayer() : ProgParam{});
    // Rebuilt so the new layer appears in the shown list.
    m_model.refreshLayerList();
    log(t::kLogLayerAdded);
    notify();
}

void ProgramEditor::btnDelMassClick() {
    const int mass = m_model.selectedMass();
    // Evaluated left to right, so no question is asked while locked or with no mass selected.
    if (locked() || mass < 0 || !confirm(t::kDeleteMassQuestion))
        return;
    m_model.library().deleteMass(mass);
    runMassSelection(-1);
    log(t::kLogMassDeleted);
    m_model.setProgramModified(true);
    notify();
}

void ProgramEditor::btnDelLayerClick() {
    const int row = m_model.selectedRow();
    if (locked() || row < 0)
        return;
    if (confirm(t::kDeleteLayerQuestion)) {
        m_model.library().deleteRow(row);
        log(t::kLogLayerDeleted);
        m_model.setProgramModified(true);
    }
    // The mass selection runs again and the notice goes out even when the operator answers No.
    runMassSelection(m_model.selectedMass());
    notify();
}

void ProgramEditor::sbUpMassClick() {
    move(-1);
}

void ProgramEditor::sbDnMassClick() {
    move(1);
}

// A press at either end changes nothing but still counts as an edit.
void ProgramEditor::move(int step) {
    const int mass = m_model.selectedMass();
    if (locked() || mass < 0)
        return;
    m_model.setProgramModified(true);
    // The layer selection decides which list moves. The program is already marked modified even if
    // the move is refused at an end.
    if (m_model.layerSelected())
        moveLayer(mass, step);
    else
        moveMass(mass, step);
    notify();
}

// Swaps at the lower of the two positions. Mass 2 moved up gives `other` 1, swaps masses 1 and 2,
// and selects mass 1.
void ProgramEditor::moveMass(int mass, int step) {
    const int other = mass + step;
    if (other < 0 || other >= m_model.library().massCount())
        return;
    m_model.library().swapWithNextMass(std::min(mass, other));
    runMassSelection(other);
}

// Bounds come from the shown layer list, while the swap uses library rows. Row 7 moved down swaps
// rows 7 and 8, and the layer stays selected at its new place.
void ProgramEditor::moveLayer(int mass, int step) {
    const int other = m_model.selectedLayer() + step;
    if (other < 0 || other >= static_cast<int>(m_model.layerList().size()))
        return;
    const int row = m_model.selectedRow();
    m_model.library().swapWithNextRow(std::min(row, row + step));
    m_model.select(mass, other);
    m_focus = ListFocus::Layers;
}

void ProgramEditor::lbNamesDblClick() {
    const int mass = m_model.selectedMass();
    if (locked() || mass < 0)
        return;
    const auto answer = m_entry.ask(NameEntryMode::RenameMass, m_model.library().massName(mass));
    if (!answer || !isStorableMassName(answer->text))
        return;
    m_model.library().renameMass(mass, answer->text);
    m_model.setProgramModified(true);
    // The layers' factory twins are found by the mass name.
    m_model.refreshLayerList();
    notify();
}

void ProgramEditor::lbLayersDblClick() {
    const int row = m_model.selectedRow();
    if (locked() || row < 0)
        return;
    // The entry starts from the layer's current name.
    const auto answer = m_entry.ask(NameEntryMode::RenameLayer, m_model.library().layerNameOf(row));
    if (!answer || !isStorableLayerName(answer->text))
        return;
    m_model.library().renameLayer(row, answer->text);
    m_model.setProgramModified(true);
    // Runs the mass selection again so the renamed layer shows in the list.
    runMassSelection(m_model.selectedMass());
    notify();
}

void ProgramEditor::mmCopyClick() {
    if (locked())
        return;
    const int row = m_model.selectedRow();
    if (row < 0) {
        warn(t::kProgramNotSelected, DialogIcon::Stop);
        return;
    }
    // Only the record id is kept, and no change notice is sent.
    m_clipboard = m_model.library().recordId(row);
}

void ProgramEditor::mmPasteClick() {
    if (locked())
        return;
    // An empty or stale clipboard is reported before a missing layer selection.
    const ProgParam* source = m_model.library().findRecord(m_clipboard);
    if (source == nullptr) {
        warn(t::kBufferEmpty, DialogIcon::Stop);
        return;
    }
    if (!m_model.layerSelected()) {
        warn(t::kProgramNotSelected, DialogIcon::Stop);
        return;
    }
    // The whole record is copied, flags and number included, so a pressing layer can become a
    // firing one.
    m_model.currentLayer() = *source;
    m_model.setProgramModified(true);
    // The pressing and factory markers follow the new values.
    m_model.refreshLayerList();
    notify();
}

} // namespace krn
