/*
 * Unit tests of how the link picks and sends commands, using the LinkTest fixture. raise marks a
 * request pending. dispatch or sendNext takes the most urgent pending request and writes its frame
 * to the sink. answer feeds the reply that frees the link for the next command. drain returns the
 * command codes sent, in order. The tests pin down the precedence order, single sending of a
 * duplicate request, one command in flight at a time, the argument and payload of each command,
 * doubling of 0xFF on the wire, the chunked transfers that stay pending, and the hold after a
 * stop.
 */
#include "support/LinkTestFixture.h"
#include "support/fakes/FakeProgramming.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;
using test::LinkTest;
using test::payloadOf;

using DispatchTest = LinkTest;

// Raised in one order and sent in another: open chamber 10, clock 15, identify 1, support
// temperature 4, mode 99, status 3, stop 2. The sending order is the link's precedence, not the
// order of raising.
TEST_F(DispatchTest, mostUrgentPendingRequestGoesFirst) {
    link.raise(Request::Stop);
    link.raise(Request::Status);
    link.raise(Request::Identify);
    link.raise(Request::Clock);
    link.raise(Request::Mode);
    link.raise(Request::ReadSupportTemperature);
    link.raise(Request::OpenChamber);
    // open chamber (10) also asks for the status, which is already pending: sent once
    EXPECT_EQ(drain(), (Bytes{10, 15, 1, 4, 99, 3, 2}));
}

// A pending request is a flag, not a queue entry, so raising it again before it is sent adds
// nothing.
TEST_F(DispatchTest, requestRaisedTwiceBeforeSendingGoesOnce) {
    link.raise(Request::ZoneTime);
    link.raise(Request::ZoneTime);
    EXPECT_EQ(drain(), (Bytes{56}));
}

// While a reply is awaited, dispatch returns false and sends nothing, even for a stop raised
// later. The reply to 99 ends the wait, after which status 3 goes before stop 2.
TEST_F(DispatchTest, oneCommandInFlightUntilItsReplyArrives) {
    link.raise(Request::Status);
    link.raise(Request::Mode);
    ASSERT_TRUE(sendNext());
    EXPECT_EQ(sink.last().command, 99);
    EXPECT_TRUE(link.awaitingReply());
    EXPECT_FALSE(link.dispatch());
    EXPECT_TRUE(link.isPending(Request::Status));
    // a request raised meanwhile waits too
    link.raise(Request::Stop);
    EXPECT_FALSE(link.dispatch());

    answer(99, {0, 0, 0});
    EXPECT_FALSE(link.awaitingReply());
    EXPECT_EQ(drain(), (Bytes{3, 2}));
}

// Pause goes out as command 17 with argument 3, and the link keeps both as its pending command and
// argument after sending.
TEST_F(DispatchTest, pendingCommandAndArgumentAreTheLastTaken) {
    link.raise(Request::Pause);
    ASSERT_TRUE(sendNext());
    EXPECT_EQ(link.pendingCommand(), 17);
    EXPECT_EQ(link.state().pendingArgument, 3);
    EXPECT_EQ(observer.sent, (Bytes{17}));
}

// Closing the link blocks sending without dropping the request, so reopening as COM sends status
// 3.
TEST_F(DispatchTest, closedLinkSendsNothingAndKeepsTheRequest) {
    link.linkClosed();
    link.raise(Request::Status);
    EXPECT_FALSE(link.dispatch());
    EXPECT_TRUE(sink.writes.empty());
    EXPECT_TRUE(link.isPending(Request::Status));
    link.linkOpened(LinkKind::Com);
    EXPECT_EQ(drain(), (Bytes{3}));
}

// chamberState is ORed into the fourth byte of a status reply; argument is the byte the chamber
// command must then carry.
struct ChamberCase {
    Request request;
    std::uint8_t chamberState;
    std::uint8_t argument;
};

// Each case first answers a status read so the link knows the chamber state, then raises the
// chamber command. For open, states 0, 3 and 4 give 2 and states 1 and 2 give 0. For close, states
// 0 and 4 give 1 and states 1 and 2 give 0. Both requests send command 10 and also raise a status
// read, which is answered and drained before the next case.
TEST_F(DispatchTest, chamberCommandStopsAMovingChamber) {
    const ChamberCase cases[] = {
        {Request::OpenChamber, 0, 2},  {Request::OpenChamber, 1, 0},  {Request::OpenChamber, 2, 0},
        {Request::OpenChamber, 3, 2},  {Request::OpenChamber, 4, 2},  {Request::CloseChamber, 0, 1},
        {Request::CloseChamber, 1, 0}, {Request::CloseChamber, 2, 0}, {Request::CloseChamber, 4, 1},
    };
    for (const ChamberCase& c : cases) {
        // other state bits (pump, heater) do not count as moving
        answer(3, {0, 0, 0, static_cast<std::uint8_t>(0x28 | c.chamberState), 0});
        link.raise(c.request);
        const auto sent = sendNext();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->command, 10);
        EXPECT_EQ(payloadOf(*sent), Bytes{c.argument}) << "state " << int{c.chamberState};
        EXPECT_TRUE(link.isPending(Request::Status));
        answer(10, {});
        drain();
    }
}

