#pragma once

#include <string>
#include <vector>

#include "core/shared/text.h"

namespace core {

// The code points of UTF-8 text. A malformed byte stands for itself, so nothing is lost.
std::vector<char32_t> codePoints(Text text);

// The same characters as the bytes that spell each one, in order; joined they give the text
// back.
std::vector<Text> characters(Text text);

}  // namespace core
