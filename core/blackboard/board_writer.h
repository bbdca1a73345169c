#pragma once

#include <cstdint>

#include "core/blackboard/answer_scripts.h"
#include "core/shared/box.h"
#include "core/shared/text.h"

namespace blackboard {

// Clears the board and writes the problem's line in bright white.
void writeProblem(core::Box& board, std::int16_t problem);

// Writes a block below what the board already shows; the operand is printed wherever the
// block names it, as text, even when it is empty.
void writeAnswerBlock(core::Box& board, Operation operation, const AnswerBlock& block,
                      core::Text operand);

// Clears the board and asks for a problem first.
void writeNoProblemNotice(core::Box& board);

}  // namespace blackboard
