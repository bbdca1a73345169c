/*
 * Gives the spoken words for the characters of an equation and classifies them for the reader.
 * Letters of either width and case are read by name, and symbols are read through a lookup table.
 * Circled numbers are read as まる plus the number, while brackets, signs and term boundaries are
 * predicates built on these.
 */
#include "core/reading/equation_words.h"

#include <array>

#include "core/reading/characters.h"
#include "core/reading/number_words.h"
#include "core/shared/text.h"

namespace reading {

namespace {

// Indexed by a letter's offset from a or A, so the 26 names follow alphabet order.
constexpr std::array<std::string_view, 26> kLetterNames{
    "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
    "ジェー", "ケー",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
    "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット",
};

// One character and its reading; the different widths of one sign share a reading.
struct SymbolWord {
    char32_t c;
    std::string_view words;
};

// clang-format off
constexpr std::array kSymbolWords{
    SymbolWord{U'+', "プラス"}, SymbolWord{U'＋', "プラス"},
    SymbolWord{U'-', "マイナス"}, SymbolWord{U'－', "マイナス"}, SymbolWord{U'−', "マイナス"},
    SymbolWord{U'×', "かける"}, SymbolWord{U'*', "かける"}, SymbolWord{U'＊', "かける"},
    SymbolWord{U'÷', "わる"},
    SymbolWord{U'=', "イコール"}, SymbolWord{U'＝', "イコール"},
    SymbolWord{U'>', "だいなり"}, SymbolWord{U'＞', "だいなり"},
    SymbolWord{U'<', "しょうなり"}, SymbolWord{U'＜', "しょうなり"},
    SymbolWord{U'≧', "だいなりイコール"}, SymbolWord{U'≥', "だいなりイコール"},
    SymbolWord{U'≦', "しょうなりイコール"}, SymbolWord{U'≤', "しょうなりイコール"},
    SymbolWord{U'≠', "ノットイコール"},
    SymbolWord{U'%', "パーセント"}, SymbolWord{U'％', "パーセント"},
    SymbolWord{U'½', "にぶんのいち"}, SymbolWord{U'⅓', "さんぶんのいち"},
    SymbolWord{U'⅔', "さんぶんのに"}, SymbolWord{U'¼', "よんぶんのいち"},
    SymbolWord{U'¾', "よんぶんのさん"},
};
// clang-format on

constexpr char32_t kFirstCircledNumber = U'①';
// ① to ⑳ are contiguous code points, which the range test and the offset in circledNumberWords
// rely on.
constexpr char32_t kLastCircledNumber = U'⑳';
constexpr std::string_view kCircled = "まる";

// Only the plus and minus forms; startsTerm uses it so that a sign opening a term counts as the
// term's start.
bool isSign(char32_t c) {
    return c == U'+' || c == U'＋' || c == U'-' || c == U'－' || c == U'−';
}

}  // namespace

std::optional<std::string_view> letterName(char32_t c) {
    const auto at = [](char32_t offset) { return kLetterNames[static_cast<std::size_t>(offset)]; };
    if (c >= U'a' && c <= U'z') {
        return at(c - U'a');
    }
    if (c >= U'A' && c <= U'Z') {
        return at(c - U'A');
    }
    if (c >= U'ａ' && c <= U'ｚ') {
        return at(c - U'ａ');
    }
    if (c >= U'Ａ' && c <= U'Ｚ') {
        return at(c - U'Ａ');
    }
    if (c == U'χ') {  // the unknown, read as the x it stands for
        return "エックス";
    }
    return std::nullopt;
}

std::optional<std::string_view> symbolWords(char32_t c) {
    // A linear scan that returns the first match; < and > are read here as inequalities, although
    // isOpenAngle and isCloseAngle also accept them.
    for (const SymbolWord& entry : kSymbolWords) {
        if (entry.c == c) {
            return entry.words;
        }
    }
    return std::nullopt;
}

bool isCircledNumber(char32_t c) {
    return c >= kFirstCircledNumber && c <= kLastCircledNumber;
}

std::optional<std::string> circledNumberWords(char32_t c) {
    if (!isCircledNumber(c)) {
        return std::nullopt;
    }
    // ⑫ is offset 11, so the number is 12 and the result is まるじゅうに.
    return std::string(kCircled) + wholeNumberWords(std::to_string(c - kFirstCircledNumber + 1));
}

bool isOpenParen(char32_t c) {
    return c == U'(' || c == U'（';
}
bool isCloseParen(char32_t c) {
    return c == U')' || c == U'）';
}
bool isOpenAngle(char32_t c) {
    return c == U'<' || c == U'＜';
}
bool isCloseAngle(char32_t c) {
    return c == U'>' || c == U'＞';
}

bool isMathChar(char32_t c) {
    // Each optional counts as true when it holds a value, so any recognised digit, letter or
    // symbol qualifies.
    return digitOf(c) || isDecimalPoint(c) || isFractionBar(c) || letterName(c) || symbolWords(c) ||
           core::isSpace(c) || isOpenParen(c) || isCloseParen(c) || isCircledNumber(c);
}

bool endsTerm(char32_t c) {
    return digitOf(c) || letterName(c) || isCloseParen(c);
}

bool startsTerm(char32_t c) {
    return digitOf(c) || letterName(c) || isOpenParen(c) || isSign(c);
}

}  // namespace reading
