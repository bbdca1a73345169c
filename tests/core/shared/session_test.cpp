#include "core/shared/session.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/shared/layout.h"

namespace {

using namespace std::chrono_literals;
using Ticks = core::Clock::Ticks;
using core::ScreenId;

constexpr int kPhases = 3;
constexpr std::chrono::milliseconds kPhaseLength{500};
constexpr core::FontSpec kFont{core::Face::Gothic, 12, false};

// clang-format off
constexpr std::array kLayout{
    core::button("Command1", "開く", {0, 0, 900, 300}, kFont, 0),
    core::button("Command2", "閉じる", {0, 300, 900, 300}, kFont, 1),
    core::button("Command3", "終わる", {0, 600, 900, 300}, kFont, 2),
    core::button("Command4", "動く", {0, 900, 900, 300}, kFont, 3),
    core::box("Picture1", {1000, 0, 900, 300}, kFont, core::kWhite, core::kBlack, core::Border::None, -1),
    core::box("Picture2", {1000, 300, 900, 3000}, kFont, core::kWhite, core::kBlack, core::Border::None, -1),
};
// clang-format on

// A screen that opens another, closes itself, ends the program and plays phases, printing into
// its boxes what it did; it prints after unloading itself, as a handler may.
class Screen final : public core::Form {
  public:
    explicit Screen(core::Shell& shell)
        : core::Form("画面", core::kWhite, kLayout, shell),
          Picture1(boxNamed("Picture1")),
          Picture2(boxNamed("Picture2")) {
        onClick("Command1", &Screen::Command1_Click);
        onClick("Command2", &Screen::Command2_Click);
        onClick("Command3", &Screen::Command3_Click);
        onClick("Command4", &Screen::Command4_Click);
        onTimer("Timer1", 1000, &Screen::Timer1_Timer);
        setCancelButton("Command2");
    }

  private:
    void Command1_Click() {
        shell().visit(core::Lesson::Balance);
        Picture1.print("開いた");
    }
    void Command2_Click() {
        shell().unload(*this);
        Picture1.print("閉じた");
    }
    void Command3_Click() { shell().endProgram(); }
    void Command4_Click() {
        startPhases(kPhases, kPhaseLength,
                    [this](int phase) { Picture2.print("段" + std::to_string(phase)); });
        afterPhases([this] { Picture1.print("後"); });
    }
    void Timer1_Timer() { Picture2.print("時"); }

    core::Box& Picture1;
    core::Box& Picture2;
};

enum Button { Open, Close, End, Phases };

class SessionTest : public ::testing::Test {
  protected:
    core::Session session{{
        [](core::Shell& shell) { return std::make_unique<Screen>(shell); },
        [](core::Lesson, core::Shell& shell) { return std::make_unique<Screen>(shell); },
    }};
    Ticks now = 10s;

    std::vector<int> boxesOf(const core::Changes& changes, ScreenId screen) const {
        for (const core::ScreenContents& contents : changes.contents) {
            if (contents.screen == screen) {
                return contents.boxes;
            }
        }
        return {};
    }
    std::string text(int level, const char* box) const {
        return session.screen(level).box(box).allText();
    }
};

TEST_F(SessionTest, VisitsOpenScreensAboveAndUnloadingClosesThem) {
    ASSERT_EQ(session.levels(), 1);
    EXPECT_EQ(session.idAt(0), 1u);

    core::Changes opened = session.click(0, Open, now);
    EXPECT_EQ(opened.opened, (std::vector<ScreenId>{2}));
    EXPECT_TRUE(opened.closed.empty());
    EXPECT_EQ(boxesOf(opened, 1), (std::vector<int>{0})) << "the opener printed after the visit";
    EXPECT_EQ(session.levels(), 2);

    // The screen finishes its handler before it is released.
    const std::shared_ptr<core::Form> kept = session.share(1);
    const core::Changes closed = session.click(1, Close, now);
    EXPECT_EQ(closed.closed, (std::vector<ScreenId>{2}));
    EXPECT_TRUE(closed.contents.empty()) << "a closed screen's boxes are not drawn";
    EXPECT_EQ(session.levels(), 1);
    EXPECT_EQ(kept->box("Picture1").allText(), "閉じた");
    EXPECT_FALSE(session.levelOf(2).has_value());

    // Each new screen gets the next id.
    EXPECT_EQ(session.click(0, Open, now).opened, (std::vector<ScreenId>{3}));
    EXPECT_EQ(session.levelOf(3), 1);
}

TEST_F(SessionTest, TheEndClosesEveryScreenFromTheTop) {
    struct Row {
        const char* name;
        int level;
        Button button;
    };
    const Row rows[]{
        {"the program ends from a screen above", 1, End},
        {"the first screen unloads itself", 0, Close},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core::Session program{{
            [](core::Shell& shell) { return std::make_unique<Screen>(shell); },
            [](core::Lesson, core::Shell& shell) { return std::make_unique<Screen>(shell); },
        }};
        std::vector<ScreenId> expected{1};
        if (row.level == 1) {
            program.click(0, Open, now);
            expected.insert(expected.begin(), 2);
        }
        const core::Changes end = program.click(row.level, row.button, now);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.closed, expected);
        EXPECT_EQ(program.levels(), 0);
        EXPECT_TRUE(program.ended());
        EXPECT_TRUE(program.click(0, Open, now).empty()) << "nothing runs after the end";
        EXPECT_TRUE(program.tick(0, 0, now).empty());
    }
}

