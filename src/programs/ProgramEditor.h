#pragma once

#include "core/MessageCatalogue.h"
#include "core/OperatorDialogs.h"
#include "programs/ListFocus.h"
#include "programs/NameEntry.h"
#include "programs/ParameterEditor.h"
#include "programs/ProgramModel.h"

#include <functional>

namespace krn {

// The editing commands of the mass and layer lists: adding, deleting, renaming and moving
// masses and layers, and copying one layer's values onto another. It keeps which list has the
// focus and the copied layer. Questions and warnings go through the operator dialogs, names
// through the entry dialog; every handler that changed something ends with one change notice.
class ProgramEditor {
public:
    // True while a program runs: the lists are locked and every editing handler does nothing.
    using LockCheck = std::function<bool()>;
    using ChangeNotice = std::function<void()>;

    ProgramEditor(ProgramModel& model, const MessageCatalogue& catalogue, OperatorDialogs& dialogs,
                  NameEntry& entry, LogSink log, LockCheck controlsLocked);

    // Called once after every handler that changed the library, the selection or the focus;
    // the consoles show the model again.
    void onChanged(ChangeNotice notice) { m_changed = std::move(notice); }

    ListFocus listFocus() const { return m_focus; }
    EditorButtonHints buttonHints() const { return editorButtonHints(m_focus, m_catalogue); }

    // Selection by the operator: choosing a mass gives the focus to the mass list, choosing a
    // layer or pressing the mouse on the layer list gives it to the layer list.
    void lbNamesClick(int mass);
    bool lbLayersClick(int layer);
    void lbLayersMouseDown();

    // The add and delete buttons act on the focused list.
    void addClick();
    void deleteClick();

    void btnAddMassClick();
    void btnAddLayerClick();
    void btnDelMassClick();
    void btnDelLayerClick();
    // With a layer selected the layer moves within its mass, otherwise the selected mass moves.
    void sbUpMassClick();
    void sbDnMassClick();
    void lbNamesDblClick();
    void lbLayersDblClick();
    void mmCopyClick();
    void mmPasteClick();

private:
    bool locked() const { return m_controlsLocked && m_controlsLocked(); }
    void notify() const;
    void log(const TextPair& line) const;
    void warn(const TextPair& text, DialogIcon icon);
    bool confirm(const TextPair& question);
    // The mass selection every list change runs again.
    void runMassSelection(int mass);
    void move(int step);
    void moveMass(int mass, int step);
    void moveLayer(int mass, int step);

    ProgramModel& m_model;
    const MessageCatalogue& m_catalogue;
    OperatorDialogs& m_dialogs;
    NameEntry& m_entry;
    LogSink m_log;
    LockCheck m_controlsLocked;
    ChangeNotice m_changed;
    ListFocus m_focus = ListFocus::Masses;
    // The copied layer's record, 0 for none: a paste takes its values as they are then, and
    // finds nothing once the layer is deleted or the library reloaded.
    ProgramLibrary::RecordId m_clipboard = 0;
};

} // namespace krn
