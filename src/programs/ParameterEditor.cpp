/*
 * Turns the texts of the firing and pressing console fields into values of the model's current
 * layer and reports what the consoles must show back. `Edit1Change` and `Edit21Change` parse and
 * range-check the texts, store those that pass and log a change line. They then rebuild factory
 * marks, unit labels and the pressing total time. `m_edited` keeps the field's value from before
 * the operator's first change. An out-of-range text puts that start value back, and the exit tests
 * clear it once every field passes. `memo` and `restore` carry a separate copy for Esc.
 */
#include "programs/ParameterEditor.h"

#include "core/texts/ProgramTexts.h"

#include <algorithm>

namespace krn {

namespace t = texts::programs;

ParameterEditor::ParameterEditor(ProgramModel& model, const MessageCatalogue& catalogue,
                                 LogSink log)
    : m_model(model)
    , m_catalogue(catalogue)
    , m_messages(catalogue)
    , m_log(std::move(log)) {}

// Empty when the layer has no factory twin or the twin holds the same value; otherwise the hint
// shows the twin's value.
std::string ParameterEditor::factoryMark(std::size_t param) const {
    const ProgParam* twin = m_model.factoryTwin();
    const std::uint16_t value = m_model.currentLayer().values.at(param);
    if (twin == nullptr || twin->values.at(param) == value)
        return {};
    return m_messages.factoryMark(twin->values.at(param));
}

std::string ParameterEditor::vacuumUnit(std::uint8_t flags) const {
    return m_catalogue.str(vacuumOffUnit(flags));
}

// Pressing parameters 3 and 5 count minutes and 4 and 6 count seconds. Values 2, 30, 1, 15 give
// 120 + 30 + 60 + 15 = 225 seconds.
std::string ParameterEditor::pressingTotalTime() const {
    const ProgParam::Values& q = m_model.currentLayer().values;
    return formatMinSec(q[3] * 60u + q[4] + q[5] * 60u + q[6]);
}

std::string ParameterEditor::fieldText(std::size_t param) const {
    const ProgParam& layer = m_model.currentLayer();
    const std::uint16_t value = layer.values.at(param);
    // Pressing values show as plain decimals; firing values also depend on the layer's flags.
    return layer.isPressing() ? std::to_string(value) : firingFieldText(value, param, layer.flags);
}

// Builds one field per parameter in number order. The firing hold label always starts as the
// min:sec text, and the total time is filled only for pressing layers.
ParameterView ParameterEditor::view() const {
    ParameterView view;
    const ProgParam& layer = m_model.currentLayer();
    view.pressing = layer.isPressing();
    const std::size_t count = view.pressing ? kPressingFieldCount : kFiringFieldCount;
    for (std::size_t param = 0; param < count; ++param)
        view.fields.push_back({fieldText(param), factoryMark(param)});
    view.firingHoldUnit = m_catalogue.str(t::kUnitMinSec);
    view.vacuumUnit = vacuumUnit(layer.flags);
    if (view.pressing)
        view.pressingTotalTime = pressingTotalTime();
    return view;
}

// Three outcomes: a bad "m:ss" is listed and left unstored. A parsed value outside the range falls
// back to the start value of the edited field. A value in range is stored.
void ParameterEditor::readFiringField(std::size_t param, std::string_view text,
                                      FiringChange& change) {
    ProgParam& layer = m_model.currentLayer();
    const ParsedField field = parseFiringField(text, param);
    if (field.status == FieldStatus::BadTimeFormat)
        change.badTimeFields.push_back(param);
    if (field.status == FieldStatus::Ok && !kFiringFields[param].contains(field.value))
        holdStartValue(param);
    if (field.status != FieldStatus::Ok || !kFiringFields[param].contains(field.value))
        return; // the value stays as it was
    layer.values[param] = field.stored();
    // At this point an empty text has been stored, but neither unit label nor time flag changes.
    if (text.empty())
        return; // an empty field changes neither unit
    if (param == kFiringHoldParam)
        change.firingHoldUnit = m_catalogue.str(field.isTime ? t::kUnitMinSec : t::kUnitSeconds);
    if (param == kVacuumOffParam)
        layer.flags = field.isTime ? ProgParam::kVacuumOffIsTime : 0;
}

// Nothing happens unless a firing layer is selected and `changedParam` is one of its fields.
FiringChange ParameterEditor::Edit1Change(std::size_t changedParam,
                                          const std::array<std::string, kFiringFieldCount>& texts) {
    FiringChange change;
    if (!m_model.layerSelected() || m_model.currentLayer().isPressing() ||
        changedParam >= kFiringFieldCount)
        return change;
    change.applied = true;
    // This must run before any text is read, so the memo takes the value from before this
    // keystroke.
    noteEditedField(false, changedParam);
    m_model.setProgramModified(true);
    // The raw text is logged even when the range check later refuses to store it.
    m_log(m_messages.changeLine(false, m_model.selectedMassName(), m_model.selectedLayerName(),
                                changedParam, texts[changedParam]));
    for (std::size_t param = 0; param < kFiringFieldCount; ++param) {
        readFiringField(param, texts[param], change);
        change.factoryMarks[param] = factoryMark(param);
    }
    // Read after the loop, because field 19 may have changed the flags.
    change.vacuumUnit = vacuumUnit(m_model.currentLayer().flags);
    return change;
}

// A text that does not parse is logged but leaves the value unchanged. A parsed value outside the
// range falls back to the start value of the edited field.
PressingChange ParameterEditor::Edit21Change(std::size_t param, std::string_view text) {
    PressingChange change;
    if (!m_model.layerSelected() || !m_model.currentLayer().isPressing() ||
        param >= kPressingFieldCount)
        return change;
    change.applied = true;
    noteEditedField(true, param);
    m_model.setProgramModified(true);
    const ParsedField field = parsePressingField(text);
    if (field.status == FieldStatus::Ok && kPressingFields[param].contains(field.value))
        m_model.currentLayer().values[param] = field.stored();
    else if (field.status == FieldStatus::Ok)
        holdStartValue(param);
    m_log(m_messages.changeLine(true, m_model.selectedMassName(), m_model.selectedLayerName(),
                                param, text));
    change.factoryMark = factoryMark(param);
    // Recomputed on every change, since any of parameters 3 to 6 may be the one edited.
    change.pressingTotalTime = pressingTotalTime();
    return change;
}

// Looks at no more fields than both `texts` and the page hold. A failing text that equals what the
// layer shows is skipped, so only refused typing counts.
std::optional<FieldTestFailure>
ParameterEditor::unstoredField(std::span<const std::string> texts) const {
    if (!m_model.layerSelected())
        return std::nullopt;
    const bool pressing = m_model.currentLayer().isPressing();
    const std::size_t count =
        std::min(texts.size(), pressing ? kPressingFieldCount : kFiringFieldCount);
    for (std::size_t param = 0; param < count; ++param) {
        auto failure = testFieldText(pressing, param, texts[param]);
        if (failure && texts[param] != fieldText(param))
            return failure;
    }
    return std::nullopt;
}

// A failure keeps `m_edited`, so further out-of-range typing still falls back to the same start
// value.
std::optional<FieldTestFailure>
ParameterEditor::Edit1Exit(const std::array<std::string, kFiringFieldCount>& texts) {
    auto failure = testFiringFields(texts);
    if (!failure)
        m_edited.reset();
    return failure;
}

std::optional<FieldTestFailure>
ParameterEditor::Edit21Exit(const std::array<std::string, kPressingFieldCount>& texts) {
    auto failure = testPressingFields(texts);
    if (!failure)
        m_edited.reset();
    return failure;
}

// The memo is kept while the same field of the same layer is edited. Repeated keystrokes must not
// replace the start value with a value typed on the way.
void ParameterEditor::noteEditedField(bool pressing, std::size_t param) {
    if (m_edited && isCurrent(*m_edited) && m_edited->pressing == pressing &&
        m_edited->param == param)
        return;
    m_edited = memo(pressing, param);
}

// Acts only for the field the memo belongs to, in the layer it was taken from. With the vacuum
// switch-off of a firing layer, the flags go back too.
void ParameterEditor::holdStartValue(std::size_t param) {
    if (!m_edited || !isCurrent(*m_edited) || m_edited->param != param)
        return;
    ProgParam& layer = m_model.currentLayer();
    layer.values[param] = m_edited->value;
    if (!m_edited->pressing && param == kVacuumOffParam)
        layer.flags = m_edited->flags;
}

// Matches by list positions and layer kind, so a memo taken in another layer never writes into
// this one.
bool ParameterEditor::isCurrent(const FieldMemo& memo) const {
    return m_model.layerSelected() && memo.mass == m_model.selectedMass() &&
           memo.layer == m_model.selectedLayer() &&
           memo.pressing == m_model.currentLayer().isPressing();
}

// Nothing when no layer is selected, the layer is of the other kind, or `param` is past that
// kind's field count.
std::optional<FieldMemo> ParameterEditor::memo(bool pressing, std::size_t param) const {
    if (!m_model.layerSelected() || m_model.currentLayer().isPressing() != pressing ||
        param >= (pressing ? kPressingFieldCount : kFiringFieldCount))
        return std::nullopt;
    const ProgParam& layer = m_model.currentLayer();
    return FieldMemo{m_model.selectedMass(),
                     m_model.selectedLayer(),
                     pressing,
                     param,
                     layer.values[param],
                     layer.flags,
                     fieldText(param)};
}

// The edit memo is dropped even when nothing differs. Then nothing is logged and the program is
// not marked modified.
void ParameterEditor::restore(const FieldMemo& memo) {
    if (!isCurrent(memo))
        return;
    m_edited.reset();
    ProgParam& layer = m_model.currentLayer();
    const bool restoresFlags = !memo.pressing && memo.param == kVacuumOffParam;
    if (layer.values.at(memo.param) == memo.value && (!restoresFlags || layer.flags == memo.flags))
        return;
    layer.values[memo.param] = memo.value;
    if (restoresFlags)
        layer.flags = memo.flags;
    m_model.setProgramModified(true);
    // The memo's own text is logged, so the log shows the value being put back.
    m_log(m_messages.changeLine(memo.pressing, m_model.selectedMassName(),
                                m_model.selectedLayerName(), memo.param, memo.text));
}

} // namespace krn
