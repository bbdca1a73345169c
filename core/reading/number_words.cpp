/*
 * Spells ASCII-digit numbers as Japanese readings. wholeNumberWords splits the digits into groups
 * of four from the right, reads each group with groupWords and appends まん or おく. It falls back to
 * digitByDigitWords for leading zeros or more than twelve digits. geminated then rewrites a
 * reading's last sound before a counter.
 */
#include "core/reading/number_words.h"

#include <array>
#include <cstddef>

namespace reading {

namespace {

constexpr std::size_t kDigitsPerGroup = 4;  // 万, 億 and 兆 each stand for four more digits
constexpr std::size_t kMostGroups = 3;      // up to 9999 億 9999 万 9999

constexpr std::array<std::string_view, 10> kDigitWords{
    "ゼロ", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう",
};
// Thousands, hundreds and tens of a group, by digit; empty where the digit is 0.
constexpr std::array<std::string_view, 10> kThousands{
    "",       "せん",     "にせん",   "さんぜん", "よんせん",
    "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん",
};
constexpr std::array<std::string_view, 10> kHundreds{
    "",         "ひゃく",     "にひゃく",   "さんびゃく", "よんひゃく",
    "ごひゃく", "ろっぴゃく", "ななひゃく", "はっぴゃく", "きゅうひゃく",
};
constexpr std::array<std::string_view, 10> kTens{
    "",         "じゅう",     "にじゅう",   "さんじゅう", "よんじゅう",
    "ごじゅう", "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう",
};
constexpr std::array<std::string_view, kMostGroups> kGroupNames{"", "まん", "おく"};

// Expects an ASCII digit '0' to '9' and gives 0 to 9.
std::size_t digitAt(std::string_view digits, std::size_t i) {
    return static_cast<std::size_t>(digits[i] - '0');
}

// Up to four digits, without their group's name; empty for 0000.
std::string groupWords(std::string_view group) {
    const std::array<const std::array<std::string_view, 10>*, 3> places{&kThousands, &kHundreds,
                                                                        &kTens};
    std::string out;
    // A short group is aligned to the right: for "300" first is 1, so the digits land on hundreds,
    // tens and ones, giving さんびゃく.
    const std::size_t first = kDigitsPerGroup - group.size();
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::size_t place = first + i;
        const std::size_t digit = digitAt(group, i);
        if (place < places.size()) {
            out += (*places[place])[digit];
        } else if (digit != 0) {
            out += kDigitWords[digit];
        }
    }
    return out;
}

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail.data(), tail.size()) == 0;
}

}  // namespace

std::string digitByDigitWords(std::string_view digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += kDigitWords[digitAt(digits, i)];
    }
    return out;
}

std::string wholeNumberWords(std::string_view digits) {
    if (digits.empty()) {
        return {};
    }
    const bool leadingZero = digits.size() > 1 && digits.front() == '0';
    // Twelve digits is the most that three groups hold; 0123 or a thirteen-digit number is read
    // digit by digit.
    if (leadingZero || digits.size() > kDigitsPerGroup * kMostGroups) {
        return digitByDigitWords(digits);
    }
    if (digits == "0") {
        return std::string(kDigitWords[0]);
    }
    std::string out;
    std::size_t start = 0;
    // Rounding the group count up lets the first group take the remainder: 123456789 splits into
    // 1, 2345 and 6789, read いちおく, にせんさんびゃくよんじゅうごまん, then ろくせんななひゃくはちじゅうきゅう.
    std::size_t groups = (digits.size() + kDigitsPerGroup - 1) / kDigitsPerGroup;
    while (groups > 0) {
        --groups;
        const std::size_t length = digits.size() - start - groups * kDigitsPerGroup;
        const std::string_view group = digits.substr(start, length);
        start += length;
        const std::string words = groupWords(group);
        // An all-zero group is skipped along with its name, so 100000000 is just いちおく.
        if (words.empty()) {
            continue;
        }
        // A thousand of 万 or 億 says いっせん: 10000000 is いっせんまん.
        if (groups > 0 && group.size() == kDigitsPerGroup && group.front() == '1') {
            out += "いっ";
        }
        out += words;
        out += kGroupNames[groups];
    }
    return out;
}

std::string geminated(std::string words, bool sixWithCounter) {
    struct Ending {
        std::string_view plain;
        std::string_view doubled;
        bool counterOnly;
    };
    constexpr std::array<Ending, 5> kEndings{{
        {"いち", "いっ", false},
        {"はち", "はっ", false},
        {"じゅう", "じゅっ", false},
        {"ひゃく", "ひゃっ", false},
        {"ろく", "ろっ", true},
    }};
    for (const Ending& ending : kEndings) {
        // Only the first matching ending is replaced: じゅういち becomes じゅういっ, and ろく changes only
        // with sixWithCounter.
        if ((!ending.counterOnly || sixWithCounter) && endsWith(words, ending.plain)) {
            words.replace(words.size() - ending.plain.size(), ending.plain.size(), ending.doubled);
            break;
        }
    }
    return words;
}

}  // namespace reading
