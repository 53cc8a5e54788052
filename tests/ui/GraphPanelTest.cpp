/*
 * Drives the console's graph panel through the fixture's composed console. Each test opens a copy
 * of the factory library, picks a mass and a layer through the library panel, and then reads the
 * shared model.graph view, the zoom buttons, the canvas cursor and pointer, or a grab of the
 * canvas. Expected views come from TotalScale on the current layer, so a test compares with the
 * scaling a whole-profile view gets rather than with fixed numbers. TearDown shuts the composition
 * down before the fixture's own members go.
 */
#include "ui/GraphPanel.h"

#include "ConsoleTestFixture.h"
#include "programs/ProgramFile.h"
#include "support/fakes/FakeFileDialogs.h"
#include "ui/ParameterField.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TForm1.h"
#include "ui/graph/ProfileGraph.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <filesystem>

namespace krn {
namespace {

namespace fs = std::filesystem;

constexpr int kClassicMass = 0; // the factory library's first mass: firing layers

// The standard console with the factory library, its graph at a size the console has at
// 1366x768.
class GraphPanelTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        // The factory copy under FactorySetting sits beside the operator's copy, so layers can be
        // compared with their factory values; both are copied from the same source file.
        fs::create_directories(folder.path() / "FactorySetting");
        fs::copy_file(KRN_FACTORY_LIBRARY,
                      folder.path() / "FactorySetting" / "Studio_20_Factory.krn");
        fs::copy_file(KRN_FACTORY_LIBRARY, folder.path() / "library.krn");
        start();
        // Only the operator's copy is opened, so edits never touch the installed factory file.
        console().programLibrary().AutoOpenFileMass(folder.path() / "library.krn");
        // An edited library is not saved at the end.
        console().programLibrary().setProgramFileDialogs(files);
        // A fixed canvas size keeps the pixel positions used below, such as (300,100) and the
        // centre, inside the canvas whatever size the offscreen screen has.
        canvas().resize(720, 220);
    }
    // Members of this derived fixture, such as files, are destroyed before the base fixture's
    // composition, so the shutdown has to run here while they still exist.
    void TearDown() override { composition.shutdown(); }

    TForm1& console() { return windows->console(); }
    GraphPanel& panel() { return console().graph(); }
    ProfileGraph& canvas() { return panel().canvas(); }
    QToolButton* button(const char* name) { return panel().findChild<QToolButton*>(name); }
    void choose(int mass, int layer) {
        console().programLibrary().lbNamesClick(mass);
        console().programLibrary().lbLayersClick(layer);
    }
    // A fresh GraphView keeps only the current telemetry flag, and TotalScale fills its limits
    // from the current layer with {} as its last argument; equality with model.graph therefore
    // means the panel reset the view to the whole profile.
    GraphView fullViewOfTheLayer() const {
        GraphView view;
        view.telemetryView = model.graph.telemetryView;
        TotalScale(view, model.programs.currentLayer(), {});
        return view;
    }
    // The zoom buttons are offered only in the telemetry view, so the flag is set and the panel
    // refreshed before Zoom In is pressed; the centre click then zooms about the middle of the
    // canvas.
    void zoomIntoTheMiddle() {
        model.graph.telemetryView = true;
        panel().refresh();
        button("sbZoomIn")->click();
        QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().rect().center());
    }
    QImage picture() { return canvas().grab().toImage(); }
    // The console is not on a screen: the move goes to the canvas directly.
    void movePointer(QPoint to) {
        // The global position is derived from the canvas so the event is consistent with its local
        // one, though no real cursor moves.
        QMouseEvent move(QEvent::MouseMove, to, canvas().mapToGlobal(to), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &move);
    }

    test::FakeFileDialogs files;
};

// With a mass chosen but no layer selected, the canvas is sampled every 7 pixels in both
// directions and each sample must be the palette's Button colour.
TEST_F(GraphPanelTest, withoutALayerTheGraphIsOnlyItsBackground) {
    console().programLibrary().lbNamesClick(kClassicMass);
    ASSERT_FALSE(model.programs.layerSelected());

    const QImage image = picture();
    const QColor face = canvas().palette().color(QPalette::Button);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixelColor(x, y), face) << x << "," << y;
}

TEST_F(GraphPanelTest, aLayerChoiceAndEveryFieldChangeShowTheWholeProfile) {
    // Arbitrary limits set before the choice, so the layer choice has to replace them visibly.
    model.graph = {.tMin = 100, .tMax = 200, .timeFrom = 10, .timeTo = 20};
    choose(kClassicMass, 0);
    ASSERT_TRUE(model.programs.layerSelected());
    EXPECT_EQ(model.graph, fullViewOfTheLayer());
    // A pixel at the centre differing from the background shows that a profile was drawn.
    EXPECT_NE(picture().pixelColor(canvas().width() / 2, canvas().height() / 2),
              canvas().palette().color(QPalette::Button));

    const GraphView before = model.graph;
    // The view is disturbed after the copy, so only a recomputation triggered by the field edit
    // can make it equal the full view again.
    model.graph.timeTo = 20;
    ParameterField* predrying = console().findChild<ParameterField*>("Edit1");
    predrying->selectAll();
    // selectAll makes the typed 300 replace the pre-drying value; a lower start must lower tMin
    // below the view taken before the edit.
    QTest::keyClicks(predrying, "300");
    EXPECT_EQ(model.graph, fullViewOfTheLayer());
    EXPECT_LT(model.graph.tMin, before.tMin) << "the view is not the edited layer's";
}

