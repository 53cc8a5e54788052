#include "ui/ParameterPages.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/ProgramTexts.h"
#include "programs/ParamMessages.h"
#include "ui/ConsoleStyle.h"
#include "ui/NumericKeypad.h"
#include "ui/ParameterField.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace krn {

namespace t = texts::form1;

// A field with its unit: a relabelled unit label (by name) or a fixed unit text.
struct ParameterCell {
    int field = -1;
    const char* unitLabel = nullptr;
    const TextPair* fixedUnit = nullptr;
};

struct ParameterRow {
    const char* label;
    ParameterCell first;
    ParameterCell second; // a second field on the same row (minutes and seconds); field -1 for none
};

struct ParameterStage {
    const char* box;
    std::uint32_t bgr; // 0x00BBGGRR; 0 keeps the page colour
    std::vector<ParameterRow> rows;
    const char* note;
};

namespace {

struct Caption {
    const char* name;
    const TextPair& text;
};

constexpr int noField = -1;
const TextPair* const celsius = &texts::programs::kUnitCelsius;
const TextPair* const percent = &t::percent;
constexpr std::uint32_t buttonFace = 0xF0F0F0;

// Relabelling order of the parameter labels, firing then pressing.
const Caption labelCaptions[] = {
    {"Label1", t::temperature},
    {"Label5", t::temperature},
    {"Label17", t::temperature},
    {"Label21", t::temperature},
    {"Label29", t::temperature},
    {"Label35", t::temperature},
    {"Label3", t::time},
    {"Label7", t::time},
    {"Label19", t::time},
    {"Label33", t::time},
    {"Label9", t::level},
    {"Label13", t::level},
    {"Label11", t::closing},
    {"Label15", t::closing},
    {"Label31", t::time},
    {"Label37", t::time},
    {"Label23", t::speed},
    {"Label27", t::firing},
    {"Label39", t::vacuumOn},
    {"Label41", t::vacuumOff},
    {"Label4", t::minutes},
    {"Label12", t::minutes},
    {"Label8", t::minutes},
    {"Label16", t::minutes},
    {"Label20", t::minutes},
    {"Label32", t::minutes},
    {"Label34", t::minutes},
    {"Label38", t::minutes},
    {"Label24", t::degreesPerMinute},
    {"lblFiringDimension", t::minutesSeconds},
    {"Label25", t::minutesSecondsOrDegrees},
    {"Label26", t::minutesSecondsOrSeconds},
    {"Label28", t::temperature},
    {"Label43", t::temperature},
    {"Label47", t::time},
    {"Label49", t::time},
    {"Label53", t::time},
    {"Label45", t::speed},
    {"Label46", t::degreesPerMinute},
    {"Label50", t::minutes},
    {"Label51", t::minutes},
    {"Label54", t::minutes},
    {"Label48", t::seconds},
    {"Label52", t::seconds},
};

const Caption stageCaptions[] = {
    {"gbPreDry", t::preDrying},
    {"gbDry", t::drying},
    {"gbPreHeat", t::preHeating},
    {"gbHeat", t::heating},
    {"gbCool", t::cooling},
    {"gbTempering", t::tempering},
    {"gbOpen", t::opening},
    {"gbVacuum", t::vacuum},
    {"gbReadyPress", t::readyPress},
    {"gbHeatPress", t::heatPress},
    {"gbFiringPress", t::firingPress},
    {"gbPressPress", t::pressPress},
    {"gbOpenPress", t::openPress},
};

// The stages of the two pages, each row a label with its field (or two) and unit.
const ParameterStage firingStages[] = {
    {"gbPreDry",
     0xFFBBF6,
     {{"Label1", {0, nullptr, celsius}, {}}, {"Label3", {1, "Label4", nullptr}, {}}},
     nullptr},
    {"gbDry",
     0xFDFEBA,
     {{"Label9", {2, nullptr, percent}, {}},
      {"Label11", {3, "Label12", nullptr}, {}},
      {"Label5", {4, nullptr, celsius}, {}},
      {"Label7", {5, "Label8", nullptr}, {}}},
     nullptr},
    {"gbPreHeat",
     0xB9EBFF,
     {{"Label13", {6, nullptr, percent}, {}},
      {"Label15", {7, "Label16", nullptr}, {}},
      {"Label17", {8, nullptr, celsius}, {}},
      {"Label19", {9, "Label20", nullptr}, {}}},
     nullptr},
    {"gbHeat",
     0xC1FEBA,
     {{"Label21", {10, nullptr, celsius}, {}},
      {"Label23", {11, "Label24", nullptr}, {}},
      {"Label27", {12, "lblFiringDimension", nullptr}, {}}},
     "Label26"},
    {"gbCool",
     0xBAFFFF,
     {{"Label29", {13, nullptr, celsius}, {}}, {"Label31", {14, "Label32", nullptr}, {}}},
     nullptr},
    {"gbTempering", 0xFECABA, {{"Label33", {15, "Label34", nullptr}, {}}}, nullptr},
    {"gbOpen",
     0xCCBAFF,
     {{"Label35", {16, nullptr, celsius}, {}}, {"Label37", {17, "Label38", nullptr}, {}}},
     nullptr},
    {"gbVacuum",
     0,
     {{"Label39", {18, nullptr, celsius}, {}}, {"Label41", {19, "lblVacDimension", nullptr}, {}}},
     "Label25"},
};
const ParameterStage pressingStages[] = {
    {"gbReadyPress", buttonFace, {{"Label28", {0, nullptr, celsius}, {}}}, nullptr},
    {"gbHeatPress",
     0xFFBBF6,
     {{"Label43", {1, nullptr, celsius}, {}}, {"Label45", {2, "Label46", nullptr}, {}}},
     nullptr},
    {"gbFiringPress",
     0xFDFEBA,
     {{"Label47", {3, "Label50", nullptr}, {4, "Label48", nullptr}}},
     nullptr},
    {"gbPressPress",
     0xB9EBFF,
     {{"Label49", {5, "Label51", nullptr}, {6, "Label52", nullptr}}},
     nullptr},
    {"gbOpenPress", 0xC1FEBA, {{"Label53", {7, "Label54", nullptr}, {}}}, nullptr},
};

} // namespace

