#pragma once

#include "sim/FaultInjector.h"
#include "sim/LibraryStore.h"
#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace krn::sim {

// How often a named fault strikes: the next time only, or every time until it is cleared.
enum class Times : std::uint8_t { Once, Always };

// The kinds of named fault, for clearing one kind.
enum class NamedFault : std::uint8_t { NoReply, RefuseRecord, RepeatChunk, BadChecksum, ErrorAt };

// An error the controller raises once a running program has run this long.
struct ProgramError {
    SimDuration at{0}; // simulated time since the program started, paused time included
    std::uint8_t number = 0;
};

// Faults that strike exactly where they are named, beside the random ones of FaultInjector, so
// a test or a trainer can bring about one particular failure. Each kind can be cleared.
//
// - No reply to a command: the controller carries the command out, but its reply is lost. Once
//   strikes the next time the command arrives, always every time until cleared.
// - A refused record: record K of a library transfer is not taken and is answered as the
//   controller refuses a record (ControllerProtocol::refusal()). Strikes once.
// - A repeated chunk: chunk K of the newer transfer's name blocks is not taken and is answered
//   3, send that chunk again. Strikes once.
// - A wrong checksum on the next reply sent (a lost reply does not use it up), and on that one
//   only.
// - An error at a moment of a running program: error mode with the given error number once a
//   program has run that long. A program that ends earlier, or was already past that moment
//   when the fault was armed, is left alone and the fault waits for the next. Strikes once.
//
// Records and chunks count from 1 within their transfer; a new transfer counts from 1 again
// (LibraryStore says where one begins). The newer transfer's chunks count on from the mass
// names through every layer-name block. A record or chunk sent again keeps its number, so the
// one sent again after the refusal is taken.
class NamedFaults {
public:
    // Arming. Several commands, records and chunks can be armed at once; arming no-reply for a
    // command again replaces its once or always, arming error-at again replaces the earlier.
    void dropReplyTo(std::uint8_t command, Times times) { m_drops[command] = times; }
    void refuseRecord(std::uint32_t number) { m_records.insert(number); }
    void repeatChunk(std::uint32_t number) { m_chunks.insert(number); }
    void corruptNextReply() { m_badChecksum = true; }
    void errorAt(SimDuration programTime, std::uint8_t error) {
        m_programError = ProgramError{programTime, error};
    }

    void clear(NamedFault fault);
    void clearAll();

    // What is armed.
    const std::map<std::uint8_t, Times>& droppedReplies() const { return m_drops; }
    const std::set<std::uint32_t>& refusedRecords() const { return m_records; }
    const std::set<std::uint32_t>& repeatedChunks() const { return m_chunks; }
    bool corruptsNextReply() const { return m_badChecksum; }
    const std::optional<ProgramError>& programError() const { return m_programError; }

    // Striking, for the simulator; a fault that strikes once is used up.
    // Loses the reply to `command`, or gives it the wrong checksum, as armed.
    void shapeReply(std::uint8_t command, ReplyFate& fate);
    // True when this record or chunk is to be refused.
    bool refuses(const TransferPiece& piece);

private:
    std::map<std::uint8_t, Times> m_drops;
    std::set<std::uint32_t> m_records;
    std::set<std::uint32_t> m_chunks;
    bool m_badChecksum = false;
    std::optional<ProgramError> m_programError;
};

} // namespace krn::sim
