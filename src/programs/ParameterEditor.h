#pragma once

#include "core/MessageCatalogue.h"
#include "programs/FieldParsing.h"
#include "programs/ParamLimits.h"
#include "programs/ParamMessages.h"
#include "programs/ProgramModel.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace krn {

// A line for the message log (which adds the time of day).
using LogSink = std::function<void(const std::string&)>;

// One parameter field as the console shows it.
struct FieldView {
    std::string text;
    // The hint of the field's factory mark; empty when the value equals the factory setting or
    // the layer has no factory twin (then the field shows no mark).
    std::string factoryMark;
};

// What the parameter page shows for the current layer.
struct ParameterView {
    bool pressing = false;
    std::vector<FieldView> fields; // 20 firing or 8 pressing fields, by parameter number
    std::string firingHoldUnit;    // lblFiringDimension
    std::string vacuumUnit;        // lblVacDimension
    std::string pressingTotalTime; // the quick console's total hold time of a pressing layer
};

struct FiringChange {
    bool applied = false; // false: no firing layer is selected, nothing changed
    // Fields whose "m:ss" is wrong: each keeps its old value; the console shows the time format
    // warning and puts the focus back into the first.
    std::vector<std::size_t> badTimeFields;
    std::string firingHoldUnit; // empty: the label stays as it is
    std::string vacuumUnit;
    std::array<std::string, kFiringFieldCount> factoryMarks;
};

struct PressingChange {
    bool applied = false; // false: no pressing layer is selected, nothing changed
    std::string factoryMark;
    std::string pressingTotalTime;
};

// A field's value and text as they were when the operator tapped it, to be put back on Esc.
struct FieldMemo {
    int mass = -1; // the layer it belongs to, by its place in the lists
    int layer = -1;
    bool pressing = false;
    std::size_t param = 0;
    std::uint16_t value = 0;
    std::uint8_t flags = 0; // the vacuum switch-off's time flag goes back with its value
    std::string text;
};

// The parameter fields of both consoles: turning their texts into the current layer's values,
// the change log lines, the factory marks and the range test on leaving a field.
class ParameterEditor {
public:
    ParameterEditor(ProgramModel& model, const MessageCatalogue& catalogue, LogSink log);

    // The fields of the current layer, as filled when a layer is selected.
    ParameterView view() const;

    // Any firing field changed (`Edit1Change`): logs the change of `changedParam` and re-reads
    // all twenty texts into the current layer. A text outside its field's range is not stored:
    // the layer keeps its value until the operator types one it may hold.
    FiringChange Edit1Change(std::size_t changedParam,
                             const std::array<std::string, kFiringFieldCount>& texts);
    // A pressing field changed (`Edit21Change`): only that value is stored, and only when it is
    // inside the field's range.
    //
    // While the text of the field being edited is outside its range, the layer holds the value
    // the field had when the operator began editing it, not a value typed on the way ("99" on
    // the way to "99650").
    PressingChange Edit21Change(std::size_t param, std::string_view text);

    // The range test on leaving a field (`Edit1Exit`, `Edit21Exit`): the first failing field,
    // or nothing when all pass (then a running program of that kind is sent again, and the next
    // edit of a field starts from the values the layer holds then).
    std::optional<FieldTestFailure>
    Edit1Exit(const std::array<std::string, kFiringFieldCount>& texts);
    std::optional<FieldTestFailure>
    Edit21Exit(const std::array<std::string, kPressingFieldCount>& texts);
    // Another layer is shown: no field is being edited.
    void forgetEditedField() { m_edited.reset(); }

    // The first field of the shown page whose text the layer does not hold because it fails the
    // range test; the layer may not be left while there is one. A value a file brought in out of
    // range, shown as it is, does not count: nothing stored by others is refused.
    std::optional<FieldTestFailure> unstoredField(std::span<const std::string> texts) const;

    // The tapped field of the current layer as it is now; nothing when no layer is selected.
    std::optional<FieldMemo> memo(bool pressing, std::size_t param) const;
    // Esc: the field's value (and the time flag with the vacuum switch-off) as the memo holds it,
    // logged as a change when it differs.
    void restore(const FieldMemo& memo);

private:
    ProgramModel& m_model;
    const MessageCatalogue& m_catalogue;
    ParamMessages m_messages;
    LogSink m_log;
    // The field the operator is editing, as it was before his first change to it.
    std::optional<FieldMemo> m_edited;

    std::string factoryMark(std::size_t param) const;
    std::string fieldText(std::size_t param) const;
    bool isCurrent(const FieldMemo& memo) const;
    void noteEditedField(bool pressing, std::size_t param);
    // The value the layer holds for a text outside the field's range.
    void holdStartValue(std::size_t param);
    std::string vacuumUnit(std::uint8_t flags) const;
    std::string pressingTotalTime() const;
    void readFiringField(std::size_t param, std::string_view text, FiringChange& change);
};

} // namespace krn
