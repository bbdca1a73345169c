/*
 * Builds the balance screen from a constant table of controls and drives the pans through the
 * click handlers. At compile time, buildLayout lists every control in stacking order with its tab
 * index. The constructor binds named boxes and slot grids, loads the image holders, groups each
 * keypad for screen readers and wires the clicks. A start button sets the mode and equal pan
 * counts. A key press changes one pan's count through press(), then redraws: syoukyo blanks every
 * slot, placeFruit fills the two grids for the chosen tilt, and the balance box copies a drawing
 * from a holder. The mode and both counts live in keisan, hidari_kosu and migi_kosu, which every
 * redraw and the read-out read back.
 */
#include "core/balance/form2.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/slot_grids.h"
#include "core/balance/scene_words.h"

namespace balance {

namespace {

using core::Face;
using core::Picture;

// Window caption, handed to core::Form along with the window back colour and the layout rows.
constexpr core::Text kCaption = "両辺加減乗除する";

// Several parts share a colour value: the window back, the left phrase back and the left label
// back are all 0x00FFC0C0.
constexpr core::Rgb kWindowBack = core::fromColourValue(0x00FFC0C0);
constexpr core::Rgb kWhite = core::fromColourValue(0x00FFFFFF);
constexpr core::Rgb kBlack = core::fromColourValue(0x00000000);
constexpr core::Rgb kRightPhraseBack = core::fromColourValue(0x0080FF80);
constexpr core::Rgb kRightPhraseText = core::fromColourValue(0x00008000);
constexpr core::Rgb kLeftPhraseBack = core::fromColourValue(0x00FFC0C0);
constexpr core::Rgb kLeftPhraseText = core::fromColourValue(0x00800000);
constexpr core::Rgb kReadOutBack = core::fromColourValue(0x00FFC0FF);
constexpr core::Rgb kReadOutText = core::fromColourValue(0x000000C0);
constexpr core::Rgb kCaptionBack = core::fromColourValue(0x00C0FFC0);
constexpr core::Rgb kCaptionText = core::fromColourValue(0x000000FF);
constexpr core::Rgb kRightLabelBack = core::fromColourValue(0x0080FF80);
constexpr core::Rgb kRightLabelText = core::fromColourValue(0x00004000);
constexpr core::Rgb kLeftLabelBack = core::fromColourValue(0x00FFC0C0);
constexpr core::Rgb kLeftLabelText = core::fromColourValue(0x00800000);
constexpr core::Rgb kStartBackdropFill = core::fromColourValue(0x00FFFF80);
constexpr core::Rgb kStartBackdropBorder = core::fromColourValue(0x00808000);
constexpr int kStartBackdropBorderWidth = 3;
constexpr core::Rgb kKeypadBackdropFill = core::fromColourValue(0x00FFC0FF);
constexpr core::Rgb kKeypadBackdropBorder = core::fromColourValue(0x00800080);
constexpr int kKeypadBackdropBorderWidth = 4;

constexpr double kSidePoints = 14.25;  // back, quit and number buttons
constexpr double kStartPoints = 12;
constexpr double kPhrasePoints = 15.75;
constexpr double kReadOutPoints = 21.75;
constexpr double kReadOutButtonPoints = 18;
constexpr double kCaptionPoints = 24;

// Every captioned control uses the bold Gothic face; only the point size differs.
constexpr core::FontSpec boldGothic(double points) {
    return {Face::Gothic, points, true};
}

// The balance box, its slots and its holders name no face of their own.
constexpr core::FontSpec kPlainFont{};

// The balance box's name, also the container that every core::inside row and the constructor's
// Picture1 lookup refer to.
constexpr core::Text kBalanceBox = "Picture1";

// Tab order of the screen, the balance box's slots and holders included.
enum TabIndex : int {
    kTabCommand1,
    kTabPicture1,
    kTabPicture2,
    kTabPicture3,
    kTabCommand2,
    kTabFirstSlot,  // Picture4(0) to Picture9(8), grid by grid
    // The slots take one unbroken run of tab indices: from kTabFirstSlot across kGridCount grids
    // of kSlotsPerGrid each, so Picture10 comes right after the last slot.
    kTabPicture10 = kTabFirstSlot + pictures::kGridCount * kSlotsPerGrid,
    kTabCommand3,
    kTabPicture11,
    kTabCommand4,
    kTabPicture12,
    kTabPicture13,
    kTabCommand5,
    kTabCommand6,
    kTabCommand7,
    kTabCommand8,
    kTabCommand9,
    kTabCommand10,
    kTabCommand11,
    kTabCommand12,
    kTabCommand13,
    kTabCommand14,
    kTabCommand15,
    kTabCommand16,
    kTabCommand17,
    kTabCommand18,
    kTabCommand19,
    kTabCommand20,
    kTabPicture14,
    kTabCommand21,
    kTabPicture15,
    kTabPicture16,
    kTabPicture17,
    kTabCommand22,
    kTabCommand23,
    kTabCommand24,
    kTabCommand25,
    kTabPicture18,
    kTabPicture19,
    kTabPicture20,
};

// The messages in reading order: the caption box over the pans, the balance in words, then the
// read-out.
enum MessageOrder : int { kCaptionMessage, kSceneMessage, kReadOutMessage };

// One row per keypad key: the layout places it with keyPlace(pan, digit), and the constructor
// collects key names by pan for the keypad groups.
struct KeyRow {
    Pan pan;
    int digit;
    core::Text name;
    int tabIndex;
};

// clang-format off
constexpr std::array<KeyRow, 2 * kDigitCount> kKeys{{
    {Pan::Left,  1, "Command3",  kTabCommand3},
    {Pan::Left,  2, "Command4",  kTabCommand4},
    {Pan::Left,  3, "Command5",  kTabCommand5},
    {Pan::Left,  4, "Command6",  kTabCommand6},
    {Pan::Left,  5, "Command7",  kTabCommand7},
    {Pan::Left,  6, "Command8",  kTabCommand8},
    {Pan::Left,  7, "Command9",  kTabCommand9},
    {Pan::Left,  8, "Command10", kTabCommand10},
    {Pan::Left,  9, "Command11", kTabCommand11},
    {Pan::Right, 1, "Command12", kTabCommand12},
    {Pan::Right, 2, "Command13", kTabCommand13},
    {Pan::Right, 3, "Command14", kTabCommand14},
    {Pan::Right, 4, "Command15", kTabCommand15},
    {Pan::Right, 5, "Command16", kTabCommand16},
    {Pan::Right, 6, "Command17", kTabCommand17},
    {Pan::Right, 7, "Command18", kTabCommand18},
    {Pan::Right, 8, "Command19", kTabCommand19},
    {Pan::Right, 9, "Command20", kTabCommand20},
}};
// clang-format on

// Each keypad as screen readers meet it: a group of its pan's keys, named by the label and the
// phrase box on either side of it, which the screen shows as one sentence around the key pressed
// (左に ３ 個のｽｲｶ をのせる). The phrase box's text, and so the name, follows the mode.
struct KeypadGroupRow {
    Pan pan;
    core::Text label;
    core::Text phraseBox;
};

// The label names match the Label1 array elements added in buildLayout (index 0 left, 1 right),
// and the phrase boxes match Picture16 and Picture17.
constexpr std::array<KeypadGroupRow, 2> kKeypadGroups{{
    {Pan::Left, "Label1(0)", "Picture16"},
    {Pan::Right, "Label1(1)", "Picture17"},
}};

// In the order of Grid.
constexpr std::array<core::Text, pictures::kGridCount> kGridNames{
    "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9",
};

// The image holders lie where they cannot be seen: the drawings below the balance box's bottom
// edge, the icons past its left edge under the blank Picture13, which is their only visible
// trace.
struct HolderRow {
    core::Text name;
    core::Twips place;
    core::Border border;
    int tabIndex;
    // The picture the constructor loads into this holder; Picture13 gets Picture::None and stays
    // blank.
    Picture holds;
};

// clang-format off
constexpr std::array<HolderRow, 2> kHoldersAboveSlots{{
    {"Picture13", {-240, 2040, 615, 375},  core::Border::None,   kTabPicture13, Picture::None},
    {"Picture12", {-360, 2040, 615, 375},  core::Border::Sunken, kTabPicture12, pictures::kWatermelon},
}};
// Added after the slots, so these lie beneath them in stacking order.
constexpr std::array<HolderRow, 7> kHoldersBelowSlots{{
    {"Picture2",  {720, 6840, 7215, 5535}, core::Border::Sunken, kTabPicture2,  pictures::kSlightlyTilted},
    {"Picture11", {840, 6720, 7095, 5775}, core::Border::Sunken, kTabPicture11, pictures::kLeftUp},
    {"Picture3",  {840, 6600, 7935, 6015}, core::Border::Sunken, kTabPicture3,  pictures::kLevel},
    {"Picture10", {840, 6840, 6855, 5775}, core::Border::Sunken, kTabPicture10, pictures::kRightUp},
    {"Picture18", {-120, 2040, 375, 375},  core::Border::Sunken, kTabPicture18, pictures::kGreyWatermelon},
    {"Picture19", {-360, 2040, 615, 375},  core::Border::Sunken, kTabPicture19, pictures::kMelon},
    {"Picture20", {-240, 2040, 615, 375},  core::Border::Sunken, kTabPicture20, pictures::kGreyMelon},
}};
// clang-format on

constexpr core::LayoutRow holderRow(const HolderRow& holder) {
    // Every holder sits inside the balance box with a white back and black text, whatever its
    // border.
    return core::inside(kBalanceBox, core::box(holder.name, holder.place, kPlainFont, kWhite,
                                               kBlack, holder.border, holder.tabIndex));
}

// Counts the rows buildLayout adds outside its loops: nine before the keys and seven after.
constexpr std::size_t kSingleControls = 16;
constexpr std::size_t kControlCount = kSingleControls + kKeys.size() + kHoldersAboveSlots.size() +
                                      pictures::kGridCount * kSlotsPerGrid +
                                      kHoldersBelowSlots.size();

// A fixed-size row table filled in order; add uses at(), so one row too many fails constant
// evaluation, and the static_assert below catches one too few.
struct Layout {
    std::array<core::LayoutRow, kControlCount> rows{};
    std::size_t count = 0;

