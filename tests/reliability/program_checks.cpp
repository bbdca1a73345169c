#include "tests/reliability/program_checks.h"

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <array>
#include <map>

#include "app/menu/form1.h"
#include "app/menu/sample_equations.h"
#include "balance/form2.h"
#include "balance/pictures/balance_pictures.h"
#include "blackboard/answer_scripts.h"
#include "blackboard/form3.h"
#include "transposition/form4.h"

namespace reliability {

namespace {

using balance::Fruit;
using balance::Mode;
using balance::Pan;
using balance::Tilt;
using pictures::Picture;

QString str(QStringView text) {
    return text.toString();
}

QString str(transposition::Text text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// ---- menu

QString checkMenuImpl(const Form1& menu) {
    const auto& runs = menu.Picture1->runs();
    if (runs.size() > 1) {
        return QStringLiteral("menu shows %1 equations at once").arg(runs.size());
    }
    if (runs.empty()) {
        return {};
    }
    const rt::TextRun& run = runs.front();
    QStringList samples;
    for (int k = 0; k < menu::kSampleCount; ++k) {
        samples << menu::sampleEquation(k);
    }
    if (!samples.contains(run.text)) {
        return QStringLiteral("menu shows \"%1\", which is no sample equation").arg(run.text);
    }
    const bool placed = run.x >= 0 && run.x < menu::kXSpanTwips && run.y >= menu::kYFirstTwips &&
                        run.y < menu::kYFirstTwips + menu::kYSpanTwips;
    const bool sized = run.points >= menu::kSizeFirstPoints &&
                       run.points < menu::kSizeFirstPoints + menu::kSizeSpanPoints;
    if (!placed || !sized || !run.bold || run.colourIndex < 0 ||
        run.colourIndex >= menu::kColourChoices) {
        return QStringLiteral("menu equation at (%1, %2), %3 pt, colour %4, bold %5")
            .arg(run.x)
            .arg(run.y)
            .arg(run.points)
            .arg(run.colourIndex)
            .arg(run.bold);
    }
    return {};
}

// ---- balance

// The counts each mode can reach, in the order of balance::Mode.
const std::array<QList<int>, balance::kModeCount> kReachableCounts{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 4, 8},
}};

constexpr std::array<Picture, balance::kTiltCount> kDrawingOfTilt{Picture::Level, Picture::RightUp,
                                                                  Picture::LeftUp};

qint64 keyOf(Fruit fruit) {
    switch (fruit) {
        case Fruit::Watermelon:
            return pictures::image(Picture::Watermelon).cacheKey();
        case Fruit::GreyWatermelon:
            return pictures::image(Picture::GreyWatermelon).cacheKey();
        case Fruit::Melon:
            return pictures::image(Picture::Melon).cacheKey();
        case Fruit::GreyMelon:
            return pictures::image(Picture::GreyMelon).cacheKey();
        case Fruit::None:
            break;
    }
    return 0;
}

bool shows(const rt::Box& slot, Fruit fruit) {
    if (fruit == Fruit::None) {
        return !slot.hasImage();
    }
    return slot.hasImage() && slot.image().cacheKey() == keyOf(fruit);
}

QString drawingName(const rt::Box& box) {
    if (!box.hasImage()) {
        return QStringLiteral("no drawing");
    }
    constexpr std::array<std::pair<Picture, const char*>, 4> names{{
        {Picture::Level, "level"},
        {Picture::SlightlyTilted, "slightly tilted"},
        {Picture::RightUp, "right up"},
        {Picture::LeftUp, "left up"},
    }};
    for (const auto& [picture, name] : names) {
        if (box.image().cacheKey() == pictures::image(picture).cacheKey()) {
            return QString::fromLatin1(name);
        }
    }
    return QStringLiteral("an unknown picture");
}

QString phrase(const std::array<std::string_view, balance::kPhraseLines>& lines) {
    QStringList out;
    for (std::string_view line : lines) {
        out << balance::text(line);
    }
    return out.join(QLatin1Char('\n'));
}

QString checkSlots(Form2& form, Mode mode, Tilt tilt) {
    const balance::GridPair pair = balance::gridsFor(tilt);
    constexpr balance::PanFruit kEmptyPan{};
    for (int g = 0; g < pictures::kGridCount; ++g) {
        const auto grid = static_cast<balance::Grid>(g);
        const balance::PanFruit expected =
            grid == pair.left    ? balance::placement(mode, Pan::Left, form.hidari_kosu)
            : grid == pair.right ? balance::placement(mode, Pan::Right, form.migi_kosu)
                                 : kEmptyPan;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!shows(*form.grid(grid)[i], expected[i])) {
                return QStringLiteral(
                           "slot %1 of grid Picture%2 shows the wrong fruit for mode %3, "
                           "counts %4 and %5")
                    .arg(i)
                    .arg(g + 4)
                    .arg(form.keisan)
                    .arg(form.hidari_kosu)
                    .arg(form.migi_kosu);
            }
        }
    }
    return {};
}

