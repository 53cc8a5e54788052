#pragma once

#include "link/wire/FurnaceLink.h"
#include "link/wire/LinkObserver.h"

#include <cstdint>
#include <optional>

namespace krn {

// Lets the controller's parameter block go back to the furnace only once a whole block was read
// from the furnace answering now: before that the console holds zeros, or another furnace's
// values, and writing them would wipe the calibration. A window that edits the block watches it:
// the block is read for it, and read again when another furnace answers.
class ParamsWriteGate {
public:
    explicit ParamsWriteGate(FurnaceLink& link)
        : m_link(link) {}

    // A window that writes the block opened (true) or closed (false).
    void watch(bool on);
    void replyHandled(const HandledReply& reply);

    // The block held now was read from the furnace answering now.
    bool mayWrite() const;
    // Raises the block's write when it may go out; false, with nothing raised, otherwise.
    bool raiseWrite();
    // Whether a write was raised since the last call.
    bool takeWritten();

private:
    struct Identity {
        std::uint8_t model = 0;
        std::uint32_t serial = 0;
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> answering() const;
    void askForBlock();

    FurnaceLink& m_link;
    std::optional<Identity> m_readFrom;
    bool m_watched = false;
    bool m_written = false;
};

} // namespace krn