TEST_F(SessionTest, InputReachesTheTopScreenAndTimersEveryScreen) {
    session.click(0, Open, now);
    EXPECT_TRUE(session.click(0, Phases, now).empty()) << "the screen beneath takes no clicks";
    EXPECT_FALSE(session.playing());

    // A tick beneath changes that screen's box only.
    const core::Changes ticked = session.tick(0, 0, now);
    ASSERT_EQ(ticked.contents.size(), 1u);
    EXPECT_EQ(ticked.contents[0].screen, 1u);
    EXPECT_EQ(ticked.contents[0].boxes, (std::vector<int>{1}));
    EXPECT_TRUE(session.tick(5, 0, now).empty());

    // Esc presses the top screen's cancel button.
    EXPECT_TRUE(session.key(0, core::Key::Escape, now).empty());
    EXPECT_EQ(session.key(1, core::Key::Escape, now).closed, (std::vector<ScreenId>{2}));
}

TEST_F(SessionTest, PlaysThePhasesAndSaysWhenTheNextIsDue) {
    const core::Changes started = session.click(0, Phases, now);
    EXPECT_EQ(started.nextDue, now + kPhaseLength);
    EXPECT_EQ(boxesOf(started, 1), (std::vector<int>{1})) << "phase 0 shows at once";
    EXPECT_TRUE(session.playing());
    EXPECT_EQ(session.shownDue(), now);

    // Input meanwhile waits in the screen and runs after the phases.
    EXPECT_TRUE(session.click(0, Phases, now + 100ms).contents.empty());
    const core::Changes early = session.advance(now + 499ms);
    EXPECT_TRUE(early.contents.empty());
    EXPECT_EQ(early.nextDue, now + kPhaseLength);

    const core::Changes next = session.advance(now + kPhaseLength);
    EXPECT_EQ(session.shownPhase(), 1);
    EXPECT_EQ(session.shownDue(), now + kPhaseLength);
    EXPECT_EQ(boxesOf(next, 1), (std::vector<int>{1}));
    EXPECT_EQ(next.nextDue, now + 2 * kPhaseLength);

    // The end runs what waited: the second click's phases start from then.
    const Ticks end = now + kPhases * kPhaseLength + 20ms;
    const core::Changes ended = session.advance(end);
    EXPECT_EQ(boxesOf(ended, 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(text(0, "Picture1"), "後");
    EXPECT_EQ(session.shownDue(), end) << "the second click's phase 0 was due at the end";
    EXPECT_EQ(ended.nextDue, end + kPhaseLength);

    const core::Changes over = session.advance(end + kPhases * kPhaseLength);
    EXPECT_FALSE(over.nextDue.has_value());
    EXPECT_FALSE(session.shownDue().has_value());
    EXPECT_FALSE(session.playing());
    EXPECT_EQ(text(0, "Picture1"), "後\n後");
}

TEST_F(SessionTest, AScreenClosedMidPhasesTakesItsPhasesWithIt) {
    session.click(0, Open, now);
    session.click(1, Phases, now);
    ASSERT_TRUE(session.nextDue().has_value());

    const core::Changes closed = session.close(1);
    EXPECT_EQ(closed.closed, (std::vector<ScreenId>{2}));
    EXPECT_FALSE(closed.nextDue.has_value());
    EXPECT_FALSE(session.playing());
    EXPECT_TRUE(session.advance(now + 10s).empty());

    const core::Changes end = session.close(0);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.closed, (std::vector<ScreenId>{1}));
}

TEST(ChangesTest, MergingKeepsEachBoxOnceAndTheLatestDue) {
    core::Changes first;
    first.contents = {{1, {0, 2}}};
    first.nextDue = 5s;
    core::Changes later;
    later.opened = {2};
    later.contents = {{1, {2, 3}}, {2, {0}}};
    first.merge(later);
    EXPECT_EQ(first.opened, (std::vector<ScreenId>{2}));
    ASSERT_EQ(first.contents.size(), 2u);
    EXPECT_EQ(first.contents[0].boxes, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(first.contents[1].boxes, (std::vector<int>{0}));
    EXPECT_FALSE(first.nextDue.has_value());
}

TEST(ChangesTest, AScreenClosedSinceTheLastDrawLeavesNothingToDraw) {
    // Many visits between two draws: only what is open, and what closed of the screens the last
    // draw showed, is left.
    core::Changes waiting;
    for (ScreenId lesson = 2; lesson < 1000; ++lesson) {
        core::Changes visit;
        visit.opened = {lesson};
        visit.contents = {{1, {0}}, {lesson, {1}}};
        waiting.merge(visit);
        core::Changes back;
        back.closed = {lesson};
        back.contents = {{1, {0}}};
        waiting.merge(back);
    }
    core::Changes leaveMenu;
    leaveMenu.closed = {1};
    waiting.merge(leaveMenu);
    EXPECT_TRUE(waiting.opened.empty());
    EXPECT_EQ(waiting.closed, (std::vector<ScreenId>{1}));
    EXPECT_TRUE(waiting.contents.empty());
}

}  // namespace
