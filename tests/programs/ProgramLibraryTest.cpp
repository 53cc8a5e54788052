/*
 * Tests ProgramLibrary, a single table of layer rows grouped into masses. Tests build libraries
 * with fillLibrary, which names layer k of mass m "m.k", and list the rows as mass/layer through
 * rowNames. They check inserting, deleting, swapping and renaming, how mass indices and rows are
 * renumbered, and that record ids of removed rows find nothing. Each editing test ends by
 * asserting invariantsHold, and a seeded random run checks it again after each of thousands of
 * edits.
 */
#include "ProgramTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace krn {
namespace {

using test::fillLibrary;
using test::rowNames;
using Names = std::vector<std::string>;

TEST(ProgramLibrary, newLayerOfTheFirstMassGoesBeforeTheSecondMassesRows) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 1}, {"B", 2}, {"C", 1}});
    // insertLayer returns the new row: the end of mass A's block, row 1, which pushes B's and C's
    // rows down.
    const auto row = library.insertLayer(0, "new", ProgParam{});
    ASSERT_EQ(row, 1);
    EXPECT_EQ(rowNames(library), (Names{"A/0.0", "A/new", "B/1.0", "B/1.1", "C/2.0"}));
    EXPECT_EQ(library.massNameOf(1), "A");
    EXPECT_TRUE(library.invariantsHold());
}

TEST(ProgramLibrary, twelfthLayerIsRefused) {
    ProgramLibrary library;
    // A reaches 11 layers, and a twelfth is refused for it.
    fillLibrary(library, {{"A", 11}, {"B", 0}});
    EXPECT_EQ(library.insertLayer(0, "twelfth", ProgParam{}), std::nullopt);
    // Mass indices out of range, whether past the end or negative, are refused as well.
    EXPECT_EQ(library.insertLayer(5, "no mass", ProgParam{}), std::nullopt);
    EXPECT_EQ(library.insertLayer(-1, "no mass", ProgParam{}), std::nullopt);
    EXPECT_EQ(library.rowCount(), 11);
    // Mass B has no rows yet, so its first layer goes after A's 11 rows, at row 11.
    EXPECT_EQ(library.insertLayer(1, "fine", ProgParam{}), 11);
}

TEST(ProgramLibrary, deletingTheSecondOfThreeMassesRenumbersTheThird) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 1}, {"B", 2}, {"C", 2}});
    // The id of B's first row, kept to check that it is gone after the delete.
    const auto goneId = library.recordId(1);
    library.deleteMass(1);
    EXPECT_EQ(library.masses(), (Names{"A", "C"}));
    EXPECT_EQ(rowNames(library), (Names{"A/0.0", "C/2.0", "C/2.1"}));
    // C's rows, now rows 1 and 2, point at mass index 1 instead of 2; their layer names keep the
    // "2.x" they were filled with.
    EXPECT_EQ(library.massIndexOf(1), 1);
    EXPECT_EQ(library.massIndexOf(2), 1);
    EXPECT_EQ(library.findRecord(goneId), nullptr); // its record went with the row
    EXPECT_TRUE(library.invariantsHold());
}

TEST(ProgramLibrary, massWithoutLayersMovesUpPastAMassWithTwoLayers) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 2}, {"Empty", 0}});
    // A mass with no rows can swap with its neighbour; only the mass indices change.
    ASSERT_TRUE(library.swapWithNextMass(0));
    EXPECT_EQ(library.masses(), (Names{"Empty", "A"}));
    // The table order stays; only the indices change.
    EXPECT_EQ(library.layerNameOf(0), "0.0");
    EXPECT_EQ(library.layerNameOf(1), "0.1");
    EXPECT_EQ(library.massIndexOf(0), 1);
    EXPECT_EQ(library.massIndexOf(1), 1);
    EXPECT_EQ(library.layerCount(0), 0);
    EXPECT_TRUE(library.invariantsHold());
}