// Each press sends 11 with the opposite of the previous argument, starting from 1.
TEST_F(DispatchTest, heaterCommandAlternatesOnAndOff) {
    Bytes arguments;
    for (int press = 0; press < 3; ++press) {
        link.raise(Request::Heater);
        const auto sent = sendNext();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->command, 11);
        arguments.push_back(sent->data[0]);
        answer(11, {});
    }
    EXPECT_EQ(arguments, (Bytes{1, 0, 1}));
}

// The second cooler raise replaces the argument 1 with 0x21, and cooler 20 precedes press valve
// 13, each with its own argument.
TEST_F(DispatchTest, givenArgumentIsTheLastOneRaised) {
    link.raise(Request::Cooler, 1);
    link.raise(Request::Cooler, 0x21);
    link.raise(Request::PressValve, 7);
    ASSERT_TRUE(sendNext());
    EXPECT_EQ(sink.last().command, 20);
    EXPECT_EQ(payloadOf(sink.last()), Bytes{0x21});
    answer(20, {});
    ASSERT_TRUE(sendNext());
    EXPECT_EQ(sink.last().command, 13);
    EXPECT_EQ(payloadOf(sink.last()), Bytes{7});
}

// name labels the instance; payload is the data expected after the length byte.
struct PayloadCase {
    const char* name;
    Request request;
    std::uint8_t command;
    Bytes payload;
};

// gtest prints a parameter through PrintTo when it is found, so failures show the case name
// instead of raw bytes.
void PrintTo(const PayloadCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandPayloads : public LinkTest, public ::testing::WithParamInterface<PayloadCase> {};

// The status fields that commands read are filled first. Support temperature 0x0514 goes out low
// byte first as 0x14, 0x05. The clock is reordered to seconds, minutes, hours, weekday, day,
// month, year. Economy 92 is sent as is to set it and with bit 0x80 to read it. Every frame goes
// to address 1.
TEST_P(CommandPayloads, carryTheirArgumentOrValues) {
    FurnaceStatus& status = link.status();
    status.supportTemperatureToWrite = 0x0514;
    status.clockToSet = {13, 45, 59, 31, 12, 25}; // 13:45(:59), 31.12.25
    status.economySetting = 92;
    for (std::size_t i = 0; i < status.controllerParams.size(); ++i)
        status.controllerParams[i] = static_cast<std::uint8_t>(0xA0 + i);

    const PayloadCase& c = GetParam();
    link.raise(c.request);
    const auto sent = sendNext();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->address, 1);
    EXPECT_EQ(sent->command, c.command);
    EXPECT_EQ(payloadOf(*sent), c.payload);
}

// The payload expected for writeParameters: 38 bytes counting up from 0xA0, the same pattern the
// test writes into the controller parameters.
Bytes parameterBlock() {
    Bytes block(38);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(0xA0 + i);
    return block;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandPayloads,
    ::testing::Values(
        PayloadCase{"identify", Request::Identify, 1, {}},
        PayloadCase{"stop", Request::Stop, 2, {}}, PayloadCase{"status", Request::Status, 3, {}},
        PayloadCase{"readSupport", Request::ReadSupportTemperature, 4, {}},
        PayloadCase{"writeSupport", Request::WriteSupportTemperature, 5, {0x14, 0x05}},
        PayloadCase{"pump", Request::Pump, 12, {2}},
        PayloadCase{"readClock", Request::Clock, 15, {}},
        // seconds 0, minutes, hours, day of the week 0, day, month, year
        PayloadCase{"setClock", Request::SetClock, 16, {0, 45, 13, 0, 31, 12, 25}},
        PayloadCase{"pause", Request::Pause, 17, {3}},
        PayloadCase{"reperTuning", Request::ReperTuning, 39, {}},
        PayloadCase{"reperTest", Request::ReperTest, 40, {}},
        PayloadCase{"vacuumCalibration", Request::VacuumCalibration, 42, {}},
        PayloadCase{"vacuumProgress", Request::VacuumCalibrationProgress, 43, {}},
        PayloadCase{"driveCalibration", Request::DriveCalibration, 44, {}},
        PayloadCase{"driveProgress", Request::DriveCalibrationProgress, 45, {}},
        PayloadCase{"autotest", Request::Autotest, 46, {}},
        PayloadCase{"autotestProgress", Request::AutotestProgress, 47, {}},
        PayloadCase{"reperProgress", Request::ReperProgress, 48, {}},
        PayloadCase{"readParameters", Request::ReadParameters, 51, {}},
        PayloadCase{"writeParameters", Request::WriteParameters, 52, parameterBlock()},
        PayloadCase{"adc", Request::Adc, 55, {}},
        PayloadCase{"zoneTime", Request::ZoneTime, 56, {}},
        PayloadCase{"ambient", Request::Ambient, 57, {}},
        PayloadCase{"remaining", Request::RemainingTime, 70, {}},
        PayloadCase{"setEconomy", Request::SetEconomy, 72, {92}},
        PayloadCase{"readEconomy", Request::ReadEconomy, 72, {92 | 0x80}},
        PayloadCase{"continuePressing", Request::ContinuePressing, 73, {}},
        PayloadCase{"overheat", Request::OverheatAdjustment, 74, {}},
        PayloadCase{"procedureProgress", Request::ProcedureProgress, 75, {}},
        PayloadCase{"nightMode", Request::NightMode, 76, {}},
        PayloadCase{"standBy", Request::StandBy, 78, {}},
        PayloadCase{"heaterFiring", Request::HeaterFiring, 86, {}},
        PayloadCase{"mode", Request::Mode, 99, {}}),
    [](const ::testing::TestParamInfo<PayloadCase>& param) { return param.param.name; });

