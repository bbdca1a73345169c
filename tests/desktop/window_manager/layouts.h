#pragma once

#include <QPoint>
#include <QRect>
#include <optional>
#include <string_view>

#include "core/menu/lessons.h"
#include "core/shared/form.h"
#include "core/shared/session.h"

// Where the screens' controls lie in their windows, in pixels, read from the core's layouts.
namespace layouts {

class Screen {
  public:
    // The menu, or a lesson.
    explicit Screen(std::optional<core::Lesson> lesson = std::nullopt)
        : session_({.first =
                        [lesson](core::Shell& shell) {
                            return lesson ? menu::makeLesson(*lesson, shell)
                                          : menu::makeMenu(shell);
                        },
                    .visit = &menu::makeLesson}) {
        session_.start();
        form_ = &session_.screen(0);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // A control on the window itself (not inside a box), by its name.
    QRect rect(std::string_view name) const {
        const core::ControlRef control = *form_->find(name);
        const auto i = static_cast<std::size_t>(control.index);
        core::Twips place{};
        switch (control.kind) {
            case core::ControlKind::Button:
                place = form_->buttons()[i].place;
                break;
            case core::ControlKind::Label:
                place = form_->labels()[i].place;
                break;
            case core::ControlKind::Box:
                place = form_->boxes()[i].place();
                break;
            case core::ControlKind::Shape:
                place = form_->shapes()[i].place;
                break;
        }
        return {core::toPixels(place.left), core::toPixels(place.top), core::toPixels(place.width),
                core::toPixels(place.height)};
    }
    QPoint centre(std::string_view name) const { return rect(name).center(); }

    // A point of `area` on the topmost button that covers part of it, `except` left out.
    std::optional<QPoint> onAButton(const QRect& area, std::string_view except) const {
        for (const core::ControlRef& control : form_->stackingTopFirst(core::kOnWindow)) {
            const std::string& name = form_->nameOf(control);
            if (control.kind != core::ControlKind::Button || name == except) {
                continue;
            }
            const QRect covered = rect(name) & area;
            if (!covered.isEmpty()) {
                return covered.center();
            }
        }
        return std::nullopt;
    }

  private:
    core::Session session_;
    const core::Form* form_ = nullptr;
};

}  // namespace layouts
