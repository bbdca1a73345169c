#include "tests/core/support/program_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "core/balance/form2.h"
#include "core/balance/pictures/balance_pictures.h"
#include "core/blackboard/answer_scripts.h"
#include "core/blackboard/form3.h"
#include "core/menu/form1.h"
#include "core/menu/sample_equations.h"
#include "core/shared/colour.h"
#include "core/transposition/examples.h"
#include "core/transposition/form4.h"

namespace reliability {

namespace {

using balance::Fruit;
using balance::Mode;
using balance::Pan;
using balance::Tilt;
using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string num(int value) {
    return std::to_string(value);
}

std::string elementName(core::Text name, std::size_t index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

template <std::size_t N>
std::vector<core::Box> rowOf(const core::Form& form, core::Text name) {
    std::vector<core::Box> row;
    for (std::size_t i = 0; i < N; ++i) {
        row.push_back(form.box(elementName(name, i)));
    }
    return row;
}

// ---- menu

std::string checkMenuImpl(const MenuState& state) {
    const std::vector<core::TextRun>& runs = state.Picture1.runs();
    if (runs.size() > 1) {
        return "menu shows " + num(static_cast<int>(runs.size())) + " equations at once";
    }
    if (runs.empty()) {
        return {};
    }
    const core::TextRun& run = runs.front();
    if (std::find(menu::kSampleEquations.begin(), menu::kSampleEquations.end(), run.text) ==
        menu::kSampleEquations.end()) {
        return "menu shows " + quoted(run.text) + ", which is no sample equation";
    }
    const bool placed = run.x >= 0 && run.x < menu::kXSpanTwips && run.y >= menu::kYFirstTwips &&
                        run.y < menu::kYFirstTwips + menu::kYSpanTwips;
    const bool sized = run.points >= menu::kSizeFirstPoints &&
                       run.points < menu::kSizeFirstPoints + menu::kSizeSpanPoints;
    if (!placed || !sized || !run.bold || run.colourIndex < 0 ||
        run.colourIndex >= menu::kColourChoices) {
        return "menu equation at (" + num(run.x) + ", " + num(run.y) + "), " +
               std::to_string(run.points) + " pt, colour " + num(run.colourIndex) + ", bold " +
               num(run.bold ? 1 : 0);
    }
    return {};
}

// ---- balance

// The counts each mode can reach, in the order of balance::Mode.
const std::array<std::set<int>, balance::kModeCount> kReachableCounts{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 4, 8},
}};

constexpr std::array<Picture, balance::kTiltCount> kDrawingOfTilt{kLevel, kRightUp, kLeftUp};

Picture pictureOf(Fruit fruit) {
    switch (fruit) {
        case Fruit::Watermelon:
            return kWatermelon;
        case Fruit::GreyWatermelon:
            return kGreyWatermelon;
        case Fruit::Melon:
            return kMelon;
        case Fruit::GreyMelon:
            return kGreyMelon;
        case Fruit::None:
            break;
    }
    return Picture::None;
}

std::string drawingName(Picture picture) {
    const std::pair<Picture, const char*> names[]{
        {Picture::None, "no drawing"}, {kLevel, "level"},    {kSlightlyTilted, "slightly tilted"},
        {kRightUp, "right up"},        {kLeftUp, "left up"},
    };
    for (const auto& [named, name] : names) {
        if (named == picture) {
            return name;
        }
    }
    return "a fruit icon";
}

std::string gridName(int grid) {
    constexpr int kFirstGridNumber = 4;  // Grid::Picture4
    return "Picture" + num(grid + kFirstGridNumber);
}

std::string counts(const BalanceState& state) {
    return num(state.hidari_kosu) + " and " + num(state.migi_kosu);
}

std::string phrase(const std::array<core::Text, balance::kPhraseLines>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) {
            out += '\n';
        }
        out += lines[i];
    }
    return out;
}

bool anyFruit(const SlotPictures& fruit) {
    return std::any_of(fruit.begin(), fruit.end(), [](const auto& grid) {
        return std::any_of(grid.begin(), grid.end(),
                           [](Picture picture) { return picture != Picture::None; });
    });
}

