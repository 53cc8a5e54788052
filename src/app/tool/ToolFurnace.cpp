/*
 * Builds the tool's headless furnace. Dialogs are written to the messages stream and declined. The
 * real Furnace is wired to the members declared before it, so it is constructed last, after all
 * the parts it refers to.
 */
#include "app/tool/ToolFurnace.h"

namespace krn::tool {

DialogAnswer ToolDialogs::show(const DialogMessage& message) {
    m_messages << message.caption << ": " << message.text << "\n";
    return decliningAnswer(message.buttons);
}

ToolFurnace::ToolFurnace(const Clock& clock, const FurnaceIo& io, const ToolFurnaceSetup& setup)
    : m_clock(clock)
    , m_log(clock)
    , m_dialogs(setup.messages)
    , m_furnace({.clock = clock,
                 .catalogue = m_catalogue,
                 .log = m_log,
                 .dialogs = m_dialogs,
                 .sound = m_sound,
                 .portDialog = m_portDialog,
                 .power = m_power,
                 .windows = m_windows,
                 .report = m_windows,
                 .library = m_library,
                 .console = m_console,
                 .nightSound = {},
                 .calibrationLogbook = setup.logbook},
                io) {
    // Each line the message log adds is also written to the messages stream. The lambda keeps a
    // reference to that stream, so the stream must outlive this ToolFurnace.
    m_log.setOnLineAdded(
        [&messages = setup.messages](const std::string& line) { messages << line << "\n"; });
}

} // namespace krn::tool
