/*
 * Builds and runs the balance lesson screen. Start buttons pick a mode through startMode, and
 * eighteen number buttons feed numberPress; results are shown by copying images from hidden holder
 * boxes into the slot grids and the balance box. kKeys ties each pan and digit to a button member
 * and handler, and kGridMembers maps each balance::Grid to its slot array, so construction and
 * lookups loop over tables. keisan, hidari_kosu and migi_kosu are the shared state. Each press
 * updates one count, clears the slots, redraws the balance and prints a message in Picture14.
 */
#include "balance/form2.h"

#include <vector>

#include "app/runtime/timed_phases.h"
#include "balance/pictures/balance_pictures.h"

using balance::Fruit;
using balance::Grid;
using balance::Mode;
using balance::Pan;
using balance::Tilt;

namespace {

constexpr QRgb kWindowBack = rt::fromColourValue(0x00FFC0C0);
constexpr QRgb kWhite = rt::fromColourValue(0x00FFFFFF);
constexpr QRgb kRightPhraseBack = rt::fromColourValue(0x0080FF80);
constexpr QRgb kRightPhraseText = rt::fromColourValue(0x00008000);
constexpr QRgb kLeftPhraseBack = rt::fromColourValue(0x00FFC0C0);
constexpr QRgb kLeftPhraseText = rt::fromColourValue(0x00800000);
constexpr QRgb kReadOutBack = rt::fromColourValue(0x00FFC0FF);
constexpr QRgb kReadOutText = rt::fromColourValue(0x000000C0);
constexpr QRgb kCaptionBack = rt::fromColourValue(0x00C0FFC0);
constexpr QRgb kCaptionText = rt::fromColourValue(0x000000FF);
constexpr QRgb kRightLabelBack = rt::fromColourValue(0x0080FF80);
constexpr QRgb kRightLabelText = rt::fromColourValue(0x00004000);
constexpr QRgb kLeftLabelBack = rt::fromColourValue(0x00FFC0C0);
constexpr QRgb kLeftLabelText = rt::fromColourValue(0x00800000);
constexpr QRgb kStartBackdropFill = rt::fromColourValue(0x00FFFF80);
constexpr QRgb kStartBackdropBorder = rt::fromColourValue(0x00808000);
constexpr int kStartBackdropBorderWidth = 3;
constexpr QRgb kKeypadBackdropFill = rt::fromColourValue(0x00FFC0FF);
constexpr QRgb kKeypadBackdropBorder = rt::fromColourValue(0x00800080);
constexpr int kKeypadBackdropBorderWidth = 4;

constexpr double kSidePoints = 14.25;  // back, quit and number buttons
constexpr double kStartPoints = 12;
constexpr double kPhrasePoints = 15.75;
constexpr double kReadOutPoints = 21.75;
constexpr double kReadOutButtonPoints = 18;
constexpr double kCaptionPoints = 24;

rt::FontSpec boldGothic(double points) {
    return {rt::Face::Gothic, points, true};
}

using Handler = void (Form2::*)();
using ButtonMember = rt::Button* Form2::*;

// One number key. buildControls creates and connects each row's button through these member
// pointers, and numberButton searches the rows by pan and digit.
struct KeyRow {
    Pan pan;
    int digit;
    ButtonMember button;
    Handler handler;
};

// clang-format off
constexpr std::array<KeyRow, 2 * balance::kDigitCount> kKeys{{
    {Pan::Left,  1, &Form2::Command3,  &Form2::Command3_Click},
    {Pan::Left,  2, &Form2::Command4,  &Form2::Command4_Click},
    {Pan::Left,  3, &Form2::Command5,  &Form2::Command5_Click},
    {Pan::Left,  4, &Form2::Command6,  &Form2::Command6_Click},
    {Pan::Left,  5, &Form2::Command7,  &Form2::Command7_Click},
    {Pan::Left,  6, &Form2::Command8,  &Form2::Command8_Click},
    {Pan::Left,  7, &Form2::Command9,  &Form2::Command9_Click},
    {Pan::Left,  8, &Form2::Command10, &Form2::Command10_Click},
    {Pan::Left,  9, &Form2::Command11, &Form2::Command11_Click},
    {Pan::Right, 1, &Form2::Command12, &Form2::Command12_Click},
    {Pan::Right, 2, &Form2::Command13, &Form2::Command13_Click},
    {Pan::Right, 3, &Form2::Command14, &Form2::Command14_Click},
    {Pan::Right, 4, &Form2::Command15, &Form2::Command15_Click},
    {Pan::Right, 5, &Form2::Command16, &Form2::Command16_Click},
    {Pan::Right, 6, &Form2::Command17, &Form2::Command17_Click},
    {Pan::Right, 7, &Form2::Command18, &Form2::Command18_Click},
    {Pan::Right, 8, &Form2::Command19, &Form2::Command19_Click},
    {Pan::Right, 9, &Form2::Command20, &Form2::Command20_Click},
}};

// In the order of balance::Grid.
constexpr std::array<Form2::Slots Form2::*, pictures::kGridCount> kGridMembers{
    &Form2::Picture4, &Form2::Picture5, &Form2::Picture6,
    &Form2::Picture7, &Form2::Picture8, &Form2::Picture9,
};
// clang-format on

// Raises each widget in turn from the bottom one up, so the first listed ends on top.
void stackAll(const std::vector<QWidget*>& topFirst) {
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
        rt::stackTopFirst({*it});
    }
}

