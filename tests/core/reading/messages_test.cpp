// Each screen's messages as the support panel shows and reads them, after a route through the
// screen: their keys and lines in reading order, the transposition rows read left to right; each
// line with its spoken form and furigana; and the desktop's reading tooltip from the same lines.
#include "core/reading/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/menu/lessons.h"
#include "core/reading/readings.h"
#include "core/reading/translations.h"
#include "core/shared/message_lines.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"

namespace {

using Lines = std::vector<std::string>;
using Shown = std::vector<std::pair<std::string, Lines>>;

Shown shown(const std::vector<reading::Message>& messages) {
    Shown out;
    for (const reading::Message& message : messages) {
        Lines lines;
        for (const reading::Line& line : message.lines) {
            lines.push_back(line.text);
        }
        out.emplace_back(message.key, lines);
    }
    return out;
}

class MessagesTest : public ::testing::Test {
  protected:
    // The menu, or a lesson as the menu visits it, after pressing `route`.
    std::unique_ptr<testsupport::ScreenSession<>> open(std::optional<core::Lesson> lesson,
                                                       const std::vector<core::Text>& route) {
        auto opened =
            lesson ? std::make_unique<testsupport::ScreenSession<>>(
                         testsupport::Opened::Visited,
                         [lesson](core::Shell& shell) { return menu::makeLesson(*lesson, shell); })
                   : std::make_unique<testsupport::ScreenSession<>>(testsupport::Opened::First,
                                                                    &menu::makeMenu);
        for (const core::Text button : route) {
            opened->screen().click(button);
            testsupport::settle(opened->screen(), clock);
        }
        return opened;
    }

