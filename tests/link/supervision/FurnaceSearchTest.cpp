/*
 * Tests the search for the furnace over HID devices and serial ports, driven through the
 * Supervised fixture with fake furnaces behind the ports. HID devices are tried first, and only
 * one whose vendor id, maker and product strings all match is opened. A paired serial number
 * rejects other furnaces after they identify themselves. Failing and silent ports are skipped in
 * order. Further cases cover the port dialog: a search that finds the furnace aborts it, each way
 * of closing it logs and opens its part, and a manual choice ends a running search.
 */
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::FakeFurnace;
using Lines = std::vector<std::string>;

HidCandidate hidDevice(std::string path, std::uint16_t vendor, std::optional<std::string> maker,
                       std::optional<std::string> product) {
    // Every candidate gets the same fourth field, so only vendor, maker, product and path differ
    // between devices.
    return {vendor, std::move(maker), std::move(product), std::string("0001"), std::move(path)};
}

class FurnaceSearchTest : public test::Supervised {
protected:
    // Runs a whole search, with every port's half-second wait.
    void searchToTheEnd() {
        poll.searchAtStartUp();
        // Eight probe waits cover more ports than any list in these tests, which holds at most
        // six.
        runFor(FurnaceSearch::kProbeWait * 8);
    }

    // controller is the furnace the searches should keep, and other is any other device behind a
    // port.
    FakeFurnace controller;
    FakeFurnace other;
};

TEST_F(FurnaceSearchTest, onlyTheHidDeviceOfTheMakerWithTheFurnacesProductIsOpened) {
    // the same vendor, but another maker; a device whose strings cannot be read; another
    // product of the maker; then the furnace
    ports.hidDevices = {
        {hidDevice("/dev/hidraw0", 0x0483, "STMicro", "KRN"), &other},
        {hidDevice("/dev/hidraw1", 0x0483, std::nullopt, std::nullopt), &other},
        {hidDevice("/dev/hidraw2", 0x0483, "KESTOR", "KRN-BOOT"), &other},
        {hidDevice("/dev/hidraw3", 0x0484, "KESTOR", "KRN"), &other},
        {hidDevice("/dev/hidraw4", 0x0483, "KESTOR", "KRN"), &controller},
    };
    // A serial port is listed only to show that it stays untouched once a HID device is found.
    ports.serialPorts.emplace_back("COM1", &other);
    searchToTheEnd();
    EXPECT_EQ(ports.openedDevices, Lines{"/dev/hidraw4"});
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(link.kind(), LinkKind::Hid);
    EXPECT_EQ(session.hidIdentity, "/dev/hidraw4");
    EXPECT_TRUE(ports.openedPorts.empty()); // HID first: the serial ports are not tried
    EXPECT_EQ(logCount(" USB успешно открыт."), 1);
    EXPECT_EQ(logCount(" Поиск устройства..."), 0);
    ticks(1);
    // One tick after the search, the poll cycle has already sent command 99 to the opened furnace.
    EXPECT_TRUE(controller.receivedCommand(99));
    EXPECT_FALSE(session.lostLinkWarned);
}

TEST_F(FurnaceSearchTest, pairedNumberClosesAnotherFurnaceAndGoesOnToTheNextPort) {
    search.setPairedSerialNumber(123456);
    other.serialNumber = 654321;
    // COM7 is never opened because COM6 already carries the paired number.
    ports.serialPorts = {{"COM5", &other}, {"COM6", &controller}, {"COM7", &controller}};
    searchToTheEnd();
    EXPECT_EQ(ports.openedPorts, (Lines{"COM5", "COM6"}));
    ASSERT_EQ(ports.closes.size(), 1u);
    EXPECT_EQ(ports.closes[0].first, "COM5");
    // The other furnace is opened, answers command 1 with its number, and is then closed with a
    // logged line before the search moves on.
    EXPECT_EQ(ports.closes[0].second, LinkCloser::Line::Logged);
    // COM5 answered who it is before it was closed
    EXPECT_TRUE(other.receivedCommand(1));
    EXPECT_EQ(logTexts(), (Lines{" Поиск устройства...", " COM5 успешно открыт.", " COM5 закрыт.",
                                 " COM6 успешно открыт."}));
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(link.status().serialNumber, 123456u);
}

