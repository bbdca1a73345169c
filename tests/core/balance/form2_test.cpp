#include "core/balance/form2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/shared/message_lines.h"
#include "core/shared/services.h"
#include "core/shared/twips.h"
#include "core/shared/visibility.h"
#include "tests/core/support/fakes.h"

namespace {

using balance::Form2;
using balance::Pan;
using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;

const std::string kAddStart = "何ものせてない状態を　ａ＝ｂとする。";
const std::string kAddLeftOne = "何ものせてない状態を　ａ＝ｂ とする。";
const std::string kSubtractStart = "９個のｽｲｶをのせた状態を　ａ＝ｂとする。";
const std::string kMultiplyStart = "１個ずつで釣り合う状態を　ａ＝ｂとする。";
const std::string kDivideStart = "８個ずつで釣り合う状態を　ａ＝ｂとする。";

constexpr int kFirstGrid = 4;  // Picture4 to Picture9
constexpr int kLastGrid = 9;
constexpr int kSlots = 9;
constexpr int kLeftKeyOffset = 2;    // Command3 is the left "１"
constexpr int kRightKeyOffset = 11;  // Command12 is the right "１"
const std::array<std::string, 4> kStartButtons{"Command2", "Command22", "Command23", "Command24"};

std::string slotName(int grid, int index) {
    return "Picture" + std::to_string(grid) + "(" + std::to_string(index) + ")";
}

std::string keyName(Pan pan, int digit) {
    return "Command" +
           std::to_string(digit + (pan == Pan::Left ? kLeftKeyOffset : kRightKeyOffset));
}

// One letter per slot: W watermelon, w grey watermelon, M melon, m grey melon, . white; each
// fruit is the picture of its holder.
std::string letters(const Form2& form, int grid) {
    const std::array<std::pair<const char*, char>, 4> holders{
        {{"Picture12", 'W'}, {"Picture18", 'w'}, {"Picture19", 'M'}, {"Picture20", 'm'}}};
    std::string out;
    for (int i = 0; i < kSlots; ++i) {
        const Picture shown = form.box(slotName(grid, i)).picture();
        char letter = shown == Picture::None ? '.' : '?';
        for (const auto& [holder, fruit] : holders) {
            if (shown != Picture::None && shown == form.box(holder).picture()) {
                letter = fruit;
            }
        }
        out += letter;
    }
    return out;
}

// The drawing in the balance box, named after its holder.
std::string drawing(const Form2& form) {
    const Picture shown = form.box("Picture1").picture();
    if (shown == Picture::None) {
        return "none";
    }
    const std::array<std::pair<const char*, const char*>, 4> holders{{{"Picture2", "tilted"},
                                                                      {"Picture3", "level"},
                                                                      {"Picture10", "rightUp"},
                                                                      {"Picture11", "leftUp"}}};
    for (const auto& [holder, name] : holders) {
        if (shown == form.box(holder).picture()) {
            return name;
        }
    }
    return "?";
}

// Every grid that shows anything, as "Picture4:WWW...... Picture5:WWW......".
std::string allFruit(const Form2& form) {
    std::string out;
    for (int grid = kFirstGrid; grid <= kLastGrid; ++grid) {
        const std::string cells = letters(form, grid);
        if (cells != std::string(kSlots, '.')) {
            if (!out.empty()) {
                out += ' ';
            }
            out += "Picture";
            out += std::to_string(grid);
            out += ':';
            out += cells;
        }
    }
    return out;
}

// Everything but the caption box, for comparing before and after.
std::string snapshot(const Form2& form) {
    std::ostringstream out;
    out << "drawing " << drawing(form) << " | fruit " << allFruit(form) << " | read-out "
        << form.box("Picture15").allText() << " | phrases " << form.box("Picture16").allText()
        << " / " << form.box("Picture17").allText() << " | keisan " << form.keisanValue()
        << " counts " << form.hidariKosuValue() << ", " << form.migiKosuValue();
    return out.str();
}

std::vector<std::string> names(const Form2& form, const std::vector<core::ControlRef>& controls) {
    std::vector<std::string> out;
    for (const core::ControlRef& control : controls) {
        out.push_back(form.nameOf(control));
    }
    return out;
}

class BalanceScreen : public ::testing::Test {
  protected:
    testsupport::ManualClock clock;
    core::ServicesOverride services{core::ServiceSet{&clock, nullptr, nullptr}};
    testsupport::ScreenSession<Form2> program{testsupport::Opened::Visited};
    Form2& form = program.screen();

