#include "core/menu/lessons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/shared/services.h"
#include "core/shared/visibility.h"
#include "tests/core/support/fakes.h"

namespace {

// What a screen shows in its boxes.
std::vector<std::string> boxesOf(const core::Form& form) {
    std::vector<std::string> out;
    for (const core::Box& box : form.boxes()) {
        out.push_back(box.name() + ": " + box.allText() + " picture " +
                      std::to_string(static_cast<int>(box.picture())) + " colour " +
                      std::to_string(box.foreColour()) + " revision " +
                      std::to_string(box.revision()));
    }
    return out;
}

// Presses every button once, the last in the layout first, so that the presses that answer from
// what earlier ones chose come before any choice is made; lets the phases each press starts
// play out, and notes what the boxes show after each press.
std::vector<std::vector<std::string>> pressEveryButton(core::Form& form,
                                                       testsupport::ManualClock& clock) {
    std::vector<std::vector<std::string>> trace;
    for (std::size_t i = form.buttons().size(); i-- > 0;) {
        form.click(static_cast<int>(i));
        testsupport::settle(form, clock);
        trace.push_back(boxesOf(form));
    }
    return trace;
}

using OpenedScreen = std::unique_ptr<testsupport::ScreenSession<>>;

// The menu as the program opens it, and a lesson as the menu visits it.
OpenedScreen openMenu() {
    return std::make_unique<testsupport::ScreenSession<>>(testsupport::Opened::First,
                                                          &menu::makeMenu);
}
OpenedScreen openLesson(core::Lesson lesson) {
    return std::make_unique<testsupport::ScreenSession<>>(
        testsupport::Opened::Visited,
        [lesson](core::Shell& shell) { return menu::makeLesson(lesson, shell); });
}

class LessonsTest : public ::testing::Test {
  protected:
    testsupport::ManualClock clock;
    testsupport::ScriptedRandom random;
    core::EmTextMetrics em;
    core::ServicesOverride services{{&clock, &random, &em}};
};

TEST_F(LessonsTest, TheMenuOpensFirst) {
    core::Session program(menu::programScreens());
    EXPECT_EQ(program.levels(), 0);
    EXPECT_EQ(program.start().opened, (std::vector<core::ScreenId>{1}));
    ASSERT_EQ(program.levels(), 1);
    EXPECT_EQ(program.screen(0).caption(), "等式の性質メニュー");
}

TEST_F(LessonsTest, EveryVisitGetsAFreshScreen) {
    struct Row {
        const char* name;
        core::Lesson lesson;
        core::Text caption;
    };
    const Row rows[]{
        {"balance", core::Lesson::Balance, "両辺加減乗除する"},
        {"blackboard", core::Lesson::Blackboard, "等式の性質を使って"},
        {"transposition", core::Lesson::Transposition, "移項の意味"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const OpenedScreen firstVisit = openLesson(row.lesson);
        core::Form& first = firstVisit->screen();
        EXPECT_EQ(first.caption(), row.caption);
        const std::vector<std::string> atOpen = boxesOf(first);

        const auto firstPresses = pressEveryButton(first, clock);
        ASSERT_NE(firstPresses.back(), atOpen) << "the presses should leave something on screen";

        // The next visit opens as the first did and answers the same presses the same way.
        const OpenedScreen secondVisit = openLesson(row.lesson);
        core::Form& second = secondVisit->screen();
        EXPECT_NE(&second, &first);
        EXPECT_EQ(second.caption(), row.caption);
        EXPECT_EQ(boxesOf(second), atOpen);
        EXPECT_EQ(pressEveryButton(second, clock), firstPresses);
    }
}

// Each screen's messages, as its layout groups and orders them: each message's boxes in reading
// order, the messages in reading order, and those whose changes screen readers announce. The
// support panel and the page's live regions take them from here.
TEST_F(LessonsTest, EachScreenGroupsItsMessagesInReadingOrder) {
    using Boxes = std::vector<std::string>;
    struct Row {
        const char* name;
        OpenedScreen opened;
        std::vector<std::pair<std::string, Boxes>> messages;
        Boxes announced;
    };
    Row rows[]{
        {"menu", openMenu(), {}, {}},
        {"balance",
         openLesson(core::Lesson::Balance),
         {{"Picture14", {"Picture14"}}, {"Picture1", {"Picture1"}}, {"Picture15", {"Picture15"}}},
         {"Picture14"}},
        {"blackboard",
         openLesson(core::Lesson::Blackboard),
         {{"Picture1", {"Picture1"}}},
         {"Picture1"}},
        {"transposition",
         openLesson(core::Lesson::Transposition),
         {{"Picture1", {"Picture1(0)", "Picture1(1)", "Picture1(2)", "Picture1(3)", "Picture1(4)"}},
          {"Picture2", {"Picture2"}},
          {"Picture3",
           {"Picture3(0)", "Picture3(1)", "Picture3(2)", "Picture3(3)", "Picture3(4)",
            "Picture3(5)", "Picture3(6)"}},
          {"Picture4", {"Picture4(0)", "Picture4(1)", "Picture4(2)", "Picture4(3)", "Picture4(4)"}},
          {"Picture5", {"Picture5"}}},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::Form& screen = row.opened->screen();
        std::vector<std::pair<std::string, Boxes>> messages;
        for (const core::MessageBoxes& message : screen.messageBoxes()) {
            Boxes names;
            for (const int box : message.boxes) {
                names.push_back(screen.boxes()[static_cast<std::size_t>(box)].name());
            }
            messages.emplace_back(message.key, names);
        }
        EXPECT_EQ(messages, row.messages);
        Boxes announced;
        for (const core::Box& box : screen.boxes()) {
            if (box.role().announced) {
                announced.push_back(box.name());
                EXPECT_TRUE(box.role().message) << box.name() << " is announced but no message";
            }
        }
        EXPECT_EQ(announced, row.announced);
    }
}

// Tab lands on every control in the tab order of the screens where all of them can be seen; the
// balance leaves out the holders no one sees (tests/core/balance/form2_test.cpp).
TEST_F(LessonsTest, EveryOtherScreenCanBeSeenWhereverTabLands) {
    const std::pair<const char*, OpenedScreen> rows[]{
        {"menu", openMenu()},
        {"blackboard", openLesson(core::Lesson::Blackboard)},
        {"transposition", openLesson(core::Lesson::Transposition)},
    };
    for (const auto& [name, opened] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(core::seenTabOrder(opened->screen()), opened->screen().tabOrder());
    }
}

}  // namespace
