#pragma once

#include <optional>
#include <string_view>

// What each character of a text is to a reader: part of a word (kanji, kana), a digit, a
// mark that a reader pauses or stops at, or half-width katakana read as full width.
namespace reading {

inline constexpr char32_t kFirstPrintable = U' ';

bool isKanji(char32_t c);
bool isKana(char32_t c);
bool isLineBreak(char32_t c);

// The ASCII digit of a digit, half or full width.
std::optional<char> digitOf(char32_t c);
bool isDecimalPoint(char32_t c);
bool isFractionBar(char32_t c);

// Marks and brackets that a reader only pauses at.
bool isPauseMark(char32_t c);
// The mark a sentence ends with, as it is written for speech: 。, ！ or ？.
std::optional<std::string_view> stopMark(char32_t c);

// Half-width katakana, with their voicing marks.
inline constexpr char32_t kHalfWidthDakuten = U'\uFF9E';
inline constexpr char32_t kHalfWidthHandakuten = U'\uFF9F';
bool isHalfWidthKana(char32_t c);
char32_t fullWidthKana(char32_t c);
// The kana with the voicing mark: カ to ガ, ハ to バ (and パ with the semi-voicing mark), ウ to ヴ.
std::optional<char32_t> voiced(char32_t kana, bool semi);

}  // namespace reading