    // A click as a blocking front-end handles it: the settling phases play out before the next.
    void click(const std::string& button) { click(form, button); }
    void click(Form2& screen, const std::string& button) {
        screen.click(button);
        testsupport::settle(screen, clock);
    }
    // Presses written as "L3 R4": pan and digit.
    void press(const std::string& presses) { press(form, presses); }
    void press(Form2& screen, const std::string& presses) {
        std::istringstream in(presses);
        std::string one;
        while (in >> one) {
            click(screen,
                  keyName(one[0] == 'L' ? Pan::Left : Pan::Right, std::stoi(one.substr(1))));
        }
    }
    void start(int mode) { start(form, mode); }
    void start(Form2& screen, int mode) {
        if (mode >= 0) {
            click(screen, kStartButtons.at(static_cast<std::size_t>(mode)));
        }
    }
    std::string readOutLine() const {
        const std::vector<core::TextLine> lines = form.box("Picture15").lines();
        EXPECT_EQ(lines.size(), 2u);
        EXPECT_TRUE(!lines.empty() && lines[0].empty());
        return lines.size() == 2 ? lines[1].text() : "";
    }
};

// ---- Opening and layout --------------------------------------------------------------------

TEST_F(BalanceScreen, OpensEmptyInTheAddMode) {
    EXPECT_EQ(form.caption(), "両辺加減乗除する");
    EXPECT_EQ(form.back(), core::fromColourValue(0x00FFC0C0));
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");
    EXPECT_FALSE(form.cancelButton().has_value());
    EXPECT_EQ(form.keisanValue(), 0);
    EXPECT_EQ(form.hidariKosuValue(), 0);
    EXPECT_EQ(form.migiKosuValue(), 0);
    EXPECT_TRUE(form.msgValue().empty());
    for (const char* box : {"Picture14", "Picture15", "Picture16", "Picture17"}) {
        EXPECT_TRUE(form.box(box).runs().empty()) << box;
    }
    EXPECT_EQ(drawing(form), "none");
    EXPECT_EQ(allFruit(form), "");
    EXPECT_FALSE(form.pendingPhases().has_value());
    EXPECT_TRUE(form.timers().empty());
}

TEST_F(BalanceScreen, HoldersHoldTheirPicturesFromTheStart) {
    const std::array<std::pair<const char*, Picture>, 9> holders{{
        {"Picture2", kSlightlyTilted},
        {"Picture3", kLevel},
        {"Picture10", kRightUp},
        {"Picture11", kLeftUp},
        {"Picture12", kWatermelon},
        {"Picture18", kGreyWatermelon},
        {"Picture19", kMelon},
        {"Picture20", kGreyMelon},
        {"Picture13", Picture::None},
    }};
    for (const auto& [holder, picture] : holders) {
        EXPECT_EQ(form.box(holder).picture(), picture) << holder;
    }
}

TEST_F(BalanceScreen, CaptionsOfButtonsAndLabels) {
    const std::array<std::pair<const char*, const char*>, 7> captions{{
        {"Command1", "メニューに戻る"},
        {"Command25", "終了する"},
        {"Command2", "たし算をスタートする"},
        {"Command22", "ひき算をスタートする"},
        {"Command23", "かけ算をスタートする"},
        {"Command24", "わり算をスタートする"},
        {"Command21", "左図を式で表す"},
    }};
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(form.button(button).caption, caption) << button;
    }
    const std::array<const char*, kSlots> digits{"１", "２", "３", "４", "５",
                                                 "６", "７", "８", "９"};
    for (int digit = 1; digit <= kSlots; ++digit) {
        for (Pan pan : {Pan::Left, Pan::Right}) {
            const core::Button& key = form.button(keyName(pan, digit));
            EXPECT_EQ(key.caption, digits[static_cast<std::size_t>(digit - 1)]) << key.name;
            const core::Twips place = balance::keyPlace(pan, digit);
            EXPECT_EQ(key.place.left, place.left) << key.name;
            EXPECT_EQ(key.place.top, place.top) << key.name;
            EXPECT_EQ(key.font.points, 14.25) << key.name;
            EXPECT_TRUE(key.font.bold) << key.name;
        }
    }
    ASSERT_EQ(form.labels().size(), 2u);
    const auto label = [&](const char* name) {
        const auto control = form.find(name);
        EXPECT_TRUE(control && control->kind == core::ControlKind::Label) << name;
        return form.labels().at(static_cast<std::size_t>(control->index));
    };
    EXPECT_EQ(label("Label1(0)").caption, "　　　左に");
    EXPECT_EQ(label("Label1(1)").caption, "　　　右に");
}

