// Every message line the lessons can show, found by driving every screen through its routes,
// has a translation in every language unless it is only an equation; every entry of the table
// is one that some line finds; and the やさしい日本語 gives every kanji it uses a reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reading/readings.h"
#include "core/reading/translations.h"
#include "core/shared/form.h"
#include "core/shared/utf8.h"
#include "tests/core/support/lesson_routes.h"

namespace {

using reading::Translation;

// The lines of a screen's messages as the support panel shows them: the text of the boxes that
// make one message (a box, or the elements of a control array from left to right) joined by a
// space, in lines.
std::vector<std::string> shownMessageLines(const core::Form& screen) {
    std::map<std::string, std::vector<const core::Box*>> messages;
    for (const core::Box& box : screen.boxes()) {
        if (box.role().message) {
            messages[box.name().substr(0, box.name().find('('))].push_back(&box);
        }
    }
    std::vector<std::string> out;
    for (auto& [name, boxes] : messages) {
        std::sort(boxes.begin(), boxes.end(), [](const core::Box* a, const core::Box* b) {
            return a->place().left < b->place().left;
        });
        std::string text;
        for (const core::Box* box : boxes) {
            const std::string shown = box->allText();
            if (!shown.empty()) {
                text += (text.empty() ? "" : " ") + shown;
            }
        }
        for (std::string& line : reading::messageLines(text)) {
            out.push_back(std::move(line));
        }
    }
    return out;
}

// Every message line the routes reach, with where it was first seen.
const std::map<std::string, std::string>& messageLines() {
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> out;
        testsupport::walkLessonRoutes([&out](const core::Form& screen, const std::string& where) {
            for (const std::string& line : shownMessageLines(screen)) {
                out.try_emplace(line, where);
            }
        });
        return out;
    }();
    return lines;
}

bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々';
}

// The first kanji of a text that its furigana leave without a reading; empty if none.
std::string bareKanji(std::string_view text) {
    for (const reading::RubySegment& segment : reading::furigana(text)) {
        if (!segment.reading.empty()) {
            continue;
        }
        const std::vector<core::Text> characters = core::characters(segment.base);
        const std::vector<char32_t> points = core::codePoints(segment.base);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (isKanji(points[i])) {
                return std::string(characters[i]);
            }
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
        if (reading::isEquationOnly(line)) {
            ++equations;
            continue;
        }
        ++texts;
        keys.insert(reading::translationKey(line));
        for (const reading::LanguageName& language : reading::kLanguages) {
            if (reading::translate(line, language.language).kind != Translation::Kind::Translated) {
                ADD_FAILURE() << "「" << line << "」 (" << where << ") has no " << language.tag
                              << " translation; its key is 「" << reading::translationKey(line)
                              << "」";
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

TEST(TranslationCompleteness, EasyJapaneseGivesEveryKanjiAReading) {
    for (const auto& [line, where] : messageLines()) {
        const Translation easy = reading::translate(line, reading::Language::EasyJapanese);
        if (easy.kind != Translation::Kind::Translated) {
            continue;
        }
        const std::string kanji = bareKanji(easy.text);
        EXPECT_TRUE(kanji.empty()) << "「" << easy.text << "」, for 「" << line
                                   << "」: its furigana leave '" << kanji << "' bare";
    }
}

}  // namespace
