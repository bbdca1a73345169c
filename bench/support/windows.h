#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <string_view>

#include "core/menu/lessons.h"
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

// A lesson screen in its window, opened by the program as its first screen: the same window,
// session and press path as a visit, without the modal wait, so that a benchmark can drive it.
// No menu is open: no sample equation is drawn between the measured presses.
class LessonWindow {
  public:
    explicit LessonWindow(core::Lesson lesson)
        : program_(
              {.first = [lesson](core::Shell& shell) { return menu::makeLesson(lesson, shell); },
               .visit = &menu::makeLesson}) {
        showAndWait(program_.menu());
    }
    LessonWindow(const LessonWindow&) = delete;
    LessonWindow& operator=(const LessonWindow&) = delete;

    rt::FormWindow& window() { return program_.menu(); }
    void press(std::string_view button) { bench::press(window(), button); }

  private:
    desktop::Program program_;
};

}  // namespace bench
