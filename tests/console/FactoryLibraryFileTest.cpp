/*
 * Tests findFactoryLibraryFile, which picks FactorySetting/Studio_20_Factory.krn from the program
 * data folder or from the installation folder. When neither holds the file, it still returns the
 * data folder's path.
 */
#include "console/FactoryLibraryFile.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

// Creates the FactorySetting folder and a minimal library file in it; only the file's presence
// matters here.
void placeFactoryFile(const fs::path& folder) {
    fs::create_directories(folder / "FactorySetting");
    std::ofstream(folder / "FactorySetting" / "Studio_20_Factory.krn") << "[Mass]\r\n";
}

// The data folder wins whenever it holds the file. The installation copy is chosen only when it
// alone exists. With neither, the data folder path is expected.
TEST(FactoryLibraryFile, theProgramFolderWinsThenTheInstallationThenTheProgramFolderAgain) {
    const struct {
        bool inProgramFolder;
        bool besideExecutable;
        bool expectInstalled;
    } cases[] = {
        {true, true, false}, {true, false, false}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        // Fresh folders for each case, so files placed for one case are gone in the next.
        test::TempFolder data;
        test::TempFolder install;
        if (c.inProgramFolder)
            placeFactoryFile(data.path());
        if (c.besideExecutable)
            placeFactoryFile(install.path());
        const fs::path expected = (c.expectInstalled ? install.path() : data.path()) /
                                  "FactorySetting" / "Studio_20_Factory.krn";
        EXPECT_EQ(findFactoryLibraryFile(data.path(), install.path()), expected)
            << c.inProgramFolder << c.besideExecutable;
    }
}

} // namespace
} // namespace krn
