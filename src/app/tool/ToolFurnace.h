#pragma once

#include "app/tool/preview/HeadlessParts.h"
#include "app/tool/preview/PreviewConsole.h"
#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "programs/ProgramLibrary.h"
#include "run/Furnace.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace krn::tool {

// Boxes of a command without a screen: each is written to the messages as "caption: text"; a
// question is declined, as an operator who is not there would not agree.
class ToolDialogs final : public OperatorDialogs {
public:
    explicit ToolDialogs(std::ostream& messages)
        : m_messages(messages) {}

    DialogAnswer show(const DialogMessage& message) override;

private:
    std::ostream& m_messages;
};

// What a tool command's furnace writes beside its result: the message list's lines and the
// boxes go to `messages`; the calibration logbook to `logbook` (empty: none).
struct ToolFurnaceSetup {
    std::ostream& messages;
    std::filesystem::path logbook;
};

// The console's Furnace for a command of the tool: the real furnace logic with what a window,
// a speaker and an operator would give it replaced by the headless parts. The caller's link
// driver supplies the clock and the ports and timers.
class ToolFurnace {
public:
    ToolFurnace(const Clock& clock, const FurnaceIo& io, const ToolFurnaceSetup& setup);

    Furnace& furnace() { return m_furnace; }
    const Clock& clock() const { return m_clock; }
    MessageLog& log() { return m_log; }
    const MessageCatalogue& catalogue() const { return m_catalogue; }

private:
    const Clock& m_clock;
    MessageCatalogue m_catalogue;
    MessageLog m_log;
    ToolDialogs m_dialogs;
    preview::SilentSound m_sound;
    preview::CancelledPortDialog m_portDialog;
    preview::NoPowerGuard m_power;
    preview::PreviewWindows m_windows{false};
    ProgramLibrary m_library;
    preview::PreviewConsole m_console{ProgParam{}, {}, std::nullopt};
    Furnace m_furnace;
};

// A furnace on a port for the service command: the link and its timers run while it waits.
class ServiceFurnace {
public:
    virtual ~ServiceFurnace() = default;

    virtual ToolFurnace& tool() = 0;
    // Opens the port; false when it cannot be opened.
    virtual bool open() = 0;
    // Lets the link and its timers run until `done` holds or `limit` of the furnace's time has
    // passed; true when `done` holds.
    virtual bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) = 0;
    // The operator interrupted the command (Ctrl+C): it acts as Cancel.
    virtual bool interrupted() const = 0;
};

// Makes the furnace behind the port named on the command line.
using ServiceFurnaceMaker = std::function<std::unique_ptr<ServiceFurnace>(
    const std::string& port, const ToolFurnaceSetup& setup)>;

} // namespace krn::tool
