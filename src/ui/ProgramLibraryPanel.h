#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "programs/ParameterEditor.h"
#include "programs/ProgramEditor.h"

#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QToolButton;

namespace krn {

struct OpenOutcome;
class ParameterPages;
class ProgramFileDialogs;
class ProgramFiles;
class ProgramPanel;
class QtProgramFileDialogs;
class TAddMass;

// The standard console's upper panel, the program library: the mass and layer lists
// (ProgramPanel) beside the parameter pages, and the program files. The logic is the program
// model's; this panel connects it to the controls.
class ProgramLibraryPanel : public QWidget {
    Q_OBJECT
public:
    // What the panel needs of the console around it.
    struct Console {
        std::function<void()> click;             // before a list choice or a button acts
        std::function<TAddMass&()> entryDialog;  // names of new and renamed masses and layers
        ProgramEditor::LockCheck controlsLocked; // while a program runs nothing is edited
        // A file was read into the library: its recording goes to the run.
        std::function<void(const OpenOutcome&)> fileOpened;
    };

    ProgramLibraryPanel(ConsoleModel& model, OperatorDialogs& dialogs, Console console,
                        QWidget* parent = nullptr);
    // The model outlives the panel: its library hooks must not call into it afterwards.
    ~ProgramLibraryPanel() override;

    void relabel();

    // Whether the shown layer may be left (for another layer or mass, a file, the furnace, the
    // language or closing): not while a field shows a typed value outside its range that the
    // layer therefore does not hold. Then that field is shown in the error colour with the
    // focus and its range.
    bool mayLeaveLayer();

    void lbNamesClick(int mass);
    void lbLayersClick(int layer);
    void Edit1Change(std::size_t parameter);
    void Edit21Change(std::size_t parameter);
    void Edit1Exit();
    void Edit21Exit();
    void OpenFactoryMass();
    void AutoOpenFileMass(const std::filesystem::path& file);
    void OpenFileMassMode(int mode);
    void sbOpenFileClick();
    void sbAddFileClick();
    void sbSaveFileClick();
    // Edit menu: the selected layer's values, copied and pasted (Ctrl+C, Ctrl+V).
    void mmCopyClick();
    void mmPasteClick();
    ProgramEditor& editor() const { return *m_editor; }
    // Where the open, add and save commands get their files (the Qt file dialogs by default).
    void setProgramFileDialogs(ProgramFileDialogs& dialogs);

    // A second view of the parameter pages (the quick console's): its fields edit the same
    // layer through the same editor, and every change and selection shows on both.
    void addMirrorPages(ParameterPages& pages);

    ProgramPanel& programPanel() const { return *m_programPanel; }
    ParameterPages& parameterPages() const { return *m_pages; }

signals:
    // Another layer was chosen (or none), or the chosen layer's values changed: the graph
    // draws the planned profile again.
    void currentLayerChanged();
    // Every field of the shown page passed the range test on leaving a field: when a program
    // of that kind runs, the furnace gets the edited layer again without a new start.
    void parametersAccepted(bool pressing);

private:
    void buildLibrary();
    void connectEditor();
    // After every edit and selection: the lists, the page, the focus and the button hints.
    void showEdited();
    void relabelLayer();
    std::filesystem::path factoryLibraryFile() const;
    void showLibrary();
    void showOpened(const OpenOutcome& outcome);
    void showFileError(const std::string& text);
    void warnTimeFormat();
    void refocusAfterFailedTest(bool pressing, std::size_t parameter, bool timeFormat);
    std::vector<std::string> shownTexts() const;
    void showListSelection();
    void restoreTappedField(bool pressing, std::size_t parameter);
    void connectPages(ParameterPages& pages);
    // The pages other than the one being edited show the layer as it is now.
    void showOnOtherPages();

    ConsoleModel& m_model;
    OperatorDialogs& m_dialogs;
    Console m_console;
    ProgramPanel* m_programPanel = nullptr;
    ParameterPages* m_pages = nullptr;
    // Every view of the parameter pages, this panel's first; and the one edited last.
    std::vector<ParameterPages*> m_allPages;
    ParameterPages* m_edited = nullptr;
    std::unique_ptr<ParameterEditor> m_paramEditor;
    std::unique_ptr<NameEntry> m_names;
    std::unique_ptr<ProgramEditor> m_editor;
    // The field the keypad was last brought up for, as it was then: Esc puts it back.
    std::optional<FieldMemo> m_tapped;
    std::unique_ptr<ProgramFiles> m_programFiles;
    std::unique_ptr<QtProgramFileDialogs> m_qtFileDialogs;
    ProgramFileDialogs* m_fileDialogs = nullptr;
    // A field that failed the range test gets the focus back once the focus change is over;
    // leaving other fields meanwhile runs no test.
    bool m_refocusPending = false;
};

} // namespace krn
