#pragma once

#include "link/wire/Command.h"
#include "link/wire/Request.h"

#include <array>
#include <cstdint>
#include <optional>

namespace krn {

// The stages of a library transfer, in the order they run.
enum class TransferStage : std::uint8_t { Idle, MassNames, LayerNames, Records };

// What the controller's one-byte answer to a chunk or a record says.
enum class StepAnswer : std::uint8_t {
    Advance,  // the stage moves on: the next chunk, block or record
    Repeat,   // the chunk last sent is wanted again
    Continue, // the chunk was taken; the next one follows without being asked for
    Refused,  // the chunk or record was not taken
};

// How the controller's answers to the steps of a stage read.
struct AnswerRule {
    std::uint8_t advance;               // the answer that moves the stage on
    std::optional<std::uint8_t> repeat; // the answer that asks for the last chunk again
    StepAnswer otherwise;               // what any other answer means

    constexpr StepAnswer answer(std::uint8_t value) const {
        if (value == advance)
            return StepAnswer::Advance;
        if (repeat && value == *repeat)
            return StepAnswer::Repeat;
        return otherwise;
    }
};

// One stage of a transfer: the command that carries it, the request that has it sent, and how
// the controller's answers to it read.
struct StageRow {
    TransferStage stage;
    Command command;
    Request request;
    AnswerRule answers;
};

// The mass names, the layer names and the records, in this order.
using StageTable = std::array<StageRow, 3>;

// The older controllers (model codes 13 and 14) acknowledge every chunk and record with 0x55; a
// refused chunk ends the transfer, a refused record goes again.
inline constexpr AnswerRule kOldAnswers{0x55, std::nullopt, StepAnswer::Refused};
inline constexpr StageTable kOldStages{{
    {TransferStage::MassNames, Command::SendOldBlockA, Request::OldBlockAChunk, kOldAnswers},
    {TransferStage::LayerNames, Command::SendOldBlockB, Request::OldBlockBChunk, kOldAnswers},
    {TransferStage::Records, Command::SendOldLayerRecord, Request::OldLayerRecord, kOldAnswers},
}};

// The newer controllers (model codes 15 and above) answer 1 when they have a whole block or
// record and 3 to have the last chunk again; any other answer takes a chunk but refuses a record.
inline constexpr AnswerRule kNewBlockAnswers{1, 3, StepAnswer::Continue};
inline constexpr AnswerRule kNewRecordAnswers{1, std::nullopt, StepAnswer::Refused};
inline constexpr StageTable kNewStages{{
    {TransferStage::MassNames, Command::SendMassNames, Request::MassNameChunk, kNewBlockAnswers},
    {TransferStage::LayerNames, Command::SendLayerNames, Request::LayerNameChunk, kNewBlockAnswers},
    {TransferStage::Records, Command::SendLayerRecord, Request::LayerRecord, kNewRecordAnswers},
}};

} // namespace krn
