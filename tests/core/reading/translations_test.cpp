/*
 * Checks how Japanese lines and captions are looked up in each offered language. A line is reduced
 * to a key, with its numbers cut out as {n} and its equation as {eq}, and found in a table. The
 * found text gets them back as the line wrote them, so full-width digits stay full-width and an
 * ASCII 9 stays ASCII. Equation-only lines and read-outs get no key and Kind::EquationOnly, and
 * lines without an entry get Kind::Lacking. Small PO tables built here show how named
 * placeholders, plural forms, unusable entries, duplicate keys and missing or unknown files are
 * handled.
 */
#include "core/reading/translations.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // name labels the row in the failure trace. line is the text as a screen shows it. key is what
    // translationKey must give for it, and is checked only when wanted is not EquationOnly, so
    // equation rows leave it empty.
    const char* name;
    std::string_view line;
    std::string_view key;
    Language language;
    Translation wanted;
};

// clang-format off
const LookupRow kLookupRows[]{
    {"a blackboard hint", "簡単になりません！他の方法で考えましょう！", "簡単になりません！他の方法で考えましょう！", Language::English,
     {Kind::Translated, "The equation doesn't get any simpler! Let's think of another way!"}},
    {"a balance refusal, its full-width number kept, plural", "左のかごに２個のｽｲｶは入りません", "左のかごに{n}個のｽｲｶは入りません", Language::English,
     {Kind::Translated, "２ more watermelons won't fit in the left basket."}},
    {"a refusal, Nepali's plural verb", "左のかごに３個のｽｲｶは入りません", "左のかごに{n}個のｽｲｶは入りません", Language::Nepali,
     {Kind::Translated, "बायाँ टोकरीमा ３ वटा तरबुजा थप अटाउँदैनन्।"}},
    {"taking out, not subtracting, in Chinese", "右のかごから６個のｽｲｶは取れません", "右のかごから{n}個のｽｲｶは取れません", Language::Chinese,
     {Kind::Translated, "不能从右边的篮子里拿出６个西瓜。"}},
    {"the refusal with an ASCII 9", "左のかごに9個のｽｲｶは入りません", "左のかごに{n}個のｽｲｶは入りません", Language::Spanish,
     {Kind::Translated, "En la cesta izquierda no caben 9 sandías más."}},
    {"the refusals written 右のの", "右ののかごに３個のｽｲｶは入りません", "右ののかごに{n}個のｽｲｶは入りません", Language::Vietnamese,
     {Kind::Translated, "Giỏ bên phải không chứa thêm được ３ quả dưa hấu nữa."}},
    // No number: the letters and the sign between them stay in the sentence.
    {"the start text: a definition", "何ものせてない状態を　ａ＝ｂ とする。", "何ものせてない状態を　ａ＝ｂ とする。", Language::Filipino,
     {Kind::Translated, "Tatawagin nating ａ＝ｂ ang timbangang walang nakalagay."}},
    {"the subtract mode's start text: a definition", "９個のｽｲｶをのせた状態を　ａ＝ｂとする。", "{n}個のｽｲｶをのせた状態を　ａ＝ｂとする。", Language::English,
     {Kind::Translated, "We call the balance with ９ watermelons on each side ａ＝ｂ."}},
    {"a divide refusal in やさしい日本語", "７で割り切ることができません。", "{n}で割り切ることができません。", Language::EasyJapanese,
     {Kind::Translated, "７で わりきれません。 あまりが でます。"}},
    {"a board header: subtract", "両辺から χ　をひく。", "両辺から {n}　をひく。", Language::English,
     {Kind::Translated, "Subtract χ from both sides."}},
    {"a board header as the box holds it", "　　　　両辺に ４　をわる。", "両辺に {n}　をわる。", Language::Spanish,
     {Kind::Translated, "Divide los dos lados entre ４."}},
    {"a board header with no number chosen keeps its gap", "両辺に 　をかける。", "両辺に 　をかける。", Language::English,
     {Kind::Translated, "Multiply both sides by ＿."}},
    {"a board header with no number in Chinese", "両辺に 　をわる。", "両辺に 　をわる。", Language::Chinese,
     {Kind::Translated, "两边同时除以＿。"}},
    {"a problem: number and equation", "＜問６＞　２χ－４＝－６", "＜問{n}＞　{eq}", Language::English,
     {Kind::Translated, "Problem ６: ２χ－４＝－６"}},
    {"a problem in やさしい日本語", "＜問３＞　２χ＝６", "＜問{n}＞　{eq}", Language::EasyJapanese,
     {Kind::Translated, "＜問題３＞　２χ＝６"}},
    {"a solution line, one key of two", "両辺から５χをひく", "両辺から{n}をひく", Language::Portuguese,
     {Kind::Translated, "Subtraia ５χ dos dois lados."}},
    {"the moved term, both terms by name", "左辺の項－１５が右辺にくると＋１５になる。", "左辺の項{n}が右辺にくると{n}になる。", Language::Spanish,
     {Kind::Translated, "El término －１５ del lado izquierdo se convierte en ＋１５ al pasar al lado derecho."}},
    {"the moved term in Korean, its particles settled", "左辺の項－１５が右辺にくると＋１５になる。", "左辺の項{n}が右辺にくると{n}になる。", Language::Korean,
     {Kind::Translated, "좌변의 항 －１５가 우변으로 가면 ＋１５가 된다."}},
    {"a board header in Korean after 3", "両辺に ３　をかける。", "両辺に {n}　をかける。", Language::Korean,
     {Kind::Translated, "양변에 ３을 곱한다."}},
    {"a board header in Korean: 로 after 7 (칠)", "両辺に ７　をわる。", "両辺に {n}　をわる。", Language::Korean,
     {Kind::Translated, "양변을 ７로 나눈다."}},
    {"a board header in Korean: 으로 after 6 (육)", "両辺に ６　をわる。", "両辺に {n}　をわる。", Language::Korean,
     {Kind::Translated, "양변을 ６으로 나눈다."}},
    {"the moved term in Indonesian", "右辺の項－６χが左辺にくると＋６χになる。", "右辺の項{n}が左辺にくると{n}になる。", Language::Indonesian,
     {Kind::Translated, "Suku －６χ di ruas kanan menjadi ＋６χ jika dipindahkan ke ruas kiri."}},
    {"a read-out", "a +  3 >  b +  0", "", Language::English, {Kind::EquationOnly, ""}},
    {"a read-out, multiplying", " a× 2 <  b× 6", "", Language::Chinese, {Kind::EquationOnly, ""}},
    {"an equation", "２χ＋４＝１０", "", Language::Portuguese, {Kind::EquationOnly, ""}},
    {"a board equation line", "（２χ＋４）÷２=６÷２", "", Language::Vietnamese, {Kind::EquationOnly, ""}},
    {"a board result line", "χ　＝－１", "", Language::EasyJapanese, {Kind::EquationOnly, ""}},
    {"a transposition row", "４χ －１５ ＝ ９", "", Language::Filipino, {Kind::EquationOnly, ""}},
    {"a term alone", "＋１５", "", Language::Nepali, {Kind::EquationOnly, ""}},
    {"a line the program never shows", "左のかごにﾒﾛﾝは入りません", "左のかごにﾒﾛﾝは入りません", Language::English, {Kind::Lacking, ""}},
    {"a known sentence around a word", "両辺に a　をたす。", "両辺に a　をたす。", Language::English, {Kind::Lacking, ""}},
};
// clang-format on

