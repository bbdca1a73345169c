#pragma once

#include <string>
#include <string_view>

// Numbers as they are read aloud in Japanese, in hiragana.
namespace reading {

// A whole number written in ASCII digits: "12" is じゅうに, "300" さんびゃく, "0" ゼロ. Numbers
// from a 兆 up, and numbers written with leading zeros, are read digit by digit.
std::string wholeNumberWords(std::string_view digits);

// The digits after a decimal point, one by one: "05" is ゼロご.
std::string digitByDigitWords(std::string_view digits);

// A number's reading as it sounds before a counter or point that doubles the next consonant:
// いち becomes いっ (いっこ, いってん), はち はっ, じゅう じゅっ, ひゃく ひゃっ, and with
// sixWithCounter ろく ろっ (ろっこ).
std::string geminated(std::string words, bool sixWithCounter);

}  // namespace reading
