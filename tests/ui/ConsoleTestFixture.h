#pragma once

#include "app/ConsoleComposition.h"
#include "console/ConsoleModel.h"
#include "core/SoundPlayer.h"
#include "support/FakeClock.h"
#include "ui/ConsoleWindows.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace krn::test {

class CountingSound final : public SoundPlayer {
public:
    void playClick() override { ++clicks; }
    void playFile(const std::filesystem::path&, bool) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }

    int clicks = 0;
};

// The console composed as main composes it, on a fresh program folder, with scripted dialogs and
// a counting sound; the furnace is not searched for unless a test starts it.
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
    Furnace& furnace() { return composition.furnace().furnace(); }

    TempFolder folder;
    FakeClock clock;
    ScriptedDialogs dialogs;
    CountingSound sound;
    ConsoleComposition composition{clock, folder.path(), dialogs, sound};
    ConsoleModel& model = composition.model();
    ConsoleWindows* windows = nullptr;
};

} // namespace krn::test
