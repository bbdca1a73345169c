// Every text the lessons show (the screens' names, their buttons, their message lines as the
// support panel shows them, every screen driven through its routes) has a translation in every
// language, none fuzzy, unless it is only an equation or a read-out, which has none in any; every
// entry of the PO files is one that some text finds; and each translation can be shown and read:
// the やさしい日本語 gives every kanji it uses a reading and is spoken in kana, the other languages
// are handed to their voices without the full-width signs and the "χ" a voice may not read.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading/messages.h"
#include "core/reading/readings.h"
#include "core/reading/translations.h"
#include "core/shared/form.h"
#include "core/shared/utf8.h"
#include "tests/core/reading/speakable.h"
#include "tests/core/reading/translation_keys.h"
#include "tests/core/support/lesson_routes.h"

namespace {

// Every message line the routes reach, with the screen and message it was first seen in. A
// line's translation depends on its text alone, so each distinct line is translated once.
const std::map<std::string, std::string>& messageLines() {
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> out;
        testsupport::walkLessonRoutes([&out](const core::Form& screen, const std::string& where) {
            for (const reading::Message& message : reading::messages(screen)) {
                for (const reading::Line& line : message.lines) {
                    out.try_emplace(line.text, where + ", message " + message.key);
                }
            }
        });
        return out;
    }();
    return lines;
}

// The first kanji of a text that its furigana leave without a reading; empty if none.
std::string bareKanji(const std::vector<reading::RubySegment>& segments) {
    for (const reading::RubySegment& segment : segments) {
        if (!segment.reading.empty()) {
            continue;
        }
        const std::vector<core::Text> characters = core::characters(segment.base);
        const std::vector<char32_t> points = core::codePoints(segment.base);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (testsupport::isKanji(points[i])) {
                return std::string(characters[i]);
            }
        }
    }
    return {};
}

