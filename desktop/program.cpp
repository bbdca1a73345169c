#include "desktop/program.h"

#include "core/menu/lessons.h"
#include "desktop/runtime/identity.h"

namespace desktop {

Program::Program()
    : services_({.metrics = &metrics_}),
      menuForm_(menu::makeMenu(*this)),
      menuWindow_(std::make_unique<rt::FormWindow>(*menuForm_)) {
    // Before any window is shown: the window system reads the class and icon when it maps one.
    rt::setProgramIdentity();
    QObject::connect(menuWindow_.get(), &rt::Screen::unloaded, [] { rt::endProgram(); });
}

Program::~Program() {
    menuWindow_.reset();
    menuForm_.reset();
}

void Program::visit(core::Lesson lesson) {
    if (rt::programEnding()) {
        return;
    }
    const std::unique_ptr<core::Form> form = menu::makeLesson(lesson, *this);
    rt::FormWindow window(*form);
    rt::showModally(window, menuWindow_.get());
}

void Program::unload(core::Form& screen) {
    if (rt::FormWindow* window = rt::FormWindow::of(screen)) {
        window->unload();
    }
}

void Program::endProgram() {
    rt::endProgram();
}

}  // namespace desktop
