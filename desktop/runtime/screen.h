#pragma once

#include <QPointer>
#include <QWidget>

#include "desktop/runtime/convert.h"

namespace rt {

// A top-level screen: an ordinary sizable window whose client area opens at 11880 x 8595
// twips. Nothing in it reacts to a change of size.
class Screen : public QWidget {
    Q_OBJECT

  public:
    Screen(const QString& caption, QRgb back);

    // Closes this screen; a modal show of it returns.
    void unload();
    bool isUnloaded() const { return unloaded_; }
    // The control that has the focus when the screen opens.
    void setFocusAtOpen(QWidget* widget) { focusAtOpen_ = widget; }

  signals:
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPointer<QWidget> focusAtOpen_;
    bool unloaded_ = false;
};

// Shows screen above every other and returns once it is unloaded (or the program ends).
// Other screens take no input meanwhile; their timers keep running. The screen is the modal
// child of owner (by default the active window): the window manager places it over the owner
// and keeps it there, and the two minimise and come back together.
void showModally(Screen& screen, QWidget* owner = nullptr);

// Ends the program at once, from any handler, modal visits included: every window closes
// and the process leaves its event loops with status 0.
void endProgram();
bool programEnding();

namespace testing {
// Lets one test process end the program more than once.
void resetProgramEnding();
}  // namespace testing

}  // namespace rt
