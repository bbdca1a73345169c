#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/shared/text.h"

namespace core {

// One character of UTF-8 text: its code point, and where its bytes lie in the text. A
// malformed byte stands for itself, one byte long.
struct Character {
    char32_t value = 0;
    std::size_t at = 0;
    std::size_t bytes = 1;

    // A byte that begins no character, kept as itself.
    bool malformed() const;
};

// The character that starts at byte `at` of the text.
Character characterAt(Text text, std::size_t at);

// Every character of the text in order; nothing is lost.
std::vector<Character> decode(Text text);

// The code points of UTF-8 text. A malformed byte stands for itself, so nothing is lost.
std::vector<char32_t> codePoints(Text text);

// The same characters as the bytes that spell each one, in order; joined they give the text
// back.
std::vector<Text> characters(Text text);

// Adds the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t c);
std::string utf8(char32_t c);

}  // namespace core
