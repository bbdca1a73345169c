/*
 * Form4 builds the transposition screen in its constructor from the fixed place tables below, then
 * each button handler clears the boxes it owns and writes the transposition tables' texts for the
 * example held in reidai. Command2–Command4 set reidai through presentExample and wipe every box
 * before filling the example row. Command5–Command8 read reidai and, while it is not 1–3 (it
 * starts at 0), only clear their boxes. Command8 recolours the moved term in Picture1 and Picture4
 * and writes the explaining sentence into Picture5; a bare Esc presses it too.
 */
#include "transposition/form4.h"

#include <QKeyEvent>

namespace {

using transposition::Text;

constexpr QRgb kWindowBack = rt::fromColourValue(0x00FFC0FF);
constexpr QRgb kPanel = rt::fromColourValue(0x00C0FFFF);
constexpr QRgb kSolutionText = rt::fromColourValue(0x00008000);
constexpr QRgb kBlackText = rt::fromColourValue(0x00000000);
constexpr int kBlack = rt::index(rt::Colour::Black);

constexpr rt::ShapeStyle kBandStyle{rt::ShapeKind::Rectangle, rt::fromColourValue(0x00808000),
                                    rt::fromColourValue(0x00404000), 3};
constexpr rt::ShapeStyle kPanelStyle{rt::ShapeKind::Rectangle, kPanel,
                                     rt::fromColourValue(0x00008080), 2};

constexpr double kButtonPoints = 14.25;
constexpr double kSolutionButtonPoints = 12;
constexpr double kRowPoints = 26.25;
constexpr double kIntermediatePoints = 24;
constexpr double kSolutionPoints = 24;
constexpr double kDefinitionPoints = 20.25;

// A box's place in twips and the point size its text is drawn at.
struct BoxPlace {
    rt::Twips place;
    double points;
};

// clang-format off
constexpr std::array<BoxPlace, transposition::kExampleRowBoxes> kExampleRow{{
    {{4200, 1560, 1335, 615}, kRowPoints},
    {{5520, 1560, 1335, 615}, kRowPoints},
    {{6960, 1560,  615, 615}, kRowPoints},
    {{7800, 1560, 1335, 615}, kRowPoints},
    {{9120, 1560, 1335, 615}, kRowPoints},
}};

// Index 3 holds the equals sign, so it is narrower and drawn at row points, like index 2 of the
// other two rows.
constexpr std::array<BoxPlace, transposition::kIntermediateRowBoxes> kIntermediateRow{{
    {{ 3600, 3960, 1215, 615}, kIntermediatePoints},
    {{ 4800, 3960, 1215, 615}, kIntermediatePoints},
    {{ 6000, 3960, 1215, 615}, kIntermediatePoints},
    {{ 7320, 3960,  615, 615}, kRowPoints},
    {{ 8040, 3960, 1215, 615}, kIntermediatePoints},
    {{ 9240, 3960, 1215, 615}, kIntermediatePoints},
    {{10440, 3960, 1215, 615}, kIntermediatePoints},
}};

constexpr std::array<BoxPlace, transposition::kCollectedRowBoxes> kCollectedRow{{
    {{4200, 5280, 1335, 615}, kRowPoints},
    {{5520, 5280, 1335, 615}, kRowPoints},
    {{6960, 5280,  615, 615}, kRowPoints},
    {{7680, 5280, 1335, 615}, kRowPoints},
    {{9000, 5280, 1335, 615}, kRowPoints},
}};

constexpr BoxPlace kSolutionLine{{3960, 2760, 6495, 615}, kSolutionPoints};
constexpr BoxPlace kDefinitionBox{{3480, 6600, 8175, 1575}, kDefinitionPoints};
// clang-format on

QString toQString(Text text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Every box shares the panel back, no border and a non-bold Gothic face; only the text colour
// varies, and Picture2 alone passes kSolutionText.
rt::Box* makeBox(QWidget* parent, const BoxPlace& box, QRgb text = kBlackText) {
    return new rt::Box(parent, box.place,
                       {kPanel, text, rt::Border::None, {rt::Face::Gothic, box.points, false}});
}

template <std::size_t N>
std::array<rt::Box*, N> makeRow(QWidget* parent, const std::array<BoxPlace, N>& row) {
    std::array<rt::Box*, N> boxes{};
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = makeBox(parent, row[i]);
    }
    return boxes;
}

// Cleared first, so the text stands at the box's top-left corner.
void write(rt::Box& box, Text text) {
    // kEmpty entries skip the print, so such a box stays blank after the clear.
    box.cls();
    if (!text.empty()) {
        box.print(toQString(text));
    }
}

// Black is restored afterwards because write prints in whatever colour index the box holds;
// without the reset, a later write into this box would keep the highlight colour.
void writeInColour(rt::Box& box, Text text, rt::Colour colour) {
    box.cls();
    box.setColourIndex(rt::index(colour));
    box.print(toQString(text));
    box.setColourIndex(kBlack);
}

template <std::size_t N>
void clearRow(const std::array<rt::Box*, N>& boxes) {
    for (rt::Box* box : boxes) {
        box->cls();
    }
}

}  // namespace

