#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace rt {

// A screen shown modally over the window it was opened from. While one lives, the owner never
// sits there taking no input with nothing on it to bring the screen back: activating the owner
// (a click on it, its taskbar entry, Alt+Tab) or bringing it back from minimised brings the
// screen back too, un-minimised, on top and active. Minimising the two together is the window
// manager's part: the screen is the owner's transient, modal child.
class ModalGroup final : public QObject {
    Q_OBJECT

  public:
    ModalGroup(QWidget& screen, QWidget& owner);
    ~ModalGroup() override;
    ModalGroup(const ModalGroup&) = delete;
    ModalGroup& operator=(const ModalGroup&) = delete;

    // The screen has been unloaded: the owner no longer brings it back.
    void release() { released_ = true; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bringScreenUp();

    QPointer<QWidget> screen_;
    QPointer<QWidget> owner_;
    bool released_ = false;
};

}  // namespace rt
