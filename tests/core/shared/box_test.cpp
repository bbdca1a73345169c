/*
 * Drives a core::Box through sequences of print operations. It checks the runs the box keeps, its
 * print position in twips, its inner size inside the border, its lines and text, its revision
 * counter and its picture id. The fixture installs core::EmTextMetrics through ServicesOverride,
 * so a full-width character advances one em of the font and half-width katakana or ASCII half an
 * em. Table rows spell out operations as Steps that apply runs in order on a fresh box. Runs that
 * fall wholly outside the inner size are not kept, but the print position moves on regardless.
 */
#include "core/shared/box.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/shared/controls.h"
#include "core/shared/services.h"

namespace {

using core::Text;

// Two pictures by their numbers: a box knows no more of a picture than that.
constexpr core::Picture kPicture{1};
// A second id, so that changing the holder's picture later can be told apart from the copy the box
// took.
constexpr core::Picture kOtherPicture{2};

// A 24-point box: lines are 480 twips apart, a full-width character is 480 twips wide.
constexpr double kPoints = 24;
// At 24 points an em is 24 × 20 = 480 twips, and so is the line height. kHalfEm, 240, is the
// advance of a half-width character.
constexpr int kEm = 480;
constexpr int kHalfEm = kEm / 2;
// Palette indexes. Every run printed before any setColourIndex carries kBrightWhite.
constexpr int kBrightWhite = core::index(core::Colour::BrightWhite);
constexpr int kLightRed = core::index(core::Colour::LightRed);
constexpr int kLightYellow = core::index(core::Colour::LightYellow);

// The blackboard's size: 713 x 337 pixels, 709 x 333 inside its sunken edge.
constexpr core::Twips kBoard{0, 0, 10695, 5055};
// 10695 − 10635 = 60 twips, four pixels of 15 twips: two pixels of sunken edge on each side. 5055
// − 4995 is the same 60 twips for the height.
constexpr int kBoardInnerWidth = 10635;
constexpr int kBoardInnerHeight = 4995;

// The second colour is the fore colour runs start with; the font is 24-point Gothic, not bold. The
// border is a parameter so InnerSizeLosesTheBorder can vary it.
core::BoxStyle boardStyle(core::Border border = core::Border::Sunken) {
    return {core::fromColourValue(0x00008000),
            core::fromColourValue(0x00FFFFFF),
            border,
            {core::Face::Gothic, kPoints, false}};
}

// Stay stands for printStay, which leaves the print position on the same line. Print moves it to
// the start of the next line.
enum class Op { Print, Stay, NewLine, Position, Colour, Size, Cls };

// text is read by Print and Stay, and a by Colour and Size. Position reads a and b as x and y. A
// default Step is a NewLine.
struct Step {
    Op op = Op::NewLine;
    Text text{};
    int a = 0;
    int b = 0;
};

Step print(Text text) {
    return {Op::Print, text};
}
Step stay(Text text) {
    return {Op::Stay, text};
}
Step newLine() {
    return {Op::NewLine};
}
Step at(int x, int y) {
    return {Op::Position, {}, x, y};
}
Step colour(int index) {
    return {Op::Colour, {}, index};
}
Step size(int points) {
    return {Op::Size, {}, points};
}
Step cls() {
    return {Op::Cls};
}

// Maps one Step onto the one Box call it names.
void apply(core::Box& box, const Step& step) {
    switch (step.op) {
        case Op::Print:
            box.print(step.text);
            break;
        case Op::Stay:
            box.printStay(step.text);
            break;
        case Op::NewLine:
            box.newLine();
            break;
        case Op::Position:
            box.setPrintPosition(step.a, step.b);
            break;
        case Op::Colour:
            box.setColourIndex(step.a);
            break;
        case Op::Size:
            box.setFontSize(step.a);
            break;
        case Op::Cls:
            box.cls();
            break;
    }
}

// The parts of a TextRun the print rows compare. Font and rgb are checked separately, in
// RunsKeepTheFontAndColourTheyWerePrintedWith.
struct PrintedRun {
    std::string text;
    int x = 0;
    int y = 0;
    int colourIndex = 0;
    friend bool operator==(const PrintedRun&, const PrintedRun&) = default;
    // Lets gtest show a run that fails to match.
    friend std::ostream& operator<<(std::ostream& out, const PrintedRun& run) {
        return out << '"' << run.text << "\" at (" << run.x << ", " << run.y << ") colour "
                   << run.colourIndex;
    }
};

std::vector<PrintedRun> runsOf(const core::Box& box) {
    std::vector<PrintedRun> out;
    for (const core::TextRun& run : box.runs()) {
        out.push_back({run.text, run.x, run.y, run.colourIndex});
    }
    return out;
}

// Only the text metrics are installed; the clock and random services are left null.
class BoxTest : public ::testing::Test {
  protected:
    core::EmTextMetrics em;
    core::ServicesOverride services{{nullptr, nullptr, &em}};
};

TEST_F(BoxTest, PrintOperationsLeaveTheseRunsAndThisPrintPosition) {
    struct Row {
        const char* name;
        std::vector<Step> steps;
        std::vector<PrintedRun> runs;
        int finalX;
        int finalY;
    };
    // 「両辺に 」 is three full-width characters and a space: 3 × 480 + 240 = 1680, where ２ starts, and
    // the position ends at 1680 + 480 = 2160. Index kLightRed + kPaletteSize wraps to kLightRed,
    // and −1 wraps to kBrightWhite. At 12 points a new line moves down 240 twips.
    const std::vector<Row> rows{
        {"print ends the line",
         {print("あ"), print("い")},
         {{"あ", 0, 0, kBrightWhite}, {"い", 0, kEm, kBrightWhite}},
         0,
         2 * kEm},
        {"printStay moves on by the text's width",
         {stay("両辺に "), stay("２")},
         {{"両辺に ", 0, 0, kBrightWhite}, {"２", 3 * kEm + kHalfEm, 0, kBrightWhite}},
         4 * kEm + kHalfEm,
         0},
        {"half-width katakana and ASCII are half an em",
         {stay("ｽｲｶ"), stay("a+1"), print("χ")},
         {{"ｽｲｶ", 0, 0, kBrightWhite},
          {"a+1", 3 * kHalfEm, 0, kBrightWhite},
          {"χ", 6 * kHalfEm, 0, kBrightWhite}},
         0,
         kEm},
        {"an empty operand prints nothing",
         {stay("ab"), stay(""), print("")},
         {{"ab", 0, 0, kBrightWhite}},
         0,
         kEm},
        {"empty lines move down",
         {newLine(), newLine(), print("x")},
         {{"x", 0, 2 * kEm, kBrightWhite}},
         0,
         3 * kEm},
        {"an empty line returns to the left edge",
         {stay("ab"), newLine(), stay("c")},
         {{"ab", 0, 0, kBrightWhite}, {"c", 0, kEm, kBrightWhite}},
         kHalfEm,
         kEm},
        {"colour applies to later prints only",
         {print("a"), colour(kLightRed), print("b")},
         {{"a", 0, 0, kBrightWhite}, {"b", 0, kEm, kLightRed}},
         0,
         2 * kEm},
        {"colour indexes wrap into the palette",
         {colour(kLightRed + core::kPaletteSize), stay("a"), colour(-1), stay("b")},
         {{"a", 0, 0, kLightRed}, {"b", kHalfEm, 0, kBrightWhite}},
         kEm,
         0},
        {"position in twips",
         {at(1500, 4500), print("z")},
         {{"z", 1500, 4500, kBrightWhite}},
         0,
         4500 + kEm},
        {"line height follows the size",
         {size(12), newLine(), print("q")},
         {{"q", 0, kHalfEm, kBrightWhite}},
         0,
         kEm},
        {"cls erases and returns home",
         {print("a"), at(900, 900), stay("b"), cls(), stay("c")},
         {{"c", 0, 0, kBrightWhite}},
         kHalfEm,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh box per row, so no row's position, size or colour carries into the next.
        core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
        for (const Step& step : row.steps) {
            apply(box, step);
        }
        EXPECT_EQ(runsOf(box), row.runs);
        EXPECT_EQ(box.printX(), row.finalX);
        EXPECT_EQ(box.printY(), row.finalY);
    }
}

// A run keeps the size, boldness and rgb that were current when it was printed. Later setters
// change only later runs and foreColour.
TEST_F(BoxTest, RunsKeepTheFontAndColourTheyWerePrintedWith) {
    core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
    box.print("a");
    box.setFontSize(kPoints / 2);
    box.setBold(true);
    box.setColourIndex(kLightYellow);
    box.print("b");
    ASSERT_EQ(box.runs().size(), 2u);
    EXPECT_EQ(box.runs()[0].points, kPoints);
    EXPECT_FALSE(box.runs()[0].bold);
    EXPECT_EQ(box.runs()[0].rgb, core::fromColourValue(0x00FFFFFF));
    EXPECT_EQ(box.runs()[1].points, kPoints / 2);
    EXPECT_TRUE(box.runs()[1].bold);
    EXPECT_EQ(box.runs()[1].rgb, core::paletteColour(kLightYellow));
    EXPECT_EQ(box.foreColour(), core::paletteColour(kLightYellow));
}

TEST_F(BoxTest, InnerSizeLosesTheBorder) {
    struct Row {
        const char* name;
        core::Border border;
        int width;
        int height;
    };
    // The border takes pixels from each side: two for Sunken, one for Single. For Single the width
    // is 10695 − 2 × 15 = 10665.
    const Row rows[]{
        {"no border", core::Border::None, 10695, 5055},
        {"sunken: two pixels each side", core::Border::Sunken, kBoardInnerWidth, kBoardInnerHeight},
        {"single: one pixel each side", core::Border::Single, 10665, 5025},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::Box box("Picture1", kBoard, boardStyle(row.border), core::kOnWindow);
        EXPECT_EQ(box.innerWidthTwips(), row.width);
        EXPECT_EQ(box.innerHeightTwips(), row.height);
    }
}

TEST_F(BoxTest, RunsWhollyOutsideTheInnerSizeAreNotKept) {
    struct Row {
        const char* name;
        int x;
        int y;
        Text text;
        bool kept;
    };
    // A run is kept when any part of it lies inside the inner size. Starting exactly on the right
    // or bottom edge drops it, and so does ending exactly on the left or top edge. One pixel
    // inward keeps it.
    const Row rows[]{
        {"inside", 0, 0, "あ", true},
        {"starts one pixel before the right edge", kBoardInnerWidth - core::kTwipsPerPixel, 0, "あ",
         true},
        {"starts on the right edge, under the border", kBoardInnerWidth, 0, "あ", false},
        {"starts one pixel above the bottom edge", 0, kBoardInnerHeight - core::kTwipsPerPixel,
         "あ", true},
        {"starts on the bottom edge", 0, kBoardInnerHeight, "あ", false},
        {"ends on the left edge", -kEm, 0, "あ", false},
        {"reaches in from the left", -kEm + core::kTwipsPerPixel, 0, "あ", true},
        {"ends on the top edge", 0, -kEm, "あ", false},
        {"reaches in from the top", 0, -kEm + core::kTwipsPerPixel, "あ", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
        box.setPrintPosition(row.x, row.y);
        box.printStay(row.text);
        EXPECT_EQ(box.runs().size(), row.kept ? 1u : 0u);
        // revision moves only when a run is kept.
        EXPECT_EQ(box.revision(), row.kept ? 1u : 0u);
        // The print position moves on whether the text shows or not.
        EXPECT_EQ(box.printX(), row.x + kEm);
        EXPECT_EQ(box.printY(), row.y);
    }
}

TEST_F(BoxTest, TextPastAnEdgeIsClippedNotAnError) {
    // The menu's largest sample: 69 points at the far corner of its draw, 577 x 457 pixels.
    constexpr double kLargest = 69;
    // Width 8655 and height 6855 twips, 577 × 457 pixels at 15 twips a pixel; the inner height,
    // inside the sunken edge, is 6795.
    core::Box box("Picture1", {3120, 1680, 8655, 6855}, boardStyle(), core::kOnWindow);
    box.setFontSize(kLargest);
    box.setPrintPosition(1499, 4999);
    box.print("-３χ+１０=５χ-１４");  // runs past the right edge
    ASSERT_EQ(box.runs().size(), 1u);
    // A run that starts inside but runs past the right edge is kept whole, and its advance reaches
    // beyond innerWidthTwips.
    EXPECT_GT(box.runs()[0].x + core::textMetrics().advanceTwips(box.runs()[0].text, box.font()),
              box.innerWidthTwips());
    // At 69 points each line is 1380 twips. The first "below" starts at 4999 + 1380 = 6379, under
    // 6795, and shows in part. The next starts at 7759 and is dropped, as are all after it.
    constexpr int kLinesBelow = 40;
    for (int i = 0; i < kLinesBelow; ++i) {
        box.print("below");  // soon wholly below the bottom edge
    }
    ASSERT_EQ(box.runs().size(), 2u);  // the line that still shows in part
    EXPECT_LT(box.runs().back().y, box.innerHeightTwips());
    // printY keeps growing past the edge even though nothing more is kept.
    EXPECT_GT(box.printY(), box.innerHeightTwips());
}

TEST_F(BoxTest, LinesKeepEmptyRowsAndReadLeftToRight) {
    core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
    box.print("＜問１＞");
    box.newLine();
    box.setColourIndex(kLightYellow);
    box.printStay("両辺から ");
    box.print("２");
    box.setPrintPosition(2 * kEm, 3 * kEm);
    box.printStay("後");
    box.setPrintPosition(0, 3 * kEm);
    box.printStay("前");

    // Lines are rows of the line height, and a row with no run is an empty line. Runs in a row are
    // ordered by x, so 前, printed last at x 0, reads before 後 at 2 em. allText joins the rows with
    // newlines.
    const std::vector<core::TextLine> lines = box.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text(), "＜問１＞");
    EXPECT_TRUE(lines[1].empty());
    ASSERT_EQ(lines[2].runs.size(), 2u);
    EXPECT_EQ(lines[2].runs[1].colourIndex, kLightYellow);
    EXPECT_EQ(lines[3].text(), "前後");
    EXPECT_EQ(box.allText(), "＜問１＞\n\n両辺から ２\n前後");
    // printStay left the print position on the row at 3 em, so printRow is 3.
    EXPECT_EQ(box.printRow(), 3);
}

// An empty box has no lines and empty text. Leading empty rows still show as newlines, and cls
// empties it all.
TEST_F(BoxTest, AllTextOfLeadingEmptyRowsAndOfAnEmptyBox) {
    core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
    EXPECT_TRUE(box.lines().empty());
    EXPECT_EQ(box.allText(), "");
    box.newLine();
    box.newLine();
    box.print("よくできました！");
    EXPECT_EQ(box.allText(), "\n\nよくできました！");
    box.cls();
    EXPECT_EQ(box.allText(), "");
}

// blank has no picture; the last row copies from it.
TEST_F(BoxTest, RevisionGrowsOnEveryVisibleChangeOnly) {
    core::Box blank("Picture2", kBoard, boardStyle(), core::kOnWindow);
    struct Row {
        const char* name;
        std::function<void(core::Box&)> change;
        bool visible;
    };
    // One box goes through the rows in turn.
    const std::vector<Row> rows{
        {"print", [](core::Box& b) { b.print("a"); }, true},
        {"set the print position", [](core::Box& b) { b.setPrintPosition(kEm, kEm); }, false},
        {"empty line", [](core::Box& b) { b.newLine(); }, false},
        {"colour for later prints", [](core::Box& b) { b.setColourIndex(kLightRed); }, false},
        {"size for later prints", [](core::Box& b) { b.setFontSize(kPoints / 2); }, false},
        {"bold for later prints", [](core::Box& b) { b.setBold(true); }, false},
        {"empty operand", [](core::Box& b) { b.printStay(""); }, false},
        {"printStay", [](core::Box& b) { b.printStay("b"); }, true},
        {"print out of sight",
         [](core::Box& b) {
             // kBoardInnerWidth is the first x wholly outside, so "c" is not kept.
             b.setPrintPosition(kBoardInnerWidth, 0);
             b.print("c");
         },
         false},
        {"cls of printed text", [](core::Box& b) { b.cls(); }, true},
        {"cls of an empty box", [](core::Box& b) { b.cls(); }, false},
        {"a picture", [](core::Box& b) { b.setPicture(kPicture); }, true},
        {"the same picture again", [](core::Box& b) { b.setPicture(kPicture); }, false},
        {"cls keeping the picture", [](core::Box& b) { b.cls(); }, false},
        {"copy from a box without picture", [&](core::Box& b) { b.copyPictureFrom(blank); }, true},
    };
    core::Box box("Picture1", kBoard, boardStyle(), core::kOnWindow);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::uint64_t before = box.revision();
        row.change(box);
        if (row.visible) {
            EXPECT_GT(box.revision(), before);
        } else {
            EXPECT_EQ(box.revision(), before);
        }
    }
}

TEST_F(BoxTest, CopyingAPictureCopiesItsIdAndClsKeepsIt) {
    core::Box holder("Picture3", {0, 0, 615, 375}, boardStyle(), core::kOnWindow);
    holder.setPicture(kPicture);
    core::Box box("Picture9(3)", {0, 0, 615, 375}, boardStyle(), core::kOnWindow);
    EXPECT_EQ(box.picture(), core::Picture::None);

    // copyPictureFrom takes the holder's id at the time of the call. cls then clears the runs but
    // keeps that picture, and copying from a box with no picture sets Picture::None.
    box.copyPictureFrom(holder);
    EXPECT_EQ(box.picture(), kPicture);
    holder.setPicture(kOtherPicture);  // the copy is the id, not a link to the holder
    EXPECT_EQ(box.picture(), kPicture);

    box.print("a");
    box.cls();
    EXPECT_EQ(box.picture(), kPicture);
    EXPECT_TRUE(box.runs().empty());

    const core::Box blank("Picture4", {0, 0, 615, 375}, boardStyle(), core::kOnWindow);
    box.copyPictureFrom(blank);
    EXPECT_EQ(box.picture(), core::Picture::None);
}

}  // namespace