QString checkBalanceImpl(Form2& form) {
    if (form.keisan < 0 || form.keisan >= balance::kModeCount) {
        return QStringLiteral("balance mode %1").arg(form.keisan);
    }
    const auto mode = static_cast<Mode>(form.keisan);
    const QList<int>& reachable = kReachableCounts[static_cast<std::size_t>(mode)];
    if (!reachable.contains(form.hidari_kosu) || !reachable.contains(form.migi_kosu)) {
        return QStringLiteral("balance counts %1 and %2 in mode %3")
            .arg(form.hidari_kosu)
            .arg(form.migi_kosu)
            .arg(form.keisan);
    }

    if (!form.Picture1->hasImage()) {
        // Nothing has been drawn yet: the screen is still as it opened.
        if (form.keisan != 0 || form.hidari_kosu != 0 || form.migi_kosu != 0) {
            return QStringLiteral("no drawing for mode %1 with counts %2 and %3")
                .arg(form.keisan)
                .arg(form.hidari_kosu)
                .arg(form.migi_kosu);
        }
        for (int g = 0; g < pictures::kGridCount; ++g) {
            for (const rt::Box* slot : form.grid(static_cast<balance::Grid>(g))) {
                if (slot->hasImage()) {
                    return QStringLiteral("fruit on a balance that was never drawn");
                }
            }
        }
    } else {
        const Tilt tilt = balance::tiltFor(form.hidari_kosu, form.migi_kosu);
        const Picture wanted = kDrawingOfTilt[static_cast<std::size_t>(tilt)];
        if (form.Picture1->image().cacheKey() != pictures::image(wanted).cacheKey()) {
            return QStringLiteral("balance shows %1 for counts %2 and %3")
                .arg(drawingName(*form.Picture1))
                .arg(form.hidari_kosu)
                .arg(form.migi_kosu);
        }
        if (QString wrong = checkSlots(form, mode, tilt); !wrong.isEmpty()) {
            return wrong;
        }
    }

    QStringList captions{QString()};
    for (Pan pan : {Pan::Left, Pan::Right}) {
        for (int n = 1; n <= balance::kDigitCount; ++n) {
            captions << balance::successText(mode, pan, n);
            if (const QString refused = balance::refusal(mode, pan, n); !refused.isEmpty()) {
                captions << refused;
            }
        }
    }
    if (!captions.contains(form.Picture14->allText())) {
        return QStringLiteral("caption \"%1\" in mode %2")
            .arg(form.Picture14->allText())
            .arg(form.keisan);
    }

    const QString readOut = form.Picture15->allText();
    const QString wantedReadOut =
        QLatin1Char('\n') + balance::readOut(mode, form.hidari_kosu, form.migi_kosu).line();
    if (!readOut.isEmpty() && readOut != wantedReadOut) {
        return QStringLiteral("read-out \"%1\" for mode %2 with counts %3 and %4")
            .arg(readOut)
            .arg(form.keisan)
            .arg(form.hidari_kosu)
            .arg(form.migi_kosu);
    }

    const balance::ModeRow& row = balance::modeRow(mode);
    const std::pair<const rt::Box*, QString> phrases[] = {
        {form.Picture16, phrase(row.leftPhrase)},
        {form.Picture17, phrase(row.rightPhrase)},
    };
    for (const auto& [box, wanted] : phrases) {
        // Before any start button the phrase boxes are empty, in the add mode only.
        const bool unstarted = box->runs().empty() && mode == Mode::Add;
        if (!unstarted && box->allText() != wanted) {
            return QStringLiteral("phrase box \"%1\" in mode %2")
                .arg(box->allText())
                .arg(form.keisan);
        }
    }
    return {};
}

