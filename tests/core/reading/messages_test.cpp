// Each screen's messages as the support panel shows and reads them, after a route through the
// screen: their keys and lines in reading order, the transposition rows read left to right; each
// line with its spoken form and furigana; and the desktop's reading tooltip from the same lines.
#include "core/reading/messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/menu/lessons.h"
#include "core/shared/message_lines.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"

namespace {

using Lines = std::vector<std::string>;
using Shown = std::vector<std::pair<std::string, Lines>>;

Shown shown(const std::vector<reading::Message>& messages) {
    Shown out;
    for (const reading::Message& message : messages) {
        Lines lines;
        for (const reading::Line& line : message.lines) {
            lines.push_back(line.text);
        }
        out.emplace_back(message.key, lines);
    }
    return out;
}

class MessagesTest : public ::testing::Test {
  protected:
    // The menu, or a lesson as the menu visits it, after pressing `route`.
    std::unique_ptr<testsupport::ScreenSession<>> open(std::optional<core::Lesson> lesson,
                                                       const std::vector<core::Text>& route) {
        auto opened =
            lesson ? std::make_unique<testsupport::ScreenSession<>>(
                         testsupport::Opened::Visited,
                         [lesson](core::Shell& shell) { return menu::makeLesson(*lesson, shell); })
                   : std::make_unique<testsupport::ScreenSession<>>(testsupport::Opened::First,
                                                                    &menu::makeMenu);
        for (const core::Text button : route) {
            opened->screen().click(button);
            testsupport::settle(opened->screen(), clock);
        }
        return opened;
    }

    testsupport::ManualClock clock;
    testsupport::ScriptedRandom random;
    core::EmTextMetrics em;
    core::ServicesOverride services{{&clock, &random, &em}};
};

TEST_F(MessagesTest, EachScreenGivesItsMessagesInReadingOrder) {
    struct Row {
        const char* name;
        std::optional<core::Lesson> lesson;
        std::vector<core::Text> route;
        Shown messages;
    };
    const Row rows[]{
        {"the menu has none", std::nullopt, {}, {}},
        {"the balance as it opens",
         core::Lesson::Balance,
         {},
         {{"Picture14", {}}, {"Picture15", {}}}},
        {"the balance's caption, then its read-out",
         core::Lesson::Balance,
         {"Command2", "Command4", "Command21"},  // the add mode, left ２, the read-out
         {{"Picture14", {"何ものせてない状態を　ａ＝ｂとする。"}},
          {"Picture15", {"a +  2 >  b +  0"}}}},
        {"the board, line by line without its indent",
         core::Lesson::Blackboard,
         {"Command2", "Command8", "Command12"},  // problem 1, ２, 両辺からひく
         {{"Picture1",
           {"＜問１＞　χ＋２＝６", "両辺から ２　をひく。", "χ＋２－２=６－２", "χ　＝４",
            "よくできました！"}}}},
        {"the transposition rows, each read left to right",
         core::Lesson::Transposition,
         {"Command2", "Command5", "Command6", "Command7", "Command8"},
         {{"Picture1", {"４χ －１５ ＝ ９"}},
          {"Picture2", {}},
          {"Picture3", {}},
          {"Picture4", {"４χ ＝ ９ ＋１５"}},
          {"Picture5",
           {"左辺の項－１５が右辺にくると＋１５になる。", "つまり、",
            "符号をかえて項を他辺に移すことを移項という。"}}}},
        {"a transposition row with terms left out",
         core::Lesson::Transposition,
         {"Command3", "Command5", "Command6"},
         {{"Picture1", {"８χ ＝ ５χ －２１"}},
          {"Picture2", {"両辺から５χをひく"}},
          {"Picture3", {"８χ －５χ ＝ ５χ －２１ －５χ"}},
          {"Picture4", {}},
          {"Picture5", {}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto opened = open(row.lesson, row.route);
        EXPECT_EQ(shown(reading::messages(opened->screen())), row.messages);
    }
}

TEST_F(MessagesTest, EachLineCarriesItsSpokenFormAndFurigana) {
    // The add mode, left ２, then left ８: refused.
    const auto opened = open(core::Lesson::Balance, {"Command2", "Command4", "Command10"});
    const std::vector<reading::Message> messages = reading::messages(opened->screen());
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(messages.front().lines.size(), 1u);
    const reading::Line& refusal = messages.front().lines.front();
    EXPECT_EQ(refusal.text, "左のかごに８個のｽｲｶは入りません");
    EXPECT_EQ(refusal.spoken, reading::spokenForm(refusal.text));
    EXPECT_EQ(refusal.spoken, "ひだりのかごにはっこのスイカははいりません");
    EXPECT_EQ(refusal.furigana, reading::furigana(refusal.text));
}

// The tooltip of a box that is part of a message reads the whole message; another box reads
// its own lines.
TEST_F(MessagesTest, TheReadingNoteOfABoxReadsItsMessage) {
    const auto transposition = open(core::Lesson::Transposition, {"Command2"});
    const core::Form& screen = transposition->screen();
    const int equals = screen.find("Picture1(2)")->index;
    EXPECT_EQ(reading::readingNote(reading::linesOfBox(screen, equals)),
              "４χ －１５ ＝ ９\n\nよんエックス マイナスじゅうご イコール きゅう");

    const auto balance = open(core::Lesson::Balance, {"Command2"});
    const int phrase = balance->screen().find("Picture16")->index;
    EXPECT_EQ(
        reading::linesOfBox(balance->screen(), phrase).size(),
        core::shownLines(balance->screen().boxes()[static_cast<std::size_t>(phrase)].allText())
            .size());
    EXPECT_EQ(reading::readingNote({}), "");
}

}  // namespace