void tabThrough(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Each call links one neighbouring pair, so n widgets make n - 1 links, and a list of zero
        // or one widget sets nothing.
        rt::setTabOrder({order[i - 1], order[i]});
    }
}

void printLines(rt::Box& box, const std::array<std::string_view, balance::kPhraseLines>& lines) {
    // Clearing first makes each call replace the box's phrase rather than add lines under it.
    box.cls();
    for (std::string_view line : lines) {
        box.print(balance::text(line));
    }
}

}  // namespace

// Controls come first so Picture1 exists to parent the slots and holders. Stacking and tab order
// come last because they name widgets from both.
Form2::Form2() : rt::Screen(QStringLiteral("両辺加減乗除する"), kWindowBack) {
    buildControls();
    buildBalanceBox();
    stackAndTab();
    setFocusAtOpen(Command1);
}

void Form2::buildControls() {
    Command25 = new rt::Button(this, QStringLiteral("終了する"), {9360, 1800, 2055, 495},
                               boldGothic(kSidePoints));
    Command24 = new rt::Button(this, QStringLiteral("わり算をスタートする"),
                               {8640, 4920, 2775, 495}, boldGothic(kStartPoints));
    Command23 = new rt::Button(this, QStringLiteral("かけ算をスタートする"),
                               {8640, 4320, 2775, 495}, boldGothic(kStartPoints));
    Command22 = new rt::Button(this, QStringLiteral("ひき算をスタートする"),
                               {8640, 3720, 2775, 495}, boldGothic(kStartPoints));
    Picture17 = new rt::Box(
        this, {7440, 1080, 1455, 1455},
        {kRightPhraseBack, kRightPhraseText, rt::Border::None, boldGothic(kPhrasePoints)});
    Picture16 = new rt::Box(
        this, {3240, 1080, 1455, 1455},
        {kLeftPhraseBack, kLeftPhraseText, rt::Border::None, boldGothic(kPhrasePoints)});
    Picture15 =
        new rt::Box(this, {8400, 6720, 3255, 1215},
                    {kReadOutBack, kReadOutText, rt::Border::Sunken, boldGothic(kReadOutPoints)});
    Command21 = new rt::Button(this, QStringLiteral("左図を式で表す"), {8520, 5760, 3015, 735},
                               boldGothic(kReadOutButtonPoints));
    Picture14 =
        new rt::Box(this, {840, 120, 9015, 735},
                    {kCaptionBack, kCaptionText, rt::Border::Sunken, boldGothic(kCaptionPoints)});
    // Each row writes its new button into the member it names and connects that row's handler. The
    // caption and place come from the row's digit and pan.
    for (const KeyRow& key : kKeys) {
        this->*key.button =
            new rt::Button(this, balance::digitCaption(key.digit),
                           balance::keyPlace(key.pan, key.digit), boldGothic(kSidePoints));
        connect(this->*key.button, &QPushButton::clicked, this, key.handler);
    }
    Command2 = new rt::Button(this, QStringLiteral("たし算をスタートする"), {8640, 3120, 2775, 495},
                              boldGothic(kStartPoints));
    Command1 = new rt::Button(this, QStringLiteral("メニューに戻る"), {9360, 1080, 2055, 495},
                              boldGothic(kSidePoints));
    Picture1 =
        new rt::Box(this, {600, 2880, 7575, 5775}, {kWhite, 0xFF000000, rt::Border::Sunken, {}});
    Shape2 = new rt::Shape(this, {8280, 2760, 3495, 5775},
                           {rt::ShapeKind::RoundedRectangle, kStartBackdropFill,
                            kStartBackdropBorder, kStartBackdropBorderWidth});
    Label1[1] = new rt::Label(this, QStringLiteral("　　　右に"), {4920, 1080, 735, 1455},
                              {kRightLabelBack, kRightLabelText, false, boldGothic(kPhrasePoints)});
    Label1[0] = new rt::Label(this, QStringLiteral("　　　左に"), {600, 1080, 855, 1455},
                              {kLeftLabelBack, kLeftLabelText, false, boldGothic(kPhrasePoints)});
    Shape1 = new rt::Shape(this, {480, 960, 8535, 1695},
                           {rt::ShapeKind::Rectangle, kKeypadBackdropFill, kKeypadBackdropBorder,
                            kKeypadBackdropBorderWidth});

    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command22, &QPushButton::clicked, this, &Form2::Command22_Click);
    connect(Command23, &QPushButton::clicked, this, &Form2::Command23_Click);
    connect(Command24, &QPushButton::clicked, this, &Form2::Command24_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command25, &QPushButton::clicked, this, &Form2::Command25_Click);
    connect(Command21, &QPushButton::clicked, this, &Form2::Command21_Click);
}