// 0x01FF goes out low byte first as FF 01. The 0xFF is doubled on the wire, while the checksum
// counts it once and keeps the low byte of the sum.
TEST_F(DispatchTest, payloadFfBytesAreDoubledOnTheWire) {
    link.status().supportTemperatureToWrite = 0x01FF;
    link.raise(Request::WriteSupportTemperature);
    ASSERT_TRUE(sendNext());
    // 1 + 5 + 2 + 0xFF + 0x01 = 0x108
    EXPECT_EQ(sink.writes.back(), (Bytes{0xFF, 0x01, 0x05, 0x02, 0xFF, 0xFF, 0x01, 0x08}));
}

// With a programming source set, command 62 carries 88 bytes taken from it, checked at both ends.
TEST_F(DispatchTest, programTransfersTakeTheirPayloadFromTheTransfers) {
    test::FakeProgramming programming;
    link.setProgrammingSource(&programming);
    link.raise(Request::FiringProgramAndStart);
    const auto sent = sendNext();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->command, 62);
    ASSERT_EQ(sent->length, 88);
    EXPECT_EQ(sent->data[0], 62);
    EXPECT_EQ(sent->data[87], static_cast<std::uint8_t>(62 + 87));
}

// The mass-name chunk 110 is sent again after each answer, ahead of status, until it is withdrawn.
// Each answer is passed to the programming source as an acknowledgement.
TEST_F(DispatchTest, chunkedTransfersStayPendingUntilWithdrawn) {
    test::FakeProgramming programming;
    programming.payloadLength = 66;
    link.setProgrammingSource(&programming);
    link.raise(Request::MassNameChunk);
    link.raise(Request::Status);
    for (int chunk = 0; chunk < 3; ++chunk) {
        ASSERT_TRUE(sendNext());
        EXPECT_EQ(sink.last().command, 110);
        EXPECT_TRUE(link.isPending(Request::MassNameChunk));
        answer(110, {0});
    }
    EXPECT_EQ(programming.acks.size(), 3u);
    link.withdraw(Request::MassNameChunk);
    EXPECT_EQ(drain(), (Bytes{3}));
}

// Walks every request index. After a request is sent, only commands 110, 111 and 112 leave it
// pending. withdraw, giveUpOnReply and drain reset the link so that the next index starts from
// nothing pending.
TEST_F(DispatchTest, staysOnlyForTheThreeChunkedTransfers) {
    test::FakeProgramming programming;
    link.setProgrammingSource(&programming);
    for (std::size_t i = 0; i < kRequestCount; ++i) {
        const auto request = static_cast<Request>(i);
        link.raise(request);
        ASSERT_TRUE(sendNext());
        const std::uint8_t command = sink.last().command;
        const bool stays = command == 110 || command == 111 || command == 112;
        EXPECT_EQ(link.isPending(request), stays) << "command " << int{command};
        link.withdraw(request);
        link.giveUpOnReply();
        drain(); // a chamber command also asks for the status
    }
}

// Without a programming source, program transfers are dropped at dispatch instead of being sent,
// so only status goes out.
TEST_F(DispatchTest, programTransfersWithoutTransfersAreWithdrawnUnsent) {
    link.raise(Request::LayerNameChunk);
    link.raise(Request::FiringProgram);
    link.raise(Request::Status);
    EXPECT_EQ(drain(), (Bytes{3}));
    EXPECT_FALSE(link.isPending(Request::LayerNameChunk));
    EXPECT_FALSE(link.isPending(Request::FiringProgram));
}

// A stop answered with 1 blocks dispatch for 500 ms from the answer: at 499 ms it is still
// blocked, and at 500 ms the status goes.
TEST_F(DispatchTest, stopAnsweredWithOneHoldsTheNextCommandHalfASecond) {
    link.raise(Request::Stop);
    ASSERT_TRUE(sendNext());
    answer(2, {1});
    link.raise(Request::Status);
    EXPECT_FALSE(link.dispatch());
    clock.advance(std::chrono::milliseconds(499));
    EXPECT_FALSE(link.dispatch());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(link.dispatch());
}

TEST_F(DispatchTest, stopAnsweredWithZeroHoldsNothing) {
    link.raise(Request::Stop);
    ASSERT_TRUE(sendNext());
    answer(2, {0});
    link.raise(Request::Status);
    EXPECT_TRUE(link.dispatch());
}

} // namespace
} // namespace krn
