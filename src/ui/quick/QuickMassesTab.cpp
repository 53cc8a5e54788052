/*
 * Builds the quick console's masses tab and mirrors the program model into it. The left column
 * holds the mass combo box, whose drop-down reports itself through massesDroppedDown, the layer
 * list, and a read-only running-layer box that replaces the layer list during a run; the right
 * column holds the step captions and values, the zone line and the stand-by button with its round
 * lamp. showLibrary refills the box and list from a ProgramModel, showRun swaps the layer list for
 * the running layer's name, showSteps sets the step texts, and showStandby restyles the lamp only
 * when its lit state changes.
 */
#include "ui/quick/QuickMassesTab.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/QuickTexts.h"
#include "ui/LibraryList.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

namespace krn {

namespace {

namespace qt = texts::quick;

constexpr int kTarget = 48;
constexpr int kLampSize = 24;

// The combo box tells when its list drops down.
class MassBox : public QComboBox {
public:
    MassBox(std::function<void()> droppedDown, QWidget* parent)
        : QComboBox(parent)
        , m_droppedDown(std::move(droppedDown)) {}

    // The callback runs before the base class opens the list, so a handler sees the list still
    // closed.
    void showPopup() override {
        m_droppedDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_droppedDown;
};

} // namespace

QuickMassesTab::QuickMassesTab(const MessageCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("QuickMassesTab");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);

    auto* lists = new QVBoxLayout;
    m_massGroup = new QGroupBox(this);
    m_massGroup->setObjectName("QgbMasses");
    auto* massLayout = new QVBoxLayout(m_massGroup);
    // The lambda turns the box's drop-down into this tab's own signal.
    m_masses = new MassBox([this] { emit massesDroppedDown(); }, m_massGroup);
    m_masses->setObjectName("QcbMasses");
    m_masses->setMinimumHeight(kTarget);
    auto* massView = new QListView(m_masses);
    // The delegate gives the popup's rows the same kRowHeight as the layer list.
    auto* massRows = new LibraryItemDelegate(massView);
    massRows->setRowHeight(kRowHeight);
    massView->setItemDelegate(massRows);
    m_masses->setView(massView);
    massLayout->addWidget(m_masses);
    // activated is emitted only for a choice made in the box, not for setCurrentIndex, so
    // showLibrary's updates do not echo back as massChosen.
    connect(m_masses, &QComboBox::activated, this, &QuickMassesTab::massChosen);

    m_layerGroup = new QGroupBox(this);
    m_layerGroup->setObjectName("QgbLayers");
    auto* layerLayout = new QVBoxLayout(m_layerGroup);
    m_layers = new LibraryList(m_layerGroup);
    m_layers->setObjectName("QlbLayers");
    m_layers->setRowHeight(kRowHeight);
    m_layers->setEditorFocus(true);
    layerLayout->addWidget(m_layers);
    connect(m_layers, &LibraryList::chosen, this, &QuickMassesTab::layerChosen);

    m_runningGroup = new QGroupBox(this);
    m_runningGroup->setObjectName("GroupBox1");
    auto* runningLayout = new QVBoxLayout(m_runningGroup);
    m_lastLayer = new QLineEdit(m_runningGroup);
    m_lastLayer->setObjectName("edtLastLayer");
    m_lastLayer->setReadOnly(true);
    m_lastLayer->setFocusPolicy(Qt::NoFocus);
    m_lastLayer->setMinimumHeight(kTarget);
    runningLayout->addWidget(m_lastLayer);
    runningLayout->addStretch(1);
    // Hidden until showRun(true); it and the layer group both take stretch 1 in the same column,
    // so whichever shows fills the space.
    m_runningGroup->hide();

    lists->addWidget(m_massGroup);
    lists->addWidget(m_layerGroup, 1);
    lists->addWidget(m_runningGroup, 1);
    row->addLayout(lists, 3);

    auto* steps = new QGridLayout;
    steps->setVerticalSpacing(2);
    // relabel finds the three caption labels by these object names with findChild, so the names
    // here and there must match.
    steps->addWidget(label("lblNameTime", this), 0, 0);
    m_time = label("lblTimeZone", this);
    steps->addWidget(m_time, 0, 1);
    steps->addWidget(label("lblNameVacOn", this), 1, 0);
    m_vacuumOn = label("lblVacOn", this);
    steps->addWidget(m_vacuumOn, 1, 1);
    steps->addWidget(label("lblNameVacOff", this), 2, 0);
    m_vacuumOff = label("lblVacOff", this);
    steps->addWidget(m_vacuumOff, 2, 1);
    m_zone = label("lblNameCurZone", this);
    m_zone->setWordWrap(true);
    m_zone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_zone->setStyleSheet(QStringLiteral("QLabel#lblNameCurZone { color: #0000FF; }"));
    steps->addWidget(m_zone, 3, 0, 1, 2);
    steps->setRowStretch(4, 1);

