#include "service/ServiceOperation.h"

#include <algorithm>

namespace krn {

void ServiceOperation::attach(ServiceOp op, OperationTickHandler& handler) {
    detach(op);
    m_handlers.emplace_back(op, &handler);
}

void ServiceOperation::detach(ServiceOp op) {
    std::erase_if(m_handlers, [op](const auto& entry) { return entry.first == op; });
}

void ServiceOperation::handOverTick() {
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [this](const auto& entry) { return entry.first == m_value; });
    if (found != m_handlers.end())
        found->second->operationTick();
}

} // namespace krn
