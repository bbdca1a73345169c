#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/reading/translations.h"

// How the program's texts are read: a spoken form in kana for a Japanese speech engine, and
// furigana for their kanji. Both come from one table of the program's own words
// (word_readings.h), so what is heard and what is written over the kanji agree.
namespace reading {

// The text as a maths class reads it aloud, in hiragana and katakana: "χ" is エックス, "２χ＝４"
// is にエックスイコールよん, "ｽｲｶ" is スイカ, 両辺 is りょうへん, ① まるいち. Runs of spaces become
// one pause ("、" beside words, a single space between two pieces of an equation, none between a
// number or letter and the particle after it) and brackets around words become pauses; "<" and
// ">" between terms are signs. Nothing is left for an engine to read as a symbol's name. A kanji
// that no word of the table covers stays as it is.
//
// Text written with a space between its phrases (やさしい日本語's 分かち書き) is read on over
// those spaces with no pause; a space inside an equation is still a breath.
enum class Spaces { Pause, BetweenPhrases };
std::string spokenForm(std::string_view utf8, Spaces spaces = Spaces::Pause);

// A text in another language as a voice of that language is handed it: as it is written, but
// for the digits and letters of its numbers and equations, which a voice may not read in full
// width, given in ASCII ("χ" as x, as a class reads the unknown), and their signs given as the
// language's class reads them, in words, since a voice may skip a sign and lose a number's sign:
// "Problem ６: ２χ－４＝－６" is "Problem 6: 2x minus 4 equals negative 6". A minus or plus with no
// number or letter before it is a number's sign (negative, 负, âm).
std::string voiceForm(std::string_view utf8, Language language);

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
std::string withReadingsInBrackets(const std::vector<RubySegment>& segments);

}  // namespace reading
