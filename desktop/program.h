#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "core/shared/session.h"
#include "desktop/runtime/fonts.h"
#include "desktop/runtime/form_window.h"

namespace desktop {

// The whole program on the desktop: a window for each screen that the core's session has open.
// The first screen's window, the menu's, is open from start to end; each lesson visit opens a
// new modal window over it. Input from a window goes to the session, with the screen's id and the
// time it came; the windows then draw what the session says changed, and nothing else.
// Closing the menu ends the program.
class Program final : private rt::WindowInput {
  public:
    // The menu and its lessons; tests and benchmarks open other screens first.
    explicit Program(core::ScreenFactory screens = menu::programScreens());
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Nothing moves on its own from now on: the screens' timers, which change the menu's sample
    // equation, are not handed on. The phases a press starts still play.
    void keepStill(bool still) { still_ = still; }

    // The first screen's window.
    rt::FormWindow& menu() { return *windows_.front().window; }
    const core::Session& session() const { return session_; }
    // The window of an open screen level; null if the level is not open.
    rt::FormWindow* window(int level) const;

  private:
    struct OpenWindow {
        core::ScreenId screen = 0;
        // Held until the window goes: the session releases a closed screen at once.
        std::shared_ptr<const core::Form> form;
        std::unique_ptr<rt::FormWindow> window;
    };

    // rt::WindowInput
    void press(rt::FormWindow& window, int button) override;
    void escape(rt::FormWindow& window) override;
    void tick(rt::FormWindow& window, int timer) override;
    void closed(rt::FormWindow& window) override;

    std::optional<core::ScreenId> screenOf(const rt::FormWindow& window) const;
    const OpenWindow* find(core::ScreenId screen) const;
    // Draws what an input changed, plays the phases it started, then shows the screens it
    // opened.
    void apply(const core::Changes& changes);
    // Draws one step's changes (with `now`, at once); the screens it opened get their windows
    // and are added to `opened`.
    void draw(const core::Changes& changes, bool now, std::vector<core::ScreenId>& opened);
    void openWindow(core::ScreenId screen);
    // Shows an opened screen's window modally over the window beneath it, until the screen
    // closes; then the window goes.
    void visit(core::ScreenId screen);

    rt::QtTextMetrics metrics_;
    core::ServicesOverride services_;
    core::Session session_;
    bool still_ = false;
    std::vector<OpenWindow> windows_;  // bottom first
    bool playing_ = false;
};

}  // namespace desktop
