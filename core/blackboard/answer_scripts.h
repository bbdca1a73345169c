#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/shared/text.h"

// The blackboard's answers are fixed scripts: nothing is computed, each operation press picks
// one row of its operation's decision table by problem, step, route and operand.
namespace blackboard {

enum class Operation { Add, Subtract, Multiply, Divide };
inline constexpr int kOperationCount = 4;
inline constexpr std::array<Operation, kOperationCount> kOperations{
    Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide};

inline constexpr std::int16_t kNoProblem = 0;
inline constexpr std::int16_t kProblemCount = 6;

// What the four operand buttons store, in button order.
inline constexpr int kOperandCount = 4;
inline constexpr std::array<core::Text, kOperandCount> kOperands{"χ", "２", "４", "６"};

enum class Verdict { None, Hint1, Hint2, Praise1, Praise2, Praise3 };
inline constexpr int kVerdictCount = 6;

// What a row asks of the step (the press count after this press).
enum class Step { Any, One, Two, ThreeOrMore };
// What a row asks of the route chosen by a successful first step.
enum class Route { Any, NeitherOneNorTwo, One, Two };

enum class OperandTest { Any, Exactly, OtherThan };
struct OperandCondition {
    OperandTest test;
    core::Text operand;
};

enum class Outcome { Answer, NoProblemNotice, NothingWritten };

struct ResultLine {
    bool present;
    bool gap;
    core::Text text;
};

struct VerdictLine {
    bool gap;
    Verdict verdict;
};

struct AnswerBlock {
    bool gapBeforeEquation;
    core::Text equationLeft;
    core::Text equationRight;
    ResultLine result;
    VerdictLine verdict;
    int trailingEmptyLines;
};

inline constexpr std::int16_t kRouteUnchanged = 0;

struct ScriptRow {
    std::int16_t problem;
    Step step;
    Route route;
    OperandCondition operand;
    Outcome outcome;
    AnswerBlock block;
    std::int16_t chosenRoute;  // what the row gives houhou, or kRouteUnchanged
};

// What an operation press is decided on.
struct Situation {
    std::int16_t mondai;
    std::int16_t step;
    std::int16_t houhou;
    core::Text kazu;
};

struct HeaderTexts {
    core::Text text;
    core::Text tail;
};

std::span<const ScriptRow> decisionTable(Operation operation);
bool matches(const ScriptRow& row, const Situation& situation);
// The first row of the table that matches; a situation that no row names gets the notice.
const ScriptRow& chooseRow(Operation operation, const Situation& situation);

HeaderTexts headerTexts(Operation operation);
core::Text verdictText(Verdict verdict);
core::Text problemLine(std::int16_t problem);
core::Text noProblemNoticeText();

// The press count after one more press. It holds at its maximum: every count from three on
// answers alike, so nothing is lost by not wrapping round to negative steps.
std::int16_t countPress(std::int16_t kaisu);

}  // namespace blackboard
