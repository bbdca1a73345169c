/*
 * Tests two ways of playing a sample::SampleForm run, whose Command2 logs "phase 0" to "phase 3"
 * 500 ms apart and then "Command2 after". testsupport::settle is the blocking way: it sleeps on a
 * ManualClock until the next deadline, runs what is due and calls the paint callback.
 * core::PhasePlayer is the frame-driven way: start at the first frame, then advance at each frame,
 * showing the latest phase due. Both must play input that waited during a run as a new run that
 * starts when the first ends.
 */
#include "core/shared/timed_phases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/core/shared/sample_form.h"
#include "tests/core/support/fakes.h"

namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;
using Ticks = core::Clock::Ticks;

// The phases the sample form showed, in the order it showed them.
std::vector<int> shownPhases(const Log& log) {
    // Collects N from each "phase N" entry, ignoring other log entries.
    const std::string prefix = "phase ";
    std::vector<int> out;
    for (const std::string& entry : log) {
        if (entry.starts_with(prefix)) {
            out.push_back(std::stoi(entry.substr(prefix.size())));
        }
    }
    return out;
}

// The run's after-handler logs "Command2 after", so its presence marks the run as finished.
bool ended(const Log& log) {
    return std::find(log.begin(), log.end(), "Command2 after") != log.end();
}

// A front-end that may block: it sleeps until the player says the next phase is due.
class BlockingPlay : public ::testing::Test {
  protected:
    testsupport::ScreenSession<sample::SampleForm> program;
    sample::SampleForm& form = program.screen();
    // The clock records each deadline slept to in sleeps, as absolute ticks.
    testsupport::ManualClock clock;
};

TEST_F(BlockingPlay, DeadlinesCountFromTheStartWhateverThePaintsCost) {
    struct Row {
        const char* name;
        Ticks paintCost;
        std::vector<Ticks> sleeps;  // from the start
        Log painted;                // what the screen had just done at each paint
    };
    const Log everyPhase{"phase 0", "phase 1", "phase 2", "phase 3", "Command2 after"};
    // With 700 ms paints, each paint ends past the next deadline, and the third paint leaves the
    // clock at 2100 ms. Phase 3 and the end are then both due, so they run before a single paint
    // and no wait for 2000 ms is taken.
    const std::vector<Row> rows{
        {"paints cost nothing", 0ms, {500ms, 1000ms, 1500ms, 2000ms}, everyPhase},
        {"slow paints", 120ms, {500ms, 1000ms, 1500ms, 2000ms}, everyPhase},
        {"paints slower than a phase show the phase due after each",
         700ms,
         {500ms, 1000ms, 1500ms},
         {"phase 0", "phase 1", "phase 2", "Command2 after"}},
    };
    const Ticks start = 7s;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ScreenSession<sample::SampleForm> fresh;
        sample::SampleForm& screen = fresh.screen();
        clock.now = start;
        clock.sleeps.clear();
        Log painted;
        screen.click("Command2");
        testsupport::settle(screen, clock, [&] {
            painted.push_back(screen.log().back());
            // Advances the clock by the paint's cost, as if drawing took that long.
            clock.now += row.paintCost;
        });
        std::vector<Ticks> sleeps;
        for (const Ticks deadline : clock.sleeps) {
            // Deadlines become offsets from the start, so each row compares against the same
            // numbers whatever the start time.
            sleeps.push_back(deadline - start);
        }
        EXPECT_EQ(sleeps, row.sleeps);
        EXPECT_EQ(painted, row.painted);
        EXPECT_EQ(shownPhases(screen.log()), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_FALSE(screen.pendingPhases().has_value());
    }
}

