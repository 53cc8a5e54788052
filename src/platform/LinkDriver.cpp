/*
 * Connects a LinkPump to Qt. The pump's hold wait runs on a single-shot QtTimer owned here, and
 * the pump's listener calls come back to this object, which emits them as signals.
 */
#include "platform/LinkDriver.h"

namespace krn {

LinkDriver::LinkDriver(FurnaceLink& link, Transport& transport, MessageLog& log,
                       const MessageCatalogue& catalogue, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_holdTimer(QtTimer::Kind::SingleShot, [this] { m_pump.holdEnded(); })
    , m_pump(link, transport, m_holdTimer, log, catalogue, clock) {
    m_pump.setListener(this);
}

LinkDriver::LinkDriver(FurnaceLink& link, TransportSelector& transports, MessageLog& log,
                       const MessageCatalogue& catalogue, const Clock& clock, QObject* parent)
    : LinkDriver(link, static_cast<Transport&>(transports), log, catalogue, clock, parent) {
    // The selector constructor also lets the pump switch between the serial and HID transports
    // before each open.
    m_pump.setTransportChoice([&transports](LinkKind kind) { transports.select(kind); });
}

LinkDriver::~LinkDriver() {
    // The listener is detached first, so the pump cannot call back into an object that is being
    // destroyed.
    m_pump.setListener(nullptr);
}

bool LinkDriver::openPort(const QString& port) {
    return m_pump.open(LinkKind::Com, port.toStdString());
}

bool LinkDriver::openHidDevice(const QString& path) {
    return m_pump.open(LinkKind::Hid, path.toStdString());
}

} // namespace krn
