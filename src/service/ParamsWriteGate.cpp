/*
 * Tracks which furnace the parameter block held now was read from, and lets a write go out only
 * while that same furnace answers on an open link. A decoded read reply records the answering
 * furnace. Any other reply, while a window watches and the held block does not match, asks for the
 * block again. The written flag stays set until the window's close collects it.
 */
#include "service/ParamsWriteGate.h"

#include "link/wire/Command.h"

namespace krn {

void ParamsWriteGate::watch(bool on) {
    m_watched = on;
    if (on)
        askForBlock();
}

void ParamsWriteGate::replyHandled(const HandledReply& reply) {
    if (reply.command == code(Command::ReadControllerParams) && reply.decoded && answering()) {
        m_readFrom = answering();
        return;
    }
    // askForBlock skips the raise while a read is still pending, so a run of replies does not pile
    // up reads.
    if (m_watched && !mayWrite() && answering())
        askForBlock();
}

bool ParamsWriteGate::mayWrite() const {
    // An unidentified furnace answers as nullopt, which never equals a recorded identity, so
    // writing is closed both before any read and while identity is unknown.
    return m_link.isOpen() && m_readFrom && m_readFrom == answering();
}

bool ParamsWriteGate::raiseWrite() {
    if (!mayWrite())
        return false;
    m_link.raise(Request::WriteParameters);
    m_written = true;
    return true;
}

bool ParamsWriteGate::takeWritten() {
    const bool written = m_written;
    m_written = false;
    return written;
}

// A furnace that has not said who it is yet answers as nobody.
std::optional<ParamsWriteGate::Identity> ParamsWriteGate::answering() const {
    const FurnaceStatus& status = m_link.status();
    if (!status.identified)
        return std::nullopt;
    return Identity{status.modelCode, status.serialNumber};
}

void ParamsWriteGate::askForBlock() {
    if (!m_link.isPending(Request::ReadParameters))
        m_link.raise(Request::ReadParameters);
}

} // namespace krn
