/*
 * Tests ProgramModel, which ties the user's library to the factory library and to the stored
 * selection. Clicking a mass fills the layer list with each layer's row and flags. Clicking a
 * layer makes its record the current layer and finds the factory layer with the same mass and
 * layer names, and each click stores the selection in the settings. The current layer follows its
 * row when rows move and is dropped when its row is deleted or the library is reloaded. Restoring
 * a stored selection falls back to the first entry, and checks report which parameter failed.
 */
#include "programs/ProgramModel.h"

#include "ProgramTestSupport.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::fillLibrary;

class ProgramModelTest : public ::testing::Test {
protected:
    test::MemoryProgramSettings settings;
    ProgramModel model{settings};

    // Library: "Dentin" with a firing layer equal to the factory's, one changed firing layer
    // and a pressing layer; "Glaze" without layers; "Other" with one layer.
    void SetUp() override {
        ProgramLibrary& factory = model.factoryLibrary();
        // The factory's Dentin has D1 and D2, both with offset 0, so values[10] is 930 in each.
        const int fm = factory.addMass("Dentin");
        factory.insertLayer(fm, "D1", test::firingLayer(0));
        factory.insertLayer(fm, "D2", test::firingLayer(0));

        ProgramLibrary& library = model.library();
        const int m = library.addMass("Dentin");
        library.insertLayer(m, "D1", test::firingLayer(0));
        // D2 differs from its factory twin by offset 5 (935 against 930); D1 matches its twin, and
        // Press has none.
        library.insertLayer(m, "D2", test::firingLayer(5));
        library.insertLayer(m, "Press", ProgParam::newPressingLayer());
        library.addMass("Glaze");
        fillLibrary(library, {{"Other", 1}});
    }
};

TEST_F(ProgramModelTest, selectingAMassListsItsLayersWithRowAndFlags) {
    model.lbNamesClick(0);
    const auto& items = model.layerList();
    ASSERT_EQ(items.size(), 3u);
    // Items pack the row and the flags into one value by bitwise OR; D1 equals its twin, so it is
    // row 0 with no flag.
    EXPECT_EQ(items[0], (LayerListItem{"D1", 0})); // as factory
    EXPECT_EQ(items[1], (LayerListItem{"D2", 1 | LayerListItem::kChangedFromFactory}));
    EXPECT_EQ(items[2], (LayerListItem{"Press", 2 | LayerListItem::kPressing})); // no twin
    EXPECT_EQ(model.selectedLayer(), -1);
    // Selecting a mass stores it with layer -1.
    EXPECT_EQ(settings.selections.back(), (std::pair{0, -1}));

    model.lbNamesClick(2);
    ASSERT_EQ(model.layerList().size(), 1u);
    // Other's single layer sits at table row 3, after Dentin's three rows, because Glaze has no
    // rows.
    EXPECT_EQ(model.layerList()[0].row(), 3);
    model.lbNamesClick(1);
    EXPECT_TRUE(model.layerList().empty());
}

TEST_F(ProgramModelTest, twinMustMatchMassAndLayerNamesExactly) {
    // Only the case differs, yet no twin is found and D2 is no longer flagged.
    model.factoryLibrary().renameMass(0, "dentin");
    model.lbNamesClick(0);
    EXPECT_FALSE(model.layerList()[1].changedFromFactory());
    model.lbLayersClick(1);
    EXPECT_EQ(model.factoryTwin(), nullptr);
}

TEST_F(ProgramModelTest, selectingALayerMakesItTheCurrentLayerAndFindsItsTwin) {
    model.lbNamesClick(0);
    ASSERT_TRUE(model.lbLayersClick(1));
    EXPECT_TRUE(model.layerSelected());
    EXPECT_EQ(model.selectedRow(), 1);
    EXPECT_EQ(model.selectedLayerName(), "D2");
    EXPECT_EQ(model.currentLayer().values[10], 935);
    ASSERT_NE(model.factoryTwin(), nullptr);
    EXPECT_EQ(model.factoryTwin()->values[10], 930);
    EXPECT_EQ(settings.selections.back(), (std::pair{0, 1}));
    // currentLayer refers to the library's record, so writing through it changes row 1.
    model.currentLayer().values[0] = 500; // edits go to the library's record
    EXPECT_EQ(model.library().params(1).values[0], 500);
    // Dentin lists only three layers, so entry 3 is refused and the selection stays.
    EXPECT_FALSE(model.lbLayersClick(3)); // no such entry: nothing changes
    EXPECT_EQ(model.selectedLayer(), 1);
}