TEST(Translations, LinesTranslateWithTheirNumbersAsShown) {
    for (const LookupRow& row : kLookupRows) {
        SCOPED_TRACE(std::string(row.name) + ": " + std::string(row.line));
        // The whole Translation is compared, kind and text, so a lacking line must also come with
        // an empty text.
        EXPECT_EQ(reading::translate(row.line, row.language), row.wanted);
        if (row.wanted.kind != Kind::EquationOnly) {
            EXPECT_EQ(reading::translationKey(row.line), row.key);
        }
    }
}

// A button's caption and a screen's name are found in their own context, with their letters
// spaced out or not.
TEST(Translations, CaptionsTranslateInTheirContext) {
    // context selects the part of the table a caption is looked for in: a button's caption, a
    // screen's name, or the empty context the basket captions with a number use. The same text in
    // another context is Lacking, as the last two rows show.
    struct Row {
        std::string_view caption;
        std::string_view context;
        Language language;
        Translation wanted;
    };
    // clang-format off
    const Row kRows[]{
        {"問題５", reading::kButtonContext, Language::English, {Kind::Translated, "Problem ５"}},
        {"終　了 す る", reading::kButtonContext, Language::Korean, {Kind::Translated, "끝내기"}},
        {"移項とは何かを              表示する", reading::kButtonContext, Language::Spanish, {Kind::Translated, "Mostrar qué es la transposición"}},
        {"両辺からひく", reading::kButtonContext, Language::English, {Kind::Translated, "Subtract from both sides"}},
        {"移項の意味", reading::kScreenContext, Language::Nepali, {Kind::Translated, "पक्षान्तरको अर्थ"}},
        {"左に ３ 個のｽｲｶ をのせる", "", Language::English, {Kind::Translated, "Put ３ watermelons in the left basket"}},
        {"左に １ 個のｽｲｶ をのせる", "", Language::English, {Kind::Translated, "Put １ watermelon in the left basket"}},
        {"左に １ 個のｽｲｶ をのせる", "", Language::Portuguese, {Kind::Translated, "Colocar １ melancia no cesto da esquerda"}},
        {"右に ２ 個のｽｲｶ を取り去る", "", Language::Spanish, {Kind::Translated, "Sacar ２ sandías de la cesta derecha"}},
        {"両辺からひく", reading::kScreenContext, Language::English, {Kind::Lacking, ""}},
        {"問題５", "", Language::English, {Kind::Lacking, ""}},
    };
    // clang-format on
    for (const Row& row : kRows) {
        // The caption is keyed as captionKey below shows, with spaces dropped and its number cut
        // out. Its plural form follows that number, so １ gives "watermelon" and ３ gives
        // "watermelons".
        EXPECT_EQ(reading::translateCaption(row.caption, row.context, row.language), row.wanted)
            << row.caption << " (" << row.context << ")";
    }
}

