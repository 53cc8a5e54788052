#include "link/programming/StepProgram.h"

#include "support/TransferTestFixture.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::TransferTest;
using Words = std::array<std::uint16_t, StepProgram::kWordCount>;

// The words of a step program payload as it went over the link.
Words wordsOf(const LinkFrame& frame) {
    Words words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<std::uint16_t>(frame.data[2 * i] | (frame.data[2 * i + 1] << 8));
    return words;
}

ProgParam firingLayer(const ProgParam::Values& values, std::uint8_t flags) {
    ProgParam layer;
    layer.values = values;
    layer.flags = flags;
    return layer;
}

// A complete dental firing: every stage used, vacuum off as a time into the firing hold.
const ProgParam kFiring = firingLayer(
    {400, 2, 50, 3, 500, 1, 100, 2, 600, 4, 930, 55, 90, 700, 5, 2, 650, 1, 600, 30}, 1);

ProgParam pressingLayer() {
    return ProgParam::newPressingLayer(); // 700 °C, 950 °C at 60, 20:00 firing, 6:00 pressing, 1
}

class StepProgramLinkTest : public TransferTest {
protected:
    // Sends the layer with the request for model `model`; returns the frame that went out.
    LinkFrame sendLayer(const ProgParam& layer, Request request, std::uint8_t model) {
        current = layer;
        setModel(model);
        link.raise(request);
        const auto frame = sendNext();
        EXPECT_TRUE(frame);
        answer(frame->command, {});
        return *frame;
    }
};

TEST_F(StepProgramLinkTest, firingProgramForNewerControllersCarriesSecondsInTheParameterWord) {
    const LinkFrame frame = sendLayer(kFiring, Request::FiringProgram, 23);
    EXPECT_EQ(frame.command, 63);
    ASSERT_EQ(frame.length, 88);
    const Words expected{
        9,      12,  600,    30,  // vacuum on at the pre-heating hold, off in the firing hold
        0x1000, 0,   0x2000, 0,   // 0, 1
        0x4190, 240, 0x5000, 120, // 2 heat to 400, 3 hold 2 min
        0x41F4, 240, 0x3032, 3,   // 4 heat to 500, 5 table to 50 % in 3 min
        0x5000, 60,  0x4258, 240, // 6 hold 1 min, 7 heat to 600
        0x3064, 2,   0x5000, 240, // 8 table to 100 % in 2 min, 9 hold 4 min
        0x3064, 0,   0x43A2, 55,  // 10 table up, 11 heat to 930 at 55 °C/min
        0x5000, 90,  0x6000, 0,   // 12 firing hold 90 s, 13
        0x72BC, 5,   0x5000, 120, // 14 cool to 700 in 5 min, 15 tempering 2 min
        0x728A, 0,   0x1000, 0,   // 16 cool to 650, 17
        0x2000, 1,   0x8000, 0};  // 18 opening in 1 min, 19 end
    EXPECT_EQ(wordsOf(frame), expected);
}

TEST_F(StepProgramLinkTest, firingProgramForOlderControllersAddsSecondsIntoTheStepWord) {
    const Words words = wordsOf(sendLayer(kFiring, Request::FiringProgramAndStart, 22));
    struct Hold {
        std::size_t step;
        std::uint16_t word;
    };
    const Hold holds[] = {{3, 0x5078}, {6, 0x503C}, {9, 0x50F0}, {12, 0x505A}, {15, 0x5078}};
    for (const Hold& hold : holds) {
        const std::size_t at = StepProgram::kHeaderWords + 2 * hold.step;
        EXPECT_EQ(words[at], hold.word) << "step " << hold.step;
        EXPECT_EQ(words[at + 1], 0) << "step " << hold.step;
    }
    // everything but the holds is the same as for the newer controllers
    const Words newer = firingStepProgram(kFiring, 23).words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hold = (i >= 4) && (i % 2 == 0 ? words[i] >> 12 == 5 : words[i - 1] >> 12 == 5);
        if (!hold) {
            EXPECT_EQ(words[i], newer[i]) << "word " << i;
        }
    }
}

TEST_F(StepProgramLinkTest, tenMinuteHoldEncodingFollowsTheModelCode) {
    struct Case {
        std::uint8_t model;
        std::uint16_t stepWord;
        std::uint16_t parameter;
    };
    const Case cases[] = {{13, 0x5258, 0}, {22, 0x5258, 0}, {23, 0x5000, 600}, {26, 0x5000, 600}};
    ProgParam layer = kFiring;
    layer.values[1] = 10; // pre-drying hold, step 3
    for (const Case& c : cases) {
        const Words words = wordsOf(sendLayer(layer, Request::FiringProgram, c.model));
        EXPECT_EQ(words[10], c.stepWord) << "model " << int{c.model};
        EXPECT_EQ(words[11], c.parameter) << "model " << int{c.model};
    }
}

TEST(StepProgramTest, vacuumOnStageFollowsTheSwitchOnTemperature) {
    struct Case {
        std::uint16_t p18, p8, p6, p10;
        std::uint16_t stage;
    };
    const Case cases[] = {
        {600, 600, 100, 900, 9},  // at the pre-heating temperature with the table up
        {600, 600, 99, 900, 11},  // table not fully up: in the heat towards the firing
        {700, 600, 100, 900, 11}, // above the pre-heating temperature
        {500, 600, 100, 900, 0},  // below it: from the start
        {0, 600, 100, 900, 0},    // no vacuum temperature at all
        {900, 600, 100, 900, 12}, // at the firing temperature: in the firing hold
        {950, 600, 100, 900, 12},
    };
    for (const Case& c : cases) {
        ProgParam layer = kFiring;
        layer.values[18] = c.p18;
        layer.values[8] = c.p8;
        layer.values[6] = c.p6;
        layer.values[10] = c.p10;
        const StepProgram program = firingStepProgram(layer, 23);
        EXPECT_EQ(program.words[0], c.stage) << c.p18 << " " << c.p8 << " " << c.p6;
        EXPECT_EQ(program.words[2], c.p18);
    }
}

