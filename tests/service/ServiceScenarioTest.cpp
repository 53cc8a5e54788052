/*
 * Drives the service procedures of a simulated furnace in virtual time through test::FurnaceSimRig
 * and checks what each leaves behind. It looks at the message log, the dialog boxes, the command
 * codes sent on the ports and the calibration logbook file. ProcedureCase gives one row per
 * procedure, and the parameterised suites use it to run the same completing, cancelled, failing,
 * refused and stale-step scenarios over each one. The tests that follow cover things only one
 * procedure does, such as vacuum venting, the correction run's own program and the heater firing's
 * close dialog.
 */
#include "link/programming/StepProgram.h"
#include "sim/SimControl.h"
#include "support/FurnaceSimRig.h"
#include "support/ShortLayers.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn {
namespace {

using std::chrono::seconds;

// One procedure as the operator and the wire see it. Empty texts: the procedure has none there.
struct ProcedureCase {
    std::string_view name;
    // Picks the procedure out of ServiceProcedures, so a case can be a constant built before any
    // rig exists.
    ServiceProcedure& (*procedure)(ServiceProcedures&);
    Command start;
    // The command polled while the procedure runs. The correction run has none and only sends its
    // start.
    std::optional<Command> progress;
    std::string_view startLine;
    std::string_view completedLine;
    std::string_view abortLine;
    std::string_view completedBox;
    std::string_view logbookName;
    // Upper bound in seconds for runUntilIdle, not a measured duration.
    int secondsToComplete; // generous
};

const ProcedureCase kDrive{
    "drive",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.driveCalibration(); },
    Command::StartDriveCalibration,
    Command::ReadDriveCalibration,
    " Калибровка дигателя...",
    "Калибровка завершена",
    " Калибровка прервана.",
    "Калибровка завершена",
    "drive-calibration",
    300};
const ProcedureCase kVacuum{
    "vacuum",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.vacuumCalibration(); },
    Command::StartVacuumCalibration,
    Command::ReadVacuumCalibration,
    " Калибровка вакуум системы...",
    "Калибровка завершена",
    " Калибровка прервана.",
    "",
    "vacuum-calibration",
    600};
const ProcedureCase kOverheat{
    "overheat",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.overheatAdjustment(); },
    Command::StartOverheatAdjustment,
    Command::ReadProcedureProgress,
    " Пуск Настройка защиты",
    " Программа завершена",
    " Прервано Настройка защиты",
    "Настройка автоматической защиты успешно завершена.",
    "overheat-adjustment",
    3600};
// The autotest logs no start, end or abort line; it only shows a two-line box when it completes.
const ProcedureCase kAutotest{
    "autotest",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.autotest(); },
    Command::StartAutotest,
    Command::ReadAutotestProgress,
    "",
    "",
    "",
    "Проверка работоспособности прошла успешно.\nКРН готова к "
    "дальнейшей эксплуатации.",
    "autotest",
    900};
// Starts with the same command as a firing program, so refusal tests must subtract the firing's
// own start.
const ProcedureCase kCorrection{
    "correction",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.correctionRun(); },
    Command::SendFiringProgramAndStart,
    std::nullopt,
    " Коррекция T°C...",
    "Программа завершена",
    " Калибровка прервана.",
    "",
    "temperature-correction",
    3600};
// Used only in the cancelled, failing, refused and stale-step suites; it runs over five hours and
// ends only through its dialog.
const ProcedureCase kHeater{
    "heater",
    [](ServiceProcedures& p) -> ServiceProcedure& { return p.heaterFiring(); },
    Command::StartHeaterFiring,
    Command::ReadProcedureProgress,
    "",
    "",
    "",
    "",
    "heater-firing",
    7 * 3600};

std::string caseName(const ::testing::TestParamInfo<ProcedureCase>& info) {
    return std::string(info.param.name);
}

