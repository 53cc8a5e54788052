/*
 * Tests the `library edit` command of the tool. runTool is called in-process with string streams
 * for its output and its error messages. The fixture writes a three-mass library to in.krn. edit()
 * passes the given steps with IN and OUT, then reads OUT back and turns it into a compact text
 * with describe(). A test can then compare the status, the log, the errors and the written library
 * in one case table. Each step's positions refer to the library as the steps before it have left
 * it.
 */
#include "app/tool/Tool.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramTestSupport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

using namespace tool;

// "A[A0 A1:P] B[] C[C0 C1]": each mass with its layers, ":P" for a pressing layer, ":930" and
// the like for a firing layer's heating temperature.
std::string describe(const ProgramFileContent& content) {
    // For example, a mass A with a firing layer at 930 and a pressing layer gives "A[A0:930
    // A1:P]", and a mass with no layers gives "B[]".
    std::string text;
    for (const ProgramFileContent::Mass& mass : content.masses) {
        text += (text.empty() ? "" : " ") + mass.name + "[";
        for (std::size_t k = 0; k < mass.layers.size(); ++k) {
            const ProgParam& p = mass.layers[k].params;
            text += (k > 0 ? " " : "") + mass.layers[k].name + ":" +
                    (p.isPressing() ? std::string("P") : std::to_string(p.values[10]));
        }
        text += "]";
    }
    return text;
}

// SetUp asserts that in.krn reads back as this text, so every case table starts from these three
// masses.
constexpr const char* kFixture = "A[A0:930 A1:P] B[] C[C0:950 C1:951]";

struct EditRun {
    int status;
    std::string out;
    std::string err;
    // It is left empty when OUT cannot be read back, so a refused run shows up as std::nullopt.
    std::optional<std::string> written; // OUT as read back; none when it was not written
};

// Runs `library edit` on a file holding the three masses of kFixture.
class LibraryEditTool : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path in = folder / "in.krn";
    // SetUp never creates this file. It exists only after a run writes it, and later cases in the
    // same test overwrite it.
    std::filesystem::path out = folder / "out.krn";

    void SetUp() override {
        ProgramLibrary library;
        // Fills the library with masses A, B and C, all empty. The layers are then added by mass
        // position: 0 is A and 2 is C.
        test::fillLibrary(library, {{"A", 0}, {"B", 0}, {"C", 0}});
        library.insertLayer(0, "A0", test::firingLayer(0));
        library.insertLayer(0, "A1", ProgParam::newPressingLayer());
        library.insertLayer(2, "C0", test::firingLayer(20));
        library.insertLayer(2, "C1", test::firingLayer(21));
        // Both checks use ASSERT, so a fixture that is not written or not read back as kFixture
        // stops the test before any edit runs.
        ASSERT_EQ(writeProgramFile(in, contentOf(library)), FileWriteStatus::Ok);
        ASSERT_EQ(describe(readProgramFile(in).content), kFixture);
    }

    EditRun edit(const std::vector<std::string>& steps, const std::filesystem::path& target) {
        std::vector<std::string> args{"library", "edit", in.string(), target.string()};
        args.insert(args.end(), steps.begin(), steps.end());
        std::ostringstream output;
        std::ostringstream errors;
        const int status = runTool(args, output, errors);
        // The run's status, output and errors are recorded first, and then the library written to
        // OUT is added.
        EditRun result{status, output.str(), errors.str(), std::nullopt};
        // OUT is read back whatever the status, so a refused run can be checked for leaving the
        // earlier file as it was.
        const ProgramFileRead read = readProgramFile(target);
        if (read.status == FileReadStatus::Ok)
            result.written = describe(read.content);
        return result;
    }
};

TEST_F(LibraryEditTool, stepsRunAsTheOperatorWouldClickThem) {
    struct Case {
        std::vector<std::string> steps;
        const char* library;
        const char* log;
    };
    // The cases, traced: "N.1" is stored as N1 with a heating value of 0. Deleting mass 1 moves C
    // into place 1 before delete-layer 0 0 removes A0. Paste replaces a layer's parameters but
    // keeps its name, which gives C0:P. Renaming drops '[' and '=' from "[Cx=" and cuts the 22
    // letters to their first 18. Only added and deleted masses and layers are logged.
    const std::vector<Case> cases = {
        {{"add-mass", "New", "add-layer", "3", "N.1", "add-pressing-layer", "1", "P"},
         "A[A0:930 A1:P] B[P:P] C[C0:950 C1:951] New[N1:0]",
         " Mass added.\n Layer added.\n Layer added.\n"},
        {{"delete-mass", "1", "delete-layer", "0", "0"},
         "A[A1:P] C[C0:950 C1:951]",
         " Mass deleted.\n Layer deleted.\n"},
        // At the edges nothing moves and nothing is refused.
        {{"mass-up", "0", "mass-down", "2", "layer-down", "2", "1", "layer-up", "2", "1"},
         "A[A0:930 A1:P] B[] C[C1:951 C0:950]",
         ""},
        {{"mass-down", "0", "mass-up", "2"}, "B[] C[C0:950 C1:951] A[A0:930 A1:P]", ""},
        {{"copy", "0", "1", "paste", "2", "0", "copy", "2", "1", "delete-layer", "0", "0", "paste",
          "0", "0"},
         "A[A1:951] B[] C[C0:P C1:951]",
         " Layer deleted.\n"},
        {{"rename-mass", "2", "[Cx=", "rename-layer", "0", "1", "ABCDEFGHIJKLMNOPQRSTUV"},
         "A[A0:930 ABCDEFGHIJKLMNOPQR:P] B[] Cx[C0:950 C1:951]",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.front());
        // Every case starts again from in.krn, which none of these runs changes, and writes over
        // the OUT of the case before.
        const EditRun result = edit(c.steps, out);
        EXPECT_EQ(result.status, kExitOk);
        EXPECT_EQ(result.out, c.log);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.written, c.library);
    }
}