    auto* standby = new QHBoxLayout;
    m_standBy = new QPushButton(this);
    m_standBy->setObjectName("btnStandBy");
    m_standBy->setMinimumHeight(kTarget);
    m_standBy->setFocusPolicy(Qt::NoFocus);
    connect(m_standBy, &QPushButton::clicked, this, &QuickMassesTab::standByClicked);
    m_standbyLamp = label("pbStandBy", this);
    m_standbyLamp->setFixedSize(kLampSize, kLampSize);
    standby->addWidget(m_standBy, 1);
    standby->addWidget(m_standbyLamp);
    steps->addLayout(standby, 5, 0, 1, 2);
    row->addLayout(steps, 2);
    // m_lampLit starts at -1, so this first call always paints the unlit style.
    showStandby(true, false);
    relabel();
}

// Creates a label with the given object name, owned by parent through Qt's parent chain.
QLabel* QuickMassesTab::label(const char* name, QWidget* parent) {
    auto* shown = new QLabel(parent);
    shown->setObjectName(name);
    return shown;
}

void QuickMassesTab::relabel() {
    m_massGroup->setTitle(qtext(m_catalogue, texts::form1::kLblMass));
    m_layerGroup->setTitle(qtext(m_catalogue, texts::form1::kLblLayer));
    // The running group has the same title as the layer group it replaces.
    m_runningGroup->setTitle(qtext(m_catalogue, texts::form1::kLblLayer));
    findChild<QLabel*>("lblNameTime")->setText(qtext(m_catalogue, qt::kNameTime));
    findChild<QLabel*>("lblNameVacOn")->setText(qtext(m_catalogue, qt::kNameVacOn));
    findChild<QLabel*>("lblNameVacOff")->setText(qtext(m_catalogue, qt::kNameVacOff));
    m_standBy->setText(qtext(m_catalogue, qt::kStandBy));
}

void QuickMassesTab::showLibrary(const ProgramModel& programs) {
    {
        // Blocking the box's signals while its items and index are set keeps these changes from
        // reaching listeners as if the operator had made them.
        const QSignalBlocker quiet(m_masses);
        QStringList names;
        for (const std::string& name : programs.massList())
            names.push_back(qtext(name));
        QStringList shown;
        for (int i = 0; i < m_masses->count(); ++i)
            shown.push_back(m_masses->itemText(i));
        // Items are replaced only when the names differ: a box already showing the model's names,
        // in the same order, is left untouched rather than cleared and refilled on every call.
        if (shown != names) {
            m_masses->clear();
            m_masses->addItems(names);
        }
        // Set on every call, since the selection can change while the names stay the same.
        m_masses->setCurrentIndex(programs.selectedMass());
    }
    std::vector<QString> layers;
    std::vector<std::uint32_t> itemData;
    // Names and item data go into parallel vectors, index for index, for the layer list.
    for (const LayerListItem& item : programs.layerList()) {
        layers.push_back(qtext(item.name));
        itemData.push_back(item.data);
    }
    m_layers->showEntries(layers, itemData, programs.selectedLayer());
}

void QuickMassesTab::showRun(bool runs, const std::string& layerName) {
    m_layerGroup->setVisible(!runs);
    m_runningGroup->setVisible(runs);
    m_massGroup->setEnabled(!runs);
    m_lastLayer->setText(qtext(layerName));
}

void QuickMassesTab::showSteps(const QString& time, const QString& vacuumOn,
                               const QString& vacuumOff, const QString& zone) {
    m_time->setText(time);
    m_vacuumOn->setText(vacuumOn);
    m_vacuumOff->setText(vacuumOff);
    m_zone->setText(zone);
}

// The lamp is lit while the furnace's stand-by indicator is.
void QuickMassesTab::showStandby(bool shown, bool lit) {
    m_standBy->setVisible(shown);
    m_standbyLamp->setVisible(shown);
    // Casting lit to 0 or 1 means the initial -1 never matches; later calls restyle only when lit
    // flips, while visibility is applied every time.
    if (m_lampLit == static_cast<int>(lit))
        return;
    m_lampLit = static_cast<int>(lit);
    m_standbyLamp->setStyleSheet(
        QStringLiteral("QLabel#pbStandBy { border: 1px solid #555; border-radius: 12px; "
                       "background-color: %1; }")
            .arg(lit ? QStringLiteral("#FF3030") : QStringLiteral("#606060")));
}

} // namespace krn
