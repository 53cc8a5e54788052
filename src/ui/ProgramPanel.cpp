/*
 * Builds the mass and layer lists, each under a title in its own grid column, with four editing
 * buttons beneath spanning both columns, and re-emits the lists' and buttons' signals as its own.
 * It draws only what it is given: showMasses and showLayers take entries and selections from the
 * caller, showListFocus marks the editor's focused list, and relabel and showButtonHints set the
 * language texts. Each list's width is fixed once, at construction, from its font then.
 */
#include "ui/ProgramPanel.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/EditorTexts.h"
#include "ui/LibraryList.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace krn {

namespace t = texts::form1;
namespace et = texts::editor;

namespace {

// Names have at most 18 characters.
constexpr int kNameLength = 18;
// The list's border and padding, the row's padding and the touch-sized scroll bar.
constexpr int kListChrome = 2 + 2 * 4 + 2 * 8 + 40;

// Wide enough for an 18-character name, after the markers a row may carry, without a cut.
int listWidth(const QWidget& list, const QString& markers) {
    // The width of kNameLength copies of a single character in the list's font.
    const int name = list.fontMetrics().horizontalAdvance(QString(kNameLength, QChar(0x043D)));
    QFont bold = list.font(); // the markers are drawn bold
    bold.setBold(true);
    // Each marker also gets kMarkerGap. For the layer list's "iP", that is the bold width of "iP"
    // plus 2 gaps. The mass list passes no markers, so its width is name + 66.
    const int markerWidth = QFontMetrics(bold).horizontalAdvance(markers) +
                            static_cast<int>(markers.size()) * LibraryList::kMarkerGap;
    // kListChrome is 2 + 8 + 16 + 40 = 66 pixels.
    return name + markerWidth + kListChrome;
}

} // namespace

ProgramPanel::ProgramPanel(const MessageCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("ProgramPanel");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const auto addList = [this, grid](int column, const char* titleName, const char* listName,
                                      const QString& markers) {
        auto* title = new QLabel(this);
        title->setObjectName(titleName);
        title->setProperty("role", "panelTitle");
        auto* list = new LibraryList(this);
        list->setObjectName(listName);
        list->setFixedWidth(listWidth(*list, markers));
        grid->addWidget(title, 0, column);
        grid->addWidget(list, 1, column);
        // Title and list are returned together so std::tie can fill both members.
        return std::pair{title, list};
    };
    std::tie(m_lblMass, m_lbNames) = addList(0, "lblMass", "lbNames", QString());
    std::tie(m_lblLayer, m_lbLayers) = addList(1, "lblLayer", "lbLayers", QStringLiteral("iP"));
    // Only the list row stretches, so the lists take all the spare height.
    grid->setRowStretch(1, 1);
    // The button row spans both columns under the lists.
    grid->addWidget(buildButtons(), 2, 0, 1, 2);

    connect(m_lbNames, &LibraryList::chosen, this, &ProgramPanel::massChosen);
    connect(m_lbLayers, &LibraryList::chosen, this, &ProgramPanel::layerChosen);
    // Only the layer list forwards its press signal.
    connect(m_lbLayers, &LibraryList::pressed, this, &ProgramPanel::layerPressed);
    connect(m_lbNames, &LibraryList::doubleClicked, this, &ProgramPanel::massDoubleClicked);
    connect(m_lbLayers, &LibraryList::doubleClicked, this, &ProgramPanel::layerDoubleClicked);
    // Masses start as the focused list. relabel comes last because it writes to the labels and
    // buttons created above.
    showListFocus(ListFocus::Masses);
    relabel();
}

QWidget* ProgramPanel::buildButtons() {
    auto* row = new QWidget(this);
    row->setObjectName("EditorButtons");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const auto add = [this, row, layout](const char* name, void (ProgramPanel::*clicked)()) {
        auto* button = new QPushButton(row);
        button->setObjectName(name);
        // With NoFocus, clicking a button leaves the keyboard focus on its list.
        button->setFocusPolicy(Qt::NoFocus); // the list keeps the focus
        connect(button, &QPushButton::clicked, this, clicked);
        // Stretch 1 on each button makes all four equally wide.
        layout->addWidget(button, 1);
        return button;
    };
    m_btnAddMass = add("btnAddMass", &ProgramPanel::addClicked);
    m_btnDelMass = add("btnDelMass", &ProgramPanel::deleteClicked);
    m_sbUpMass = add("sbUpMass", &ProgramPanel::upClicked);
    m_sbDnMass = add("sbDnMass", &ProgramPanel::downClicked);
    return row;
}

void ProgramPanel::relabel() {
    // Both lists carry the same hint, as tooltip and as status tip.
    const QString hint = qtext(m_catalogue, t::kDoubleClickRename);
    for (LibraryList* list : {m_lbNames, m_lbLayers}) {
        list->setToolTip(hint);
        list->setStatusTip(hint);
    }
    m_lblMass->setText(qtext(m_catalogue, t::kLblMass));
    m_lblLayer->setText(qtext(m_catalogue, t::kLblLayer));
    m_btnAddMass->setText(qtext(m_catalogue, et::kBtnAddMass));
    m_btnDelMass->setText(qtext(m_catalogue, et::kBtnDelMass));
    m_sbUpMass->setText(qtext(m_catalogue, et::kSbUpMass));
    m_sbDnMass->setText(qtext(m_catalogue, et::kSbDnMass));
}

void ProgramPanel::setListsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{m_lbNames, m_lbLayers, m_btnAddMass,
                                                            m_btnDelMass, m_sbUpMass, m_sbDnMass})
        control->setEnabled(enabled);
}

void ProgramPanel::showButtonHints(const EditorButtonHints& hints) {
    const auto hint = [](QPushButton* button, const std::string& text) {
        button->setToolTip(qtext(text));
        button->setStatusTip(qtext(text));
    };
    hint(m_btnAddMass, hints.add);
    hint(m_btnDelMass, hints.remove);
    hint(m_sbUpMass, hints.up);
    hint(m_sbDnMass, hints.down);
}

void ProgramPanel::showMasses(const std::vector<std::string>& names, int selected) {
    std::vector<QString> texts;
    for (const std::string& name : names)
        texts.push_back(qtext(name));
    // Mass rows carry no flags: one zero per name keeps the flags the same length as the texts.
    m_lbNames->showEntries(texts, std::vector<std::uint32_t>(names.size(), 0), selected);
}

void ProgramPanel::showLayers(const std::vector<LayerListItem>& items, int selected) {
    std::vector<QString> texts;
    std::vector<std::uint32_t> flags;
    for (const LayerListItem& item : items) {
        texts.push_back(qtext(item.name));
        // Each layer's data word is passed as that row's flags.
        flags.push_back(item.data);
    }
    m_lbLayers->showEntries(texts, flags, selected);
}

void ProgramPanel::showListFocus(ListFocus focus) {
    // Stored for listFocus(); exactly one of the two lists gets the editor focus.
    m_focus = focus;
    m_lbNames->setEditorFocus(focus == ListFocus::Masses);
    m_lbLayers->setEditorFocus(focus == ListFocus::Layers);
}

} // namespace krn
