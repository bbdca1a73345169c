// Every text the program can show has a reading: the layout's captions, the texts of every
// table, and the lines the screens compose as they are driven through their routes, each
// message's lines as the support panel shows and speaks them. A kanji without a reading, or a
// symbol without a word, fails naming the text and the character.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/balance/balance_rules.h"
#include "core/blackboard/answer_scripts.h"
#include "core/menu/lessons.h"
#include "core/menu/sample_equations.h"
#include "core/reading/messages.h"
#include "core/reading/readings.h"
#include "core/shared/message_lines.h"
#include "core/shared/services.h"
#include "core/shared/utf8.h"
#include "core/transposition/examples.h"
#include "tests/core/support/fakes.h"

namespace {

using core::Text;

bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々';
}

// What a speech engine may be handed: kana, the long-vowel mark, pauses and sentence ends.
bool speakable(char32_t c) {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u30A1' && c <= U'\u30FA') || c == U'ー' ||
           c == U'、' || c == U'。' || c == U'！' || c == U'？' || c == U' ';
}

// What is wrong with a text's readings, as a message line carries them; empty when nothing is.
std::string unread(std::string_view text) {
    const reading::Line line = reading::readLine(text);
    for (const char32_t c : core::codePoints(line.spoken)) {
        if (!speakable(c)) {
            return "its spoken form keeps '" + core::utf8(c) + "'";
        }
    }
    std::string bases;
    for (const reading::RubySegment& segment : line.furigana) {
        bases += segment.base;
        if (!segment.reading.empty()) {
            continue;
        }
        for (const char32_t c : core::codePoints(segment.base)) {
            if (isKanji(c)) {
                return "its furigana leave '" + core::utf8(c) + "' bare";
            }
        }
    }
    if (bases != text) {
        return "its furigana do not give the text back";
    }
    return {};
}

// The texts found, each with where it was first found.
class Texts {
  public:
    void add(std::string_view text, const std::string& where) {
        if (!text.empty()) {
            found_.try_emplace(std::string(text), where);
        }
    }

    // Everything a screen shows now: its caption, its controls' captions, each message's lines
    // as the support panel shows and speaks them (a row of boxes read left to right as one
    // line), and the lines of every other box, as the desktop's tooltip reads them.
    void addScreen(const core::Form& form, const std::string& where) {
        const std::string screen = where + " [" + std::string(form.caption()) + "]";
        add(form.caption(), screen + " caption");
        for (const core::Button& button : form.buttons()) {
            add(button.caption, screen + " button " + button.name);
        }
        for (const core::Label& label : form.labels()) {
            add(label.caption, screen + " label " + label.name);
        }
        for (const core::MessageBoxes& message : form.messageBoxes()) {
            for (const std::string& line : core::messageLines(form, message)) {
                add(line, screen + " message " + message.key);
            }
        }
        for (const core::Box& box : form.boxes()) {
            if (box.role().message) {
                continue;
            }
            for (const std::string& line : core::shownLines(box.allText())) {
                add(line, screen + " box " + box.name());
            }
        }
    }

    const std::map<std::string, std::string>& found() const { return found_; }

  private:
    std::map<std::string, std::string> found_;
};

class Completeness : public ::testing::Test {
  protected:
    // A lesson as the menu visits it.
    static std::unique_ptr<testsupport::ScreenSession<>> open(core::Lesson lesson) {
        return std::make_unique<testsupport::ScreenSession<>>(
            testsupport::Opened::Visited,
            [lesson](core::Shell& shell) { return menu::makeLesson(lesson, shell); });
    }
    // The menu as the program opens it.
    static std::unique_ptr<testsupport::ScreenSession<>> openMenu() {
        return std::make_unique<testsupport::ScreenSession<>>(testsupport::Opened::First,
                                                              &menu::makeMenu);
    }
    // The lessons the menu offers: those its buttons visit, each pressed on a menu of its own.
    static std::vector<core::Lesson> menuLessons() {
        std::vector<core::Lesson> lessons;
        const std::size_t buttons = openMenu()->screen().buttons().size();
        for (std::size_t button = 0; button < buttons; ++button) {
            const auto menuScreen = openMenu();
            menuScreen->session().click(menuScreen->id(), static_cast<int>(button), {});
            lessons.insert(lessons.end(), menuScreen->visits().begin(), menuScreen->visits().end());
        }
        return lessons;
    }

    void settle(core::Form& form) { testsupport::settle(form, clock); }

    void press(core::Form& form, Text button) {
        form.click(button);
        settle(form);
    }

    void expectEveryTextRead() {
        ASSERT_FALSE(texts.found().empty());
        for (const auto& [text, where] : texts.found()) {
            const std::string fault = unread(text);
            EXPECT_TRUE(fault.empty()) << where << ": \"" << text << "\": " << fault;
        }
    }

    testsupport::ManualClock clock;
    testsupport::ScriptedRandom random;
    core::EmTextMetrics em;
    core::ServicesOverride services{{&clock, &random, &em}};
    Texts texts;
};

