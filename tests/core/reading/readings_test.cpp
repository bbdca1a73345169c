/*
 * Checks how reading turns the lessons' Japanese text into speech and furigana: spokenForm gives
 * the kana a voice reads, furigana splits a text into RubySegment runs of base text and reading,
 * wholeNumberWords reads a digit string, and voiceForm prepares a translated line for another
 * language's voice. Most tests are tables whose rows go through these functions and are compared
 * with expected strings. Furigana results are flattened by two helpers, one writing the word
 * table's "base(reading)" notation and one joining only the bases. The last test ties furigana to
 * kWordReadings by rebuilding each entry's surface text and requiring furigana to write that entry
 * back exactly.
 */
#include "core/reading/readings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/reading/number_words.h"
#include "core/reading/word_readings.h"
#include "core/shared/utf8.h"

namespace {

// Furigana written as the word table writes them: 入(はい)りません.
std::string bracketed(const std::vector<reading::RubySegment>& segments) {
    // Appends each segment's base and, only when its reading is non-empty, the reading in ASCII
    // brackets: {"入","はい"} then {"りません",""} gives 入(はい)りません. A segment without a reading adds only
    // its base.
    std::string out;
    for (const reading::RubySegment& segment : segments) {
        out += segment.base;
        if (!segment.reading.empty()) {
            out += "(" + segment.reading + ")";
        }
    }
    return out;
}

// Drops every reading, so the result equals the input exactly when furigana's segments cover the
// text in order with nothing lost or added; FuriganaKeepEveryByte relies on this.
std::string joinedBases(const std::vector<reading::RubySegment>& segments) {
    std::string out;
    for (const reading::RubySegment& segment : segments) {
        out += segment.base;
    }
    return out;
}

// One text with both expected readings: spoken is what spokenForm must return, and ruby is what
// bracketed makes of furigana's segments, with kana, digits and signs left bare.
struct ReadingRow {
    const char* name;
    std::string_view text;
    std::string_view spoken;
    std::string_view ruby;
};

// clang-format off
constexpr ReadingRow kReadingRows[]{
    {"the unknown", "χ", "エックス", "χ"},
    {"letters, full width and ASCII", "ａ＝ｂ a=b", "エーイコールビー エーイコールビー", "ａ＝ｂ a=b"},
    {"a coefficient before the unknown", "2χ", "にエックス", "2χ"},
    {"menu sample, full width", "２χ＋２=χ+４", "にエックスプラスにイコールエックスプラスよん", "２χ＋２=χ+４"},
    {"menu sample with division", "χ÷３=６", "エックスわるさんイコールろく", "χ÷３=６"},
    {"menu sample with a leading minus", "-３χ+１０=５χ-１４", "マイナスさんエックスプラスじゅうイコールごエックスマイナスじゅうよん", "-３χ+１０=５χ-１４"},
    {"menu sample, two-digit numbers", "５χ-２１=８χ", "ごエックスマイナスにじゅういちイコールはちエックス", "５χ-２１=８χ"},
    {"menu title", "等式の性質を考えよう", "とうしきのせいしつをかんがえよう", "等式(とうしき)の性質(せいしつ)を考(かんが)えよう"},
    {"menu button, spaced out", "終　了 す る", "しゅうりょうする", "終(しゅう)　了(りょう) す る"},
    {"menu button", "等式の性質を使って計算", "とうしきのせいしつをつかってけいさん", "等式(とうしき)の性質(せいしつ)を使(つか)って計算(けいさん)"},
    {"balance caption", "両辺加減乗除する", "りょうへんかげんじょうじょする", "両辺(りょうへん)加減乗除(かげんじょうじょ)する"},
    {"balance start, add", "何ものせてない状態を　ａ＝ｂとする。", "なにものせてないじょうたいを、エーイコールビーとする。", "何(なに)ものせてない状態(じょうたい)を　ａ＝ｂとする。"},
    {"balance success: no pause between an equation and its particle", "何ものせてない状態を　ａ＝ｂ とする。", "なにものせてないじょうたいを、エーイコールビーとする。", "何(なに)ものせてない状態(じょうたい)を　ａ＝ｂ とする。"},
    {"balance start, multiply", "１個ずつで釣り合う状態を　ａ＝ｂとする。", "いっこずつでつりあうじょうたいを、エーイコールビーとする。", "１個(こ)ずつで釣(つ)り合(あ)う状態(じょうたい)を　ａ＝ｂとする。"},
    {"balance start, divide", "８個ずつで釣り合う状態を　ａ＝ｂとする。", "はっこずつでつりあうじょうたいを、エーイコールビーとする。", "８個(こ)ずつで釣(つ)り合(あ)う状態(じょうたい)を　ａ＝ｂとする。"},
    {"balance refusal, half-width fruit", "左のかごに２個のｽｲｶは入りません", "ひだりのかごににこのスイカははいりません", "左(ひだり)のかごに２個(こ)のｽｲｶは入(はい)りません"},
    {"balance refusal, ASCII digit", "左のかごに9個のｽｲｶは入りません", "ひだりのかごにきゅうこのスイカははいりません", "左(ひだり)のかごに9個(こ)のｽｲｶは入(はい)りません"},
    {"balance refusal, take away", "右のかごから６個のｽｲｶは取れません", "みぎのかごからろっこのスイカはとれません", "右(みぎ)のかごから６個(こ)のｽｲｶは取(と)れません"},
    {"balance refusal, multiply", "左のかごに全部入れることはできません。", "ひだりのかごにぜんぶいれることはできません。", "左(ひだり)のかごに全部(ぜんぶ)入(い)れることはできません。"},
    {"balance refusal, divide", "３で割り切ることができません。", "さんでわりきることができません。", "３で割(わ)り切(き)ることができません。"},
    {"balance phrase, melon", "倍のﾒﾛﾝ", "ばいのメロン", "倍(ばい)のﾒﾛﾝ"},
    {"balance phrase", "を取り去る", "をとりさる", "を取(と)り去(さ)る"},
    {"balance button", "左図を式で表す", "さずをしきであらわす", "左図(さず)を式(しき)で表(あらわ)す"},
    {"balance button", "わり算をスタートする", "わりざんをスタートする", "わり算(ざん)をスタートする"},
    {"balance read-out", "a + 3 >  b + 2", "エー プラス さん だいなり ビー プラス に", "a + 3 >  b + 2"},
    {"balance read-out, multiply", " a× 2 =  b× 2", "エーかける に イコール ビーかける に", " a× 2 =  b× 2"},
    {"balance read-out, subtract", "a - 9 <  b - 0", "エー マイナス きゅう しょうなり ビー マイナス ゼロ", "a - 9 <  b - 0"},
    {"blackboard problem line", "＜問５＞　２χ＋４＝６", "といご、にエックスプラスよんイコールろく", "＜問(とい)５＞　２χ＋４＝６"},
    {"blackboard header: no pause between a letter and its particle", "　　　　両辺から χ　をひく。", "りょうへんから、エックスをひく。", "　　　　両辺(りょうへん)から χ　をひく。"},
    {"blackboard header: no pause between a number and its particle", "　　　　両辺に ２　をたす。", "りょうへんに、にをたす。", "　　　　両辺(りょうへん)に ２　をたす。"},
    {"blackboard equation in brackets", "　　　　（２χ＋４）÷２=６÷２", "かっこにエックスプラスよんかっことじわるにイコールろくわるに", "　　　　（２χ＋４）÷２=６÷２"},
    {"blackboard result", "　　　　χ　＝－１", "エックス イコールマイナスいち", "　　　　χ　＝－１"},
    {"blackboard hint", "　簡単になりません！他の方法で考えましょう！", "かんたんになりません！ほかのほうほうでかんがえましょう！", "　簡単(かんたん)になりません！他(ほか)の方法(ほうほう)で考(かんが)えましょう！"},
    {"blackboard hint", "　簡単になりません！もう一度挑戦しよう！", "かんたんになりません！もういちどちょうせんしよう！", "　簡単(かんたん)になりません！もう一度(いちど)挑戦(ちょうせん)しよう！"},
    {"blackboard notice", "まず最初に、問題番号のボタンを押して下さい。", "まずさいしょに、もんだいばんごうのボタンをおしてください。", "まず最初(さいしょ)に、問題(もんだい)番号(ばんごう)のボタンを押(お)して下(くだ)さい。"},
    {"blackboard button", "黒板を消す", "こくばんをけす", "黒板(こくばん)を消(け)す"},
    {"transposition button", "解き方表示（等式の性質）", "ときかたひょうじ、とうしきのせいしつ", "解(と)き方(かた)表示(ひょうじ)（等式(とうしき)の性質(せいしつ)）"},
    {"transposition button: ① read まるいち", "途中の式①を表示", "とちゅうのしきまるいちをひょうじ", "途中(とちゅう)の式(しき)①を表示(ひょうじ)"},
    {"transposition button: ① read まるいち", "①式をまとめる", "まるいちしきをまとめる", "①式(しき)をまとめる"},
    {"circled numbers after ①", "②と⑳", "まるにとまるにじゅう", "②と⑳"},
    {"transposition button, spaced", "移項とは何かを              表示する", "いこうとはなにかを、ひょうじする", "移項(いこう)とは何(なに)かを              表示(ひょうじ)する"},
    {"transposition solution", " 両辺に１５をたす", "りょうへんにじゅうごをたす", " 両辺(りょうへん)に１５をたす"},
    {"transposition step", "４χ－１５＋１５＝９＋１５", "よんエックスマイナスじゅうごプラスじゅうごイコールきゅうプラスじゅうご", "４χ－１５＋１５＝９＋１５"},
    {"transposition sentence", "左辺の項－１５が右辺にくると＋１５になる。", "さへんのこうマイナスじゅうごがうへんにくるとプラスじゅうごになる。", "左辺(さへん)の項(こう)－１５が右辺(うへん)にくると＋１５になる。"},
    {"transposition definition", "符号をかえて項を他辺に移すことを移項という。", "ふごうをかえてこうをたへんにうつすことをいこうという。", "符号(ふごう)をかえて項(こう)を他辺(たへん)に移(うつ)すことを移項(いこう)という。"},
    {"the page once the program has ended", "プログラムは終了しました。", "プログラムはしゅうりょうしました。", "プログラムは終了(しゅうりょう)しました。"},
    {"the page's restart button", "もう一度始める", "もういちどはじめる", "もう一度(いちど)始(はじ)める"},
    {"signs between terms, beside words", "χ < 3 のとき x > 1", "エックス しょうなり さんのとき、エックス だいなり いち", "χ < 3 のとき x > 1"},
    {"a solution alone", "解", "かい", "解(かい)"},
    {"words with two readings", "方程式の解", "ほうていしきのかい", "方程式(ほうていしき)の解(かい)"},
};
// clang-format on

TEST(Readings, RepresentativeTextsReadAsAMathsClassReadsThem) {
    // Each row checks both functions on the same text, so a table change that alters a reading
    // shows up in spoken and ruby together; the trace names both the row and its text.
    for (const ReadingRow& row : kReadingRows) {
        SCOPED_TRACE(std::string(row.name) + ": " + std::string(row.text));
        EXPECT_EQ(reading::spokenForm(row.text), row.spoken);
        EXPECT_EQ(bracketed(reading::furigana(row.text)), row.ruby);
    }
}

// Digit strings go straight to wholeNumberWords, which must apply each place's sound changes: 600
// is ろっぴゃく and 8000 is はっせん. Leading zeros are read digit by digit, so "007" is ゼロゼロなな, not なな.
TEST(Readings, NumbersReadAsNumbers) {
    struct Row {
        std::string_view digits;
        std::string_view words;
    };
    constexpr Row kRows[]{
        {"0", "ゼロ"},
        {"4", "よん"},
        {"7", "なな"},
        {"9", "きゅう"},
        {"10", "じゅう"},
        {"12", "じゅうに"},
        {"50", "ごじゅう"},
        {"100", "ひゃく"},
        {"300", "さんびゃく"},
        {"600", "ろっぴゃく"},
        {"800", "はっぴゃく"},
        {"1000", "せん"},
        {"3000", "さんぜん"},
        {"8000", "はっせん"},
        {"10000", "いちまん"},
        {"20010", "にまんじゅう"},
        {"10000000", "いっせんまん"},
        {"100000000", "いちおく"},
        {"007", "ゼロゼロなな"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(reading::wholeNumberWords(row.digits), row.words) << row.digits;
    }
    // Through spokenForm, full-width digits, decimals, slashes and ½ are read as numbers, a
    // fraction denominator first: "3/4" is よんぶんのさん. Before 個 the number changes too: 10個 is じゅっこ
    // while ３個 stays さんこ.
    EXPECT_EQ(reading::spokenForm("１２"), "じゅうに");
    EXPECT_EQ(reading::spokenForm("1.5"), "いってんご");
    EXPECT_EQ(reading::spokenForm("3/4"), "よんぶんのさん");
    EXPECT_EQ(reading::spokenForm("½"), "にぶんのいち");
    EXPECT_EQ(reading::spokenForm("10個"), "じゅっこ");
    EXPECT_EQ(reading::spokenForm("３個"), "さんこ");
}

// Half-width katakana, with its voiced and semi-voiced marks written as separate characters, must
// come out as single full-width kana; the half-width long vowel mark and full stop also become
// full width.
TEST(Readings, HalfWidthKatakanaReadsAsFullWidth) {
    EXPECT_EQ(reading::spokenForm("ｽｲｶ"), "スイカ");
    EXPECT_EQ(reading::spokenForm("ﾒﾛﾝ"), "メロン");
    EXPECT_EQ(reading::spokenForm("ｶﾞｷﾞｸﾞﾀﾞﾃﾞﾄﾞﾊﾞﾊﾟﾎﾟｳﾞ"), "ガギグダデドバパポヴ");
    EXPECT_EQ(reading::spokenForm("ﾒｰﾀｰ｡"), "メーター。");
    // A mark on a kana that takes none is dropped, not read.
    EXPECT_EQ(reading::spokenForm("ｱﾞ"), "ア");
}

// Runs of spaces and tabs become one space between maths terms and a comma pause between words,
// nothing follows ！, and leading or trailing spaces vanish, so "   " gives "". Brackets around
// words are a pause, but brackets in maths are spoken as かっこ and かっことじ.
TEST(Readings, SpacesAndBracketsArePausesNeverWords) {
    struct Row {
        std::string_view text;
        std::string_view spoken;
    };
    constexpr Row kRows[]{
        {"   ", ""},
        {"　　χ　", "エックス"},
        {"a  +\t 3", "エー プラス さん"},
        {"両辺に　　　χ", "りょうへんに、エックス"},
        {"よくできました！　もっと", "よくできました！もっと"},
        {"「両辺」・（等式）", "りょうへん、とうしき"},
        {"χ＜３", "エックスしょうなりさん"},
        {"χ＞３", "エックスだいなりさん"},
        {"＜問１＞", "といいち"},
        {"(χ+1)", "かっこエックスプラスいちかっことじ"},
        {"両辺\n移項", "りょうへん、いこう"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(reading::spokenForm(row.text), row.spoken) << row.text;
    }
}

// やさしい日本語 is written with a space between its phrases, which a reader reads on over; a space
// inside an equation is still a breath, and marks and brackets are still pauses.
TEST(Readings, PhrasesAreReadOnOverTheirSpaces) {
    struct Row {
        std::string_view text;
        std::string_view spoken;
    };
    // Unlike the default, BetweenPhrases drops the pause at a single space between Japanese
    // phrases, so "両辺に ２を" gives no comma. A spaced maths expression such as "a  +\t 3" keeps its
    // spaced reading, and the full-width space after a problem number still pauses.
    constexpr Row kRows[]{
        {"両辺に ２を たします。", "りょうへんににをたします。"},
        {"これを ａ＝ｂ と します。", "これをエーイコールビーとします。"},
        {"a  +\t 3", "エー プラス さん"},
        {"かえて、 はんたいがわの 辺に", "かえて、はんたいがわのへんに"},
        {"＜問題３＞　２χ＝６", "もんだいさん、にエックスイコールろく"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(reading::spokenForm(row.text, reading::Spaces::BetweenPhrases), row.spoken)
            << row.text;
    }
}

// Another language's voice gets the digits and letters in ASCII and the signs in the words its
// class reads them with: a number's sign apart from a minus between two values. Its own words and
// marks, hyphens and full-width punctuation included, stay as they are.
TEST(Readings, AVoiceOfAnotherLanguageReadsSignsAsItsClassDoes) {
    using reading::Language;
    // voiced is the text after voiceForm: full-width digits become ASCII, χ becomes x, and signs
    // become that language's words. A sign right after ＝ is the number's own ("equals negative
    // 6"), while － between two values is subtraction ("2x minus 4").
    struct Row {
        Language language;
        std::string_view text;
        std::string_view voiced;
    };
    // clang-format off
    constexpr Row kRows[]{
        {Language::English, "Problem ６: ２χ－４＝－６", "Problem 6: 2x minus 4 equals negative 6"},
        {Language::English, "Subtract ５χ from both sides.", "Subtract 5x from both sides."},
        {Language::English, "The term －１５ on the left side becomes ＋１５", "The term negative 15 on the left side becomes positive 15"},
        {Language::English, "（χ＋２）÷２×３", "(x plus 2) divided by 2 times 3"},
        {Language::English, "Add ＿ to both sides.", "Add … to both sides."},
        {Language::Filipino, "Tatawagin nating ａ＝ｂ. Mag-isip tayo!", "Tatawagin nating A equals B. Mag-isip tayo!"},
        {Language::Portuguese, "Problema ６: ２χ－４＝－６", "Problema 6: 2x menos 4 é igual a menos 6"},
        {Language::Spanish, "Problema ３: ２χ＝６", "Problema 3: 2x es igual a 6"},
        {Language::Chinese, "第６题：２χ－４＝－６", "第6题：2x减4等于负6"},
        {Language::Chinese, "右边的项－６χ移到左边，就变成＋６χ。", "右边的项负6x移到左边，就变成正6x。"},
        {Language::Vietnamese, "Bài ６: ２χ－４＝－６", "Bài 6: 2x trừ 4 bằng âm 6"},
        {Language::Nepali, "प्रश्न ６: ２χ－４＝－６", "प्रश्न 6: 2x घटाउ 4 बराबर ऋण 6"},
        {Language::Korean, "문제 ６: ２χ－４＝－６", "문제 6: 2x 빼기 4는 마이너스 6"},
        {Language::Korean, "문제 ２: χ＋３＝５", "문제 2: x 더하기 3은 5"},
        {Language::Indonesian, "Soal ６: ２χ－４＝－６", "Soal 6: 2x kurang 4 sama dengan negatif 6"},
    };
    // clang-format on
    for (const Row& row : kRows) {
        EXPECT_EQ(reading::voiceForm(row.text, row.language), row.voiced) << row.text;
    }
}

// Any text comes back whole from its furigana, odd bytes and all.
TEST(Readings, FuriganaKeepEveryByte) {
    // Stray bytes and an embedded NUL sit among real words; the NUL is added through
    // std::string(1, '\0') because a string literal would end at it.
    const std::string odd =
        std::string("両辺\xff\xe3\x81") + "入りません" + std::string(1, '\0') + "χ";
    // The empty text is included, so furigana must give segments whose bases join to "" there too.
    for (const std::string_view text :
         {std::string_view(odd), std::string_view("入りません入れる"), std::string_view("")}) {
        EXPECT_EQ(joinedBases(reading::furigana(text)), text);
    }
    // The same kanji gets a different reading from the text after it, はい before りません and い before
    // れる, so the reading depends on more than the kanji alone.
    EXPECT_EQ(bracketed(reading::furigana("入りません入れる")), "入(はい)りません入(い)れる");
    // Stray bytes and control characters are not heard.
    EXPECT_EQ(reading::spokenForm(odd), "りょうへんはいりませんエックス");
}

// Every entry of the table gives its kanji a reading in hiragana.
TEST(Readings, EveryWordOfTheTableReadsInHiragana) {
    // Each entry is written in the bracketed notation; the loop below keeps only the characters
    // outside brackets, so 入(はい)りません becomes the surface text 入りません.
    for (const std::string_view entry : reading::kWordReadings) {
        std::string surface;
        bool inReading = false;
        for (const char c : entry) {
            // A '(' turns reading mode on and a ')' turns it off, and both brackets are dropped.
            // Testing single chars is sound in UTF-8, since no byte of a multibyte character
            // equals an ASCII bracket.
            if (c == '(' || c == ')') {
                inReading = c == '(';
            } else if (!inReading) {
                surface += c;
            }
        }
        const auto segments = reading::furigana(surface);
        // Requires an exact round trip, so an entry that furigana does not apply to its own
        // surface text, with every reading as written, fails here.
        EXPECT_EQ(bracketed(segments), entry);
        for (const reading::RubySegment& segment : segments) {
            // codePoints decodes the reading; U+3041 to U+309F is the Unicode hiragana block, so
            // katakana or kanji in any reading fails and names its entry. Segments with an empty
            // reading check nothing.
            for (const char32_t c : core::codePoints(segment.reading)) {
                EXPECT_TRUE(c >= U'\u3041' && c <= U'\u309F') << entry;
            }
        }
    }
}

}  // namespace