TEST_F(FurnaceSearchTest, withoutPairingTheFirstPortWhoseFurnaceAnswersStaysOpen) {
    ports.serialPorts = {{"COM1", nullptr}, {"COM2", &other}, {"COM3", &controller}};
    ports.failingPort = "COM1";
    FakeFurnace silent;
    silent.answering = false;
    // Inserting at position 1 makes the probe order COM1, COM4, COM2, COM3. COM3 is never reached
    // because, without pairing, COM2 is the first to answer.
    ports.serialPorts.insert(ports.serialPorts.begin() + 1, {"COM4", &silent});
    searchToTheEnd();
    // COM1 cannot be opened, COM4 does not answer within half a second, COM2 answers
    EXPECT_EQ(ports.openedPorts, (Lines{"COM1", "COM4", "COM2"}));
    EXPECT_EQ(logTexts(),
              (Lines{" Поиск устройства...", " Ошибка: порт COM1 открыть не удалось.",
                     " COM4 успешно открыт.", " COM4 закрыт.", " COM2 успешно открыт."}));
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(session.portList, (Lines{"COM1", "COM4", "COM2", "COM3"}));
}

TEST_F(FurnaceSearchTest, aPairedHidFurnaceWithAnotherNumberIsClosedAndTheSerialPortsTried) {
    search.setPairedSerialNumber(123456);
    other.serialNumber = 654321;
    // The HID device carries the wrong number, so it is closed under the name USB and the serial
    // port that follows takes the link.
    ports.hidDevices = {{hidDevice("/dev/hidraw0", 0x0483, "KESTOR", "KRN"), &other}};
    ports.serialPorts = {{"COM2", &controller}};
    searchToTheEnd();
    EXPECT_EQ(ports.openedDevices, Lines{"/dev/hidraw0"});
    ASSERT_FALSE(ports.closes.empty());
    EXPECT_EQ(ports.closes[0],
              (std::pair<std::string, LinkCloser::Line>{"USB", LinkCloser::Line::Logged}));
    EXPECT_EQ(logCount(" USB закрыт."), 1);
    EXPECT_EQ(link.kind(), LinkKind::Com);
    EXPECT_TRUE(link.isOpen());
}

TEST_F(FurnaceSearchTest, aFurnaceThatNeverIdentifiedIsNotTakenForThePairedOne) {
    // the paired furnace was open before; a silent device must not pass with its number
    search.setPairedSerialNumber(123456);
    ports.serialPorts = {{"COM1", &controller}};
    searchToTheEnd();
    ASSERT_EQ(link.status().serialNumber, 123456u);
    FakeFurnace silent;
    silent.answering = false;
    ports.serialPorts.clear();
    ports.hidDevices = {{hidDevice("/dev/hidraw0", 0x0483, "KESTOR", "KRN"), &silent}};
    // The second search starts directly rather than through searchAtStartUp, and two probe waits
    // are enough for its one device.
    search.SearchFurnacePort();
    runFor(FurnaceSearch::kProbeWait * 2);
    EXPECT_EQ(ports.openedDevices, Lines{"/dev/hidraw0"});
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(logCount(" USB закрыт."), 1);
    EXPECT_EQ(logCount(" печь не найдена."), 1);
}

TEST_F(FurnaceSearchTest, nothingFoundIsLoggedAndOnlyAFoundFurnaceClearsTheLostLinkNotice) {
    ports.serialPorts = {{"COM1", nullptr}};
    ports.failingPort = "COM1";
    searchToTheEnd();
    EXPECT_EQ(logCount(" печь не найдена."), 1);
    // Finding nothing leaves the lost-link notice in place, and polling starts all the same.
    EXPECT_TRUE(session.lostLinkWarned);
    EXPECT_TRUE(pollTimer.isActive()); // polling starts whatever the search found
}