Form4::Form4() : rt::Screen(QStringLiteral("移項の意味"), kWindowBack) {
    const rt::FontSpec buttonFont{rt::Face::Gothic, kButtonPoints, true};

    // Shape1 is the band behind the four top buttons and Shape2 the panel behind the rows and
    // sentence boxes; both are stacked last, beneath every other control.
    Shape1 = new rt::Shape(this, {720, 120, 10695, 975}, kBandStyle);
    Command2 =
        new rt::Button(this, QStringLiteral("例題１を提示"), {1080, 360, 1935, 495}, buttonFont);
    Command3 =
        new rt::Button(this, QStringLiteral("例題２を提示"), {3240, 360, 1935, 495}, buttonFont);
    Command4 =
        new rt::Button(this, QStringLiteral("例題３を提示"), {5400, 360, 1935, 495}, buttonFont);
    Command1 =
        new rt::Button(this, QStringLiteral("メニューに戻る"), {8400, 360, 2655, 495}, buttonFont);
    Shape2 = new rt::Shape(this, {3360, 1320, 8415, 7095}, kPanelStyle);
    Picture1 = makeRow(this, kExampleRow);
    Command5 =
        new rt::Button(this, QStringLiteral("解き方表示（等式の性質）"), {120, 2640, 3135, 495},
                       {rt::Face::Gothic, kSolutionButtonPoints, true});
    Picture2 = makeBox(this, kSolutionLine, kSolutionText);
    Command6 =
        new rt::Button(this, QStringLiteral("途中の式①を表示"), {120, 3960, 3135, 495}, buttonFont);
    Picture3 = makeRow(this, kIntermediateRow);
    Command7 =
        new rt::Button(this, QStringLiteral("①式をまとめる"), {120, 5280, 3135, 495}, buttonFont);
    Picture4 = makeRow(this, kCollectedRow);
    Command8 = new rt::Button(this, QStringLiteral("移項とは何かを              表示する"),
                              {120, 6840, 3135, 735}, buttonFont);
    Picture5 = makeBox(this, kDefinitionBox);

    // Touching boxes of a row overlap by one pixel, the higher index on top.
    rt::stackTopFirst({Command2,    Command3,    Command4,    Command1,    Command5,    Command6,
                       Command7,    Command8,    Picture1[4], Picture1[3], Picture1[2], Picture1[1],
                       Picture1[0], Picture2,    Picture3[6], Picture3[5], Picture3[4], Picture3[3],
                       Picture3[2], Picture3[1], Picture3[0], Picture4[4], Picture4[3], Picture4[2],
                       Picture4[1], Picture4[0], Picture5,    Shape2,      Shape1});
    rt::setTabOrder({Command1,    Picture1[0], Picture1[1], Picture1[2], Picture1[3], Picture2,
                     Picture3[0], Picture3[1], Picture3[2], Picture3[3], Picture3[4], Picture3[5],
                     Picture4[0], Picture4[1], Picture4[2], Picture4[3], Picture1[4], Picture3[6],
                     Picture4[4], Picture5,    Command2,    Command3,    Command4,    Command5,
                     Command6,    Command7,    Command8});
    // Command1 takes the focus when the screen opens, and it also leads the tab order set above.
    setFocusAtOpen(Command1);

    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form4::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form4::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form4::Command8_Click);
}

void Form4::keyPressEvent(QKeyEvent* event) {
    // Only an unmodified Esc is taken and accepted here; with any modifier, or any other key, the
    // event goes on to rt::Screen.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // click() runs Command8_Click through the connection made in the constructor, exactly as a
        // mouse press would.
        Command8->click();
        return;
    }
    rt::Screen::keyPressEvent(event);
}

