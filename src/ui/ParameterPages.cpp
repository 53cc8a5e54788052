/*
 * Builds the two stacked parameter pages from the static stage tables below and keeps the
 * operator's edits flowing out as page signals. The constructor runs buildPage for each table,
 * buildPage runs buildStage for each stage, and buildStage runs addCell for each cell. Along the
 * way every field is stored in m_firing or m_pressing under its table number, every named label in
 * m_labels and every box in m_stages. relabel and the unit setters later find controls only
 * through those lookups, so the tables must give each field slot a number exactly once, because
 * relabel dereferences every array entry. showLayer and showNoLayer fill or clear the fields, and
 * the keypad is always brought up through showKeypadFor.
 */
#include "ui/ParameterPages.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/ProgramTexts.h"
#include "programs/FieldParsing.h"
#include "programs/ParamMessages.h"
#include "run/profile/StageColours.h"
#include "ui/ConsoleStyle.h"
#include "ui/NumericKeypad.h"
#include "ui/ParameterField.h"
#include "ui/QtText.h"
#include "ui/StageFlow.h"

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
    // Index into m_firing or m_pressing for this cell's field; kNoField (-1) marks a missing
    // second cell.
    int field = -1;
    // Object name under which the unit label is registered in m_labels, so relabel or the unit
    // setters can retext it later; null gives an unnamed label.
    const char* unitLabel = nullptr;
    // Catalogue text written into the unit label once, when addCell builds the cell.
    const TextPair* fixedUnit = nullptr;
};

// One grid row of a stage box; its label is also collected per page so that alignRowLabels can
// give all of that page's labels one width.
struct ParameterRow {
    const char* label;
    ParameterCell first;
    ParameterCell second; // a second field on the same row (minutes and seconds); field -1 for none
};

// One group box of a page, with its colour source, its rows and an optional note label under the
// rows.
struct ParameterStage {
    const char* box;
    // The entry of the stage colour table the box is painted with; 0: its design colour.
    std::size_t colourEntry;
    std::uint32_t designBgr; // 0x00BBGGRR; 0 keeps the page colour
    std::vector<ParameterRow> rows;
    // Object name of a note label that spans all columns below the rows; null for none.
    const char* note;
};

