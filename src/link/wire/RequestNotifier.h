#pragma once

namespace krn {

// Told when logic raised requests on the link outside a reply or an opening, so the link's
// driver sends them now: the poll cycle's reads and a reaction's commands must go out even while
// a modal box of the same tick is still open.
class RequestNotifier {
public:
    virtual ~RequestNotifier() = default;
    virtual void requestRaised() = 0;
};

} // namespace krn
