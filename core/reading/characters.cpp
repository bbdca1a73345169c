/*
 * Classifies single code points for reading text aloud: kanji and kana by range, digits of either
 * width mapped to ASCII, marks that pause or end a sentence, and half-width katakana mapped to
 * full width and then to their voiced forms.
 */
#include "core/reading/characters.h"

#include <string_view>

namespace reading {

namespace {

// Marks, quotes and brackets around words, half-width ones included.
constexpr std::u32string_view kPauseMarks =
    U"、，,・:：;；~～〜…‥「」『』【】〔〕［］[]｛｝{}〈〉《》\"'“”‘’｢｣､･";

constexpr char32_t kFirstHalfWidthKana = U'\uFF66';  // ｦ
constexpr char32_t kLastHalfWidthKana = U'\uFF9D';   // ﾝ

// ｦ to ﾝ in full width, in the order of the half-width block.
constexpr std::u32string_view kFullWidthKana =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

}  // namespace

bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') ||
           (c >= U'\uF900' && c <= U'\uFAFF') || c == U'々';
}

// U+30FB, the katakana middle dot, falls between these ranges and is listed among the pause marks
// instead.
bool isKana(char32_t c) {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u309D' && c <= U'\u309F') ||
           (c >= U'\u30A1' && c <= U'\u30FA') || (c >= U'\u30FC' && c <= U'\u30FF');
}

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

std::optional<char> digitOf(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<char>(c);
    }
    // Full-width digits are contiguous, so the offset from ０ gives the ASCII digit: ７ is offset 7
    // and gives '7'.
    if (c >= U'０' && c <= U'９') {
        return static_cast<char>(U'0' + (c - U'０'));
    }
    return std::nullopt;
}

bool isDecimalPoint(char32_t c) {
    return c == U'.' || c == U'．';
}

bool isFractionBar(char32_t c) {
    return c == U'/' || c == U'／';
}

bool isPauseMark(char32_t c) {
    return kPauseMarks.find(c) != std::u32string_view::npos || isFractionBar(c);
}

std::optional<std::string_view> stopMark(char32_t c) {
    if (c == U'。' || c == U'.' || c == U'．' || c == U'｡') {
        return "。";
    }
    if (c == U'！' || c == U'!') {
        return "！";
    }
    if (c == U'？' || c == U'?') {
        return "？";
    }
    return std::nullopt;
}

bool isHalfWidthKana(char32_t c) {
    return c >= kFirstHalfWidthKana && c <= kLastHalfWidthKana;
}

// Valid only for characters isHalfWidthKana accepts; ｱ (U+FF71) is offset 11 and gives ア.
char32_t fullWidthKana(char32_t c) {
    return kFullWidthKana[static_cast<std::size_t>(c - kFirstHalfWidthKana)];
}

std::optional<char32_t> voiced(char32_t kana, bool semi) {
    // In katakana each of ハ ヒ フ ヘ ホ is followed by its voiced and semi-voiced forms, so a step of
    // three picks them, and +1 or +2 reaches バ or パ.
    const bool hRow = kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0;
    if (semi) {
        return hRow ? std::optional<char32_t>(kana + 2) : std::nullopt;
    }
    // From カ to チ plain and voiced kana alternate, so even offsets are plain; ツ sits at an odd
    // offset after small ッ, so it is listed apart with テ and ト.
    const bool kToChi = kana >= U'カ' && kana <= U'チ' && (kana - U'カ') % 2 == 0;
    const bool tsuToTo = kana == U'ツ' || kana == U'テ' || kana == U'ト';
    if (kToChi || tsuToTo || hRow) {
        return kana + 1;
    }
    if (kana == U'ウ') {
        return U'ヴ';
    }
    return std::nullopt;
}

}  // namespace reading
