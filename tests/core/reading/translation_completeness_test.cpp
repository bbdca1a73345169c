// Every message line the lessons can show, as the support panel shows it (reading::messages over
// every screen driven through its routes), has a translation in every language unless it is only
// an equation or a read-out, which has none in any; every entry of the table is one that some
// line finds; and each translation can be shown and read: the やさしい日本語 gives every kanji it
// uses a reading and is spoken in kana, the other languages are handed to their voices without
// the full-width signs and the "χ" a voice may not read.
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

// What a voice of another language may not read: full-width digits, letters and signs, and χ.
bool unvoiced(char32_t c) {
    return (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ') ||
           c == U'＋' || c == U'－' || c == U'＝' || c == U'χ';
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

TEST(TranslationCompleteness, EveryMessageLineHasATranslationInEveryLanguage) {
    ASSERT_FALSE(messageLines().empty());
    std::set<std::string> keys;
    int equations = 0;
    int texts = 0;
    for (const auto& [line, where] : messageLines()) {
        const bool equation = reading::isEquationOnly(line);
        equations += equation ? 1 : 0;
        texts += equation ? 0 : 1;
        if (!equation) {
            keys.insert(reading::translationKey(line));
        }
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
    for (const auto& [key, row] : reading::translations().rows()) {
        EXPECT_TRUE(keys.contains(key)) << "no message line has the key 「" << key << "」";
    }
    std::cout << messageLines().size() << " distinct message lines: " << equations
              << " equations and read-outs, " << texts << " texts × " << reading::kLanguageCount
              << " languages = " << texts * static_cast<int>(reading::kLanguageCount)
              << " translations, from " << keys.size() << " keys\n";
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