std::string checkSlots(const BalanceState& state, Mode mode, Tilt tilt) {
    const balance::GridPair pair = balance::gridsFor(tilt);
    constexpr balance::PanFruit kEmptyPan{};
    for (int g = 0; g < balance::pictures::kGridCount; ++g) {
        const auto grid = static_cast<balance::Grid>(g);
        const balance::PanFruit expected =
            grid == pair.left    ? balance::placement(mode, Pan::Left, state.hidari_kosu)
            : grid == pair.right ? balance::placement(mode, Pan::Right, state.migi_kosu)
                                 : kEmptyPan;
        const auto& shown = state.fruit[static_cast<std::size_t>(g)];
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (shown[i] != pictureOf(expected[i])) {
                return "slot " + num(static_cast<int>(i)) + " of grid " + gridName(g) +
                       " shows the wrong fruit for mode " + num(state.keisan) + ", counts " +
                       counts(state);
            }
        }
    }
    return {};
}

std::string checkBalanceImpl(const BalanceState& state) {
    if (state.keisan < 0 || state.keisan >= balance::kModeCount) {
        return "balance mode " + num(state.keisan);
    }
    const auto mode = static_cast<Mode>(state.keisan);
    const std::set<int>& reachable = kReachableCounts[static_cast<std::size_t>(mode)];
    if (!reachable.contains(state.hidari_kosu) || !reachable.contains(state.migi_kosu)) {
        return "balance counts " + counts(state) + " in mode " + num(state.keisan);
    }

    if (state.drawing == Picture::None) {
        // Nothing has been drawn yet: the screen is still as it opened.
        if (state.keisan != 0 || state.hidari_kosu != 0 || state.migi_kosu != 0) {
            return "no drawing for mode " + num(state.keisan) + " with counts " + counts(state);
        }
        if (anyFruit(state.fruit)) {
            return "fruit on a balance that was never drawn";
        }
    } else {
        const Tilt tilt = balance::tiltFor(state.hidari_kosu, state.migi_kosu);
        if (state.drawing != kDrawingOfTilt[static_cast<std::size_t>(tilt)]) {
            return "balance shows " + drawingName(state.drawing) + " for counts " + counts(state);
        }
        if (std::string wrong = checkSlots(state, mode, tilt); !wrong.empty()) {
            return wrong;
        }
    }

    std::set<std::string> captions{std::string()};
    for (Pan pan : {Pan::Left, Pan::Right}) {
        for (int n = 1; n <= balance::kDigitCount; ++n) {
            captions.emplace(balance::successText(mode, pan, n));
            if (const core::Text refused = balance::refusal(mode, pan, n); !refused.empty()) {
                captions.emplace(refused);
            }
        }
    }
    if (!captions.contains(state.Picture14.allText())) {
        return "caption " + quoted(state.Picture14.allText()) + " in mode " + num(state.keisan);
    }

    const std::string readOut = state.Picture15.allText();
    const std::string wantedReadOut =
        "\n" + balance::readOut(mode, state.hidari_kosu, state.migi_kosu).line();
    if (!readOut.empty() && readOut != wantedReadOut) {
        return "read-out " + quoted(readOut) + " for mode " + num(state.keisan) + " with counts " +
               counts(state);
    }

    const balance::ModeRow& row = balance::modeRow(mode);
    const std::pair<const core::Box*, std::string> phrases[] = {
        {&state.Picture16, phrase(row.leftPhrase)},
        {&state.Picture17, phrase(row.rightPhrase)},
    };
    for (const auto& [box, wanted] : phrases) {
        // Before any start button the phrase boxes are empty, in the add mode only.
        const bool unstarted = box->runs().empty() && mode == Mode::Add;
        if (!unstarted && box->allText() != wanted) {
            return "phrase box " + quoted(box->allText()) + " in mode " + num(state.keisan);
        }
    }
    return {};
}

// ---- blackboard

// Every line the scripts can write, by the colour index it is written in.
using BoardLines = std::map<int, std::set<std::string>>;

constexpr int kProblemColour = core::index(core::Colour::BrightWhite);
constexpr int kHeaderColour = core::index(core::Colour::LightYellow);
constexpr int kVerdictColour = core::index(core::Colour::LightRed);
constexpr std::int16_t kMostRoute = 2;

bool operandFits(const blackboard::OperandCondition& condition, core::Text operand) {
    switch (condition.test) {
        case blackboard::OperandTest::Any:
            return true;
        case blackboard::OperandTest::Exactly:
            return operand == condition.operand;
        case blackboard::OperandTest::OtherThan:
            return operand != condition.operand;
    }
    return false;
}