TEST_F(BlockingPlay, PhasesThatWaitingInputStartsArePlayedToo) {
    // The first Command2 starts a run. The second Command2 and Command1 wait in the form until
    // that run ends.
    form.click("Command2");
    form.click("Command2");
    form.click("Command1");
    int paints = 0;
    testsupport::settle(form, clock, [&] { ++paints; });

    const std::vector<Ticks> deadlines{500ms,  1000ms, 1500ms, 2000ms,
                                       2500ms, 3000ms, 3500ms, 4000ms};
    // The second run starts at the first one's end, 2000 ms, so its deadlines follow on at 2500 to
    // 4000 ms.
    EXPECT_EQ(clock.sleeps, deadlines);
    // The paint that ends the first run shows the second's first phase too.
    EXPECT_EQ(paints, 2 * sample::kPhaseCount + 1);
    EXPECT_EQ(shownPhases(form.log()), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(form.log().back(), "Command1");
}

TEST_F(BlockingPlay, NothingPendingNothingPlayed) {
    int paints = 0;
    // No run is pending, so settle returns without painting or sleeping.
    testsupport::settle(form, clock, [&] { ++paints; });
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(clock.sleeps.empty());
}

class PhasePlayerTest : public ::testing::Test {
  protected:
    static constexpr Ticks kStart = 3s;
    testsupport::ScreenSession<sample::SampleForm> program;
    sample::SampleForm& form = program.screen();
    // This player drives the fixture's form; the table test makes its own per row.
    core::PhasePlayer player{form};
};

TEST_F(PhasePlayerTest, ShowsThePhaseDueAtEachFrame) {
    struct Row {
        const char* name;
        std::vector<Ticks> frames;  // from the start; the first one starts the player
        std::vector<int> shown;
        bool ended;
    };
    // Phase k is due at start + k × 500 ms, and the run ends at start + 2000 ms. A frame shows
    // only the latest phase due, skipping any in between: a frame at 1600 ms shows phase 3, due at
    // 1500 ms. Phase 3 keeps its full 500 ms, so 1999 ms does not end the run.
    const std::vector<Row> rows{
        {"a frame on every phase", {0ms, 500ms, 1000ms, 1500ms, 2000ms}, {0, 1, 2, 3}, true},
        {"frames within a phase show it once", {0ms, 100ms, 499ms, 500ms, 999ms}, {0, 1}, false},
        {"a background tab jumps straight to the due phase", {0ms, 1600ms}, {0, 3}, false},
        {"the last phase has its full time", {0ms, 1999ms}, {0, 3}, false},
        {"a frame past the end shows the last phase before ending",
         {0ms, 1400ms, 2100ms},
         {0, 2, 3},
         true},
        {"a gap past the end skips to the last phase and ends at once", {0ms, 60s}, {0, 3}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ScreenSession<sample::SampleForm> fresh;
        sample::SampleForm& screen = fresh.screen();
        core::PhasePlayer framePlayer(screen);
        screen.click("Command2");
        // The first frame starts the run and shows phase 0. Start and advance return whether the
        // run is still playing.
        bool playing = framePlayer.start(kStart + row.frames.front());
        for (std::size_t i = 1; i < row.frames.size(); ++i) {
            playing = framePlayer.advance(kStart + row.frames[i]);
        }
        EXPECT_EQ(shownPhases(screen.log()), row.shown);
        EXPECT_EQ(ended(screen.log()), row.ended);
        EXPECT_EQ(playing, !row.ended);
        EXPECT_EQ(framePlayer.playing(), !row.ended);
        EXPECT_EQ(screen.pendingPhases().has_value(), !row.ended);
        if (row.ended) {
            EXPECT_FALSE(framePlayer.shownDue().has_value());
        } else {
            EXPECT_EQ(framePlayer.shownPhase(), row.shown.back());
            // For example, the 1600 ms row shows phase 3, so shownDue is kStart + 1500 ms, not the
            // frame's time.
            EXPECT_EQ(framePlayer.shownDue(), kStart + row.shown.back() * 500ms)
                << "a late frame shows the phase that was due before it";
        }
    }
}

TEST_F(PhasePlayerTest, RestartsForPhasesThatWaitingInputStarts) {
    form.click("Command2");
    form.click("Command2");
    form.click("Command1");
    // Start finds the first Command2's run pending, shows phase 0 and sets phase 1 due 500 ms
    // later.
    ASSERT_TRUE(player.start(kStart));
    EXPECT_EQ(player.nextDue(), kStart + 500ms);

    // The frame that ends the first run shows its last phase, then starts the second at once,
    // from its own time.
    const Ticks secondStart = kStart + 2000ms;
    // The first run ends at this frame. Phase 3 shows, phases 1 and 2 are skipped, and the waiting
    // Command2 starts a new run timed from this frame.
    EXPECT_TRUE(player.advance(secondStart));
    EXPECT_EQ(shownPhases(form.log()), (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(player.shownPhase(), 0);
    EXPECT_EQ(player.startedAt(), secondStart);
    EXPECT_EQ(player.shownDue(), secondStart);
    EXPECT_EQ(player.nextDue(), secondStart + 500ms);
    EXPECT_EQ(std::count(form.log().begin(), form.log().end(), "Command2 after"), 1);

    // Phase 3 of the second run fell due at 1500 ms. Command1 still waits, because the run has not
    // ended.
    EXPECT_TRUE(player.advance(secondStart + 1999ms));
    EXPECT_EQ(player.shownPhase(), 3);
    EXPECT_EQ(player.shownDue(), secondStart + 1500ms);
    EXPECT_EQ(player.nextDue(), secondStart + 2000ms) << "the last phase has its full time";
    EXPECT_NE(form.log().back(), "Command1");

    // The second run ends here, and only then does the waiting Command1 run.
    EXPECT_FALSE(player.advance(secondStart + 2000ms));
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.nextDue().has_value());
    EXPECT_EQ(shownPhases(form.log()), (std::vector<int>{0, 3, 0, 3}));
    EXPECT_EQ(form.log().back(), "Command1");
}

TEST_F(PhasePlayerTest, NothingPendingNothingToPlay) {
    // Nothing is pending, so neither advance nor start begins a run.
    EXPECT_FALSE(player.advance(kStart));
    EXPECT_FALSE(player.start(kStart));
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.advance(kStart + 1s));
    EXPECT_FALSE(player.nextDue().has_value());
}

}  // namespace
