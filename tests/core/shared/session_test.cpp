/*
 * Drives core::Session through its public calls with test screens and checks what each call
 * reports. SessionTest starts a session in which every screen is a Screen. Each click, key, tick,
 * close or advance names a screen id and a time, and returns a core::Changes. It lists the ids
 * opened and closed, the changed box indexes and messages per screen, whether the program ended
 * and when the next phase is due. Ids start at 1, each new screen takes the next id, and level 0
 * is the bottom screen. The last tests check how Changes::merge folds waiting changes together
 * between draws.
 */
#include "core/shared/session.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/shared/layout.h"
#include "core/shared/message_lines.h"

namespace {

using namespace std::chrono_literals;
using Ticks = core::Clock::Ticks;
using core::ScreenId;

// A run started by Command4 shows phases 0 to 2, 500 ms apart. A run begun at t shows phase 2 at t
// + 1000 ms and ends at t + 1500 ms.
constexpr int kPhases = 3;
constexpr std::chrono::milliseconds kPhaseLength{500};
// In Changes, a screen's boxes are named by their index among the layout's boxes. Picture1 is 0
// and Picture2 is 1, which is what boxesOf is compared with below.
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
    // Picture1 and Picture2 are bound by name once the base Form has built the layout, so boxNamed
    // can find them.
    explicit Screen(core::Shell& shell)
        : core::Form("画面", core::kWhite, kLayout, shell),
          Picture1(boxNamed("Picture1")),
          Picture2(boxNamed("Picture2")) {
        // The handlers are bound by button name. The Button enum below gives the index by which
        // the tests click each one.
        onClick("Command1", &Screen::Command1_Click);
        onClick("Command2", &Screen::Command2_Click);
        onClick("Command3", &Screen::Command3_Click);
        onClick("Command4", &Screen::Command4_Click);
        onTimer("Timer1", 1000, &Screen::Timer1_Timer);
        // A key Escape sent to the top screen runs Command2_Click, which unloads it, as checked in
        // InputReachesTheTopScreenAndTimersEveryScreen.
        setCancelButton("Command2");
    }

  private:
    void Command1_Click() {
        // The new screen opens above this one before the print. The print still lands in this
        // screen's Picture1, so the opener's box 0 appears in the same Changes as the opened id.
        shell().visit(core::Lesson::Balance);
        Picture1.print("開いた");
    }
    void Command2_Click() {
        // The print after unload must still reach the form. The test keeps it alive with share()
        // and reads "閉じた" from it after the click.
        shell().unload(*this);
        Picture1.print("閉じた");
    }
    // Ends the program: every open screen closes from the top and later input is ignored.
    void Command3_Click() { shell().endProgram(); }
    void Command4_Click() {
        // Phase 0 prints at once. Each later phase prints its number into Picture2 when advance
        // reaches its due time, and afterPhases queues the print into Picture1 to run once the
        // last phase has shown.
        startPhases(kPhases, kPhaseLength,
                    [this](int phase) { Picture2.print("段" + std::to_string(phase)); });
        afterPhases([this] { Picture1.print("後"); });
    }
    // Prints only into Picture2, so a tick reports box index 1 for the ticked screen alone.
    void Timer1_Timer() { Picture2.print("時"); }

    core::Box& Picture1;
    core::Box& Picture2;
};

// The enumerators match the button indexes given as the last argument in kLayout, and are passed
// to click as the button number.
enum Button { Open, Close, End, Phases };

core::ScreenFactory screens() {
    // The first maker builds the starting screen, and the second builds each screen that a visit
    // opens, ignoring the lesson. Both build Screen, so every level has the same buttons.
    return {
        [](core::Shell& shell) { return std::make_unique<Screen>(shell); },
        [](core::Lesson, core::Shell& shell) { return std::make_unique<Screen>(shell); },
    };
}

class SessionTest : public ::testing::Test {
  protected:
    // Starting in the constructor means each test begins with screen id 1 at level 0.
    SessionTest() { session.start(); }

