/*
 * Holds the blackboard's fixed answer scripts and looks them up: one constexpr decision table per
 * operation, plus the header, verdict, problem and notice texts. Small builder functions keep each
 * table row readable as a single call. chooseRow scans the operation's table in order with
 * matches, which checks problem, step, route and operand together. It returns a reference to the
 * first matching row, or to a static fallback notice. The caller advances the press count with
 * countPress first, then acts on the row's outcome and its chosen route.
 */
#include "core/blackboard/answer_scripts.h"

#include <limits>

namespace blackboard {

namespace {

// These name the gapBeforeEquation argument of answer, so each row reads as gap or no gap rather
// than a bare true or false.
constexpr bool kGap = true;
constexpr bool kNoGap = false;
// Matches any operand, including the empty one a pupil has before pressing an operand button; its
// text is never compared.
constexpr OperandCondition anyOperand{OperandTest::Any, {}};
// A result line that writeAnswerBlock skips because present is false; its gap and text are then
// ignored.
constexpr ResultLine kNoResult{false, false, {}};
// Verdict::None makes writeAnswerBlock write no verdict line at all, so the gap flag here has no
// effect.
constexpr VerdictLine kNoVerdict{false, Verdict::None};
// The block carried by notice and nothing-written rows; Form3::operate writes a block only for
// Outcome::Answer rows, so this one is never printed.
constexpr AnswerBlock kNoBlock{false, {}, {}, kNoResult, kNoVerdict, 0};

// The operand must equal the text exactly; the tables use the full-width digits stored in
// kOperands, so an ASCII digit would never match.
constexpr OperandCondition exactly(core::Text operand) {
    return {OperandTest::Exactly, operand};
}
// The operand must differ from the text. Paired with exactly on the same text, it splits every
// press into two rows, and an empty operand falls on this side.
constexpr OperandCondition otherThan(core::Text operand) {
    return {OperandTest::OtherThan, operand};
}
// A result line printed after one empty line; the verdict overloads below do the same for verdict
// lines.
constexpr ResultLine gapThen(core::Text result) {
    return {true, true, result};
}
// A result line printed straight under the equation, with no empty line between.
constexpr ResultLine directly(core::Text result) {
    return {true, false, result};
}
constexpr VerdictLine gapThen(Verdict verdict) {
    return {true, verdict};
}
constexpr VerdictLine directly(Verdict verdict) {
    return {false, verdict};
}
// Identity, kept so the last argument of a row reads as the route it sets; Form3::operate copies
// any non-zero value into houhou.
constexpr std::int16_t choosesRoute(std::int16_t route) {
    return route;
}

// Builds an Outcome::Answer row. chosenRoute defaults to kRouteUnchanged, which is 0 and leaves
// houhou as it was; in these tables only successful first steps of problems 5 and 6 pass 1 or 2.
constexpr ScriptRow answer(std::int16_t problem, Step step, Route route, OperandCondition operand,
                           bool gapBeforeEquation, core::Text left, core::Text right,
                           ResultLine result, VerdictLine verdict, int trailingEmptyLines,
                           std::int16_t chosenRoute = kRouteUnchanged) {
    return {problem,         step,
            route,           operand,
            Outcome::Answer, {gapBeforeEquation, left, right, result, verdict, trailingEmptyLines},
            chosenRoute};
}

// A row that clears the board and asks for a problem. The tables use it for problem kNoProblem,
// and for a third or later press on problems 5 and 6, for any route and operand.
constexpr ScriptRow noProblemNotice(std::int16_t problem, Step step) {
    return {problem,  step,           Route::Any, anyOperand, Outcome::NoProblemNotice,
            kNoBlock, kRouteUnchanged};
}

// A row that matches but writes nothing. The tables use it for a second press on problems 5 and 6
// when the first press chose no route, so houhou is still 0.
constexpr ScriptRow nothingWritten(std::int16_t problem, Step step, Route route) {
    return {problem, step, route, anyOperand, Outcome::NothingWritten, kNoBlock, kRouteUnchanged};
}

// One row per line, columns in this order: problem, step, route, operand, gap before the
// equation, equation left and right texts, result line, verdict, trailing empty lines and the
// route a successful first step chooses. No two rows of a table match the same press. The
// equation's right side begins with an ASCII "=", where the posed and result lines have the
// full-width "＝": the described texts, kept on purpose.
// clang-format off
// 両辺にたす
constexpr std::array kAddRows{
    noProblemNotice(0, Step::Any),
    answer(1, Step::Any, Route::Any, anyOperand, kGap, "　　　　χ＋２＋", "=６＋", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(2, Step::Any, Route::Any, otherThan("２"), kGap, "　　　　χ－２＋", "=６＋", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(2, Step::Any, Route::Any, exactly("２"), kGap, "　　　　χ－２＋", "=６＋", gapThen("　　　　χ　＝８"), gapThen(Verdict::Praise1), 2),
    answer(3, Step::Any, Route::Any, anyOperand, kGap, "　　　　２χ＋", "=６＋", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(4, Step::Any, Route::Any, anyOperand, kGap, "　　　　χ÷２＋", "=６＋", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(5, Step::One, Route::Any, anyOperand, kGap, "　　　　２χ＋４＋", "=６＋", kNoResult, gapThen(Verdict::Hint1), 2),
    nothingWritten(5, Step::Two, Route::NeitherOneNorTwo),
    answer(5, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ＋", "=２＋", kNoResult, directly(Verdict::Hint2), 0),
    answer(5, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　χ＋２＋", "=３＋", kNoResult, directly(Verdict::Hint2), 0),
    noProblemNotice(5, Step::ThreeOrMore),
    answer(6, Step::One, Route::Any, otherThan("４"), kNoGap, "　　　　２χ－４＋", "=－６＋", kNoResult, gapThen(Verdict::Hint1), 4),
    answer(6, Step::One, Route::Any, exactly("４"), kNoGap, "　　　　２χ－４＋", "=－６＋", directly("　　　　２χ　＝－２"), kNoVerdict, 0, choosesRoute(1)),
    nothingWritten(6, Step::Two, Route::NeitherOneNorTwo),
    answer(6, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ＋", "=－２＋", kNoResult, directly(Verdict::Hint2), 0),
    answer(6, Step::Two, Route::Two, otherThan("２"), kNoGap, "　　　　χ－２＋", "=－３＋", kNoResult, directly(Verdict::Hint2), 2),
    answer(6, Step::Two, Route::Two, exactly("２"), kNoGap, "　　　　χ－２＋", "=－３＋", directly("　　　　χ　＝－１"), directly(Verdict::Praise3), 0),
    noProblemNotice(6, Step::ThreeOrMore),
};

// 両辺からひく
constexpr std::array kSubtractRows{
    noProblemNotice(0, Step::Any),
    answer(1, Step::Any, Route::Any, otherThan("２"), kGap, "　　　　χ＋２－", "=６－", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(1, Step::Any, Route::Any, exactly("２"), kGap, "　　　　χ＋２－", "=６－", gapThen("　　　　χ　＝４"), gapThen(Verdict::Praise1), 2),
    answer(2, Step::Any, Route::Any, anyOperand, kGap, "　　　　χ－２－", "=６－", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(3, Step::Any, Route::Any, anyOperand, kGap, "　　　　２χ－", "=６－", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(4, Step::Any, Route::Any, anyOperand, kGap, "　　　　χ÷２－", "=６－", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(5, Step::One, Route::Any, otherThan("４"), kNoGap, "　　　　２χ＋４－", "=６－", kNoResult, gapThen(Verdict::Hint1), 4),
    answer(5, Step::One, Route::Any, exactly("４"), kNoGap, "　　　　２χ＋４－", "=６－", directly("　　　　２χ　＝２"), kNoVerdict, 0, choosesRoute(1)),
    nothingWritten(5, Step::Two, Route::NeitherOneNorTwo),
    answer(5, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ－", "=２－", kNoResult, gapThen(Verdict::Hint1), 4),
    answer(5, Step::Two, Route::Two, otherThan("２"), kNoGap, "　　　　χ＋２－", "=３－", kNoResult, gapThen(Verdict::Hint1), 4),
    answer(5, Step::Two, Route::Two, exactly("２"), kNoGap, "　　　　χ＋２－", "=３－", directly("　　　　χ　＝１"), directly(Verdict::Praise3), 0),
    noProblemNotice(5, Step::ThreeOrMore),
    answer(6, Step::One, Route::Any, anyOperand, kNoGap, "　　　　２χ－４－", "=－６－", kNoResult, gapThen(Verdict::Hint1), 4),
    nothingWritten(6, Step::Two, Route::NeitherOneNorTwo),
    answer(6, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ－", "=－２－", kNoResult, gapThen(Verdict::Hint2), 4),
    answer(6, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　χ－２－", "=－３－", kNoResult, gapThen(Verdict::Hint1), 4),
    noProblemNotice(6, Step::ThreeOrMore),
};

// 両辺にかける
constexpr std::array kMultiplyRows{
    noProblemNotice(0, Step::Any),
    answer(1, Step::Any, Route::Any, anyOperand, kGap, "　　　　（χ＋２）×", "=６×", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(2, Step::Any, Route::Any, anyOperand, kGap, "　　　　（χ－２）×", "=６×", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(3, Step::Any, Route::Any, anyOperand, kGap, "　　　　２χ×", "=６×", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(4, Step::Any, Route::Any, otherThan("２"), kGap, "　　　　χ÷２×", "=６×", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(4, Step::Any, Route::Any, exactly("２"), kGap, "　　　　χ÷２×", "=６×", gapThen("　　　　χ　＝１２"), gapThen(Verdict::Praise1), 2),
    answer(5, Step::One, Route::Any, anyOperand, kGap, "　　　　（２χ＋４）×", "=６×", kNoResult, gapThen(Verdict::Hint1), 2),
    nothingWritten(5, Step::Two, Route::NeitherOneNorTwo),
    answer(5, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ×", "=２×", kNoResult, gapThen(Verdict::Hint2), 2),
    answer(5, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　（χ＋２）×", "=３×", kNoResult, gapThen(Verdict::Hint2), 2),
    noProblemNotice(5, Step::ThreeOrMore),
    answer(6, Step::One, Route::Any, anyOperand, kGap, "　　　　（２χ－４）×", "=－６×", kNoResult, gapThen(Verdict::Hint1), 2),
    nothingWritten(6, Step::Two, Route::NeitherOneNorTwo),
    answer(6, Step::Two, Route::One, anyOperand, kNoGap, "　　　　２χ×", "=－２×", kNoResult, gapThen(Verdict::Hint2), 2),
    answer(6, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　（χ－２）×", "=－３×", kNoResult, gapThen(Verdict::Hint2), 2),
    noProblemNotice(6, Step::ThreeOrMore),
};

// 両辺をわる
constexpr std::array kDivideRows{
    noProblemNotice(0, Step::Any),
    answer(1, Step::Any, Route::Any, anyOperand, kGap, "　　　　（χ＋２）÷", "=６÷", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(2, Step::Any, Route::Any, anyOperand, kGap, "　　　　（χ－２）÷", "=６÷", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(3, Step::Any, Route::Any, otherThan("２"), kGap, "　　　　２χ÷", "=６÷", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(3, Step::Any, Route::Any, exactly("２"), kGap, "　　　　２χ÷", "=６÷", gapThen("　　　　χ　＝３"), gapThen(Verdict::Praise1), 2),
    answer(4, Step::Any, Route::Any, anyOperand, kGap, "　　　　χ÷２÷", "=６÷", kNoResult, gapThen(Verdict::Hint1), 2),
    answer(5, Step::One, Route::Any, otherThan("２"), kNoGap, "　　　　（２χ＋４）÷", "=６÷", kNoResult, gapThen(Verdict::Hint2), 4),
    answer(5, Step::One, Route::Any, exactly("２"), kNoGap, "　　　　（２χ＋４）÷", "=６÷", directly("　　　　χ＋２　＝３"), kNoVerdict, 0, choosesRoute(2)),
    nothingWritten(5, Step::Two, Route::NeitherOneNorTwo),
    answer(5, Step::Two, Route::One, otherThan("２"), kNoGap, "　　　　２χ÷", "=２÷", kNoResult, gapThen(Verdict::Hint2), 4),
    answer(5, Step::Two, Route::One, exactly("２"), kNoGap, "　　　　２χ÷", "=２÷", directly("　　　　χ　＝１"), directly(Verdict::Praise2), 0),
    answer(5, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　（χ＋２）÷", "=３÷", kNoResult, gapThen(Verdict::Hint2), 4),
    noProblemNotice(5, Step::ThreeOrMore),
    answer(6, Step::One, Route::Any, otherThan("２"), kNoGap, "　　　　（２χ－４）÷", "=－６÷", kNoResult, gapThen(Verdict::Hint2), 4),
    answer(6, Step::One, Route::Any, exactly("２"), kNoGap, "　　　　（２χ－４）÷", "=－６÷", directly("　　　　χ－２　＝－３"), kNoVerdict, 0, choosesRoute(2)),
    nothingWritten(6, Step::Two, Route::NeitherOneNorTwo),
    answer(6, Step::Two, Route::One, otherThan("２"), kNoGap, "　　　　２χ÷", "=－２÷", kNoResult, gapThen(Verdict::Hint2), 4),
    answer(6, Step::Two, Route::One, exactly("２"), kNoGap, "　　　　２χ÷", "=－２÷", directly("　　　　χ　＝－１"), directly(Verdict::Praise2), 0),
    answer(6, Step::Two, Route::Two, anyOperand, kNoGap, "　　　　（χ－２）÷", "=－３÷", kNoResult, gapThen(Verdict::Hint2), 4),
    noProblemNotice(6, Step::ThreeOrMore),
};
// clang-format on

constexpr std::array<std::span<const ScriptRow>, kOperationCount> kTables{
    kAddRows, kSubtractRows, kMultiplyRows, kDivideRows};

// The headers end with an ASCII space before the operand, and praise 2 opens with ASCII spaces
// around its ideographic ones: the described texts, kept on purpose.
constexpr std::array<HeaderTexts, kOperationCount> kHeaders{{
    {"　　　　両辺に ", "　をたす。"},
    {"　　　　両辺から ", "　をひく。"},
    {"　　　　両辺に ", "　をかける。"},
    {"　　　　両辺に ", "　をわる。"},
}};

// Indexed by the Verdict value, so the order must follow the enum: None, Hint1, Hint2, Praise1,
// Praise2, Praise3. None's empty text is never printed, since writeAnswerBlock skips that verdict.
constexpr std::array<core::Text, kVerdictCount> kVerdictTexts{
    core::Text{},
    "　簡単になりません！他の方法で考えましょう！",
    "　簡単になりません！もう一度挑戦しよう！",
    "　　よくできました！",
    " 　　 よくできました！",
    "　よくできました！もっとよい方法がありますよ！",
};

// Problem n sits at index n - 1, and problemLine relies on this order.
constexpr std::array<core::Text, kProblemCount> kProblemLines{
    "＜問１＞　χ＋２＝６", "＜問２＞　χ－２＝６",   "＜問３＞　２χ＝６",
    "＜問４＞　χ÷２＝６",  "＜問５＞　２χ＋４＝６", "＜問６＞　２χ－４＝－６",
};

constexpr core::Text kNoProblemNoticeText = "まず最初に、問題番号のボタンを押して下さい。";

// Returned by reference when no row matches. Like the tables it has static storage, so the
// reference stays valid after chooseRow returns.
constexpr ScriptRow kFallbackNotice = noProblemNotice(kNoProblem, Step::Any);

// Gives an operation's index into kTables and kHeaders; both arrays list the operations in the
// enum's order: Add, Subtract, Multiply, Divide.
constexpr std::size_t at(Operation operation) {
    return static_cast<std::size_t>(operation);
}

// Tests the press count after this press, so the first operation press after posing is step 1; a
// count of 5 matches only Any and ThreeOrMore. The final return is reached only for a value
// outside the enumerators.
bool stepMatches(Step step, std::int16_t value) {
    switch (step) {
        case Step::Any:
            return true;
        case Step::One:
            return value == 1;
        case Step::Two:
            return value == 2;
        case Step::ThreeOrMore:
            return value >= 3;
    }
    return false;
}

// houhou is 0 until a first step chooses a route, so NeitherOneNorTwo is what a second press meets
// after a first step that chose none.
bool routeMatches(Route route, std::int16_t houhou) {
    switch (route) {
        case Route::Any:
            return true;
        case Route::NeitherOneNorTwo:
            return houhou != 1 && houhou != 2;
        case Route::One:
            return houhou == 1;
        case Route::Two:
            return houhou == 2;
    }
    return false;
}

// An empty kazu never meets Exactly and always meets OtherThan, since every operand the tables
// test is a non-empty digit.
bool operandMatches(const OperandCondition& condition, core::Text kazu) {
    switch (condition.test) {
        case OperandTest::Any:
            return true;
        case OperandTest::Exactly:
            return kazu == condition.operand;
        case OperandTest::OtherThan:
            return kazu != condition.operand;
    }
    return false;
}

}  // namespace

// A span over one static table; its row order is the order in which chooseRow tries the rows.
std::span<const ScriptRow> decisionTable(Operation operation) {
    return kTables[at(operation)];
}

// The problem is compared exactly, so rows for problem 0 match only while no problem is posed.
bool matches(const ScriptRow& row, const Situation& situation) {
    return row.problem == situation.mondai && stepMatches(row.step, situation.step) &&
           routeMatches(row.route, situation.houhou) && operandMatches(row.operand, situation.kazu);
}

const ScriptRow& chooseRow(Operation operation, const Situation& situation) {
    for (const ScriptRow& row : decisionTable(operation)) {
        if (matches(row, situation)) {
            return row;
        }
    }
    // Reached for a problem number that no row of the table names.
    return kFallbackNotice;
}

// Uses the same operation order as kTables.
HeaderTexts headerTexts(Operation operation) {
    return kHeaders[at(operation)];
}

core::Text verdictText(Verdict verdict) {
    return kVerdictTexts[static_cast<std::size_t>(verdict)];
}

// Expects a problem from 1 to 6: problem 1 gives index 0 and problem 6 gives index 5.
core::Text problemLine(std::int16_t problem) {
    return kProblemLines[static_cast<std::size_t>(problem - 1)];
}

core::Text noProblemNoticeText() {
    return kNoProblemNoticeText;
}

// 2 becomes 3, but 32767 stays 32767 instead of wrapping to -32768. At -32768 stepMatches would
// accept only Step::Any, so problems 5 and 6 would fall through to the fallback notice.
std::int16_t countPress(std::int16_t kaisu) {
    if (kaisu == std::numeric_limits<std::int16_t>::max()) {
        return kaisu;
    }
    return static_cast<std::int16_t>(kaisu + 1);
}

}  // namespace blackboard