// What a voice of another language may not read: full-width digits and letters, χ, the blank,
// and signs, which it gets in words.
bool unvoiced(char32_t c) {
    return (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ') ||
           c == U'＋' || c == U'－' || c == U'−' || c == U'＝' || c == U'×' || c == U'÷' ||
           c == U'＿' || c == U'χ';
}

// What is wrong with a translation as the panel shows and reads it; empty when nothing is.
std::string faultOf(const reading::Words& words, reading::Language language) {
    if (language == reading::Language::EasyJapanese) {
        if (const std::string kanji = bareKanji(words.furigana); !kanji.empty()) {
            return "its furigana leave '" + kanji + "' bare";
        }
        for (const char32_t c : core::codePoints(words.spoken)) {
            if (!testsupport::speakable(c)) {
                return "its spoken form keeps '" + core::utf8(c) + "'";
            }
        }
        return {};
    }
    for (const reading::RubySegment& segment : words.furigana) {
        if (!segment.reading.empty()) {
            return "it has furigana";
        }
    }
    for (const char32_t c : core::codePoints(words.spoken)) {
        if (unvoiced(c)) {
            return "its spoken form keeps '" + core::utf8(c) + "'";
        }
    }
    return {};
}

// What keeps a table entry from being shown in a language; empty when it can be shown.
std::string lackOf(const reading::TranslationTable::Row* row, reading::Language language) {
    if (row == nullptr) {
        return "has no entry in any PO file";
    }
    const auto& entry = (*row)[static_cast<std::size_t>(language)];
    if (!entry) {
        return "has no entry";
    }
    if (entry->fuzzy) {
        return "is fuzzy (its Japanese changed since it was translated)";
    }
    if (entry->faulty) {
        return "has placeholders other than its Japanese's";
    }
    if (!entry->usable()) {
        return "is not translated";
    }
    return {};
}

// Every text of every screen: its name, its buttons and its message lines, in every language.
TEST(TranslationCompleteness, EveryTextHasATranslationInEveryLanguage) {
    const std::vector<reading::TranslationKey> keys = testsupport::everyTranslationKey();
    ASSERT_FALSE(keys.empty());
    std::set<reading::TranslationTable::Key> used;
    int untranslated = 0;
    for (const reading::TranslationKey& key : keys) {
        used.emplace(key.context, key.key);
        const auto* row = reading::translations().find(key.context, key.key);
        for (const reading::LanguageName& language : reading::kLanguages) {
            if (const std::string lack = lackOf(row, language.language); !lack.empty()) {
                ++untranslated;
                ADD_FAILURE() << language.tag << " (" << language.name << "): 「" << key.key << "」"
                              << (key.context.empty() ? "" : " (" + key.context + ")") << ", "
                              << key.where << ", " << lack;
                continue;
            }
            const std::optional<reading::Words> shown =
                key.caption ? reading::translatedCaption(key.text, key.context, language.language)
                            : reading::translatedLine(key.text, language.language);
            if (!shown) {
                ADD_FAILURE() << "「" << key.text << "」 (" << key.where << ") shows no "
                              << language.tag << " translation";
            } else if (const std::string fault = faultOf(*shown, language.language);
                       !fault.empty()) {
                ADD_FAILURE() << "the " << language.tag << " translation of 「" << key.text
                              << "」, 「" << shown->text << "」: " << fault;
            }
        }
    }
    for (const auto& [key, row] : reading::translations().rows()) {
        EXPECT_TRUE(used.contains(key))
            << "no text of the program has the key 「" << key.second << "」"
            << (key.first.empty() ? "" : " (" + key.first + ")");
    }
    for (const std::string& problem : reading::translations().problems()) {
        ADD_FAILURE() << problem;
    }
    std::cout << keys.size() << " texts × " << reading::kLanguageCount
              << " languages = " << keys.size() * reading::kLanguageCount
              << " translations; untranslated, fuzzy or "
              << "faulty: " << untranslated << "\n";
}

// Every message line the routes reach, as the panel shows and reads it: equations and read-outs
// have no translation in any language; every other line has one that can be shown and read.
TEST(TranslationCompleteness, EveryMessageLineIsShownAndReadInEveryLanguage) {
    ASSERT_FALSE(messageLines().empty());
    int equations = 0;
    for (const auto& [line, where] : messageLines()) {
        const bool equation = reading::isEquationOnly(line);
        equations += equation ? 1 : 0;
        for (const reading::LanguageName& language : reading::kLanguages) {
            const std::optional<reading::Words> translated =
                reading::translatedLine(line, language.language);
            if (equation) {
                EXPECT_FALSE(translated)
                    << "「" << line << "」 (" << where << ") is only an equation, yet has a "
                    << language.tag << " translation";
            } else if (!translated) {
                ADD_FAILURE() << "「" << line << "」 (" << where << ") has no " << language.tag
                              << " translation; its key is 「" << reading::translationKey(line)
                              << "」";
            } else if (const std::string fault = faultOf(*translated, language.language);
                       !fault.empty()) {
                ADD_FAILURE() << "the " << language.tag << " translation of 「" << line << "」, 「"
                              << translated->text << "」: " << fault;
            }
        }
    }
    std::cout << messageLines().size() << " distinct message lines, " << equations
              << " of them equations and read-outs\n";
}

// The checks themselves name what a pupil would meet.
TEST(TranslationCompletenessCheck, NamesWhatCannotBeShownOrRead) {
    using reading::Language;
    const reading::Words bare{"両辺", "りょうへん", {{"両辺", ""}}};
    EXPECT_EQ(faultOf(bare, Language::EasyJapanese), "its furigana leave '両' bare");
    const reading::Words symbol{"χ", "χ", {{"χ", ""}}};
    EXPECT_EQ(faultOf(symbol, Language::EasyJapanese), "its spoken form keeps 'χ'");
    const reading::Words fullWidth{"Add ２.", "Add ２.", {{"Add ２.", ""}}};
    EXPECT_EQ(faultOf(fullWidth, Language::English), "its spoken form keeps '２'");
    const reading::Words ruby{"项", "项", {{"项", "こう"}}};
    EXPECT_EQ(faultOf(ruby, Language::Chinese), "it has furigana");
}

}  // namespace