// Each language's translation of one praise line must be Translated and differ from every other's,
// and every tag must be distinct. Two languages sharing a text or a tag would leave a set smaller
// than kLanguageCount.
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
    EXPECT_EQ(reading::translate("よくできました！", Language::Korean).text, "잘했어요!");
}

// Each language is found by its tag, and names the voices that read it; a support tool can say in
// Japanese and in the language itself that the device has none, except for やさしい日本語, which
// the Japanese voice reads.
TEST(Translations, EachLanguageHasItsTagVoicesAndWordsForNoVoice) {
    for (const reading::LanguageName& language : reading::kLanguages) {
        SCOPED_TRACE(std::string(language.tag));
        // A language's own tag must lead back to it.
        EXPECT_EQ(reading::languageOfTag(language.tag), language.language);
        const std::vector<std::string_view> voices = reading::voiceTags(language);
        ASSERT_FALSE(voices.empty());
        // Every voice tag must be one non-empty word with no spaces.
        for (const std::string_view voice : voices) {
            EXPECT_FALSE(voice.empty() || voice.find(' ') != std::string_view::npos) << voice;
        }
        // Only やさしい日本語 has no words for a missing voice, in Japanese or in its own language.
        const bool easy = language.language == Language::EasyJapanese;
        EXPECT_EQ(language.noVoiceJapanese.empty(), easy);
        EXPECT_EQ(language.noVoice.empty(), easy);
    }
    // kLanguages is checked here by position, so reordering it breaks these rows. Index 2 must
    // list the voices pt-BR then pt, and index 9 id-ID, id and in, in that order.
    EXPECT_EQ(reading::voiceTags(reading::kLanguages[2]),
              (std::vector<std::string_view>{"pt-BR", "pt"}));
    EXPECT_EQ(reading::voiceTags(reading::kLanguages[9]),
              (std::vector<std::string_view>{"id-ID", "id", "in"}));
    // voiceTags also takes a bare voices list, here the Japanese one, and that language keeps its
    // no-voice words.
    EXPECT_EQ(reading::voiceTags(reading::kJapanese.voices),
              (std::vector<std::string_view>{"ja-JP", "ja"}));
    EXPECT_FALSE(reading::kJapanese.noVoice.empty());
    // An empty tag, and a tag of no offered language, give no language at all.
    EXPECT_FALSE(reading::languageOfTag(""));
    EXPECT_FALSE(reading::languageOfTag("de"));
}