TEST_F(Completeness, EveryTableTextHasAReading) {
    for (const Text sample : menu::kSampleEquations) {
        texts.add(sample, "sample equation");
    }
    for (const balance::ModeRow& row : balance::kModes) {
        texts.add(row.startText, "balance start text");
        for (const Text line : row.leftPhrase) {
            texts.add(line, "balance left phrase");
        }
        for (const Text line : row.rightPhrase) {
            texts.add(line, "balance right phrase");
        }
    }
    texts.add(balance::kAddLeftOneSuccess, "balance success text");
    for (const balance::RefusalRow& row : balance::kRefusals) {
        for (const Text refusal : row.byMode) {
            texts.add(refusal, "balance refusal");
        }
    }
    for (const balance::ReadOutRow& row : balance::kReadOuts) {
        texts.add(row.first, "balance read-out");
        for (const Text relation : row.relation) {
            texts.add(relation, "balance read-out");
        }
    }
    for (const blackboard::Operation operation : blackboard::kOperations) {
        const blackboard::HeaderTexts header = blackboard::headerTexts(operation);
        texts.add(header.text, "blackboard header");
        texts.add(header.tail, "blackboard header");
        for (const blackboard::ScriptRow& row : blackboard::decisionTable(operation)) {
            texts.add(row.block.equationLeft, "blackboard script");
            texts.add(row.block.equationRight, "blackboard script");
            texts.add(row.block.result.text, "blackboard script");
        }
    }
    for (int verdict = 0; verdict < blackboard::kVerdictCount; ++verdict) {
        texts.add(blackboard::verdictText(static_cast<blackboard::Verdict>(verdict)),
                  "blackboard verdict");
    }
    for (std::int16_t problem = 1; problem <= blackboard::kProblemCount; ++problem) {
        texts.add(blackboard::problemLine(problem), "blackboard problem");
    }
    texts.add(blackboard::noProblemNoticeText(), "blackboard notice");
    for (const Text operand : blackboard::kOperands) {
        texts.add(operand, "blackboard operand");
    }
    for (const transposition::Example& example : transposition::kExamples) {
        for (const Text text : example.row) {
            texts.add(text, "transposition example");
        }
        texts.add(example.solution, "transposition solution");
    }
    for (const auto& row : transposition::kIntermediate) {
        for (const transposition::Term& term : row) {
            texts.add(term.text, "transposition equation ①");
        }
    }
    for (const auto& row : transposition::kCollected) {
        for (const Text text : row) {
            texts.add(text, "transposition collected equation");
        }
    }
    for (const transposition::Move& move : transposition::kMoves) {
        for (const Text text : {move.t1, move.t2, move.sidePhrase, move.movePhrase}) {
            texts.add(text, "transposition move");
        }
    }
    for (const Text text :
         {transposition::kBecomes, transposition::kThatIs, transposition::kDefinition}) {
        texts.add(text, "transposition sentence");
    }
    // Every screen's layout: captions of the screens, buttons and labels.
    texts.addScreen(openMenu()->screen(), "menu");
    const std::vector<core::Lesson> lessons = menuLessons();
    ASSERT_FALSE(lessons.empty());
    for (const core::Lesson lesson : lessons) {
        texts.addScreen(open(lesson)->screen(), "lesson");
    }
    expectEveryTextRead();
}

TEST_F(Completeness, EveryMenuSampleAsShownHasAReading) {
    const auto opened = openMenu();
    core::Form& menuScreen = opened->screen();
    constexpr int kDrawsPerSample = 5;
    for (int sample = 0; sample < menu::kSampleCount; ++sample) {
        const double pick = (sample + 0.5) / menu::kSampleCount;
        for (int draw = 0; draw < kDrawsPerSample; ++draw) {
            random.push(draw == kDrawsPerSample - 1 ? pick : 0.5);
        }
        menuScreen.tick(0);
        texts.addScreen(menuScreen, "menu sample " + std::to_string(sample));
    }
    expectEveryTextRead();
}

