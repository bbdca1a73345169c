/*
 * Builds a window from a core form and routes its input outward. build creates boxes, then
 * buttons, labels and shapes, each parented to the window or to the inner area of the box that
 * holds it. It then sets their stacking, the tab chain over the visible controls, the opening
 * focus and one started timer per form timer. Button clicks, timer ticks, Esc and the window's
 * unloading go to WindowInput with the window and an index, and the window repaints only the boxes
 * a caller names through refresh. ControlRef values become widgets by indexing the per-kind lists,
 * which follow the form's own list order.
 */
#include "desktop/runtime/form_window.h"

#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "core/shared/visibility.h"
#include "desktop/runtime/box_view.h"
#include "desktop/runtime/controls.h"
#include "desktop/runtime/convert.h"

namespace rt {

FormWindow::FormWindow(const core::Form& form, WindowInput& input)
    : Screen(toQString(form.caption()), toQRgb(form.back())), form_(form), input_(input) {
    build();
    // The window passes itself, so one input can serve several windows.
    connect(this, &Screen::unloaded, this, [this] { input_.closed(*this); });
}

void FormWindow::build() {
    // Boxes first, in layout order, so that every control finds the box it lies in.
    const auto parentFor = [this](int container) -> QWidget* {
        if (container == core::kOnWindow) {
            return this;
        }
        // at() throws std::out_of_range for a container index that has no BoxView yet, so a box
        // must come after the box it lies in.
        return boxes_.at(static_cast<std::size_t>(container))->container();
    };
    for (std::size_t i = 0; i < form_.boxes().size(); ++i) {
        const core::Box& model = form_.boxes()[i];
        boxes_.push_back(new BoxView(parentFor(model.container()), form_, static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < form_.buttons().size(); ++i) {
        const core::Button& model = form_.buttons()[i];
        auto* widget = new Button(parentFor(model.container), model);
        const int index = static_cast<int>(i);
        // The captured index is the button's position in form_.buttons().
        connect(widget, &QPushButton::clicked, this, [this, index] { input_.press(*this, index); });
        buttons_.push_back(widget);
    }
    for (const core::Label& model : form_.labels()) {
        labels_.push_back(new Label(parentFor(model.container), model));
    }
    for (const core::Shape& model : form_.shapes()) {
        shapes_.push_back(new Shape(parentFor(model.container), model));
    }

    // Raising each from the bottom one up leaves the first listed on top.
    const auto stack = [&](int container) {
        const std::vector<core::ControlRef> topFirst = form_.stackingTopFirst(container);
        for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
            // E.g. topFirst A, B, C: C, then B, then A are raised, so A ends on top and C under B.
            widgetOf(*it)->raise();
        }
    };
    stack(core::kOnWindow);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        stack(static_cast<int>(i));
    }
    // Tab walks only the controls someone can see; a control off the visible window or wholly
    // under another one keeps its look but is left out of the chain.
    const std::vector<core::ControlRef> seen = core::seenTabOrder(form_);
    for (const core::ControlRef& control : form_.tabOrder()) {
        if (std::find(seen.begin(), seen.end(), control) == seen.end()) {
            // ClickFocus keeps such a control focusable by a click while Tab skips it.
            widgetOf(control)->setFocusPolicy(Qt::ClickFocus);
        }
    }
    QWidget* previous = nullptr;
    for (const core::ControlRef& control : seen) {
        QWidget* widget = widgetOf(control);
        if (previous != nullptr) {
            // Each seen control follows the one before it, in the order seenTabOrder gives.
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    if (!form_.tabOrder().empty()) {
        // A form with no tab order has no control to focus.
        setFocusAtOpen(widgetOf(form_.focusAtOpen()));
    }

    for (std::size_t i = 0; i < form_.timers().size(); ++i) {
        auto* timer = new QTimer(this);
        // PreciseTimer keeps the interval to the millisecond rather than letting Qt coarsen it;
        // each timer is a child of the window, which is what HeldInput checks before holding its
        // ticks.
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(form_.timers()[i].intervalMs);
        const int index = static_cast<int>(i);
        connect(timer, &QTimer::timeout, this, [this, index] { input_.tick(*this, index); });
        timer->start();
        timers_.push_back(timer);
    }
}

QWidget* FormWindow::widgetOf(core::ControlRef control) const {
    const auto i = static_cast<std::size_t>(control.index);
    switch (control.kind) {
        case core::ControlKind::Button:
            return buttons_.at(i);
        case core::ControlKind::Label:
            return labels_.at(i);
        case core::ControlKind::Box:
            return boxes_.at(i);
        case core::ControlKind::Shape:
            // The Shape case and any value outside the enum both end at shapes_.
            break;
    }
    // at() throws std::out_of_range for an index past its list.
    return shapes_.at(i);
}

QWidget* FormWindow::control(std::string_view name) const {
    const auto found = form_.find(name);
    return found ? widgetOf(*found) : nullptr;
}

BoxView* FormWindow::boxView(std::string_view name) const {
    // qobject_cast gives null both when the name is unknown and when it names a control of another
    // kind.
    return qobject_cast<BoxView*>(control(name));
}

Button* FormWindow::button(std::string_view name) const {
    return qobject_cast<Button*>(control(name));
}

void FormWindow::refresh(std::span<const int> boxes, bool now) {
    for (const int box : boxes) {
        boxes_.at(static_cast<std::size_t>(box))->refresh(now);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Esc without modifiers is taken only when the form has a cancel button; otherwise it goes to
    // Screen like every other key.
    if (form_.cancelButton() && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        input_.escape(*this);
        return;
    }
    Screen::keyPressEvent(event);
}

}  // namespace rt
