#include "app/ConsoleComposition.h"
#include "core/Clock.h"
#include "core/TextEncoding.h"
#include "programs/ProgramFiles.h"
#include "run/ZoneTable.h"
#include "service/ServiceProcedures.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeFileDialogs.h"
#include "support/fakes/FakeSound.h"
#include "ui/LibraryList.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/StatusLine.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace krn {
namespace {

using namespace std::chrono_literals;

// The console composed as main composes it, in real time, against the simulator process it
// starts itself (--simulate) or that a test starts beside it.
class ConsoleOnSimulator : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef KRN_FURNACE_SIM
        GTEST_SKIP() << "the simulator is not built on this platform";
#endif
    }

    static QString simulatorProgram() {
#ifdef KRN_FURNACE_SIM
        return QStringLiteral(KRN_FURNACE_SIM);
#else
        return {};
#endif
    }

    // Starts the console with the simulator of `model` running beside it.
    void startSimulated(const QString& model, QStringList extra = {}) {
        ConsoleOptions options;
        options.simulate = true;
        options.simulatorProgram = simulatorProgram();
        options.simulatorArguments =
            QStringList{
                "--model", model, "--serial", "123456", "--firmware", "3.2", "--start-temperature",
                "350"} +
            extra;
        start(std::move(options));
    }
    void start(ConsoleOptions options) {
        console = std::make_unique<ConsoleComposition>(clock, folder.path(), dialogs, sound,
                                                       std::move(options));
        console->start();
    }

    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
    }

    TForm1& form() {
        return console->windows().console();
    }
    QString panel(int index) {
        return form().statusLine().panelText(index);
    }
    QString label(const char* name) {
        return form().findChild<QLabel*>(name)->text();
    }
    const FurnaceStatus& status() {
        return console->furnace().furnace().status();
    }

    // The log's lines, oldest first, without their time of day.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        const auto& lines = console->model().log.lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            texts.push_back(line->substr(8));
        return texts;
    }
    bool logged(const std::string& text) const {
        const auto texts = logTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Types each text into the entry dialog's next openings and confirms it.
    void typeIntoEntryDialog(std::deque<QString> texts) {
        auto* timer = new QTimer(&form());
        QObject::connect(timer, &QTimer::timeout, [this, timer, texts]() mutable {
            TAddMass& dialog = form().entryDialog();
            if (!dialog.isVisible())
                return;
            dialog.findChild<QLineEdit*>("edtMass")->setText(texts.front());
            texts.pop_front();
            if (texts.empty())
                timer->deleteLater();
            dialog.findChild<QPushButton*>("btnMass")->click();
        });
        timer->start(10);
    }

    test::TempFolder folder;
    SystemClock clock;
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    std::unique_ptr<ConsoleComposition> console;
};

