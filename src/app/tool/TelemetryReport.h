#pragma once

#include "core/Clock.h"
#include "programs/ProgramFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn::tool {

// What a telemetry file's name says when it is one the console writes
// ("model_serial_yyyymmddhhmm_user.tmt" with a real date); nothing otherwise.
struct TelemetryName {
    std::uint64_t model = 0;
    std::uint64_t serial = 0;
    LocalDateTime written;
    std::string user;
};
std::optional<TelemetryName> telemetryNameOf(std::string_view fileName);

// A run of consecutive samples of one zone: where it starts, how long it lasts and its
// temperatures.
struct ZoneRun {
    int zone = 0;
    std::size_t start = 0; // the index of its first sample
    std::size_t seconds = 0;
    int minTemperature = 0;
    int maxTemperature = 0;
    int endTemperature = 0;
};
std::vector<ZoneRun> zoneRuns(const std::vector<std::uint16_t>& samples);

// The file's recorded run: the first layer with the file's offsets and samples. Nothing when the
// file has no "Telemetry" section or no layer.
struct TelemetryFile {
    std::string fileName; // without folders
    std::optional<TelemetryName> name;
    std::string mass;
    ProgramFileContent::Layer layer;
    ProgramFileContent::ZoneDelta delta{};
    std::vector<std::uint16_t> samples;
};
std::optional<TelemetryFile> telemetryFileOf(std::string_view fileName,
                                             const ProgramFileContent& content);

std::string telemetryJson(const TelemetryFile& file);
std::string telemetryText(const TelemetryFile& file);
// UTF-8 with CR LF: "second,zone,temperature", then a row a sample.
std::string telemetryCsv(const std::vector<std::uint16_t>& samples);

} // namespace krn::tool