void Form2::buildBalanceBox() {
    const rt::BoxStyle slot{kWhite, 0xFF000000, rt::Border::None, {}};
    const rt::BoxStyle holder{kWhite, 0xFF000000, rt::Border::Sunken, {}};
    // Loops over every grid listed in pictures::kSlotGrids. grid() returns a reference to the
    // member array, so each assignment fills a member slot inside Picture1.
    for (std::size_t g = 0; g < pictures::kSlotGrids.size(); ++g) {
        const auto which = static_cast<Grid>(g);
        for (int i = 0; i < balance::kSlotsPerGrid; ++i) {
            grid(which)[static_cast<std::size_t>(i)] =
                new rt::Box(Picture1, pictures::slotPlace(which, i), slot);
        }
    }
    // The holders lie where they cannot be seen: the drawings below the box's bottom edge, the
    // icons past its left edge under the blank Picture13, which is their only visible trace.
    Picture13 = new rt::Box(Picture1, {-240, 2040, 615, 375}, slot);
    Picture12 = new rt::Box(Picture1, {-360, 2040, 615, 375}, holder);
    Picture18 = new rt::Box(Picture1, {-120, 2040, 375, 375}, holder);
    Picture19 = new rt::Box(Picture1, {-360, 2040, 615, 375}, holder);
    Picture20 = new rt::Box(Picture1, {-240, 2040, 615, 375}, holder);
    Picture2 = new rt::Box(Picture1, {720, 6840, 7215, 5535}, holder);
    Picture3 = new rt::Box(Picture1, {840, 6600, 7935, 6015}, holder);
    Picture10 = new rt::Box(Picture1, {840, 6840, 6855, 5775}, holder);
    Picture11 = new rt::Box(Picture1, {840, 6720, 7095, 5775}, holder);

    using pictures::Picture;
    // Only holders receive images; slots start blank and later take copies. Picture13 is given no
    // image, so copying from it blanks a slot.
    Picture12->setImage(pictures::image(Picture::Watermelon));
    Picture18->setImage(pictures::image(Picture::GreyWatermelon));
    Picture19->setImage(pictures::image(Picture::Melon));
    Picture20->setImage(pictures::image(Picture::GreyMelon));
    Picture2->setImage(pictures::image(Picture::SlightlyTilted));
    Picture3->setImage(pictures::image(Picture::Level));
    Picture10->setImage(pictures::image(Picture::RightUp));
    Picture11->setImage(pictures::image(Picture::LeftUp));
}

