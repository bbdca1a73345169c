#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/shared/box.h"
#include "core/shared/controls.h"
#include "core/shared/layout.h"
#include "core/shared/shell.h"
#include "core/shared/text.h"

namespace core {

// A run of timed phases that a handler starts: phase 0, 1, ... count - 1, each shown for
// `length` by the monotonic clock. The front-end plays it and then ends it; the rest of the
// handler runs then.
struct PhaseScript {
    int count = 0;
    std::chrono::milliseconds length{0};
};

// One of a screen's messages: its key (the name of its box, or of its boxes' control array) and
// its boxes, by their index among the screen's boxes, in reading order.
struct MessageBoxes {
    std::string key;
    std::vector<int> boxes;
};

// A screen as a state machine over its controls. Front-ends build their widgets from the
// controls, send clicks and timer events to it, and repaint what the models say changed.
class Form {
  public:
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Text caption() const { return caption_; }
    Rgb back() const { return back_; }

    // Controls, each kind in layout order.
    const std::deque<Button>& buttons() const { return buttons_; }
    const std::deque<Label>& labels() const { return labels_; }
    const std::deque<Box>& boxes() const { return boxes_; }
    const std::deque<Shape>& shapes() const { return shapes_; }
    const std::vector<TimerModel>& timers() const { return timers_; }
    const std::string& nameOf(ControlRef control) const;
    int containerOf(ControlRef control) const;

    // Looks a control up by its name, "Command21" or "Picture9(3)".
    std::optional<ControlRef> find(Text name) const;
    const Box& box(Text name) const;
    const Button& button(Text name) const;
    int buttonIndex(Text name) const;

    // The controls inside one container, topmost first: layout order, with buttons and boxes
    // above labels and shapes.
    std::vector<ControlRef> stackingTopFirst(int container) const;
    // Every control that takes the focus, by tab index.
    const std::vector<ControlRef>& tabOrder() const { return tabOrder_; }
    // The control with the focus when the screen opens: Command1.
    ControlRef focusAtOpen() const { return focusAtOpen_; }
    // The button Esc presses, if the screen has one.
    std::optional<int> cancelButton() const { return cancelButton_; }
    // The groups of controls that screen readers meet, in layout order.
    const std::vector<ControlGroup>& groups() const { return groups_; }
    // The keypads: sets of buttons, each in its order, within which the arrow keys move the
    // focus. A keypad need not be a group: it may have no visible name.
    const std::vector<std::vector<ControlRef>>& keypads() const { return keypads_; }
    // The screen's messages in reading order, as its layout groups and orders them.
    const std::vector<MessageBoxes>& messageBoxes() const { return messageBoxes_; }

    // Input. Input that arrives while timed phases are pending waits and runs after them, in
    // order.
    void click(int button);
    void click(Text buttonName) { click(buttonIndex(buttonName)); }
    void tick(int timer);

    // Timed phases, as the front-end plays them.
    const std::optional<PhaseScript>& pendingPhases() const { return phases_; }
    void showPhase(int phase);
    // Runs what the handler left for after the phases, then the input that waited.
    void endPhases();

  protected:
    Form(Text caption, Rgb back, std::span<const LayoutRow> layout, Shell& shell);

    Box& boxNamed(Text name);
    Shell& shell() { return shell_; }

    template <class F>
    void onClick(Text button, void (F::*handler)()) {
        clickHandlers_[static_cast<std::size_t>(buttonIndex(button))] = [this, handler] {
            (static_cast<F*>(this)->*handler)();
        };
    }
    template <class F>
    void onTimer(Text name, int intervalMs, void (F::*handler)()) {
        timers_.push_back({std::string(name), intervalMs});
        timerHandlers_.push_back([this, handler] { (static_cast<F*>(this)->*handler)(); });
    }
    void setCancelButton(Text button) { cancelButton_ = buttonIndex(button); }
    // Makes the controls named `members` a group, named by the controls named `namedBy`.
    void addGroup(std::span<const Text> members, std::span<const Text> namedBy);
    // Makes the controls named `keys` a keypad, in that order.
    void addKeypad(std::span<const Text> keys);

    // Starts timed phases: show(phase) changes the models for each phase.
    void startPhases(int count, std::chrono::milliseconds length,
                     std::function<void(int phase)> show);
    // Runs then at once, or after the pending phases end.
    void afterPhases(std::function<void()> then);

  private:
    void addControl(const LayoutRow& row);
    std::vector<ControlRef> refsNamed(std::span<const Text> names) const;
    void groupMessages();
    void runWaitingInput();

    Text caption_;
    Rgb back_;
    Shell& shell_;
    std::deque<Button> buttons_;
    std::deque<Label> labels_;
    std::deque<Box> boxes_;
    std::deque<Shape> shapes_;
    std::vector<ControlRef> layoutOrder_;
    std::vector<ControlRef> tabOrder_;
    ControlRef focusAtOpen_{};
    std::optional<int> cancelButton_;
    std::vector<ControlGroup> groups_;
    std::vector<std::vector<ControlRef>> keypads_;
    std::vector<MessageBoxes> messageBoxes_;
    std::vector<std::function<void()>> clickHandlers_;
    std::vector<TimerModel> timers_;
    std::vector<std::function<void()>> timerHandlers_;

    std::optional<PhaseScript> phases_;
    std::function<void(int)> showPhase_;
    std::vector<std::function<void()>> afterPhases_;
    std::deque<std::function<void()>> waitingInput_;
};

}  // namespace core