// ---- blackboard

// Every line the scripts can write, by the colour index it is written in.
using BoardLines = std::map<int, QSet<QString>>;

constexpr int kProblemColour = rt::index(rt::Colour::BrightWhite);
constexpr int kHeaderColour = rt::index(rt::Colour::LightYellow);
constexpr int kVerdictColour = rt::index(rt::Colour::LightRed);

bool operandFits(const blackboard::OperandCondition& condition, QStringView operand) {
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
        lines[kProblemColour] << str(blackboard::problemLine(problem));
    }
    lines[kHeaderColour] << str(blackboard::noProblemNoticeText());
    std::vector<QString> operands{QString()};
    for (QStringView operand : blackboard::kOperands) {
        operands.push_back(operand.toString());
    }
    for (int op = 0; op < blackboard::kOperationCount; ++op) {
        const auto operation = static_cast<blackboard::Operation>(op);
        const blackboard::HeaderTexts header = blackboard::headerTexts(operation);
        for (const blackboard::ScriptRow& row : blackboard::decisionTable(operation)) {
            if (row.outcome != blackboard::Outcome::Answer) {
                continue;
            }
            const blackboard::AnswerBlock& block = row.block;
            for (const QString& operand : operands) {
                if (!operandFits(row.operand, operand)) {
                    continue;
                }
                lines[kHeaderColour] << str(header.text) + operand + str(header.tail);
                lines[kProblemColour]
                    << str(block.equationLeft) + operand + str(block.equationRight) + operand;
            }
            if (block.result.present) {
                lines[kProblemColour] << str(block.result.text);
            }
            if (block.verdict.verdict != blackboard::Verdict::None) {
                lines[kVerdictColour] << str(blackboard::verdictText(block.verdict.verdict));
            }
        }
    }
    return lines;
}

QString checkBlackboardImpl(const Form3& form) {
    static const BoardLines kBoardLines = buildBoardLines();
    if (form.mondai < 0 || form.mondai > blackboard::kProblemCount || form.kaisu < 0 ||
        form.houhou < 0 || form.houhou > 2) {
        return QStringLiteral("blackboard state mondai %1, kaisu %2, houhou %3")
            .arg(form.mondai)
            .arg(form.kaisu)
            .arg(form.houhou);
    }
    if (!form.kazu.isEmpty() && !std::count(blackboard::kOperands.begin(),
                                            blackboard::kOperands.end(), QStringView(form.kazu))) {
        return QStringLiteral("operand \"%1\"").arg(form.kazu);
    }
    const std::vector<rt::TextLine> lines = form.Picture1->lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const rt::TextLine& line = lines[i];
        if (line.empty()) {
            continue;
        }
        const int colour = line.runs.front().colourIndex;
        for (const rt::TextRun& run : line.runs) {
            if (run.colourIndex != colour) {
                return QStringLiteral("board line %1 \"%2\" mixes colours")
                    .arg(i + 1)
                    .arg(line.text());
            }
        }
        const auto known = kBoardLines.find(colour);
        if (known == kBoardLines.end() || !known->second.contains(line.text())) {
            return QStringLiteral("board line %1 \"%2\" in colour %3 is no line of the scripts")
                .arg(i + 1)
                .arg(line.text())
                .arg(colour);
        }
    }
    return {};
}

// ---- transposition

constexpr int kBlack = rt::index(rt::Colour::Black);
constexpr QRgb kSolutionGreen = rt::fromColourValue(0x00008000);

// One line of a box, as its text and the colour index of each run.
struct Shown {
    QString text;
    QList<int> colours;
};

std::vector<Shown> shownLines(const rt::Box& box) {
    std::vector<Shown> out;
    for (const rt::TextLine& line : box.lines()) {
        Shown shown{line.text(), {}};
        for (const rt::TextRun& run : line.runs) {
            shown.colours << run.colourIndex;
        }
        out.push_back(shown);
    }
    return out;
}

// A box that shows nothing, or exactly `text` on its first line in one of the colours.
QString checkTerm(const rt::Box& box, const QString& name, transposition::Text text,
                  QList<int> colours) {
    const std::vector<Shown> lines = shownLines(box);
    if (lines.empty()) {
        return {};
    }
    if (lines.size() != 1 || text.empty() || lines[0].text != str(text) ||
        lines[0].colours.size() != 1 || !colours.contains(lines[0].colours.front())) {
        return QStringLiteral("%1 shows \"%2\" where the example has \"%3\"")
            .arg(name, box.allText(), str(text));
    }
    return {};
}