// Small PO files as the build writes them show what a translator's file can hold.
unsigned long englishPlural(unsigned long n) {
    // A PO file's plural rule as a function from a count to the index of its form. Here every
    // count but 1 takes form 1, so 0 and 11 take the plural.
    return n != 1 ? 1 : 0;
}
// One form for every count, as the Japanese and German files below declare with a form count of 1.
unsigned long onePlural(unsigned long) {
    return 0;
}

// clang-format off
constexpr reading::PoEntry kEnglish[]{
    // The two terms of a sentence by name, in the order English puts them.
    {"", "左辺の項{term}が右辺にくると{opposite}になる。", false, false, false, {"{opposite} on the right was {term} on the left."}},
    {"", "＜問{problem}＞　{equation}", false, false, false, {"{equation} is problem {problem}"}},
    {"", "左のかごに{count}個のｽｲｶは入りません", true, false, false, {"{count} more watermelon", "{count} more watermelons"}},
    {"", "よくできました！", false, true, false, {"Good!"}},
    {"", "つまり、", false, false, false, {""}},
    {"", "{divisor}で割り切ることができません。", false, false, true, {"Not divisible."}},
    {"button", "問題{problem}", false, false, false, {"Problem {problem}"}},
};
// Two entries with one key: the table reports the duplicate among its problems, as
// NamesWhatItCannotUse checks.
constexpr reading::PoEntry kJapanese[]{
    {"", "よくできました！", false, false, false, {"よく できました！"}},
    {"", "よくできました！", false, false, false, {"よく できました！"}},
};
// A file whose tag no offered language has; the table reports it rather than reading it.
constexpr reading::PoEntry kGerman[]{
    {"", "よくできました！", false, false, false, {"Gut gemacht!"}},
};
// clang-format on

TEST(TranslationTable, FillsPlaceholdersByNameAndChoosesPluralForms) {
    // The file's tag, its number of plural forms, the rule that picks a form, and its entries.
    const reading::PoFile files[]{{"en", 2, &englishPlural, kEnglish}};
    const auto table = reading::TranslationTable::fromPo(files);
    const auto english = [&](std::string_view line) {
        return reading::translate(line, Language::English, table);
    };
    // Placeholders are matched by name, not by position. The first term －１５ fills {term} and ＋１５
    // fills {opposite}, which the English text puts first.
    EXPECT_EQ(english("左辺の項－１５が右辺にくると＋１５になる。"),
              (Translation{Kind::Translated, "＋１５ on the right was －１５ on the left."}));
    // {equation} takes the whole equation χ－２＝６ as written, and {problem} takes the number ２.
    EXPECT_EQ(english("＜問２＞　χ－２＝６"),
              (Translation{Kind::Translated, "χ－２＝６ is problem ２"}));
    // The form is picked by the count's value, whatever the width of its digits. １ gives form 0, 9
    // and １１ give form 1, and the digits go back into the text as they were written.
    EXPECT_EQ(english("左のかごに１個のｽｲｶは入りません").text, "１ more watermelon");
    EXPECT_EQ(english("左のかごに9個のｽｲｶは入りません").text, "9 more watermelons");
    EXPECT_EQ(english("左のかごに１１個のｽｲｶは入りません").text, "１１ more watermelons");
    EXPECT_EQ(
        reading::translateCaption("問題３", reading::kButtonContext, Language::English, table).text,
        "Problem ３");
}

