#pragma once

#include "app/ConsoleComposition.h"
#include "console/ConsoleModel.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeSound.h"
#include "ui/ConsoleWindows.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TForm1.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace krn::test {

// The console composed as main composes it, on a fresh program folder, with scripted dialogs and
// a recording sound; the furnace is not searched for unless a test starts it.
class ConsoleTestFixture : public ::testing::Test {
protected:
    // Settings written before the windows are created, as an earlier run would have left them.
    void writeSetting(const char* section, const char* key, const char* value) {
        ASSERT_TRUE(model.consoleParameters.writeString(section, key, value));
    }
    void start() {
        composition.createWindows();
        windows = &composition.windows();
    }
    // start(), with the factory library installed and opened as at a first start.
    void startWithFactoryLibrary() {
        namespace fs = std::filesystem;
        const fs::path factory = folder.path() / "FactorySetting" / "Studio_20_Factory.krn";
        fs::create_directories(factory.parent_path());
        fs::copy_file(KRN_FACTORY_LIBRARY, factory);
        start();
        windows->console().programLibrary().AutoOpenFileMass(factory);
    }
    Furnace& furnace() { return composition.furnace().furnace(); }

    // The users' passwords go to a file of the test's own, never to the machine's settings, and
    // no test switches the machine off.
    ConsoleOptions options() const {
        ConsoleOptions chosen;
        chosen.userStore = folder.path() / "users.ini";
        chosen.logPowerOff = true;
        return chosen;
    }

    TempFolder folder;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeSound sound;
    ConsoleComposition composition{clock, folder.path(), dialogs, sound, options()};
    ConsoleModel& model = composition.model();
    ConsoleWindows* windows = nullptr;
};

} // namespace krn::test
