// A translation as a voice of its language is handed it (readings.h): the numbers and equations
// the Japanese lines put into it are in full width, which some voices spell out or skip.
#include <array>
#include <optional>
#include <string>

#include "core/reading/characters.h"
#include "core/reading/readings.h"
#include "core/shared/text.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

// How a language's class reads the signs of an equation aloud.
struct SignWords {
    Language language;
    std::string_view plus;
    std::string_view minus;
    std::string_view negative;  // a number's sign: －６
    std::string_view positive;  // ＋１５
    std::string_view equals;
    std::string_view times;
    std::string_view dividedBy;
    bool spaced;          // words stand apart from the numbers
    bool equalsAttached;  // Korean: "4는", a particle on the word before it
};

// clang-format off
constexpr std::array<SignWords, kLanguageCount> kSignWords{{
    {Language::EasyJapanese, "たす", "ひく", "マイナス", "プラス", "イコール", "かける", "わる", false, false},
    {Language::English, "plus", "minus", "negative", "positive", "equals", "times", "divided by", true, false},
    {Language::Portuguese, "mais", "menos", "menos", "mais", "é igual a", "vezes", "dividido por", true, false},
    {Language::Chinese, "加", "减", "负", "正", "等于", "乘", "除以", false, false},
    {Language::Filipino, "plus", "minus", "negative", "positive", "equals", "times", "divided by", true, false},
    {Language::Vietnamese, "cộng", "trừ", "âm", "dương", "bằng", "nhân", "chia", true, false},
    {Language::Spanish, "más", "menos", "menos", "más", "es igual a", "por", "entre", true, false},
    {Language::Nepali, "जोड", "घटाउ", "ऋण", "धन", "बराबर", "गुणा", "भाग", true, false},
    {Language::Korean, "더하기", "빼기", "마이너스", "플러스", "은(는)", "곱하기", "나누기", true, true},
    {Language::Indonesian, "tambah", "kurang", "negatif", "positif", "sama dengan", "kali", "bagi", true, false},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < kSignWords.size(); ++i) {
            if (static_cast<std::size_t>(kSignWords[i].language) != i) {
                return false;
            }
        }
        return true;
    }(),
    "kSignWords lists the languages in the order of the enum");

// The form a voice reads of a digit, letter or bracket of a number or an equation; none for
// other characters.
std::optional<std::string> voicedCharacter(char32_t c) {
    if (const auto digit = digitOf(c)) {
        return std::string(1, *digit);
    }
    if ((c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ')) {
        return std::string(1, static_cast<char>(c >= U'ａ' ? c - U'ａ' + U'A' : c - U'Ａ' + U'A'));
    }
    switch (c) {
        case U'χ':
            return "x";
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
        case U'＿':  // the blank of an operation pressed before its number: a pause
            return "…";
        default:
            return std::nullopt;
    }
}

// Whether a sign after this character is an operation between two values, not a number's sign.
bool endsAValue(char32_t c) {
    return digitOf(c).has_value() || c == U'χ' || (c >= U'Ａ' && c <= U'Ｚ') ||
           (c >= U'ａ' && c <= U'ｚ') || c == U'）' || c == U')';
}

// The words of a sign; none for a character that is no sign.
std::optional<std::string_view> signWord(char32_t c, bool afterValue, const SignWords& words) {
    switch (c) {
        case U'＋':
            return afterValue ? words.plus : words.positive;
        case U'－':
        case U'−':
            return afterValue ? words.minus : words.negative;
        case U'＝':
            return words.equals;
        case U'×':
            return words.times;
        case U'÷':
            return words.dividedBy;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string voiceForm(std::string_view utf8, Language language) {
    const SignWords& words = kSignWords[static_cast<std::size_t>(language)];
    std::string out;
    char32_t before = 0;  // the last character that is not a space
    const auto separate = [&] {
        if (words.spaced && !out.empty() && out.back() != ' ') {
            out += ' ';
        }
    };
    for (const core::Character& c : core::decode(utf8)) {
        if (const auto sign = signWord(c.value, endsAValue(before), words)) {
            if (!(c.value == U'＝' && words.equalsAttached)) {
                separate();
            } else if (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            out += *sign;
            out += words.spaced ? " " : "";
            before = c.value;
            continue;
        }
        const auto voiced = voicedCharacter(c.value);
        const std::string piece = voiced ? *voiced : std::string(utf8.substr(c.at, c.bytes));
        if (core::isSpace(c.value) && !out.empty() && out.back() == ' ') {
            continue;  // the space a sign's word already put there
        }
        out += piece;
        if (!core::isSpace(c.value)) {
            before = c.value;
        }
    }
    return language == Language::Korean ? withKoreanParticles(out) : out;
}

}  // namespace reading
