#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "core/shared/session.h"
#include "desktop/runtime/box_view.h"
#include "desktop/runtime/controls.h"
#include "desktop/runtime/fonts.h"
#include "desktop/runtime/form_window.h"
#include "desktop/runtime/phase_loop.h"
#include "tests/core/support/fakes.h"

namespace desktoptest {

using MakeScreen = std::function<std::unique_ptr<core::Form>(core::Shell& shell)>;

// A screen by the name the tests give it, as the program makes it.
inline MakeScreen screenNamed(const QString& screen) {
    if (screen == QLatin1String("menu")) {
        return &menu::makeMenu;
    }
    const auto lesson = [](core::Lesson lesson) {
        return [lesson](core::Shell& shell) { return menu::makeLesson(lesson, shell); };
    };
    if (screen == QLatin1String("balance")) {
        return lesson(core::Lesson::Balance);
    }
    if (screen == QLatin1String("blackboard")) {
        return lesson(core::Lesson::Blackboard);
    }
    if (screen == QLatin1String("transposition")) {
        return lesson(core::Lesson::Transposition);
    }
    throw std::invalid_argument("no screen " + screen.toStdString());
}

// The services of a test: a clock that never waits and the program's own text measure.
struct Services {
    testsupport::ManualClock clock;
    rt::QtTextMetrics metrics;
    core::ServicesOverride override{{.clock = &clock, .metrics = &metrics}};
};

// One screen, the first of a session of its own, in its window: the window's input goes to the
// session, and the window draws the boxes the session names and plays the phases it starts on
// the installed clock, as the program does. The lessons it visits get no window and nothing
// ends: what each input changed is written down instead.
class OpenScreen final : public rt::WindowInput {
    core::Session session_;
    core::ScreenId screen_;
    bool playing_ = false;

  public:
    explicit OpenScreen(const QString& screen) : OpenScreen(screenNamed(screen)) {}
    explicit OpenScreen(MakeScreen first)
        : session_({.first = std::move(first), .visit = &menu::makeLesson}),
          screen_(session_.start().opened.at(0)),
          form(session_.share(0)),
          window(*form, *this) {}
    OpenScreen(const OpenScreen&) = delete;
    OpenScreen& operator=(const OpenScreen&) = delete;

    // Held here too: the session releases the screen once it closes.
    std::shared_ptr<const core::Form> form;
    rt::FormWindow window;
    // What each input changed, the phases it played included.
    std::vector<core::Changes> changes;

    // What the screen asked of the program around it so far: a lesson visited, a screen
    // unloaded, the program ended.
    int programCalls() const {
        int calls = 0;
        for (const core::Changes& input : changes) {
            calls += static_cast<int>(input.opened.size());
            calls += input.ended ? 1 : static_cast<int>(input.closed.size());
        }
        return calls;
    }

    // The boxes of this screen that the last input named, its phases included.
    std::vector<int> lastNamedBoxes() const {
        std::vector<int> named;
        if (changes.empty()) {
            return named;
        }
        for (const core::ScreenContents& screen : changes.back().contents) {
            if (screen.screen == screen_) {
                named.insert(named.end(), screen.boxes.begin(), screen.boxes.end());
            }
        }
        return named;
    }

    void press(rt::FormWindow&, int button) override {
        take(session_.click(screen_, button, core::clock().monotonic()));
    }
    void escape(rt::FormWindow&) override {
        take(session_.key(screen_, core::Key::Escape, core::clock().monotonic()));
    }
    void tick(rt::FormWindow&, int timer) override {
        take(session_.tick(screen_, timer, core::clock().monotonic()));
    }
    void closed(rt::FormWindow&) override {
        if (!session_.ended()) {
            take(session_.close(screen_));
        }
    }

  private:
    void take(const core::Changes& input) {
        core::Changes all = input;
        draw(input, input.nextDue.has_value());
        if (input.nextDue && !playing_) {
            playing_ = true;
            rt::playPhases(session_, core::clock(), [&](const core::Changes& step) {
                draw(step, true);
                all.merge(step);
            });
            playing_ = false;
        }
        changes.push_back(std::move(all));
    }
    void draw(const core::Changes& step, bool now) {
        for (const core::ScreenContents& screen : step.contents) {
            if (screen.screen == screen_) {
                window.refresh(screen.boxes, now);
            }
        }
    }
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