// Each keypad is a group of its pan's keys, "１" to "９", named by the label and the phrase box
// that the screen shows on either side of it, and a keypad the arrow keys move within.
TEST_F(BalanceScreen, KeypadGroupsAreNamedByTheTextsBesideThem) {
    ASSERT_EQ(form.groups().size(), 2u);
    const struct {
        Pan pan;
        std::vector<std::string> namedBy;
    } expected[] = {
        {Pan::Left, {"Label1(0)", "Picture16"}},
        {Pan::Right, {"Label1(1)", "Picture17"}},
    };
    for (std::size_t g = 0; g < 2; ++g) {
        const core::ControlGroup& group = form.groups()[g];
        std::vector<std::string> members;
        for (const core::ControlRef& member : group.members) {
            members.push_back(form.nameOf(member));
        }
        std::vector<std::string> keys;
        for (int digit = 1; digit <= kSlots; ++digit) {
            keys.push_back(keyName(expected[g].pan, digit));
        }
        EXPECT_EQ(members, keys) << g;
        std::vector<std::string> namedBy;
        for (const core::ControlRef& by : group.namedBy) {
            namedBy.push_back(form.nameOf(by));
        }
        EXPECT_EQ(namedBy, expected[g].namedBy) << g;
        EXPECT_EQ(form.keypads().at(g), group.members) << "the arrow keys move within it " << g;
    }
    EXPECT_EQ(form.keypads().size(), 2u);
}

TEST_F(BalanceScreen, BoxStyles) {
    struct Style {
        const char* name;
        double points;
        core::Rgb back;
        core::Rgb fore;
        core::Border border;
    };
    const Style styles[] = {
        {"Picture14", 24, core::fromColourValue(0x00C0FFC0), core::fromColourValue(0x000000FF),
         core::Border::Sunken},
        {"Picture15", 21.75, core::fromColourValue(0x00FFC0FF), core::fromColourValue(0x000000C0),
         core::Border::Sunken},
        {"Picture16", 15.75, core::fromColourValue(0x00FFC0C0), core::fromColourValue(0x00800000),
         core::Border::None},
        {"Picture17", 15.75, core::fromColourValue(0x0080FF80), core::fromColourValue(0x00008000),
         core::Border::None},
        {"Picture1", core::kDefaultPoints, core::kWhite, core::kBlack, core::Border::Sunken},
        {"Picture4(0)", core::kDefaultPoints, core::kWhite, core::kBlack, core::Border::None},
        {"Picture13", core::kDefaultPoints, core::kWhite, core::kBlack, core::Border::None},
        {"Picture12", core::kDefaultPoints, core::kWhite, core::kBlack, core::Border::Sunken},
        {"Picture3", core::kDefaultPoints, core::kWhite, core::kBlack, core::Border::Sunken},
    };
    for (const Style& s : styles) {
        SCOPED_TRACE(s.name);
        const core::BoxStyle& style = form.box(s.name).style();
        EXPECT_EQ(style.font.points, s.points);
        EXPECT_EQ(style.back, s.back);
        EXPECT_EQ(style.fore, s.fore);
        EXPECT_EQ(style.border, s.border);
    }
}

TEST_F(BalanceScreen, TabOrderRunsThroughTheBalanceBox) {
    std::vector<std::string> expected{"Command1", "Picture1", "Picture2", "Picture3", "Command2"};
    for (int grid = kFirstGrid; grid <= kLastGrid; ++grid) {
        for (int i = 0; i < kSlots; ++i) {
            expected.push_back(slotName(grid, i));
        }
    }
    for (const char* name :
         {"Picture10", "Command3", "Picture11", "Command4", "Picture12", "Picture13"}) {
        expected.emplace_back(name);
    }
    for (int command = 5; command <= 20; ++command) {
        expected.push_back("Command" + std::to_string(command));
    }
    for (const char* name :
         {"Picture14", "Command21", "Picture15", "Picture16", "Picture17", "Command22", "Command23",
          "Command24", "Command25", "Picture18", "Picture19", "Picture20"}) {
        expected.emplace_back(name);
    }
    EXPECT_EQ(names(form, form.tabOrder()), expected);
}

// Tab lands only where someone can see: the drawings' and icons' holders lie outside the
// balance box's inner area or wholly under the blank holder, which shows a white square of it.
TEST_F(BalanceScreen, TabLeavesOutWhatNoOneCanSee) {
    std::vector<std::string> left;
    for (const core::ControlRef& control : form.tabOrder()) {
        if (!core::canBeSeen(form, control)) {
            left.push_back(form.nameOf(control));
        }
    }
    EXPECT_EQ(left, (std::vector<std::string>{"Picture2", "Picture3", "Picture10", "Picture11",
                                              "Picture12", "Picture18", "Picture19", "Picture20"}));
    std::vector<core::ControlRef> expected;
    for (const core::ControlRef& control : form.tabOrder()) {
        if (std::find(left.begin(), left.end(), form.nameOf(control)) == left.end()) {
            expected.push_back(control);
        }
    }
    EXPECT_EQ(core::seenTabOrder(form), expected);
}