void Form4::Command1_Click() {
    unload();
}

void Form4::Command2_Click() {
    presentExample(1);
}
void Form4::Command3_Click() {
    presentExample(2);
}
void Form4::Command4_Click() {
    presentExample(3);
}

// n must be 1, 2 or 3: forExample indexes each table at n − 1 without a check.
void Form4::presentExample(std::int16_t n) {
    reidai = n;
    // One loop clears Picture1 and Picture4 together, which holds only while kExampleRowBoxes
    // equals kCollectedRowBoxes (both 5).
    for (std::size_t i = 0; i < transposition::kExampleRowBoxes; ++i) {
        Picture1[i]->cls();
        Picture4[i]->cls();
    }
    Picture2->cls();
    Picture5->cls();
    clearRow(Picture3);

    const transposition::Example& example = transposition::forExample(transposition::kExamples, n);
    // For example 2 the row is {kEmpty, 8χ, ＝, 5χ, −21}, so Picture1[0] stays blank and the
    // equation starts one box to the right.
    for (std::size_t i = 0; i < transposition::kExampleRowBoxes; ++i) {
        write(*Picture1[i], example.row[i]);
    }
}

void Form4::Command5_Click() {
    // The clear comes before the guard, so a repeated press does not stack lines, and with reidai
    // 0 the box simply ends empty.
    Picture2->cls();
    if (!transposition::isExample(reidai)) {
        return;
    }
    Picture2->print(
        toQString(transposition::forExample(transposition::kExamples, reidai).solution));
}

void Form4::Command6_Click() {
    clearRow(Picture3);
    if (!transposition::isExample(reidai)) {
        return;
    }
    const auto& row = transposition::forExample(transposition::kIntermediate, reidai);
    for (std::size_t i = 0; i < transposition::kIntermediateRowBoxes; ++i) {
        // For example 1, boxes 2 and 5 (＋１５) are flagged and drawn in kAddedColour; box 6 is
        // kEmpty and is left blank by write.
        if (row[i].addedToBothSides) {
            writeInColour(*Picture3[i], row[i].text, transposition::kAddedColour);
        } else {
            write(*Picture3[i], row[i].text);
        }
    }
}

void Form4::Command7_Click() {
    clearRow(Picture4);
    if (!transposition::isExample(reidai)) {
        return;
    }
    const auto& row = transposition::forExample(transposition::kCollected, reidai);
    for (std::size_t i = 0; i < transposition::kCollectedRowBoxes; ++i) {
        write(*Picture4[i], row[i]);
    }
}

void Form4::Command8_Click() {
    // Picture1 and Picture4 are not cleared here, since one box of each is only recoloured; if
    // Command7 was never pressed, Picture4 shows just the moved term.
    Picture2->cls();
    Picture5->cls();
    clearRow(Picture3);
    if (!transposition::isExample(reidai)) {
        return;
    }
    const transposition::Move& move = transposition::forExample(transposition::kMoves, reidai);
    // For example 1, a = 1 redraws −15 in light red in Picture1[1] and b = 4 draws +15 in light
    // blue in Picture4[4]; movesMatchRows guarantees these texts equal what the rows already show.
    writeInColour(*Picture1[move.a], move.t1, move.c1);
    writeInColour(*Picture4[move.b], move.t2, move.c2);

    rt::Box& box = *Picture5;
    // The first sentence is pieced together with printStay, each coloured term between a colour
    // change and a reset to black; for example 1 it reads 左辺の項, −15 in light red, が右辺にくると, +15 in
    // light blue, then になる。 through print.
    box.printStay(toQString(move.sidePhrase));
    box.setColourIndex(rt::index(move.c1));
    box.printStay(toQString(move.t1));
    box.setColourIndex(kBlack);
    box.printStay(toQString(move.movePhrase));
    box.setColourIndex(rt::index(move.c2));
    box.printStay(toQString(move.t2));
    box.setColourIndex(kBlack);
    box.print(toQString(transposition::kBecomes));
    box.print(toQString(transposition::kThatIs));
    // The definition alone is drawn in kDefinitionColour, and black is restored so the next text
    // printed in the box starts in black.
    box.setColourIndex(rt::index(transposition::kDefinitionColour));
    box.print(toQString(transposition::kDefinition));
    box.setColourIndex(kBlack);
}
