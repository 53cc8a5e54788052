#pragma once

#include "sim/NamedFaults.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn::sim {

// The trainer's commands for the named faults, a word and its values:
//
//     no-reply N once|always    no reply to command N, the next time or until disarmed
//     refuse-record K           refuse record K of a library transfer (counted from 1)
//     repeat-chunk K            answer 3 to chunk K of the newer transfer (counted from 1)
//     bad-checksum              a wrong checksum on the next reply
//     error-at S E              error E at second S of a running program
//     disarm KIND|all           KIND: no-reply, refuse-record, repeat-chunk, bad-checksum, error-at
//
// Returns the answer to show, or nothing when `word` is none of these.
std::optional<std::string> executeNamedFault(NamedFaults& faults, std::string_view word,
                                             std::string_view values);

// The armed faults in the same words ("no-reply 3 always, refuse-record 2"); empty when none.
std::string describeNamedFaults(const NamedFaults& faults);

} // namespace krn::sim
