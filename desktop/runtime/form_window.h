#pragma once

#include <QPointer>
#include <string_view>
#include <vector>

#include "core/shared/form.h"
#include "desktop/runtime/screen.h"

class QTimer;

namespace rt {

class BoxView;
class Button;

// A screen's window, built from the core screen's controls: buttons, labels, boxes and shapes at
// their places, in their stacking and tab order. A click goes one way: the button hands it to
// the core screen, whose handler changes the models, and the window repaints the boxes whose
// record changed.
class FormWindow : public Screen {
    Q_OBJECT

  public:
    explicit FormWindow(core::Form& form);
    ~FormWindow() override;

    core::Form& form() { return form_; }
    const core::Form& form() const { return form_; }
    // A control's widget by its name, "Command21" or "Picture9(3)"; null if there is none.
    QWidget* control(std::string_view name) const;
    BoxView* boxView(std::string_view name) const;
    Button* button(std::string_view name) const;
    const std::vector<QTimer*>& timers() const { return timers_; }

    // Repaints every box whose record changed; with `now`, at once.
    void refresh(bool now = false);

    // The window showing this core screen, if one is open.
    static FormWindow* of(const core::Form& form);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    QWidget* widgetOf(core::ControlRef control) const;
    void press(int button);
    void tick(int timer);
    // Plays the phases the last handler left, painting each at once while every window of the
    // program keeps repainting.
    void playPendingPhases();

    core::Form& form_;
    std::vector<QWidget*> buttons_;
    std::vector<QWidget*> labels_;
    std::vector<BoxView*> boxes_;
    std::vector<QWidget*> shapes_;
    std::vector<QTimer*> timers_;
    bool playing_ = false;
};

}  // namespace rt