// A fuzzy entry, an untranslated one and one whose placeholders are not the Japanese's are never
// shown: a pupil sees no translation rather than a wrong one, and the completeness test names it.
TEST(TranslationTable, ShowsNoEntryThatIsFuzzyUntranslatedOrFaulty) {
    const reading::PoFile files[]{{"en", 2, &englishPlural, kEnglish}};
    const auto table = reading::TranslationTable::fromPo(files);
    // Each line has an entry that cannot be used. よくできました！ is marked fuzzy, つまり、 has an empty
    // translation, and the divisor entry is marked faulty, so all three come out Lacking.
    for (const std::string_view line :
         {"よくできました！", "つまり、", "３で割り切ることができません。"}) {
        EXPECT_EQ(reading::translate(line, Language::English, table).kind, Kind::Lacking) << line;
    }
    // This table has no Spanish file at all, so a Spanish lookup lacks even a line that English
    // has.
    EXPECT_EQ(reading::translate("よくできました！", Language::Spanish, table).kind, Kind::Lacking);
}

TEST(TranslationTable, NamesWhatItCannotUse) {
    // The Japanese file holds a duplicate key, and de is no offered language. en and ko are
    // offered but get no file here, so each is reported as missing.
    const reading::PoFile files[]{{"ja", 1, &onePlural, kJapanese}, {"de", 1, &onePlural, kGerman}};
    const auto table = reading::TranslationTable::fromPo(files);
    const std::vector<std::string>& problems = table.problems();
    const auto has = [&](std::string_view problem) {
        return std::find(problems.begin(), problems.end(), problem) != problems.end();
    };
    EXPECT_TRUE(has("ja: 「よくできました！」 has the key of 「よくできました！」"));
    EXPECT_TRUE(has("the PO file de.po is of no language the program offers"));
    EXPECT_TRUE(has("no PO file for en"));
    EXPECT_TRUE(has("no PO file for ko"));
}

TEST(TranslationTable, KeysOfEntriesAndCaptions) {
    // keyOfMsgid turns a msgid's named placeholders into lookup keys. {term}, {opposite} and
    // {problem} become {n}, and {equation} becomes {eq}, so a PO entry and a shown line meet on
    // one key.
    EXPECT_EQ(reading::keyOfMsgid("左辺の項{term}が右辺にくると{opposite}になる。"),
              "左辺の項{n}が右辺にくると{n}になる。");
    EXPECT_EQ(reading::keyOfMsgid("＜問{problem}＞　{equation}"), "＜問{n}＞　{eq}");
    EXPECT_EQ(reading::keyOfMsgid("つまり、"), "つまり、");
    // captionKey drops the spaces, full-width or not, and cuts the number out. 「左に ３ 個のｽｲｶ をのせる」
    // thus becomes 「左に{n}個のｽｲｶをのせる」.
    EXPECT_EQ(reading::captionKey("終　了 す る"), "終了する");
    EXPECT_EQ(reading::captionKey("左に ３ 個のｽｲｶ をのせる"), "左に{n}個のｽｲｶをのせる");
}

// Korean particles follow the sound before them; where it is not known, both stay.
TEST(KoreanParticles, FollowTheSoundBeforeThem) {
    struct Row {
        std::string_view written;
        std::string_view wanted;
    };
    // Each written form carries both spellings of a particle, and the sound of what comes before
    // picks one. ３ is read 삼 and ends in a consonant, so ３을(를) becomes ３을. ７ is read 칠, whose
    // final ㄹ takes 로, while ６ (육) takes 으로.
    constexpr Row kRows[]{
        {"２을(를)", "２를"},
        {"３을(를)", "３을"},
        {"χ이(가)", "χ가"},
        {"１０은(는)", "１０은"},
        {"4은(는)", "4는"},
        {"７(으)로", "７로"},
        {"６(으)로", "６으로"},
        {"우변(으)로", "우변으로"},
        {"바구니(으)로", "바구니로"},
        {"＿을(를)", "＿을(를)"},
        {"좌변의 항 이(가)", "좌변의 항 이(가)"},
    };
    for (const Row& row : kRows) {
        // Where the sound before is unknown, as with the blank ＿ or a particle after a space, the
        // written form stays whole with both spellings.
        EXPECT_EQ(reading::withKoreanParticles(row.written), row.wanted) << row.written;
    }
}

TEST(TranslationTable, TheProgramsTableReadsWhole) {
    // The program's own table must hold rows and load with no problem reported: no duplicate, no
    // unknown file and no missing file.
    EXPECT_FALSE(reading::translations().rows().empty());
    for (const std::string& problem : reading::translations().problems()) {
        ADD_FAILURE() << problem;
    }
}

}  // namespace
