#include "desktop/runtime/form_window.h"

#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "desktop/runtime/box_view.h"
#include "desktop/runtime/controls.h"
#include "desktop/runtime/convert.h"
#include "desktop/runtime/phase_loop.h"

namespace rt {

namespace {

std::vector<FormWindow*>& openWindows() {
    static std::vector<FormWindow*> windows;
    return windows;
}

}  // namespace

FormWindow::FormWindow(core::Form& form)
    : Screen(toQString(form.caption()), toQRgb(form.back())), form_(form) {
    build();
    openWindows().push_back(this);
}

FormWindow::~FormWindow() {
    auto& windows = openWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

FormWindow* FormWindow::of(const core::Form& form) {
    for (FormWindow* window : openWindows()) {
        if (&window->form_ == &form) {
            return window;
        }
    }
    return nullptr;
}

void FormWindow::build() {
    // Boxes first, in layout order, so that every control finds the box it lies in.
    const auto parentFor = [this](int container) -> QWidget* {
        if (container == core::kOnWindow) {
            return this;
        }
        return boxes_.at(static_cast<std::size_t>(container))->container();
    };
    for (const core::Box& model : form_.boxes()) {
        boxes_.push_back(new BoxView(parentFor(model.container()), model));
    }
    for (std::size_t i = 0; i < form_.buttons().size(); ++i) {
        const core::Button& model = form_.buttons()[i];
        auto* widget = new Button(parentFor(model.container), model);
        const int index = static_cast<int>(i);
        connect(widget, &QPushButton::clicked, this, [this, index] { press(index); });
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
            widgetOf(*it)->raise();
        }
    };
    stack(core::kOnWindow);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        stack(static_cast<int>(i));
    }
    QWidget* previous = nullptr;
    for (const core::ControlRef& control : form_.tabOrder()) {
        QWidget* widget = widgetOf(control);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    if (!form_.tabOrder().empty()) {
        setFocusAtOpen(widgetOf(form_.focusAtOpen()));
    }

    for (std::size_t i = 0; i < form_.timers().size(); ++i) {
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(form_.timers()[i].intervalMs);
        const int index = static_cast<int>(i);
        connect(timer, &QTimer::timeout, this, [this, index] { tick(index); });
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
            break;
    }
    return shapes_.at(i);
}

QWidget* FormWindow::control(std::string_view name) const {
    const auto found = form_.find(name);
    return found ? widgetOf(*found) : nullptr;
}

BoxView* FormWindow::boxView(std::string_view name) const {
    return qobject_cast<BoxView*>(control(name));
}

Button* FormWindow::button(std::string_view name) const {
    return qobject_cast<Button*>(control(name));
}

void FormWindow::press(int button) {
    // The handler may open a lesson and wait for it, or unload this screen; the window stays
    // alive until the handler has returned.
    const QPointer<FormWindow> self(this);
    form_.click(button);
    if (self == nullptr) {
        return;
    }
    playPendingPhases();
    refresh();
}

void FormWindow::tick(int timer) {
    form_.tick(timer);
    playPendingPhases();
    refresh();
}

void FormWindow::playPendingPhases() {
    // Input that reaches the core while the phases play waits there and runs when they end;
    // the phases it starts are played by the same loop.
    if (playing_ || !form_.pendingPhases()) {
        return;
    }
    const QPointer<FormWindow> self(this);
    playing_ = true;
    playPhases(form_, core::clock(), [self] {
        if (self != nullptr) {
            self->refresh(true);
        }
    });
    if (self != nullptr) {
        playing_ = false;
    }
}

void FormWindow::refresh(bool now) {
    for (BoxView* box : boxes_) {
        box->refresh(now);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const auto cancel = form_.cancelButton();
    if (cancel && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        static_cast<QPushButton*>(buttons_.at(static_cast<std::size_t>(*cancel)))->click();
        return;
    }
    Screen::keyPressEvent(event);
}

}  // namespace rt