namespace {

// Five characters with the factory mark beside them.
constexpr int fieldWidth = 72;
// A stage title's chip: its indent, padding and border, and some air after it.
constexpr int titleChrome = 28;

} // namespace

ParameterPages::ParameterPages(const MessageCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("ParameterPages");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* header = new QHBoxLayout;
    m_lblParameters = new QLabel(this);
    m_lblParameters->setObjectName("lblParameters");
    m_lblParameters->setProperty("role", "panelTitle");
    m_pageCaption = new QLabel(this);
    m_pageCaption->setObjectName("lblPageCaption");
    m_pageCaption->setProperty("role", "note");
    m_cbCycleProg = new QCheckBox(this);
    m_cbCycleProg->setObjectName("cbCycleProg");
    header->addWidget(m_lblParameters);
    header->addWidget(m_pageCaption);
    header->addStretch(1);
    header->addWidget(m_cbCycleProg);
    layout->addLayout(header);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName("PageControl1");
    m_firingPage = buildPage("TabSheet1", firingStages, false, 4);
    m_pressingPage = buildPage("TabSheet2", pressingStages, true, 3);
    layout->addWidget(m_pages, 1);
    m_keypad = new NumericKeypad(m_catalogue, this);

    showNoLayer();
    relabel();
    relabelCaptions();
}

template <std::size_t count>
QWidget* ParameterPages::buildPage(const char* name, const ParameterStage (&stages)[count],
                                   bool pressing, int columns) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    int index = 0;
    for (const ParameterStage& stage : stages) {
        grid->addWidget(buildStage(stage, pressing, page), index / columns, index % columns);
        ++index;
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch((index + columns - 1) / columns, 1);
    m_pages->addWidget(page);
    return page;
}

