/*
 * Checks the blackboard decision table directly, without building any window. For each operation
 * it runs through every problem from 0 to kProblemCount, several press counts, each route and each
 * operand. Each such Situation must match exactly one row, chooseRow must return that same row,
 * and every row must be reached by some Situation. Further tests cover the notice row for presses
 * no row names, exact text comparison of operands, and how the press counter saturates.
 */
#include <QtTest>
#include <cstdint>
#include <limits>
#include <set>

#include "blackboard/answer_scripts.h"

using blackboard::Operation;
using blackboard::Outcome;

namespace {

constexpr std::array kOperations{Operation::Add, Operation::Subtract, Operation::Multiply,
                                 Operation::Divide};
constexpr std::int16_t kMaxCount = std::numeric_limits<std::int16_t>::max();
// kMaxCount is included so a saturated press count is covered too.
constexpr std::array<std::int16_t, 4> kSteps{1, 2, 3, kMaxCount};
constexpr std::array<std::int16_t, 3> kRoutes{0, 1, 2};
// The empty view stands for no operand chosen, next to the four operand captions.
const std::array<QStringView, 5> kOperandsAndNone{QStringView{}, u"χ", u"２", u"４", u"６"};

// Names the failing case in the assertion message.
QString describe(Operation op, const blackboard::Situation& s) {
    return QStringLiteral("operation %1, problem %2, step %3, route %4, operand \"%5\"")
        .arg(static_cast<int>(op))
        .arg(s.mondai)
        .arg(s.step)
        .arg(s.houhou)
        .arg(s.kazu.toString());
}

}  // namespace

class AnswerScriptsTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows must not overlap, or the table order would silently decide between two scripts;
    // and a row that no press can reach is a script the pupil never sees.
    void everyPressResolvesToExactlyOneRow() {
        for (Operation op : kOperations) {
            const auto table = blackboard::decisionTable(op);
            std::set<const blackboard::ScriptRow*> reached;
            // The loop includes problem 0 so the state before any problem is posed is covered.
            for (std::int16_t problem = 0; problem <= blackboard::kProblemCount; ++problem) {
                for (std::int16_t step : kSteps) {
                    for (std::int16_t route : kRoutes) {
                        for (QStringView operand : kOperandsAndNone) {
                            const blackboard::Situation s{problem, step, route, operand};
                            // match holds the last matching row. It is only used once count has
                            // proved there is exactly one.
                            const blackboard::ScriptRow* match = nullptr;
                            int count = 0;
                            for (const auto& row : table) {
                                if (blackboard::matches(row, s)) {
                                    match = &row;
                                    ++count;
                                }
                            }
                            QVERIFY2(count == 1, qPrintable(describe(op, s)));
                            // Comparing addresses requires chooseRow to return a reference into
                            // the same storage decisionTable gives.
                            QCOMPARE(&blackboard::chooseRow(op, s), match);
                            reached.insert(match);
                        }
                    }
                }
            }
            // Reaching as many distinct rows as the table holds means no row is unreachable.
            QCOMPARE(reached.size(), table.size());
        }
    }

    void pressesNoRowNamesGetTheNotice_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("step");
        // Problem 7 lies past the posed problems.
        QTest::newRow("unknown problem") << 7 << 1;
        // Step 0 on problem 5 is a press count no row names.
        QTest::newRow("problem 5 before any press") << 5 << 0;
    }

    void pressesNoRowNamesGetTheNotice() {
        QFETCH(int, problem);
        QFETCH(int, step);
        for (Operation op : kOperations) {
            const blackboard::Situation s{static_cast<std::int16_t>(problem),
                                          static_cast<std::int16_t>(step), 1, u"２"};
            QCOMPARE(blackboard::chooseRow(op, s).outcome, Outcome::NoProblemNotice);
        }
    }

    void operandsCompareByExactText() {
        // The ASCII "2" differs from the full-width operand caption, so subtract on problem 1
        // falls to Hint1.
        const blackboard::Situation asciiTwo{1, 1, 0, u"2"};
        QVERIFY(blackboard::chooseRow(Operation::Subtract, asciiTwo).block.verdict.verdict ==
                blackboard::Verdict::Hint1);
    }

    void pressCountHoldsAtItsMaximum() {
        // countPress adds one below the maximum. At the maximum it stays there instead of wrapping
        // to a negative value.
        QCOMPARE(blackboard::countPress(0), std::int16_t{1});
        QCOMPARE(blackboard::countPress(kMaxCount - 1), kMaxCount);
        QCOMPARE(blackboard::countPress(kMaxCount), kMaxCount);
    }
};

QTEST_APPLESS_MAIN(AnswerScriptsTest)
#include "tst_answer_scripts.moc"
