#pragma once

#include <QString>
#include <chrono>

#include "tests/desktop/window_manager/layouts.h"
#include "tests/desktop/window_manager/x_desktop.h"

namespace xdesktop {

// How long the built program may take to show a window.
inline constexpr std::chrono::seconds kStartTimeout{20};
// How long the window manager may take to act on a request: activate, raise, restore. Generous,
// since the tests run beside others on a loaded machine; a wait ends as soon as the window
// manager has acted.
inline constexpr int kWindowManagerTimeoutMs = 10000;

// The built program with its menu on screen.
struct MenuOnScreen {
    layouts::Screen menuLayout;
    Program program;
    Window menu = waitForWindow(kMenuTitle, kStartTimeout);

    // Clicks a menu button and waits for the lesson's window.
    Window open(const QString& menuButton, const QString& title) {
        click(menu, menuLayout.centre(menuButton.toStdString()));
        return waitForWindow(title, kStartTimeout);
    }
};

}  // namespace xdesktop
