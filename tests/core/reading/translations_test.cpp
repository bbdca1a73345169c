#include "core/reading/translations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reading::Language;
using reading::Translation;
using Kind = reading::Translation::Kind;

// A line, the key it is looked up by (none for an equation), and its translation.
struct LookupRow {
    const char* name;
    std::string_view line;
    std::string_view key;
    Language language;
    Translation wanted;
};

// clang-format off
const LookupRow kLookupRows[]{
    {"a blackboard hint", "簡単になりません！他の方法で考えましょう！", "簡単になりません！他の方法で考えましょう！", Language::English,
     {Kind::Translated, "The equation doesn't get simpler! Let's think of another way!"}},
    {"a blackboard hint", "簡単になりません！他の方法で考えましょう！", "簡単になりません！他の方法で考えましょう！", Language::Portuguese,
     {Kind::Translated, "A equação não ficou mais simples! Vamos pensar em outro jeito!"}},
    {"a balance refusal, its full-width number kept", "左のかごに２個のｽｲｶは入りません", "左のかごに{n}個のｽｲｶは入りません", Language::English,
     {Kind::Translated, "２ more watermelons won't fit in the left basket."}},
    {"a balance refusal in Chinese", "右のかごから６個のｽｲｶは取れません", "右のかごから{n}個のｽｲｶは取れません", Language::Chinese,
     {Kind::Translated, "不能从右边的篮子里减去６个西瓜。"}},
    {"the refusal with an ASCII 9", "左のかごに9個のｽｲｶは入りません", "左のかごに{n}個のｽｲｶは入りません", Language::Spanish,
     {Kind::Translated, "En la cesta izquierda no caben 9 sandías más."}},
    {"the refusals written 右のの", "右ののかごに３個のｽｲｶは入りません", "右ののかごに{n}個のｽｲｶは入りません", Language::Vietnamese,
     {Kind::Translated, "Giỏ bên phải không chứa thêm được ３ quả dưa hấu."}},
    // No number: the letters and the sign between them stay in the sentence.
    {"the start text with an ASCII space", "何ものせてない状態を　ａ＝ｂ とする。", "何ものせてない状態を　ａ＝ｂ とする。", Language::Filipino,
     {Kind::Translated, "Walang nakalagay sa timbangan. Tatawagin natin itong ａ＝ｂ."}},
    {"a divide refusal in やさしい日本語", "７で割り切ることができません。", "{n}で割り切ることができません。", Language::EasyJapanese,
     {Kind::Translated, "７で わりきれません。 あまりが でます。"}},
    {"a board header with the unknown", "両辺から χ　をひく。", "両辺から {n}　をひく。", Language::English,
     {Kind::Translated, "Take away χ from both sides."}},
    {"a board header as the box holds it", "　　　　両辺に ４　をわる。", "両辺に {n}　をわる。", Language::Spanish,
     {Kind::Translated, "Divide los dos lados entre ４."}},
    {"a board header with no number chosen", "両辺に 　をかける。", "両辺に 　をかける。", Language::English,
     {Kind::Translated, "Multiply both sides."}},
    {"a problem: number and equation", "＜問６＞　２χ－４＝－６", "＜問{n}＞　{eq}", Language::English,
     {Kind::Translated, "Problem ６: ２χ－４＝－６"}},
    {"a problem in やさしい日本語", "＜問３＞　２χ＝６", "＜問{n}＞　{eq}", Language::EasyJapanese,
     {Kind::Translated, "＜問題３＞　２χ＝６"}},
    {"a solution line, one key of two", "両辺から５χをひく", "両辺から{n}をひく", Language::Portuguese,
     {Kind::Translated, "Tire ５χ dos dois lados."}},
    {"the moved term, both terms in order", "左辺の項－１５が右辺にくると＋１５になる。", "左辺の項{n}が右辺にくると{n}になる。", Language::Spanish,
     {Kind::Translated, "El término －１５ del lado izquierdo se convierte en ＋１５ al pasar al lado derecho."}},
    {"the moved term with the unknown", "右辺の項－６χが左辺にくると＋６χになる。", "右辺の項{n}が左辺にくると{n}になる。", Language::Chinese,
     {Kind::Translated, "右边的项－６χ移到左边，就变成＋６χ。"}},
    {"a read-out", "a +  3 >  b +  0", "", Language::English, {Kind::EquationOnly, ""}},
    {"a read-out, multiplying", " a× 2 <  b× 6", "", Language::Chinese, {Kind::EquationOnly, ""}},
    {"an equation", "２χ＋４＝１０", "", Language::Portuguese, {Kind::EquationOnly, ""}},
    {"a board equation line", "（２χ＋４）÷２=６÷２", "", Language::Vietnamese, {Kind::EquationOnly, ""}},
    {"a board result line", "χ　＝－１", "", Language::EasyJapanese, {Kind::EquationOnly, ""}},
    {"a transposition row", "４χ －１５ ＝ ９", "", Language::Filipino, {Kind::EquationOnly, ""}},
    {"a term alone", "＋１５", "", Language::English, {Kind::EquationOnly, ""}},
    {"a line the program never shows", "左のかごにﾒﾛﾝは入りません", "左のかごにﾒﾛﾝは入りません", Language::English, {Kind::Lacking, ""}},
    {"a known sentence around a word", "両辺に a　をたす。", "両辺に a　をたす。", Language::English, {Kind::Lacking, ""}},
};
// clang-format on

TEST(Translations, LinesTranslateWithTheirNumbersAsShown) {
    for (const LookupRow& row : kLookupRows) {
        SCOPED_TRACE(std::string(row.name) + ": " + std::string(row.line));
        EXPECT_EQ(reading::translate(row.line, row.language), row.wanted);
        if (row.wanted.kind != Kind::EquationOnly) {
            EXPECT_EQ(reading::translationKey(row.line), row.key);
        }
    }
}

