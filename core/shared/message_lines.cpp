/*
 * Turns box texts into the lines a reader meets: text is cut at each '\n', each line is stripped
 * of padding at both ends by decoding it as UTF-8, and lines left empty are dropped.
 */
#include "core/shared/message_lines.h"

#include <algorithm>

#include "core/shared/utf8.h"

namespace core {

namespace {

bool pads(char32_t c) {
    return isSpace(c) || c == U'\r';
}

}  // namespace

Text unpadded(Text line) {
    // start and end track the first non-padding character's byte offset and the end of the last
    // one; if every character pads, start stays above end and the result is empty. "  abc\r" gives
    // bytes 2 to 5, "abc".
    std::size_t start = line.size();
    std::size_t end = 0;
    for (const Character& c : decode(line)) {
        if (!pads(c.value)) {
            start = std::min(start, c.at);
            end = c.at + c.bytes;
        }
    }
    return start < end ? line.substr(start, end - start) : Text{};
}

std::vector<std::string> shownLines(Text text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= lets text after the last newline count; a trailing newline yields an empty line that
    // is dropped, and an empty text gives no lines.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == Text::npos) {
            end = text.size();
        }
        const Text line = unpadded(text.substr(start, end - start));
        if (!line.empty()) {
            out.emplace_back(line);
        }
        start = end + 1;
    }
    return out;
}

std::vector<std::string> messageLines(const Form& form, const MessageBoxes& message) {
    std::string joined;
    for (const int box : message.boxes) {
        const Box& shown = form.boxes()[static_cast<std::size_t>(box)];
        for (const std::string& text : {shown.allText(), shown.description()}) {
            if (text.empty()) {
                continue;
            }
            // The space joins the last line of one text to the first line of the next: "ab\ncd"
            // and "ef" give the lines "ab" and "cd ef".
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += text;
        }
    }
    return shownLines(joined);
}

std::string textAlternative(const Box& box) {
    std::string out;
    for (const std::string& line : shownLines(box.description())) {
        out += line;
    }
    return out;
}

}  // namespace core