namespace {

// Pairs an object name with its catalogue text; the text is held by reference, so it must name a
// TextPair that outlives the table.
struct Caption {
    const char* name;
    const TextPair& text;
};

constexpr int kNoField = -1;
const TextPair* const celsius = &texts::programs::kUnitCelsius;
const TextPair* const percent = &t::kPercent;
// Design colour of gbReadyPress, the only stage here whose colourEntry is 0 and whose designBgr is
// non-zero.
constexpr std::uint32_t kButtonFace = 0xF0F0F0;

// Relabelling order of the parameter labels, firing then pressing.
const Caption labelCaptions[] = {
    {"Label1", t::kTemperature},
    {"Label5", t::kTemperature},
    {"Label17", t::kTemperature},
    {"Label21", t::kTemperature},
    {"Label29", t::kTemperature},
    {"Label35", t::kTemperature},
    {"Label3", t::kTime},
    {"Label7", t::kTime},
    {"Label19", t::kTime},
    {"Label33", t::kTime},
    {"Label9", t::kLevel},
    {"Label13", t::kLevel},
    {"Label11", t::kClosing},
    {"Label15", t::kClosing},
    {"Label31", t::kTime},
    {"Label37", t::kTime},
    {"Label23", t::kSpeed},
    {"Label27", t::kFiring},
    {"Label39", t::kVacuumOn},
    {"Label41", t::kVacuumOff},
    {"Label4", t::kMinutes},
    {"Label12", t::kMinutes},
    {"Label8", t::kMinutes},
    {"Label16", t::kMinutes},
    {"Label20", t::kMinutes},
    {"Label32", t::kMinutes},
    {"Label34", t::kMinutes},
    {"Label38", t::kMinutes},
    {"Label24", t::kDegreesPerMinute},
    {"lblFiringDimension", t::kMinutesSeconds},
    {"Label25", t::kMinutesSecondsOrDegrees},
    {"Label26", t::kMinutesSecondsOrSeconds},
    {"Label28", t::kTemperature},
    {"Label43", t::kTemperature},
    {"Label47", t::kTime},
    {"Label49", t::kTime},
    {"Label53", t::kTime},
    {"Label45", t::kSpeed},
    {"Label46", t::kDegreesPerMinute},
    {"Label50", t::kMinutes},
    {"Label51", t::kMinutes},
    {"Label54", t::kMinutes},
    {"Label48", t::kSeconds},
    {"Label52", t::kSeconds},
};

// Group box titles, applied by relabel through setStageTitle so that each box is wide enough for
// its title chip.
const Caption stageCaptions[] = {
    {"gbPreDry", t::kPreDrying},
    {"gbDry", t::kDrying},
    {"gbPreHeat", t::kPreHeating},
    {"gbHeat", t::kHeating},
    {"gbCool", t::kCooling},
    {"gbTempering", t::kTempering},
    {"gbOpen", t::kOpening},
    {"gbVacuum", t::kVacuum},
    {"gbReadyPress", t::kReadyPress},
    {"gbHeatPress", t::kHeatPress},
    {"gbFiringPress", t::kFiringPress},
    {"gbPressPress", t::kPressPress},
    {"gbOpenPress", t::kOpenPress},
};

// The stages of the two pages, each row a label with its field (or two) and unit.
const ParameterStage firingStages[] = {
    {"gbPreDry",
     1,
     0,
     {{"Label1", {0, nullptr, celsius}, {}}, {"Label3", {1, "Label4", nullptr}, {}}},
     nullptr},
    {"gbDry",
     2,
     0,
     {{"Label9", {2, nullptr, percent}, {}},
      {"Label11", {3, "Label12", nullptr}, {}},
      {"Label5", {4, nullptr, celsius}, {}},
      {"Label7", {5, "Label8", nullptr}, {}}},
     nullptr},
    {"gbPreHeat",
     5,
     0,
     {{"Label13", {6, nullptr, percent}, {}},
      {"Label15", {7, "Label16", nullptr}, {}},
      {"Label17", {8, nullptr, celsius}, {}},
      {"Label19", {9, "Label20", nullptr}, {}}},
     nullptr},
    {"gbHeat",
     8,
     0,
     {{"Label21", {10, nullptr, celsius}, {}},
      {"Label23", {11, "Label24", nullptr}, {}},
      {"Label27", {12, "lblFiringDimension", nullptr}, {}}},
     "Label26"},
    {"gbCool",
     11,
     0,
     {{"Label29", {13, nullptr, celsius}, {}}, {"Label31", {14, "Label32", nullptr}, {}}},
     nullptr},
    {"gbTempering", 12, 0, {{"Label33", {15, "Label34", nullptr}, {}}}, nullptr},
    {"gbOpen",
     13,
     0,
     {{"Label35", {16, nullptr, celsius}, {}}, {"Label37", {17, "Label38", nullptr}, {}}},
     nullptr},
    {"gbVacuum",
     0,
     0,
     {{"Label39", {18, nullptr, celsius}, {}}, {"Label41", {19, "lblVacDimension", nullptr}, {}}},
     "Label25"},
};
// On gbFiringPress and gbPressPress each row carries two cells, minutes and seconds, placed at
// columns 1 and 3 with their units at 2 and 4.
const ParameterStage pressingStages[] = {
    {"gbReadyPress", 0, kButtonFace, {{"Label28", {0, nullptr, celsius}, {}}}, nullptr},
    {"gbHeatPress",
     1,
     0,
     {{"Label43", {1, nullptr, celsius}, {}}, {"Label45", {2, "Label46", nullptr}, {}}},
     nullptr},
    {"gbFiringPress",
     2,
     0,
     {{"Label47", {3, "Label50", nullptr}, {4, "Label48", nullptr}}},
     nullptr},
    {"gbPressPress",
     3,
     0,
     {{"Label49", {5, "Label51", nullptr}, {6, "Label52", nullptr}}},
     nullptr},
    {"gbOpenPress", 4, 0, {{"Label53", {7, "Label54", nullptr}, {}}}, nullptr},
};

} // namespace

namespace {

// A stage title's chip: its indent, padding and border, and some air after it.
constexpr int kTitleChrome = 28;

} // namespace

