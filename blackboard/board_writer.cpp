/*
 * Prints the blackboard's text into a Box in set colours: the problem line, a block of answer text
 * chosen elsewhere, or a notice asking for a problem. The problem and the notice clear the board
 * first, while an answer block is added below what the board already shows.
 */
#include "blackboard/board_writer.h"

#include "app/runtime/colour.h"

namespace blackboard {

namespace {

constexpr int kHeaderColour = rt::index(rt::Colour::LightYellow);
constexpr int kEquationColour = rt::index(rt::Colour::BrightWhite);
constexpr int kVerdictColour = rt::index(rt::Colour::LightRed);
constexpr int kProblemColour = rt::index(rt::Colour::BrightWhite);
constexpr int kNoticeColour = rt::index(rt::Colour::LightYellow);
constexpr int kEmptyLinesBeforeNotice = 2;

}  // namespace

void writeProblem(rt::Box& board, std::int16_t problem) {
    board.setColourIndex(kProblemColour);
    board.cls();
    board.print(problemLine(problem).toString());
}

void writeAnswerBlock(rt::Box& board, Operation operation, const AnswerBlock& block,
                      const QString& operand) {
    const HeaderTexts header = headerTexts(operation);
    board.setColourIndex(kHeaderColour);
    board.newLine();
    // Only the last of the header's three pieces uses print; the operand sits between the header's
    // text and its tail.
    board.printStay(header.text.toString());
    board.printStay(operand);
    board.print(header.tail.toString());

    board.setColourIndex(kEquationColour);
    // Each gap flag puts one empty line before its part of the block.
    if (block.gapBeforeEquation) {
        board.newLine();
    }
    board.printStay(block.equationLeft.toString());
    board.printStay(operand);
    board.printStay(block.equationRight.toString());
    board.print(operand);

    if (block.result.present) {
        if (block.result.gap) {
            board.newLine();
        }
        board.print(block.result.text.toString());
    }

    // The verdict colour is set even when no verdict follows, so the board keeps it until the next
    // write sets its own colour.
    board.setColourIndex(kVerdictColour);
    if (block.verdict.verdict != Verdict::None) {
        if (block.verdict.gap) {
            board.newLine();
        }
        board.print(verdictText(block.verdict.verdict).toString());
    }

    // A count of zero or less writes no empty lines.
    for (int i = 0; i < block.trailingEmptyLines; ++i) {
        board.newLine();
    }
}

void writeNoProblemNotice(rt::Box& board) {
    board.setColourIndex(kNoticeColour);
    board.cls();
    // After the clear, two empty lines come before the notice.
    for (int i = 0; i < kEmptyLinesBeforeNotice; ++i) {
        board.newLine();
    }
    board.print(noProblemNoticeText().toString());
}

}  // namespace blackboard