TEST_F(FurnaceSearchTest, aSearchThatFindsTheFurnaceClosesTheShowingPortDialog) {
    ports.serialPorts = {{"COM3", &controller}};
    session.lostLinkWarned = true;
    // whileOpen runs while the dialog is showing: the search started there finds COM3 and aborts
    // the dialog. ManualSelectPort therefore returns Abort and logs no 'not chosen' line.
    portDialog.whileOpen = [this] {
        poll.searchAtStartUp();
        runFor(FurnaceSearch::kProbeWait * 2);
    };
    EXPECT_EQ(manual.ManualSelectPort(), PortDialogResult::Abort);
    EXPECT_EQ(portDialog.aborts, 1);
    EXPECT_TRUE(link.isOpen());
    EXPECT_FALSE(session.lostLinkWarned);
    EXPECT_EQ(logCount("Порт не выбран."), 0);
}

struct DialogCase {
    const char* name;
    PortDialogResult result;
    std::vector<std::string> lines; // after the furnace on COM1 was found
    bool openOnCom2;
    bool portListShown;
};

class ManualSelectionTest : public FurnaceSearchTest,
                            public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ManualSelectionTest, eachWayOfClosingThePortDialogDoesItsPart) {
    const DialogCase& c = GetParam();
    ports.serialPorts = {{"COM1", &controller}, {"COM2", &other}};
    searchToTheEnd();
    // The log is cleared after the search, so each case compares only the lines the dialog caused.
    log.clear();
    session.lostLinkWarned = true;
    portDialog.choice = {c.result, "COM2"};
    // For Abort the dialog closes itself while it is showing, rather than returning its set
    // choice.
    if (c.result == PortDialogResult::Abort)
        portDialog.whileOpen = [this] {
            portDialog.closeWithAbort();
        };
    EXPECT_EQ(manual.mmPortClick(true), c.result);
    EXPECT_EQ(logTexts(), c.lines);
    // The && keeps openedPorts.back() from being read unless the link is open.
    EXPECT_EQ(link.isOpen() && ports.openedPorts.back() == "COM2", c.openOnCom2);
    EXPECT_EQ(session.portListShown, c.portListShown);
    EXPECT_FALSE(session.lostLinkWarned);
}

// Ok closes COM1 and opens COM2, and Cancel logs that no port was chosen and shows the port list.
// Abort logs only the opening line. All three clear the lost-link notice.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ManualSelectionTest,
    ::testing::Values(
        DialogCase{"ok",
                   PortDialogResult::Ok,
                   {" Установка порта соединения.", " COM1 закрыт.", " COM2 успешно открыт."},
                   true,
                   false},
        DialogCase{"cancel",
                   PortDialogResult::Cancel,
                   {" Установка порта соединения.", " Порт не выбран."},
                   false,
                   true},
        DialogCase{
            "abort", PortDialogResult::Abort, {" Установка порта соединения."}, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FurnaceSearchTest, choosingAPortEndsARunningSearch) {
    FakeFurnace silent;
    silent.answering = false;
    ports.serialPorts = {{"COM1", &silent}, {"COM2", &silent}, {"COM3", &controller}};
    poll.searchAtStartUp();
    runFor(100ms); // COM1 is being probed
    ASSERT_TRUE(search.running());
    portDialog.choice = {PortDialogResult::Ok, "COM3"};
    // The chosen port ends the search, so COM2 is never probed, and COM3 is not judged as the
    // search's own probe.
    manual.ManualSelectPort();
    EXPECT_FALSE(search.running());
    runFor(FurnaceSearch::kProbeWait * 4);
    // the search did not go on to COM2 nor judge COM3 as its own probe
    EXPECT_EQ(ports.openedPorts, (Lines{"COM1", "COM3"}));
    EXPECT_TRUE(link.isOpen());
    EXPECT_TRUE(pollTimer.isActive());
}

} // namespace
} // namespace krn
