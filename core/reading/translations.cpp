#include "core/reading/translations.h"

#include <algorithm>
#include <optional>

#include "core/shared/message_lines.h"
#include "core/shared/text.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

// The table, kept as plain text so that translators and teachers can read and correct it.
constexpr std::string_view kTableText =
#include "core/reading/translations.txt"
    ;

static_assert(
    [] {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            if (static_cast<std::size_t>(kLanguages[i].language) != i) {
                return false;
            }
        }
        return true;
    }(),
    "kLanguages lists the languages in the order of the enum, which indexes a table row");

bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

bool isSign(char32_t c) {
    return c == U'+' || c == U'-' || c == U'＋' || c == U'－' || c == U'−';
}

bool isEquals(char32_t c) {
    return c == U'=' || c == U'＝';
}

bool isComparison(char32_t c) {
    return c == U'<' || c == U'>' || c == U'＜' || c == U'＞' || c == U'≦' || c == U'≧' ||
           c == U'≠';
}

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
           (c >= U'Ａ' && c <= U'Ｚ');
}

bool isValue(char32_t c) {
    return isDigit(c) || c == U'χ';
}

// What a number, a term or an equation written inside a sentence is made of.
bool isTermPart(char32_t c) {
    return isValue(c) || isSign(c) || isEquals(c) || c == U'×' || c == U'÷' || c == U'(' ||
           c == U')' || c == U'（' || c == U'）';
}

// A line as its key, with what the placeholders stand for in this line, in order.
struct Marked {
    std::string key;
    std::vector<std::string> numbers;
    std::vector<std::string> equations;
};

Marked marked(std::string_view line) {
    Marked out;
    const std::vector<core::Text> characters = core::characters(line);
    const std::vector<char32_t> points = core::codePoints(line);
    for (std::size_t i = 0; i < characters.size();) {
        if (!isTermPart(points[i])) {
            out.key += characters[i++];
            continue;
        }
        std::string run;
        bool value = false;
        bool equation = false;
        for (; i < characters.size() && isTermPart(points[i]); ++i) {
            run += characters[i];
            value = value || isValue(points[i]);
            equation = equation || isEquals(points[i]);
        }
        if (!value) {  // a sign or bracket on its own is part of the sentence
            out.key += run;
        } else if (equation) {
            out.key += kEquationPlaceholder;
            out.equations.push_back(std::move(run));
        } else {
            out.key += kNumberPlaceholder;
            out.numbers.push_back(std::move(run));
        }
    }
    return out;
}

struct Placeholders {
    int numbers = 0;
    int equations = 0;

    friend bool operator==(const Placeholders&, const Placeholders&) = default;
};

Placeholders placeholdersIn(std::string_view text) {
    Placeholders out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        out.numbers += rest.starts_with(kNumberPlaceholder) ? 1 : 0;
        out.equations += rest.starts_with(kEquationPlaceholder) ? 1 : 0;
    }
    return out;
}

// The translation with each placeholder replaced by what it stands for in the line.
std::string filled(std::string_view translation, const Marked& line) {
    std::string out;
    std::size_t number = 0;
    std::size_t equation = 0;
    for (std::size_t at = 0; at < translation.size();) {
        const std::string_view rest = translation.substr(at);
        if (rest.starts_with(kNumberPlaceholder) && number < line.numbers.size()) {
            out += line.numbers[number++];
            at += kNumberPlaceholder.size();
        } else if (rest.starts_with(kEquationPlaceholder) && equation < line.equations.size()) {
            out += line.equations[equation++];
            at += kEquationPlaceholder.size();
        } else {
            out += translation[at++];
        }
    }
    return out;
}

std::string quoted(std::string_view text) {
    return "「" + std::string(text) + "」";
}

}  // namespace

