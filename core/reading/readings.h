#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the program's texts are read: a spoken form in kana for a Japanese speech engine, and
// furigana for their kanji. Both come from one table of the program's own words
// (word_readings.h), so what is heard and what is written over the kanji agree.
namespace reading {

// The text as a maths class reads it aloud, in hiragana and katakana: "χ" is エックス, "２χ＝４"
// is にエックスイコールよん, "ｽｲｶ" is スイカ, 両辺 is りょうへん. Runs of spaces become one pause
// ("、" beside words, a single space between two pieces of an equation) and brackets around
// words become pauses; nothing is left for an engine to read as a symbol's name. A kanji that
// no word of the table covers stays as it is.
std::string spokenForm(std::string_view utf8);

// A piece of text and, where it holds kanji, their reading in hiragana.
struct RubySegment {
    std::string base;
    std::string reading;  // empty for text without kanji

    friend bool operator==(const RubySegment&, const RubySegment&) = default;
};

// The text in pieces whose bases, joined, give the text back. A word's kanji carry their
// reading and its okurigana stay outside: 入りません is 入(はい) and りません.
std::vector<RubySegment> furigana(std::string_view utf8);

// The text with each word's reading in full-width brackets after its kanji: 入（はい）りません.
std::string withReadingsInBrackets(std::string_view utf8);

// A note on how a box's text is read, for a front-end that cannot speak it: line by line, the
// text with its readings in brackets, then a blank line and the spoken forms. Lines that only
// pad are left out; empty for a text with nothing to read.
std::string readingNote(std::string_view shownText);

}  // namespace reading
