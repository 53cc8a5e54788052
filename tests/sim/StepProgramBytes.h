/*
 * Builds the raw bytes of a step program for simulator tests: four header words, then each step's
 * word and parameter, padded with zeros to 44 words and written low byte first.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace krn::sim::test {

struct StepWords {
    std::uint16_t word = 0;
    std::uint16_t param = 0;
};

// An 88-byte step program: the vacuum header, then the steps, the rest left zero.
inline std::vector<std::uint8_t>
stepProgram(std::uint16_t vacuumOnStage, std::uint16_t vacuumOffStage, std::uint16_t vacuumOnValue,
            std::uint16_t vacuumOffValue, std::initializer_list<StepWords> steps) {
    std::vector<std::uint16_t> words{vacuumOnStage, vacuumOffStage, vacuumOnValue, vacuumOffValue};
    for (const StepWords& s : steps) {
        words.push_back(s.word);
        words.push_back(s.param);
    }
    // 44 words make 88 bytes. After the four header words there is room for 20 steps, and any
    // steps beyond that are cut off here.
    words.resize(44, 0);
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : words) {
        // Little-endian: a word of 0x1234 becomes the bytes 0x34 then 0x12.
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}

} // namespace krn::sim::test
