#pragma once

#include "link/supervision/PortDialog.h"

#include <functional>
#include <vector>

namespace krn::test {

// The port dialog: closed with the choice the test set (cancelled unless told otherwise), or
// with an abort when the logic closed it while it was open. The test may act while it is open.
class FakePortDialog final : public PortDialog {
public:
    PortChoice exec() override {
        ++execs;
        showing = true;
        if (whileOpen)
            whileOpen();
        showing = false;
        if (closedWithAbort) {
            closedWithAbort = false;
            return {PortDialogResult::Abort, {}};
        }
        return choice;
    }
    bool isShowing() const override { return showing; }
    void closeWithAbort() override {
        ++aborts;
        closedWithAbort = true;
    }
    bool automaticSearch() const override { return autoSearch; }
    void showBusy(bool busy) override { busyShown.push_back(busy); }

    PortChoice choice;
    bool autoSearch = true;
    bool showing = false;
    bool closedWithAbort = false;
    int execs = 0;
    int aborts = 0;
    std::vector<bool> busyShown;
    std::function<void()> whileOpen;
};

} // namespace krn::test