QGroupBox* ParameterPages::buildStage(const ParameterStage& stage, bool pressing, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(stage.box);
    m_stages.insert(stage.box, box);
    if (stage.bgr != 0) {
        const QColor colour = colorFromBgr(stage.bgr);
        box->setProperty("stageColour", colour);
        box->setStyleSheet(
            QStringLiteral("QGroupBox#%1 { background-color: %2; }").arg(stage.box, colour.name()));
    }
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(2, 4, 2, 2); // the box's own padding frames the rows
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const ParameterRow& line : stage.rows) {
        QLabel* label = namedLabel(line.label, box);
        (pressing ? m_pressingRowLabels : m_firingRowLabels).push_back(label);
        grid->addWidget(label, row, 0);
        addCell(line.first, pressing, grid, row, 1, box);
        if (line.second.field != noField)
            addCell(line.second, pressing, grid, row, 3, box);
        ++row;
    }
    if (stage.note) {
        QLabel* note = namedLabel(stage.note, box);
        note->setProperty("role", "note");
        grid->addWidget(note, row++, 0, 1, 5);
    }
    // Label, field and unit stay together at the left of a box wider than they need, and the
    // rows keep to its top.
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(row, 1);
    return box;
}

void ParameterPages::addCell(const ParameterCell& cell, bool pressing, QGridLayout* grid, int row,
                             int column, QWidget* parent) {
    const auto parameter = static_cast<std::size_t>(cell.field);
    auto* field = new ParameterField(parameter, pressing, parent);
    field->setFixedWidth(fieldWidth);
    (pressing ? m_pressing.at(parameter) : m_firing.at(parameter)) = field;
    connectField(field);
    grid->addWidget(field, row, column);
    QLabel* unit = cell.unitLabel ? namedLabel(cell.unitLabel, parent) : new QLabel(parent);
    if (cell.fixedUnit)
        unit->setText(qtext(m_catalogue, *cell.fixedUnit));
    unit->setProperty("role", "unit");
    grid->addWidget(unit, row, column + 1);
}

void ParameterPages::connectField(ParameterField* field) {
    const bool pressing = field->pressing();
    const std::size_t parameter = field->parameter();
    connect(field, &ParameterField::textEdited, this,
            [this, pressing, parameter] { emit fieldEdited(pressing, parameter); });
    connect(field, &ParameterField::left, this, [this, pressing] { emit fieldLeft(pressing); });
    connect(field, &ParameterField::enterPressed, this,
            [this, pressing] { emit fieldLeft(pressing); });
    connect(field, &ParameterField::escapePressed, this, &ParameterPages::hideKeypad);
    connect(field, &ParameterField::touched, this,
            [this, field] { m_keypad->showFor(field, field->acceptsTime()); });
}

QLabel* ParameterPages::namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    m_labels.insert(name, label);
    return label;
}

void ParameterPages::relabel() {
    for (const Caption& caption : labelCaptions) {
        if (QLabel* label = m_labels.value(caption.name))
            label->setText(qtext(m_catalogue, caption.text));
    }
    const ParamMessages messages(m_catalogue);
    const auto setHint = [&messages](ParameterField* field) {
        const QString hint = qtext(messages.hint(field->pressing(), field->parameter()));
        field->setToolTip(hint);
        field->setStatusTip(hint);
    };
    std::for_each(m_firing.begin(), m_firing.end(), setHint);
    std::for_each(m_pressing.begin(), m_pressing.end(), setHint);
    alignRowLabels(m_firingRowLabels);
    alignRowLabels(m_pressingRowLabels);
    for (const Caption& caption : stageCaptions) {
        if (QGroupBox* box = m_stages.value(caption.name))
            setStageTitle(*box, qtext(m_catalogue, caption.text));
    }
    m_keypad->relabel();
}

