#include "desktop/program.h"

#include <utility>

#include "desktop/runtime/identity.h"
#include "desktop/runtime/phase_loop.h"

namespace desktop {

namespace {

core::Clock::Ticks now() {
    return core::clock().monotonic();
}

}  // namespace

Program::Program(core::ScreenFactory screens)
    : services_({.metrics = &metrics_}), session_(std::move(screens)) {
    // Before any window is shown: the window system reads the class and icon when it maps one.
    rt::setProgramIdentity();
    // The first screen's window is shown by the caller, not visited: only drawn.
    std::vector<core::ScreenId> opened;
    draw(session_.start(), false, opened);
}

Program::~Program() = default;

rt::FormWindow* Program::window(int level) const {
    if (level < 0 || level >= session_.levels()) {
        return nullptr;
    }
    const OpenWindow* open = find(session_.idAt(level));
    return open != nullptr ? open->window.get() : nullptr;
}

void Program::press(rt::FormWindow& window, int button) {
    if (const auto screen = screenOf(window)) {
        apply(session_.click(*screen, button, now()));
    }
}

void Program::escape(rt::FormWindow& window) {
    if (const auto screen = screenOf(window)) {
        apply(session_.key(*screen, core::Key::Escape, now()));
    }
}

void Program::tick(rt::FormWindow& window, int timer) {
    if (still_) {
        return;
    }
    if (const auto screen = screenOf(window)) {
        apply(session_.tick(*screen, timer, now()));
    }
}

// A window the session has closed asks nothing more: its own unloading changes nothing.
void Program::closed(rt::FormWindow& window) {
    if (const auto screen = screenOf(window)) {
        apply(session_.close(*screen));
    }
}

std::optional<core::ScreenId> Program::screenOf(const rt::FormWindow& window) const {
    for (const OpenWindow& open : windows_) {
        if (open.window.get() == &window) {
            return open.screen;
        }
    }
    return std::nullopt;
}

const Program::OpenWindow* Program::find(core::ScreenId screen) const {
    for (const OpenWindow& open : windows_) {
        if (open.screen == screen) {
            return &open;
        }
    }
    return nullptr;
}

void Program::apply(const core::Changes& changes) {
    std::vector<core::ScreenId> opened;
    // While phases play, each must show before the thread waits for the next.
    draw(changes, changes.nextDue.has_value(), opened);
    if (changes.nextDue && !playing_) {
        // Input that reaches the session while the phases play waits in the core and runs when
        // they end; the phases it starts are played by the same loop.
        playing_ = true;
        rt::playPhases(session_, core::clock(),
                       [&](const core::Changes& step) { draw(step, true, opened); });
        playing_ = false;
    }
    for (const core::ScreenId screen : opened) {
        visit(screen);
    }
}

void Program::draw(const core::Changes& changes, bool now, std::vector<core::ScreenId>& opened) {
    if (changes.ended) {
        rt::endProgram();
        return;
    }
    for (const core::ScreenId screen : changes.closed) {
        if (const OpenWindow* open = find(screen); open != nullptr && !open->window->isUnloaded()) {
            open->window->unload();
        }
    }
    for (const core::ScreenContents& screen : changes.contents) {
        if (const OpenWindow* open = find(screen.screen)) {
            open->window->refresh(screen.boxes, now);
        }
    }
    for (const core::ScreenId screen : changes.opened) {
        openWindow(screen);
        opened.push_back(screen);
    }
}

void Program::openWindow(core::ScreenId screen) {
    const int level = *session_.levelOf(screen);
    OpenWindow open{screen, session_.share(level), nullptr};
    rt::WindowInput& input = *this;
    open.window = std::make_unique<rt::FormWindow>(*open.form, input);
    windows_.push_back(std::move(open));
}

void Program::visit(core::ScreenId screen) {
    const OpenWindow* open = find(screen);
    const auto level = session_.levelOf(screen);
    if (open != nullptr && level && *level > 0 && !open->window->isUnloaded()) {
        rt::showModally(*open->window, window(*level - 1));
    }
    // Only now has every handler of the window returned.
    std::erase_if(windows_, [&](const OpenWindow& known) { return known.screen == screen; });
}

}  // namespace desktop
