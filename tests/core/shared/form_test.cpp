/*
 * Exercises the sample form against core::Form: finding controls by name, reading their layout
 * rows back, refusing layouts that cannot be built, stacking and tab order, and timed phases. Each
 * test opens a fresh SampleForm through a ScreenSession, drives it with click, tick, showPhase and
 * endPhases, and compares the form's log of handler steps. While phases are pending, clicks and
 * ticks wait. endPhases runs the step left with afterPhases, then the waiting input in order, and
 * a waiting click may start phases again.
 */
#include "core/shared/form.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/shared/sample_form.h"
#include "tests/core/support/fakes.h"

namespace {

using Log = std::vector<std::string>;

// Maps control references to their names so that orders compare as readable lists.
std::vector<std::string> names(const core::Form& form, const std::vector<core::ControlRef>& refs) {
    std::vector<std::string> out;
    for (const core::ControlRef& ref : refs) {
        out.push_back(form.nameOf(ref));
    }
    return out;
}

// The entries of one run of the sample form's phases, joined to what comes before and after.
Log withPhases(Log before, const Log& after) {
    for (int phase = 0; phase < sample::kPhaseCount; ++phase) {
        before.push_back("phase " + std::to_string(phase));
    }
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Shows each pending phase from 0 upward; if none are pending, the ASSERT fails the test and
// returns at once.
void showAllPhases(core::Form& form) {
    ASSERT_TRUE(form.pendingPhases().has_value());
    for (int phase = 0; phase < form.pendingPhases()->count; ++phase) {
        form.showPhase(phase);
    }
}

// program is declared before form, so the session exists before form takes a reference to its
// screen. timer1 is 0 because Timer1 is the sample's only timer.
class FormTest : public ::testing::Test {
  protected:
    testsupport::ScreenSession<sample::SampleForm> program;
    sample::SampleForm& form = program.screen();
    int timer1 = 0;
};

TEST_F(FormTest, LooksControlsUpByName) {
    struct Row {
        const char* name;
        std::optional<core::ControlRef> found;
        const char* container;  // nullptr: the window
    };
    using K = core::ControlKind;
    // Indexes count each kind of control in layout order across containers. Buttons run Command2,
    // Command3, Command1 as 0 to 2; boxes run Picture1, Picture9(0) to (3), Picture2 as 0 to 5. A
    // bare array name, an element past the last, a name in other case and the empty name find
    // nothing.
    const Row rows[]{
        {"Command1", core::ControlRef{K::Button, 2}, nullptr},
        {"Command3", core::ControlRef{K::Button, 1}, "Picture1"},
        {"Label2", core::ControlRef{K::Label, 1}, "Picture1"},
        {"Shape2", core::ControlRef{K::Shape, 1}, "Picture1"},
        {"Picture9(0)", core::ControlRef{K::Box, 1}, nullptr},
        {"Picture9(3)", core::ControlRef{K::Box, 4}, nullptr},
        {"Picture2", core::ControlRef{K::Box, 5}, "Picture1"},
        {"Picture9", std::nullopt, nullptr},
        {"Picture9(4)", std::nullopt, nullptr},
        {"command1", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = form.find(row.name);
        ASSERT_EQ(found, row.found);
        if (!found) {
            continue;
        }
        EXPECT_EQ(form.nameOf(*found), row.name);
        // The expected container is the box index of the named container, or kOnWindow for
        // controls on the window.
        const int container =
            row.container == nullptr ? core::kOnWindow : form.find(row.container)->index;
        EXPECT_EQ(form.containerOf(*found), container);
    }
    EXPECT_EQ(form.box("Picture9(3)").name(), "Picture9(3)");
    EXPECT_EQ(form.box("Picture9(3)").place().top, 1125);
    EXPECT_EQ(form.button("Command1").caption, "一");
    EXPECT_EQ(form.buttonIndex("Command2"), 0);
    // Asking for a control as the wrong kind throws out_of_range.
    EXPECT_THROW(form.box("Command1"), std::out_of_range);
    EXPECT_THROW(form.button("Picture1"), std::out_of_range);
}

TEST_F(FormTest, ControlsKeepTheirRows) {
    const core::Box& picture1 = form.box("Picture1");
    EXPECT_EQ(picture1.style().border, core::Border::Sunken);
    EXPECT_EQ(picture1.place().left, 2000);
    EXPECT_EQ(picture1.fontPoints(), sample::kFont.points);
    const core::Label& label1 = form.labels().front();
    EXPECT_EQ(label1.caption, "見出し");
    EXPECT_TRUE(label1.style.border);
    EXPECT_EQ(label1.style.back, sample::kBack);
    EXPECT_EQ(label1.style.fore, sample::kFore);
    const core::Shape& shape1 = form.shapes().front();
    EXPECT_EQ(shape1.style.fill, sample::kBack);
    EXPECT_EQ(shape1.style.border, sample::kFore);
    const core::Shape& shape2 = form.shapes().back();
    EXPECT_EQ(shape2.style.kind, core::ShapeKind::RoundedRectangle);
    EXPECT_EQ(shape2.style.borderWidth, 2);
    ASSERT_EQ(form.timers().size(), 1u);
    EXPECT_EQ(form.timers()[0].name, "Timer1");
    EXPECT_EQ(form.timers()[0].intervalMs, sample::kTimer1IntervalMs);
    EXPECT_EQ(form.caption(), "試験");
}

// A layout the form cannot build is refused as the screen opens, whichever screen it is: a row
// inside a box that is not there, or two messages at one place in the reading order, which would
// leave the support panel a message in pieces.
TEST_F(FormTest, ALayoutThatCannotBeBuiltIsRefused) {
    // A form with an empty caption built from the given rows alone, so each bad layout is tried on
    // its own.
    class LayoutOnly final : public core::Form {
      public:
        LayoutOnly(std::span<const core::LayoutRow> rows, core::Shell& shell)
            : core::Form("", core::kWhite, rows, shell) {}
    };
    // A box row with no tab index, made element index of its array when an index is given.
    const auto picture = [](core::Text name, int index = -1) {
        const core::LayoutRow row = core::box(name, {}, sample::kFont, sample::kBack, sample::kFore,
                                              core::Border::None, -1);
        return index < 0 ? row : core::element(row, index);
    };
    const std::array noSuchBox{
        core::inside("Picture7", core::button("Command1", "一", {}, sample::kFont, 0)),
    };
    const std::array insideAButton{
        core::button("Command1", "一", {}, sample::kFont, 0),
        core::inside("Command1", core::button("Command2", "二", {}, sample::kFont, 1)),
    };
    const std::array twoMessagesAtOnePlace{
        core::message(picture("Picture1"), 1),
        core::message(picture("Picture2"), 2),
        core::message(picture("Picture3"), 1),
    };
    // Elements 0 and 1 of Picture1 get reading places 1 and 3, with Picture2 between them.
    const std::array anArrayAtTwoPlaces{
        core::message(picture("Picture1", 0), 1),
        core::message(picture("Picture2"), 2),
        core::message(picture("Picture1", 1), 3),
    };
    // Both elements of Picture1 share place 2, and this is accepted; only distinct controls at one
    // place are refused.
    const std::array eachMessageInItsPlace{
        core::message(picture("Picture1", 0), 2),
        core::message(picture("Picture1", 1), 2),
        core::message(picture("Picture2"), 1),
    };
    // The session is built and dropped at once; only whether opening the screen throws is tested.
    const auto open = [](std::span<const core::LayoutRow> rows) {
        const testsupport::ScreenSession<> opened(
            testsupport::Opened::First,
            [rows](core::Shell& shell) { return std::make_unique<LayoutOnly>(rows, shell); });
    };
    EXPECT_THROW(open(noSuchBox), std::logic_error);
    EXPECT_THROW(open(insideAButton), std::logic_error);
    EXPECT_THROW(open(twoMessagesAtOnePlace), std::logic_error);
    EXPECT_THROW(open(anArrayAtTwoPlaces), std::logic_error);
    EXPECT_NO_THROW(open(eachMessageInItsPlace));
}

TEST_F(FormTest, StackingPerContainerInLayoutOrderButtonsAndBoxesAboveLabelsAndShapes) {
    // Within one container, buttons and boxes come first in layout order with the earliest on top,
    // then labels and shapes in layout order. Controls inside Picture1 are listed only under
    // Picture1.
    const Log window{"Command2",    "Picture1", "Picture9(0)", "Picture9(1)", "Picture9(2)",
                     "Picture9(3)", "Command1", "Label1",      "Shape1"};
    EXPECT_EQ(names(form, form.stackingTopFirst(core::kOnWindow)), window);
    const Log insidePicture1{"Command3", "Picture2", "Label2", "Shape2"};
    EXPECT_EQ(names(form, form.stackingTopFirst(form.find("Picture1")->index)), insidePicture1);
    // A box with nothing inside it has an empty stack.
    EXPECT_TRUE(form.stackingTopFirst(form.find("Picture9(0)")->index).empty());
}

TEST_F(FormTest, TabOrderByTabIndexWithoutLabelsAndShapes) {
    // Tab indexes 0 to 7 run across containers, so Command3 inside Picture1 leads. Label1 with
    // index 8, Picture2 with −1 and the shapes are left out.
    const Log order{"Command3", "Picture1",    "Picture9(3)", "Command2",
                    "Command1", "Picture9(0)", "Picture9(1)", "Picture9(2)"};
    EXPECT_EQ(names(form, form.tabOrder()), order);
}

TEST_F(FormTest, FocusAtOpenIsCommand1AndEscPressesTheCancelButton) {
    // Focus goes to Command1 although Command3 is first in the tab order.
    EXPECT_EQ(form.nameOf(form.focusAtOpen()), "Command1");
    ASSERT_TRUE(form.cancelButton().has_value());
    EXPECT_EQ(*form.cancelButton(), form.buttonIndex("Command1"));
}

TEST_F(FormTest, PhasesShowInOrderAndTheRestOfTheHandlerRunsAfterThem) {
    form.click("Command2");
    EXPECT_EQ(form.log(), Log{"Command2"});
    ASSERT_TRUE(form.pendingPhases().has_value());
    EXPECT_EQ(form.pendingPhases()->count, sample::kPhaseCount);
    EXPECT_EQ(form.pendingPhases()->length, sample::kPhaseLength);

    // Each shown phase logs itself and prints one run into Picture1, hence one run per phase
    // below.
    showAllPhases(form);
    form.showPhase(sample::kPhaseCount);  // past the last phase: nothing to show
    form.showPhase(-1);
    EXPECT_EQ(form.log(), withPhases({"Command2"}, {}));
    EXPECT_EQ(form.box("Picture1").runs().size(), static_cast<std::size_t>(sample::kPhaseCount));

    // Ending the phases runs the step Command2 left with afterPhases and clears the pending
    // phases.
    form.endPhases();
    EXPECT_FALSE(form.pendingPhases().has_value());
    EXPECT_EQ(form.log(), withPhases({"Command2"}, {"Command2 after"}));

    form.endPhases();  // nothing pending: nothing runs twice
    form.showPhase(0);
    EXPECT_EQ(form.log(), withPhases({"Command2"}, {"Command2 after"}));
}

TEST_F(FormTest, WithoutPendingPhasesTheRestRunsAtOnce) {
    form.click("Command3");
    // With no phases pending, the after-step runs within the click, before the tick is handled.
    form.tick(timer1);
    EXPECT_EQ(form.log(), (Log{"Command3", "Command3 after", "Timer1"}));
    EXPECT_FALSE(form.pendingPhases().has_value());
}

TEST_F(FormTest, InputDuringPhasesWaitsAndRunsAfterThemInOrder) {
    form.click("Command2");
    form.click("Command1");
    form.tick(timer1);
    form.click("Command3");
    // Everything after the first click waits while Command2's phases are pending.
    EXPECT_EQ(form.log(), Log{"Command2"});

    showAllPhases(form);
    form.endPhases();
    EXPECT_EQ(form.log(), withPhases({"Command2"}, {"Command2 after", "Command1", "Timer1",
                                                    "Command3", "Command3 after"}));
}

TEST_F(FormTest, AWaitingClickThatStartsPhasesHoldsTheRestUntilTheyEnd) {
    form.click("Command2");
    form.click("Command2");
    form.click("Command1");
    form.tick(timer1);

    showAllPhases(form);
    form.endPhases();
    // The second Command2 waited, then ran after the first after-step and started new phases, so
    // Command1 and Timer1 still wait.
    const Log firstRun = withPhases({"Command2"}, {"Command2 after", "Command2"});
    EXPECT_EQ(form.log(), firstRun);
    ASSERT_TRUE(form.pendingPhases().has_value());

    showAllPhases(form);
    form.endPhases();
    EXPECT_EQ(form.log(), withPhases(firstRun, {"Command2 after", "Command1", "Timer1"}));
    EXPECT_FALSE(form.pendingPhases().has_value());
}

TEST_F(FormTest, InputForNoControlIsIgnored) {
    constexpr int kNoSuchIndex = 99;
    // Indexes that name no control, including −1, are dropped without logging anything.
    form.click(kNoSuchIndex);
    form.click(-1);
    form.tick(kNoSuchIndex);
    EXPECT_TRUE(form.log().empty());
}

}  // namespace
