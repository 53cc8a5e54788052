// The furnace's side of FurnaceView where a fact takes more than one part to tell.
#include "run/Furnace.h"

namespace krn {

bool Furnace::sendEnabled() const {
    return m_programming.sendEnabled() && !m_run.controlsLocked;
}

void Furnace::watchSendEnabled(std::function<void()> watcher) {
    if (!watcher) {
        m_programming.setOnSendEnabledChanged({});
        return;
    }
    m_programming.setOnSendEnabledChanged([watcher = std::move(watcher)](bool) { watcher(); });
}

} // namespace krn