TEST_F(BalanceScreen, StackingOnTheWindow) {
    std::vector<std::string> expected{"Command25", "Command24", "Command23",
                                      "Command22", "Picture17", "Picture16",
                                      "Picture15", "Command21", "Picture14"};
    for (int command = 20; command >= 3; --command) {
        expected.push_back("Command" + std::to_string(command));
    }
    for (const char* name :
         {"Command2", "Command1", "Picture1", "Shape2", "Label1(1)", "Label1(0)", "Shape1"}) {
        expected.emplace_back(name);
    }
    EXPECT_EQ(names(form, form.stackingTopFirst(core::kOnWindow)), expected);
}

TEST_F(BalanceScreen, StackingInsideTheBalanceBox) {
    std::vector<std::string> expected{"Picture13", "Picture12"};
    for (int grid = kLastGrid; grid >= kFirstGrid; --grid) {
        for (int i = kSlots - 1; i >= 0; --i) {
            expected.push_back(slotName(grid, i));
        }
    }
    for (const char* name : {"Picture2", "Picture11", "Picture3", "Picture10", "Picture18",
                             "Picture19", "Picture20"}) {
        expected.emplace_back(name);
    }
    const auto balanceBox = form.find("Picture1");
    ASSERT_TRUE(balanceBox.has_value());
    EXPECT_EQ(names(form, form.stackingTopFirst(balanceBox->index)), expected);
}

using core::intersect;
using core::PixelRect;
using core::pixelRect;

TEST_F(BalanceScreen, PlacesOfTheBalanceBoxAndItsContents) {
    const core::Box& balanceBox = form.box("Picture1");
    // The balance box runs 60 twips past the bottom of the client area.
    EXPECT_EQ(balanceBox.place().top + balanceBox.place().height - core::kClientHeightTwips, 60);
    const PixelRect inside{0, 0, core::toPixels(balanceBox.innerWidthTwips()),
                           core::toPixels(balanceBox.innerHeightTwips())};
    // Only the white square of Picture13 shows at the left edge of the balance box.
    const PixelRect blank = intersect(pixelRect(form.box("Picture13").place()), inside);
    EXPECT_EQ(blank, (PixelRect{0, 136, 25, 25}));
    for (const char* icon : {"Picture12", "Picture18", "Picture19", "Picture20"}) {
        const PixelRect shown = intersect(pixelRect(form.box(icon).place()), inside);
        EXPECT_GT(shown.width * shown.height, 0) << icon;
        EXPECT_EQ(intersect(shown, blank), shown) << icon;
    }
    for (const char* drawingHolder : {"Picture2", "Picture3", "Picture10", "Picture11"}) {
        const PixelRect shown = intersect(pixelRect(form.box(drawingHolder).place()), inside);
        EXPECT_EQ(shown.width * shown.height, 0) << drawingHolder;
    }
    EXPECT_EQ(pixelRect(form.box("Picture5(5)").place()).width, 49);
    EXPECT_EQ(pixelRect(form.box("Picture4(8)").place()), (PixelRect{112, 176, 41, 25}));
    EXPECT_EQ(pixelRect(form.box("Picture9(0)").place()), (PixelRect{304, 56, 41, 25}));
    // Each phrase box covers the 15 twips of the keypad column next to it.
    const core::Twips& leftColumn = form.button("Command5").place;
    const core::Twips& rightColumn = form.button("Command14").place;
    EXPECT_EQ(leftColumn.left + leftColumn.width - form.box("Picture16").place().left, 15);
    EXPECT_EQ(rightColumn.left + rightColumn.width - form.box("Picture17").place().left, 15);
}

// ---- Start buttons -------------------------------------------------------------------------

struct StartCase {
    const char* name;
    int mode;
    int count;
    const std::string& caption;
    const char* leftPhrase;
    const char* rightPhrase;
    const char* fruit;
};