BoardLines buildBoardLines() {
    BoardLines lines;
    for (std::int16_t problem = 1; problem <= blackboard::kProblemCount; ++problem) {
        lines[kProblemColour].emplace(blackboard::problemLine(problem));
    }
    lines[kHeaderColour].emplace(blackboard::noProblemNoticeText());
    std::vector<core::Text> operands{core::Text{}};
    operands.insert(operands.end(), blackboard::kOperands.begin(), blackboard::kOperands.end());
    for (const blackboard::Operation operation : blackboard::kOperations) {
        const blackboard::HeaderTexts header = blackboard::headerTexts(operation);
        for (const blackboard::ScriptRow& row : blackboard::decisionTable(operation)) {
            if (row.outcome != blackboard::Outcome::Answer) {
                continue;
            }
            const blackboard::AnswerBlock& block = row.block;
            for (const core::Text operand : operands) {
                if (!operandFits(row.operand, operand)) {
                    continue;
                }
                const std::string op(operand);
                lines[kHeaderColour].insert(std::string(header.text) + op +
                                            std::string(header.tail));
                lines[kProblemColour].insert(std::string(block.equationLeft) + op +
                                             std::string(block.equationRight) + op);
            }
            if (block.result.present) {
                lines[kProblemColour].emplace(block.result.text);
            }
            if (block.verdict.verdict != blackboard::Verdict::None) {
                lines[kVerdictColour].emplace(blackboard::verdictText(block.verdict.verdict));
            }
        }
    }
    return lines;
}

std::string checkBlackboardImpl(const BlackboardState& state) {
    static const BoardLines kBoardLines = buildBoardLines();
    if (state.mondai < blackboard::kNoProblem || state.mondai > blackboard::kProblemCount ||
        state.kaisu < 0 || state.houhou < 0 || state.houhou > kMostRoute) {
        return "blackboard state mondai " + num(state.mondai) + ", kaisu " + num(state.kaisu) +
               ", houhou " + num(state.houhou);
    }
    if (!state.kazu.empty() && std::find(blackboard::kOperands.begin(), blackboard::kOperands.end(),
                                         state.kazu) == blackboard::kOperands.end()) {
        return "operand " + quoted(state.kazu);
    }
    const std::vector<core::TextLine> lines = state.Picture1.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const core::TextLine& line = lines[i];
        if (line.empty()) {
            continue;
        }
        const std::string where = "board line " + num(static_cast<int>(i + 1)) + " ";
        const int colour = line.runs.front().colourIndex;
        for (const core::TextRun& run : line.runs) {
            if (run.colourIndex != colour) {
                return where + quoted(line.text()) + " mixes colours";
            }
        }
        const auto known = kBoardLines.find(colour);
        if (known == kBoardLines.end() || !known->second.contains(line.text())) {
            return where + quoted(line.text()) + " in colour " + num(colour) +
                   " is no line of the scripts";
        }
    }
    return {};
}

// ---- transposition

constexpr int kBlack = core::index(core::Colour::Black);

// One line of a box, as its text and the colour index of each run.
struct Shown {
    std::string text;
    std::vector<int> colours;
};

std::vector<Shown> shownLines(const core::Box& box) {
    std::vector<Shown> out;
    for (const core::TextLine& line : box.lines()) {
        Shown shown{line.text(), {}};
        for (const core::TextRun& run : line.runs) {
            shown.colours.push_back(run.colourIndex);
        }
        out.push_back(std::move(shown));
    }
    return out;
}

// A box that shows nothing, or exactly `text` on its first line in one of the colours.
std::string checkTerm(const core::Box& box, core::Text text, const std::vector<int>& colours) {
    const std::vector<Shown> lines = shownLines(box);
    if (lines.empty()) {
        return {};
    }
    const bool right =
        lines.size() == 1 && !text.empty() && lines[0].text == text &&
        lines[0].colours.size() == 1 &&
        std::find(colours.begin(), colours.end(), lines[0].colours.front()) != colours.end();
    if (!right) {
        return box.name() + " shows " + quoted(box.allText()) + " where the example has " +
               quoted(std::string(text));
    }
    return {};
}

