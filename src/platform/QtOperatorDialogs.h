#pragma once

#include "core/OperatorDialogs.h"
#include "core/TextPair.h"

#include <functional>

namespace krn {

// Operator questions and notices as modal message boxes: always on top, owned by the window the
// operator works in (the open modal dialog, else the active window), their buttons labelled in
// the console's language.
class QtOperatorDialogs final : public OperatorDialogs {
public:
    // The console's language, read for every box; Russian until set.
    void followLanguage(std::function<Language()> language) { m_language = std::move(language); }

    DialogAnswer show(const DialogMessage& message) override;

private:
    std::function<Language()> m_language = [] {
        return Language::Russian;
    };
};

} // namespace krn
