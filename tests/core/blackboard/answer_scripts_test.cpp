/*
 * Tests the blackboard's answer tables both exhaustively and by chosen cases. forEveryPress hands
 * every operation, every problem number from kNoProblem to kProblemCount, and sampled steps,
 * routes and operand texts to a check. The checks run matches() over a whole table and compare the
 * result with chooseRow, so each is tested against the other. Parameterised suites then pin single
 * rows: presses that fall through to the notice, operands compared by their exact text, and the
 * press counter's ceiling.
 */
#include "core/blackboard/answer_scripts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>

using blackboard::Operation;
using blackboard::Outcome;
using blackboard::Situation;
using blackboard::Verdict;

namespace {

// The largest count an int16 holds. It is visited as a step, and countPress must never go past it.
constexpr std::int16_t kMaxCount = std::numeric_limits<std::int16_t>::max();
// A sample of steps rather than every int16: the first three and the ceiling.
constexpr std::array<std::int16_t, 4> kSteps{1, 2, 3, kMaxCount};
constexpr std::int16_t kOtherRoute = 3;
// Routes 0 to 2 plus one more, kOtherRoute; the exhaustive test still needs that route to resolve
// to exactly one row.
constexpr std::array<std::int16_t, 4> kRoutes{0, 1, 2, kOtherRoute};
// The empty operand of a screen on which none was chosen, the four buttons' operands, and an
// ASCII digit that only looks like one of them.
constexpr std::array<core::Text, 6> kOperandsAndOthers{"", "χ", "２", "４", "６", "2"};

// Spells out mondai, step, houhou and kazu in that order, so a failing press can be rebuilt from
// the trace message.
std::string describe(Operation op, const Situation& s) {
    return "operation " + std::to_string(static_cast<int>(op)) + ", problem " +
           std::to_string(s.mondai) + ", step " + std::to_string(s.step) + ", route " +
           std::to_string(s.houhou) + ", operand \"" + std::string(s.kazu) + "\"";
}

// Calls visit(operation, situation) for every press a screen can make, and some it cannot.
template <class Visit>
void forEveryPress(Visit visit) {
    // Makes one call per operation × problem (kNoProblem through kProblemCount inclusive) × 4
    // steps × 4 routes × 6 operands.
    for (Operation op : blackboard::kOperations) {
        for (std::int16_t problem = blackboard::kNoProblem; problem <= blackboard::kProblemCount;
             ++problem) {
            for (std::int16_t step : kSteps) {
                for (std::int16_t route : kRoutes) {
                    for (core::Text operand : kOperandsAndOthers) {
                        // Aggregate order is problem, step, route, operand, matching mondai, step,
                        // houhou, kazu as describe reads them.
                        visit(op, Situation{problem, step, route, operand});
                    }
                }
            }
        }
    }
}

// Failures name the row rather than dumping its bytes.
template <class Row>
requires requires(const Row& row) {
    // Any type with a name member gets this printer. GoogleTest finds it by argument lookup, since
    // the row types live in this same unnamed namespace.
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Rows must not overlap, or the table order would silently decide between two scripts; and a
// row that no press can reach is a script the pupil never sees.
TEST(AnswerScripts, EveryPressResolvesToExactlyOneRowAndEveryRowIsReached) {
    // Rows are kept by address, so two identical rows in one table still count as separate rows.
    std::set<const blackboard::ScriptRow*> reached;
    forEveryPress([&](Operation op, const Situation& s) {
        SCOPED_TRACE(describe(op, s));
        const blackboard::ScriptRow* match = nullptr;
        int count = 0;
        for (const auto& row : blackboard::decisionTable(op)) {
            // Every row is tried rather than stopping at the first match, so an overlap shows up
            // as a count above one.
            if (blackboard::matches(row, s)) {
                match = &row;
                ++count;
            }
        }
        // An ASSERT only returns from the lambda, so later presses are still visited and a failing
        // press inserts nothing into reached.
        ASSERT_EQ(count, 1);
        // Equal addresses need chooseRow to return a reference into the very table that
        // decisionTable gives.
        EXPECT_EQ(&blackboard::chooseRow(op, s), match);
        reached.insert(match);
    });
    std::size_t rows = 0;
    for (Operation op : blackboard::kOperations) {
        rows += blackboard::decisionTable(op).size();
    }
    // The set has already dropped repeats, so equal sizes mean every row of every table matched at
    // least one press.
    EXPECT_EQ(reached.size(), rows);
}

TEST(AnswerScripts, ChiAndSixOnlyEverLeadToAHint) {
    forEveryPress([](Operation op, const Situation& s) {
        // Only presses whose operand is chi or full-width six are checked; all others return
        // early.
        if (s.kazu != "χ" && s.kazu != "６") {
            return;
        }
        SCOPED_TRACE(describe(op, s));
        const auto& row = blackboard::chooseRow(op, s);
        // No result block and an unchanged route: such a press shows no answer and starts no
        // route.
        EXPECT_FALSE(row.block.result.present);
        EXPECT_EQ(row.chosenRoute, blackboard::kRouteUnchanged);
    });
}

TEST(AnswerScripts, ProblemsOneToFourAnswerAlikeAtEveryStepAndRoute) {
    forEveryPress([](Operation op, const Situation& s) {
        // Problem numbers 1 to 4 are each compared with their own step 1, route 0 press, so
        // neither step nor route may change their row.
        if (s.mondai < 1 || s.mondai > 4) {
            return;
        }
        SCOPED_TRACE(describe(op, s));
        // Keeps the operand and problem, and resets only the step to 1 and the route to 0.
        const Situation firstStep{s.mondai, 1, 0, s.kazu};
        EXPECT_EQ(&blackboard::chooseRow(op, s), &blackboard::chooseRow(op, firstStep));
    });
}

// A press given by problem and step alone, with its name used as the test name.
struct UnnamedPress {
    const char* name;
    std::int16_t problem;
    std::int16_t step;
};

class PressesNoRowNames : public testing::TestWithParam<UnnamedPress> {};

TEST_P(PressesNoRowNames, GetTheNotice) {
    for (Operation op : blackboard::kOperations) {
        // Route 1 and full-width two are fixed, so whether the notice appears depends only on the
        // problem and step.
        const Situation s{GetParam().problem, GetParam().step, 1, "２"};
        SCOPED_TRACE(describe(op, s));
        EXPECT_EQ(blackboard::chooseRow(op, s).outcome, Outcome::NoProblemNotice);
    }
}

// Covers problem 7, and problem 5 at steps 0 and -1. The last lambda turns each value's name into
// the test name.
INSTANTIATE_TEST_SUITE_P(AnswerScripts, PressesNoRowNames,
                         testing::Values(UnnamedPress{"UnknownProblem", 7, 1},
                                         UnnamedPress{"Problem5BeforeAnyPress", 5, 0},
                                         UnnamedPress{"NegativeStep", 5, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected verdict, whether a result block is present, and the route the row chooses.
struct OperandCase {
    const char* name;
    Operation operation;
    Situation situation;
    Verdict verdict;
    bool result;
    std::int16_t chosenRoute;
};

class OperandsCompareByExactText : public testing::TestWithParam<OperandCase> {};

TEST_P(OperandsCompareByExactText, ChoosesTheRow) {
    const OperandCase& c = GetParam();
    const auto& row = blackboard::chooseRow(c.operation, c.situation);
    // The row's block holds a verdict entry whose verdict field is compared here.
    EXPECT_EQ(row.block.verdict.verdict, c.verdict);
    EXPECT_EQ(row.block.result.present, c.result);
    EXPECT_EQ(row.chosenRoute, c.chosenRoute);
}

// The ASCII "2" and the full-width two differ only in their text. Only the full-width one solves
// problem 1 or starts route 2 of problem 5, and no operand at all gives a hint.
INSTANTIATE_TEST_SUITE_P(AnswerScripts, OperandsCompareByExactText,
                         testing::Values(OperandCase{"FullWidthTwoSolvesProblem1",
                                                     Operation::Subtract,
                                                     {1, 1, 0, "２"},
                                                     Verdict::Praise1,
                                                     true,
                                                     blackboard::kRouteUnchanged},
                                         OperandCase{"AsciiTwoIsAHintOnProblem1",
                                                     Operation::Subtract,
                                                     {1, 1, 0, "2"},
                                                     Verdict::Hint1,
                                                     false,
                                                     blackboard::kRouteUnchanged},
                                         OperandCase{"FullWidthTwoStartsRoute2OfProblem5",
                                                     Operation::Divide,
                                                     {5, 1, 0, "２"},
                                                     Verdict::None,
                                                     true,
                                                     2},
                                         OperandCase{"AsciiTwoStartsNoRouteOfProblem5",
                                                     Operation::Divide,
                                                     {5, 1, 0, "2"},
                                                     Verdict::Hint2,
                                                     false,
                                                     blackboard::kRouteUnchanged},
                                         OperandCase{"NoOperandIsAHint",
                                                     Operation::Add,
                                                     {2, 1, 0, ""},
                                                     Verdict::Hint1,
                                                     false,
                                                     blackboard::kRouteUnchanged}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    std::int16_t before;
    std::int16_t after;
};

class PressCount : public testing::TestWithParam<CountCase> {};

// countPress takes the count before a press and returns the count after it. At the ceiling it
// returns the same value instead of wrapping.
TEST_P(PressCount, HoldsAtItsMaximum) {
    EXPECT_EQ(blackboard::countPress(GetParam().before), GetParam().after);
}

// Three points are checked: from 0, from one below the ceiling, and at the ceiling.
INSTANTIATE_TEST_SUITE_P(AnswerScripts, PressCount,
                         testing::Values(CountCase{"FirstPress", 0, 1},
                                         CountCase{"ReachesTheMaximum", kMaxCount - 1, kMaxCount},
                                         CountCase{"StaysAtTheMaximum", kMaxCount, kMaxCount}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
