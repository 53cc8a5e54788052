#include "ui/ProgramPanel.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "ui/LibraryList.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace krn {

namespace t = texts::form1;

namespace {

// Names have at most 18 characters.
constexpr int kNameLength = 18;
// The list's border and padding, the row's padding and the touch-sized scroll bar.
constexpr int kListChrome = 2 + 2 * 4 + 2 * 8 + 40;

// Wide enough for an 18-character name, after the markers a row may carry, without a cut.
int listWidth(const QWidget& list, const QString& markers) {
    const int name = list.fontMetrics().horizontalAdvance(QString(kNameLength, QChar(0x043D)));
    QFont bold = list.font(); // the markers are drawn bold
    bold.setBold(true);
    const int markerWidth = QFontMetrics(bold).horizontalAdvance(markers) +
                            static_cast<int>(markers.size()) * LibraryList::kMarkerGap;
    return name + markerWidth + kListChrome;
}

bool sameEntries(const QListWidget& list, const std::vector<QString>& names,
                 const std::vector<std::uint32_t>& data) {
    if (list.count() != static_cast<int>(names.size()))
        return false;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        const auto index = static_cast<std::size_t>(row);
        if (item->text() != names[index] ||
            item->data(LibraryList::kItemDataRole).toUInt() != data[index])
            return false;
    }
    return true;
}

// Refills the list only when its entries changed, so that a new selection does not scroll it.
void showEntries(QListWidget& list, const std::vector<QString>& names,
                 const std::vector<std::uint32_t>& data, int selected) {
    const QSignalBlocker blocker(list);
    if (!sameEntries(list, names, data)) {
        list.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto* item = new QListWidgetItem(names[i], &list);
            item->setData(LibraryList::kItemDataRole, data[i]);
        }
    }
    if (selected >= 0 && selected < list.count()) {
        list.setCurrentRow(selected);
        list.scrollToItem(list.item(selected));
    } else {
        list.setCurrentRow(-1);
        list.clearSelection();
    }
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
        return std::pair{title, list};
    };
    std::tie(m_lblMass, m_lbNames) = addList(0, "lblMass", "lbNames", QString());
    std::tie(m_lblLayer, m_lbLayers) = addList(1, "lblLayer", "lbLayers", QStringLiteral("iP"));
    grid->setRowStretch(1, 1);

    connect(m_lbNames, &LibraryList::chosen, this, &ProgramPanel::massChosen);
    connect(m_lbLayers, &LibraryList::chosen, this, &ProgramPanel::layerChosen);
    // lbLayersMouseDown: pressing on the layer list gives it the editor's focus.
    connect(m_lbLayers, &LibraryList::pressed, this, [this] { setListFocus(ListFocus::Layers); });
    setListFocus(ListFocus::Masses);
    relabel();
}

void ProgramPanel::relabel() {
    const QString hint = qtext(m_catalogue, t::kDoubleClickRename);
    for (LibraryList* list : {m_lbNames, m_lbLayers}) {
        list->setToolTip(hint);
        list->setStatusTip(hint);
    }
    m_lblMass->setText(qtext(m_catalogue, t::kLblMass));
    m_lblLayer->setText(qtext(m_catalogue, t::kLblLayer));
}

void ProgramPanel::setListsEnabled(bool enabled) {
    m_lbNames->setEnabled(enabled);
    m_lbLayers->setEnabled(enabled);
}

void ProgramPanel::showMasses(const std::vector<std::string>& names, int selected) {
    std::vector<QString> texts;
    for (const std::string& name : names)
        texts.push_back(qtext(name));
    showEntries(*m_lbNames, texts, std::vector<std::uint32_t>(names.size(), 0), selected);
}

void ProgramPanel::showLayers(const std::vector<LayerListItem>& items, int selected) {
    std::vector<QString> texts;
    std::vector<std::uint32_t> flags;
    for (const LayerListItem& item : items) {
        texts.push_back(qtext(item.name));
        flags.push_back(item.data);
    }
    showEntries(*m_lbLayers, texts, flags, selected);
}

void ProgramPanel::setListFocus(ListFocus focus) {
    m_focus = focus;
    m_lbNames->setEditorFocus(focus == ListFocus::Masses);
    m_lbLayers->setEditorFocus(focus == ListFocus::Layers);
}

} // namespace krn
