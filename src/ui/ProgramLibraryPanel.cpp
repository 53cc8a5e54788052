/*
 * Connects the program model's editors to the mass and layer lists and to one or more views of the
 * parameter pages. The constructor lays out the lists and the first page view. buildLibrary then
 * creates the parameter editor, the program editor, the file handling and the Qt file dialogs, and
 * installs the model's library hooks so the console can query, save and open through this panel.
 * Each page signal first records its sending view in m_edited, so checks, refusals and refocusing
 * land on the view being typed in, while showOnOtherPages keeps the other views in step. Actions
 * that leave the shown layer pass mayLeaveLayer first.
 */
#include "ui/ProgramLibraryPanel.h"

#include "console/FactoryLibraryFile.h"
#include "core/texts/ProgramTexts.h"
#include "platform/AppDataRoot.h"
#include "programs/ProgramFiles.h"
#include "ui/EntryDialogNames.h"
#include "ui/LibraryList.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramPanel.h"
#include "ui/QtProgramFileDialogs.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

namespace krn {

namespace pt = texts::programs;

ProgramLibraryPanel::ProgramLibraryPanel(ConsoleModel& model, OperatorDialogs& dialogs,
                                         Console console, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_console(std::move(console)) {
    setObjectName("ProgramLibraryPanel");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_programPanel = new ProgramPanel(m_model.catalogue, this);
    m_pages = new ParameterPages(m_model.catalogue, this);
    row->addWidget(m_programPanel);
    // Stretch 1 gives the pages all spare width; the program panel's lists have fixed widths.
    row->addWidget(m_pages, 1);
    // This must run after m_programPanel and m_pages exist, because it connects their signals and
    // registers m_pages as the first view.
    buildLibrary();
}

ProgramLibraryPanel::~ProgramLibraryPanel() {
    // Clears the isModified, save and open hooks that buildLibrary installed, since each of them
    // captures this panel.
    m_model.library = {};
}

void ProgramLibraryPanel::buildLibrary() {
    // One sink serves both the parameter editor and the program files, and each line goes to the
    // model's log.
    const LogSink log = [this](const std::string& line) {
        m_model.log.add(line);
    };
    m_paramEditor = std::make_unique<ParameterEditor>(m_model.programs, m_model.catalogue, log);
    m_programFiles = std::make_unique<ProgramFiles>(m_model.programs, m_model.programSettings,
                                                    m_model.catalogue, log);
    // The dialogs are owned by window(). They open first in the factory library file's folder and
    // fall back to the model's root folder for saving.
    m_qtFileDialogs = std::make_unique<QtProgramFileDialogs>(
        m_model.catalogue, window(), factoryLibraryFile().parent_path(), m_model.paths.root);
    // File commands use m_fileDialogs, which points at the Qt dialogs until setProgramFileDialogs
    // redirects it.
    m_fileDialogs = m_qtFileDialogs.get();

    // A list choice clicks first, as every console button does.
    connect(m_programPanel, &ProgramPanel::massChosen, this, [this](int mass) {
        m_console.click();
        lbNamesClick(mass);
    });
    connect(m_programPanel, &ProgramPanel::layerChosen, this, [this](int layer) {
        m_console.click();
        lbLayersClick(layer);
    });
    connectEditor();
    // The panel's own pages count as the edited view until another view sends a signal. shownTexts
    // and mayLeaveLayer dereference m_edited, so it is set before any handler can run.
    m_edited = m_pages;
    connectPages(*m_pages);
    // The console reaches the library only through these hooks. Open and save both pass
    // mayLeaveLayer before touching a file.
    m_model.library.isModified = [this] {
        return m_model.programs.programModified();
    };
    m_model.library.save = [this] {
        sbSaveFileClick();
    };
    m_model.library.open = [this](int mode) {
        OpenFileMassMode(mode);
    };
}

void ProgramLibraryPanel::connectPages(ParameterPages& pages) {
    m_allPages.push_back(&pages);
    // Each lambda captures its own view, so the signal marks that view as m_edited before acting.
    // A mirror view's typing is then checked and refused on the mirror, not on the panel's pages.
    ParameterPages* const source = &pages;
    connect(source, &ParameterPages::fieldEdited, this,
            [this, source](bool pressing, std::size_t n) {
                m_edited = source;
                // The pressing page routes to the Edit21 handlers, the firing page to the Edit1
                // handlers.
                pressing ? Edit21Change(n) : Edit1Change(n);
            });
    connect(source, &ParameterPages::fieldLeft, this, [this, source](bool pressing) {
        m_edited = source;
        pressing ? Edit21Exit() : Edit1Exit();
    });
    connect(source, &ParameterPages::fieldTapped, this,
            [this, source](bool pressing, std::size_t n) {
                m_edited = source;
                // Keeps the field's state from when the keypad came up, so restoreTappedField can
                // put it back on Esc.
                m_tapped = m_paramEditor->memo(pressing, n);
            });
    connect(source, &ParameterPages::fieldEscaped, this,
            [this, source](bool pressing, std::size_t n) {
                m_edited = source;
                restoreTappedField(pressing, n);
            });
}

void ProgramLibraryPanel::addMirrorPages(ParameterPages& pages) {
    connectPages(pages);
    // A destroyed view leaves m_allPages. If it was the edited view, the panel's own pages take
    // over, so m_edited never points at a dead view.
    connect(&pages, &QObject::destroyed, this, [this, gone = &pages] {
        std::erase(m_allPages, gone);
        if (m_edited == gone)
            m_edited = m_pages;
    });
    // A new view shows the current layer at once; with no layer selected it is left as it is.
    if (m_model.programs.layerSelected())
        pages.showLayer(m_paramEditor->view());
}

void ProgramLibraryPanel::showOnOtherPages() {
    if (!m_model.programs.layerSelected())
        return;
    // The view is built once and shown on every page set except the edited one, whose fields
    // already hold what the operator typed.
    const ParameterView view = m_paramEditor->view();
    for (ParameterPages* pages : m_allPages)
        if (pages != m_edited)
            pages->showLayer(view);
}

void ProgramLibraryPanel::connectEditor() {
    m_names = std::make_unique<EntryDialogNames>(m_console.entryDialog);
    m_editor = std::make_unique<ProgramEditor>(
        m_model.programs, m_model.catalogue, m_dialogs, *m_names,
        [this](const std::string& line) { m_model.log.add(line); }, m_console.controlsLocked);
    // Every editor change redraws through showEdited.
    m_editor->onChanged([this] { showEdited(); });
    // The buttons click first; a name is not changed while a field holds a value the layer
    // does not.
    const auto on = [this](void (ProgramPanel::*signal)(), void (ProgramEditor::*handler)()) {
        connect(m_programPanel, signal, this, [this, handler] {
            m_console.click();
            if (mayLeaveLayer())
                ((*m_editor).*handler)();
        });
    };
    on(&ProgramPanel::addClicked, &ProgramEditor::addClick);
    on(&ProgramPanel::deleteClicked, &ProgramEditor::deleteClick);
    on(&ProgramPanel::upClicked, &ProgramEditor::sbUpMassClick);
    on(&ProgramPanel::downClicked, &ProgramEditor::sbDnMassClick);
    on(&ProgramPanel::massDoubleClicked, &ProgramEditor::lbNamesDblClick);
    on(&ProgramPanel::layerDoubleClicked, &ProgramEditor::lbLayersDblClick);
    // The press on the layer list goes straight to the editor, with no click and no guard.
    connect(m_programPanel, &ProgramPanel::layerPressed, this,
            [this] { m_editor->lbLayersMouseDown(); });
}

void ProgramLibraryPanel::showEdited() {
    showLibrary();
    // After each change, the list colours and the button hints follow the editor's focused list.
    m_programPanel->showListFocus(m_editor->listFocus());
    m_programPanel->showButtonHints(m_editor->buttonHints());
    emit currentLayerChanged();
}

void ProgramLibraryPanel::mmCopyClick() {
    m_editor->mmCopyClick();
}

void ProgramLibraryPanel::mmPasteClick() {
    // Copy runs unguarded; paste first has to pass mayLeaveLayer.
    if (mayLeaveLayer())
        m_editor->mmPasteClick();
}

std::filesystem::path ProgramLibraryPanel::factoryLibraryFile() const {
    // Searches the model's root and the executable's folder.
    return findFactoryLibraryFile(m_model.paths.root,
                                  toPath(QCoreApplication::applicationDirPath()));
}

void ProgramLibraryPanel::setProgramFileDialogs(ProgramFileDialogs& dialogs) {
    // Only the pointer changes, and the panel keeps owning the Qt dialogs. The caller's dialogs
    // must stay alive while the panel can use them.
    m_fileDialogs = &dialogs;
}

void ProgramLibraryPanel::relabel() {
    // Every view gets both its labels and its captions relabelled.
    for (ParameterPages* pages : m_allPages) {
        pages->relabel();
        pages->relabelCaptions();
    }
    m_programPanel->relabel();
    // The hints are language texts, so they are fetched again from the editor.
    m_programPanel->showButtonHints(m_editor->buttonHints());
    relabelLayer();
}

// The texts that carry the language but are not captions: the factory marks' hints and the
// vacuum unit of the shown layer.
void ProgramLibraryPanel::relabelLayer() {
    if (!m_model.programs.layerSelected())
        return;
    const ParameterView view = m_paramEditor->view();
    for (ParameterPages* pages : m_allPages) {
        pages->showFactoryMarks(view);
        // The vacuum unit is set only when the shown layer is not a pressing one.
        if (!view.pressing)
            pages->setVacuumUnit(view.vacuumUnit);
    }
}

void ProgramLibraryPanel::showListSelection() {
    const ProgramModel& programs = m_model.programs;
    // Redraws both lists from the model. It also restores a list whose click was refused.
    m_programPanel->showMasses(programs.massList(), programs.selectedMass());
    m_programPanel->showLayers(programs.layerList(), programs.selectedLayer());
}

void ProgramLibraryPanel::showLibrary() {
    const ProgramModel& programs = m_model.programs;
    // Drops the Esc memo and the editor's edited field, since the layer they belong to may no
    // longer be shown.
    m_tapped.reset();
    m_paramEditor->forgetEditedField();
    showListSelection();
    for (ParameterPages* pages : m_allPages) {
        // Every view shows the same state: the selected layer, or no layer.
        if (programs.layerSelected())
            pages->showLayer(m_paramEditor->view());
        else
            pages->showNoLayer();
    }
}

std::vector<std::string> ProgramLibraryPanel::shownTexts() const {
    // Reads whichever page, pressing or firing, the edited view currently shows, copied into a
    // vector.
    if (m_edited->pressingPageShown()) {
        const auto texts = m_edited->pressingTexts();
        return {texts.begin(), texts.end()};
    }
    const auto texts = m_edited->firingTexts();
    return {texts.begin(), texts.end()};
}

bool ProgramLibraryPanel::mayLeaveLayer() {
    // An empty result means the shown texts are all stored. Otherwise the failing parameter is
    // marked on the edited view, and the caller does not proceed.
    const auto failure = m_paramEditor->unstoredField(shownTexts());
    if (!failure)
        return true;
    m_edited->showRefusedField(m_edited->pressingPageShown(), failure->param);
    return false;
}

// Esc: the tapped field as it was when the keypad came up for it, else as the layer holds it.
void ProgramLibraryPanel::restoreTappedField(bool pressing, std::size_t parameter) {
    if (!m_model.programs.layerSelected())
        return;
    // Restores only when Esc is for the memo's own field. For example, a memo for firing field 3
    // and Esc on pressing field 3 restores nothing, and the pages just redraw from the layer.
    if (m_tapped && m_tapped->pressing == pressing && m_tapped->param == parameter)
        m_paramEditor->restore(*m_tapped);
    m_tapped.reset();
    // All views are redrawn, because the restore may have changed the layer.
    for (ParameterPages* pages : m_allPages)
        pages->showLayer(m_paramEditor->view());
    emit currentLayerChanged();
}

void ProgramLibraryPanel::lbNamesClick(int mass) {
    if (!mayLeaveLayer()) {
        // The list may already show the clicked row, so the model's selection is drawn back over
        // it.
        showListSelection();
        return;
    }
    m_editor->lbNamesClick(mass);
    // The mass list takes the focus only if a mass is still selected after the click (index >= 0).
    if (m_model.programs.selectedMass() >= 0)
        m_programPanel->masses()->setFocus(Qt::OtherFocusReason);
}

void ProgramLibraryPanel::lbLayersClick(int layer) {
    if (!mayLeaveLayer()) {
        showListSelection();
        return;
    }
    m_editor->lbLayersClick(layer);
}

void ProgramLibraryPanel::Edit1Change(std::size_t parameter) {
    // A firing change is judged against all firing texts; a pressing change uses only the one
    // edited text.
    const FiringChange change = m_paramEditor->Edit1Change(parameter, m_edited->firingTexts());
    if (!change.applied)
        return;
    // An empty hold unit means it stays as it was.
    if (!change.firingHoldUnit.empty())
        m_edited->setFiringHoldUnit(change.firingHoldUnit);
    m_edited->setVacuumUnit(change.vacuumUnit);
    // Index n of factoryMarks is firing field n.
    for (std::size_t n = 0; n < change.factoryMarks.size(); ++n)
        m_edited->setFactoryMark(false, n, change.factoryMarks[n]);
    showOnOtherPages();
    emit currentLayerChanged();
    // When time fields are malformed, the first of them gets the focus, then the warning appears.
    if (!change.badTimeFields.empty()) {
        m_edited->focusField(false, change.badTimeFields.front());
        warnTimeFormat();
    }
}

void ProgramLibraryPanel::Edit21Change(std::size_t parameter) {
    const auto texts = m_edited->pressingTexts();
    // at() throws std::out_of_range if parameter is past the page's fields.
    const PressingChange change = m_paramEditor->Edit21Change(parameter, texts.at(parameter));
    if (!change.applied)
        return;
    m_edited->setFactoryMark(true, parameter, change.factoryMark);
    showOnOtherPages();
    emit currentLayerChanged();
}

void ProgramLibraryPanel::Edit1Exit() {
    // While a failed field waits for its focus back, leaving another field runs no test.
    if (m_refocusPending)
        return;
    if (const auto failure = m_paramEditor->Edit1Exit(m_edited->firingTexts())) {
        refocusAfterFailedTest(false, failure->param, failure->timeFormat);
        return;
    }
    m_edited->hideKeypad();
    // Hiding the keypad and the accepted signal happen only when every field passed.
    emit parametersAccepted(false);
}

void ProgramLibraryPanel::Edit21Exit() {
    if (m_refocusPending)
        return;
    if (const auto failure = m_paramEditor->Edit21Exit(m_edited->pressingTexts())) {
        refocusAfterFailedTest(true, failure->param, failure->timeFormat);
        return;
    }
    m_edited->hideKeypad();
    emit parametersAccepted(true);
}

// The focus is moving when the test runs; the failed field takes it back once that move is over.
void ProgramLibraryPanel::refocusAfterFailedTest(bool pressing, std::size_t parameter,
                                                 bool timeFormat) {
    // The flag is set before queueing, so the exit fired by the ongoing focus move is skipped.
    m_refocusPending = true;
    // A zero-delay timer runs after the current focus change ends. m_edited is read then, not at
    // scheduling time.
    QTimer::singleShot(0, this, [this, pressing, parameter, timeFormat] {
        m_edited->focusField(pressing, parameter);
        if (timeFormat)
            warnTimeFormat();
        m_refocusPending = false;
    });
}

void ProgramLibraryPanel::warnTimeFormat() {
    m_dialogs.show({m_model.catalogue.str(pt::kAttention),
                    m_model.catalogue.str(pt::kWrongTimeFormat), DialogIcon::Warning,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

void ProgramLibraryPanel::showFileError(const std::string& text) {
    m_dialogs.show({m_model.catalogue.str(pt::kSaveFailedCaption), text, DialogIcon::Stop,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

void ProgramLibraryPanel::OpenFactoryMass() {
    m_programFiles->OpenFactoryMass(factoryLibraryFile());
}

void ProgramLibraryPanel::showOpened(const OpenOutcome& outcome) {
    // fileOpened is called only on an Ok read and only if it is set. showEdited always runs, so
    // the lists show whatever the read left, and any error appears last.
    if (outcome.status == FileReadStatus::Ok && m_console.fileOpened)
        m_console.fileOpened(outcome);
    showEdited();
    if (!outcome.error.empty())
        showFileError(outcome.error);
}

void ProgramLibraryPanel::AutoOpenFileMass(const std::filesystem::path& file) {
    showOpened(m_programFiles->AutoOpenFileMass(file));
}

void ProgramLibraryPanel::OpenFileMassMode(int mode) {
    if (!mayLeaveLayer())
        return;
    // An empty outcome leaves the panel unchanged.
    if (const auto outcome = m_programFiles->OpenFileMassMode(mode, *m_fileDialogs))
        showOpened(*outcome);
}

void ProgramLibraryPanel::sbOpenFileClick() {
    OpenFileMassMode(1);
}

void ProgramLibraryPanel::sbAddFileClick() {
    if (!mayLeaveLayer())
        return;
    const auto outcome = m_programFiles->sbAddFileClick(*m_fileDialogs);
    if (!outcome)
        return;
    // Unlike an open, an add does not call fileOpened; it only redraws the library.
    showLibrary();
    if (!outcome->error.empty())
        showFileError(outcome->error);
}

// A save that failed is told to the operator; the library stays marked as changed.
void ProgramLibraryPanel::sbSaveFileClick() {
    if (!mayLeaveLayer())
        return;
    const auto outcome = m_programFiles->sbSaveFileClick(*m_fileDialogs);
    // A successful save shows nothing.
    if (outcome && !outcome->error.empty())
        showFileError(outcome->error);
}

} // namespace krn
