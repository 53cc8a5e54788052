#pragma once

#include "core/OperatorDialogs.h"

namespace krn {

// Operator questions and notices as modal message boxes: always on top, owned by the window the
// operator works in (the open modal dialog, else the active window).
class QtOperatorDialogs final : public OperatorDialogs {
public:
    DialogAnswer show(const DialogMessage& message) override;
};

} // namespace krn
