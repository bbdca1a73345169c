/*
 * Tests the menu screen Form1. Each Timer1 tick takes five numbers from the random service and
 * replaces the single run in Picture1 with one sample equation, giving it a colour, place and size
 * from those numbers. Other tests check that a fixed series gives the same samples as
 * menu::drawSample, that sampleEquation returns the right text, and that the buttons ask for a
 * lesson or for the end. The remaining tests cover layout, tab order, stacking and timer settings,
 * and that captions are laid out without measuring any text. Services are installed with
 * ServicesOverride before each ScreenSession is built.
 */
#include "core/menu/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menu/sample_equations.h"
#include "core/shared/caption_lines.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"

namespace {

using menu::Form1;

// Each tick draws numbers in the order colour, x, y, size and equation choice.
constexpr int kDrawsPerEvent = 5;
// The generator's largest value: 24 bits below one.
constexpr double kJustBelowOne = 1.0 - 1.0 / (1 << 24);

std::vector<std::string> names(const core::Form& form, const std::vector<core::ControlRef>& refs) {
    std::vector<std::string> out;
    for (const core::ControlRef& ref : refs) {
        out.push_back(form.nameOf(ref));
    }
    return out;
}

// Searches linearly by name. If no timer has that name, the test is marked failed but keeps
// running, and -1 is returned.
int timerIndex(const core::Form& form, const std::string& name) {
    for (std::size_t i = 0; i < form.timers().size(); ++i) {
        if (form.timers()[i].name == name) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no timer " << name;
    return -1;
}

// One sample as the box records it.
std::string describe(const core::TextRun& run) {
    // Puts every field into one string, so a mismatch shows the whole run. The rgb field is left
    // out and is checked against paletteColour where it matters.
    return run.text + " at " + std::to_string(run.x) + "," + std::to_string(run.y) + " colour " +
           std::to_string(run.colourIndex) + " size " + std::to_string(run.points) +
           (run.bold ? " bold" : "");
}

class MenuTest : public ::testing::Test {
  protected:
    // These metrics give every character one em, so no real font is needed. The tests pass them
    // into ServicesOverride.
    core::EmTextMetrics em;
};

TEST_F(MenuTest, OneTimerEventDrawsFiveNumbersAndPrintsOneEquation) {
    struct Row {
        const char* name;
        std::vector<double> draws;  // r1..r5
        int colour;
        int x;
        int y;
        double points;
        core::Text equation;
    };
    // Worked example for the third row: 0.25×16 gives colour 4, 0.125×1500 gives x 187,
    // 1500+0.75×3500 gives y 4125, 40+0.0625×30 gives 41 points, and 0.375×10 gives equation 3.
    const std::vector<Row> rows{
        {"the smallest draw", {0, 0, 0, 0, 0}, 0, 0, 1500, 40, "２χ＝４"},
        {"the largest value below one",
         {kJustBelowOne, kJustBelowOne, kJustBelowOne, kJustBelowOne, kJustBelowOne},
         15,
         1499,
         4999,
         69,
         "３χ-５=５χ-５"},
        {"each number in its own place",
         {0.25, 0.125, 0.75, 0.0625, 0.375},
         4,
         187,
         4125,
         41,
         "χ-５=２"},
        {"white on the pale blue window is printed all the same",
         {0.4375, 0.5, 0.5, 0.5, 0.125},
         7,
         750,
         3250,
         55,
         "２χ＋２=χ+４"},
        {"a long equation", {0.78, 0.5, 0.5, 0.5, 0.85}, 12, 750, 3250, 55, "-３χ+１０=５χ-１４"},
    };
    // Each row gets its own scripted random, services and program, so the draw count starts at
    // zero for every row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ScriptedRandom random(row.draws);
        core::ServicesOverride services({nullptr, &random, &em});
        testsupport::ScreenSession<Form1> program;
        Form1& form = program.screen();
        ASSERT_TRUE(form.box("Picture1").runs().empty());

        form.tick(timerIndex(form, "Timer1"));
        EXPECT_EQ(random.draws, kDrawsPerEvent);
        const core::Box& picture1 = form.box("Picture1");
        ASSERT_EQ(picture1.runs().size(), 1u);
        const core::TextRun& run = picture1.runs().front();
        EXPECT_EQ(run.text, row.equation);
        EXPECT_EQ(run.x, row.x);
        EXPECT_EQ(run.y, row.y);
        EXPECT_EQ(run.colourIndex, row.colour);
        EXPECT_EQ(run.rgb, core::paletteColour(row.colour));
        EXPECT_EQ(run.points, row.points);
        EXPECT_TRUE(run.bold);
        // The line is ended.
        EXPECT_EQ(picture1.printX(), 0);
        // After printing, x returns to 0 and y moves down one line at the run's point size.
        EXPECT_EQ(picture1.printY(), row.y + core::lineHeightTwips(row.points));
    }
}

TEST_F(MenuTest, TheNextEventReplacesTheEquation) {
    // The second event's draws of 0, 0, 0, 0 and 0.95 give black at (0, 1500), 40 points, and
    // equation 9.
    testsupport::ScriptedRandom random({0.78, 0.5, 0.5, 0.5, 0.85, 0, 0, 0, 0, 0.95});
    core::ServicesOverride services({nullptr, &random, &em});
    testsupport::ScreenSession<Form1> program;
    Form1& form = program.screen();
    const int timer1 = timerIndex(form, "Timer1");
    form.tick(timer1);
    const std::uint64_t afterFirst = form.box("Picture1").revision();

    form.tick(timer1);
    EXPECT_EQ(random.draws, 2 * kDrawsPerEvent);
    const core::Box& picture1 = form.box("Picture1");
    ASSERT_EQ(picture1.runs().size(), 1u);
    EXPECT_EQ(describe(picture1.runs().front()),
              describe({"３χ-５=５χ-５", 0, 1500, core::kBlack, 0, 40, true}));
    // The revision must go up, so that viewers can see the box changed even when the run count
    // stays at one.
    EXPECT_GT(picture1.revision(), afterFirst);
}

TEST_F(MenuTest, TheSameSeriesGivesTheSameEquations) {
    // Two independent series each drive 50 ticks and must show the same things. A third series is
    // then read through drawSample, which proves that each tick uses exactly one sample draw.
    constexpr int kEvents = 50;
    std::vector<std::vector<std::string>> shown(2);
    for (std::vector<std::string>& out : shown) {
        core::SeriesRandom series;
        core::ServicesOverride services({nullptr, &series, &em});
        testsupport::ScreenSession<Form1> program;
        Form1& form = program.screen();
        for (int i = 0; i < kEvents; ++i) {
            form.tick(timerIndex(form, "Timer1"));
            out.push_back(describe(form.box("Picture1").runs().front()));
        }
    }
    EXPECT_EQ(shown[0], shown[1]);

    // Five numbers an event, nothing else drawn: the series maps to these samples.
    core::SeriesRandom series;
    for (int i = 0; i < kEvents; ++i) {
        SCOPED_TRACE(i);
        const menu::SampleDraw draw = menu::drawSample(series);
        // The expected run follows the field order of TextRun: text, x, y, rgb, colour index,
        // points and bold.
        const core::TextRun expected{std::string(menu::sampleEquation(draw.choice)),
                                     draw.x,
                                     draw.y,
                                     core::paletteColour(draw.colour),
                                     draw.colour,
                                     static_cast<double>(draw.size),
                                     true};
        EXPECT_EQ(shown[0][static_cast<std::size_t>(i)], describe(expected));
    }
}

// The rows for 10 and -1 show that draws outside the table fall back to the last equation.
TEST(SampleEquations, TenEquationsCharacterForCharacter) {
    struct Row {
        int k;
        core::Text equation;
    };
    const Row rows[]{
        {0, "２χ＝４"},
        {1, "２χ＋２=χ+４"},
        {2, "２χ-４=１"},
        {3, "χ-５=２"},
        {4, "χ÷３=６"},
        {5, "χ+９=-３"},
        {6, "５χ-２１=８χ"},
        {7, "７χ-３=５χ-９"},
        {8, "-３χ+１０=５χ-１４"},
        {9, "３χ-５=５χ-５"},
        // Every draw outside 0..8 is served by the last row.
        {10, "３χ-５=５χ-５"},
        {-1, "３χ-５=５χ-５"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.k);
        EXPECT_EQ(menu::sampleEquation(row.k), row.equation);
    }
}

// Each press uses a fresh session. Command3 opens nothing and ends the program, while the other
// buttons each ask for exactly one lesson.
TEST_F(MenuTest, ButtonsAskTheProgramForALessonOrTheEnd) {
    struct Row {
        const char* button;
        std::vector<core::Lesson> visits;
        bool ends;
    };
    const Row rows[]{
        {"Command1", {core::Lesson::Balance}, false},
        {"Command2", {core::Lesson::Blackboard}, false},
        {"Command4", {core::Lesson::Transposition}, false},
        {"Command3", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        testsupport::ScreenSession<Form1> program;
        const core::Changes changes = program.click(row.button);
        EXPECT_EQ(program.visits(), row.visits);
        EXPECT_EQ(changes.opened.size(), row.visits.size());
        EXPECT_EQ(changes.ended, row.ends);
        EXPECT_EQ(program.open(), !row.ends) << "the menu stays beneath its visits";
    }
}

// Picture1 is borderless and has the window's background colour, so the samples appear to be
// printed on the window itself.
TEST_F(MenuTest, LayoutFocusAndTimer) {
    testsupport::ScreenSession<Form1> program;
    Form1& form = program.screen();
    EXPECT_EQ(form.caption(), "等式の性質メニュー");
    EXPECT_EQ(form.back(), core::fromColourValue(0x00FFC0C0));
    EXPECT_EQ(form.button("Command3").caption, "終　了 す る");

    const core::Box& picture1 = form.box("Picture1");
    EXPECT_EQ(picture1.style().back, form.back());
    EXPECT_EQ(picture1.style().border, core::Border::None);
    EXPECT_EQ(picture1.innerWidthTwips(), 8655);
    EXPECT_EQ(picture1.innerHeightTwips(), 6855);

    EXPECT_EQ(
        names(form, form.tabOrder()),
        (std::vector<std::string>{"Command1", "Command2", "Command3", "Picture1", "Command4"}));
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");
    EXPECT_FALSE(form.cancelButton().has_value());
    // The buttons lie above the sample box and hide what runs under them.
    EXPECT_EQ(names(form, form.stackingTopFirst(core::kOnWindow)),
              (std::vector<std::string>{"Command1", "Command2", "Command4", "Command3", "Picture1",
                                        "Label1"}));
    ASSERT_EQ(form.timers().size(), 1u);
    EXPECT_EQ(form.timers()[0].name, "Timer1");
    // Timer1 fires every two seconds, and each firing shows one new sample.
    EXPECT_EQ(form.timers()[0].intervalMs, 2000);
}

// The page is written with the menu already on it, laid out where no text can be measured: every
// caption of the menu fits in as many em as it has characters.
TEST_F(MenuTest, CaptionsAreLaidOutWithoutMeasuring) {
    testsupport::ScreenSession<Form1> program;
    const Form1& form = program.screen();
    // RecordingMetrics lists every text that is measured, and the test expects that list to stay
    // empty.
    testsupport::RecordingMetrics metrics;
    using Lines = std::vector<std::string>;
    for (const core::Button& button : form.buttons()) {
        EXPECT_EQ(core::buttonLines(button, metrics), Lines{std::string(button.caption)});
    }
    for (const core::Label& label : form.labels()) {
        EXPECT_EQ(core::labelLines(label, metrics), Lines{std::string(label.caption)});
    }
    EXPECT_EQ(metrics.measured, Lines{});
}

}  // namespace