const StartCase kStarts[] = {
    {"add", 0, 0, kAddStart, "\n個のｽｲｶ\nをのせる", "\n個のｽｲｶ\nをのせる", ""},
    {"subtract", 1, 9, kSubtractStart, "\n個のｽｲｶ\nを取り去る", "\n個のｽｲｶ\nを取り去る",
     "Picture4:WWWWWWWWW Picture5:WWWWWWWWW"},
    {"multiply", 2, 1, kMultiplyStart, "\n倍のｽｲｶ\nにする", "\n倍のﾒﾛﾝ\nにする",
     "Picture4:W........ Picture5:M........"},
    {"divide", 3, 8, kDivideStart, "\n\n　を割る", "\n\n　を割る",
     "Picture4:WWWWWWWW. Picture5:MMMMMMMM."},
};

// Each start button gives its starting state, also from a tilted balance with a read-out.
TEST_F(BalanceScreen, StartButtonsFromATiltedBalance) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSession<Form2> other{testsupport::Opened::Visited};
        Form2& screen = other.screen();
        screen.click("Command18");  // the right "７"
        screen.click("Command21");
        ASSERT_EQ(drawing(screen), "leftUp");
        ASSERT_FALSE(screen.box("Picture15").runs().empty());
        clock.sleeps.clear();

        screen.click(kStartButtons.at(static_cast<std::size_t>(c.mode)));
        testsupport::settle(screen, clock);

        EXPECT_EQ(screen.keisanValue(), c.mode);
        EXPECT_EQ(screen.hidariKosuValue(), c.count);
        EXPECT_EQ(screen.migiKosuValue(), c.count);
        EXPECT_EQ(screen.box("Picture14").allText(), c.caption);
        EXPECT_TRUE(screen.box("Picture15").runs().empty());
        EXPECT_EQ(screen.box("Picture16").allText(), c.leftPhrase);
        EXPECT_EQ(screen.box("Picture17").allText(), c.rightPhrase);
        EXPECT_EQ(allFruit(screen), c.fruit);
        EXPECT_EQ(drawing(screen), "level");
        EXPECT_EQ(clock.sleeps.size(), static_cast<std::size_t>(Form2::kSettlingPhases));
    }
}

TEST_F(BalanceScreen, TheSameStartTwiceGivesTheSameScreenAndSettlesAgain) {
    click("Command23");
    const std::string once = snapshot(form) + form.box("Picture14").allText();
    click("Command23");
    EXPECT_EQ(snapshot(form) + form.box("Picture14").allText(), once);
    EXPECT_EQ(clock.sleeps.size(), static_cast<std::size_t>(2 * Form2::kSettlingPhases));
}

// ---- Number presses ------------------------------------------------------------------------

struct PressCase {
    const char* name;
    int mode;  // -1: no start button
    const char* presses;
    std::string caption;
    int left;
    int right;
    const char* drawn;
    const char* fruit;
    const char* readOut;
};

// clang-format off
const PressCase kPresses[] = {
    {"add left 3 four times", 0, "L3 L3 L3 L3", "左のかごに３個のｽｲｶは入りません", 9, 0,
     "rightUp", "Picture8:WWWWWWWWW", "a +  9 >  b +  0"},
    {"add left 1 with its own text", 0, "L1", kAddLeftOne, 1, 0,
     "rightUp", "Picture8:W........", "a +  1 >  b +  0"},
    {"add left 1 on nine", 0, "L9 L1", "左のかごにこれ以上入りません", 9, 0,
     "rightUp", "Picture8:WWWWWWWWW", "a +  9 >  b +  0"},
    {"add left 9 ascii digit", 0, "L1 L9", "左のかごに9個のｽｲｶは入りません", 1, 0,
     "rightUp", "Picture8:W........", "a +  1 >  b +  0"},
    {"add right 9 refused", 0, "R1 R9", "右ののかごに９個のｽｲｶは入りません", 0, 1,
     "leftUp", "Picture7:W........", "a +  0 <  b +  1"},
    {"add levels again", 0, "L3 R3", kAddStart, 3, 3,
     "level", "Picture4:WWW...... Picture5:WWW......", "a +  3 =  b +  3"},
    {"before any start", -1, "R2", kAddStart, 0, 2,
     "leftUp", "Picture7:WW.......", "a +  0 <  b +  2"},
    {"subtract right 4", 1, "R4", kSubtractStart, 9, 5,
     "rightUp", "Picture8:WWWWWWWWW Picture9:WWWWWwwww", "a -  0 >  b -  4"},
    {"subtract from an empty pan", 1, "L9 L1", "左のかごからは取れません", 0, 9,
     "leftUp", "Picture6:wwwwwwwww Picture7:WWWWWWWWW", "a -  9 <  b -  0"},
    {"multiply past nine", 2, "L3 L3 L2", "左のかごに全部入れることはできません。", 9, 1,
     "rightUp", "Picture8:WWWWWWWWW Picture9:M........", " a× 9 >  b× 1"},
    {"multiply right 7 then 2", 2, "R7 R2", "右のかごに全部入れることはできません。", 1, 7,
     "leftUp", "Picture6:W........ Picture7:MMMMMMM..", " a× 1 <  b× 7"},
    {"divide left 2 then 3", 3, "L2 L3", "３で割り切ることができません。", 4, 8,
     "leftUp", "Picture6:WWWWwwww. Picture7:MMMMMMMM.", " a÷ 2 <  b÷ 1"},
    {"divide left 8", 3, "L8", kDivideStart, 1, 8,
     "leftUp", "Picture6:Wwwwwwww. Picture7:MMMMMMMM.", " a÷ 8 <  b÷ 1"},
    {"divide both sides", 3, "L2 R4", kDivideStart, 4, 2,
     "rightUp", "Picture8:WWWWwwww. Picture9:MMmmmmmm.", " a÷ 2 >  b÷ 4"},
};
// clang-format on

