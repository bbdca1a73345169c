/*
 * Prints the blackboard's three kinds of output onto a core::Box, each in fixed colours. The posed
 * problem and the notice each clear the box first, while an answer block is added under what is
 * already shown.
 */
#include "core/blackboard/board_writer.h"

#include "core/shared/colour.h"

namespace blackboard {

namespace {

constexpr int kHeaderColour = core::index(core::Colour::LightYellow);
constexpr int kEquationColour = core::index(core::Colour::BrightWhite);
constexpr int kVerdictColour = core::index(core::Colour::LightRed);
constexpr int kProblemColour = core::index(core::Colour::BrightWhite);
constexpr int kNoticeColour = core::index(core::Colour::LightYellow);
constexpr int kEmptyLinesBeforeNotice = 2;

}  // namespace

void writeProblem(core::Box& board, std::int16_t problem) {
    board.setColourIndex(kProblemColour);
    board.cls();
    board.print(problemLine(problem));
}

// For Add on problem 1 with operand ２, the row yields the header line (add header, ２, tail), then
// χ＋２＋２ followed by =６＋２. Each optional line's own gap flag decides whether an empty line comes
// before it.
void writeAnswerBlock(core::Box& board, Operation operation, const AnswerBlock& block,
                      core::Text operand) {
    const HeaderTexts header = headerTexts(operation);
    board.setColourIndex(kHeaderColour);
    board.newLine();
    board.printStay(header.text);
    board.printStay(operand);
    board.print(header.tail);

    board.setColourIndex(kEquationColour);
    if (block.gapBeforeEquation) {
        board.newLine();
    }
    board.printStay(block.equationLeft);
    board.printStay(operand);
    board.printStay(block.equationRight);
    board.print(operand);

    if (block.result.present) {
        if (block.result.gap) {
            board.newLine();
        }
        board.print(block.result.text);
    }

    // The colour is set even when no verdict follows, and the trailing empty lines are written
    // after it in this colour.
    board.setColourIndex(kVerdictColour);
    if (block.verdict.verdict != Verdict::None) {
        if (block.verdict.gap) {
            board.newLine();
        }
        board.print(verdictText(block.verdict.verdict));
    }

    // A count of zero or less writes no empty lines.
    for (int i = 0; i < block.trailingEmptyLines; ++i) {
        board.newLine();
    }
}

void writeNoProblemNotice(core::Box& board) {
    board.setColourIndex(kNoticeColour);
    board.cls();
    for (int i = 0; i < kEmptyLinesBeforeNotice; ++i) {
        board.newLine();
    }
    board.print(noProblemNoticeText());
}

}  // namespace blackboard
