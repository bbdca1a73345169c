// What a screen reader announces after each press: the lines that are news, once each, in the
// order a pupil reads the screen, whatever order the handler wrote them in.
#include "core/reading/news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"

namespace {

using Lines = std::vector<std::string>;

// A press on the screen on top, by button name; "" starts the program.
struct NewsCase {
    const char* name;
    std::vector<core::Text> before;  // presses whose news is not checked
    core::Text press;
    Lines news;  // of the press and of the phases it starts, as the front-end hears them
};

const NewsCase kNews[] = {
    {"the program starts with the menu's name", {}, "", {"等式の性質メニュー"}},
    {"opening a lesson says its name", {""}, "Command1", {"両辺加減乗除する"}},
    {"opening the board", {""}, "Command2", {"等式の性質を使って"}},
    {"opening the transposition", {""}, "Command4", {"移項の意味"}},
    {"a start: its caption, then the balance once it has settled",
     {"", "Command1"},
     "Command2",
     {"何ものせてない状態を　ａ＝ｂとする。", "左の皿には何ものっていません。",
      "右の皿には何ものっていません。", "つりあっています。"}},
    {"a tilt: the balance at once; the caption, written again as it was, is no news",
     {"", "Command1", "Command2"},
     "Command5",
     {"左の皿にスイカ３個。", "右の皿には何ものっていません。", "左が下がっています。"}},
    {"the read-out", {"", "Command1", "Command2", "Command5"}, "Command21", {"a +  3 >  b +  0"}},
    {"a refusal changes nothing else",
     {"", "Command1", "Command2", "Command11"},
     "Command3",
     {"左のかごにこれ以上入りません"}},
    {"levelled again: the caption waits for the balance, which is told with it",
     {"", "Command1", "Command2", "Command5"},
     "Command14",
     {"何ものせてない状態を　ａ＝ｂとする。", "左の皿にスイカ３個。", "右の皿にスイカ３個。",
      "つりあっています。"}},
    {"multiply: melons on the right",
     {"", "Command1", "Command23"},
     "Command13",
     {"左の皿にスイカ１個。", "右の皿にメロン２個。", "右が下がっています。"}},
    {"the board: heading, rewritten equation, simpler form, verdict",
     {"", "Command2", "Command6", "Command9", "Command12", "Command8"},
     "Command14",
     {"両辺に ２　をわる。", "２χ÷２=２÷２", "χ　＝１", "よくできました！"}},
    {"the transposition: each step",
     {"", "Command4", "Command2", "Command5", "Command6"},
     "Command7",
     {"４χ ＝ ９ ＋１５"}},
    {"the transposition: the definition",
     {"", "Command4", "Command2", "Command5", "Command6", "Command7"},
     "Command8",
     {"左辺の項－１５が右辺にくると＋１５になる。", "つまり、",
      "符号をかえて項を他辺に移すことを移項という。"}},
};

class NewsTest : public ::testing::Test {
  protected:
    testsupport::ManualClock clock;
    testsupport::ScriptedRandom random;
    core::EmTextMetrics em;
    core::ServicesOverride services{{&clock, &random, &em}};

    // A press as a front-end hands it on, then the phases it starts, each change list's news
    // taken as it comes.
    Lines press(core::Session& program, core::Text button) {
        Lines out;
        const auto hear = [&](const core::Changes& changes) {
            for (const reading::Words& line : reading::news(program, changes)) {
                out.push_back(line.text);
            }
        };
        if (button.empty()) {
            hear(program.start());
        } else {
            const int top = program.levels() - 1;
            hear(program.click(program.idAt(top), program.screen(top).buttonIndex(button),
                               clock.monotonic()));
        }
        while (const auto due = program.nextDue()) {
            clock.sleepUntil(*due);
            hear(program.advance(clock.monotonic()));
        }
        return out;
    }
};

TEST_F(NewsTest, EachPressIsHeardOnceInReadingOrder) {
    for (const NewsCase& c : kNews) {
        SCOPED_TRACE(c.name);
        core::Session program(menu::programScreens());
        for (const core::Text button : c.before) {
            press(program, button);
        }
        EXPECT_EQ(press(program, c.press), c.news);
    }
}

}  // namespace