// The order matters: the pages and their named labels must exist before showNoLayer looks up the
// dimension labels, and the keypad must exist before hideKeypad runs.
ParameterPages::ParameterPages(const MessageCatalogue& catalogue, QWidget* parent,
                               const Names& names)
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
    m_pages->setObjectName(names.control);
    // The firing page lays its stages out in four columns, the pressing page in three.
    m_firingPage = buildPage(names.firingPage, firingStages, false, 4);
    m_pressingPage = buildPage(names.pressingPage, pressingStages, true, 3);
    layout->addWidget(m_pages, 1);
    // The keypad is shared by both pages and retargeted to whichever field it serves.
    m_keypad = new NumericKeypad(m_catalogue, this);

    // Leaves the firing page current, so the relabelCaptions call below copies the firing title
    // into m_pageCaption.
    showNoLayer();
    relabel();
    relabelCaptions();
}

// count is deduced from the table, so a whole stage array is passed without a separate size.
template <std::size_t count>
StageFlow* ParameterPages::buildPage(const char* name, const ParameterStage (&stages)[count],
                                     bool pressing, int columns) {
    // Stages go into the flow's content widget, while the page itself is added to the stack.
    auto* page = new StageFlow(columns, m_pages);
    page->setObjectName(name);
    for (const ParameterStage& stage : stages)
        page->addStage(buildStage(stage, pressing, page->content()));
    m_pages->addWidget(page);
    return page;
}

QGroupBox* ParameterPages::buildStage(const ParameterStage& stage, bool pressing, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(stage.box);
    m_stages.insert(stage.box, box);
    // A non-zero colourEntry reads the stage colour table of the page's kind; for example, gbHeat
    // reads firing entry 8. With entry 0 the table's designBgr is used instead, so gbVacuum
    // (design 0) stays uncoloured and gbReadyPress gets kButtonFace.
    const std::optional<std::uint32_t> bgr =
        stage.colourEntry != 0
            ? stageColourValue(pressing ? ProfileKind::Pressing : ProfileKind::Firing,
                               stage.colourEntry)
            : std::optional(stage.designBgr);
    // An empty lookup result or a value of 0 leaves the page colour. The selector names this box
    // alone, so the fields and labels inside it keep their own styles.
    if (bgr && *bgr != 0) {
        const QColor colour = colorFromBgr(*bgr);
        box->setProperty("stageColour", colour);
        box->setStyleSheet(
            QStringLiteral("QGroupBox#%1 { background-color: %2; }").arg(stage.box, colour.name()));
    }
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 2); // the box's own padding frames the rows
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const ParameterRow& line : stage.rows) {
        // Columns: 0 label, 1 first field, 2 its unit, 3 second field, 4 its unit, and 5 the
        // stretch column.
        QLabel* label = namedLabel(line.label, box);
        (pressing ? m_pressingRowLabels : m_firingRowLabels).push_back(label);
        grid->addWidget(label, row, 0);
        addCell(line.first, pressing, grid, row, 1, box);
        if (line.second.field != kNoField)
            addCell(line.second, pressing, grid, row, 3, box);
        ++row;
    }
    if (stage.note) {
        QLabel* note = namedLabel(stage.note, box);
        note->setProperty("role", "note");
        // The note spans columns 0 to 4, beneath the last row.
        grid->addWidget(note, row++, 0, 1, 5);
    }
    // Label, field and unit stay together at the left of a box wider than they need, and the
    // rows keep to its top.
    grid->setColumnStretch(5, 1);
    // The empty row after the content takes up spare height.
    grid->setRowStretch(row, 1);
    return box;
}

void ParameterPages::addCell(const ParameterCell& cell, bool pressing, QGridLayout* grid, int row,
                             int column, QWidget* parent) {
    // cell.field must be a valid number for the page; at() throws std::out_of_range for anything
    // past the array.
    const auto parameter = static_cast<std::size_t>(cell.field);
    auto* field = new ParameterField(parameter, pressing, parent);
    // A fixed size keeps the fields from growing with a wide box or shrinking in a narrow one.
    field->setFixedSize(field->sizeHint());
    (pressing ? m_pressing.at(parameter) : m_firing.at(parameter)) = field;
    connectField(field);
    grid->addWidget(field, row, column);
    // A cell with no unitLabel still gets a label in the unit column, which holds its fixed unit
    // text if the cell has one.
    QLabel* unit = cell.unitLabel ? namedLabel(cell.unitLabel, parent) : new QLabel(parent);
    if (cell.fixedUnit)
        unit->setText(qtext(m_catalogue, *cell.fixedUnit));
    unit->setProperty("role", "unit");
    grid->addWidget(unit, row, column + 1);
}

// StageFlow is handed out as a QScrollArea, so callers can drive its scrolling.
QScrollArea* ParameterPages::firingScroll() const {
    return m_firingPage;
}

