#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shared/services.h"
#include "core/transposition/form4.h"
#include "tests/core/support/fakes.h"

namespace {

using transposition::Form4;

constexpr int kBlack = core::index(core::Colour::Black);
constexpr core::Rgb kGreen = core::paletteColour(core::index(core::Colour::Green));

// A box as the pupil reads it: its lines joined by '/', and every run that is not black
// written <colour index:text>.
std::string read(const core::Box& box) {
    std::string out;
    bool firstLine = true;
    for (const core::TextLine& line : box.lines()) {
        if (!firstLine) {
            out += '/';
        }
        firstLine = false;
        for (const core::TextRun& run : line.runs) {
            out += run.colourIndex == kBlack
                       ? run.text
                       : '<' + std::to_string(run.colourIndex) + ':' + run.text + '>';
        }
    }
    return out;
}

std::string boxName(const std::string& array, std::size_t element) {
    return array + '(' + std::to_string(element) + ')';
}

// A row of boxes, box by box, joined by '|'.
std::string readRow(const Form4& form, const std::string& array, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += '|';
        }
        out += read(form.box(boxName(array, i)));
    }
    return out;
}

using Visit = testsupport::ScreenSession<Form4>;

// Presses buttons by their numbers, "2 5 8" for Command2, Command5, Command8, as a front-end
// passes them on; "Esc" is the key, which presses the screen's cancel button.
void press(Visit& visit, const std::string& presses) {
    std::istringstream words(presses);
    std::string word;
    while (words >> word) {
        if (word == "Esc") {
            ASSERT_TRUE(visit.screen().cancelButton().has_value());
            visit.session().key(visit.id(), core::Key::Escape, {});
        } else {
            visit.click("Command" + word);
        }
        ASSERT_TRUE(visit.open()) << "after " << word;
    }
}

const std::string kNoRow5 = "||||";
const std::string kNoRow7 = "||||||";
const std::string kDefinitionLines = "つまり、/<3:符号をかえて項を他辺に移すことを移項という。>";

struct Sequence {
    const char* name;
    std::string presses;
    int reidai;
    std::string exampleRow;
    std::string solution;
    std::string intermediate;
    std::string collected;
    std::string definition;
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << '"' << s.presses << '"';
}

