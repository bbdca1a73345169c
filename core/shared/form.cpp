/*
 * Builds a screen from its layout rows and runs its input. The constructor files each row into the
 * deque of its kind and appends a ControlRef (kind plus index in that deque) to layoutOrder_,
 * which every name lookup scans. From those rows it then derives the tab order, one click slot for
 * each button, and the messages, grouped from the boxes' roles. Clicks and timer ticks run their
 * handlers at once, or queue in waitingInput_ while a PhaseScript is pending; endPhases clears the
 * script, runs the steps left with afterPhases, then drains the queue.
 */
#include "core/shared/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

// Gives a control array's element its index after the name: row "Picture9" with element 3 becomes
// "Picture9(3)"; a single control (element -1) keeps its bare name.
std::string fullName(const LayoutRow& row) {
    std::string name(row.control.name);
    if (row.element >= 0) {
        name += '(' + std::to_string(row.element) + ')';
    }
    return name;
}

// Buttons and boxes form the upper layer of a container, and they are the only kinds the
// constructor puts in the tab order.
bool liesAboveLabelsAndShapes(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Box;
}

}  // namespace

Form::Form(Text caption, Rgb back, std::span<const LayoutRow> layout, Shell& shell)
    : caption_(caption), back_(back), shell_(shell) {
    // Pairs of tab index and control; a negative tab index keeps a button or box out of the tab
    // order.
    std::vector<std::pair<int, ControlRef>> focusable;
    for (const LayoutRow& row : layout) {
        addControl(row);
        const ControlKind kind = row.control.kind;
        if (row.control.tabIndex >= 0 && liesAboveLabelsAndShapes(kind)) {
            focusable.emplace_back(row.control.tabIndex, layoutOrder_.back());
        }
    }
    // The stable sort keeps layout order among controls that share a tab index.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : focusable) {
        tabOrder_.push_back(entry.second);
    }
    // One slot per button, by button index, so onClick can assign by index; an empty slot makes a
    // click do nothing.
    clickHandlers_.resize(buttons_.size());
    groupMessages();
    // Without a control named Command1, focusAtOpen_ keeps its default ControlRef.
    if (const auto first = find("Command1")) {
        focusAtOpen_ = *first;
    }
}

void Form::addControl(const LayoutRow& row) {
    const ControlRow& c = row.control;
    // find sees only rows already added, so a box must come before the rows that lie in it; a
    // container name that is missing or names a non-box throws.
    int container = kOnWindow;
    if (!row.container.empty()) {
        const auto holder = find(row.container);
        if (!holder || holder->kind != ControlKind::Box) {
            throw std::logic_error("layout: no box named " + std::string(row.container));
        }
        container = holder->index;
    }
    std::string name = fullName(row);
    // Each case appends to its kind's deque and records the new element's index, its size less
    // one, in layoutOrder_.
    switch (c.kind) {
        case ControlKind::Button:
            buttons_.push_back({std::move(name), c.caption, c.place, c.font, container});
            layoutOrder_.push_back({c.kind, static_cast<int>(buttons_.size()) - 1});
            break;
        case ControlKind::Label:
            labels_.push_back({std::move(name),
                               c.caption,
                               c.place,
                               {c.back, c.fore, c.border != Border::None, c.font},
                               container});
            layoutOrder_.push_back({c.kind, static_cast<int>(labels_.size()) - 1});
            break;
        case ControlKind::Box:
            boxes_.emplace_back(std::move(name), c.place,
                                BoxStyle{c.back, c.fore, c.border, c.font}, container, row.role);
            layoutOrder_.push_back({c.kind, static_cast<int>(boxes_.size()) - 1});
            break;
        case ControlKind::Shape:
            shapes_.push_back(
                {std::move(name), c.place, {c.shape, c.back, c.fore, c.borderWidth}, container});
            layoutOrder_.push_back({c.kind, static_cast<int>(shapes_.size()) - 1});
            break;
    }
}