QScrollArea* ParameterPages::pressingScroll() const {
    return m_pressingPage;
}

// textEdited fires only for the operator's edits, so the text setting in showLayer emits no
// fieldEdited. textChanged fires for both kinds of change, so the range mark also follows values
// filled in by code. Leaving the field and pressing Enter both map to fieldLeft.
void ParameterPages::connectField(ParameterField* field) {
    const bool pressing = field->pressing();
    const std::size_t parameter = field->parameter();
    connect(field, &ParameterField::textEdited, this,
            [this, pressing, parameter] { emit fieldEdited(pressing, parameter); });
    connect(field, &ParameterField::left, this, [this, pressing] { emit fieldLeft(pressing); });
    connect(field, &ParameterField::enterPressed, this,
            [this, pressing] { emit fieldLeft(pressing); });
    connect(field, &ParameterField::escapePressed, this, [this, pressing, parameter] {
        hideKeypad();
        emit fieldEscaped(pressing, parameter);
    });
    connect(field, &ParameterField::touched, this, [this, field] { fieldTouched(field); });
    connect(field, &ParameterField::textChanged, this, [field] { showRangeMark(*field); });
}

// The tap that brings the keypad up selects the whole text, so that the first key replaces it.
void ParameterPages::fieldTouched(ParameterField* field) {
    // opening is true when the keypad is hidden or serves another field. A repeated tap on the
    // same field only keeps the keypad on it; it neither reselects the text nor emits fieldTapped.
    const bool opening = !m_keypad->isVisible() || m_keypad->target() != field;
    showKeypadFor(field);
    if (!opening)
        return;
    field->selectAll();
    emit fieldTapped(field->pressing(), field->parameter());
}

void ParameterPages::showKeypadFor(ParameterField* field) {
    // If the current page is a StageFlow, it scrolls the field into view before the keypad appears
    // beside it.
    if (auto* page = qobject_cast<StageFlow*>(m_pages->currentWidget()))
        page->ensureWidgetVisible(field);
    // Fields that take "m:ss" get the time keys; the note shows the description and range built in
    // relabel.
    m_keypad->showFor(field, field->acceptsTime(), field->keypadNote());
}

void ParameterPages::showRangeMark(ParameterField& field) {
    // Disabled fields are never marked; an enabled one is marked when testFieldText returns true
    // for its UTF-8 text.
    field.setOutOfRange(field.isEnabled() &&
                        testFieldText(field.pressing(), field.parameter(), toUtf8(field.text())));
}

// Registers the label by name; a later label with the same name would replace it in the lookup.
QLabel* ParameterPages::namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    m_labels.insert(name, label);
    return label;
}

void ParameterPages::relabel() {
    for (const Caption& caption : labelCaptions) {
        // Names that were never built are skipped, because value() returns null for them.
        if (QLabel* label = m_labels.value(caption.name))
            label->setText(qtext(m_catalogue, caption.text));
    }
    const ParamMessages messages(m_catalogue);
    const auto setHint = [&messages](ParameterField* field) {
        const bool pressing = field->pressing();
        const std::size_t parameter = field->parameter();
        const QString hint = qtext(messages.hint(pressing, parameter));
        field->setToolTip(hint);
        field->setStatusTip(hint);
        // Keypad note: the trimmed description, a line break, then the range text.
        field->setKeypadNote(qtext(messages.description(pressing, parameter)).trimmed() + "\n" +
                             qtext(messages.range(pressing, parameter)));
    };
    std::for_each(m_firing.begin(), m_firing.end(), setHint);
    std::for_each(m_pressing.begin(), m_pressing.end(), setHint);
    // Alignment runs after the new texts are set, since the widths depend on them.
    alignRowLabels(m_firingRowLabels);
    alignRowLabels(m_pressingRowLabels);
    for (const Caption& caption : stageCaptions) {
        if (QGroupBox* box = m_stages.value(caption.name))
            setStageTitle(*box, qtext(m_catalogue, caption.text));
    }
    // The pages are laid out again, because the label widths and box minimums changed above.
    m_firingPage->relayout();
    m_pressingPage->relayout();
    m_keypad->relabel();
}

