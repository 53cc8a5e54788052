/*
 * Checks that logging in through ConsoleModel, built on a fake clock and a temporary data folder,
 * turns on the program settings and loads the user's parameter file from their folder under the
 * users path. It also checks that a user without such a file gets the default end-of-program
 * settings.
 */
#include "console/UserLogin.h"

#include "console/ConsoleModel.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

class UserLoginTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakeClock clock;
    // Declared after folder and clock, so both already exist when the model is built from them.
    ConsoleModel model{clock, folder.path()};
};

TEST_F(UserLoginTest, theProgramSettingsAreOfferedOnlyAfterALogin) {
    EXPECT_FALSE(programSettingsEnabled(model));
    model.logIn("Лаборант");
    EXPECT_TRUE(programSettingsEnabled(model));
}

TEST_F(UserLoginTest, aLoginReadsTheUsersSettingsFromTheirFolder) {
    const std::filesystem::path userFolder = model.paths.users / "Лаборант";
    std::filesystem::create_directories(userFolder);
    IniFile file(userFolder / "user_parameters.ini");
    ASSERT_TRUE(file.writeString("KRN SOUNDS", "EndProg", "/home/lab/ready.wav"));
    ASSERT_TRUE(file.writeString("KRN PROG Parameters", "EndProgWindow", "0"));
    ASSERT_TRUE(file.writeString("KRN USER Parameters", "LastMass", "4"));

    model.logIn("Лаборант");
    ASSERT_TRUE(model.login.user.has_value());
    EXPECT_EQ(model.login.user->name, "Лаборант");
    EXPECT_EQ(model.login.user->parameters.path(), file.path());
    EXPECT_EQ(model.login.user->endProgram,
              (EndProgramSettings{false, "/home/lab/ready.wav", false}));
    // The model hands out the logged-in user's own parameters object, so the two addresses must be
    // equal.
    EXPECT_EQ(model.userParametersOrNull(), &model.login.user->parameters);
    EXPECT_EQ(model.programSettings.userName(), "Лаборант");
    EXPECT_EQ(model.programSettings.lastMass(), 4);
}

TEST_F(UserLoginTest, aNewUserGetsTheDefaults) {
    model.logIn("Новый");
    ASSERT_TRUE(model.login.user.has_value());
    EXPECT_EQ(model.login.user->endProgram, EndProgramSettings{});
}

} // namespace
} // namespace krn
