#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/shared/form.h"
#include "desktop/runtime/screen.h"

class QTimer;

namespace rt {

class BoxView;
class Button;
class FormWindow;

// Where a window's input goes: the program, which hands it to the core's session and paints
// what that changed. The window runs no handler of its screen itself.
class WindowInput {
  public:
    virtual ~WindowInput() = default;
    virtual void press(FormWindow& window, int button) = 0;
    // Esc, on a screen that has a cancel button.
    virtual void escape(FormWindow& window) = 0;
    virtual void tick(FormWindow& window, int timer) = 0;
    // The window has closed: its close box, or the program unloading it.
    virtual void closed(FormWindow& window) = 0;
};

// A screen's window, built from the core screen's controls: buttons, labels, boxes and shapes at
// their places, in their stacking and tab order. A click goes one way: the button hands it to
// the window's input, which has the core screen's handler change the models, and the window
// repaints the boxes that the session names as changed.
class FormWindow : public Screen {
    Q_OBJECT

  public:
    FormWindow(const core::Form& form, WindowInput& input);

    const core::Form& form() const { return form_; }
    // A control's widget by its name, "Command21" or "Picture9(3)"; null if there is none.
    QWidget* control(std::string_view name) const;
    BoxView* boxView(std::string_view name) const;
    Button* button(std::string_view name) const;
    const std::vector<QTimer*>& timers() const { return timers_; }

    // Repaints the listed boxes, by their index among the screen's boxes; with `now`, at once.
    void refresh(std::span<const int> boxes, bool now = false);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    QWidget* widgetOf(core::ControlRef control) const;

    const core::Form& form_;
    WindowInput& input_;
    std::vector<QWidget*> buttons_;
    std::vector<QWidget*> labels_;
    std::vector<BoxView*> boxes_;
    std::vector<QWidget*> shapes_;
    std::vector<QTimer*> timers_;
};

}  // namespace rt