TEST(Translations, EveryLanguageHasItsOwnText) {
    std::set<std::string> texts;
    std::set<std::string_view> tags;
    for (const reading::LanguageName& language : reading::kLanguages) {
        const Translation praise = reading::translate("よくできました！", language.language);
        EXPECT_EQ(praise.kind, Kind::Translated) << language.tag;
        texts.insert(praise.text);
        tags.insert(language.tag);
    }
    EXPECT_EQ(texts.size(), reading::kLanguageCount);
    EXPECT_EQ(tags.size(), reading::kLanguageCount);
    EXPECT_EQ(reading::translate("よくできました！", Language::English).text, "Well done!");
    EXPECT_EQ(reading::translate("よくできました！", Language::Spanish).text, "¡Muy bien!");
}

// Each language is found by its tag, and names the voices that read it; a support tool can say in
// Japanese and in the language itself that the device has none, except for やさしい日本語, which
// the Japanese voice reads.
TEST(Translations, EachLanguageHasItsTagVoicesAndWordsForNoVoice) {
    for (const reading::LanguageName& language : reading::kLanguages) {
        SCOPED_TRACE(std::string(language.tag));
        EXPECT_EQ(reading::languageOfTag(language.tag), language.language);
        const std::vector<std::string_view> voices = reading::voiceTags(language);
        ASSERT_FALSE(voices.empty());
        for (const std::string_view voice : voices) {
            EXPECT_FALSE(voice.empty() || voice.find(' ') != std::string_view::npos) << voice;
        }
        const bool easy = language.language == Language::EasyJapanese;
        EXPECT_EQ(language.noVoiceJapanese.empty(), easy);
        EXPECT_EQ(language.noVoice.empty(), easy);
    }
    EXPECT_EQ(reading::voiceTags(reading::kLanguages[2]),
              (std::vector<std::string_view>{"pt-BR", "pt"}));
    EXPECT_EQ(reading::voiceTags(reading::kJapanese.voices),
              (std::vector<std::string_view>{"ja-JP", "ja"}));
    EXPECT_FALSE(reading::kJapanese.noVoice.empty());
    EXPECT_FALSE(reading::languageOfTag(""));
    EXPECT_FALSE(reading::languageOfTag("de"));
}

// A small table shows what a teacher's edit can get wrong, and the lookups it still serves.
TEST(TranslationTable, ReadsBlocksOfKeysAndLanguages) {
    const auto table = reading::TranslationTable::parse(
        "# a comment\n"
        "＜問{n}＞　{eq}\n"
        "問{n}：{eq}\r\n"
        "  en   {eq} is problem {n}  \n"
        "  ja   ＜問題{n}＞　{eq}\n"
        "よくできました！\n"
        "  en   Well done!\n");
    EXPECT_TRUE(table.problems().empty());
    EXPECT_EQ(table.rows().size(), 3U);
    EXPECT_EQ(reading::translate("＜問２＞　χ－２＝６", Language::English, table),
              (Translation{Kind::Translated, "χ－２＝６ is problem ２"}));
    EXPECT_EQ(reading::translate("問2：χ=1", Language::English, table),
              (Translation{Kind::Translated, "χ=1 is problem 2"}));
    EXPECT_EQ(reading::translate("よくできました！", Language::English, table).text, "Well done!");
    EXPECT_EQ(reading::translate("よくできました！", Language::EasyJapanese, table).kind,
              Kind::Lacking);
}

TEST(TranslationTable, NamesWhatItCannotRead) {
    struct Row {
        const char* name;
        std::string_view text;
        std::string_view problem;
    };
    // clang-format off
    constexpr Row kRows[]{
        {"a translation with no key", "  en   Well done!\n",
         "line 1: a translation with no Japanese line above it"},
        {"an unknown tag", "よくできました！\n  de   Gut gemacht!\n",
         "line 2: no language has the tag \"de\""},
        {"an empty translation", "よくできました！\n  en\n",
         "line 2: the en translation is empty"},
        {"a second translation", "よくできました！\n  en   Well done!\n  en   Good!\n",
         "line 3: 「よくできました！」 has a second en translation"},
        {"a placeholder lost", "{n}で割り切ることができません。\n  en   It can't be divided exactly.\n",
         "line 2: the en translation of 「{n}で割り切ることができません。」 has other placeholders"},
        {"a key twice", "つまり、\n  en   In other words:\n\nつまり、\n  en   That is:\n",
         "line 4: 「つまり、」 is in the table twice"},
        {"a number left in a key", "左のかごに２個のｽｲｶは入りません\n",
         "line 1: 「左のかごに２個のｽｲｶは入りません」 is no line's key: lines like it are keyed 「左のかごに{n}個のｽｲｶは入りません」"},
        {"an equation as a key", "２χ＝６\n",
         "line 1: 「２χ＝６」 is only an equation, which is never translated"},
        {"keys of one block that differ", "両辺に{n}をたす\n両辺にたす\n",
         "line 2: 「両辺にたす」 has other placeholders than 「両辺に{n}をたす」 in the same block"},
    };
    // clang-format on
    for (const Row& row : kRows) {
        const auto table = reading::TranslationTable::parse(row.text);
        ASSERT_EQ(table.problems().size(), 1U) << row.name;
        EXPECT_EQ(table.problems().front(), row.problem) << row.name;
    }
}

TEST(TranslationTable, TheProgramsTableReadsWhole) {
    EXPECT_FALSE(reading::translations().rows().empty());
    for (const std::string& problem : reading::translations().problems()) {
        ADD_FAILURE() << problem;
    }
}

}  // namespace