void Form2::stackAndTab() {
    // Command25, listed first, ends on top. The two shapes come near the end of the list, so they
    // sit beneath the controls placed over them.
    stackAll({Command25, Command24, Command23, Command22, Picture17, Picture16, Picture15,
              Command21, Picture14, Command20, Command19, Command18, Command17, Command16,
              Command15, Command14, Command13, Command12, Command11, Command10, Command9,
              Command8,  Command7,  Command6,  Command5,  Command4,  Command3,  Command2,
              Command1,  Picture1,  Shape2,    Label1[1], Label1[0], Shape1});

    // Picture13 leads this list, so it lies above the icon holders near the same spot past the
    // box's left edge. The slot arrays are added in reverse grid and cell order, putting
    // Picture4's first cell lowest among the slots, and the drawing and icon holders go beneath
    // every slot.
    std::vector<QWidget*> inBox{Picture13, Picture12};
    for (Slots* cells : {&Picture9, &Picture8, &Picture7, &Picture6, &Picture5, &Picture4}) {
        inBox.insert(inBox.end(), cells->rbegin(), cells->rend());
    }
    inBox.insert(inBox.end(),
                 {Picture2, Picture11, Picture3, Picture10, Picture18, Picture19, Picture20});
    stackAll(inBox);

    // The tab order runs through the hidden holders and the slots too, since every Box takes
    // strong focus.
    std::vector<QWidget*> order{Command1, Picture1, Picture2, Picture3, Command2};
    for (Slots* cells : {&Picture4, &Picture5, &Picture6, &Picture7, &Picture8, &Picture9}) {
        order.insert(order.end(), cells->begin(), cells->end());
    }
    order.insert(order.end(),
                 {Picture10, Command3,  Picture11, Command4,  Picture12, Picture13, Command5,
                  Command6,  Command7,  Command8,  Command9,  Command10, Command11, Command12,
                  Command13, Command14, Command15, Command16, Command17, Command18, Command19,
                  Command20, Picture14, Command21, Picture15, Picture16, Picture17, Command22,
                  Command23, Command24, Command25, Picture18, Picture19, Picture20});
    tabThrough(order);
}

rt::Button* Form2::numberButton(Pan pan, int digit) const {
    // A linear search of the key rows; a pan and digit with no row, such as digit 0, gives
    // nullptr.
    for (const KeyRow& key : kKeys) {
        if (key.pan == pan && key.digit == digit) {
            return this->*key.button;
        }
    }
    return nullptr;
}

Form2::Slots& Form2::grid(Grid which) {
    // which indexes kGridMembers directly, so it must be a balance::Grid value below
    // pictures::kGridCount. The result refers to the member array itself.
    return this->*kGridMembers[static_cast<std::size_t>(which)];
}

