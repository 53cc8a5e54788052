/*
 * Carries out the console's menu commands apart from their windows: version and about boxes, the
 * night-mode question, pairing, the run guard and the library save offer. Each one speaks only
 * through the OperatorDialogs it is given, so a scripted operator can answer in place of a window,
 * and none of them keeps state beyond the ConsoleModel passed in.
 */
#include "console/ConsoleCommands.h"

#include "KrnVersion.h"
#include "console/ConsoleSettings.h"
#include "console/FurnaceViews.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"

#include <cstdio>
#include <utility>

namespace krn {

namespace {

// Version and serial numbers are small, so a fixed buffer always holds them.
template <typename... Args> std::string format(const char* pattern, Args... args) {
    char buffer[64];
    // A negative length means snprintf failed and gives an empty string; otherwise the buffer's
    // contents are taken.
    const int length = std::snprintf(buffer, sizeof buffer, pattern, args...);
    return length < 0 ? std::string() : std::string(buffer);
}

// Models from this code on report a serial number.
constexpr std::uint8_t kFirstModelWithSerialNumber = 21;
constexpr std::uint8_t kFirstModelWithNightMode = 15;

void inform(OperatorDialogs& dialogs, std::string caption, std::string text,
            DialogIcon icon = DialogIcon::Information) {
    dialogs.show({std::move(caption), std::move(text), icon, DialogButtons::Ok, DialogAnswer::Ok});
}

// Any answer but Yes counts as No.
bool askYesNo(OperatorDialogs& dialogs, std::string caption, std::string text) {
    return dialogs.show({std::move(caption), std::move(text), DialogIcon::Question,
                         DialogButtons::YesNo, DialogAnswer::Yes}) == DialogAnswer::Yes;
}

} // namespace

std::string furnaceModelName(const MessageCatalogue& catalogue, std::uint8_t modelCode) {
    // Known codes are named from the catalogue in its language; any other code gets the
    // unknown-model text for the catalogue's language index.
    if (const auto name = modelName(modelCode))
        return catalogue.str(*name);
    return unknownModelText(modelCode, catalogue.languageIndex());
}

std::string furnaceVersionText(const FurnaceStatus& furnace) {
    // Example: major 3, minor 5, day 7, month 4 and year 21 give "v: 3.05\n7/04/2021"; a model
    // code of 22 with serial 1234 adds "\nSN: 001234", and codes below 21 stop after the date.
    std::string text = format("v: %i.", furnace.firmwareMajor);
    text += format("%02i", furnace.firmwareMinor);
    text += format("\n%i/", furnace.buildDay);
    text += format("%02i/20", furnace.buildMonth);
    text += format("%02i", furnace.buildYear);
    if (furnace.modelCode >= kFirstModelWithSerialNumber)
        text += format("\nSN: %06lu", static_cast<unsigned long>(furnace.serialNumber));
    return text;
}

void showFurnaceVersion(const ConsoleModel& model, const FurnaceStatus& furnace,
                        OperatorDialogs& dialogs) {
    inform(dialogs, furnaceModelName(model.catalogue, furnace.modelCode),
           furnaceVersionText(furnace));
}

void showAbout(const ConsoleModel& model, OperatorDialogs& dialogs) {
    inform(dialogs, model.catalogue.str(texts::form1::kMmAbout1),
           model.catalogue.str(texts::console::kAboutText) + "\n\n" +
               model.catalogue.str(texts::console::kAboutVersion) + kVersion);
}

bool nightModeAvailable(std::uint8_t modelCode) {
    return modelCode >= kFirstModelWithNightMode;
}

bool runNightModeCommand(const ConsoleModel& model, const FurnaceStatus& furnace,
                         OperatorDialogs& dialogs, const std::function<void()>& enterNightMode) {
    const MessageCatalogue& catalogue = model.catalogue;
    // Older models get the explanation without a question, and the call returns false.
    if (!nightModeAvailable(furnace.modelCode)) {
        inform(dialogs, catalogue.str(texts::console::kAttention),
               catalogue.str(texts::console::kNightModeModels));
        return false;
    }
    if (!askYesNo(dialogs, catalogue.str(texts::console::kAttention),
                  catalogue.str(texts::console::kSetNightMode)))
        return false;
    enterNightMode();
    return true;
}

void applyPairing(ConsoleModel& model, std::string_view typedSerialNumber) {
    // The parsed number takes effect in the model at once and is also written to the console
    // parameters.
    model.pairedSerialNumber = settings::serialNumberFromText(typedSerialNumber);
    settings::writePairedSerialNumber(model.consoleParameters, model.pairedSerialNumber);
}

bool refuseDuringRun(const ConsoleModel& model, const RunState& run, OperatorDialogs& dialogs) {
    // Outside a program run nothing is shown and the action may go on.
    if (!programRuns(run))
        return false;
    inform(dialogs, model.catalogue.str(texts::console::kAttention),
           model.catalogue.str(texts::console::kProgramInProgress), DialogIcon::Stop);
    return true;
}

bool refuseCloseDuringRun(const ConsoleModel& model, const RunState& run,
                          OperatorDialogs& dialogs) {
    return refuseDuringRun(model, run, dialogs);
}

bool offerLibrarySave(ConsoleModel& model, OperatorDialogs& dialogs) {
    const LibraryHooks& library = model.library;
    // Without an isModified hook, or with an unmodified library, the caller goes on without a
    // question.
    if (!library.isModified || !library.isModified())
        return true;
    // Declining to save also lets the caller go on; the changes are simply not saved.
    if (!askYesNo(dialogs, model.catalogue.str(texts::console::kAttention),
                  model.catalogue.str(texts::console::kSaveChangedPrograms)))
        return true;
    if (library.save)
        library.save();
    // The library is checked again after the save, so a save that failed or was cancelled, or a
    // missing save hook, returns false.
    return !library.isModified();
}

void shutdownConsole(ConsoleModel& model, OperatorDialogs& dialogs) {
    // The log line is written before the save question, so it is recorded whatever the operator
    // answers.
    model.log.add(model.catalogue.text(texts::console::kShutdownLogLine));
    // Nothing is left to stop at shutdown: whether the save went is the save's own message.
    offerLibrarySave(model, dialogs);
}

} // namespace krn
