#pragma once

#include <QString>
#include <cstdint>

#include "app/runtime/box.h"
#include "blackboard/answer_scripts.h"

namespace blackboard {

// Clears the board and writes the problem's line in bright white.
void writeProblem(rt::Box& board, std::int16_t problem);

// Writes a block below what the board already shows; the operand is printed wherever the
// block names it, as text, even when it is empty.
void writeAnswerBlock(rt::Box& board, Operation operation, const AnswerBlock& block,
                      const QString& operand);

// Clears the board and asks for a problem first.
void writeNoProblemNotice(rt::Box& board);

}  // namespace blackboard
