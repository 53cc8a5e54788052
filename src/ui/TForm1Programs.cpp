// The standard console's program library: the mass and layer lists, the parameter fields and
// the program files. The logic is the program model's; this file connects it to the controls.
#include "console/FactoryLibraryFile.h"
#include "core/texts/ProgramTexts.h"
#include "platform/AppDataRoot.h"
#include "programs/ParameterEditor.h"
#include "programs/ProgramFiles.h"
#include "ui/LibraryList.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramPanel.h"
#include "ui/QtProgramFileDialogs.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

namespace krn {

namespace pt = texts::programs;

namespace {

// A file command bound to TForm1's own handlers: a button, a menu item, a shortcut and the slot
// both reach.
struct FileCommand {
    const char* button;
    const char* menuItem;
    QKeyCombination keys;
    void (TForm1::*handler)();
};

const FileCommand fileCommands[] = {
    {"sbOpenFile", "mmOpen", Qt::CTRL | Qt::Key_O, &TForm1::sbOpenFileClick},
    {"sbAddFile", "mmAdd", Qt::CTRL | Qt::Key_A, &TForm1::sbAddFileClick},
    {"sbSaveFile", "mmSave", Qt::CTRL | Qt::Key_S, &TForm1::sbSaveFileClick},
};

} // namespace

void TForm1::buildProgramLibrary() {
    // Every line the editor and the file handling log goes into the model's log.
    const LogSink log = [this](const std::string& line) {
        m_model.log.add(line);
    };
    // Both helpers work on the same m_model.programs, the one showLibrary reads back.
    m_paramEditor = std::make_unique<ParameterEditor>(m_model.programs, m_model.catalogue, log);
    m_programFiles = std::make_unique<ProgramFiles>(m_model.programs, m_model.programSettings,
                                                    m_model.catalogue, log);
    // The Qt dialogs start from the folder holding the factory library file and are given the
    // application data root.
    m_qtFileDialogs = std::make_unique<QtProgramFileDialogs>(
        m_model.catalogue, this, factoryLibraryFile().parent_path(), m_model.paths.root);
    // m_fileDialogs points at the owned Qt dialogs until setProgramFileDialogs points it
    // elsewhere; every file command goes through it.
    m_fileDialogs = m_qtFileDialogs.get();

    // A list choice clicks first, as every console button does.
    connect(m_programPanel, &ProgramPanel::massChosen, this, [this](int mass) {
        BeepOnClick();
        lbNamesClick(mass);
    });
    connect(m_programPanel, &ProgramPanel::layerChosen, this, [this](int layer) {
        BeepOnClick();
        lbLayersClick(layer);
    });
    // pressing picks the page: true runs the pressing handlers, false the firing ones; n is the
    // edited field's index.
    connect(m_pages, &ParameterPages::fieldEdited, this,
            [this](bool pressing, std::size_t n) { pressing ? Edit21Change(n) : Edit1Change(n); });
    connect(m_pages, &ParameterPages::fieldLeft, this,
            [this](bool pressing) { pressing ? Edit21Exit() : Edit1Exit(); });
    for (const FileCommand& command : fileCommands) {
        connect(m_speedButtons.value(command.button), &QToolButton::clicked, this, command.handler);
        QAction* item = m_menuItems.value(command.menuItem);
        item->setShortcut(QKeySequence(command.keys));
        connect(item, &QAction::triggered, this, command.handler);
    }
    // The library model asks the form whether the program changed, and has it save through the
    // normal save command.
    m_model.library.isModified = [this] {
        return m_model.programs.programModified();
    };
    m_model.library.save = [this] {
        sbSaveFileClick();
    };
}

std::filesystem::path TForm1::factoryLibraryFile() const {
    return findFactoryLibraryFile(m_model.paths.root,
                                  toPath(QCoreApplication::applicationDirPath()));
}

// Stores a pointer only; the caller's dialogs must outlive their use by the file commands.
void TForm1::setProgramFileDialogs(ProgramFileDialogs& dialogs) {
    m_fileDialogs = &dialogs;
}

// The texts that carry the language but are not captions: the factory marks' hints and the
// vacuum unit of the shown layer.
void TForm1::relabelProgramLibrary() {
    // With no layer shown there are no marks or unit to rename.
    if (!m_model.programs.layerSelected())
        return;
    const ParameterView view = m_paramEditor->view();
    m_pages->showFactoryMarks(view);
    if (!view.pressing)
        m_pages->setVacuumUnit(view.vacuumUnit);
}

void TForm1::showLibrary() {
    const ProgramModel& programs = m_model.programs;
    m_programPanel->showMasses(programs.massList(), programs.selectedMass());
    m_programPanel->showLayers(programs.layerList(), programs.selectedLayer());
    // The parameter pages show the selected layer's view, or an empty state when no layer is
    // chosen.
    if (programs.layerSelected())
        m_pages->showLayer(m_paramEditor->view());
    else
        m_pages->showNoLayer();
}

void TForm1::lbNamesClick(int mass) {
    m_model.programs.lbNamesClick(mass);
    // A new mass choice disables Start whatever the model did, and the lists are redrawn.
    m_speedButtons.value("sbStartPrg")->setEnabled(false);
    showLibrary();
    // A negative selectedMass means no mass stayed selected, so the focus is left where it is.
    if (m_model.programs.selectedMass() >= 0) {
        m_programPanel->setListFocus(ListFocus::Masses);
        m_programPanel->masses()->setFocus(Qt::OtherFocusReason);
    }
    emit currentLayerChanged();
}

void TForm1::lbLayersClick(int layer) {
    // When the model refuses the layer, nothing is redrawn and no signal goes out.
    if (!m_model.programs.lbLayersClick(layer))
        return;
    m_programPanel->setListFocus(ListFocus::Layers);
    showLibrary();
    emit currentLayerChanged();
}

void TForm1::Edit1Change(std::size_t parameter) {
    // All firing texts go to the editor, which reports whether the change took and what the pages
    // must show.
    const FiringChange change = m_paramEditor->Edit1Change(parameter, m_pages->firingTexts());
    if (!change.applied)
        return;
    if (!change.firingHoldUnit.empty())
        m_pages->setFiringHoldUnit(change.firingHoldUnit);
    m_pages->setVacuumUnit(change.vacuumUnit);
    for (std::size_t n = 0; n < change.factoryMarks.size(); ++n)
        m_pages->setFactoryMark(false, n, change.factoryMarks[n]);
    emit currentLayerChanged();
    // With bad time fields, the first one takes the focus and the operator is warned once.
    if (!change.badTimeFields.empty()) {
        m_pages->focusField(false, change.badTimeFields.front());
        warnTimeFormat();
    }
}

void TForm1::Edit21Change(std::size_t parameter) {
    const auto texts = m_pages->pressingTexts();
    // Only the edited field's text is passed for a pressing change.
    const PressingChange change = m_paramEditor->Edit21Change(parameter, texts.at(parameter));
    if (!change.applied)
        return;
    m_pages->setFactoryMark(true, parameter, change.factoryMark);
    emit currentLayerChanged();
}

void TForm1::Edit1Exit() {
    // Leaves that happen while a refocus is queued are ignored, so the move the refocus makes does
    // not run the test again.
    if (m_refocusPending)
        return;
    if (const auto failure = ParameterEditor::Edit1Exit(m_pages->firingTexts())) {
        refocusAfterFailedTest(false, failure->param, failure->timeFormat);
        return;
    }
    // A passing test hides the keypad and tells listeners the firing parameters were accepted.
    m_pages->hideKeypad();
    emit parametersAccepted(false);
}

void TForm1::Edit21Exit() {
    if (m_refocusPending)
        return;
    if (const auto failure = ParameterEditor::Edit21Exit(m_pages->pressingTexts())) {
        refocusAfterFailedTest(true, failure->param, failure->timeFormat);
        return;
    }
    m_pages->hideKeypad();
    emit parametersAccepted(true);
}

// The focus is moving when the test runs; the failed field takes it back once that move is over.
void TForm1::refocusAfterFailedTest(bool pressing, std::size_t parameter, bool timeFormat) {
    // The flag set here blocks the exit handlers until the queued call has focused the field and
    // shown any warning.
    m_refocusPending = true;
    // A zero-time single shot runs once the events now being handled are done, after the focus
    // move that triggered the test.
    QTimer::singleShot(0, this, [this, pressing, parameter, timeFormat] {
        m_pages->focusField(pressing, parameter);
        if (timeFormat)
            warnTimeFormat();
        m_refocusPending = false;
    });
}

void TForm1::warnTimeFormat() {
    m_dialogs.show({m_model.catalogue.str(pt::kAttention),
                    m_model.catalogue.str(pt::kWrongTimeFormat), DialogIcon::Warning,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

void TForm1::showFileError(const std::string& text) {
    m_dialogs.show({m_model.catalogue.str(pt::kSaveFailedCaption), text, DialogIcon::Stop,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

void TForm1::OpenFactoryMass() {
    m_programFiles->OpenFactoryMass(factoryLibraryFile());
}

void TForm1::showOpened(const OpenOutcome& outcome) {
    const ProgramModel& programs = m_model.programs;
    // Layers get the focus when the opened file left a layer selected, masses otherwise.
    m_programPanel->setListFocus(programs.layerSelected() ? ListFocus::Layers : ListFocus::Masses);
    showLibrary();
    emit currentLayerChanged();
    // The error comes after the redraw, so whatever did load is shown behind the message.
    if (!outcome.error.empty())
        showFileError(outcome.error);
}

void TForm1::AutoOpenFileMass(const std::filesystem::path& file) {
    showOpened(m_programFiles->AutoOpenFileMass(file));
}

void TForm1::OpenFileMassMode(int mode) {
    // No outcome means nothing was opened, and the view stays as it was.
    if (const auto outcome = m_programFiles->OpenFileMassMode(mode, *m_fileDialogs))
        showOpened(*outcome);
}

void TForm1::sbOpenFileClick() {
    OpenFileMassMode(1);
}

void TForm1::sbAddFileClick() {
    // Adding redraws the lists but, unlike opening, emits no currentLayerChanged.
    const auto outcome = m_programFiles->sbAddFileClick(*m_fileDialogs);
    if (!outcome)
        return;
    showLibrary();
    if (!outcome->error.empty())
        showFileError(outcome->error);
}

// A save that failed is told to the operator; the library stays marked as changed.
void TForm1::sbSaveFileClick() {
    // No outcome, or one without an error, shows nothing.
    const auto outcome = m_programFiles->sbSaveFileClick(*m_fileDialogs);
    if (outcome && !outcome->error.empty())
        showFileError(outcome->error);
}

} // namespace krn
