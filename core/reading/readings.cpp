/*
 * Splits a text into ruby segments and joins them back. furigana walks the text from the left,
 * taking at each position the longest word the table has there: segments with a reading are kept
 * as they are, and the others, like any character no word starts at, go through addPlain.
 */
#include "core/reading/readings.h"

#include "core/reading/word_table.h"
#include "core/shared/utf8.h"

namespace reading {

std::vector<RubySegment> furigana(std::string_view utf8) {
    std::vector<RubySegment> out;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const Word* word = longestWordAt(utf8, at)) {
            for (const RubySegment& segment : word->segments) {
                if (segment.reading.empty()) {
                    addPlain(out, segment.base);
                } else {
                    out.push_back(segment);
                }
            }
            at += word->surface.size();
            continue;
        }
        // One whole UTF-8 character is stepped over, so a multibyte character is never split.
        const std::size_t length = core::characterAt(utf8, at).bytes;
        addPlain(out, utf8.substr(at, length));
        at += length;
    }
    return out;
}

std::string withReadingsInBrackets(const std::vector<RubySegment>& segments) {
    std::string out;
    for (const RubySegment& segment : segments) {
        out += segment.base;
        if (!segment.reading.empty()) {
            out += "（" + segment.reading + "）";
        }
    }
    return out;
}

}  // namespace reading