void Form::groupMessages() {
    // Each message box's role with its index in boxes_; boxes_ no longer grows here, so the role
    // pointers stay valid through the loop.
    std::vector<std::pair<const MessageRole*, int>> parts;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].role().message) {
            parts.emplace_back(&boxes_[i].role(), static_cast<int>(i));
        }
    }
    // Sorting by (order, part) brings each message's boxes together in reading order. Example: an
    // array Text5 with elements 0 and 1 at order 2 and a single box Text9 at order 1 sort as
    // Text9, Text5(0), Text5(1).
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first->order, a.first->part) < std::pair(b.first->order, b.first->part);
    });
    // Two messages at one place in the reading order would interleave their boxes, and one
    // message at two places would be split: the panel would show a message in pieces, or one
    // block over another's. Such a layout is refused.
    std::vector<int> orders;
    for (const auto& [part, box] : parts) {
        const MessageRole* role = part;  // a name that a lambda can capture
        // A new message starts where the key differs from the previous part's. Messages A and B
        // both at order 1 sort as A part 0, then B part 0, so B finds order 1 taken; A at orders 1
        // and 3 with B at 2 sorts A, B, A, so the second A finds its key taken.
        if (messageBoxes_.empty() || messageBoxes_.back().key != role->key) {
            const bool orderTaken =
                std::find(orders.begin(), orders.end(), role->order) != orders.end();
            const bool keyTaken =
                std::any_of(messageBoxes_.begin(), messageBoxes_.end(),
                            [&](const MessageBoxes& message) { return message.key == role->key; });
            if (orderTaken || keyTaken) {
                const std::string order = std::to_string(role->order);
                throw std::logic_error(
                    "layout: message " + std::string(role->key) + " at order " + order +
                    (orderTaken ? ", which another message has" : ", and at another order too"));
            }
            orders.push_back(role->order);
            messageBoxes_.push_back({std::string(role->key), {}});
        }
        // Adds the box to the message it continues or has just opened.
        messageBoxes_.back().boxes.push_back(box);
    }
}

const std::string& Form::nameOf(ControlRef control) const {
    // at() throws std::out_of_range for an index past its deque.
    const auto i = static_cast<std::size_t>(control.index);
    switch (control.kind) {
        case ControlKind::Button:
            return buttons_.at(i).name;
        case ControlKind::Label:
            return labels_.at(i).name;
        case ControlKind::Box:
            return boxes_.at(i).name();
        // Shape breaks out of the switch so that every path reaches a return.
        case ControlKind::Shape:
            break;
    }
    return shapes_.at(i).name;
}

int Form::containerOf(ControlRef control) const {
    const auto i = static_cast<std::size_t>(control.index);
    switch (control.kind) {
        case ControlKind::Button:
            return buttons_.at(i).container;
        case ControlKind::Label:
            return labels_.at(i).container;
        case ControlKind::Box:
            return boxes_.at(i).container();
        case ControlKind::Shape:
            break;
    }
    return shapes_.at(i).container;
}

std::optional<ControlRef> Form::find(Text name) const {
    // A linear scan in layout order, so with duplicate names the earlier row wins.
    for (const ControlRef& control : layoutOrder_) {
        if (nameOf(control) == name) {
            return control;
        }
    }
    return std::nullopt;
}

const Box& Form::box(Text name) const {
    const auto control = find(name);
    if (!control || control->kind != ControlKind::Box) {
        throw std::out_of_range("no box named " + std::string(name));
    }
    return boxes_[static_cast<std::size_t>(control->index)];
}

Box& Form::boxNamed(Text name) {
    // The const_cast is sound because this overload only runs on a non-const Form.
    return const_cast<Box&>(std::as_const(*this).box(name));
}

int Form::buttonIndex(Text name) const {
    const auto control = find(name);
    if (!control || control->kind != ControlKind::Button) {
        throw std::out_of_range("no button named " + std::string(name));
    }
    return control->index;
}