// clang-format off
const std::vector<Sequence> kSequences{
    {"Example1StepByStep", "2 5 6 7", 1, "４χ|－１５|＝|９|", "<2: 両辺に１５をたす>", "４χ|－１５|<5:＋１５>|＝|９|<5:＋１５>|", "|４χ|＝|９|＋１５", ""},
    {"Example2StepByStep", "3 5 6 7", 2, "|８χ|＝|５χ|－２１", "<2: 両辺から５χをひく>", "|８χ|<5:－５χ>|＝|５χ|－２１|<5:－５χ>", "８χ|－５χ|＝|－２１|", ""},
    {"Example3StepByStep", "4 5 6 7", 3, "|４χ|＝|５０|－６χ", "<2: 両辺に６χをたす>", "|４χ|<5:＋６χ>|＝|５０|－６χ|<5:＋６χ>", "４χ|＋６χ|＝|５０|", ""},
    // The definition removes ① and the solution line and picks out the moved term.
    {"Example1Defined", "2 5 6 7 8", 1, "４χ|<12:－１５>|＝|９|", "", kNoRow7, "|４χ|＝|９|<9:＋１５>", "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines},
    {"Example2Defined", "3 5 6 7 8", 2, "|８χ|＝|<9:５χ>|－２１", "", kNoRow7, "８χ|<12:－５χ>|＝|－２１|", "右辺の項<9:５χ>が左辺にくると<12:－５χ>になる。/" + kDefinitionLines},
    {"Example3Defined", "4 5 6 7 8", 3, "|４χ|＝|５０|<12:－６χ>", "", kNoRow7, "４χ|<9:＋６χ>|＝|５０|", "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines},
    {"NoExampleEveryButtonWritesNothing", "5 6 7 8 5", 0, kNoRow5, "", kNoRow7, kNoRow5, ""},
    {"DefinitionWithoutCollectingFirst", "2 8", 1, "４χ|<12:－１５>|＝|９|", "", kNoRow7, "||||<9:＋１５>", "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines},
    {"IntermediateAgainAfterTheDefinitionKeepsTheDefinition", "3 8 6", 2, "|８χ|＝|<9:５χ>|－２１", "", "|８χ|<5:－５χ>|＝|５χ|－２１|<5:－５χ>", "|<12:－５χ>|||", "右辺の項<9:５χ>が左辺にくると<12:－５χ>になる。/" + kDefinitionLines},
    {"CollectingAfterTheDefinitionIsBlackTheExampleRowIsNot", "4 7 8 7", 3, "|４χ|＝|５０|<12:－６χ>", "", kNoRow7, "４χ|＋６χ|＝|５０|", "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines},
    {"PresentingAgainPrintsEveryTermInBlack", "2 5 6 7 8 2", 1, "４χ|－１５|＝|９|", "", kNoRow7, kNoRow5, ""},
    {"AnotherExampleWipesEverything", "2 5 6 7 8 3", 2, "|８χ|＝|５χ|－２１", "", kNoRow7, kNoRow5, ""},
    {"EveryStepTwiceShowsTheSameAsOnce", "4 5 5 6 6 7 7 8 8", 3, "|４χ|＝|５０|<12:－６χ>", "", kNoRow7, "４χ|<9:＋６χ>|＝|５０|", "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines},
    // A solution line written after the definition leaves the definition and the colours alone.
    {"SolutionAfterTheDefinitionKeepsTheDefinition", "2 8 5", 1, "４χ|<12:－１５>|＝|９|", "<2: 両辺に１５をたす>", kNoRow7, "||||<9:＋１５>", "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines},
    // Example 1 leaves the last place of the example row empty, whatever stood there.
    {"Example1AfterExample2", "3 2", 1, "４χ|－１５|＝|９|", "", kNoRow7, kNoRow5, ""},
    // Esc presses the definition button wherever the focus is.
    {"EscAfterTheIntermediateEquation", "2 6 Esc", 1, "４χ|<12:－１５>|＝|９|", "", kNoRow7, "||||<9:＋１５>", "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines},
    {"EscBeforeAnyExample", "Esc", 0, kNoRow5, "", kNoRow7, kNoRow5, ""},
};
// clang-format on

class Presses : public ::testing::TestWithParam<Sequence> {
  protected:
    core::EmTextMetrics metrics;
    core::ServicesOverride services{{nullptr, nullptr, &metrics}};
    Visit visit{testsupport::Opened::Visited};
    Form4& form = visit.screen();
};

TEST_P(Presses, LeaveTheBoxesAsThePupilReadsThem) {
    const Sequence& s = GetParam();
    ASSERT_NO_FATAL_FAILURE(press(visit, s.presses));

    EXPECT_EQ(form.reidaiValue(), s.reidai);
    EXPECT_EQ(readRow(form, "Picture1", transposition::kExampleRowBoxes), s.exampleRow);
    EXPECT_EQ(read(form.box("Picture2")), s.solution);
    EXPECT_EQ(readRow(form, "Picture3", transposition::kIntermediateRowBoxes), s.intermediate);
    EXPECT_EQ(readRow(form, "Picture4", transposition::kCollectedRowBoxes), s.collected);
    EXPECT_EQ(read(form.box("Picture5")), s.definition);
}

// Each term stands alone at its box's top-left corner, and a coloured print leaves its box
// printing in its own colour again.
TEST_P(Presses, WriteEachTermAtTheCornerAndLeaveTheBoxColourAsItWas) {
    ASSERT_NO_FATAL_FAILURE(press(visit, GetParam().presses));

    for (const core::Box& box : form.boxes()) {
        SCOPED_TRACE(box.name());
        if (box.name() != "Picture5" && !box.runs().empty()) {
            ASSERT_EQ(box.runs().size(), 1u);
            EXPECT_EQ(box.runs().front().x, 0);
            EXPECT_EQ(box.runs().front().y, 0);
        }
        EXPECT_EQ(box.foreColour(), box.name() == "Picture2" ? kGreen : core::kBlack);
    }
}

// The sentence of the definition box runs on along its first line, and each line starts at the
// left edge one line below the last.
TEST_P(Presses, RunTheDefinitionSentenceOnAlongItsLine) {
    ASSERT_NO_FATAL_FAILURE(press(visit, GetParam().presses));

    const core::Box& box = form.box("Picture5");
    int row = 0;
    for (const core::TextLine& line : box.lines()) {
        int x = 0;
        for (const core::TextRun& run : line.runs) {
            EXPECT_EQ(run.x, x) << run.text;
            EXPECT_EQ(run.y, row * run.lineHeight()) << run.text;
            x += metrics.advanceTwips(run.text, box.font());
        }
        ++row;
    }
}

INSTANTIATE_TEST_SUITE_P(Form4, Presses, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Form4Visit, OpensWithNoExampleAndEveryBoxEmpty) {
    Visit visit{testsupport::Opened::Visited};
    const Form4& form = visit.screen();
    EXPECT_EQ(form.reidaiValue(), 0);
    for (const core::Box& box : form.boxes()) {
        EXPECT_TRUE(box.runs().empty()) << box.name();
        EXPECT_EQ(box.picture(), core::Picture::None) << box.name();
    }
}

// Enter or Space at open presses the focused button, which returns to the menu.
TEST(Form4Visit, TheButtonFocusedAtOpenReturnsToTheMenuOnce) {
    Visit visit{testsupport::Opened::Visited};
    const Form4& form = visit.screen();
    ASSERT_EQ(form.focusAtOpen().kind, core::ControlKind::Button);
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");

    const core::Changes changes = visit.session().click(visit.id(), form.focusAtOpen().index, {});

    EXPECT_EQ(changes.closed, std::vector<core::ScreenId>{visit.id()});
    EXPECT_FALSE(changes.ended);
    EXPECT_EQ(visit.session().levels(), 1);
    EXPECT_TRUE(visit.visits().empty());
}

}  // namespace
