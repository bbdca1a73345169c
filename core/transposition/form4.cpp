/*
 * Builds the transposition screen's buttons and borderless panel boxes from kLayout, then fills
 * them with the entries for the chosen example. The constructor looks up each panel row's boxes by
 * the names "Picture1(0)", "Picture1(1)" and so on into arrays, and wires the eight buttons to
 * their handlers. The example buttons set the shared reidai through presentExample and clear every
 * area. Command5 to Command8 each clear their own area first, then write only if isExample accepts
 * reidai. Their text comes from the kExamples, kIntermediate, kCollected and kMoves tables through
 * forExample.
 */
#include "core/transposition/form4.h"

#include <stdexcept>
#include <string>

namespace transposition {

namespace {

using core::Face;

constexpr core::Rgb kWindowBack = core::fromColourValue(0x00FFC0FF);
constexpr core::Rgb kPanel = core::fromColourValue(0x00C0FFFF);
constexpr core::Rgb kBandFill = core::fromColourValue(0x00808000);
constexpr core::Rgb kBandBorder = core::fromColourValue(0x00404000);
constexpr core::Rgb kPanelBorder = core::fromColourValue(0x00008080);
constexpr core::Rgb kSolutionText = core::fromColourValue(0x00008000);
constexpr core::Rgb kBlackText = core::fromColourValue(0x00000000);
constexpr int kBandBorderWidth = 3;
constexpr int kPanelBorderWidth = 2;
// A colour index, not an Rgb; after each coloured print the box's pen is set back to it so later
// text comes out black.
constexpr int kBlack = core::index(core::Colour::Black);

constexpr core::FontSpec kButtonFont{Face::Gothic, 14.25, true};
constexpr core::FontSpec kSolutionButtonFont{Face::Gothic, 12, true};
constexpr core::FontSpec kRowFont{Face::Gothic, 26.25, false};
constexpr core::FontSpec kIntermediateFont{Face::Gothic, 24, false};
constexpr core::FontSpec kSolutionFont{Face::Gothic, 24, false};
constexpr core::FontSpec kDefinitionFont{Face::Gothic, 20.25, false};

// The messages, read from the top of the panel down: the example, the property of equality
// that solves it, equation ①, the collected equation and what transposition is.
constexpr std::array<core::Text, 5> kReadingOrder{"Picture1", "Picture2", "Picture3", "Picture4",
                                                  "Picture5"};

// A linear search over kReadingOrder, so "Picture3" gives 2. kLayout is constexpr, so a name
// missing from the list throws during constant evaluation and stops the build rather than the
// running program.
constexpr int readingOrder(core::Text name) {
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
        if (kReadingOrder[i] == name) {
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("a panel box with no place in the reading order");
}

// Every box is borderless on the panel's colour, so its text seems written on the panel, and
// each is part of a message; a row's boxes, one per term, make one message, read left to right.
constexpr core::LayoutRow panelBox(core::Text name, int element, const core::Twips& place,
                                   const core::FontSpec& font, int tabIndex,
                                   core::Rgb text = kBlackText) {
    // Every box of one row gets the same reading-order number, and element marks its place within
    // that row.
    return core::message(
        core::element(core::box(name, place, font, kPanel, text, core::Border::None, tabIndex),
                      element),
        readingOrder(name));
}

// Used for Picture2 and Picture5, which are single boxes and not split into terms.
constexpr core::LayoutRow panelBox(core::Text name, const core::Twips& place,
                                   const core::FontSpec& font, int tabIndex,
                                   core::Rgb text = kBlackText) {
    return core::message(core::box(name, place, font, kPanel, text, core::Border::None, tabIndex),
                         readingOrder(name));
}

// Rows run from the top of the stack down: the buttons, then the boxes, and touching boxes of
// a row with the higher index on top, then the panel and the band.
// clang-format off
constexpr std::array kLayout{
    core::button("Command2", "例題１を提示", {1080, 360, 1935, 495}, kButtonFont, 20),
    core::button("Command3", "例題２を提示", {3240, 360, 1935, 495}, kButtonFont, 21),
    core::button("Command4", "例題３を提示", {5400, 360, 1935, 495}, kButtonFont, 22),
    core::button("Command1", "メニューに戻る", {8400, 360, 2655, 495}, kButtonFont, 0),
    core::button("Command5", "解き方表示（等式の性質）", {120, 2640, 3135, 495}, kSolutionButtonFont, 23),
    core::button("Command6", "途中の式①を表示", {120, 3960, 3135, 495}, kButtonFont, 24),
    core::button("Command7", "①式をまとめる", {120, 5280, 3135, 495}, kButtonFont, 25),
    core::button("Command8", "移項とは何かを              表示する", {120, 6840, 3135, 735}, kButtonFont, 26),

    panelBox("Picture1", 4, {9120, 1560, 1335, 615}, kRowFont, 16),
    panelBox("Picture1", 3, {7800, 1560, 1335, 615}, kRowFont, 4),
    panelBox("Picture1", 2, {6960, 1560,  615, 615}, kRowFont, 3),
    panelBox("Picture1", 1, {5520, 1560, 1335, 615}, kRowFont, 2),
    panelBox("Picture1", 0, {4200, 1560, 1335, 615}, kRowFont, 1),

    panelBox("Picture2", {3960, 2760, 6495, 615}, kSolutionFont, 5, kSolutionText),

    panelBox("Picture3", 6, {10440, 3960, 1215, 615}, kIntermediateFont, 17),
    panelBox("Picture3", 5, { 9240, 3960, 1215, 615}, kIntermediateFont, 11),
    panelBox("Picture3", 4, { 8040, 3960, 1215, 615}, kIntermediateFont, 10),
    panelBox("Picture3", 3, { 7320, 3960,  615, 615}, kRowFont, 9),
    panelBox("Picture3", 2, { 6000, 3960, 1215, 615}, kIntermediateFont, 8),
    panelBox("Picture3", 1, { 4800, 3960, 1215, 615}, kIntermediateFont, 7),
    panelBox("Picture3", 0, { 3600, 3960, 1215, 615}, kIntermediateFont, 6),

    panelBox("Picture4", 4, {9000, 5280, 1335, 615}, kRowFont, 18),
    panelBox("Picture4", 3, {7680, 5280, 1335, 615}, kRowFont, 15),
    panelBox("Picture4", 2, {6960, 5280,  615, 615}, kRowFont, 14),
    panelBox("Picture4", 1, {5520, 5280, 1335, 615}, kRowFont, 13),
    panelBox("Picture4", 0, {4200, 5280, 1335, 615}, kRowFont, 12),

    panelBox("Picture5", {3480, 6600, 8175, 1575}, kDefinitionFont, 19),

    core::shape("Shape2", {3360, 1320, 8415, 7095}, core::ShapeKind::Rectangle, kPanel, kPanelBorder, kPanelBorderWidth),
    core::shape("Shape1", {720, 120, 10695, 975}, core::ShapeKind::Rectangle, kBandFill, kBandBorder, kBandBorderWidth),
};
// clang-format on

// Cleared first, so the text stands at the box's top-left corner.
void write(core::Box& box, Text text) {
    box.cls();
    // Empty text is skipped, so a term slot with nothing in it stays a cleared, blank box.
    if (!text.empty()) {
        box.print(text);
    }
}

// Prints even empty text. The pen goes back to black afterwards so the next plain write to this
// box is not coloured.
void writeInColour(core::Box& box, Text text, core::Colour colour) {
    box.cls();
    box.setColourIndex(core::index(colour));
    box.print(text);
    box.setColourIndex(kBlack);
}

template <std::size_t N>
void clearRow(const std::array<core::Box*, N>& boxes) {
    for (core::Box* box : boxes) {
        box->cls();
    }
}

}  // namespace

// Asks boxNamed for name(0) to name(N-1); for example, boxRow<5>("Picture1") looks up
// "Picture1(0)" through "Picture1(4)".
template <std::size_t N>
Form4::BoxRow<N> Form4::boxRow(core::Text name) {
    BoxRow<N> boxes{};
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = &boxNamed(std::string(name) + '(' + std::to_string(i) + ')');
    }
    return boxes;
}

// The base Form is built from kLayout before the members, so the boxes exist when the row lookups
// below run. Command8 is also made the cancel button.
Form4::Form4(core::Shell& shell)
    : core::Form("移項の意味", kWindowBack, kLayout, shell),
      Picture1(boxRow<kExampleRowBoxes>("Picture1")),
      Picture2(boxNamed("Picture2")),
      Picture3(boxRow<kIntermediateRowBoxes>("Picture3")),
      Picture4(boxRow<kCollectedRowBoxes>("Picture4")),
      Picture5(boxNamed("Picture5")) {
    onClick("Command1", &Form4::Command1_Click);
    onClick("Command2", &Form4::Command2_Click);
    onClick("Command3", &Form4::Command3_Click);
    onClick("Command4", &Form4::Command4_Click);
    onClick("Command5", &Form4::Command5_Click);
    onClick("Command6", &Form4::Command6_Click);
    onClick("Command7", &Form4::Command7_Click);
    onClick("Command8", &Form4::Command8_Click);
    setCancelButton("Command8");
}

void Form4::Command1_Click() {
    shell().unload(*this);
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

// Every area is cleared so nothing of an earlier example remains. One loop clears both Picture1
// and Picture4, which relies on Picture4 having at least kExampleRowBoxes boxes; kLayout gives
// each row five.
void Form4::presentExample(std::int16_t n) {
    reidai = n;
    for (std::size_t i = 0; i < kExampleRowBoxes; ++i) {
        Picture1[i]->cls();
        Picture4[i]->cls();
    }
    Picture2.cls();
    Picture5.cls();
    clearRow(Picture3);

    // Only the example row is written; the other areas stay empty until their buttons are pressed.
    const Example& example = forExample(kExamples, n);
    for (std::size_t i = 0; i < kExampleRowBoxes; ++i) {
        write(*Picture1[i], example.row[i]);
    }
}

// The box is cleared before the check, so with no example presented the press just leaves it
// blank.
void Form4::Command5_Click() {
    Picture2.cls();
    if (!isExample(reidai)) {
        return;
    }
    Picture2.print(forExample(kExamples, reidai).solution);
}

void Form4::Command6_Click() {
    clearRow(Picture3);
    if (!isExample(reidai)) {
        return;
    }
    const auto& row = forExample(kIntermediate, reidai);
    for (std::size_t i = 0; i < kIntermediateRowBoxes; ++i) {
        // A term marked addedToBothSides is drawn in kAddedColour, and all the others in black.
        if (row[i].addedToBothSides) {
            writeInColour(*Picture3[i], row[i].text, kAddedColour);
        } else {
            write(*Picture3[i], row[i].text);
        }
    }
}

void Form4::Command7_Click() {
    clearRow(Picture4);
    if (!isExample(reidai)) {
        return;
    }
    const auto& row = forExample(kCollected, reidai);
    for (std::size_t i = 0; i < kCollectedRowBoxes; ++i) {
        write(*Picture4[i], row[i]);
    }
}

// Picture1 and Picture4 are not cleared here. Only box a of the first and box b of the second are
// rewritten, so Picture4 shows just that one box unless Command7 filled the row earlier.
void Form4::Command8_Click() {
    Picture2.cls();
    Picture5.cls();
    clearRow(Picture3);
    if (!isExample(reidai)) {
        return;
    }
    const Move& move = forExample(kMoves, reidai);
    // The same texts and colours, t1 in c1 and t2 in c2, reappear in Picture5's sentence below.
    writeInColour(*Picture1[move.a], move.t1, move.c1);
    writeInColour(*Picture4[move.b], move.t2, move.c2);

    core::Box& box = Picture5;
    // The four printStay calls build one run of alternating colours, and the pen returns to kBlack
    // after each coloured piece.
    box.printStay(move.sidePhrase);
    box.setColourIndex(core::index(move.c1));
    box.printStay(move.t1);
    box.setColourIndex(kBlack);
    box.printStay(move.movePhrase);
    box.setColourIndex(core::index(move.c2));
    box.printStay(move.t2);
    box.setColourIndex(kBlack);
    // After the joined pieces come kBecomes and kThatIs, then kDefinition in kDefinitionColour.
    // The pen ends on black.
    box.print(kBecomes);
    box.print(kThatIs);
    box.setColourIndex(core::index(kDefinitionColour));
    box.print(kDefinition);
    box.setColourIndex(kBlack);
}

}  // namespace transposition
