#pragma once

namespace krn {

// The library transfers as the poll cycle supervises them (the programming session).
class TransferWatch {
public:
    virtual ~TransferWatch() = default;
    // A transfer command went unanswered for a tick: every transfer ends, its blocks are
    // released, the send button comes back, and " Error: CC haven't response." is logged.
    virtual void PultNotAnswer() = 0;
    // Every answered tick: a transfer that can no longer go on ends as unanswered.
    virtual void superviseTransfer() = 0;
};

} // namespace krn
