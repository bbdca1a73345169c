/*
 * Checks the blackboard screen Form3 as it opens when the menu visits it. The checks cover each
 * button's caption, place and font, the board box and the rounded frame under the controls, the
 * stacking and tab orders, the two keypads, how many board lines fit, the empty state at open, and
 * the Command1 click that closes the screen. Each test builds its own ScreenSession in Visited
 * mode, so no state carries from one test to the next. The button rows run as a parameterized
 * suite, and each instance is named after its row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board_probe.h"
#include "core/blackboard/form3.h"
#include "core/shared/colour.h"
#include "core/shared/font.h"
#include "tests/core/support/fakes.h"

namespace {

using core::Face;

// Bold Gothic sizes: kButtonPoints is for the problem, clear, operation and menu buttons, and
// kOperandPoints is for the four operand buttons χ, ２, ４ and ６.
constexpr double kButtonPoints = 14.25;
constexpr double kOperandPoints = 20.25;
constexpr double kBoardPoints = 24;
constexpr int kVisibleLines = 10;
// With 24-point lines of 480 twips, ten lines take 4800 twips, which is no more than 4995, and
// eleven take 5280, which is more. 4995 is 60 twips less than the board's outer height of 5055.
constexpr int kLineTwips = 480;
constexpr int kBoardInnerHeightTwips = 4995;

// Failures name the row rather than dumping its bytes.
template <class Row>
requires requires(const Row& row) {
    // This constraint limits the printer to row types that have a name member. Because ButtonCase
    // lives in this same unnamed namespace, gtest finds PrintTo through argument-dependent lookup.
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One expected button. The place field holds the expected left, top, width and height in twips.
struct ButtonCase {
    const char* name;
    core::Text caption;
    core::Twips place;
    double points;
};

class BlackboardButtons : public testing::TestWithParam<ButtonCase> {};

// Each coordinate is compared separately, so a failure names the coordinate that is wrong. Every
// button must be bold Gothic and placed directly on the window.
TEST_P(BlackboardButtons, LieWhereTheLayoutPutsThem) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    const ButtonCase& c = GetParam();
    const core::Button& button = form.button(c.name);
    EXPECT_EQ(button.caption, c.caption);
    EXPECT_EQ(button.place.left, c.place.left);
    EXPECT_EQ(button.place.top, c.place.top);
    EXPECT_EQ(button.place.width, c.place.width);
    EXPECT_EQ(button.place.height, c.place.height);
    EXPECT_EQ(button.font.face, Face::Gothic);
    EXPECT_EQ(button.font.points, c.points);
    EXPECT_TRUE(button.font.bold);
    EXPECT_EQ(button.container, core::kOnWindow);
}

// The problem buttons step 1560 twips apart but are 1575 wide, and the operand and operation
// buttons step 2040 apart but are 2055 wide. Neighbours in each row therefore overlap by 15 twips,
// which is the overlap that StackingTopFirst orders. The final lambda names each instance after
// its row, for example Form3/BlackboardButtons.LieWhereTheLayoutPutsThem/Command16.
INSTANTIATE_TEST_SUITE_P(
    Form3, BlackboardButtons,
    testing::Values(ButtonCase{"Command2", "問題１", {720, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command3", "問題２", {2280, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command4", "問題３", {3840, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command5", "問題４", {5400, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command6", "問題５", {6960, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command16", "問題６", {8520, 240, 1575, 495}, kButtonPoints},
                    ButtonCase{"Command7", "χ", {600, 6480, 2055, 615}, kOperandPoints},
                    ButtonCase{"Command8", "２", {2640, 6480, 2055, 615}, kOperandPoints},
                    ButtonCase{"Command9", "４", {4680, 6480, 2055, 615}, kOperandPoints},
                    ButtonCase{"Command10", "６", {6720, 6480, 2055, 615}, kOperandPoints},
                    ButtonCase{"Command15", "黒板を消す", {9120, 6480, 2175, 495}, kButtonPoints},
                    ButtonCase{"Command11", "両辺にたす", {600, 7200, 2055, 615}, kButtonPoints},
                    ButtonCase{"Command12", "両辺からひく", {2640, 7200, 2055, 615}, kButtonPoints},
                    ButtonCase{"Command13", "両辺にかける", {4680, 7200, 2055, 615}, kButtonPoints},
                    ButtonCase{"Command14", "両辺をわる", {6720, 7200, 2055, 615}, kButtonPoints},
                    ButtonCase{
                        "Command1", "メニューに戻る", {9120, 7320, 2175, 495}, kButtonPoints}),
    [](const auto& info) { return std::string(info.param.name); });

// Maps control references to their names in the same order, so that a whole list compares as
// strings and a failure prints readable names.
std::vector<std::string> names(const core::Form& form, const std::vector<core::ControlRef>& refs) {
    std::vector<std::string> out;
    for (const core::ControlRef& ref : refs) {
        out.push_back(form.nameOf(ref));
    }
    return out;
}

// The window has sixteen buttons, no labels and no timers.
TEST(Form3, WindowBoardAndFrame) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    EXPECT_EQ(form.caption(), "等式の性質を使って");
    EXPECT_EQ(form.back(), core::fromColourValue(0x00C0FFFF));
    EXPECT_EQ(form.buttons().size(), 16U);
    EXPECT_TRUE(form.labels().empty());
    EXPECT_TRUE(form.timers().empty());

    // ASSERT stops the test before boardOf runs if the form does not have exactly one box.
    ASSERT_EQ(form.boxes().size(), 1U);
    const core::Box& board = boardprobe::boardOf(form);
    EXPECT_EQ(board.place().left, 360);
    EXPECT_EQ(board.place().top, 1080);
    EXPECT_EQ(board.place().width, 10695);
    EXPECT_EQ(board.place().height, 5055);
    EXPECT_EQ(board.style().back, core::fromColourValue(0x00008000));
    EXPECT_EQ(board.style().fore, core::fromColourValue(0x00FFFFFF));
    EXPECT_EQ(board.style().border, core::Border::Sunken);
    EXPECT_EQ(board.style().font.face, Face::Gothic);
    EXPECT_EQ(board.style().font.points, kBoardPoints);
    EXPECT_FALSE(board.style().font.bold);
    EXPECT_EQ(board.container(), core::kOnWindow);

    // The frame is the form's only shape, a rounded rectangle with a border 3 wide. It lies under
    // the operand and operation rows.
    ASSERT_EQ(form.shapes().size(), 1U);
    const core::Shape& frame = form.shapes().front();
    EXPECT_EQ(frame.name, "Shape1");
    EXPECT_EQ(frame.place.left, 480);
    EXPECT_EQ(frame.place.top, 6240);
    EXPECT_EQ(frame.place.width, 10935);
    EXPECT_EQ(frame.place.height, 1815);
    EXPECT_EQ(frame.style.kind, core::ShapeKind::RoundedRectangle);
    EXPECT_EQ(frame.style.fill, core::fromColourValue(0x00FF8080));
    EXPECT_EQ(frame.style.border, core::fromColourValue(0x00FF0000));
    EXPECT_EQ(frame.style.borderWidth, 3);
}

// Buttons and the board lie above the frame; of two neighbouring buttons, which overlap by one
// pixel, the one listed first lies on top.
TEST(Form3, StackingTopFirst) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    const std::vector<std::string> expected{
        "Command2",  "Command3",  "Command4",  "Command5",  "Command6",  "Command16",
        "Picture1",  "Command7",  "Command8",  "Command9",  "Command10", "Command15",
        "Command11", "Command12", "Command13", "Command14", "Command1",  "Shape1"};
    // Picture1 sits between the problem row and the operand row, and Shape1 is last, so it is the
    // bottom of the stack.
    EXPECT_EQ(names(form, form.stackingTopFirst(core::kOnWindow)), expected);
}

TEST(Form3, TabOrderFocusAndNoCancelButton) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    // The tab order differs from the stacking order: Command1 comes first, Command15 follows
    // Command14, and Command16 comes last.
    const std::vector<std::string> expected{
        "Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",
        "Picture1",  "Command7",  "Command8",  "Command9",  "Command10", "Command11",
        "Command12", "Command13", "Command14", "Command15", "Command16"};
    EXPECT_EQ(names(form, form.tabOrder()), expected);
    // Focus starts on the back-to-menu button, and no button is the cancel button.
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");
    EXPECT_FALSE(form.cancelButton().has_value());
}

// The arrow keys move within the operands and within the operations, each left to right; the
// board's other buttons belong to no keypad.
TEST(Form3, KeypadsAreTheOperandsAndTheOperations) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    const std::vector<std::vector<std::string>> expected{
        {"Command7", "Command8", "Command9", "Command10"},
        {"Command11", "Command12", "Command13", "Command14"}};
    std::vector<std::vector<std::string>> keypads;
    for (const std::vector<core::ControlRef>& keypad : form.keypads()) {
        keypads.push_back(names(form, keypad));
    }
    EXPECT_EQ(keypads, expected);
    // Each keypad is checked as a separate left-to-right list. No group is defined, because
    // neither keypad has a text naming it.
    EXPECT_TRUE(form.groups().empty()) << "no visible text names either keypad";
}

// Ten 24-point lines fit inside the sunken edge; the eleventh starts inside but does not fit.
TEST(Form3, TenBoardLinesFit) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    const core::Box& board = boardprobe::boardOf(form);
    // At 20 twips per point, a 24-point font gives a line height of 480 twips.
    const int line = core::lineHeightTwips(board.fontPoints());
    EXPECT_EQ(line, kLineTwips);
    EXPECT_EQ(board.innerHeightTwips(), kBoardInnerHeightTwips);
    EXPECT_GE(board.innerHeightTwips(), kVisibleLines * line);
    EXPECT_LT(board.innerHeightTwips(), (kVisibleLines + 1) * line);
}

// When the screen opens, every value is zero or empty. The board holds no text runs and no
// picture, and its foreground is the same white as its style.
TEST(Form3, OpensEmpty) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const blackboard::Form3& form = visit.screen();
    EXPECT_EQ(form.mondaiValue(), 0);
    EXPECT_EQ(form.kaisuValue(), 0);
    EXPECT_EQ(form.houhouValue(), 0);
    EXPECT_TRUE(form.kazuValue().empty());
    const core::Box& board = boardprobe::boardOf(form);
    EXPECT_TRUE(board.runs().empty());
    EXPECT_EQ(board.picture(), core::Picture::None);
    EXPECT_EQ(board.foreColour(), core::fromColourValue(0x00FFFFFF));
}

// Clicking Command1 closes only this screen, does not end the program, leaves the session one
// level deep, and records no visits.
TEST(Form3, BackToTheMenuUnloadsTheScreen) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    const core::Changes changes = visit.click("Command1");
    EXPECT_EQ(changes.closed, std::vector<core::ScreenId>{visit.id()});
    EXPECT_FALSE(changes.ended);
    EXPECT_EQ(visit.session().levels(), 1);
    EXPECT_TRUE(visit.visits().empty());
}

}  // namespace
