/*
 * Parses the trainer's text commands for named faults and arms or disarms them on a NamedFaults
 * object. Each answer echoes what was armed, and describeNamedFaults() renders the armed set back
 * in the same command words. executeNamedFault() splits the values on spaces and tabs and
 * dispatches on the word. It returns nothing for an unknown word, so another command table can try
 * that word.
 */
#include "sim/NamedFaultCommands.h"

#include "sim/NumberText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace krn::sim {

namespace {

constexpr std::array<std::pair<NamedFault, std::string_view>, 5> kKindWords{{
    {NamedFault::NoReply, "no-reply"},
    {NamedFault::RefuseRecord, "refuse-record"},
    {NamedFault::RepeatChunk, "repeat-chunk"},
    {NamedFault::BadChecksum, "bad-checksum"},
    {NamedFault::ErrorAt, "error-at"},
}};

constexpr int kLastCommandCode = 254; // 0xFF cannot be framed as a command code
constexpr std::uint32_t kLastPieceNumber = 65535;
constexpr double kLastSecond = 1e6;

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (true) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            return out;
        text.remove_prefix(start);
        // The last word has no separator after it; find_first_of then gives npos, which min turns
        // into the rest of the text.
        const auto end = std::min(text.find_first_of(" \t"), text.size());
        out.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

std::string seconds(SimDuration duration) {
    char text[32];
    // %g drops trailing zeros: 90 s prints 90, 1.5 s prints 1.5, and the top of the range,
    // 1000000, prints 1e+06.
    std::snprintf(text, sizeof text, "%g", std::chrono::duration<double>(duration).count());
    return text;
}

std::string noReply(std::uint8_t command, Times times) {
    return "no-reply " + std::to_string(command) + (times == Times::Once ? " once" : " always");
}

std::string errorAt(const ProgramError& error) {
    return "error-at " + seconds(error.at) + " " + std::to_string(error.number);
}

std::string armNoReply(NamedFaults& faults, const std::vector<std::string_view>& values) {
    const auto command =
        values.size() == 2 ? parseNumber<int>(values[0], 1, kLastCommandCode) : std::nullopt;
    // values[1] is read only when command is set, which needs exactly two values, so the index is
    // in range.
    if (!command || (values[1] != "once" && values[1] != "always"))
        return "no-reply needs a command code 1..254 and once or always";
    const auto code = static_cast<std::uint8_t>(*command);
    const Times times = values[1] == "once" ? Times::Once : Times::Always;
    faults.dropReplyTo(code, times);
    // Example: "no-reply 5 once" answers "no-reply 5 once armed".
    return noReply(code, times) + " armed";
}

// refuse-record K and repeat-chunk K.
std::string armPiece(NamedFaults& faults, std::string_view word,
                     const std::vector<std::string_view>& values) {
    // Any word other than refuse-record is taken as repeat-chunk; executeNamedFault passes only
    // these two words.
    const bool record = word == "refuse-record";
    // Record or chunk 0 lies outside the range, as pieces count from 1.
    const auto number = values.size() == 1
                            ? parseNumber<std::uint32_t>(values[0], 1, kLastPieceNumber)
                            : std::nullopt;
    if (!number)
        return std::string(word) + " needs a " + (record ? "record" : "chunk") + " number 1.." +
               std::to_string(kLastPieceNumber);
    if (record)
        faults.refuseRecord(*number);
    else
        faults.repeatChunk(*number);
    return std::string(word) + " " + std::to_string(*number) + " armed";
}

std::string armErrorAt(NamedFaults& faults, const std::vector<std::string_view>& values) {
    const bool two = values.size() == 2;
    const auto second = two ? parseNumber<double>(values[0], 0.0, kLastSecond) : std::nullopt;
    const auto number = two ? parseNumber<int>(values[1], 0, 255) : std::nullopt;
    if (!second || !number)
        return "error-at needs seconds 0..1000000 and an error number 0..255";
    // duration_cast truncates the seconds toward zero to SimDuration's tick.
    faults.errorAt(std::chrono::duration_cast<SimDuration>(std::chrono::duration<double>(*second)),
                   static_cast<std::uint8_t>(*number));
    // The answer is built from the stored fault, so it shows the time after conversion.
    return errorAt(*faults.programError()) + " armed";
}

std::string disarm(NamedFaults& faults, const std::vector<std::string_view>& values) {
    // "all" is checked first; otherwise the value must be exactly one kind word.
    if (values.size() == 1 && values[0] == "all") {
        faults.clearAll();
        return "all named faults disarmed";
    }
    for (const auto& [kind, word] : kKindWords) {
        if (values.size() == 1 && values[0] == word) {
            faults.clear(kind);
            return std::string(word) + " disarmed";
        }
    }
    return "disarm needs no-reply, refuse-record, repeat-chunk, bad-checksum, error-at or all";
}

} // namespace

std::optional<std::string> executeNamedFault(NamedFaults& faults, std::string_view word,
                                             std::string_view values) {
    const std::vector<std::string_view> given = words(values);
    if (word == "no-reply")
        return armNoReply(faults, given);
    if (word == "refuse-record" || word == "repeat-chunk")
        return armPiece(faults, word, given);
    if (word == "bad-checksum") {
        // bad-checksum arms one wrong checksum and accepts no values.
        if (!given.empty())
            return "bad-checksum takes no value";
        faults.corruptNextReply();
        return "bad-checksum armed";
    }
    if (word == "error-at")
        return armErrorAt(faults, given);
    if (word == "disarm")
        return disarm(faults, given);
    return std::nullopt;
}

std::string describeNamedFaults(const NamedFaults& faults) {
    std::vector<std::string> armed;
    // The order is fixed: drops by ascending command code, then records and chunks ascending, then
    // bad-checksum, then error-at.
    for (const auto& [command, times] : faults.droppedReplies())
        armed.push_back(noReply(command, times));
    for (std::uint32_t number : faults.refusedRecords())
        armed.push_back("refuse-record " + std::to_string(number));
    for (std::uint32_t number : faults.repeatedChunks())
        armed.push_back("repeat-chunk " + std::to_string(number));
    if (faults.corruptsNextReply())
        armed.push_back("bad-checksum");
    if (faults.programError())
        armed.push_back(errorAt(*faults.programError()));
    std::string text;
    for (const std::string& item : armed)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace krn::sim