const rt::Box& Form2::holderOf(Fruit fruit) const {
    switch (fruit) {
        case Fruit::Watermelon:
            return *Picture12;
        case Fruit::GreyWatermelon:
            return *Picture18;
        case Fruit::Melon:
            return *Picture19;
        case Fruit::GreyMelon:
            return *Picture20;
        case Fruit::None:
            break;
    }
    // Fruit::None, like any value outside the listed cases, maps to the blank Picture13, so a slot
    // given None is cleared.
    return *Picture13;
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
    unload();
}
void Form2::Command25_Click() {
    rt::endProgram();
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

void Form2::startMode(Mode started) {
    const balance::ModeRow& row = balance::modeRow(started);
    // keisan stores the started mode as its integer value, and both pans begin at the mode row's
    // startCount.
    keisan = static_cast<qint16>(started);
    hidari_kosu = row.startCount;
    migi_kosu = row.startCount;
    // syoukyo clears Picture14 among other things, so the mode's start text must be printed after
    // it or it would be erased.
    syoukyo();
    Picture14->print(balance::text(row.startText));
    Picture15->cls();
    printLines(*Picture16, row.leftPhrase);
    printLines(*Picture17, row.rightPhrase);
    // Both counts were just set equal, so heikou's level drawing is the right one without
    // consulting balance::tiltFor.
    heikou();
}

void Form2::syoukyo() {
    // Every cell of every grid copies the blank Picture13. Clearing all grids, not only the pair
    // about to be filled, leaves no fruit from a previous drawing's grids.
    for (std::size_t i = 0; i < balance::kSlotsPerGrid; ++i) {
        for (Slots* cells : {&Picture4, &Picture5, &Picture6, &Picture7, &Picture8, &Picture9}) {
            (*cells)[i]->copyImageFrom(*Picture13);
        }
    }
    Picture14->cls();
    Picture15->cls();
}

void Form2::placeFruit(Tilt drawing) {
    const balance::GridPair pair = balance::gridsFor(drawing);
    // balance::placement turns the mode and a pan's count into one Fruit per slot. Each Fruit is
    // drawn by copying the matching holder's image into the pair of grids chosen for this drawing.
    const balance::PanFruit right = balance::placement(mode(), Pan::Right, migi_kosu);
    const balance::PanFruit left = balance::placement(mode(), Pan::Left, hidari_kosu);
    for (std::size_t i = 0; i < balance::kSlotsPerGrid; ++i) {
        grid(pair.right)[i]->copyImageFrom(holderOf(right[i]));
    }
    for (std::size_t i = 0; i < balance::kSlotsPerGrid; ++i) {
        grid(pair.left)[i]->copyImageFrom(holderOf(left[i]));
    }
}

void Form2::heikou() {
    placeFruit(Tilt::Level);
    // The thread sleeps between the changes and handles no events meanwhile, so each change
    // is painted at once rather than left to the event loop.
    rt::runTimedPhases(kSettlingPhases, kSettlingPhaseLength, [this](int phase) {
        // Even phases show Picture2's slightly tilted drawing and odd phases Picture3's level one,
        // so the balance swings while it settles.
        Picture1->copyImageFrom(phase % 2 == 0 ? *Picture2 : *Picture3);
        Picture1->showNow();
    });
}

void Form2::tenbin_h() {
    syoukyo();
    // Each branch fills the slots for its drawing, but only the level branch runs the timed
    // settling, which blocks input for its whole length.
    switch (balance::tiltFor(hidari_kosu, migi_kosu)) {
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

void Form2::migi_up() {
    placeFruit(Tilt::RightUp);
    // Fruit goes into the slots first, then Picture1 takes the right-up drawing. There is no
    // showNow, so both appear at the next paint.
    Picture1->copyImageFrom(*Picture10);
}

void Form2::hidari_up() {
    placeFruit(Tilt::LeftUp);
    Picture1->copyImageFrom(*Picture11);
}

void Form2::over_box() {
    // msg is a member, set by numberPress just before this call.
    Picture14->print(msg);
}

void Form2::numberPress(Pan pan, int n) {
    // count refers to the member itself, so the assignment below updates hidari_kosu or migi_kosu
    // directly.
    qint16& count = pan == Pan::Left ? hidari_kosu : migi_kosu;
    const balance::PressResult result = balance::press(mode(), count, n);
    // A refused press replaces the message with the refusal and leaves the count and the balance
    // drawing as they were.
    if (!result.accepted) {
        Picture14->cls();
        msg = balance::refusal(mode(), pan, n);
        over_box();
        return;
    }
    count = result.count;
    // tenbin_h calls syoukyo, which clears Picture14, so the success text must be printed after
    // the redraw.
    tenbin_h();
    Picture14->print(balance::successText(mode(), pan, n));
}

void Form2::Command21_Click() {
    // The read-out prints one empty line, then line.first and line.rest on the next. printStay
    // leaves the position after the first part, and print ends the line.
    const balance::ReadOut line = balance::readOut(mode(), hidari_kosu, migi_kosu);
    Picture15->cls();
    Picture15->newLine();
    Picture15->printStay(line.first);
    Picture15->print(line.rest);
}