// The fields of a page start at the same distance from their box's edge, whatever the length
// of the labels before them.
void ParameterPages::alignRowLabels(const std::vector<QLabel*>& labels) {
    // Clearing the old minimums first lets the column shrink when a new language has shorter
    // labels.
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
    // Polishing applies the style sheet's font before it is measured. For example, a title advance
    // of 120 px asks for a minimum width of 148.
    box.ensurePolished();
    const int titleWidth = box.fontMetrics().horizontalAdvance(title) + kTitleChrome;
    // Resetting to 0 makes minimumSizeHint reflect the box's content rather than the previous
    // minimum.
    box.setMinimumWidth(0);
    box.setMinimumWidth(std::max(box.minimumSizeHint().width(), titleWidth));
}

void ParameterPages::relabelCaptions() {
    m_cbCycleProg->setText(qtext(m_catalogue, t::kCbCycleProg));
    m_firingPage->setWindowTitle(qtext(m_catalogue, t::kFiringPage));
    m_pressingPage->setWindowTitle(qtext(m_catalogue, t::kPressingPage));
    // The caption follows whichever page is current, so it stays right after a language change on
    // either page.
    m_pageCaption->setText(m_pages->currentWidget()->windowTitle());
    m_lblParameters->setText(qtext(m_catalogue, t::kLblParameters));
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
        field->setEnabled(false);
        field->clear();
        field->setFactoryMark({});
        field->setOutOfRange(false);
    };
    if (pressing)
        std::for_each(m_pressing.begin(), m_pressing.end(), clear);
    else
        std::for_each(m_firing.begin(), m_firing.end(), clear);
}

void ParameterPages::showLayer(const ParameterView& view) {
    // The keypad may still point at a field about to be refilled, so it is hidden first.
    hideKeypad();
    view.pressing ? showPressingPage() : showFiringPage();
    clearFields(!view.pressing); // the hidden page shows nothing of another layer
    // Each field of the view is enabled and filled; setText triggers textChanged and so refreshes
    // the range mark. A view with more fields than the page makes at() throw.
    for (std::size_t parameter = 0; parameter < view.fields.size(); ++parameter) {
        ParameterField* shown = field(view.pressing, parameter);
        shown->setEnabled(true);
        shown->setText(qtext(view.fields[parameter].text));
        shown->setFactoryMark(qtext(view.fields[parameter].factoryMark));
    }
    setFiringHoldUnit(view.firingHoldUnit);
    setVacuumUnit(view.vacuumUnit);
}

// The units fall back to minutes and seconds for the firing hold and degrees Celsius for the
// vacuum.
void ParameterPages::showNoLayer() {
    hideKeypad();
    showFiringPage();
    clearFields(false);
    clearFields(true);
    setFiringHoldUnit(m_catalogue.str(t::kMinutesSeconds));
    setVacuumUnit(m_catalogue.str(texts::programs::kUnitCelsius));
}

// Only the factory marks are rewritten; the texts and the operator's edits are left alone.
void ParameterPages::showFactoryMarks(const ParameterView& view) {
    for (std::size_t parameter = 0; parameter < view.fields.size(); ++parameter)
        setFactoryMark(view.pressing, parameter, view.fields[parameter].factoryMark);
}

void ParameterPages::setFactoryMark(bool pressing, std::size_t parameter, const std::string& hint) {
    field(pressing, parameter)->setFactoryMark(qtext(hint));
}

void ParameterPages::setFiringHoldUnit(const std::string& unit) {
    // Both dimension labels are registered by the firing table, so these lookups find a label.
    m_labels.value("lblFiringDimension")->setText(qtext(unit));
}

void ParameterPages::setVacuumUnit(const std::string& unit) {
    m_labels.value("lblVacDimension")->setText(qtext(unit));
}

// Reads every firing field whether it is enabled or not; cleared fields give empty strings.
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
    // Focusing first, then selecting, leaves the whole text selected so that the next key replaces
    // it.
    ParameterField* target = field(pressing, parameter);
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    // The keypad, when up, types into the field that has the focus now.
    if (m_keypad->isVisible())
        showKeypadFor(target);
}

// Unlike focusField alone, this always brings the keypad up, even when it was hidden.
void ParameterPages::enterField(bool pressing, std::size_t parameter) {
    focusField(pressing, parameter);
    showKeypadFor(field(pressing, parameter));
}

void ParameterPages::showRefusedField(bool pressing, std::size_t parameter) {
    ParameterField* target = field(pressing, parameter);
    // The mark is recomputed from the current text before the field is shown, so the error colour
    // is up to date.
    showRangeMark(*target);
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    showKeypadFor(target);
}

void ParameterPages::hideKeypad() {
    m_keypad->hide();
}

} // namespace krn