// The fields of a page start at the same distance from their box's edge, whatever the length
// of the labels before them.
void ParameterPages::alignRowLabels(const std::vector<QLabel*>& labels) {
    int widest = 0;
    for (QLabel* label : labels) {
        label->setMinimumWidth(0);
        widest = std::max(widest, label->sizeHint().width());
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(widest);
}

// The styled title chip is wider than the plain title the box makes room for; the box keeps
// its title whole.
void ParameterPages::setStageTitle(QGroupBox& box, const QString& title) {
    box.setTitle(title);
    box.ensurePolished();
    const int titleWidth = box.fontMetrics().horizontalAdvance(title) + titleChrome;
    box.setMinimumWidth(0);
    box.setMinimumWidth(std::max(box.minimumSizeHint().width(), titleWidth));
}

void ParameterPages::relabelCaptions() {
    m_cbCycleProg->setText(qtext(m_catalogue, t::cbCycleProg));
    m_firingPage->setWindowTitle(qtext(m_catalogue, t::firingPage));
    m_pressingPage->setWindowTitle(qtext(m_catalogue, t::pressingPage));
    m_pageCaption->setText(m_pages->currentWidget()->windowTitle());
    m_lblParameters->setText(qtext(m_catalogue, t::lblParameters));
}

void ParameterPages::showFiringPage() {
    m_pages->setCurrentWidget(m_firingPage);
    m_pageCaption->setText(m_firingPage->windowTitle());
}

void ParameterPages::showPressingPage() {
    m_pages->setCurrentWidget(m_pressingPage);
    m_pageCaption->setText(m_pressingPage->windowTitle());
}

bool ParameterPages::pressingPageShown() const {
    return m_pages->currentWidget() == m_pressingPage;
}

void ParameterPages::setFiringFieldsEnabled(bool enabled) {
    for (ParameterField* field : m_firing)
        field->setEnabled(enabled);
}

void ParameterPages::clearFields(bool pressing) {
    const auto clear = [](ParameterField* field) {
        field->clear();
        field->setFactoryMark({});
        field->setEnabled(false);
    };
    if (pressing)
        std::for_each(m_pressing.begin(), m_pressing.end(), clear);
    else
        std::for_each(m_firing.begin(), m_firing.end(), clear);
}

void ParameterPages::showLayer(const ParameterView& view) {
    hideKeypad();
    view.pressing ? showPressingPage() : showFiringPage();
    clearFields(!view.pressing); // the hidden page shows nothing of another layer
    for (std::size_t parameter = 0; parameter < view.fields.size(); ++parameter) {
        ParameterField* shown = field(view.pressing, parameter);
        shown->setText(qtext(view.fields[parameter].text));
        shown->setFactoryMark(qtext(view.fields[parameter].factoryMark));
        shown->setEnabled(true);
    }
    setFiringHoldUnit(view.firingHoldUnit);
    setVacuumUnit(view.vacuumUnit);
}

void ParameterPages::showNoLayer() {
    hideKeypad();
    showFiringPage();
    clearFields(false);
    clearFields(true);
    setFiringHoldUnit(m_catalogue.str(t::minutesSeconds));
    setVacuumUnit(m_catalogue.str(texts::programs::kUnitCelsius));
}

void ParameterPages::showFactoryMarks(const ParameterView& view) {
    for (std::size_t parameter = 0; parameter < view.fields.size(); ++parameter)
        setFactoryMark(view.pressing, parameter, view.fields[parameter].factoryMark);
}

void ParameterPages::setFactoryMark(bool pressing, std::size_t parameter, const std::string& hint) {
    field(pressing, parameter)->setFactoryMark(qtext(hint));
}

void ParameterPages::setFiringHoldUnit(const std::string& unit) {
    m_labels.value("lblFiringDimension")->setText(qtext(unit));
}

void ParameterPages::setVacuumUnit(const std::string& unit) {
    m_labels.value("lblVacDimension")->setText(qtext(unit));
}

std::array<std::string, kFiringFieldCount> ParameterPages::firingTexts() const {
    std::array<std::string, kFiringFieldCount> texts;
    for (std::size_t n = 0; n < texts.size(); ++n)
        texts[n] = toUtf8(m_firing[n]->text());
    return texts;
}

std::array<std::string, kPressingFieldCount> ParameterPages::pressingTexts() const {
    std::array<std::string, kPressingFieldCount> texts;
    for (std::size_t n = 0; n < texts.size(); ++n)
        texts[n] = toUtf8(m_pressing[n]->text());
    return texts;
}

ParameterField* ParameterPages::field(bool pressing, std::size_t parameter) const {
    return pressing ? m_pressing.at(parameter) : m_firing.at(parameter);
}

void ParameterPages::focusField(bool pressing, std::size_t parameter) {
    ParameterField* target = field(pressing, parameter);
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    // The keypad, when up, types into the field that has the focus now.
    if (m_keypad->isVisible())
        m_keypad->showFor(target, target->acceptsTime());
}

void ParameterPages::hideKeypad() {
    m_keypad->hide();
}

} // namespace krn