// The real furnace on the simulator in virtual time, and the service procedures reached through
// it as the service windows reach them.
class ServiceScenario : public ::testing::Test {
protected:
    // Every scenario needs an open link, and two ticks let the first exchanges finish before the
    // test starts.
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.ticks(2);
    }

    ServiceProcedures& procedures() { return rig.furnace.procedures(); }
    ServiceOperation& operation() { return rig.furnace.operation(); }
    // Sends a text command to the simulator, such as a furnace error or a parameter change.
    void trainer(std::string_view command) { sim::SimControl(rig.simulator).execute(command); }

    // Runs until `procedure` is idle; false when it still runs after `limit` seconds.
    bool runUntilIdle(const ServiceProcedure& procedure, int limit) {
        // Advances one virtual second at a time, so a limit of 300 runs at most 300 seconds.
        for (int second = 0; second < limit && procedure.running(); ++second)
            rig.runFor(seconds(1));
        return !procedure.running();
    }

    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        // Walks lines() from back to front and drops the first eight characters. Expected texts
        // must match what is left, including any leading blank.
        for (auto line = rig.log.lines().rbegin(); line != rig.log.lines().rend(); ++line)
            texts.push_back(line->substr(8)); // after "hh:mm:ss"
        return texts;
    }
    int linesOf(std::string_view text) const {
        const std::vector<std::string> texts = logTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // The procedure's line `text` was logged `count` times; nothing to check where it has none.
    void expectLines(std::string_view text, int count) const {
        if (!text.empty()) {
            EXPECT_EQ(linesOf(text), count) << text;
        }
    }
    // Compares whole texts. With an empty text it counts boxes that say nothing, which must be
    // none.
    int boxesSaying(std::string_view text) const {
        return static_cast<int>(
            std::count_if(rig.dialogs.shown.begin(), rig.dialogs.shown.end(),
                          [&](const DialogMessage& m) { return m.text == text; }));
    }
    std::vector<std::uint8_t> codes() const { return rig.ports.commandCodes(); }
    int sent(Command command) const {
        const auto all = codes();
        return static_cast<int>(std::count(all.begin(), all.end(), code(command)));
    }
    // The position of the first `command` sent after position `from`; -1 when none.
    long sentAfter(Command command, long from) const {
        const auto all = codes();
        const auto found = std::find(all.begin() + from + 1, all.end(), code(command));
        return found == all.end() ? -1 : found - all.begin();
    }
    long firstSent(Command command) const { return sentAfter(command, -1); }

    // A missing file gives no lines, so expectLogbookEnd then fails its ASSERT.
    std::vector<std::string> logbook() const {
        std::vector<std::string> lines;
        std::ifstream in(rig.logbookFile);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The logbook's last line says the procedure ended as `result`.
    void expectLogbookEnd(std::string_view procedure, std::string_view result) const {
        const std::vector<std::string> lines = logbook();
        ASSERT_FALSE(lines.empty());
        // Relies on logbookLine writing procedure and result next to each other in that order.
        const std::string expected = "\"procedure\": \"" + std::string(procedure) +
                                     "\", \"result\": \"" + std::string(result) + "\"";
        EXPECT_NE(lines.back().find(expected), std::string::npos) << lines.back();
    }

    test::FurnaceSimRig rig;
};

class ProcedureScenario : public ServiceScenario,
                          public ::testing::WithParamInterface<ProcedureCase> {
protected:
    ServiceProcedure& procedure() { return GetParam().procedure(procedures()); }
};

class CompletingProcedure : public ProcedureScenario {};

TEST_P(CompletingProcedure, runsToItsEndAndLeavesTheFurnaceIdle) {
    const ProcedureCase& c = GetParam();
    ServiceProcedure& p = procedure();

    ASSERT_TRUE(p.start());
    EXPECT_TRUE(p.running());
    EXPECT_FALSE(operation().is(ServiceOp::None));
    ASSERT_TRUE(runUntilIdle(p, c.secondsToComplete));
    // The recorder needs up to kTicksForParams ticks to read the parameter block back before it
    // writes the entry.
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    EXPECT_EQ(sent(c.start), 1);
    if (c.progress) {
        EXPECT_GT(sent(*c.progress), 0);
    }
    expectLines(c.startLine, 1);
    expectLines(c.completedLine, 1);
    expectLines(c.abortLine, 0); // a completed calibration is not also logged as aborted
    EXPECT_EQ(boxesSaying(c.completedBox), c.completedBox.empty() ? 0 : 1);
    EXPECT_TRUE(operation().is(ServiceOp::None));
    // The test firing ends as a program does, in the finish mode.
    const FurnaceMode mode = rig.furnace.status().mode;
    // Both modes are accepted because the test firing ends as a program does.
    EXPECT_TRUE(mode == FurnaceMode::Support || mode == FurnaceMode::Finish) << code(mode);
    expectLogbookEnd(c.logbookName, "completed");
    EXPECT_NE(logbook().back().find("\"params\": {\"workTime\": "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Service, CompletingProcedure,
                         ::testing::Values(kDrive, kVacuum, kOverheat, kAutotest, kCorrection),
                         caseName);

class CancelledProcedure : public ProcedureScenario {};

TEST_P(CancelledProcedure, stopsTheFurnaceAndGoesIdle) {
    const ProcedureCase& c = GetParam();
    ServiceProcedure& p = procedure();
    // Only the heater firing's close asks a question; the other procedures never read this answer.
    rig.dialogs.answers = {DialogAnswer::Yes}; // the heater firing's "abort?"

    ASSERT_TRUE(p.start());
    rig.runFor(seconds(5));
    // The heater firing is ended through its dialog, every other procedure through stop().
    if (&p == &procedures().heaterFiring())
        EXPECT_TRUE(procedures().heaterFiring().close());
    else
        p.stop();
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    EXPECT_FALSE(p.running());
    EXPECT_TRUE(operation().is(ServiceOp::None));
    const long started = firstSent(c.start);
    ASSERT_GE(started, 0);
    // A StopMode must follow the start, not merely appear somewhere among the codes.
    EXPECT_GT(sentAfter(Command::StopMode, started), started);
    expectLines(c.abortLine, 1);
    expectLines(c.completedLine, 0);
    EXPECT_EQ(rig.furnace.status().mode, FurnaceMode::Support);
    expectLogbookEnd(c.logbookName, "aborted");
}

INSTANTIATE_TEST_SUITE_P(Service, CancelledProcedure,
                         ::testing::Values(kDrive, kVacuum, kOverheat, kAutotest, kCorrection,
                                           kHeater),
                         caseName);

class FailingProcedure : public ProcedureScenario {};

TEST_P(FailingProcedure, endsWithTheFurnacesErrorAndGoesIdle) {
    const ProcedureCase& c = GetParam();
    ServiceProcedure& p = procedure();

    ASSERT_TRUE(p.start());
    rig.runFor(seconds(5));
    // The simulator reports error 7, and the procedure must end within ten seconds.
    trainer("error 7");
    ASSERT_TRUE(runUntilIdle(p, 10));
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    EXPECT_TRUE(operation().is(ServiceOp::None));
    const auto error = std::find_if(rig.dialogs.shown.begin(), rig.dialogs.shown.end(),
                                    [](const DialogMessage& m) { return m.caption == "Ошибка"; });
    EXPECT_NE(error, rig.dialogs.shown.end());
    expectLines(c.completedLine, 0);
    // Ending on the error must not leave the furnace in its error mode.
    EXPECT_NE(rig.furnace.status().mode, FurnaceMode::Error);
    expectLogbookEnd(c.logbookName, "error");
    // The furnace's error number goes into the logbook entry.
    EXPECT_NE(logbook().back().find("\"error\": 7, "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Service, FailingProcedure,
                         ::testing::Values(kDrive, kVacuum, kOverheat, kAutotest, kCorrection,
                                           kHeater),
                         caseName);

class RefusedProcedure : public ProcedureScenario {};

// Its stop would end the firing.
TEST_P(RefusedProcedure, isRefusedWhileAProgramRuns) {
    rig.currentLayer = test::shortFiring();
    rig.furnace.starter().sbStartPrgClick();
    // Waits up to 30 seconds for the furnace to report a running program.
    for (int second = 0; second < 30 && rig.furnace.status().mode != FurnaceMode::Program; ++second)
        rig.runFor(seconds(1));
    ASSERT_EQ(rig.furnace.status().mode, FurnaceMode::Program);
    // Counted before the refusal, so the correction run's start, which uses the same command, can
    // be told apart from the firing's own.
    const auto firingStarts = sent(Command::SendFiringProgramAndStart);

    EXPECT_FALSE(procedure().start());
    rig.ticks(2);

    EXPECT_FALSE(procedure().running());
    EXPECT_EQ(boxesSaying("Идёт выполнение программы!"), 1);
    // Either value is accepted for the running firing; what matters is that no service operation
    // took over.
    EXPECT_TRUE(operation().is(ServiceOp::Program) || operation().is(ServiceOp::None));
    EXPECT_EQ(sent(GetParam().start),
              GetParam().start == Command::SendFiringProgramAndStart ? firingStarts : 0);
    EXPECT_EQ(sent(Command::StopMode), 0);
}

TEST_P(RefusedProcedure, isRefusedWhileAnotherProcedureIsFollowed) {
    // Picks the autotest unless that is the procedure under test, in which case it picks the drive
    // calibration, so the two always differ.
    ServiceProcedure& other = &procedure() == &procedures().autotest()
                                  ? static_cast<ServiceProcedure&>(procedures().driveCalibration())
                                  : procedures().autotest();
    ASSERT_TRUE(other.start());
    rig.ticks(2);

    EXPECT_FALSE(procedure().start());
    rig.ticks(2);

    EXPECT_FALSE(procedure().running());
    EXPECT_TRUE(other.running());
    EXPECT_EQ(boxesSaying("Идёт выполнение программы!"), 1);
    EXPECT_EQ(sent(GetParam().start), 0);
}

TEST_P(RefusedProcedure, isRefusedWithoutAFurnace) {
    // This rig is never started up, so there is no open link and nothing may be sent.
    test::FurnaceSimRig silent;
    ServiceProcedure& p = GetParam().procedure(silent.furnace.procedures());

    EXPECT_FALSE(p.start());

    EXPECT_FALSE(p.running());
    ASSERT_EQ(silent.dialogs.shown.size(), 1u);
    EXPECT_EQ(silent.dialogs.shown.front().text, "Нет печи");
    EXPECT_TRUE(silent.furnace.operation().is(ServiceOp::None));
    EXPECT_TRUE(silent.ports.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(Service, RefusedProcedure,
                         ::testing::Values(kDrive, kVacuum, kOverheat, kAutotest, kCorrection,
                                           kHeater),
                         caseName);

class StaleStep : public ProcedureScenario {};

// A step left from an earlier procedure does not report this one done before it began.
TEST_P(StaleStep, isResetWhenTheProcedureStarts) {
    // A step left in the link's status must not be read as this procedure's progress.
    rig.furnace.link().status().testStep = 12;

    ASSERT_TRUE(procedure().start());
    EXPECT_EQ(rig.furnace.status().testStep, 0);
    rig.ticks(1);

    EXPECT_TRUE(procedure().running());
    // Only the heater firing itself may enter Firing; for the others it must stay Idle.
    EXPECT_EQ(procedures().heaterFiring().state(), &procedure() == &procedures().heaterFiring()
                                                       ? HeaterFiringState::Firing
                                                       : HeaterFiringState::Idle);
    EXPECT_EQ(boxesSaying(GetParam().completedBox), 0);
}

// Only these two procedures are listed here.
INSTANTIATE_TEST_SUITE_P(Service, StaleStep, ::testing::Values(kOverheat, kHeater), caseName);

TEST_F(ServiceScenario, theVacuumCalibrationWaitsForAVentedChamber) {
    // A reading equal to kVentedBelow already counts as not vented, so the start is refused.
    rig.furnace.link().status().vacuum = VacuumCalibration::kVentedBelow;

    EXPECT_FALSE(procedures().vacuumCalibration().start());

    EXPECT_EQ(boxesSaying("Дождитесь сброса вакуума!"), 1);
    EXPECT_EQ(sent(Command::StartVacuumCalibration), 0);
    EXPECT_TRUE(operation().is(ServiceOp::None));
}

TEST_F(ServiceScenario, theVacuumCoefficientOpensOnceTheSensorWasMeasured) {
    VacuumCalibration& calibration = procedures().vacuumCalibration();
    ASSERT_TRUE(calibration.start());
    // The coefficient must stay locked for every second the calibration is still measuring.
    for (int second = 0; second < 600 && calibration.state() == VacuumCalibrationState::Calibrating;
         ++second) {
        EXPECT_FALSE(calibration.coefficientEditable());
        rig.runFor(seconds(1));
    }

    EXPECT_EQ(calibration.state(), VacuumCalibrationState::Measured);
    // Measured is reached only once the reported step passes kMeasuredAfter.
    EXPECT_GT(rig.furnace.status().testStep, VacuumCalibration::kMeasuredAfter);
    EXPECT_TRUE(calibration.coefficientEditable());
}

TEST_F(ServiceScenario, theDriveCalibrationReadsTheMeasuredBlockBack) {
    DriveCalibration& calibration = procedures().driveCalibration();
    ASSERT_TRUE(calibration.start());
    ASSERT_TRUE(runUntilIdle(calibration, 300));
    rig.ticks(2);

    EXPECT_NE(decodeControllerParams(rig.furnace.status().controllerParams).closingPulses, 0);
    // The block read back must equal the simulator's own parameter bytes exactly.
    EXPECT_EQ(rig.furnace.status().controllerParams,
              rig.simulator.controller().parameters().bytes());
}

TEST_F(ServiceScenario, everyTransitionIsTracedWithItsReason) {
    DriveCalibration& calibration = procedures().driveCalibration();
    ASSERT_TRUE(calibration.start());
    rig.runFor(seconds(3));
    // Elapsed time counts the virtual seconds since the start and returns to 0 once idle.
    EXPECT_EQ(calibration.elapsedSeconds(), 3u);
    ASSERT_TRUE(runUntilIdle(calibration, 300));

    std::vector<std::string> lines;
    std::copy_if(rig.trace.lines.begin(), rig.trace.lines.end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.starts_with("drive-calibration: "); });
    // Each transition line names the old state, the new state and the reason.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "drive-calibration: idle -> calibrating (started)",
                         "drive-calibration: calibrating -> idle (the last step was reported)"}));
    EXPECT_EQ(calibration.elapsedSeconds(), 0u);
}

// The frames of `command` sent so far.
std::vector<LinkFrame> framesOf(const std::vector<LinkFrame>& commands, Command command) {
    std::vector<LinkFrame> found;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(found),
                 [command](const LinkFrame& f) { return f.command == code(command); });
    return found;
}

std::vector<std::uint8_t> payloadOf(const LinkFrame& frame) {
    // Only the first length bytes of data are the payload.
    return {frame.data.begin(), frame.data.begin() + frame.length};
}

// Builds the bytes that firingStepProgram makes for a layer, to compare with a sent payload.
std::vector<std::uint8_t> firingBytes(const ProgParam& layer, std::uint8_t modelCode) {
    const auto bytes = firingStepProgram(layer, modelCode).bytes();
    return {bytes.begin(), bytes.end()};
}

// The run sends its own test program, and a later panel start must still send the selected layer
// unchanged. So exactly two start frames go out.
TEST_F(ServiceScenario, theCorrectionRunSendsItsOwnProgramOnceBesideTheSelectedLayer) {
    rig.currentLayer = test::shortFiring();
    const ProgParam selected = rig.currentLayer;
    const std::uint8_t model = rig.furnace.status().modelCode;
    TemperatureCorrectionRun& run = procedures().correctionRun();

    ASSERT_TRUE(run.start());
    rig.ticks(3);
    run.stop();
    rig.ticks(3);
    ASSERT_FALSE(run.running());
    rig.furnace.starter().sbStartPrgClick();
    rig.ticks(2);

    const auto starts = framesOf(rig.ports.commands, Command::SendFiringProgramAndStart);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(payloadOf(starts[0]), firingBytes(TemperatureCorrectionRun::testProgram(), model));
    EXPECT_EQ(payloadOf(starts[1]), firingBytes(selected, model));
    EXPECT_EQ(rig.currentLayer, selected);
}

TEST_F(ServiceScenario, aCorrectionRunStoppedBeforeItsProgramWentOutLeavesNothingBehind) {
    rig.currentLayer = test::shortFiring();
    const std::uint8_t model = rig.furnace.status().modelCode;
    TemperatureCorrectionRun& run = procedures().correctionRun();
    // The program waits behind a command in flight.
    rig.furnace.raise(Request::Identify);
    ASSERT_TRUE(rig.furnace.link().awaitingReply());

    ASSERT_TRUE(run.start());
    run.stop();
    rig.ticks(3);
    rig.furnace.starter().sbStartPrgClick();
    rig.ticks(2);

    const auto starts = framesOf(rig.ports.commands, Command::SendFiringProgramAndStart);
    // The stop drops the queued program, so only the panel start's frame goes out.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(payloadOf(starts[0]), firingBytes(rig.currentLayer, model));
}

// The furnace runs the test firing as a program (mode 32), which a logged-in console would
// otherwise take for one started on the panel, before the stop and after it.
TEST_F(ServiceScenario, theCorrectionRunIsNeverTakenForAPanelProgram) {
    rig.windows.loggedIn = true;
    TemperatureCorrectionRun& run = procedures().correctionRun();
    ASSERT_TRUE(run.start());
    for (int second = 0; second < 30 && rig.furnace.status().mode != FurnaceMode::Program; ++second)
        rig.runFor(seconds(1));
    ASSERT_EQ(rig.furnace.status().mode, FurnaceMode::Program);
    rig.ticks(5);
    EXPECT_TRUE(operation().is(ServiceOp::TemperatureAdjustment));

    run.stop();
    rig.ticks(5);

    // No console window may open, neither while the test firing runs nor after it stops.
    EXPECT_EQ(rig.windows.consoleShown, 0);
    EXPECT_FALSE(programRuns(rig.furnace.run()));
    EXPECT_TRUE(operation().is(ServiceOp::None));
    EXPECT_EQ(run.state(), CorrectionRunState::Idle);
}

TEST_F(ServiceScenario, theCorrectionRunCountsTheHoldDown) {
    TemperatureCorrectionRun& run = procedures().correctionRun();
    ASSERT_TRUE(run.start());
    for (int second = 0; second < 3600 && run.state() != CorrectionRunState::Holding; ++second) {
        // No hold countdown is shown before the holding stage.
        EXPECT_EQ(run.holdSecondsLeft(), 0);
        rig.runFor(seconds(1));
    }
    ASSERT_EQ(run.state(), CorrectionRunState::Holding);
    rig.runFor(seconds(30));

    const std::uint16_t zoneTime = rig.furnace.status().zoneTime;
    EXPECT_GT(zoneTime, 0);
    // The countdown is 600 seconds minus the zone time; a zone time of 30 leaves 570.
    EXPECT_EQ(run.holdSecondsLeft(), 600 - zoneTime);
    ASSERT_TRUE(runUntilIdle(run, 3600));
    // The heat caption is reset once when the run ends.
    EXPECT_EQ(rig.windows.heatCaptionReset, 1);
}

TEST_F(ServiceScenario, theAutotestShowsEveryUnitPassedAtItsEnd) {
    Autotest& autotest = procedures().autotest();
    ASSERT_TRUE(autotest.start());
    bool heaterSeenUnderTest = false;
    for (int second = 0; second < 900 && autotest.running(); ++second) {
        rig.runFor(seconds(1));
        // The heater must be seen under test at least once along the way, not only passed at the
        // end.
        heaterSeenUnderTest |=
            autotest.units()[static_cast<std::size_t>(AutotestUnit::Heater)] == UnitState::Testing;
    }

    ASSERT_FALSE(autotest.running());
    EXPECT_TRUE(heaterSeenUnderTest);
    for (UnitState unit : autotest.units())
        EXPECT_EQ(unit, UnitState::Passed);
}

TEST_F(ServiceScenario, anAutotestCancelledAtOnceSendsTheStartThenTheStop) {
    Autotest& autotest = procedures().autotest();
    ASSERT_TRUE(autotest.start());
    autotest.stop();
    rig.ticks(2);

    // Even a stop given at once goes out after the start, so the furnace never misses the stop.
    const long started = firstSent(Command::StartAutotest);
    ASSERT_GE(started, 0);
    EXPECT_GT(sentAfter(Command::StopMode, started), started);
    EXPECT_TRUE(operation().is(ServiceOp::None));
}

TEST_F(ServiceScenario, theHeaterFiringRunsItsFiveHoursAndEndsWhenItsDialogCloses) {
    HeaterFiring& firing = procedures().heaterFiring();
    ASSERT_TRUE(firing.start());
    for (int second = 0; second < 7 * 3600 && firing.state() == HeaterFiringState::Firing; ++second)
        rig.runFor(seconds(1));
    ASSERT_EQ(firing.state(), HeaterFiringState::Fired);
    EXPECT_GT(rig.clock.steadyNow().time_since_epoch(), std::chrono::hours(5));
    rig.runFor(seconds(20));
    // The end is signalled by playing tada.wav.
    EXPECT_GT(std::count(rig.sound.played.begin(), rig.sound.played.end(),
                         std::pair<std::filesystem::path, bool>{"tada.wav", false}),
              0);

    EXPECT_TRUE(firing.close()); // no question once fired
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    EXPECT_TRUE(rig.dialogs.shown.empty());
    EXPECT_TRUE(operation().is(ServiceOp::None));
    // Closing sends a StopMode although the firing had already finished.
    EXPECT_GT(sent(Command::StopMode), 0);
    expectLogbookEnd("heater-firing", "completed");
}

TEST_F(ServiceScenario, aHeaterFiringGoesOnWhenTheOperatorDeclinesToAbortIt) {
    HeaterFiring& firing = procedures().heaterFiring();
    ASSERT_TRUE(firing.start());
    rig.runFor(seconds(10));
    rig.dialogs.answers = {DialogAnswer::No};

    EXPECT_FALSE(firing.close());
    rig.ticks(2);

    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown.front().text, "Прервать обжиг нагревателя?");
    // The question defaults to No, and declining leaves the furnace firing with no StopMode sent.
    EXPECT_EQ(rig.dialogs.shown.front().defaultAnswer, DialogAnswer::No);
    EXPECT_TRUE(firing.running());
    EXPECT_EQ(sent(Command::StopMode), 0);
    EXPECT_EQ(rig.furnace.status().mode, FurnaceMode::HeaterFiring);
}

TEST_F(ServiceScenario, anEndWithoutTheParameterBlockIsLoggedWithoutIt) {
    DriveCalibration& calibration = procedures().driveCalibration();
    ASSERT_TRUE(calibration.start());
    rig.ticks(3);
    // From here on the simulator stops replying to that command, so the parameter block can never
    // be read back.
    trainer("no-reply 51 always");

    calibration.stop();
    // After three times kTicksForParams the recorder has given up and written the entry without
    // the block.
    rig.ticks(3 * LogbookRecorder::kTicksForParams);

    EXPECT_FALSE(procedures().recorder().waiting());
    expectLogbookEnd("drive-calibration", "aborted");
    EXPECT_NE(logbook().back().find("\"params\": null}"), std::string::npos);
    // Giving up writes one entry, not one per retry.
    EXPECT_EQ(logbook().size(), 1u);
}

// A window or a tool command that wrote the parameter block leaves a "parameters" entry with
// the block as the furnace has it afterwards.
TEST_F(ServiceScenario, writtenParametersAreLoggedWithTheBlockReadAfterwards) {
    trainer("param overheat 201");
    // The written block is read back first, so the entry carries the overheat of 201 set by the
    // simulator command.
    procedures().recordParametersWritten();
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    expectLogbookEnd("parameters", "written");
    EXPECT_NE(logbook().back().find("\"overheat\": 201, "), std::string::npos) << logbook().back();
    EXPECT_FALSE(procedures().recorder().waiting());
}

} // namespace
} // namespace krn
