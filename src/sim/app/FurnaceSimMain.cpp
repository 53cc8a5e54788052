// krn-furnace-sim: the furnace controller simulator on a pseudo-terminal.

#include "KrnVersion.h"
#include "sim/FurnaceSimulator.h"
#include "sim/SimOptions.h"
#include "sim/posix/PtyRunner.h"

#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// Written only by the signal handler and read by the runner's loop; volatile sig_atomic_t is the
// type a handler may set.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onStopSignal(int) {
    stopRequested = 1;
}

void installSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: a waiting poll returns at once
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    // Ignored so a write to a closed pipe or pseudo-terminal fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
}

// localtime_r fills a caller-owned tm; tm_year counts from 1900 and tm_mon from 0. A leap second
// can make tm_sec 60, which the controller's clock would not hold, hence the min.
krn::sim::SimDateTime hostLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

} // namespace

// Exits 0 after help, version or a normal stop, 2 on bad options and 1 when setting up or running
// throws.
int main(int argc, char** argv) {
    using namespace krn::sim;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = parseSimOptions(args);
    if (parsed.help) {
        std::cout << simUsage();
        return 0;
    }
    if (parsed.version) {
        std::cout << "krn-furnace-sim " << krn::kVersion << '\n';
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "krn-furnace-sim: " << parsed.error << " (see --help)\n";
        return 2;
    }
    // A copy, so the clock start can be filled in without touching the parsed result.
    SimRunOptions options = *parsed.options;
    if (!options.clockGiven)
        options.config.clockStart = hostLocalTime();
    installSignals();
    try {
        FurnaceSimulator simulator(options.config);
        // std::endl flushes each log line, so a reader of the error stream sees it at once.
        simulator.setLogger([](std::string_view line) { std::cerr << line << std::endl; });
        simulator.setCommandLogging(options.verbose);
        if (options.startError)
            simulator.raiseError(*options.startError);
        // The settings are given positionally, in the order speed, link name, control, unplug
        // delay, unplug duration, parent.
        PtyRunner runner(simulator,
                         {options.speed, options.linkPath, options.control,
                          options.unplugAfterSeconds, options.unplugForSeconds, options.parentPid},
                         std::cout, std::cerr);
        return runner.run(stopRequested);
    } catch (const std::exception& error) {
        std::cerr << "krn-furnace-sim: " << error.what() << '\n';
        return 1;
    }
}