    core::Session session{screens()};
    Ticks now = 10s;

    // Returns the box indexes listed for the screen. If the screen has no entry, it returns an
    // empty vector, the same as an entry with no boxes.
    std::vector<int> boxesOf(const core::Changes& changes, ScreenId screen) const {
        for (const core::ScreenContents& contents : changes.contents) {
            if (contents.screen == screen) {
                return contents.boxes;
            }
        }
        return {};
    }
    // Level counts from the bottom, so text(0, ...) reads the first screen's box.
    std::string text(int level, const char* box) const {
        return session.screen(level).box(box).allText();
    }
};

TEST(SessionStartTest, TheFirstScreenOpensAtTheStartAndIsListedAsOpened) {
    core::Session fresh(screens());
    EXPECT_EQ(fresh.levels(), 0);
    // Before start there is no screen 1, so the click is ignored and reports nothing.
    EXPECT_TRUE(fresh.click(1, Open, {}).empty()) << "no screen before the start";
    const core::Changes started = fresh.start();
    EXPECT_EQ(started.opened, (std::vector<ScreenId>{1}));
    EXPECT_TRUE(started.contents.empty());
    EXPECT_EQ(fresh.levels(), 1);
    EXPECT_TRUE(fresh.start().empty()) << "the start comes once";
    EXPECT_EQ(fresh.levels(), 1);
}

TEST_F(SessionTest, VisitsOpenScreensAboveAndUnloadingClosesThem) {
    ASSERT_EQ(session.levels(), 1);
    EXPECT_EQ(session.idAt(0), 1u);

    core::Changes opened = session.click(1, Open, now);
    EXPECT_EQ(opened.opened, (std::vector<ScreenId>{2}));
    EXPECT_TRUE(opened.closed.empty());
    EXPECT_EQ(boxesOf(opened, 1), (std::vector<int>{0})) << "the opener printed after the visit";
    EXPECT_EQ(session.levels(), 2);

    // The screen finishes its handler before it is released.
    const std::shared_ptr<core::Form> kept = session.share(1);
    // share(1) holds the form beyond the session's own hold, so its box can still be read after
    // the click has closed it.
    const core::Changes closed = session.click(2, Close, now);
    EXPECT_EQ(closed.closed, (std::vector<ScreenId>{2}));
    EXPECT_TRUE(closed.contents.empty()) << "a closed screen's boxes are not drawn";
    EXPECT_EQ(session.levels(), 1);
    EXPECT_EQ(kept->box("Picture1").allText(), "閉じた");
    EXPECT_FALSE(session.levelOf(2).has_value());
    EXPECT_EQ(session.find(2), nullptr);
    EXPECT_EQ(session.find(1), &session.screen(0));

    // Each new screen gets the next id.
    EXPECT_EQ(session.click(1, Open, now).opened, (std::vector<ScreenId>{3}));
    // The closed id 2 is not reused: the next screen gets 3 and sits at level 1.
    EXPECT_EQ(session.levelOf(3), 1);
}

TEST_F(SessionTest, TheEndClosesEveryScreenFromTheTop) {
    struct Row {
        const char* name;
        ScreenId screen;
        Button button;
    };
    // There are two ways to end: endProgram from a second screen, or the only screen unloading
    // itself. In both, closed lists ids from the top down.
    const Row rows[]{
        {"the program ends from a screen above", 2, End},
        {"the first screen unloads itself", 1, Close},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core::Session program(screens());
        program.start();
        std::vector<ScreenId> expected{1};
        if (row.screen == 2) {
            program.click(1, Open, now);
            // Closing runs from the top, so the second screen's id goes before 1.
            expected.insert(expected.begin(), 2);
        }
        const core::Changes end = program.click(row.screen, row.button, now);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.closed, expected);
        EXPECT_EQ(program.levels(), 0);
        EXPECT_TRUE(program.ended());
        // Once ended, input and ticks report empty Changes.
        EXPECT_TRUE(program.click(1, Open, now).empty()) << "nothing runs after the end";
        EXPECT_TRUE(program.tick(1, 0, now).empty());
    }
}

