#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading/readings.h"

// The program's words (word_readings.h) as the readers look them up: each with its surface, its
// spoken form and its furigana.
namespace reading {

struct Word {
    std::string surface;
    std::string spoken;
    std::vector<RubySegment> segments;
};

// The longest word of the table that the text holds at byte `at`; null for none.
const Word* longestWordAt(std::string_view text, std::size_t at);

// Adds text without kanji to furigana, joined to the piece before it if that has none either.
void addPlain(std::vector<RubySegment>& segments, std::string_view text);

}  // namespace reading
