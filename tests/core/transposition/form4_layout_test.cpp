/*
 * Checks the layout of the transposition screen as a visit opens it: captions, the Esc button, tab
 * order, stacking order, which boxes meet, colours, fonts, and placement on whole pixels inside
 * the client area. Every test shares one fixture that opens the screen through a test session and
 * reads it only through the form's const accessors. Small helpers turn control references into
 * names, so that whole orderings compare as one vector. Two further helpers compare rectangles
 * given in twips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/shared/twips.h"
#include "core/transposition/form4.h"
#include "tests/core/support/fakes.h"

namespace {

using transposition::Form4;

constexpr int kCaption8Spaces = 14;

// Keeps the order of the references, so a tab or stacking order compares with one vector equality.
std::vector<std::string> names(const Form4& form, const std::vector<core::ControlRef>& controls) {
    std::vector<std::string> out;
    for (const core::ControlRef& control : controls) {
        out.push_back(form.nameOf(control));
    }
    return out;
}

// Strict comparisons, so rectangles that only share an edge do not count; with a at left 0 and
// width 150 and b at left 150, 150 < 150 fails and no overlap is found.
bool overlap(const core::Twips& a, const core::Twips& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Inclusive bounds, so a rectangle flush with the outer edge still counts as inside.
bool within(const core::Twips& inner, const core::Twips& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The reference's index selects from shapes(); the kind check records a failure that names the
// control.
const core::Shape& shapeNamed(const Form4& form, const std::string& name) {
    const auto control = form.find(name);
    EXPECT_TRUE(control && control->kind == core::ControlKind::Shape) << name;
    return form.shapes().at(static_cast<std::size_t>(control->index));
}

class Form4Layout : public ::testing::Test {
  protected:
    // Declared before form, so the session exists before the reference into its screen is bound,
    // since members initialise in declaration order.
    testsupport::ScreenSession<Form4> visit{testsupport::Opened::Visited};
    const Form4& form = visit.screen();
};

TEST_F(Form4Layout, CaptionsAreByteExact) {
    EXPECT_EQ(form.caption(), "移項の意味");
    // Fourteen ASCII spaces put the rest of the caption on the second line of the taller button.
    const std::string caption8 =
        std::string("移項とは何かを") + std::string(kCaption8Spaces, ' ') + "表示する";
    EXPECT_EQ(form.button("Command8").caption, caption8);
}

TEST_F(Form4Layout, EscPressesTheDefinitionButton) {
    // ASSERT stops the test before the optional is dereferenced when the screen has no cancel
    // button.
    ASSERT_TRUE(form.cancelButton().has_value());
    EXPECT_EQ(*form.cancelButton(), form.buttonIndex("Command8"));
}

TEST_F(Form4Layout, TabOrderStartsAtTheBackButtonAndEndsWithTheButtonsDownTheLeft) {
    const std::vector<std::string> expected{
        "Command1",    "Picture1(0)", "Picture1(1)", "Picture1(2)", "Picture1(3)", "Picture2",
        "Picture3(0)", "Picture3(1)", "Picture3(2)", "Picture3(3)", "Picture3(4)", "Picture3(5)",
        "Picture4(0)", "Picture4(1)", "Picture4(2)", "Picture4(3)", "Picture1(4)", "Picture3(6)",
        "Picture4(4)", "Picture5",    "Command2",    "Command3",    "Command4",    "Command5",
        "Command6",    "Command7",    "Command8"};
    EXPECT_EQ(names(form, form.tabOrder()), expected);
    // The control focused at open is also the first in the tab order.
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");
}

TEST_F(Form4Layout, StackingTopFirst) {
    const std::vector<std::string> expected{
        "Command2",    "Command3",    "Command4",    "Command1",    "Command5",    "Command6",
        "Command7",    "Command8",    "Picture1(4)", "Picture1(3)", "Picture1(2)", "Picture1(1)",
        "Picture1(0)", "Picture2",    "Picture3(6)", "Picture3(5)", "Picture3(4)", "Picture3(3)",
        "Picture3(2)", "Picture3(1)", "Picture3(0)", "Picture4(4)", "Picture4(3)", "Picture4(2)",
        "Picture4(1)", "Picture4(0)", "Picture5",    "Shape2",      "Shape1"};
    EXPECT_EQ(names(form, form.stackingTopFirst(core::kOnWindow)), expected);
}

// Neighbours of one row that touch overlap by one pixel, the higher index on top; no other
// boxes meet.
TEST_F(Form4Layout, TouchingBoxesOfARowOverlapByOnePixelWithTheHigherIndexOnTop) {
    const std::set<std::pair<std::string, std::string>> touching{
        {"Picture1(0)", "Picture1(1)"}, {"Picture1(3)", "Picture1(4)"},
        {"Picture3(0)", "Picture3(1)"}, {"Picture3(1)", "Picture3(2)"},
        {"Picture3(4)", "Picture3(5)"}, {"Picture3(5)", "Picture3(6)"},
        {"Picture4(0)", "Picture4(1)"}, {"Picture4(3)", "Picture4(4)"}};
    // Position in this top-first list is depth: a smaller number lies higher.
    const std::vector<std::string> stack = names(form, form.stackingTopFirst(core::kOnWindow));
    const auto depth = [&stack](const std::string& name) {
        return std::find(stack.begin(), stack.end(), name) - stack.begin();
    };

    std::set<std::pair<std::string, std::string>> found;
    for (const core::Box& a : form.boxes()) {
        for (const core::Box& b : form.boxes()) {
            // Comparing names keeps each unordered pair once and skips a box paired with itself;
            // "Picture1(0)" sorts before "Picture1(1)", so the pairs come out in the same order as
            // in touching.
            if (a.name() < b.name() && overlap(a.place(), b.place())) {
                found.emplace(a.name(), b.name());
            }
        }
    }
    EXPECT_EQ(found, touching);

    for (const auto& [lower, higher] : touching) {
        const core::Twips& a = form.box(lower).place();
        const core::Twips& b = form.box(higher).place();
        EXPECT_EQ(a.top, b.top) << lower;
        // The right edge of the lower-index box passes the left edge of the next box by exactly
        // one pixel in twips.
        EXPECT_EQ(a.left + a.width - b.left, core::kTwipsPerPixel) << lower << " " << higher;
        // The higher index must come earlier in the stack, which means it is drawn over its
        // neighbour.
        EXPECT_LT(depth(higher), depth(lower)) << higher << " lies under " << lower;
    }
}

// Every box is borderless on the panel's own colour and lies on the panel, so its text seems
// written on the panel; the solution line alone writes green.
TEST_F(Form4Layout, BoxesAreBorderlessOnThePanel) {
    const core::Shape& panel = shapeNamed(form, "Shape2");
    for (const core::Box& box : form.boxes()) {
        SCOPED_TRACE(box.name());
        EXPECT_EQ(box.style().border, core::Border::None);
        // Same background as the panel's fill, so each box blends into Shape2.
        EXPECT_EQ(box.style().back, panel.style.fill);
        EXPECT_EQ(box.container(), core::kOnWindow);
        EXPECT_TRUE(within(box.place(), panel.place));
        EXPECT_EQ(box.style().fore, box.name() == "Picture2"
                                        ? core::paletteColour(core::index(core::Colour::Green))
                                        : core::kBlack);
    }
}

TEST_F(Form4Layout, ButtonsAreBoldAndBoxesRegularInTheGothicFace) {
    for (const core::Button& button : form.buttons()) {
        EXPECT_EQ(button.font.face, core::Face::Gothic) << button.name;
        EXPECT_TRUE(button.font.bold) << button.name;
        EXPECT_EQ(button.container, core::kOnWindow) << button.name;
    }
    for (const core::Box& box : form.boxes()) {
        EXPECT_EQ(box.font().face, core::Face::Gothic) << box.name();
        EXPECT_FALSE(box.font().bold) << box.name();
    }
}

// Whole pixels, inside the client area the screen opens with.
TEST_F(Form4Layout, EveryControlLiesInTheClientAreaOnWholePixels) {
    std::vector<std::pair<std::string, core::Twips>> places;
    for (const core::Button& button : form.buttons()) {
        places.emplace_back(button.name, button.place);
    }
    for (const core::Box& box : form.boxes()) {
        places.emplace_back(box.name(), box.place());
    }
    for (const core::Shape& shape : form.shapes()) {
        places.emplace_back(shape.name, shape.place);
    }
    // Buttons, boxes and shapes are collected above; the screen is expected to have no labels.
    EXPECT_TRUE(form.labels().empty());
    const core::Twips client{0, 0, core::kClientWidthTwips, core::kClientHeightTwips};
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        for (const int value : {place.left, place.top, place.width, place.height}) {
            // Every coordinate and size must be a multiple of one pixel's twips.
            EXPECT_EQ(value % core::kTwipsPerPixel, 0);
        }
        // The client rectangle starts at the origin, so this also rules out negative positions.
        EXPECT_TRUE(within(place, client));
    }
}

}  // namespace