// Presses from a start state: caption, counts, drawing, every slot of every grid, then the
// read-out on the second line of its box.
TEST_F(BalanceScreen, Presses) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSession<Form2> other{testsupport::Opened::Visited};
        Form2& screen = other.screen();
        start(screen, c.mode);
        press(screen, c.presses);
        EXPECT_EQ(screen.box("Picture14").allText(), c.caption);
        EXPECT_EQ(screen.hidariKosuValue(), c.left);
        EXPECT_EQ(screen.migiKosuValue(), c.right);
        EXPECT_EQ(drawing(screen), c.drawn);
        EXPECT_EQ(allFruit(screen), c.fruit);
        click(screen, "Command21");
        const std::vector<core::TextLine> lines = screen.box("Picture15").lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].empty());
        EXPECT_EQ(lines[1].text(), c.readOut);
    }
}

TEST_F(BalanceScreen, ReadOutBeforeAnyStart) {
    click("Command21");
    EXPECT_EQ(readOutLine(), "a +  0 =  b +  0");
    // The first text and the rest are printed as two runs on the same line.
    const std::vector<core::TextLine> lines = form.box("Picture15").lines();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "a + ");
    EXPECT_EQ(lines[1].runs[1].text, " 0 =  b +  0");
}

struct RefusalCase {
    const char* name;
    int mode;
    const char* setUp;
    const char* refused;
    const char* message;
};

// clang-format off
const RefusalCase kRefusals[] = {
    {"add, left 9 after 1",         0, "L1",    "L9", "左のかごに9個のｽｲｶは入りません"},
    {"add, right 2 on eight",       0, "R8",    "R2", "右ののかごに２個のｽｲｶは入りません"},
    {"subtract, right 9 after 4",   1, "R4",    "R9", "右のかごから９個のｽｲｶは取れません"},
    {"multiply, right 2 after 7",   2, "R7",    "R2", "右のかごに全部入れることはできません。"},
    {"divide, left 3 after 2",      3, "L2",    "L3", "３で割り切ることができません。"},
    {"add, levelled pans",          0, "L4 R4", "L9", "左のかごに9個のｽｲｶは入りません"},
};
// clang-format on

// A refusal shows its message alone and leaves everything else as it was, a read-out included;
// it starts no settling.
TEST_F(BalanceScreen, RefusalsTouchNothingElse) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSession<Form2> other{testsupport::Opened::Visited};
        Form2& screen = other.screen();
        start(screen, c.mode);
        press(screen, c.setUp);
        click(screen, "Command21");
        const std::string before = snapshot(screen);
        const std::string refused = c.refused;
        screen.click(
            keyName(refused[0] == 'L' ? Pan::Left : Pan::Right, std::stoi(refused.substr(1))));

        EXPECT_FALSE(screen.pendingPhases().has_value());
        EXPECT_EQ(screen.box("Picture14").allText(), c.message);
        EXPECT_EQ(screen.box("Picture14").lines().size(), 1u);
        EXPECT_EQ(screen.msgValue(), c.message);
        EXPECT_EQ(snapshot(screen), before);
    }
}

TEST_F(BalanceScreen, MsgKeepsTheLastRefusal) {
    start(1);
    press("R4 R9");
    const std::string refusal = "右のかごから９個のｽｲｶは取れません";
    EXPECT_EQ(form.msgValue(), refusal);
    press("R1");
    EXPECT_EQ(form.box("Picture14").allText(), kSubtractStart);
    EXPECT_EQ(form.msgValue(), refusal);
}

// ---- Settling ------------------------------------------------------------------------------

