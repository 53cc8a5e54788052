#pragma once

#include "app/tool/preview/RunPreview.h"
#include "core/TextPair.h"
#include "programs/ProgramFile.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace krn::tool {

// `run FILE --row N [--model CODE] [--cycles TEXT] [--answer yes|no] [--at WHEN COMMAND]...
// [--language ru|en] [--limit SECONDS] [--telemetry DIR [--user NAME] [--serial N]
// [--clock yyyy-mm-ddThh:mm]] [--json]`: one layer row run by the console's own run logic on the
// simulated furnace, in virtual time, with trainer commands at chosen moments; the runs'
// telemetry files are saved into DIR as the console saves them.
struct RunCommand {
    static constexpr std::chrono::hours kDefaultLimit{4};

    std::filesystem::path file;
    int row = 0; // over all masses, from 0, as `library show` numbers them
    std::uint8_t model = sim::ControllerIdentity{}.modelCode;
    std::uint32_t serial = sim::ControllerIdentity{}.serialNumber;
    std::optional<LocalDateTime> clock;
    std::optional<std::filesystem::path> telemetry;
    std::string user;
    std::optional<std::string> cycles; // typed into the cyclic count; the box is ticked
    bool agree = false;                // every question answered Yes
    std::vector<preview::PreviewAction> actions;
    Language language = Language::Russian;
    std::chrono::seconds limit = kDefaultLimit;
    bool json = false;
};

struct RunParse {
    std::optional<RunCommand> command;
    std::string error; // when there is no command
};

// The arguments after "run".
RunParse parseRunCommand(std::span<const std::string> args);

// Runs the row of `content` and prints what became of it; returns the exit status: 0 when the
// last run finished, 1 when not, 2 when the file has no such row.
int runLayer(const RunCommand& command, const ProgramFileContent& content, std::ostream& out,
             std::ostream& err);

} // namespace krn::tool