TEST_F(GraphPanelTest, theZoomButtonsAreOfferedOnlyInTheTelemetryView) {
    choose(kClassicMass, 0);
    console().show();
    const auto shown = [this] {
        return std::vector<bool>{button("sbZoomIn")->isVisible(), button("sbZoomOut")->isVisible(),
                                 button("sbFullView")->isVisible()};
    };
    EXPECT_EQ(shown(), std::vector<bool>(3, false));

    model.graph.telemetryView = true;
    // The visibility is checked after refreshFurnaceViews, because that refresh is what picks up
    // the changed telemetry flag.
    console().refreshFurnaceViews();
    EXPECT_EQ(shown(), std::vector<bool>(3, true));

    // Zoom Out is left pressed before the buttons are hidden, to check that hiding them also
    // releases it.
    button("sbZoomOut")->click();
    model.graph.telemetryView = false;
    console().refreshFurnaceViews();
    EXPECT_EQ(shown(), std::vector<bool>(3, false));
    EXPECT_FALSE(panel().zoomMode()) << "a hidden zoom button stayed down";
}

TEST_F(GraphPanelTest, atMostOneZoomButtonIsDownAndAMassChoiceReleasesIt) {
    choose(kClassicMass, 0);
    model.graph.telemetryView = true;
    panel().refresh();

    button("sbZoomIn")->click();
    // The two zoom buttons act as one exclusive choice; zoomMode reads as false when neither is
    // down.
    EXPECT_EQ(panel().zoomMode(), ZoomDirection::In);
    button("sbZoomOut")->click();
    EXPECT_EQ(panel().zoomMode(), ZoomDirection::Out);
    EXPECT_FALSE(button("sbZoomIn")->isChecked());

    // A click on the mass list releases the zoom even when it chooses the same mass again.
    console().programLibrary().lbNamesClick(kClassicMass);
    EXPECT_FALSE(panel().zoomMode());
}

TEST_F(GraphPanelTest, aClickZoomsOnlyWithAZoomButtonDownAndFullViewUndoesIt) {
    choose(kClassicMass, 0);
    const GraphView whole = model.graph;

    // Without a zoom button down the click must leave the view exactly as the layer choice set it.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().rect().center());
    EXPECT_EQ(model.graph, whole) << "a click without a zoom button zoomed";

    zoomIntoTheMiddle();
    // Both the time span and the temperature span shrink, so the zoom acts on both axes.
    EXPECT_LT(model.graph.timeTo - model.graph.timeFrom, whole.timeTo - whole.timeFrom);
    EXPECT_LT(model.graph.tMax - model.graph.tMin, whole.tMax - whole.tMin);
    EXPECT_EQ(canvas().cursor().shape(), Qt::ArrowCursor) << "no move yet";
    movePointer(canvas().rect().center() + QPoint(5, 5));
    EXPECT_EQ(canvas().cursor().shape(), Qt::CrossCursor);

    // Full View brings back the whole-layer limits on both axes.
    button("sbFullView")->click();
    EXPECT_EQ(model.graph.timeTo, whole.timeTo);
    EXPECT_EQ(model.graph.tMin, whole.tMin);
}

TEST_F(GraphPanelTest, theReadoutFollowsThePointerAndGoesWhenItLeaves) {
    choose(kClassicMass, 0);
    const QImage plain = picture();

    // The pointer readout is drawn on the canvas, so the grab must differ from the plain picture.
    movePointer(QPoint(300, 100));
    ASSERT_EQ(canvas().pointer(), (Point{300, 100}));
    EXPECT_NE(picture(), plain);

    QEvent leave(QEvent::Leave);
    // A Leave event clears the pointer and the picture returns pixel for pixel to the plain one.
    QApplication::sendEvent(&canvas(), &leave);
    EXPECT_FALSE(canvas().pointer());
    EXPECT_EQ(picture(), plain);
}

// The recorded curve and offsets of an opened telemetry file go to the run; the view of them
// starts off, and a program file opened afterwards has none.
TEST_F(GraphPanelTest, anOpenedTelemetryFileGivesTheGraphItsCurveWithTheViewOff) {
    const fs::path file = fs::path(KRN_TEST_DATA_DIR) / "programs" / "telemetry.tmt";
    // The file is read directly so the expected curve, layer and offsets do not depend on the
    // console.
    const ProgramFileContent recorded = readProgramFile(file).content;
    ASSERT_TRUE(recorded.telemetry && !recorded.telemetry->empty());
    // Set beforehand, so the open itself has to switch the view off.
    model.graph.telemetryView = true;

    console().programLibrary().AutoOpenFileMass(file);
    // The telemetry file opens like a library; its first mass and first layer hold the recorded
    // program.
    choose(0, 0);

    EXPECT_FALSE(model.graph.telemetryView);
    EXPECT_EQ(furnace().run().recordedLayer.values,
              recorded.masses.at(0).layers.at(0).params.values);
    EXPECT_EQ(furnace().run().samples.values(), *recorded.telemetry);
    // A file without offsets is expected to give a default-constructed ZoneDelta.
    EXPECT_EQ(furnace().run().zoneDelta, recorded.delta.value_or(ProgramFileContent::ZoneDelta{}));
    const QImage planned = picture();
    model.graph.telemetryView = true;
    // With the view switched on, Full View must draw something beyond the planned profile.
    panel().sbFullViewClick();
    EXPECT_NE(picture(), planned) << "the view shows no recording";

    console().programLibrary().AutoOpenFileMass(folder.path() / "library.krn");
    // Opening a program library afterwards drops the recorded samples.
    EXPECT_EQ(furnace().run().samples.count(), 0);
}

TEST_F(GraphPanelTest, noPointerIsFollowedWithoutALayer) {
    console().programLibrary().lbNamesClick(kClassicMass);
    // Without a selected layer the move is ignored and no pointer position is kept.
    movePointer(QPoint(300, 100));
    EXPECT_FALSE(canvas().pointer());
}

} // namespace
} // namespace krn