// The press that levels the balance: ten alternating phases of half a second from the press,
// the fruit in place throughout, the caption empty until the end.
TEST_F(BalanceScreen, SettlingPlaysTenAlternatingPhases) {
    press("L3");
    clock.sleeps.clear();
    const core::Clock::Ticks start = clock.now;
    std::vector<std::string> phases;
    clock.onSleep = [&](core::Clock::Ticks) {
        phases.push_back(drawing(form));
        EXPECT_TRUE(form.box("Picture14").runs().empty());
        EXPECT_EQ(allFruit(form), "Picture4:WWW...... Picture5:WWW......");
    };
    press("R3");

    const std::vector<std::string> expected{"tilted", "level",  "tilted", "level",  "tilted",
                                            "level",  "tilted", "level",  "tilted", "level"};
    EXPECT_EQ(phases, expected);
    ASSERT_EQ(clock.sleeps.size(), static_cast<std::size_t>(Form2::kSettlingPhases));
    for (std::size_t i = 0; i < clock.sleeps.size(); ++i) {
        EXPECT_EQ(clock.sleeps[i] - start,
                  std::chrono::duration_cast<core::Clock::Ticks>(Form2::kSettlingPhaseLength) *
                      static_cast<int>(i + 1));
    }
    EXPECT_EQ(Form2::kSettlingPhaseLength, std::chrono::milliseconds(500));
    EXPECT_EQ(drawing(form), "level");
    EXPECT_EQ(form.box("Picture14").allText(), kAddStart);
}

// The same phases stepped by hand, as a front-end that never blocks plays them.
TEST_F(BalanceScreen, SettlingPhasesSteppedByHand) {
    press("L3");
    form.click("Command14");  // the right "３"
    const auto& script = form.pendingPhases();
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->count, 10);
    EXPECT_EQ(script->length, std::chrono::milliseconds(500));
    EXPECT_EQ(form.migiKosuValue(), 3);
    EXPECT_EQ(allFruit(form), "Picture4:WWW...... Picture5:WWW......");
    for (int phase = 0; phase < script->count; ++phase) {
        form.showPhase(phase);
        EXPECT_EQ(drawing(form), phase % 2 == 0 ? "tilted" : "level") << phase;
        EXPECT_TRUE(form.box("Picture14").runs().empty()) << phase;
    }
    form.endPhases();
    EXPECT_FALSE(form.pendingPhases().has_value());
    EXPECT_EQ(drawing(form), "level");
    EXPECT_EQ(form.box("Picture14").allText(), kAddStart);
}

// A start button writes its texts at once; the balance settles after them.
TEST_F(BalanceScreen, StartTextsStandWhileTheBalanceSettles) {
    form.click("Command24");
    ASSERT_TRUE(form.pendingPhases().has_value());
    EXPECT_EQ(form.box("Picture14").allText(), kDivideStart);
    EXPECT_EQ(form.box("Picture16").allText(), "\n\n　を割る");
    EXPECT_EQ(allFruit(form), "Picture4:WWWWWWWW. Picture5:MMMMMMMM.");
    testsupport::settle(form, clock);
    EXPECT_EQ(form.box("Picture14").allText(), kDivideStart);
}

// Clicks that arrive while the balance settles run afterwards, in the order they came.
TEST_F(BalanceScreen, ClicksDuringSettlingRunAfterwardsInOrder) {
    press("L3");
    form.click("Command14");  // the right "３": the pans level
    ASSERT_TRUE(form.pendingPhases().has_value());
    form.click("Command3");   // the left "１"
    form.click("Command21");  // the read-out
    EXPECT_EQ(form.hidariKosuValue(), 3);
    EXPECT_TRUE(form.box("Picture15").runs().empty());
    EXPECT_TRUE(form.box("Picture14").runs().empty());

    testsupport::settle(form, clock);
    EXPECT_EQ(form.hidariKosuValue(), 4);
    EXPECT_EQ(drawing(form), "rightUp");
    EXPECT_EQ(form.box("Picture14").allText(), kAddLeftOne);
    // Written after the left "１", so it tells of four on the left.
    EXPECT_EQ(readOutLine(), "a +  4 >  b +  3");
    EXPECT_EQ(clock.sleeps.size(), static_cast<std::size_t>(Form2::kSettlingPhases));
}

TEST_F(BalanceScreen, AStartClickedDuringSettlingSettlesInItsTurn) {
    form.click("Command2");
    form.click("Command22");
    EXPECT_EQ(form.keisanValue(), 0);
    testsupport::settle(form, clock);
    EXPECT_EQ(form.keisanValue(), 1);
    EXPECT_EQ(form.box("Picture14").allText(), kSubtractStart);
    EXPECT_EQ(allFruit(form), "Picture4:WWWWWWWWW Picture5:WWWWWWWWW");
    EXPECT_EQ(clock.sleeps.size(), static_cast<std::size_t>(2 * Form2::kSettlingPhases));
}