TEST_F(SessionTest, ClosingAScreenClosesTheScreensAboveItFromTheTop) {
    session.click(1, Open, now);
    session.click(2, Open, now);
    ASSERT_EQ(session.levels(), 3);

    // Closing level 1 also closes the screen above it, top first, giving {3, 2}. Screen 1 remains,
    // so the program does not end.
    const core::Changes closed = session.close(2);
    EXPECT_EQ(closed.closed, (std::vector<ScreenId>{3, 2}));
    EXPECT_FALSE(closed.ended);
    EXPECT_EQ(session.levels(), 1);
    EXPECT_EQ(session.idAt(0), 1u);
}

TEST_F(SessionTest, InputReachesTheTopScreenAndTimersEveryScreen) {
    session.click(1, Open, now);
    // Screen 1 is beneath screen 2, so the click is dropped and no phases start.
    EXPECT_TRUE(session.click(1, Phases, now).empty()) << "the screen beneath takes no clicks";
    EXPECT_FALSE(session.playing());

    // A tick beneath changes that screen's box only.
    const core::Changes ticked = session.tick(1, 0, now);
    ASSERT_EQ(ticked.contents.size(), 1u);
    EXPECT_EQ(ticked.contents[0].screen, 1u);
    EXPECT_EQ(ticked.contents[0].boxes, (std::vector<int>{1}));

    // Esc presses the top screen's cancel button.
    EXPECT_TRUE(session.key(1, core::Key::Escape, now).empty());
    EXPECT_EQ(session.key(2, core::Key::Escape, now).closed, (std::vector<ScreenId>{2}));
}

// A screen that has closed, or was never opened, takes no input, and closing it again does
// nothing: a front-end that has not caught up yet changes nothing by it.
TEST_F(SessionTest, InputForAScreenThatIsNotOpenChangesNothing) {
    session.click(1, Open, now);
    session.click(2, Close, now);
    // Id 2 has closed and id 7 never existed, and both must be ignored alike.
    for (const ScreenId gone : {ScreenId{2}, ScreenId{7}}) {
        SCOPED_TRACE(gone);
        EXPECT_TRUE(session.click(gone, Open, now).empty());
        EXPECT_TRUE(session.key(gone, core::Key::Escape, now).empty());
        EXPECT_TRUE(session.tick(gone, 0, now).empty());
        EXPECT_TRUE(session.close(gone).empty());
        EXPECT_EQ(session.find(gone), nullptr);
    }
    EXPECT_EQ(session.levels(), 1);
    // Picture1 still holds only the print from the Open click, so none of the ignored calls
    // reached the screen.
    EXPECT_EQ(text(0, "Picture1"), "開いた");
}

