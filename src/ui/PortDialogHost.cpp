#include "ui/PortDialogHost.h"

#include "ui/TfSelPort.h"

namespace krn {

PortDialogHost::PortDialogHost(Factory factory)
    : m_factory(std::move(factory)) {}

PortDialogHost::~PortDialogHost() = default;

PortChoice PortDialogHost::exec() {
    if (!m_window)
        m_window = m_factory();
    // A second call while it is open (a search that ended inside its own loop) changes nothing.
    if (m_window->isVisible())
        return {PortDialogResult::Abort, {}};
    return m_window->choosePort();
}

bool PortDialogHost::isShowing() const {
    return m_window && m_window->isVisible();
}

void PortDialogHost::closeWithAbort() {
    if (m_window)
        m_window->closeWithAbort();
}

bool PortDialogHost::automaticSearch() const {
    return !m_window || m_window->automaticSearch();
}

void PortDialogHost::showBusy(bool busy) {
    if (m_window)
        m_window->showBusy(busy);
}

} // namespace krn
