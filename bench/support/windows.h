#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string_view>

#include "core/menu/lessons.h"
#include "core/shared/shell.h"
#include "desktop/program.h"
#include "desktop/runtime/controls.h"
#include "desktop/runtime/form_window.h"

namespace bench {

// How long a new window may take to appear on the display.
inline constexpr std::chrono::seconds kExposeTimeout{5};

// Shows a window and returns once the display shows it, so that the first measured press
// paints as every later one does.
inline void showAndWait(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(kExposeTimeout);
    while (!deadline.hasExpired() &&
           (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())) {
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QApplication::processEvents();
}

// Presses a button as a mouse click does, then lets the window paint what the press changed.
inline void press(rt::FormWindow& window, std::string_view button) {
    window.button(button)->click();
    QApplication::processEvents();
}

// A lesson screen in its window, made by the program as a menu button makes it, but shown
// without the modal wait so that a benchmark can drive it. The menu stays hidden and its timer
// stopped: no sample equation is drawn between the measured presses.
class LessonWindow {
  public:
    explicit LessonWindow(core::Lesson lesson)
        : form_(menu::makeLesson(lesson, program_)),
          window_(std::make_unique<rt::FormWindow>(*form_)) {
        for (QTimer* timer : program_.menu().timers()) {
            timer->stop();
        }
        showAndWait(*window_);
    }
    ~LessonWindow() {
        window_.reset();
        form_.reset();
    }
    LessonWindow(const LessonWindow&) = delete;
    LessonWindow& operator=(const LessonWindow&) = delete;

    rt::FormWindow& window() { return *window_; }
    void press(std::string_view button) { bench::press(*window_, button); }

  private:
    desktop::Program program_;
    std::unique_ptr<core::Form> form_;
    std::unique_ptr<rt::FormWindow> window_;
};

}  // namespace bench