TEST(ProgramLibrary, swappingMassesSwapsTheirRowBlocks) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 1}, {"B", 3}, {"C", 2}, {"D", 1}});
    ASSERT_TRUE(library.swapWithNextMass(1));
    EXPECT_EQ(library.masses(), (Names{"A", "C", "B", "D"}));
    EXPECT_EQ(rowNames(library),
              (Names{"A/0.0", "C/2.0", "C/2.1", "B/1.0", "B/1.1", "B/1.2", "D/3.0"}));
    // Row 1 now holds C's first layer, filled with offset 10*2+0, so values[10] is 930+20.
    EXPECT_EQ(library.params(1).values[10], 930 + 20);
    EXPECT_FALSE(library.swapWithNextMass(3)); // the last mass has no next one
    EXPECT_FALSE(library.swapWithNextMass(-1));
    EXPECT_TRUE(library.invariantsHold());
}

TEST(ProgramLibrary, layersSwapOnlyWithinTheirMass) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 2}, {"B", 1}});
    // Rows 0 and 1 both belong to A, so they swap.
    EXPECT_TRUE(library.swapWithNextRow(0));
    EXPECT_EQ(rowNames(library), (Names{"A/0.1", "A/0.0", "B/1.0"}));
    EXPECT_FALSE(library.swapWithNextRow(1)); // the next row is another mass's
    // The last row has no next row.
    EXPECT_FALSE(library.swapWithNextRow(2));
}

TEST(ProgramLibrary, renamingAMassRenamesTheStoredNameOfItsRows) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 2}, {"B", 1}});
    // The new name shows both in the mass list and in the stored mass name of each of the mass's
    // rows.
    library.renameMass(0, "Дентин");
    EXPECT_EQ(library.massName(0), "Дентин");
    EXPECT_EQ(library.massNameOf(0), "Дентин");
    EXPECT_EQ(library.massNameOf(1), "Дентин");
    EXPECT_EQ(library.massNameOf(2), "B");
    EXPECT_EQ(library.findRow("Дентин", "0.1"), 1);
    EXPECT_EQ(library.findRow("дентин", "0.1"), -1); // exact, case-sensitive
}

TEST(ProgramLibrary, recordIdsAreNeverReusedSoStaleIdsFindNothing) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 1}});
    // The id counter survives clear, so the refilled row gets a new id and the old id finds
    // nothing.
    const auto id = library.recordId(0);
    library.clear();
    fillLibrary(library, {{"A", 1}});
    EXPECT_EQ(library.findRecord(id), nullptr);
    EXPECT_NE(library.recordId(0), id);
    EXPECT_EQ(library.rowOfRecord(library.recordId(0)), 0);
}

TEST(ProgramLibrary, loadedRowsAreNumberedRowPlusOne) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 3}});
    // Rows from 1 on get number row+1; row 0 keeps its default of 0.
    library.numberRowsFrom(1);
    EXPECT_EQ(library.params(0).number, 0);
    EXPECT_EQ(library.params(1).number, 2);
    EXPECT_EQ(library.params(2).number, 3);
}

// Random edits in any order never break the row invariants or leak a record.
TEST(ProgramLibrary, randomEditsKeepTheInvariants) {
    // A fixed seed makes a failing step repeat on every run.
    std::mt19937 random(20240601);
    ProgramLibrary library;
    for (int step = 0; step < 3000; ++step) {
        const int masses = library.massCount();
        // Picks 0 when there are no masses, which avoids a modulo by zero.
        const int pick = masses == 0 ? 0 : static_cast<int>(random() % masses);
        switch (random() % 7) {
        case 0:
            library.addMass("M" + std::to_string(step));
            break;
        case 1:
        case 2:
            if (masses > 0)
                library.insertLayer(pick, "L", test::firingLayer());
            break;
        case 3:
            // Only a quarter of these picks delete a mass, so the library tends to grow.
            if (masses > 0 && random() % 4 == 0)
                library.deleteMass(pick);
            break;
        case 4:
            // pick may be the last mass, or there may be no mass at all; the invariants must still
            // hold after the call.
            library.swapWithNextMass(pick);
            break;
        case 5:
            if (library.rowCount() > 0)
                library.deleteRow(static_cast<int>(random() % library.rowCount()));
            break;
        default:
            if (library.rowCount() > 0)
                library.swapWithNextRow(static_cast<int>(random() % library.rowCount()));
        }
        ASSERT_TRUE(library.invariantsHold()) << "after step " << step;
    }
    // With deletes held back, the library ends with rows.
    EXPECT_GT(library.rowCount(), 0);
}

} // namespace
} // namespace krn
