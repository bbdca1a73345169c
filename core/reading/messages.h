#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/reading/readings.h"
#include "core/shared/form.h"

// A screen's messages as support tools show and read them: the page's support panel and the
// desktop's reading tooltip alike.
namespace reading {

// One line of a message: as it is shown (core/shared/message_lines.h), as it is spoken, and in
// pieces with the readings of their kanji.
struct Line {
    std::string text;
    std::string spoken;
    std::vector<RubySegment> furigana;
};

Line readLine(std::string_view text);
// A text's lines as core::shownLines gives them, each read.
std::vector<Line> readLines(std::string_view text);

// One of a screen's messages: its key (core::MessageBoxes) and its lines, in reading order.
struct Message {
    std::string key;
    std::vector<Line> lines;
};

// The screen's messages, in reading order.
std::vector<Message> messages(const core::Form& form);

// How a box of the screen is read: the lines of the message it is part of, or its own lines.
std::vector<Line> linesOfBox(const core::Form& form, int box);

// A note on how lines are read, for a front-end that cannot speak them: the lines with their
// readings in brackets, then a blank line and their spoken forms. Empty for no lines.
std::string readingNote(const std::vector<Line>& lines);

}  // namespace reading