TEST_F(ProgramModelTest, deletedOrReloadedLayerIsNoLongerTheCurrentLayer) {
    model.lbNamesClick(0);
    model.lbLayersClick(1);
    // Deleting the selected row drops the selection; currentLayer then returns a default ProgParam
    // and the twin is null.
    model.library().deleteRow(1);
    EXPECT_FALSE(model.layerSelected());
    EXPECT_EQ(model.currentLayer(), ProgParam{});
    EXPECT_EQ(model.factoryTwin(), nullptr);

    model.lbNamesClick(0);
    model.lbLayersClick(0);
    // Refilling with the same names does not bring the selection back.
    model.clearLibrary();
    fillLibrary(model.library(), {{"Dentin", 2}});
    EXPECT_FALSE(model.layerSelected());
    EXPECT_EQ(model.currentLayer(), ProgParam{});
}

TEST_F(ProgramModelTest, currentLayerFollowsItsRowWhenLayersMove) {
    model.lbNamesClick(0);
    model.lbLayersClick(0);
    // D1 moves to row 1 and stays the current layer.
    model.library().swapWithNextRow(0);
    EXPECT_EQ(model.selectedRow(), 1);
    EXPECT_EQ(model.selectedLayerName(), "D1");
}

// The stored LastMass and LastLayer, and the mass and layer the model should select from them.
struct RestoreCase {
    long lastMass;
    long lastLayer;
    int mass;
    int layer;
};

TEST_F(ProgramModelTest, restoredSelectionFallsBackToTheFirstEntry) {
    // The library has three masses: Dentin with three layers, Glaze with none and Other with one.
    // So for {2, 5}, layer 5 is beyond Other's only layer and falls back to 0.
    const RestoreCase cases[] = {
        {0, 2, 0, 2},   {3, -1, 0, -1}, // LastMass equal to the number of masses: the first mass
        {99, 1, 0, 1},  {-4, 0, 0, 0},  {2, 5, 2, 0}, // beyond the last layer: the first layer
        {0, -1, 0, -1},                               // -1: no layer
        {1, 0, 1, -1},                                // a mass without layers selects no layer
    };
    for (const RestoreCase& c : cases) {
        model.restoreSelection(c.lastMass, c.lastLayer);
        SCOPED_TRACE("LastMass " + std::to_string(c.lastMass) + " LastLayer " +
                     std::to_string(c.lastLayer));
        EXPECT_EQ(model.selectedMass(), c.mass);
        EXPECT_EQ(model.selectedLayer(), c.layer);
        EXPECT_EQ(model.layerSelected(), c.layer >= 0);
    }
}

TEST_F(ProgramModelTest, emptyLibrarySelectsNothing) {
    model.clearLibrary();
    model.restoreSelection(0, 0);
    EXPECT_EQ(model.selectedMass(), -1);
    EXPECT_TRUE(model.layerList().empty());
    EXPECT_TRUE(model.massList().empty());
}

TEST_F(ProgramModelTest, checksRecordTheOffendingParameter) {
    model.lbNamesClick(0);
    model.lbLayersClick(0);
    // checkCurrentLayer returns true when a check fails, so an untouched firing layer gives false.
    EXPECT_FALSE(model.checkCurrentLayer());
    // A value that fails the check, which is then reported as parameter 7.
    model.currentLayer().values[7] = 20;
    EXPECT_TRUE(model.CheckProgParams());
    EXPECT_EQ(model.paramErrorIndex(), 7);
    model.lbLayersClick(2);
    EXPECT_FALSE(model.checkCurrentLayer()); // a new pressing layer passes
    model.currentLayer().values[2] = 0;
    EXPECT_TRUE(model.checkCurrentLayer());
    EXPECT_EQ(model.paramErrorIndex(), 2);
}

} // namespace
} // namespace krn