TEST_F(ConsoleOnSimulator, theConsoleFindsTheSimulatorByItselfAndShowsItsState) {
    startSimulated("24");
    ASSERT_TRUE(console->simulator().isRunning())
        << console->simulator().errorText(console->model().catalogue);
    ASSERT_TRUE(waitFor([&] { return panel(0) == "КРН 2.0 СТУДИО-ПРЕСС v: 3.02"; }))
        << panel(0).toStdString();
    // Status, mode and zone time come in over the first poll ticks.
    ASSERT_TRUE(waitFor([&] {
        return panel(1) == "поддержание" && !panel(2).isEmpty() && !panel(3).isEmpty() &&
               !form().speedButton("sbTemperature")->text().isEmpty();
    }));
    EXPECT_EQ(panel(2), "0");
    EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d$").match(panel(3)).hasMatch())
        << panel(3).toStdString();

    // The captions show what the furnace reported: a muffle held at about 350 °C, no vacuum.
    const QString temperature = form().speedButton("sbTemperature")->text();
    const auto degrees = QRegularExpression("^T=(\\d+)°C$").match(temperature);
    ASSERT_TRUE(degrees.hasMatch()) << temperature.toStdString();
    EXPECT_GE(degrees.captured(1).toInt(), 300);
    EXPECT_LE(degrees.captured(1).toInt(), 420);
    EXPECT_TRUE(QRegularExpression("^\\*?P=\\d+%$")
                    .match(form().speedButton("sbPressure")->text())
                    .hasMatch());
    EXPECT_EQ(label("lblChamber"), "Камера закрыта");
    EXPECT_EQ(label("lblPacketErr"), "PacketERR=0");

    // It was found under the simulator's stable name, by the start-up search; the caption
    // names the furnace, the port and nobody logged in, each second.
    const std::string link = console->simulatorLink().string();
    const QString caption =
        QString::fromStdString("КРН 2.0 СТУДИО-ПРЕСС v: 3.02 - " + link + " - ");
    EXPECT_TRUE(waitFor([&] { return form().windowTitle() == caption; }))
        << form().windowTitle().toStdString();
    EXPECT_TRUE(logged(" Поиск устройства..."));
    EXPECT_TRUE(logged(" " + link + " успешно открыт."));
    EXPECT_FALSE(logged(" Потеряна связь с КРН"));

    // The views follow the language.
    form().mmEnglishClick();
    ASSERT_TRUE(waitFor([&] { return panel(1) == "T°C Support"; }));
    EXPECT_EQ(panel(0), "KRN 2.0 STUDIO-PRESS v: 3.02");
    EXPECT_EQ(label("lblChamber"), "Chamber closed");
}

TEST_F(ConsoleOnSimulator, versionShowsTheIdentityTheFurnaceReported) {
    startSimulated("24");
    ASSERT_TRUE(waitFor([&] { return status().identified; }));
    form().menuItem("mmVersion")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "КРН 2.0 СТУДИО-ПРЕСС");
    EXPECT_EQ(dialogs.shown[0].text, "v: 3.02\n14/03/2024\nSN: 123456");
}

// Ctrl+N: the chamber closes and the furnace goes to sleep; the console then tells the operator,
// opens the chamber when he answers and calls him with the chime to take the work off.
TEST_F(ConsoleOnSimulator, nightModeFromTheMenuPutsTheFurnaceToSleepAndTheConsoleCallsTheOperator) {
    startSimulated("24");
    ASSERT_TRUE(waitFor([&] { return status().identified && status().modeReceived; }));
    dialogs.answers = {DialogAnswer::Yes};
    QAction* nightMode = form().menuItem("mmNightMode");
    ASSERT_EQ(nightMode->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    nightMode->trigger();

    ASSERT_TRUE(waitFor([&] { return logged("Снимите работу!"); }));
    EXPECT_TRUE(logged("Спящий режим"));
    EXPECT_TRUE(logged("Спящий режим прерван."));
    ASSERT_GE(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "Перейти в Ночной режим?");
    EXPECT_EQ(dialogs.shown[1].caption, "Спящий режим");
    EXPECT_EQ(dialogs.shown[2].text, "Снимите работу!");
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_TRUE(sound.played[0].second) << "looped";
    EXPECT_TRUE(std::filesystem::is_regular_file(sound.played[0].first));
    EXPECT_FALSE(sound.playing) << "stopped when the operator answered";
    // The furnace left night mode on the stop that ended it.
    EXPECT_TRUE(waitFor([&] { return panel(1) == "поддержание"; }));
}

// The welcome window's night mode as an operator leaves the furnace for the night: log in, [3],
// Yes to night mode, Yes to switching the computer off. The computer goes off (here: the log says
// it would) only once the close and night-mode commands have left for the furnace.
TEST_F(ConsoleOnSimulator, theWelcomeNightKeySwitchesOffOnlyAfterTheFurnaceHasItsCommands) {
    startSimulated("24");
    ASSERT_TRUE(waitFor([&] { return status().identified && status().modeReceived; }));
    test::FakeFileDialogs files;
    files.toOpen.push_back(std::nullopt);
    form().programLibrary().setProgramFileDialogs(files);
    TFormWelcome& welcome = console->windows().welcome();
    typeIntoEntryDialog({"Лаборант", "1234"});
    welcome.findChild<QPushButton*>("btnAddUser")->click();
    ASSERT_TRUE(console->model().login.loggedIn());

    const std::string powerOff = " Симуляция: здесь компьютер был бы выключен.";
    std::optional<bool> commandsUnsentAtPowerOff;
    console->model().log.setOnLineAdded([&](const std::string& line) {
        if (line.ends_with(powerOff))
            commandsUnsentAtPowerOff = console->furnace().furnace().nightModeUnsent();
    });
    dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    welcome.show();
    welcome.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&welcome));
    QTest::keyClick(&welcome, Qt::Key_3);

    ASSERT_TRUE(waitFor([&] { return commandsUnsentAtPowerOff.has_value(); }));
    EXPECT_FALSE(*commandsUnsentAtPowerOff);
    ASSERT_GE(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Перейти в Ночной режим?");
    EXPECT_EQ(dialogs.shown[1].text, "Выключить Пульт управления?");
    // The furnace took the commands: it reports night mode.
    EXPECT_TRUE(waitFor([&] { return logged("Спящий режим"); }));
}