const Button& Form::button(Text name) const {
    return buttons_[static_cast<std::size_t>(buttonIndex(name))];
}

std::vector<ControlRef> Form::refsNamed(std::span<const Text> names) const {
    std::vector<ControlRef> out;
    for (const Text name : names) {
        const auto control = find(name);
        if (!control) {
            throw std::logic_error("no control named " + std::string(name));
        }
        out.push_back(*control);
    }
    return out;
}

void Form::addGroup(std::span<const Text> members, std::span<const Text> namedBy) {
    groups_.push_back({refsNamed(members), refsNamed(namedBy)});
}

void Form::addKeypad(std::span<const Text> keys) {
    keypads_.push_back(refsNamed(keys));
}

std::vector<ControlRef> Form::stackingTopFirst(int container) const {
    std::vector<ControlRef> inside;
    for (const ControlRef& control : layoutOrder_) {
        // Passing kOnWindow selects the controls that lie on the window itself.
        if (containerOf(control) == container) {
            inside.push_back(control);
        }
    }
    // Moves buttons and boxes ahead, keeping layout order within each layer: Label1, Command1,
    // Shape1, Picture1 give Command1, Picture1, Label1, Shape1.
    std::stable_partition(inside.begin(), inside.end(), [](const ControlRef& control) {
        return liesAboveLabelsAndShapes(control.kind);
    });
    return inside;
}

void Form::click(int button) {
    const auto i = static_cast<std::size_t>(button);
    // An index with no button is ignored; a negative one becomes a huge size_t and fails this test
    // too.
    if (i >= clickHandlers_.size()) {
        return;
    }
    if (phases_) {
        // The queued call reads the slot when it runs, so it uses whatever handler is set by then.
        waitingInput_.push_back([this, i] {
            if (clickHandlers_[i]) {
                clickHandlers_[i]();
            }
        });
        return;
    }
    if (clickHandlers_[i]) {
        clickHandlers_[i]();
    }
}

void Form::tick(int timer) {
    const auto i = static_cast<std::size_t>(timer);
    if (i >= timerHandlers_.size()) {
        return;
    }
    if (phases_) {
        // Queued in the same deque as clicks, so clicks and ticks keep their arrival order.
        waitingInput_.push_back([this, i] { timerHandlers_[i](); });
        return;
    }
    timerHandlers_[i]();
}

void Form::startPhases(int count, std::chrono::milliseconds length,
                       std::function<void(int phase)> show) {
    // Replaces any script and show function already pending.
    phases_ = PhaseScript{count, length};
    showPhase_ = std::move(show);
}

void Form::afterPhases(std::function<void()> then) {
    // While phases are pending the step waits; waiting steps run in the order given.
    if (phases_) {
        afterPhases_.push_back(std::move(then));
    } else {
        then();
    }
}

void Form::showPhase(int phase) {
    // A phase outside 0 to count - 1, or one asked for with no script pending, shows nothing.
    if (phases_ && phase >= 0 && phase < phases_->count && showPhase_) {
        showPhase_(phase);
    }
}

void Form::endPhases() {
    if (!phases_) {
        return;
    }
    // The script is cleared first, so a step that starts new phases makes later afterPhases steps
    // and input wait for those instead.
    phases_.reset();
    showPhase_ = {};
    std::vector<std::function<void()>> then;
    // Swapping the list out lets steps add to afterPhases_ for a new script while this list runs.
    then.swap(afterPhases_);
    for (const auto& step : then) {
        step();
    }
    runWaitingInput();
}

void Form::runWaitingInput() {
    // Stops as soon as a handler starts new phases; the rest of the queue waits for the next
    // endPhases.
    while (!phases_ && !waitingInput_.empty()) {
        // Moved out before the pop, so the callable stays alive while it runs even if it queues
        // more input.
        const std::function<void()> next = std::move(waitingInput_.front());
        waitingInput_.pop_front();
        next();
    }
}

}  // namespace core
