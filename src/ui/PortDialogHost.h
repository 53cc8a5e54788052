#pragma once

#include "link/supervision/PortDialog.h"

#include <functional>
#include <memory>

namespace krn {

class TfSelPort;

// The port dialog as the link sees it. The window is made at its first showing and kept to the
// end; until then it counts as hidden with automatic search switched on.
class PortDialogHost final : public PortDialog {
public:
    using Factory = std::function<std::unique_ptr<TfSelPort>()>;

    explicit PortDialogHost(Factory factory);
    ~PortDialogHost() override;
    PortDialogHost(const PortDialogHost&) = delete;
    PortDialogHost& operator=(const PortDialogHost&) = delete;

    PortChoice exec() override;
    bool isShowing() const override;
    void closeWithAbort() override;
    bool automaticSearch() const override;
    void showBusy(bool busy) override;

    // The window, once it was shown; null before.
    TfSelPort* window() const { return m_window.get(); }

private:
    Factory m_factory;
    std::unique_ptr<TfSelPort> m_window;
};

} // namespace krn