// The console as composed keeps its calibration logbook in the program folder: a drive
// calibration on the simulator, sped up, leaves its line there.
TEST_F(ConsoleOnSimulator, aCalibrationLeavesItsLineInTheConsolesLogbook) {
    startSimulated("24", {"--speed", "20"});
    ASSERT_TRUE(waitFor([&] { return status().identified && status().modeReceived; }));
    ASSERT_TRUE(console->furnace().furnace().procedures().driveCalibration().start());

    const auto logbook = folder.path() / "Service" / "calibration-logbook.jsonl";
    std::string line;
    ASSERT_TRUE(waitFor(
        [&] {
            std::ifstream file(logbook);
            return static_cast<bool>(std::getline(file, line));
        },
        60s))
        << "no logbook line in " << logbook;
    EXPECT_NE(line.find(R"("serial": 123456, "model": 24, "procedure": "drive-calibration", )"
                        R"("result": "completed")"),
              std::string::npos)
        << line;
}

TEST_F(ConsoleOnSimulator, aPortNamedOnTheCommandLineIsOpenedWithoutASearch) {
    SimulatorProcess furnace;
    ASSERT_TRUE(furnace.start(simulatorProgram(), {"--no-control", "--model", "23"}));
    const std::string port = furnace.portPath().toStdString();
    ConsoleOptions options;
    options.port = port;
    start(std::move(options));
    ASSERT_TRUE(waitFor([&] { return status().identified; }));
    EXPECT_TRUE(logged(" " + port + " успешно открыт."));
    EXPECT_FALSE(logged(" Поиск устройства..."));
    ASSERT_TRUE(waitFor([&] { return panel(0).startsWith("КРН 2.0 СТУДИО v: "); }));
    EXPECT_TRUE(waitFor([&] {
        return form().windowTitle() == panel(0) + " - " + furnace.portPath() + " - ";
    })) << form().windowTitle().toStdString();
}

TEST_F(ConsoleOnSimulator, theSendCommandProgramsTheControllerWithTheWholeLibrary) {
    startSimulated("23", {"--unpaced"});
    ASSERT_TRUE(waitFor([&] { return status().identified && status().modeReceived; }));
    ConsoleModel& model = console->model();
    ProgramFiles files(model.programs, model.programSettings, model.catalogue,
                       [&model](const std::string& line) { model.log.add(line); });
#ifdef KRN_FACTORY_LIBRARY
    files.AutoOpenFileMass(KRN_FACTORY_LIBRARY);
#endif
    const int layers = model.programs.library().rowCount();
    ASSERT_GT(layers, 20);

    QAction* send = form().menuItem("mmSend");
    ASSERT_TRUE(send->isEnabled());
    send->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u); // the reminder where the furnace loads programs
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::OkCancel);
    EXPECT_FALSE(send->isEnabled()); // until the transfer ends

    ASSERT_TRUE(waitFor([&] { return logged(" Все программы успешно переданы."); }, 120s));
    // Every step of the transfer is in the log, in its order.
    std::vector<std::string> expected{" названия масс переданы.", " слои переданы."};
    for (int record = 1; record <= layers; ++record) {
        expected.push_back(" Начало передачи программы №" + std::to_string(record));
        expected.push_back(" Программа №" + std::to_string(record) + " успешно передана.");
    }
    expected.emplace_back(" Все программы успешно переданы.");
    const std::vector<std::string> texts = logTexts();
    auto at = texts.begin();
    for (const std::string& line : expected) {
        at = std::find(at, texts.end(), line);
        ASSERT_NE(at, texts.end()) << "missing or out of order: " << line;
    }
    EXPECT_FALSE(logged(" Ошибка: пульт не отвечает."));
    EXPECT_TRUE(waitFor([&] { return send->isEnabled(); }, 2s));
}