std::string checkDefinition(const core::Box& box, const transposition::Move& move) {
    using namespace transposition;
    const std::vector<Shown> lines = shownLines(box);
    if (lines.empty()) {
        return {};
    }
    const int c1 = core::index(move.c1);
    const int c2 = core::index(move.c2);
    const std::string first = std::string(move.sidePhrase) + std::string(move.t1) +
                              std::string(move.movePhrase) + std::string(move.t2) +
                              std::string(kBecomes);
    const bool right = lines.size() == 3 && lines[0].text == first &&
                       lines[0].colours == std::vector<int>{kBlack, c1, kBlack, c2, kBlack} &&
                       lines[1].text == kThatIs && lines[1].colours == std::vector<int>{kBlack} &&
                       lines[2].text == kDefinition &&
                       lines[2].colours == std::vector<int>{core::index(kDefinitionColour)};
    return right ? std::string() : "definition box " + quoted(box.allText());
}

std::vector<const core::Box*> boxesOf(const TranspositionState& state) {
    std::vector<const core::Box*> boxes;
    for (const auto* row : {&state.Picture1, &state.Picture3, &state.Picture4}) {
        for (const core::Box& box : *row) {
            boxes.push_back(&box);
        }
    }
    boxes.push_back(&state.Picture2);
    boxes.push_back(&state.Picture5);
    return boxes;
}

std::string checkTranspositionImpl(const TranspositionState& state) {
    using namespace transposition;
    if (state.reidai == 0) {
        for (const core::Box* box : boxesOf(state)) {
            if (!box->runs().empty()) {
                return quoted(box->allText()) + " shown before any example";
            }
        }
        return {};
    }
    if (!isExample(state.reidai)) {
        return "example " + num(state.reidai);
    }
    const Example& example = forExample(kExamples, state.reidai);
    const Move& move = forExample(kMoves, state.reidai);
    for (std::size_t i = 0; i < state.Picture1.size(); ++i) {
        const std::vector<int> colours =
            i == move.a ? std::vector<int>{kBlack, core::index(move.c1)} : std::vector<int>{kBlack};
        if (std::string wrong = checkTerm(state.Picture1[i], example.row[i], colours);
            !wrong.empty()) {
            return wrong;
        }
    }
    const auto& intermediate = forExample(kIntermediate, state.reidai);
    for (std::size_t i = 0; i < state.Picture3.size(); ++i) {
        const int colour = intermediate[i].addedToBothSides ? core::index(kAddedColour) : kBlack;
        if (std::string wrong = checkTerm(state.Picture3[i], intermediate[i].text, {colour});
            !wrong.empty()) {
            return wrong;
        }
    }
    const auto& collected = forExample(kCollected, state.reidai);
    for (std::size_t i = 0; i < state.Picture4.size(); ++i) {
        const std::vector<int> colours =
            i == move.b ? std::vector<int>{kBlack, core::index(move.c2)} : std::vector<int>{kBlack};
        if (std::string wrong = checkTerm(state.Picture4[i], collected[i], colours);
            !wrong.empty()) {
            return wrong;
        }
    }
    // The solution is written in the box's own text colour.
    const std::vector<core::TextRun>& solution = state.Picture2.runs();
    if (!solution.empty() &&
        (state.Picture2.allText() != example.solution || solution.size() != 1 ||
         solution.front().rgb != state.Picture2.style().fore)) {
        return "solution line " + quoted(state.Picture2.allText());
    }
    return checkDefinition(state.Picture5, move);
}

// ---- opening

std::string firstText(const std::vector<const core::Box*>& boxes) {
    for (const core::Box* box : boxes) {
        if (!box->runs().empty()) {
            return box->allText();
        }
    }
    return {};
}

std::string leftOver(const std::string& text) {
    return quoted(text) + " left from an earlier visit";
}

std::string balanceOpening(const BalanceState& state) {
    if (state.keisan != 0 || state.hidari_kosu != 0 || state.migi_kosu != 0 || !state.msg.empty() ||
        state.drawing != Picture::None) {
        return "balance screen opens with an earlier state";
    }
    if (const std::string text =
            firstText({&state.Picture14, &state.Picture15, &state.Picture16, &state.Picture17});
        !text.empty()) {
        return leftOver(text);
    }
    return anyFruit(state.fruit) ? "fruit left from an earlier visit" : std::string();
}