TEST(StepProgramTest, vacuumOffStageFollowsTheSwitchOffKind) {
    struct Case {
        std::uint16_t p19;
        std::uint8_t flags;
        std::uint16_t stage;
    };
    const Case cases[] = {
        {0, 0, 13},
        {0, 1, 13},   // no switch-off: after the firing, whatever the flags
        {30, 1, 12},  // a time into the firing hold
        {850, 0, 11}, // a temperature during the heat
    };
    for (const Case& c : cases) {
        ProgParam layer = kFiring;
        layer.values[19] = c.p19;
        layer.flags = c.flags;
        const StepProgram program = firingStepProgram(layer, 22);
        EXPECT_EQ(program.words[1], c.stage) << c.p19 << " flags " << int{c.flags};
        EXPECT_EQ(program.words[3], c.p19);
    }
}

TEST_F(StepProgramLinkTest, pressingProgramFollowsTheModelsTimeEncoding) {
    struct Case {
        std::uint8_t model;
        Words words;
    };
    const Case cases[] = {
        {23, {7,      9,    700,    360, 0x3064, 0,    0,      0, 0x42BC, 240,
              0x1000, 0,    0xB000, 0,   0x5000, 3600, 0x3064, 0, 0x43B6, 60,
              0x5000, 1200, 0xC000, 360, 0x1000, 0,    0x2000, 1, 0x8000, 0}},
        {22, {7,      9, 700,    360, 0x3064, 0, 0,      0, 0x42BC, 240,
              0x1000, 0, 0xB000, 0,   0x5708, 0, 0x3064, 0, 0x43B6, 60,
              0x54B0, 0, 0xC168, 0,   0x1000, 0, 0x2000, 1, 0x8000, 0}},
    };
    for (const Case& c : cases) {
        const LinkFrame frame =
            sendLayer(pressingLayer(), Request::PressingProgramAndStart, c.model);
        EXPECT_EQ(frame.command, 64);
        ASSERT_EQ(frame.length, 88);
        // words 30 to 43 are not read by the controller: zero
        EXPECT_EQ(wordsOf(frame), c.words) << "model " << int{c.model};
    }
}

TEST_F(StepProgramLinkTest, payloadIsTheCurrentLayerWhenTheCommandGoesOut) {
    current = kFiring;
    setModel(23);
    link.raise(Request::FiringProgram);
    current.values[0] = 450; // edited after the request, before the command went out
    const auto frame = sendNext();
    ASSERT_TRUE(frame);
    EXPECT_EQ(wordsOf(*frame)[8], 0x4000 + 450);
}

TEST_F(StepProgramLinkTest, timesBeyondTheOlderStepWordAreHeldAtItsLimitAndLogged) {
    // A pressing time of 100 minutes (from a file; the whole-layer check does not test it) is
    // 6000 s: added into the step word it would turn the press step into another kind.
    ProgParam layer = pressingLayer();
    layer.values[5] = 100;
    const Words words = wordsOf(sendLayer(layer, Request::PressingProgram, 22));
    EXPECT_EQ(words[22], 0xCFFF);
    EXPECT_EQ(words[23], 0);
    EXPECT_EQ(words[3], 6000); // the header word has room for it
    EXPECT_TRUE(
        logHas(" Внимание: значения программы выходят за пределы контроллера и ограничены."));

    // the newer controllers take it whole
    messages.clear();
    const Words newer = wordsOf(sendLayer(layer, Request::PressingProgram, 23));
    EXPECT_EQ(newer[22], 0xC000);
    EXPECT_EQ(newer[23], 6000);
    EXPECT_TRUE(logTexts().empty());
}

TEST(StepProgramTest, valuesBeyondTheirWordsNeverSpillIntoTheStepKind) {
    struct Case {
        std::size_t param;
        std::uint16_t value;
        std::size_t word;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {0, 5000, 8, 0x4FFF},   // heat target above 12 bits
        {2, 4200, 14, 0x3FFF},  // lift level
        {13, 4100, 32, 0x7FFF}, // cool target
        {12, 4095, 28, 0x5FFF}, // the largest hold that fits, older encoding: not limited
    };
    for (const Case& c : cases) {
        ProgParam layer = kFiring;
        layer.values[c.param] = c.value;
        const StepProgram program = firingStepProgram(layer, 22);
        EXPECT_EQ(program.words[c.word], c.expected) << "parameter " << c.param;
        EXPECT_EQ(program.valuesLimited, c.value > 4095) << "parameter " << c.param;
    }
    ProgParam longHold = kFiring;
    longHold.values[1] = 2000; // 120000 s does not fit the parameter word either
    const StepProgram program = firingStepProgram(longHold, 23);
    EXPECT_EQ(program.words[11], 0xFFFF);
    EXPECT_TRUE(program.valuesLimited);
}

TEST(StepProgramTest, onlyTheStepProgramCommandsCarryAProgram) {
    for (unsigned command = 0; command < 256; ++command) {
        const auto program = stepProgramFor(static_cast<std::uint8_t>(command), kFiring, 23);
        EXPECT_EQ(program.has_value(), command >= 62 && command <= 65) << command;
        if (program) {
            EXPECT_EQ(program->kind,
                      command <= 63 ? StepProgram::Kind::Firing : StepProgram::Kind::Pressing);
        }
    }
}

} // namespace
} // namespace krn