// A firing started from the standard console against the simulator at twenty times its speed,
// with the cable out for about twenty seconds in the middle: the run goes on and the day's log
// file has each zone's line once, in the order of the zones.
TEST_F(ConsoleOnSimulator, aFiringSurvivesAPulledCableAndLogsEachZoneOnce) {
    // The end step held for 60 of the furnace's seconds, three of the console's, so that the
    // one-second cycle sees the last zone.
    startSimulated("23", {"--speed", "20", "--end-hold", "60"});
    ASSERT_TRUE(waitFor([&] { return status().identified && status().modeReceived; }));
    // No report at the finish: Yes would open the print dialog.
    dialogs.rule = test::BoxRule::No;
    ConsoleModel& model = console->model();
    ProgramFiles files(model.programs, model.programSettings, model.catalogue,
                       [&model](const std::string& line) { model.log.add(line); });
    files.AutoOpenFileMass(KRN_TEST_DATA_DIR "/programs/two_layers.krn");
    ProgramPanel& lists = form().programLibrary().programPanel();
    lists.masses()->setCurrentRow(0);
    emit lists.massChosen(0);
    emit lists.layerChosen(0);
    ASSERT_FALSE(model.programs.currentLayer().isPressing());
    const ProgParam layer = model.programs.currentLayer();

    QToolButton* start = form().speedButton("sbStartPrg");
    ASSERT_TRUE(waitFor([&] { return start->isEnabled(); }));
    start->click();
    const RunState& run = console->furnace().furnace().run();
    ASSERT_TRUE(programRuns(run));
    ASSERT_TRUE(waitFor([&] { return run.shownZone >= 9; }, 60s));
    // Twenty seconds of the console's time are 400 of the furnace's.
    console->simulator().command("unplug 400");
    ASSERT_TRUE(waitFor([&] { return !programRuns(run); }, 180s));

    std::ifstream file(model.log.currentFile(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::istringstream lines(encoding::fromUtf16LeBytes(bytes.str()));
    std::vector<int> zones;
    for (std::string line; std::getline(lines, line);)
        for (std::uint8_t zone = 0; zone <= finishZone(RunKind::Firing); ++zone) {
            const std::optional<ZoneRow> row = zoneRow(RunKind::Firing, zone);
            if (!row->text.empty() &&
                line.substr(8) == " -" + zoneText(row->text, layer, Language::Russian)) {
                zones.push_back(row->shownAs);
                break;
            }
        }
    ASSERT_FALSE(zones.empty());
    EXPECT_EQ(zones.front(), 2);
    EXPECT_EQ(zones.back(), 19);
    EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
    EXPECT_EQ(std::adjacent_find(zones.begin(), zones.end()), zones.end());
    EXPECT_TRUE(logged(" Потеряна связь с КРН"));
    EXPECT_TRUE(logged(" Связь восстановлена, программа продолжается."));

    // Its telemetry file, named for the furnace with nobody logged in, holds the whole curve.
    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Telemetry"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].filename().string().starts_with("23_123456_"));
    EXPECT_TRUE(saved[0].filename().string().ends_with("_.tmt"));
    EXPECT_EQ(readProgramFile(saved[0]).content.telemetry, run.samples.values());
}

} // namespace
} // namespace krn