// Each mode from its start, every count each pan can reach, with the read-out at each, and
// every number button pressed from there: the successes and the refusals.
TEST_F(Completeness, EveryBalanceLineHasAReading) {
    constexpr std::array<Text, balance::kModeCount> kStartButtons{"Command2", "Command22",
                                                                  "Command23", "Command24"};
    const auto numberButton = [](balance::Pan pan, int n) {
        constexpr int kFirstLeft = 3;
        constexpr int kFirstRight = 12;
        return "Command" +
               std::to_string((pan == balance::Pan::Left ? kFirstLeft : kFirstRight) + n - 1);
    };
    for (int m = 0; m < balance::kModeCount; ++m) {
        const auto mode = static_cast<balance::Mode>(m);
        // Each reachable pair of counts, with the presses that reach it.
        std::map<std::pair<int, int>, std::vector<std::pair<balance::Pan, int>>> reached;
        const int start = balance::modeRow(mode).startCount;
        std::deque<std::pair<int, int>> queue{{start, start}};
        reached[{start, start}] = {};
        while (!queue.empty()) {
            const auto [left, right] = queue.front();
            queue.pop_front();
            for (const balance::Pan pan : {balance::Pan::Left, balance::Pan::Right}) {
                for (int n = 1; n <= balance::kDigitCount; ++n) {
                    const int count = pan == balance::Pan::Left ? left : right;
                    const balance::PressResult result =
                        balance::press(mode, static_cast<std::int16_t>(count), n);
                    if (!result.accepted) {
                        continue;
                    }
                    const std::pair<int, int> next = pan == balance::Pan::Left
                                                         ? std::pair{int{result.count}, right}
                                                         : std::pair{left, int{result.count}};
                    if (reached.try_emplace(next, reached[{left, right}]).second) {
                        reached[next].push_back({pan, n});
                        queue.push_back(next);
                    }
                }
            }
        }
        for (const auto& [counts, presses] : reached) {
            const auto visit = open(core::Lesson::Balance);
            core::Form& screen = visit->screen();
            const std::string where = "balance mode " + std::to_string(m) + " at " +
                                      std::to_string(counts.first) + ":" +
                                      std::to_string(counts.second);
            press(screen, kStartButtons[static_cast<std::size_t>(m)]);
            for (const auto& [pan, n] : presses) {
                press(screen, numberButton(pan, n));
            }
            press(screen, "Command21");
            texts.addScreen(screen, where);
            for (const balance::Pan pan : {balance::Pan::Left, balance::Pan::Right}) {
                for (int n = 1; n <= balance::kDigitCount; ++n) {
                    press(screen, numberButton(pan, n));
                    texts.addScreen(screen, where + " then " + numberButton(pan, n));
                }
            }
        }
    }
    expectEveryTextRead();
}

// Every problem, with every operand and operation for the first two steps and a third step
// after them, each step's board as it stands then; an operation pressed before any operand, at
// the first step and after one; and the operations before any problem and after the board is
// cleared.
TEST_F(Completeness, EveryBlackboardLineHasAReading) {
    constexpr std::array<Text, blackboard::kProblemCount> kProblemButtons{
        "Command2", "Command3", "Command4", "Command5", "Command6", "Command16"};
    constexpr std::array<Text, blackboard::kOperandCount> kOperandButtons{"Command7", "Command8",
                                                                          "Command9", "Command10"};
    constexpr std::array<Text, blackboard::kOperationCount> kOperationButtons{
        "Command11", "Command12", "Command13", "Command14"};
    std::vector<std::pair<Text, Text>> steps;
    for (const Text operand : kOperandButtons) {
        for (const Text operation : kOperationButtons) {
            steps.emplace_back(operand, operation);
        }
    }
    const auto run = [&](const std::vector<Text>& presses, const std::string& where) {
        const auto visit = open(core::Lesson::Blackboard);
        core::Form& screen = visit->screen();
        std::string route = where;
        for (const Text button : presses) {
            press(screen, button);
            route += " " + std::string(button);
            texts.addScreen(screen, route);
        }
    };
    for (const Text operation : kOperationButtons) {
        run({operation}, "blackboard before a problem");
        run({kProblemButtons[0], "Command15", operation}, "blackboard after clearing");
    }
    for (std::size_t p = 0; p < kProblemButtons.size(); ++p) {
        const std::string problem = "blackboard problem " + std::to_string(p + 1);
        for (const Text operation : kOperationButtons) {
            run({kProblemButtons[p], operation}, problem + " with no operand");
            for (const auto& [operand, first] : steps) {
                run({kProblemButtons[p], operand, first, operation}, problem + " then no operand");
            }
        }
        for (const auto& [operand1, operation1] : steps) {
            for (const auto& [operand2, operation2] : steps) {
                run({kProblemButtons[p], operand1, operation1, operand2, operation2, operation2},
                    problem);
            }
        }
    }
    expectEveryTextRead();
}

// Each example with its steps shown in every order.
TEST_F(Completeness, EveryTranspositionLineHasAReading) {
    constexpr std::array<Text, transposition::kExampleCount> kExampleButtons{"Command2", "Command3",
                                                                             "Command4"};
    std::array<Text, 4> steps{"Command5", "Command6", "Command7", "Command8"};
    for (const Text example : kExampleButtons) {
        std::sort(steps.begin(), steps.end());
        do {
            const auto visit = open(core::Lesson::Transposition);
            core::Form& screen = visit->screen();
            press(screen, example);
            for (const Text step : steps) {
                press(screen, step);
                texts.addScreen(screen, "transposition " + std::string(example));
            }
        } while (std::next_permutation(steps.begin(), steps.end()));
    }
    expectEveryTextRead();
}

// The check itself names the text and the character it cannot read.
TEST(CompletenessCheck, NamesTheCharacterLeftUnread) {
    EXPECT_EQ(unread("両辺に魚"), "its spoken form keeps '魚'");
    EXPECT_EQ(unread("χ→"), "its spoken form keeps '→'");
    EXPECT_EQ(unread("両辺 χ＝２"), "");
}

}  // namespace