TEST_F(SessionTest, PlaysThePhasesAndSaysWhenTheNextIsDue) {
    // With now = 10 s, phase 0 shows at 10 s and phase 1 is due at 10.5 s. shownDue reports when
    // the shown phase fell due.
    const core::Changes started = session.click(1, Phases, now);
    EXPECT_EQ(started.nextDue, now + kPhaseLength);
    EXPECT_EQ(boxesOf(started, 1), (std::vector<int>{1})) << "phase 0 shows at once";
    EXPECT_TRUE(session.playing());
    EXPECT_EQ(session.shownDue(), now);

    // Input meanwhile waits in the screen and runs after the phases.
    EXPECT_TRUE(session.click(1, Phases, now + 100ms).contents.empty());
    // At 499 ms nothing is due yet, so nothing changes and the due time stays 500 ms.
    const core::Changes early = session.advance(now + 499ms);
    EXPECT_TRUE(early.contents.empty());
    EXPECT_EQ(early.nextDue, now + kPhaseLength);

    // At exactly 500 ms phase 1 shows. Box 1 changes and phase 2 falls due at 1000 ms.
    const core::Changes next = session.advance(now + kPhaseLength);
    EXPECT_EQ(session.shownPhase(), 1);
    EXPECT_EQ(session.shownDue(), now + kPhaseLength);
    EXPECT_EQ(boxesOf(next, 1), (std::vector<int>{1}));
    EXPECT_EQ(next.nextDue, now + 2 * kPhaseLength);

    // The end runs what waited: the second click's phases start from then.
    const Ticks end = now + kPhases * kPhaseLength + 20ms;
    // At 1520 ms, past the run's end at 1500 ms, phase 2 shows and the run ends, printing "後" into
    // box 0. The click that waited then starts a new run whose phase 0 shows at once, counted from
    // 1520 ms rather than 1500 ms.
    const core::Changes ended = session.advance(end);
    EXPECT_EQ(boxesOf(ended, 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(text(0, "Picture1"), "後");
    EXPECT_EQ(session.shownDue(), end) << "the second click's phase 0 was due at the end";
    EXPECT_EQ(ended.nextDue, end + kPhaseLength);

    // Past the second run's end, nothing more is due. Picture1 holds both after-prints, one per
    // line.
    const core::Changes over = session.advance(end + kPhases * kPhaseLength);
    EXPECT_FALSE(over.nextDue.has_value());
    EXPECT_FALSE(session.shownDue().has_value());
    EXPECT_FALSE(session.playing());
    EXPECT_EQ(text(0, "Picture1"), "後\n後");
}

TEST_F(SessionTest, AScreenClosedMidPhasesTakesItsPhasesWithIt) {
    session.click(1, Open, now);
    session.click(2, Phases, now);
    ASSERT_TRUE(session.nextDue().has_value());

    // Closing the screen that plays the run drops the run. Nothing stays due, and a later advance
    // reports nothing.
    const core::Changes closed = session.close(2);
    EXPECT_EQ(closed.closed, (std::vector<ScreenId>{2}));
    EXPECT_FALSE(closed.nextDue.has_value());
    EXPECT_FALSE(session.playing());
    EXPECT_TRUE(session.advance(now + 10s).empty());

    // Screen 1 is now the only screen, so closing it ends the program.
    const core::Changes end = session.close(1);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.closed, (std::vector<ScreenId>{1}));
}

// clang-format off
constexpr std::array kMessageLayout{
    core::button("Command1", "書く", {0, 0, 900, 300}, kFont, 0),
    core::message(core::box("Picture1", {1000, 0, 3000, 3000}, kFont, core::kWhite, core::kBlack, core::Border::None, -1), 1),
    core::message(core::element(core::box("Picture2", {2000, 3000, 900, 300}, kFont, core::kWhite, core::kBlack, core::Border::None, -1), 1), 0),
    core::message(core::element(core::box("Picture2", {1000, 3000, 900, 300}, kFont, core::kWhite, core::kBlack, core::Border::None, -1), 0), 0),
    core::box("Picture3", {1000, 3300, 900, 300}, kFont, core::kWhite, core::kBlack, core::Border::None, -1),
};
// clang-format on

// A screen with two messages, a board read after a row of two boxes, and a box that holds none.
// Its one button writes into them what the test gives it to write.
class MessageScreen final : public core::Form {
  public:
    using Step = std::function<void(MessageScreen&)>;

    explicit MessageScreen(core::Shell& shell)
        : core::Form("伝言", core::kWhite, kMessageLayout, shell) {
        onClick("Command1", &MessageScreen::Command1_Click);
    }

    // Lets a step reach any box by name, including the row's elements "Picture2(0)" and
    // "Picture2(1)".
    core::Box& writable(core::Text name) { return boxNamed(name); }
    // Set by press before each click. Command1_Click calls it, and an empty std::function throws
    // std::bad_function_call.
    Step step;

  private:
    void Command1_Click() { step(*this); }
};

// The board's lines as the screen prints them, padded on both sides.
MessageScreen::Step board(std::vector<std::string> lines, bool afresh,
                          core::Colour colour = core::Colour::Black) {
    // Lines are captured by copy, so the step can outlive the vector passed in. With afresh, the
    // box is cleared first. The colour is set before printing, and each line is printed with two
    // ideographic spaces before and one after. lines() later reads them back without the padding.
    return [=](MessageScreen& screen) {
        core::Box& box = screen.writable("Picture1");
        if (afresh) {
            box.cls();
        }
        box.setColourIndex(core::index(colour));
        for (const std::string& line : lines) {
            box.print("　　" + line + "　");
        }
    };
}

class SessionMessagesTest : public ::testing::Test {
  protected:
    SessionMessagesTest() { session.start(); }

    // The bottom screen must be a MessageScreen, or dynamic_cast throws std::bad_cast. Button 0 is
    // clicked on screen 1 with a zero time. With one screen, the first contents entry is that
    // screen's, and no entry gives an empty list.
    std::vector<core::MessageChange> press(const MessageScreen::Step& step) {
        dynamic_cast<MessageScreen&>(session.screen(0)).step = step;
        const core::Changes changes = session.click(1, 0, {});
        return changes.contents.empty() ? std::vector<core::MessageChange>{}
                                        : changes.contents.front().messages;
    }
    // The index follows messageBoxes order: 0 is the Picture2 row and 1 is the Picture1 board.
    std::vector<std::string> lines(std::size_t message) const {
        const core::Form& form = session.screen(0);
        return core::messageLines(form, form.messageBoxes().at(message));
    }

    // Both makers build MessageScreen, so the one screen is always one.
    core::Session session{{
        [](core::Shell& shell) { return std::make_unique<MessageScreen>(shell); },
        [](core::Lesson, core::Shell& shell) { return std::make_unique<MessageScreen>(shell); },
    }};
};

TEST_F(SessionMessagesTest, TheLayoutGroupsAndOrdersTheMessages) {
    const core::Form& form = session.screen(0);
    const std::vector<core::MessageBoxes>& messages = form.messageBoxes();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].key, "Picture2");
    // The second argument of message orders the messages: Picture2 is 0 and Picture1 is 1. Within
    // the row, element 0 comes first. Its box is index 2 in the layout (the third box), and
    // element 1 is index 1.
    EXPECT_EQ(messages[0].boxes, (std::vector<int>{2, 1})) << "the row's boxes by their index";
    EXPECT_EQ(messages[1].key, "Picture1");
    EXPECT_EQ(messages[1].boxes, (std::vector<int>{0}));
}