QString checkDefinition(const rt::Box& box, const transposition::Move& move) {
    const std::vector<Shown> lines = shownLines(box);
    if (lines.empty()) {
        return {};
    }
    const int c1 = rt::index(move.c1);
    const int c2 = rt::index(move.c2);
    const bool right = lines.size() == 3 &&
                       lines[0].text == str(move.sidePhrase) + str(move.t1) + str(move.movePhrase) +
                                            str(move.t2) + str(transposition::kBecomes) &&
                       lines[0].colours == QList<int>{kBlack, c1, kBlack, c2, kBlack} &&
                       lines[1].text == str(transposition::kThatIs) &&
                       lines[1].colours == QList<int>{kBlack} &&
                       lines[2].text == str(transposition::kDefinition) &&
                       lines[2].colours == QList<int>{rt::index(transposition::kDefinitionColour)};
    return right ? QString() : QStringLiteral("definition box \"%1\"").arg(box.allText());
}

QString checkTranspositionImpl(const Form4& form) {
    using namespace transposition;
    if (form.reidai == 0) {
        std::vector<const rt::Box*> boxes(form.Picture1.begin(), form.Picture1.end());
        boxes.insert(boxes.end(), form.Picture3.begin(), form.Picture3.end());
        boxes.insert(boxes.end(), form.Picture4.begin(), form.Picture4.end());
        boxes.insert(boxes.end(), {form.Picture2, form.Picture5});
        for (const rt::Box* box : boxes) {
            if (!box->runs().empty()) {
                return QStringLiteral("\"%1\" shown before any example").arg(box->allText());
            }
        }
        return {};
    }
    if (!isExample(form.reidai)) {
        return QStringLiteral("example %1").arg(form.reidai);
    }
    const Example& example = forExample(kExamples, form.reidai);
    const Move& move = forExample(kMoves, form.reidai);
    for (std::size_t i = 0; i < kExampleRowBoxes; ++i) {
        const QList<int> colours =
            i == move.a ? QList<int>{kBlack, rt::index(move.c1)} : QList<int>{kBlack};
        if (QString wrong = checkTerm(*form.Picture1[i], QStringLiteral("Picture1(%1)").arg(i),
                                      example.row[i], colours);
            !wrong.isEmpty()) {
            return wrong;
        }
    }
    const auto& intermediate = forExample(kIntermediate, form.reidai);
    for (std::size_t i = 0; i < kIntermediateRowBoxes; ++i) {
        const int colour = intermediate[i].addedToBothSides ? rt::index(kAddedColour) : kBlack;
        if (QString wrong = checkTerm(*form.Picture3[i], QStringLiteral("Picture3(%1)").arg(i),
                                      intermediate[i].text, {colour});
            !wrong.isEmpty()) {
            return wrong;
        }
    }
    const auto& collected = forExample(kCollected, form.reidai);
    for (std::size_t i = 0; i < kCollectedRowBoxes; ++i) {
        const QList<int> colours =
            i == move.b ? QList<int>{kBlack, rt::index(move.c2)} : QList<int>{kBlack};
        if (QString wrong = checkTerm(*form.Picture4[i], QStringLiteral("Picture4(%1)").arg(i),
                                      collected[i], colours);
            !wrong.isEmpty()) {
            return wrong;
        }
    }
    const auto& solution = form.Picture2->runs();
    if (!solution.empty() && (form.Picture2->allText() != str(example.solution) ||
                              solution.size() != 1 || solution.front().rgb != kSolutionGreen)) {
        return QStringLiteral("solution line \"%1\"").arg(form.Picture2->allText());
    }
    return checkDefinition(*form.Picture5, move);
}

// ---- opening state

std::vector<const rt::Box*> textBoxesOf(rt::Screen& screen) {
    if (auto* balanceForm = qobject_cast<Form2*>(&screen)) {
        return {balanceForm->Picture14, balanceForm->Picture15, balanceForm->Picture16,
                balanceForm->Picture17};
    }
    if (auto* board = qobject_cast<Form3*>(&screen)) {
        return {board->Picture1};
    }
    if (auto* examples = qobject_cast<Form4*>(&screen)) {
        std::vector<const rt::Box*> boxes(examples->Picture1.begin(), examples->Picture1.end());
        boxes.insert(boxes.end(), examples->Picture3.begin(), examples->Picture3.end());
        boxes.insert(boxes.end(), examples->Picture4.begin(), examples->Picture4.end());
        boxes.insert(boxes.end(), {examples->Picture2, examples->Picture5});
        return boxes;
    }
    return {};
}

