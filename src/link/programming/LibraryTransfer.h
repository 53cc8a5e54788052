#pragma once

#include <cstdint>

namespace krn {

// Where a library transfer stands after a reply.
enum class TransferOutcome : std::uint8_t {
    Running,  // more is to be sent
    Finished, // the controller has the whole library
    Failed,   // the controller refused a block; the transfer is over
    Ignored,  // the reply belongs to no step under way (a late answer); nothing changed
};

} // namespace krn