TEST_F(LibraryEditTool, aRefusedStepStopsTheRunAndWritesNothing) {
    std::vector<std::string> fill;
    // Mass A already has 2 layers, so the fill steps bring it to the limit. The expected message
    // names 11 layers, so the fill is nine steps and the extra layer is step 10.
    for (int k = 2; k < ProgramLibrary::kMaxLayersPerMass; ++k)
        fill.insert(fill.end(), {"add-layer", "0", "L" + std::to_string(k)});
    struct Case {
        std::vector<std::string> steps;
        const char* log;
        const char* err;
    };
    const std::vector<Case> cases = {
        {{"paste", "0", "0"}, "", "krn-tool: step 1 (paste 0 0) refused: Buffer is empty!\n"},
        {{"add-mass", "X", "add-mass", " ..: "},
         " Mass added.\n",
         "krn-tool: step 2 (add-mass \" ..: \") refused: The field must be filled up!\n"},
        {{"delete-layer", "1", "0"},
         "",
         "krn-tool: step 1 (delete-layer 1 0) refused: mass 1 has no layer 0\n"},
        {{"mass-up", "3"}, "", "krn-tool: step 1 (mass-up 3) refused: there is no mass 3\n"},
        {{"copy", "2", "2"}, "", "krn-tool: step 1 (copy 2 2) refused: mass 2 has no layer 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.front());
        const EditRun result = edit(c.steps, out);
        EXPECT_EQ(result.status, kExitCheckFailed);
        EXPECT_EQ(result.out, c.log);
        EXPECT_EQ(result.err, c.err);
        // Each run is refused before OUT is written, and no case before it has created OUT, so it
        // cannot be read back.
        EXPECT_EQ(result.written, std::nullopt);
    }

    const EditRun full = edit(fill, out);
    ASSERT_EQ(full.status, kExitOk);
    fill.insert(fill.end(), {"add-layer", "0", "L12"});
    const EditRun twelfth = edit(fill, out);
    EXPECT_EQ(twelfth.status, kExitCheckFailed);
    EXPECT_EQ(twelfth.err, "krn-tool: step 10 (add-layer 0 \"L12\") refused: The mass already has "
                           "11 layers!\n");
    // The refused run leaves untouched the file the full run wrote to the same path just before.
    EXPECT_EQ(twelfth.written, full.written); // the file of the run before stays as it was
}

TEST_F(LibraryEditTool, outMayBeIn) {
    // Here IN and OUT are the same file; the edit is written over it, as the check below shows.
    const EditRun result = edit({"delete-mass", "0"}, in);
    EXPECT_EQ(result.status, kExitOk);
    EXPECT_EQ(result.written, "B[] C[C0:950 C1:951]");
}

TEST_F(LibraryEditTool, wrongUsageAndFilesHaveTheirExitStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    const std::string inFile = in.string();
    const std::string outFile = out.string();
    // The usage cases are refused before anything is read or written. The file cases name the path
    // after the message prefix, so each message is compared as a prefix only.
    const std::vector<Case> cases = {
        {{"library", "edit", inFile, outFile},
         kExitUsage,
         "krn-tool: library edit takes IN, OUT and at least one step\n"},
        {{"library", "edit", inFile, outFile, "mass-left", "0"},
         kExitUsage,
         "krn-tool: unknown edit step mass-left\n"},
        {{"library", "edit", inFile, outFile, "rename-layer", "0", "1"},
         kExitUsage,
         "krn-tool: edit step rename-layer takes M L NAME\n"},
        {{"library", "edit", inFile, outFile, "delete-mass", "-1"},
         kExitUsage,
         "krn-tool: edit step delete-mass: -1 is no position\n"},
        {{"library", "edit", (folder / "none.krn").string(), outFile, "add-mass", "X"},
         kExitFile,
         "krn-tool: cannot read "},
        {{"library", "edit", inFile, folder.path().string(), "add-mass", "X"},
         kExitFile,
         "krn-tool: cannot write "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(runTool(c.args, output, errors), c.status);
        // rfind with position 0 can only match at the start, so this is a starts-with check.
        EXPECT_EQ(errors.str().rfind(c.err, 0), 0u) << errors.str();
        // No case, not even a wrong-usage one, may leave OUT behind.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

} // namespace
} // namespace krn