QWidget* firstFocusOf(rt::Screen& screen) {
    if (auto* balanceForm = qobject_cast<Form2*>(&screen)) {
        return balanceForm->Command1;
    }
    if (auto* board = qobject_cast<Form3*>(&screen)) {
        return board->Command1;
    }
    if (auto* examples = qobject_cast<Form4*>(&screen)) {
        return examples->Command1;
    }
    return nullptr;
}

QString checkOpeningVariables(rt::Screen& screen) {
    if (auto* balanceForm = qobject_cast<Form2*>(&screen)) {
        const bool fresh = balanceForm->keisan == 0 && balanceForm->hidari_kosu == 0 &&
                           balanceForm->migi_kosu == 0 && balanceForm->msg.isEmpty() &&
                           !balanceForm->Picture1->hasImage();
        return fresh ? QString() : QStringLiteral("balance screen opens with an earlier state");
    }
    if (auto* board = qobject_cast<Form3*>(&screen)) {
        const bool fresh =
            board->mondai == 0 && board->kaisu == 0 && board->houhou == 0 && board->kazu.isEmpty();
        return fresh ? QString() : QStringLiteral("blackboard opens with an earlier state");
    }
    if (auto* examples = qobject_cast<Form4*>(&screen)) {
        return examples->reidai == 0 ? QString()
                                     : QStringLiteral("transposition screen opens with an example");
    }
    return QStringLiteral("\"%1\" is no lesson screen").arg(screen.windowTitle());
}

}  // namespace

QString checkMenu(const Form1& menu) {
    return checkMenuImpl(menu);
}

QString checkBalance(Form2& form) {
    return checkBalanceImpl(form);
}

QString checkBlackboard(const Form3& form) {
    return checkBlackboardImpl(form);
}

QString checkTransposition(const Form4& form) {
    return checkTranspositionImpl(form);
}

QString checkLesson(rt::Screen& screen) {
    if (auto* balanceForm = qobject_cast<Form2*>(&screen)) {
        return checkBalance(*balanceForm);
    }
    if (auto* board = qobject_cast<Form3*>(&screen)) {
        return checkBlackboard(*board);
    }
    if (auto* examples = qobject_cast<Form4*>(&screen)) {
        return checkTransposition(*examples);
    }
    return QStringLiteral("\"%1\" is no lesson screen").arg(screen.windowTitle());
}

QString checkOpening(rt::Screen& screen) {
    if (QString wrong = checkOpeningVariables(screen); !wrong.isEmpty()) {
        return wrong;
    }
    for (const rt::Box* box : textBoxesOf(screen)) {
        if (!box->runs().empty()) {
            return QStringLiteral("\"%1\" left from an earlier visit").arg(box->allText());
        }
    }
    if (auto* balanceForm = qobject_cast<Form2*>(&screen)) {
        for (int g = 0; g < pictures::kGridCount; ++g) {
            for (const rt::Box* slot : balanceForm->grid(static_cast<balance::Grid>(g))) {
                if (slot->hasImage()) {
                    return QStringLiteral("fruit left from an earlier visit");
                }
            }
        }
    }
    if (screen.focusWidget() != firstFocusOf(screen)) {
        return QStringLiteral("\"%1\" opens with the focus elsewhere than on Command1")
            .arg(screen.windowTitle());
    }
    return {};
}

LiveObjects liveObjects() {
    LiveObjects live;
    live.widgets = QApplication::allWidgets().size();
    live.objects = 1 + QCoreApplication::instance()->findChildren<QObject*>().size();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        live.objects += 1 + window->findChildren<QObject*>().size();
    }
    live.windows = QGuiApplication::allWindows().size();
    return live;
}

QString describe(const LiveObjects& live) {
    return QStringLiteral("%1 widgets, %2 objects, %3 windows")
        .arg(live.widgets)
        .arg(live.objects)
        .arg(live.windows);
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

}  // namespace reliability
