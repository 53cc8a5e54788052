#pragma once

#include "core/SoundPlayer.h"
#include "support/FakeClock.h"
#include "ui/ConsoleWindows.h"
#include "ui/UiTestSupport.h"
#include "ui/model/ConsoleModel.h"

#include <gtest/gtest.h>
#include <memory>

namespace krn::test {

class CountingSound final : public SoundPlayer {
public:
    void playClick() override { ++clicks; }
    void playFile(const std::filesystem::path&, bool) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }

    int clicks = 0;
};

// The three windows on a fresh program folder, with scripted dialogs and a counting sound.
class ConsoleTestFixture : public ::testing::Test {
protected:
    // Settings written before the windows are created, as an earlier run would have left them.
    void writeSetting(const char* section, const char* key, const char* value) {
        ASSERT_TRUE(model.consoleParameters.writeString(section, key, value));
    }
    void start() { windows = std::make_unique<ConsoleWindows>(model, dialogs, sound); }

    UiTempFolder folder;
    FakeClock clock;
    ConsoleModel model{clock, folder.path()};
    ScriptedDialogs dialogs;
    CountingSound sound;
    std::unique_ptr<ConsoleWindows> windows;
};

} // namespace krn::test
