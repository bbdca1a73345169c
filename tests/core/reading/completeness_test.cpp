// Every text the program can show has a reading: the layout's captions, the texts of every
// table, and the lines the screens compose as they are driven through their routes, each
// message's lines as the support panel shows and speaks them. A kanji without a reading, or a
// symbol without a word, fails naming the text and the character.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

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
#include "tests/core/reading/speakable.h"
#include "tests/core/support/fakes.h"
#include "tests/core/support/lesson_routes.h"

namespace {

using core::Text;

using testsupport::isKanji;
using testsupport::speakable;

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

// Every lesson through its routes (tests/core/support/lesson_routes.h), every state it reaches.
TEST_F(Completeness, EveryBalanceLineHasAReading) {
    testsupport::walkBalanceRoutes([this](const core::Form& screen, const std::string& where) {
        texts.addScreen(screen, where);
    });
    expectEveryTextRead();
}

TEST_F(Completeness, EveryBlackboardLineHasAReading) {
    testsupport::walkBlackboardRoutes([this](const core::Form& screen, const std::string& where) {
        texts.addScreen(screen, where);
    });
    expectEveryTextRead();
}

TEST_F(Completeness, EveryTranspositionLineHasAReading) {
    testsupport::walkTranspositionRoutes(
        [this](const core::Form& screen, const std::string& where) {
            texts.addScreen(screen, where);
        });
    expectEveryTextRead();
}

// The check itself names the text and the character it cannot read.
TEST(CompletenessCheck, NamesTheCharacterLeftUnread) {
    EXPECT_EQ(unread("両辺に魚"), "its spoken form keeps '魚'");
    EXPECT_EQ(unread("χ→"), "its spoken form keeps '→'");
    EXPECT_EQ(unread("両辺 χ＝２"), "");
}

}  // namespace