std::optional<Language> languageOfTag(std::string_view tag) {
    for (const LanguageName& language : kLanguages) {
        if (language.tag == tag) {
            return language.language;
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> voiceTags(const LanguageName& language) {
    return voiceTags(language.voices);
}

std::vector<std::string_view> voiceTags(std::string_view voices) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0; start < voices.size();) {
        const std::size_t end = std::min(voices.find(' ', start), voices.size());
        out.push_back(voices.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool isEquationOnly(std::string_view line) {
    const std::vector<char32_t> points = core::codePoints(line);
    return std::all_of(points.begin(), points.end(), [](char32_t c) {
        return isTermPart(c) || isComparison(c) || isLetter(c) || core::isSpace(c);
    });
}

std::string translationKey(std::string_view line) {
    return marked(core::unpadded(line)).key;
}

TranslationTable TranslationTable::parse(std::string_view text) {
    TranslationTable table;
    std::vector<std::string> keys;  // of the block being read
    Row row;
    int lineNumber = 0;
    int blockLine = 0;
    const auto problem = [&](int at, const std::string& what) {
        table.problems_.push_back("line " + std::to_string(at) + ": " + what);
    };
    const auto endBlock = [&] {
        for (const std::string& key : keys) {
            if (!table.rows_.emplace(key, row).second) {
                problem(blockLine, quoted(key) + " is in the table twice");
            }
        }
        keys.clear();
        row = {};
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (core::unpadded(line).empty()) {
            endBlock();
            continue;
        }
        if (line.starts_with('#')) {
            continue;
        }
        if (!line.starts_with(' ')) {
            const bool translated = std::any_of(row.begin(), row.end(),
                                                [](const std::string& t) { return !t.empty(); });
            if (translated) {  // a new block that no blank line set apart
                endBlock();
            }
            if (keys.empty()) {
                blockLine = lineNumber;
            }
            const std::string key(core::unpadded(line));
            if (isEquationOnly(key)) {
                problem(lineNumber,
                        quoted(key) + " is only an equation, which is never translated");
            } else if (translationKey(key) != key) {
                problem(lineNumber, quoted(key) + " is no line's key: lines like it are keyed " +
                                        quoted(translationKey(key)));
            } else if (!keys.empty() && placeholdersIn(key) != placeholdersIn(keys.front())) {
                problem(lineNumber, quoted(key) + " has other placeholders than " +
                                        quoted(keys.front()) + " in the same block");
            } else {
                keys.push_back(key);
            }
            continue;
        }
        const std::string_view entry = core::unpadded(line);
        const std::string_view tag = entry.substr(0, entry.find(' '));
        const std::string_view translation = core::unpadded(entry.substr(tag.size()));
        const std::optional<Language> language = languageOfTag(tag);
        if (keys.empty()) {
            problem(lineNumber, "a translation with no Japanese line above it");
        } else if (!language) {
            problem(lineNumber, "no language has the tag \"" + std::string(tag) + "\"");
        } else if (translation.empty()) {
            problem(lineNumber, "the " + std::string(tag) + " translation is empty");
        } else if (!row[static_cast<std::size_t>(*language)].empty()) {
            problem(lineNumber,
                    quoted(keys.front()) + " has a second " + std::string(tag) + " translation");
        } else if (placeholdersIn(translation) != placeholdersIn(keys.front())) {
            problem(lineNumber, "the " + std::string(tag) + " translation of " +
                                    quoted(keys.front()) + " has other placeholders");
        } else {
            row[static_cast<std::size_t>(*language)] = std::string(translation);
        }
    }
    endBlock();
    return table;
}

const TranslationTable::Row* TranslationTable::find(std::string_view key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

const TranslationTable& translations() {
    static const TranslationTable table = TranslationTable::parse(kTableText);
    return table;
}

Translation translate(std::string_view line, Language language, const TranslationTable& table) {
    line = core::unpadded(line);
    if (isEquationOnly(line)) {
        return {Translation::Kind::EquationOnly, {}};
    }
    const Marked key = marked(line);
    const TranslationTable::Row* row = table.find(key.key);
    const std::string* text =
        row == nullptr ? nullptr : &(*row)[static_cast<std::size_t>(language)];
    if (text == nullptr || text->empty()) {
        return {Translation::Kind::Lacking, {}};
    }
    return {Translation::Kind::Translated, filled(*text, key)};
}

}  // namespace reading
