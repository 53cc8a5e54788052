/*
 * Both transports report to this selector's relays from construction until destruction. Each relay
 * checks at every call whether its transport is the selected one, and drops the report if not.
 */
#include "platform/TransportSelector.h"

namespace krn {

TransportSelector::TransportSelector(Transport& com, Transport& hid)
    : m_com(com)
    , m_hid(hid) {
    m_com.setListener(&m_comRelay);
    m_hid.setListener(&m_hidRelay);
}

TransportSelector::~TransportSelector() {
    m_com.setListener(nullptr);
    m_hid.setListener(nullptr);
}

void TransportSelector::select(LinkKind kind) {
    if (kind == m_selected)
        return;
    // Closes the transport in use before m_selected changes; selecting the kind already chosen
    // leaves the open link as it is.
    current().close();
    m_selected = kind;
}

TransportListener* TransportSelector::Relay::target() const {
    // A report from the unselected transport, or one arriving with no listener set, yields null
    // and is dropped.
    return m_owner.m_selected == m_kind ? m_owner.m_listener : nullptr;
}

void TransportSelector::Relay::bytesReceived(std::span<const std::uint8_t> bytes) {
    if (TransportListener* listener = target())
        listener->bytesReceived(bytes);
}

void TransportSelector::Relay::opened() {
    if (TransportListener* listener = target())
        listener->opened();
}

void TransportSelector::Relay::closed() {
    if (TransportListener* listener = target())
        listener->closed();
}

void TransportSelector::Relay::failed(const std::string& message) {
    if (TransportListener* listener = target())
        listener->failed(message);
}

} // namespace krn
