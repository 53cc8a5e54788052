#pragma once

#include <string_view>

namespace krn {

// Modal questions and notices to the operator. Logic asks synchronously and gets the answer;
// the windows show a modal, always-on-top box owned by the active window, and tests answer from
// a script. Caption and text are UTF-8 catalogue texts in the current language.
class OperatorDialogs {
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~OperatorDialogs() = default;

    virtual Answer show(std::string_view caption, std::string_view text, Icon icon,
                        Buttons buttons) = 0;

    void inform(std::string_view caption, std::string_view text, Icon icon = Icon::Information) {
        show(caption, text, icon, Buttons::Ok);
    }
    bool askYesNo(std::string_view caption, std::string_view text, Icon icon = Icon::Question) {
        return show(caption, text, icon, Buttons::YesNo) == Answer::Yes;
    }
};

} // namespace krn
