#pragma once

// What the readings' completeness tests hold a spoken form and furigana to.
namespace testsupport {

inline bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々';
}

// What a Japanese speech engine may be handed: kana, the long-vowel mark, pauses and sentence
// ends.
inline bool speakable(char32_t c) {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u30A1' && c <= U'\u30FA') || c == U'ー' ||
           c == U'、' || c == U'。' || c == U'！' || c == U'？' || c == U' ';
}

}  // namespace testsupport