    testsupport::ManualClock clock;
    testsupport::ScriptedRandom random;
    core::EmTextMetrics em;
    core::ServicesOverride services{{&clock, &random, &em}};
};

TEST_F(MessagesTest, EachScreenGivesItsMessagesInReadingOrder) {
    struct Row {
        const char* name;
        std::optional<core::Lesson> lesson;
        std::vector<core::Text> route;
        Shown messages;
    };
    const Row rows[]{
        {"the menu has none", std::nullopt, {}, {}},
        {"the balance as it opens",
         core::Lesson::Balance,
         {},
         {{"Picture14", {}}, {"Picture1", {}}, {"Picture15", {}}}},
        {"the balance's caption, the balance in words, then its read-out",
         core::Lesson::Balance,
         {"Command2", "Command4", "Command21"},  // the add mode, left ２, the read-out
         {{"Picture14", {"何ものせてない状態を　ａ＝ｂとする。"}},
          {"Picture1",
           {"左の皿にスイカ２個。", "右の皿には何ものっていません。", "左が下がっています。"}},
          {"Picture15", {"a +  2 >  b +  0"}}}},
        {"the board, line by line without its indent",
         core::Lesson::Blackboard,
         {"Command2", "Command8", "Command12"},  // problem 1, ２, 両辺からひく
         {{"Picture1",
           {"＜問１＞　χ＋２＝６", "両辺から ２　をひく。", "χ＋２－２=６－２", "χ　＝４",
            "よくできました！"}}}},
        {"the transposition rows, each read left to right",
         core::Lesson::Transposition,
         {"Command2", "Command5", "Command6", "Command7", "Command8"},
         {{"Picture1", {"４χ －１５ ＝ ９"}},
          {"Picture2", {}},
          {"Picture3", {}},
          {"Picture4", {"４χ ＝ ９ ＋１５"}},
          {"Picture5",
           {"左辺の項－１５が右辺にくると＋１５になる。", "つまり、",
            "符号をかえて項を他辺に移すことを移項という。"}}}},
        {"a transposition row with terms left out",
         core::Lesson::Transposition,
         {"Command3", "Command5", "Command6"},
         {{"Picture1", {"８χ ＝ ５χ －２１"}},
          {"Picture2", {"両辺から５χをひく"}},
          {"Picture3", {"８χ －５χ ＝ ５χ －２１ －５χ"}},
          {"Picture4", {}},
          {"Picture5", {}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto opened = open(row.lesson, row.route);
        EXPECT_EQ(shown(reading::messages(opened->screen())), row.messages);
    }
}

TEST_F(MessagesTest, EachLineCarriesItsSpokenFormAndFurigana) {
    // The add mode, left ２, then left ８: refused.
    const auto opened = open(core::Lesson::Balance, {"Command2", "Command4", "Command10"});
    const std::vector<reading::Message> messages = reading::messages(opened->screen());
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(messages.front().lines.size(), 1u);
    const reading::Line& refusal = messages.front().lines.front();
    EXPECT_EQ(refusal.text, "左のかごに８個のｽｲｶは入りません");
    EXPECT_EQ(refusal.spoken, reading::spokenForm(refusal.text));
    EXPECT_EQ(refusal.spoken, "ひだりのかごにはっこのスイカははいりません");
    EXPECT_EQ(refusal.furigana, reading::furigana(refusal.text));
}

// With a language, each line carries its translation, numbers as the pupil sees them; an
// equation line carries none, and without a language no line does.
TEST_F(MessagesTest, WithALanguageEachLineCarriesItsTranslation) {
    // Problem 1, ２, 両辺からひく.
    const auto opened = open(core::Lesson::Blackboard, {"Command2", "Command8", "Command12"});
    using Translations = std::vector<std::optional<std::string>>;
    const auto translations = [&](std::optional<reading::Language> language) {
        Translations out;
        for (const reading::Message& message : reading::messages(opened->screen(), language)) {
            for (const reading::Line& line : message.lines) {
                out.push_back(line.translation ? std::optional(line.translation->text)
                                               : std::nullopt);
            }
        }
        return out;
    };
    EXPECT_EQ(translations(reading::Language::English),
              (Translations{"Problem １: χ＋２＝６", "Subtract ２ from both sides.", std::nullopt,
                            std::nullopt, "Well done!"}));
    EXPECT_EQ(translations(std::nullopt), Translations(5, std::nullopt));
    // The equation lines are marked as such, so that a lacking translation is never taken for one.
    std::vector<reading::Line::Kind> kinds;
    for (const reading::Message& message : reading::messages(opened->screen())) {
        for (const reading::Line& line : message.lines) {
            kinds.push_back(line.kind);
        }
    }
    using enum reading::Line::Kind;
    EXPECT_EQ(kinds, (std::vector{Text, Text, Equation, Equation, Text}));
}

// The buttons in tab order with their translations: a caption that is only a number is left out,
// a keypad key is the sentence its keypad reads around it, in the plural form of its number.
TEST_F(MessagesTest, ButtonsCarryTheirTranslationsInTabOrder) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const auto captions = [](const core::Form& screen, reading::Language language) {
        Pairs out;
        for (const reading::Caption& caption : reading::buttonCaptions(screen, language)) {
            out.emplace_back(caption.text.text,
                             caption.translation ? caption.translation->text : "(none)");
        }
        return out;
    };
    const auto board = open(core::Lesson::Blackboard, {});
    EXPECT_EQ(captions(board->screen(), reading::Language::English),
              (Pairs{{"メニューに戻る", "Back to the menu"},
                     {"問題１", "Problem １"},
                     {"問題２", "Problem ２"},
                     {"問題３", "Problem ３"},
                     {"問題４", "Problem ４"},
                     {"問題５", "Problem ５"},
                     {"両辺にたす", "Add to both sides"},
                     {"両辺からひく", "Subtract from both sides"},
                     {"両辺にかける", "Multiply both sides"},
                     {"両辺をわる", "Divide both sides"},
                     {"黒板を消す", "Clear the board"},
                     {"問題６", "Problem ６"}}));
    EXPECT_EQ(reading::screenName(board->screen(), reading::Language::Korean).translation->text,
              "등식의 성질을 이용하여");
    EXPECT_FALSE(reading::screenName(board->screen(), std::nullopt).translation);

    const auto balance = open(core::Lesson::Balance, {});
    const Pairs keys = captions(balance->screen(), reading::Language::English);
    const auto has = [&keys](const std::pair<std::string, std::string>& pair) {
        return std::find(keys.begin(), keys.end(), pair) != keys.end();
    };
    EXPECT_TRUE(has({"左に ３", "Left basket: ３"}));  // before a mode is started
    EXPECT_TRUE(has({"左図を式で表す", "Write the picture on the left as a math sentence"}));
    balance->screen().click("Command2");  // たし算をスタートする
    testsupport::settle(balance->screen(), clock);
    const Pairs adding = captions(balance->screen(), reading::Language::English);
    EXPECT_EQ(adding.at(2),
              (std::pair<std::string, std::string>{"左に １ 個のｽｲｶ をのせる",
                                                   "Put １ watermelon in the left basket"}));
    EXPECT_EQ(adding.at(19),
              (std::pair<std::string, std::string>{"右に ９ 個のｽｲｶ をのせる",
                                                   "Put ９ watermelons in the right basket"}));
}

// A translated line as the panel shows and reads it: やさしい日本語 with its kanji's readings and
// spoken in kana, read on over its phrase spaces; another language as written, with no readings,
// spoken with the numbers, signs and "χ" a voice of that language reads.
TEST(TranslatedLine, IsShownAndSpokenAsItsLanguageReads) {
    using reading::Language;
    struct Row {
        const char* name;
        std::string_view line;
        Language language;
        std::string_view text;
        std::string_view spoken;
        std::vector<reading::RubySegment> furigana;
    };
    // clang-format off
    const Row rows[]{
        {"a balance refusal in やさしい日本語", "左のかごに８個のｽｲｶは入りません", Language::EasyJapanese,
         "左の かごには スイカが あと ８個は 入りません。",
         "ひだりのかごにはスイカがあとはっこははいりません。",
         {{"左", "ひだり"}, {"の かごには スイカが あと ８", ""}, {"個", "こ"}, {"は ", ""}, {"入", "はい"}, {"りません。", ""}}},
        {"a problem in やさしい日本語", "＜問３＞　２χ＝６", Language::EasyJapanese,
         "＜問題３＞　２χ＝６", "もんだいさん、にエックスイコールろく",
         {{"＜", ""}, {"問題", "もんだい"}, {"３＞　２χ＝６", ""}}},
        {"a problem in English", "＜問６＞　２χ－４＝－６", Language::English,
         "Problem ６: ２χ－４＝－６", "Problem 6: 2x minus 4 equals negative 6", {{"Problem ６: ２χ－４＝－６", ""}}},
        {"the start text in Spanish: a definition", "何ものせてない状態を　ａ＝ｂとする。", Language::Spanish,
         "Llamamos ａ＝ｂ a la balanza sin nada encima.",
         "Llamamos A es igual a B a la balanza sin nada encima.",
         {{"Llamamos ａ＝ｂ a la balanza sin nada encima.", ""}}},
        {"a moved term in Chinese, its hanzi without readings", "左辺の項－１５が右辺にくると＋１５になる。", Language::Chinese,
         "左边的项－１５移到右边，就变成＋１５。", "左边的项负15移到右边，就变成正15。",
         {{"左边的项－１５移到右边，就变成＋１５。", ""}}},
        {"a problem in Nepali", "＜問２＞　３χ＝χ－４", Language::Nepali,
         "प्रश्न ２: ３χ＝χ－４", "प्रश्न 2: 3x बराबर x घटाउ 4", {{"प्रश्न ２: ３χ＝χ－４", ""}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<reading::Words> words = reading::translatedLine(row.line, row.language);
        ASSERT_TRUE(words);
        EXPECT_EQ(words->text, row.text);
        EXPECT_EQ(words->spoken, row.spoken);
        EXPECT_EQ(words->furigana, row.furigana);
    }
    EXPECT_FALSE(reading::translatedLine("χ＋２－２=６－２", Language::English));
    EXPECT_FALSE(reading::translatedLine("a +  3 >  b +  0", Language::EasyJapanese));
}

// A message's lines are the lines a pupil reads: without the spaces that indent or pad them, and
// without the lines that only pad.
TEST(MessageLines, AreTheLinesAPupilReads) {
    const std::string board =
        "\n　　　　両辺に ２　をたす。\n\n　　　　χ－２＋２=６＋２\n 　　 よくできました！\t";
    EXPECT_EQ(
        core::shownLines(board),
        (std::vector<std::string>{"両辺に ２　をたす。", "χ－２＋２=６＋２", "よくできました！"}));
    EXPECT_TRUE(core::shownLines(" \n　\r\n").empty());
}

// A space is the same to every reader: a line is trimmed of it, an equation may hold it, and
// speech pauses at it as at any other.
TEST(MessageLines, EveryReaderTakesTheSameCharactersForSpaces) {
    for (const std::string space : {" ", "\t", "　", "\u00A0"}) {
        SCOPED_TRACE(testing::PrintToString(space));
        EXPECT_EQ(core::unpadded(space + "つまり、" + space), "つまり、");
        EXPECT_TRUE(reading::isEquationOnly("２χ" + space + "＝４"));
        EXPECT_EQ(reading::spokenForm("かご" + space + "スイカ"),
                  reading::spokenForm("かご スイカ"));
    }
}

// The tooltip of a box that is part of a message reads the whole message; another box reads
// its own lines.
TEST_F(MessagesTest, TheReadingNoteOfABoxReadsItsMessage) {
    const auto transposition = open(core::Lesson::Transposition, {"Command2"});
    const core::Form& screen = transposition->screen();
    const int equals = screen.find("Picture1(2)")->index;
    EXPECT_EQ(reading::readingNote(reading::linesOfBox(screen, equals)),
              "４χ －１５ ＝ ９\n\nよんエックス マイナスじゅうご イコール きゅう");

    const auto balance = open(core::Lesson::Balance, {"Command2"});
    const int phrase = balance->screen().find("Picture16")->index;
    EXPECT_EQ(
        reading::linesOfBox(balance->screen(), phrase).size(),
        core::shownLines(balance->screen().boxes()[static_cast<std::size_t>(phrase)].allText())
            .size());
    EXPECT_EQ(reading::readingNote({}), "");
}

}  // namespace
