#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "desktop/runtime/box_view.h"
#include "desktop/runtime/controls.h"
#include "desktop/runtime/fonts.h"
#include "desktop/runtime/form_window.h"
#include "tests/core/support/fakes.h"

namespace desktoptest {

// A screen by the name the tests give it, as the program opens it.
inline std::unique_ptr<core::Form> makeScreen(const QString& screen, core::Shell& shell) {
    if (screen == QLatin1String("menu")) {
        return menu::makeMenu(shell);
    }
    if (screen == QLatin1String("balance")) {
        return menu::makeLesson(core::Lesson::Balance, shell);
    }
    if (screen == QLatin1String("blackboard")) {
        return menu::makeLesson(core::Lesson::Blackboard, shell);
    }
    if (screen == QLatin1String("transposition")) {
        return menu::makeLesson(core::Lesson::Transposition, shell);
    }
    throw std::invalid_argument("no screen " + screen.toStdString());
}

// The services of a test: a clock that never waits and the program's own text measure.
struct Services {
    testsupport::ManualClock clock;
    rt::QtTextMetrics metrics;
    core::ServicesOverride override{{.clock = &clock, .metrics = &metrics}};
};

// A screen in its own window, with a shell that writes down what the screen asks of it.
struct OpenScreen {
    explicit OpenScreen(const QString& screen) : form(makeScreen(screen, shell)), window(*form) {}

    int shellCalls() const {
        return static_cast<int>(shell.visits.size()) + shell.unloads + shell.ends;
    }

    testsupport::RecordingShell shell;
    std::unique_ptr<core::Form> form;
    rt::FormWindow window;
};

inline QWidget* control(const rt::FormWindow& window, const QString& name) {
    return window.control(name.toStdString());
}

// Counts the paints of every box of a window: what the box surface itself draws.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(const rt::FormWindow& window) {
        for (const core::Box& box : window.form().boxes()) {
            QWidget* surface = window.boxView(box.name())->container();
            names_.insert(surface, QString::fromStdString(box.name()));
            surface->installEventFilter(this);
        }
    }

    int paints(const QString& box) const { return counts_.value(box); }
    void reset() { counts_.clear(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[names_.value(watched)];
        }
        return false;
    }

  private:
    QHash<QObject*, QString> names_;
    QHash<QString, int> counts_;
};

}  // namespace desktoptest