std::string blackboardOpening(const BlackboardState& state) {
    if (state.mondai != blackboard::kNoProblem || state.kaisu != 0 || state.houhou != 0 ||
        !state.kazu.empty()) {
        return "blackboard opens with an earlier state";
    }
    return state.Picture1.runs().empty() ? std::string() : leftOver(state.Picture1.allText());
}

std::string transpositionOpening(const TranspositionState& state) {
    if (state.reidai != 0) {
        return "transposition screen opens with an example";
    }
    const std::string text = firstText(boxesOf(state));
    return text.empty() ? std::string() : leftOver(text);
}

}  // namespace

MenuState stateOf(const menu::Form1& form) {
    return {form.box("Picture1")};
}

BalanceState stateOf(const balance::Form2& form) {
    SlotPictures fruit{};
    for (int g = 0; g < balance::pictures::kGridCount; ++g) {
        const std::string grid = gridName(g);
        for (std::size_t i = 0; i < balance::kSlotsPerGrid; ++i) {
            fruit[static_cast<std::size_t>(g)][i] = form.box(elementName(grid, i)).picture();
        }
    }
    return {
        .keisan = form.keisanValue(),
        .hidari_kosu = form.hidariKosuValue(),
        .migi_kosu = form.migiKosuValue(),
        .msg = form.msgValue(),
        .drawing = form.box("Picture1").picture(),
        .fruit = fruit,
        .Picture14 = form.box("Picture14"),
        .Picture15 = form.box("Picture15"),
        .Picture16 = form.box("Picture16"),
        .Picture17 = form.box("Picture17"),
    };
}

BlackboardState stateOf(const blackboard::Form3& form) {
    return {form.mondaiValue(), form.kaisuValue(), form.houhouValue(),
            std::string(form.kazuValue()), form.box("Picture1")};
}

TranspositionState stateOf(const transposition::Form4& form) {
    using namespace transposition;
    return {
        form.reidaiValue(),
        rowOf<kExampleRowBoxes>(form, "Picture1"),
        form.box("Picture2"),
        rowOf<kIntermediateRowBoxes>(form, "Picture3"),
        rowOf<kCollectedRowBoxes>(form, "Picture4"),
        form.box("Picture5"),
    };
}

std::string checkMenu(const MenuState& state) {
    return checkMenuImpl(state);
}

std::string checkBalance(const BalanceState& state) {
    return checkBalanceImpl(state);
}

std::string checkBlackboard(const BlackboardState& state) {
    return checkBlackboardImpl(state);
}

std::string checkTransposition(const TranspositionState& state) {
    return checkTranspositionImpl(state);
}

std::optional<core::Lesson> lessonOf(const core::Form& form) {
    if (dynamic_cast<const balance::Form2*>(&form) != nullptr) {
        return core::Lesson::Balance;
    }
    if (dynamic_cast<const blackboard::Form3*>(&form) != nullptr) {
        return core::Lesson::Blackboard;
    }
    if (dynamic_cast<const transposition::Form4*>(&form) != nullptr) {
        return core::Lesson::Transposition;
    }
    return std::nullopt;
}

std::string checkScreen(const core::Form& form) {
    if (const auto* balanceForm = dynamic_cast<const balance::Form2*>(&form)) {
        return checkBalance(stateOf(*balanceForm));
    }
    if (const auto* board = dynamic_cast<const blackboard::Form3*>(&form)) {
        return checkBlackboard(stateOf(*board));
    }
    if (const auto* examples = dynamic_cast<const transposition::Form4*>(&form)) {
        return checkTransposition(stateOf(*examples));
    }
    if (const auto* menuForm = dynamic_cast<const menu::Form1*>(&form)) {
        return checkMenu(stateOf(*menuForm));
    }
    return quoted(std::string(form.caption())) + " is no screen of the program";
}

std::string checkOpening(const core::Form& form) {
    if (const auto* balanceForm = dynamic_cast<const balance::Form2*>(&form)) {
        return balanceOpening(stateOf(*balanceForm));
    }
    if (const auto* board = dynamic_cast<const blackboard::Form3*>(&form)) {
        return blackboardOpening(stateOf(*board));
    }
    if (const auto* examples = dynamic_cast<const transposition::Form4*>(&form)) {
        return transpositionOpening(stateOf(*examples));
    }
    return quoted(std::string(form.caption())) + " is no lesson screen";
}

}  // namespace reliability
