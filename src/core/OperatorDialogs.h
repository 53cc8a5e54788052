#pragma once

#include <cstdint>
#include <string>

namespace krn {

enum class DialogIcon : std::uint8_t { Information, Warning, Stop, Question };
enum class DialogButtons : std::uint8_t { Ok, OkCancel, YesNo };
enum class DialogAnswer : std::uint8_t { Ok, Cancel, Yes, No };

struct DialogMessage {
    std::string caption;
    std::string text;
    DialogIcon icon = DialogIcon::Information;
    DialogButtons buttons = DialogButtons::Ok;
    DialogAnswer defaultAnswer = DialogAnswer::Ok;
};

// The button of an operator who agrees: Yes, or Ok.
constexpr DialogAnswer agreeingAnswer(DialogButtons buttons) {
    return buttons == DialogButtons::YesNo ? DialogAnswer::Yes : DialogAnswer::Ok;
}

// The button of an operator who declines: No, or Cancel; Ok where it is the only one.
constexpr DialogAnswer decliningAnswer(DialogButtons buttons) {
    switch (buttons) {
    case DialogButtons::YesNo:
        return DialogAnswer::No;
    case DialogButtons::OkCancel:
        return DialogAnswer::Cancel;
    case DialogButtons::Ok:
        return DialogAnswer::Ok;
    }
    return DialogAnswer::Ok;
}

// Modal boxes raised by the logic: shown always on top over the active window; the call returns
// the operator's answer. Timers keep running while a box is open.
class OperatorDialogs {
public:
    virtual ~OperatorDialogs() = default;
    virtual DialogAnswer show(const DialogMessage& message) = 0;
};

} // namespace krn
