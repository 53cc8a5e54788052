/*
 * Holds the followed operation and a list of operation–handler pairs searched in order. Each
 * answered tick goes to the handler of the current operation, and a change of operation tells the
 * handler of the one left.
 */
#include "service/ServiceOperation.h"

#include <algorithm>

namespace krn {

void ServiceOperation::set(ServiceOp op) {
    const ServiceOp previous = m_value;
    m_value = op;
    // The new value is stored before the handler is told, so operationLeft already sees it;
    // setting the same value again tells nobody.
    if (previous == op)
        return;
    if (OperationTickHandler* left = handlerOf(previous))
        left->operationLeft(op);
}

void ServiceOperation::attach(ServiceOp op, OperationTickHandler& handler) {
    // Detaching first keeps at most one pair per operation, so the first match in handlerOf is the
    // only one.
    detach(op);
    m_handlers.emplace_back(op, &handler);
}

void ServiceOperation::detach(ServiceOp op) {
    std::erase_if(m_handlers, [op](const auto& entry) { return entry.first == op; });
}

void ServiceOperation::handOverTick() {
    if (OperationTickHandler* handler = handlerOf(m_value))
        handler->operationTick();
}

OperationTickHandler* ServiceOperation::handlerOf(ServiceOp op) const {
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [op](const auto& entry) { return entry.first == op; });
    return found == m_handlers.end() ? nullptr : found->second;
}

} // namespace krn