// Each change names the messages whose lines changed, and the first line that is new: lines
// written under the last are new from there on, a message written afresh is new from its first.
TEST_F(SessionMessagesTest, AChangeNamesTheMessagesItChangedFromTheirFirstNewLine) {
    using Named = std::vector<core::MessageChange>;
    const auto other = [](MessageScreen& screen) { screen.writable("Picture3").print("他"); };
    const auto row = [](MessageScreen& screen) {
        screen.writable("Picture2(0)").print("２χ");
        screen.writable("Picture2(1)").print("＝４ ");
    };
    const auto rightOfRow = [](MessageScreen& screen) {
        core::Box& right = screen.writable("Picture2(1)");
        right.cls();
        right.print("＝６");
    };
    struct Step {
        const char* name;
        MessageScreen::Step step;
        Named named;
        std::vector<std::string> board;
    };
    // Traced in order: one line is new from 0, and two lines under it are new from 1. Redrawn red
    // with the same text, nothing is named. Picture3 is in no message. Rewritten with a single
    // line, the board is new from 0. The row is new from 0, and redrawing just its right box makes
    // its one line new from 0 again.
    const Step steps[]{
        {"a first line", board({"行1"}, false), {{"Picture1", 0}}, {"行1"}},
        {"two lines under it",
         board({"行2", "行3"}, false),
         {{"Picture1", 1}},
         {"行1", "行2", "行3"}},
        {"the same lines in another colour",
         board({"行1", "行2", "行3"}, true, core::Colour::Red),
         {},
         {"行1", "行2", "行3"}},
        {"a box that holds no message", other, {}, {"行1", "行2", "行3"}},
        {"the board written afresh", board({"行1"}, true), {{"Picture1", 0}}, {"行1"}},
        {"the row, read left to right", row, {{"Picture2", 0}}, {"行1"}},
        {"one box of the row", rightOfRow, {{"Picture2", 0}}, {"行1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(press(step.step), step.named);
        EXPECT_EQ(lines(1), step.board);
    }
    // The row's boxes read as one line, element 0 then element 1, separated by a space.
    EXPECT_EQ(lines(0), (std::vector<std::string>{"２χ ＝６"}));
}

TEST(ChangesTest, MergingKeepsEachMessageNewFromItsFirstNewLineInEither) {
    core::Changes first;
    first.contents = {{1, {0}, {{"Picture1", 3}}}};
    core::Changes later;
    later.contents = {{1, {0, 1}, {{"Picture1", 5}, {"Picture2", 0}}}};
    first.merge(later);
    ASSERT_EQ(first.contents.size(), 1u);
    // For a message in both, the earlier first-new line wins: 3 beats 5. A message only in the
    // later change is added.
    EXPECT_EQ(first.contents[0].messages,
              (std::vector<core::MessageChange>{{"Picture1", 3}, {"Picture2", 0}}));
    core::Changes rewritten;
    rewritten.contents = {{1, {0}, {{"Picture1", 0}}}};
    first.merge(rewritten);
    EXPECT_EQ(first.contents[0].messages.front(), (core::MessageChange{"Picture1", 0}));
}

TEST(ChangesTest, MergingKeepsEachBoxOnceAndTheLatestDue) {
    core::Changes first;
    first.contents = {{1, {0, 2}, {}}};
    first.nextDue = 5s;
    core::Changes later;
    later.opened = {2};
    later.contents = {{1, {2, 3}, {}}, {2, {0}, {}}};
    first.merge(later);
    EXPECT_EQ(first.opened, (std::vector<ScreenId>{2}));
    ASSERT_EQ(first.contents.size(), 2u);
    // Boxes merge as a union without repeats, in the order first seen: {0, 2} and {2, 3} give {0,
    // 2, 3}. A screen new to the merge is appended.
    EXPECT_EQ(first.contents[0].boxes, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(first.contents[1].boxes, (std::vector<int>{0}));
    // The later change's due time replaces the earlier one even when it has none, so 5 s is
    // dropped.
    EXPECT_FALSE(first.nextDue.has_value());
}

TEST(ChangesTest, AScreenClosedSinceTheLastDrawLeavesNothingToDraw) {
    // Many visits between two draws: only what is open, and what closed of the screens the last
    // draw showed, is left.
    core::Changes waiting;
    // Each pass opens a screen and closes it again. Merged, the open and close cancel out, and the
    // closed screen's contents are dropped.
    for (ScreenId lesson = 2; lesson < 1000; ++lesson) {
        core::Changes visit;
        visit.opened = {lesson};
        visit.contents = {{1, {0}, {}}, {lesson, {1}, {}}};
        waiting.merge(visit);
        core::Changes back;
        back.closed = {lesson};
        back.contents = {{1, {0}, {}}};
        waiting.merge(back);
    }
    core::Changes leaveMenu;
    leaveMenu.closed = {1};
    waiting.merge(leaveMenu);
    EXPECT_TRUE(waiting.opened.empty());
    // Screen 1 was not opened within the waiting changes, so its close is kept for the front-end.
    // Its contents go with it.
    EXPECT_EQ(waiting.closed, (std::vector<ScreenId>{1}));
    EXPECT_TRUE(waiting.contents.empty());
}

}  // namespace
