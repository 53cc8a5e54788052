#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "link/wire/FurnaceStatus.h"
#include "run/RunState.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The console's own commands, apart from their windows.
namespace krn {

// The furnace model's name in the current language; for a code the console does not know, and
// before a furnace has answered (code 0), "Unknown furnace model (id=<code>).".
std::string furnaceModelName(const MessageCatalogue& catalogue, std::uint8_t modelCode);

// The body of the furnace version box: firmware version, build date and, for models that carry
// one, the serial number.
std::string furnaceVersionText(const FurnaceStatus& furnace);
// "Version": an information box titled with the model's name.
void showFurnaceVersion(const ConsoleModel& model, const FurnaceStatus& furnace,
                        OperatorDialogs& dialogs);

// "About": the console's description with the version of this build.
void showAbout(const ConsoleModel& model, OperatorDialogs& dialogs);

// Night (stand-by) mode exists on model codes 15 and above.
bool nightModeAvailable(std::uint8_t modelCode);
// "NightMode": on models that have it, asks and on Yes calls enterNightMode (which queues the
// close-chamber and night-mode requests); on older models explains why not. True after a Yes.
bool runNightModeCommand(const ConsoleModel& model, const FurnaceStatus& furnace,
                         OperatorDialogs& dialogs, const std::function<void()>& enterNightMode);

// Pairing: takes the typed serial number (out-of-range values unpair) and stores it.
void applyPairing(ConsoleModel& model, std::string_view typedSerialNumber);

// What a running firing or pressing program forbids (the users' actions, the furnace settings)
// is refused with an error box; returns true when the action must not go on.
bool refuseDuringRun(const ConsoleModel& model, const RunState& run, OperatorDialogs& dialogs);
// Closing a console while a program runs is refused the same way; true: cancel the close.
bool refuseCloseDuringRun(const ConsoleModel& model, const RunState& run, OperatorDialogs& dialogs);

// Before the program library is replaced or left: a modified library is offered for saving.
// False when the operator chose to save and the library is still unsaved (the save failed or
// was cancelled): whatever was about to replace it must not.
bool offerLibrarySave(ConsoleModel& model, OperatorDialogs& dialogs);

// The console's part of the end of the application: the closing log line, then the offer to
// save a modified program library.
void shutdownConsole(ConsoleModel& model, OperatorDialogs& dialogs);

} // namespace krn