// Tilting has no settling: the tilted drawing stands at once.
TEST_F(BalanceScreen, TiltingIsImmediate) {
    form.click("Command12");  // the right "１"
    EXPECT_FALSE(form.pendingPhases().has_value());
    EXPECT_EQ(drawing(form), "leftUp");
    EXPECT_EQ(form.box("Picture14").allText(), kAddStart);
}

// ---- The balance in words ------------------------------------------------------------------

struct SceneCase {
    const char* name;
    int mode;  // -1 for no start
    const char* presses;
    const char* words;  // the balance box's text alternative once the balance has settled
};

// clang-format off
const SceneCase kScenes[] = {
    {"at open nothing is drawn", -1, "", ""},
    {"add start", 0, "",
     "左の皿には何ものっていません。右の皿には何ものっていません。つりあっています。"},
    {"add left down", 0, "L3",
     "左の皿にスイカ３個。右の皿には何ものっていません。左が下がっています。"},
    {"add right down", 0, "L3 R5",
     "左の皿にスイカ３個。右の皿にスイカ５個。右が下がっています。"},
    {"add level again", 0, "L3 R3",
     "左の皿にスイカ３個。右の皿にスイカ３個。つりあっています。"},
    {"a refusal leaves the words", 0, "L9 L1",
     "左の皿にスイカ９個。右の皿には何ものっていません。左が下がっています。"},
    {"subtract counts no greyed fruit", 1, "R2",
     "左の皿にスイカ９個。右の皿にスイカ７個。左が下がっています。"},
    {"subtract empties a pan", 1, "L9",
     "左の皿には何ものっていません。右の皿にスイカ９個。右が下がっています。"},
    {"multiply holds melons on the right", 2, "R3",
     "左の皿にスイカ１個。右の皿にメロン３個。右が下がっています。"},
    {"divide starts level with melons", 3, "",
     "左の皿にスイカ８個。右の皿にメロン８個。つりあっています。"},
};
// clang-format on

TEST_F(BalanceScreen, TheBalanceInWords) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSession<Form2> other{testsupport::Opened::Visited};
        Form2& screen = other.screen();
        start(screen, c.mode);
        press(screen, c.presses);
        EXPECT_EQ(core::textAlternative(screen.box("Picture1")), c.words);
    }
}

// The words tell how the balance hangs once it has settled; while it wobbles they still tell
// what was there before, and a tilt is told at once.
TEST_F(BalanceScreen, TheWordsChangeWhenTheBalanceSettles) {
    press("L2");
    const std::string tilted = core::textAlternative(form.box("Picture1"));
    EXPECT_EQ(tilted, "左の皿にスイカ２個。右の皿には何ものっていません。左が下がっています。");
    form.click(keyName(Pan::Right, 2));
    ASSERT_TRUE(form.pendingPhases().has_value());
    EXPECT_EQ(core::textAlternative(form.box("Picture1")), tilted);
    testsupport::settle(form, clock);
    EXPECT_EQ(core::textAlternative(form.box("Picture1")),
              "左の皿にスイカ２個。右の皿にスイカ２個。つりあっています。");
    // One line a sentence, for the support panel and the news.
    const std::vector<std::string> lines = core::shownLines(form.box("Picture1").description());
    EXPECT_EQ(lines, (std::vector<std::string>{"左の皿にスイカ２個。", "右の皿にスイカ２個。",
                                               "つりあっています。"}));
}

// ---- Leaving -------------------------------------------------------------------------------

// Back closes the screen and leaves the one beneath open; quitting closes every screen.
TEST_F(BalanceScreen, BackAndQuit) {
    struct Case {
        const char* name;
        const char* button;
        int levelsLeft;
        bool ends;
    };
    const Case cases[] = {
        {"メニューに戻る", "Command1", 1, false},
        {"終了する", "Command25", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSession<Form2> other{testsupport::Opened::Visited};
        const core::Changes changes = other.click(c.button);
        EXPECT_FALSE(other.open());
        ASSERT_FALSE(changes.closed.empty());
        EXPECT_EQ(changes.closed.front(), other.id());
        EXPECT_EQ(other.session().levels(), c.levelsLeft);
        EXPECT_EQ(changes.ended, c.ends);
        EXPECT_TRUE(changes.opened.empty());
        EXPECT_TRUE(other.visits().empty());
    }
}

}  // namespace
