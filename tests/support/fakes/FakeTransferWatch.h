#pragma once

#include "link/supervision/TransferWatch.h"

namespace krn::test {

// Counts what the poll cycle tells the library transfer.
class FakeTransferWatch final : public TransferWatch {
public:
    void PultNotAnswer() override { ++notAnswered; }
    void superviseTransfer() override { ++supervised; }

    int notAnswered = 0;
    int supervised = 0;
};

} // namespace krn::test
