// A translation as a voice of its language is handed it (readings.h): the numbers and equations
// the Japanese lines put into it are in full width, which some voices spell out or skip.
#include <optional>
#include <string>

#include "core/reading/characters.h"
#include "core/reading/readings.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

constexpr std::string_view kMinusSign = "\u2212";

// The form a voice reads of a character of a number or an equation; none for other characters.
std::optional<std::string> voicedMathCharacter(char32_t c) {
    if (const auto digit = digitOf(c)) {
        return std::string(1, *digit);
    }
    if ((c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ')) {
        return std::string(1, static_cast<char>(c - U'Ａ' + U'A'));
    }
    switch (c) {
        case U'χ':
            return "x";
        case U'＋':
            return "+";
        case U'－':
        case U'−':
            return std::string(kMinusSign);
        case U'＝':
            return "=";
        case U'＜':
            return "<";
        case U'＞':
            return ">";
        case U'（':
            return "(";
        case U'）':
            return ")";
        case U'\u3000':
            return " ";
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string voiceForm(std::string_view utf8) {
    std::string out;
    for (const core::Character& c : core::decode(utf8)) {
        const auto voiced = voicedMathCharacter(c.value);
        out += voiced ? *voiced : std::string(utf8.substr(c.at, c.bytes));
    }
    return out;
}

}  // namespace reading
