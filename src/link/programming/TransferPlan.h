#pragma once

#include "programs/ProgParam.h"

#include <string>
#include <vector>

namespace krn {

class ProgramLibrary;

// What one library transfer sends, taken from the library when the transfer starts: the names of
// the masses it takes, their layers' names, and the layers' records in library order carrying
// the controller's program numbers. Later edits of the library do not change a transfer under
// way, so the names and records the controller gets always belong together.
struct TransferPlan {
    std::vector<std::string> massNames;
    std::vector<std::vector<std::string>> layerNames; // one list per mass taken
    std::vector<ProgParam::Block> records;
};

// How a controller numbers its programs: the first masses of the list, up to `maxMasses`; mass
// i's layers get i × 11 + k + `firstNumber` (k from 0).
struct ProgramNumbering {
    int maxMasses;
    int firstNumber;
};

inline constexpr int kLayersPerControllerMass = 11;
inline constexpr ProgramNumbering kOldNumbering{10, 1};
inline constexpr ProgramNumbering kNewNumbering{23, 0};

// The controllers keep at most 253 programs, numbers up to 252: taking no more masses than
// above keeps every number within that, the last mass's eleventh layer included.
constexpr int lastProgramNumber(ProgramNumbering numbering) {
    return (numbering.maxMasses - 1) * kLayersPerControllerMass + kLayersPerControllerMass - 1 +
           numbering.firstNumber;
}
static_assert(lastProgramNumber(kNewNumbering) <= 252);
static_assert(lastProgramNumber(kOldNumbering) <= 252);

// Gives the layers taken their program numbers, in the library's records too (the number byte
// says which controller program a layer became), and returns the plan. The library is not
// marked as changed: the number byte is given afresh by every load and every transfer, so a
// save would keep nothing the next load does not replace, and the operator's edits stay the
// only thing the "save changes?" question is about.
TransferPlan planTransfer(ProgramLibrary& library, ProgramNumbering numbering);

} // namespace krn
