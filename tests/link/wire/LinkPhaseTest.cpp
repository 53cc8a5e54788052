/*
 * Exercises LinkPhaseMachine, which holds the link's current phase and reports each change to an
 * optional trace and an optional observer. Traced lines take the form "link: old -> new (reason)".
 * Entering the phase already held is dropped entirely. The parameterised suite pins which phases
 * count as having a port open.
 */
#include "link/wire/LinkPhase.h"

#include "support/WireBytes.h"
#include "support/fakes/FakeLinkPhaseObserver.h"
#include "support/fakes/FakeTrace.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(LinkPhaseTest, eachChangeIsTracedAndToldToTheObserverOnce) {
    LinkPhaseMachine phases;
    test::FakeTrace trace;
    test::FakeLinkPhaseObserver observer;
    phases.setTrace(&trace);
    phases.setObserver(&observer);

    phases.enterPhase(LinkPhase::Opening, "a port asked to open");
    phases.enterPhase(LinkPhase::Polling, "port opened");
    phases.enterPhase(LinkPhase::Polling, "port opened"); // already there: nothing happens
    phases.enterPhase(LinkPhase::Lost, "a command went unanswered");

    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "link: closed -> opening (a port asked to open)",
                               "link: opening -> polling (port opened)",
                               "link: polling -> lost (a command went unanswered)",
                           }));
    // The observer's list starts with Closed even though no enterPhase call led there. The
    // repeated Polling adds nothing, so three changes give four entries.
    EXPECT_EQ(observer.entered, (std::vector<LinkPhase>{LinkPhase::Closed, LinkPhase::Opening,
                                                        LinkPhase::Polling, LinkPhase::Lost}));
    EXPECT_EQ(phases.phase(), LinkPhase::Lost);
}

TEST(LinkPhaseTest, withoutTraceOrObserverThePhaseStillChanges) {
    LinkPhaseMachine phases;
    // With neither a trace nor an observer attached, enterPhase still records the phase.
    phases.enterPhase(LinkPhase::Searching, "a search began");
    EXPECT_TRUE(phases.is(LinkPhase::Searching));
}

struct OpenCase {
    LinkPhase phase;
    bool open;
};

class LinkPhaseOpen : public ::testing::TestWithParam<OpenCase> {};

// Searching and Opening do not count as open yet, while Lost and Broken still do.
TEST_P(LinkPhaseOpen, aPortIsOpenWhilePollingLostOrBroken) {
    LinkPhaseMachine phases;
    phases.enterPhase(GetParam().phase, "test");
    EXPECT_EQ(phases.linkOpen(), GetParam().open) << linkPhaseName(GetParam().phase);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, LinkPhaseOpen,
    ::testing::Values(OpenCase{LinkPhase::Closed, false}, OpenCase{LinkPhase::Searching, false},
                      OpenCase{LinkPhase::Opening, false}, OpenCase{LinkPhase::Polling, true},
                      OpenCase{LinkPhase::Lost, true}, OpenCase{LinkPhase::Broken, true}),
    [](const auto& param) { return std::string(linkPhaseName(param.param.phase)); });

} // namespace
} // namespace krn