    constexpr void add(const core::LayoutRow& row) { rows.at(count++) = row; }
};

// Every control in stacking order, the first on top within its container.
constexpr Layout buildLayout() {
    using core::box;
    using core::button;
    using core::element;
    using core::label;
    using core::shape;
    Layout l;
    // clang-format off
    l.add(button("Command25", "終了する", {9360, 1800, 2055, 495}, boldGothic(kSidePoints), kTabCommand25));
    l.add(button("Command24", "わり算をスタートする", {8640, 4920, 2775, 495}, boldGothic(kStartPoints), kTabCommand24));
    l.add(button("Command23", "かけ算をスタートする", {8640, 4320, 2775, 495}, boldGothic(kStartPoints), kTabCommand23));
    l.add(button("Command22", "ひき算をスタートする", {8640, 3720, 2775, 495}, boldGothic(kStartPoints), kTabCommand22));
    l.add(box("Picture17", {7440, 1080, 1455, 1455}, boldGothic(kPhrasePoints), kRightPhraseBack, kRightPhraseText, core::Border::None, kTabPicture17));
    l.add(box("Picture16", {3240, 1080, 1455, 1455}, boldGothic(kPhrasePoints), kLeftPhraseBack, kLeftPhraseText, core::Border::None, kTabPicture16));
    l.add(core::message(box("Picture15", {8400, 6720, 3255, 1215}, boldGothic(kReadOutPoints), kReadOutBack, kReadOutText, core::Border::Sunken, kTabPicture15), kReadOutMessage));
    l.add(button("Command21", "左図を式で表す", {8520, 5760, 3015, 735}, boldGothic(kReadOutButtonPoints), kTabCommand21));
    l.add(core::announcedMessage(box("Picture14", {840, 120, 9015, 735}, boldGothic(kCaptionPoints), kCaptionBack, kCaptionText, core::Border::Sunken, kTabPicture14), kCaptionMessage));
    // clang-format on
    // The higher-numbered key lies on top where neighbours overlap.
    for (auto key = kKeys.rbegin(); key != kKeys.rend(); ++key) {
        l.add(button(key->name, digitCaption(key->digit), keyPlace(key->pan, key->digit),
                     boldGothic(kSidePoints), key->tabIndex));
    }
    // clang-format off
    l.add(button("Command2", "たし算をスタートする", {8640, 3120, 2775, 495}, boldGothic(kStartPoints), kTabCommand2));
    l.add(button("Command1", "メニューに戻る", {9360, 1080, 2055, 495}, boldGothic(kSidePoints), kTabCommand1));
    l.add(core::message(box(kBalanceBox, {600, 2880, 7575, 5775}, kPlainFont, kWhite, kBlack, core::Border::Sunken, kTabPicture1), kSceneMessage));
    l.add(shape("Shape2", {8280, 2760, 3495, 5775}, core::ShapeKind::RoundedRectangle, kStartBackdropFill, kStartBackdropBorder, kStartBackdropBorderWidth));
    // Control array elements of Label1, addressed elsewhere as "Label1(1)" and "Label1(0)".
    l.add(element(label("Label1", "　　　右に", {4920, 1080, 735, 1455}, boldGothic(kPhrasePoints), kRightLabelBack, kRightLabelText), 1));
    l.add(element(label("Label1", "　　　左に", {600, 1080, 855, 1455}, boldGothic(kPhrasePoints), kLeftLabelBack, kLeftLabelText), 0));
    // Added after the labels and phrase boxes, so it lies behind them; it spans x 480 to 9015,
    // which covers the left label at 600 through the right phrase box ending at 8895.
    l.add(shape("Shape1", {480, 960, 8535, 1695}, core::ShapeKind::Rectangle, kKeypadBackdropFill, kKeypadBackdropBorder, kKeypadBackdropBorderWidth));
    // clang-format on

    // Inside the balance box.
    for (const HolderRow& holder : kHoldersAboveSlots) {
        // Added before the slots, so these holders lie above them.
        l.add(holderRow(holder));
    }
    // Picture9 on top down to Picture4; in each grid the higher index on top.
    for (int g = pictures::kGridCount - 1; g >= 0; --g) {
        const auto which = static_cast<Grid>(g);
        for (int i = kSlotsPerGrid - 1; i >= 0; --i) {
            // Slots take consecutive tab indices grid by grid; for example, grid 1, slot 2 gets
            // kTabFirstSlot + kSlotsPerGrid + 2.
            const int tab = kTabFirstSlot + g * kSlotsPerGrid + i;
            // The element index is the slot index, so slot i of grid g is the control
            // "kGridNames[g](i)", the name slotName rebuilds in the constructor.
            l.add(core::inside(kBalanceBox, element(box(kGridNames[static_cast<std::size_t>(g)],
                                                        pictures::slotPlace(which, i), kPlainFont,
                                                        kWhite, kBlack, core::Border::None, tab),
                                                    i)));
        }
    }
    for (const HolderRow& holder : kHoldersBelowSlots) {
        l.add(holderRow(holder));
    }
    return l;
}

constexpr Layout kLayout = buildLayout();
// Together with add's bounds check, this makes kControlCount exactly the number of rows
// buildLayout adds.
static_assert(kLayout.count == kLayout.rows.size());

// Builds a slot's control-array name; for example, grid 0, index 3 gives "Picture4(3)".
std::string slotName(Grid grid, int index) {
    return std::string(kGridNames[static_cast<std::size_t>(grid)]) + '(' + std::to_string(index) +
           ')';
}

// Clears the box first, so the phrase shows only the new mode's kPhraseLines lines.
void printLines(core::Box& box, const std::array<core::Text, kPhraseLines>& lines) {
    box.cls();
    for (core::Text line : lines) {
        box.print(line);
    }
}

}  // namespace

// The base is built from kLayout.rows before the members, so each boxNamed lookup below finds a
// control the layout created; every name must match a layout row.
Form2::Form2(core::Shell& shell)
    : core::Form(kCaption, kWindowBack, kLayout.rows, shell),
      Picture14(boxNamed("Picture14")),
      Picture15(boxNamed("Picture15")),
      Picture16(boxNamed("Picture16")),
      Picture17(boxNamed("Picture17")),
      Picture1(boxNamed(kBalanceBox)),
      Picture2(boxNamed("Picture2")),
      Picture3(boxNamed("Picture3")),
      Picture10(boxNamed("Picture10")),
      Picture11(boxNamed("Picture11")),
      Picture12(boxNamed("Picture12")),
      Picture13(boxNamed("Picture13")),
      Picture18(boxNamed("Picture18")),
      Picture19(boxNamed("Picture19")),
      Picture20(boxNamed("Picture20")) {
    // Fills each grid's pointers by name, in the same grid and index order buildLayout used.
    for (int g = 0; g < pictures::kGridCount; ++g) {
        const auto which = static_cast<Grid>(g);
        for (int i = 0; i < kSlotsPerGrid; ++i) {
            grid(which)[static_cast<std::size_t>(i)] = &boxNamed(slotName(which, i));
        }
    }
    // Loads each holder's picture once; later redraws only copy from these holders.
    for (const HolderRow& holder : kHoldersAboveSlots) {
        boxNamed(holder.name).setPicture(holder.holds);
    }
    for (const HolderRow& holder : kHoldersBelowSlots) {
        boxNamed(holder.name).setPicture(holder.holds);
    }

    // Each pan's keys are gathered in kKeys order, digits 1 to 9, and named by that pan's label
    // and phrase box.
    for (const KeypadGroupRow& group : kKeypadGroups) {
        std::vector<core::Text> keys;
        for (const KeyRow& key : kKeys) {
            if (key.pan == group.pan) {
                keys.push_back(key.name);
            }
        }
        const std::array<core::Text, 2> namedBy{group.label, group.phraseBox};
        addGroup(keys, namedBy);
        addKeypad(keys);
    }

    onClick("Command1", &Form2::Command1_Click);
    onClick("Command2", &Form2::Command2_Click);
    onClick("Command3", &Form2::Command3_Click);
    onClick("Command4", &Form2::Command4_Click);
    onClick("Command5", &Form2::Command5_Click);
    onClick("Command6", &Form2::Command6_Click);
    onClick("Command7", &Form2::Command7_Click);
    onClick("Command8", &Form2::Command8_Click);
    onClick("Command9", &Form2::Command9_Click);
    onClick("Command10", &Form2::Command10_Click);
    onClick("Command11", &Form2::Command11_Click);
    onClick("Command12", &Form2::Command12_Click);
    onClick("Command13", &Form2::Command13_Click);
    onClick("Command14", &Form2::Command14_Click);
    onClick("Command15", &Form2::Command15_Click);
    onClick("Command16", &Form2::Command16_Click);
    onClick("Command17", &Form2::Command17_Click);
    onClick("Command18", &Form2::Command18_Click);
    onClick("Command19", &Form2::Command19_Click);
    onClick("Command20", &Form2::Command20_Click);
    onClick("Command21", &Form2::Command21_Click);
    onClick("Command22", &Form2::Command22_Click);
    onClick("Command23", &Form2::Command23_Click);
    onClick("Command24", &Form2::Command24_Click);
    onClick("Command25", &Form2::Command25_Click);
}

// Maps a Grid to its slot member through a table of member pointers, in the same order as
// kGridNames; the value must be below kGridCount.
Form2::Slots& Form2::grid(Grid which) {
    static constexpr std::array<Slots Form2::*, pictures::kGridCount> kMembers{
        &Form2::Picture4, &Form2::Picture5, &Form2::Picture6,
        &Form2::Picture7, &Form2::Picture8, &Form2::Picture9,
    };
    return this->*kMembers[static_cast<std::size_t>(which)];
}

// Fruit::None, and any value without a case, falls through to Picture13, the blank holder, so
// copying from it empties a slot.
const core::Box& Form2::holderOf(Fruit fruit) const {
    switch (fruit) {
        case Fruit::Watermelon:
            return Picture12;
        case Fruit::GreyWatermelon:
            return Picture18;
        case Fruit::Melon:
            return Picture19;
        case Fruit::GreyMelon:
            return Picture20;
        case Fruit::None:
            break;
    }
    return Picture13;
}

void Form2::Command2_Click() {
    startMode(Mode::Add);
}
void Form2::Command22_Click() {
    startMode(Mode::Subtract);
}
void Form2::Command23_Click() {
    startMode(Mode::Multiply);
}
void Form2::Command24_Click() {
    startMode(Mode::Divide);
}
void Form2::Command1_Click() {
    shell().unload(*this);
}
void Form2::Command25_Click() {
    shell().endProgram();
}

void Form2::Command3_Click() {
    numberPress(Pan::Left, 1);
}
void Form2::Command4_Click() {
    numberPress(Pan::Left, 2);
}
void Form2::Command5_Click() {
    numberPress(Pan::Left, 3);
}
void Form2::Command6_Click() {
    numberPress(Pan::Left, 4);
}
void Form2::Command7_Click() {
    numberPress(Pan::Left, 5);
}
void Form2::Command8_Click() {
    numberPress(Pan::Left, 6);
}
void Form2::Command9_Click() {
    numberPress(Pan::Left, 7);
}
void Form2::Command10_Click() {
    numberPress(Pan::Left, 8);
}
void Form2::Command11_Click() {
    numberPress(Pan::Left, 9);
}
void Form2::Command12_Click() {
    numberPress(Pan::Right, 1);
}
void Form2::Command13_Click() {
    numberPress(Pan::Right, 2);
}
void Form2::Command14_Click() {
    numberPress(Pan::Right, 3);
}
void Form2::Command15_Click() {
    numberPress(Pan::Right, 4);
}
void Form2::Command16_Click() {
    numberPress(Pan::Right, 5);
}
void Form2::Command17_Click() {
    numberPress(Pan::Right, 6);
}
void Form2::Command18_Click() {
    numberPress(Pan::Right, 7);
}
void Form2::Command19_Click() {
    numberPress(Pan::Right, 8);
}
void Form2::Command20_Click() {
    numberPress(Pan::Right, 9);
}

// Both pans start at the mode's startCount, so every mode opens balanced and ends in heikou.
// syoukyo clears the caption before the start text is printed, so the order matters.
void Form2::startMode(Mode started) {
    const ModeRow& row = modeRow(started);
    // The mode is kept as its int16 value, and mode() casts it back.
    keisan = static_cast<std::int16_t>(started);
    hidari_kosu = row.startCount;
    migi_kosu = row.startCount;
    syoukyo();
    Picture14.print(row.startText);
    Picture15.cls();
    printLines(Picture16, row.leftPhrase);
    printLines(Picture17, row.rightPhrase);
    heikou();
}

// Copies the blank holder into every slot of all six grids, then clears the caption and read-out;
// placeFruit fills only two grids and relies on this to clear the rest.
void Form2::syoukyo() {
    for (std::size_t i = 0; i < kSlotsPerGrid; ++i) {
        for (Slots* cells : {&Picture4, &Picture5, &Picture6, &Picture7, &Picture8, &Picture9}) {
            (*cells)[i]->copyPictureFrom(Picture13);
        }
    }
    Picture14.cls();
    Picture15.cls();
}

// Chooses the tilt's right and left grids with gridsFor, then asks placement which fruit goes in
// each slot for the current count of each pan.
void Form2::placeFruit(Tilt drawing) {
    const GridPair pair = gridsFor(drawing);
    const PanFruit right = placement(mode(), Pan::Right, migi_kosu);
    const PanFruit left = placement(mode(), Pan::Left, hidari_kosu);
    for (std::size_t i = 0; i < kSlotsPerGrid; ++i) {
        grid(pair.right)[i]->copyPictureFrom(holderOf(right[i]));
    }
    for (std::size_t i = 0; i < kSlotsPerGrid; ++i) {
        grid(pair.left)[i]->copyPictureFrom(holderOf(left[i]));
    }
}

// Fills the level grids, then wobbles the balance box for kSettlingPhases phases of
// kSettlingPhaseLength (ten of 500 ms).
void Form2::heikou() {
    placeFruit(Tilt::Level);
    startPhases(kSettlingPhases, kSettlingPhaseLength, [this](int phase) {
        // Even phases show the slightly tilted drawing (Picture2), odd phases the level one
        // (Picture3).
        Picture1.copyPictureFrom(phase % 2 == 0 ? Picture2 : Picture3);
    });
    // The words say how the balance hangs once it has settled, not while it wobbles.
    afterPhases([this] { describeScene(); });
}

void Form2::describeScene() {
    Picture1.describe(sceneInWords(mode(), hidari_kosu, migi_kosu));
}

// Blanks all slots first, then draws the tilt that tiltFor gives for the two counts; only the
// level case wobbles.
void Form2::tenbin_h() {
    syoukyo();
    switch (tiltFor(hidari_kosu, migi_kosu)) {
        case Tilt::RightUp:
            migi_up();
            break;
        case Tilt::LeftUp:
            hidari_up();
            break;
        case Tilt::Level:
            heikou();
            break;
    }
}

// Draws at once with no settling phases, so the scene is described straight away.
void Form2::migi_up() {
    placeFruit(Tilt::RightUp);
    Picture1.copyPictureFrom(Picture10);
    describeScene();
}

void Form2::hidari_up() {
    placeFruit(Tilt::LeftUp);
    Picture1.copyPictureFrom(Picture11);
    describeScene();
}

// Shows whatever msg holds; numberPress sets msg first.
void Form2::over_box() {
    Picture14.print(msg);
}

// Picks the pressed pan's counter by reference, so the accepted count is written back to that pan
// only.
void Form2::numberPress(Pan pan, int n) {
    std::int16_t& count = pan == Pan::Left ? hidari_kosu : migi_kosu;
    const PressResult result = press(mode(), count, n);
    // On a refusal, the count and drawing stay as they were, and the caption shows only the
    // refusal text.
    if (!result.accepted) {
        Picture14.cls();
        msg = std::string(refusal(mode(), pan, n));
        over_box();
        return;
    }
    count = result.count;
    // Redraws before queuing the success text, because tenbin_h's syoukyo clears the caption.
    tenbin_h();
    // When the pans come out equal, the caption waits for the balance to settle.
    const core::Text success = successText(mode(), pan, n);
    afterPhases([this, success] { Picture14.print(success); });
}

// Builds the read-out from the current mode and both counts, so it describes the balance as last
// drawn; the box is cleared and the text starts one line down.
void Form2::Command21_Click() {
    const ReadOut line = readOut(mode(), hidari_kosu, migi_kosu);
    Picture15.cls();
    Picture15.newLine();
    Picture15.printStay(line.first);
    Picture15.print(line.rest);
}

}  // namespace balance
