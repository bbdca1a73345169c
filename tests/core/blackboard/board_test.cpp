/*
 * Drives the blackboard screen Form3 by pressing its buttons by caption, then reads the Picture1
 * board as one string per row, giving each row's colour indexes and its text. Each test opens its
 * own screen through testsupport::ScreenSession, presses a setup script and then the script under
 * test. It reads rows up to the board's print row, so the trailing empty rows a block leaves count
 * as part of it. The form's mondai, kaisu, houhou and kazu values are checked alongside the board:
 * the problem, press count, route and operand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "board_probe.h"
#include "core/blackboard/form3.h"
#include "core/shared/colour.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"

namespace {

using boardprobe::board;
using boardprobe::boardOf;
using boardprobe::press;
using boardprobe::rows;
using Lines = std::vector<std::string>;

// Rows are written as "colour|text". The two hint lines differ only in their second sentence, and
// both use colour index 12.
const std::string kHint1 = "12|　簡単になりません！他の方法で考えましょう！";
const std::string kHint2 = "12|　簡単になりません！もう一度挑戦しよう！";
// Two empty rows, then the notice. board() reads no further than that, so nothing else may follow
// the notice.
const Lines kNoticeBoard{"", "", "14|まず最初に、問題番号のボタンを押して下さい。"};

// The int16 ceiling, which the press count must hold at.
constexpr std::int16_t kMaxCount = std::numeric_limits<std::int16_t>::max();

// Failures name the row rather than dumping its bytes.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// A script pressed on a new screen, and the whole board expected after it.
struct BoardCase {
    const char* name;
    const char* script;
    Lines expected;
};

class CompleteBoards : public testing::TestWithParam<BoardCase> {};

TEST_P(CompleteBoards, ShowEveryLineInItsColour) {
    // Each case gets its own session, so no board or count carries over between cases.
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, GetParam().script);
    // Reading up to printRow makes trailing empty rows part of the expectation. Problems 1 to 4
    // end with two of them, while problems 5 and 6 end on the praise line.
    EXPECT_EQ(board(form), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Form3, CompleteBoards, testing::Values(
    BoardCase{"Problem1Subtract2", "問題１ ２ 両辺からひく", {"15|＜問１＞　χ＋２＝６", "", "14|　　　　両辺から ２　をひく。", "", "15|　　　　χ＋２－２=６－２", "", "15|　　　　χ　＝４", "", "12|　　よくできました！", "", ""}},
    BoardCase{"Problem2Add2", "問題２ ２ 両辺にたす", {"15|＜問２＞　χ－２＝６", "", "14|　　　　両辺に ２　をたす。", "", "15|　　　　χ－２＋２=６＋２", "", "15|　　　　χ　＝８", "", "12|　　よくできました！", "", ""}},
    BoardCase{"Problem3Divide2", "問題３ ２ 両辺をわる", {"15|＜問３＞　２χ＝６", "", "14|　　　　両辺に ２　をわる。", "", "15|　　　　２χ÷２=６÷２", "", "15|　　　　χ　＝３", "", "12|　　よくできました！", "", ""}},
    BoardCase{"Problem4Multiply2", "問題４ ２ 両辺にかける", {"15|＜問４＞　χ÷２＝６", "", "14|　　　　両辺に ２　をかける。", "", "15|　　　　χ÷２×２=６×２", "", "15|　　　　χ　＝１２", "", "12|　　よくできました！", "", ""}},
    BoardCase{"Problem5Route1", "問題５ ４ 両辺からひく ２ 両辺をわる", {"15|＜問５＞　２χ＋４＝６", "", "14|　　　　両辺から ４　をひく。", "15|　　　　２χ＋４－４=６－４", "15|　　　　２χ　＝２", "", "14|　　　　両辺に ２　をわる。", "15|　　　　２χ÷２=２÷２", "15|　　　　χ　＝１", "12| 　　 よくできました！"}},
    BoardCase{"Problem5Route2", "問題５ ２ 両辺をわる 両辺からひく", {"15|＜問５＞　２χ＋４＝６", "", "14|　　　　両辺に ２　をわる。", "15|　　　　（２χ＋４）÷２=６÷２", "15|　　　　χ＋２　＝３", "", "14|　　　　両辺から ２　をひく。", "15|　　　　χ＋２－２=３－２", "15|　　　　χ　＝１", "12|　よくできました！もっとよい方法がありますよ！"}},
    BoardCase{"Problem6Route1", "問題６ ４ 両辺にたす ２ 両辺をわる", {"15|＜問６＞　２χ－４＝－６", "", "14|　　　　両辺に ４　をたす。", "15|　　　　２χ－４＋４=－６＋４", "15|　　　　２χ　＝－２", "", "14|　　　　両辺に ２　をわる。", "15|　　　　２χ÷２=－２÷２", "15|　　　　χ　＝－１", "12| 　　 よくできました！"}},
    BoardCase{"Problem6Route2", "問題６ ２ 両辺をわる 両辺にたす", {"15|＜問６＞　２χ－４＝－６", "", "14|　　　　両辺に ２　をわる。", "15|　　　　（２χ－４）÷２=－６÷２", "15|　　　　χ－２　＝－３", "", "14|　　　　両辺に ２　をたす。", "15|　　　　χ－２＋２=－３＋２", "15|　　　　χ　＝－１", "12|　よくできました！もっとよい方法がありますよ！"}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct BlockCase {
    // Case name, used as the test name.
    const char* name;
    // Pressed first, to bring the board to the state the block starts from.
    const char* setup;
    // The presses whose block is checked.
    const char* script;
    // The rows the script adds, from the setup's print row to the new one.
    Lines block;
    // The route after the script: 0 after a hint, 1 or 2 once a first step has chosen one.
    std::int16_t houhou;
};

class AnswerBlocks : public testing::TestWithParam<BlockCase> {};

// A block is read from the row the press starts on to where the next print would go; what the
// board showed before stays as it was.
TEST_P(AnswerBlocks, HaveTheirShape) {
    const BlockCase& c = GetParam();
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, c.setup);
    const core::Box& picture = boardOf(form);
    // The print row after setup is where the block under test starts.
    const int start = picture.printRow();
    // Rows above the start are captured so the test can show the script writes only from the start
    // onward.
    const Lines before = rows(picture, 0, start);
    press(form, c.script);
    EXPECT_EQ(rows(picture, 0, start), before);
    EXPECT_EQ(rows(picture, start, picture.printRow()), c.block);
    EXPECT_EQ(form.houhouValue(), c.houhou);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Form3, AnswerBlocks, testing::Values(
    BlockCase{"WideHintAddAtStep1OfProblem5", "問題５", "４ 両辺にたす", {"", "14|　　　　両辺に ４　をたす。", "", "15|　　　　２χ＋４＋４=６＋４", "", kHint1, "", ""}, 0},
    BlockCase{"WideHintMultiplyAtStep1OfProblem6", "問題６", "２ 両辺にかける", {"", "14|　　　　両辺に ２　をかける。", "", "15|　　　　（２χ－４）×２=－６×２", "", kHint1, "", ""}, 0},
    BlockCase{"CompactSuccessSubtract4AtStep1OfProblem5", "問題５", "４ 両辺からひく", {"", "14|　　　　両辺から ４　をひく。", "15|　　　　２χ＋４－４=６－４", "15|　　　　２χ　＝２"}, 1},
    BlockCase{"CompactSuccessDivideBy2AtStep1OfProblem6", "問題６", "２ 両辺をわる", {"", "14|　　　　両辺に ２　をわる。", "15|　　　　（２χ－４）÷２=－６÷２", "15|　　　　χ－２　＝－３"}, 2},
    BlockCase{"Hint2WithoutGapAddAtStep2OfProblem5Route1", "問題５ ４ 両辺からひく", "２ 両辺にたす", {"", "14|　　　　両辺に ２　をたす。", "15|　　　　２χ＋２=２＋２", kHint2}, 1},
    BlockCase{"Hint2WithoutGapTwoLinesAdd4AtStep2OfProblem6Route2", "問題６ ２ 両辺をわる", "４ 両辺にたす", {"", "14|　　　　両辺に ４　をたす。", "15|　　　　χ－２＋４=－３＋４", kHint2, "", ""}, 2},
    BlockCase{"Hint2AfterGapTwoLinesMultiplyAtStep2OfProblem6Route1", "問題６ ４ 両辺にたす", "２ 両辺にかける", {"", "14|　　　　両辺に ２　をかける。", "15|　　　　２χ×２=－２×２", "", kHint2, "", ""}, 1},
    BlockCase{"Hint2AfterGapFourLinesDivideBy4AtStep1OfProblem5", "問題５", "４ 両辺をわる", {"", "14|　　　　両辺に ４　をわる。", "15|　　　　（２χ＋４）÷４=６÷４", "", kHint2, "", "", "", ""}, 0},
    BlockCase{"Hint2AfterGapFourLinesDivideBy2AtStep2OfProblem5Route2", "問題５ ２ 両辺をわる", "２ 両辺をわる", {"", "14|　　　　両辺に ２　をわる。", "15|　　　　（χ＋２）÷２=３÷２", "", kHint2, "", "", "", ""}, 2},
    BlockCase{"Hint2AfterGapFourLinesSubtractAtStep2OfProblem6Route1", "問題６ ４ 両辺にたす", "２ 両辺からひく", {"", "14|　　　　両辺から ２　をひく。", "15|　　　　２χ－２=－２－２", "", kHint2, "", "", "", ""}, 1},
    BlockCase{"Hint1AfterGapFourLinesSubtractAtStep2OfProblem5Route1", "問題５ ４ 両辺からひく", "２ 両辺からひく", {"", "14|　　　　両辺から ２　をひく。", "15|　　　　２χ－２=２－２", "", kHint1, "", "", "", ""}, 1},
    BlockCase{"Hint1AfterGapFourLinesSubtractAtStep1OfProblem6", "問題６", "４ 両辺からひく", {"", "14|　　　　両辺から ４　をひく。", "15|　　　　２χ－４－４=－６－４", "", kHint1, "", "", "", ""}, 0},
    BlockCase{"Add4OnProblem2IsAHint", "問題２", "４ 両辺にたす", {"", "14|　　　　両辺に ４　をたす。", "", "15|　　　　χ－２＋４=６＋４", "", kHint1, "", ""}, 0},
    BlockCase{"DivideBy2OnProblem4IsAHint", "問題４", "２ 両辺をわる", {"", "14|　　　　両辺に ２　をわる。", "", "15|　　　　χ÷２÷２=６÷２", "", kHint1, "", ""}, 0},
    BlockCase{"MultiplyBy6OnProblem3", "問題３", "６ 両辺にかける", {"", "14|　　　　両辺に ６　をかける。", "", "15|　　　　２χ×６=６×６", "", kHint1, "", ""}, 0},
    BlockCase{"OperandChiPrintsLikeAnyOther", "問題１", "χ 両辺にたす", {"", "14|　　　　両辺に χ　をたす。", "", "15|　　　　χ＋２＋χ=６＋χ", "", kHint1, "", ""}, 0},
    BlockCase{"NoOperandChosenPrintsAsNothing", "問題１", "両辺にたす", {"", "14|　　　　両辺に 　をたす。", "", "15|　　　　χ＋２＋=６＋", "", kHint1, "", ""}, 0},
    BlockCase{"OperandChosenBeforePosingStaysChosen", "４ 問題１", "両辺からひく", {"", "14|　　　　両辺から ４　をひく。", "", "15|　　　　χ＋２－４=６－４", "", kHint1, "", ""}, 0},
    BlockCase{"SecondBlockStartsOnLineEleven", "問題１ ６ 両辺にたす", "両辺にたす", {"", "14|　　　　両辺に ６　をたす。", "", "", "", "", "", ""}, 0}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// After a one-step block with a hint the next block's header falls on the eleventh line. The
// board's inside is 4995 twips high, so that header, starting at 4800, is kept although only its
// top shows; the lines after it start below the edge and are not kept, while the print
// position still moves on past them.
TEST(Form3, BeyondTheTenthLineOnlyWhatStartsInsideIsKept) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, "問題１ ６ 両辺にたす 両辺にたす");
    const core::Box& picture = boardOf(form);
    // Row n starts at n × 480 twips, so row 10, the eleventh line, starts at 4800.
    constexpr int kEleventhLineTop = 10 * 480;
    // The title is row 0 and the first hint block fills rows 1 to 8. The second block fills rows 9
    // to 16, with its header on row 10, so the next print goes on row 17.
    constexpr int kRowAfterSecondBlock = 17;
    ASSERT_FALSE(picture.runs().empty());
    // The header's third piece being the last run kept shows that every later line of the block
    // was dropped.
    const core::TextRun& last = picture.runs().back();
    EXPECT_EQ(last.y, kEleventhLineTop);
    EXPECT_LT(last.y, picture.innerHeightTwips());
    EXPECT_EQ(last.text, "　をたす。");
    EXPECT_EQ(last.colourIndex, core::index(core::Colour::LightYellow));
    // No kept run may start at or below the inner height.
    for (const core::TextRun& run : picture.runs()) {
        EXPECT_LT(run.y, picture.innerHeightTwips()) << run.text;
    }
    EXPECT_EQ(picture.printRow(), kRowAfterSecondBlock);
    // Row 10 still reads as the whole header, its three pieces joined into one line.
    EXPECT_EQ(rows(picture, 10, 11), Lines{"14|　　　　両辺に ６　をたす。"});
}

// The header is printed in three pieces; each starts where the one before ended.
TEST(Form3, HeaderPiecesFollowOneAnother) {
    // Only the third service is set, to EmTextMetrics, so widths are predictable; the override
    // lasts while metrics is alive.
    core::EmTextMetrics em;
    const core::ServicesOverride metrics({nullptr, nullptr, &em});
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, "問題２ ２ 両辺にたす");
    // Seven full-width characters and an ASCII space, then the full-width operand, at 24 points.
    constexpr int kOperandX = 3600;
    // The operand is a single full-width character, so the tail starts 480 twips after it.
    constexpr int kTailX = kOperandX + 480;
    const core::TextLine header = boardOf(form).lines().at(2);
    ASSERT_EQ(header.runs.size(), 3U);
    EXPECT_EQ(header.runs[0].x, 0);
    EXPECT_EQ(header.runs[1].x, kOperandX);
    EXPECT_EQ(header.runs[1].text, "２");
    EXPECT_EQ(header.runs[2].x, kTailX);
}

struct NoticeCase {
    // Case name, used as the test name.
    const char* name;
    // Presses that must all end on the notice.
    const char* script;
};

class NoProblemNotice : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoProblemNotice, ReplacesTheBoard) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, GetParam().script);
    // Whatever was on the board before is replaced, so only the notice is left.
    EXPECT_EQ(board(form), kNoticeBoard);
}

INSTANTIATE_TEST_SUITE_P(
    Form3, NoProblemNotice,
    testing::Values(
        NoticeCase{"NoProblemPosed", "両辺にたす"},
        NoticeCase{"AfterErasing", "問題１ ２ 黒板を消す 両辺からひく"},
        NoticeCase{"ThirdPressOnProblem5", "問題５ ４ 両辺からひく ２ 両辺をわる 両辺にかける"},
        NoticeCase{"ThirdPressOnProblem6", "問題６ ２ 両辺をわる 両辺にたす 両辺をわる"},
        NoticeCase{"AfterAnotherNotice", "両辺にたす 両辺をわる"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoRouteCase {
    // Case name, used as the test name.
    const char* name;
    // Presses that leave a failed first step, so step 2 has no route to follow.
    const char* setup;
};

class StepTwoWithoutARoute : public testing::TestWithParam<NoRouteCase> {};

// Only the press count changes; the press after it is a third step and gets the notice.
TEST_P(StepTwoWithoutARoute, WritesNothing) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, GetParam().setup);
    const core::Box& picture = boardOf(form);
    const auto runsBefore = picture.runs().size();
    const Lines before = board(form);
    // The second press raises the count to 2, but with route 0 it writes nothing.
    press(form, "２ 両辺をわる");
    EXPECT_EQ(form.kaisuValue(), 2);
    EXPECT_EQ(form.houhouValue(), 0);
    // An unchanged run count shows nothing was written, not even below the board's visible edge.
    EXPECT_EQ(picture.runs().size(), runsBefore);
    EXPECT_EQ(board(form), before);
    // This is a third press, so it gets the notice like any other.
    press(form, "両辺をわる");
    EXPECT_EQ(board(form), kNoticeBoard);
}

INSTANTIATE_TEST_SUITE_P(
    Form3, StepTwoWithoutARoute,
    testing::Values(NoRouteCase{"Problem5FirstStepFailed", "問題５ ２ 両辺にたす"},
                    NoRouteCase{"Problem6FirstStepFailed", "問題６ ２ 両辺からひく"},
                    // A route that solved an earlier problem must not steer the new one.
                    NoRouteCase{"Problem5AfterProblem6WasSolved",
                                "問題６ ４ 両辺にたす ２ 両辺をわる 問題５ ２ 両辺にたす"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Form3, PosingClearsTheBoardAndErasingForgetsTheProblem) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, "問題１ ２ 両辺にたす 問題３");
    // Posing problem 3 clears the board down to its title alone.
    EXPECT_EQ(board(form), Lines{"15|＜問３＞　２χ＝６"});
    EXPECT_EQ(form.mondaiValue(), 3);
    // Posing resets the count to 0, while the chosen operand is kept.
    EXPECT_EQ(form.kaisuValue(), 0);
    EXPECT_EQ(form.kazuValue(), "２");

    press(form, "両辺をわる 黒板を消す");
    const core::Box& picture = boardOf(form);
    // After erasing, the board has no runs, its print row is 0 and its fore colour is light red
    // again.
    EXPECT_TRUE(picture.runs().empty());
    EXPECT_EQ(picture.printRow(), 0);
    EXPECT_EQ(picture.foreColour(), core::paletteColour(core::index(core::Colour::LightRed)));
    EXPECT_EQ(form.mondaiValue(), 0);
    // Erasing forgets the problem but keeps the count of 1 left by the divide press before it.
    EXPECT_EQ(form.kaisuValue(), 1);
    EXPECT_EQ(form.kazuValue(), "２");
}

TEST(Form3, OperandButtonsOnlyChooseTheOperand) {
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, "問題５");
    const Lines before = board(form);
    for (const char* operand : {"χ", "２", "４", "６"}) {
        press(form, operand);
        // The form keeps the operand as the button's own caption text.
        EXPECT_EQ(form.kazuValue(), operand);
    }
    // The board and the press count are left untouched by operand buttons.
    EXPECT_EQ(board(form), before);
    EXPECT_EQ(form.kaisuValue(), 0);
}

// Were the count to wrap round, the press after 65536 more would be a first step again and
// write its block instead of the notice.
TEST(Form3, PressCountStopsAtItsMaximum) {
    // One press more than 65536, so a count that wrapped round would stand at 1.
    constexpr int kPressesPastWrapping = 65537;
    testsupport::ScreenSession<blackboard::Form3> visit{testsupport::Opened::Visited};
    blackboard::Form3& form = visit.screen();
    press(form, "問題５ ２");
    for (int i = 0; i < kPressesPastWrapping; ++i) {
        // Clicked by its control name rather than by caption.
        form.click("Command13");
    }
    // The count holds at the ceiling, and every one of these presses gave the notice.
    EXPECT_EQ(form.kaisuValue(), kMaxCount);
    EXPECT_EQ(board(form), kNoticeBoard);

    // Posing problem 1 resets the count, so the next press is step 1 again and writes its block.
    press(form, "問題１ 両辺からひく");
    EXPECT_EQ(form.kaisuValue(), 1);
    // Row 6 is that block's result line, worked with the kept operand two: χ = 4.
    EXPECT_EQ(rows(boardOf(form), 6, 7), Lines{"15|　　　　χ　＝４"});
}

}  // namespace
