/*
 * Raises a modal screen whenever its owner comes back. The constructor makes this object the
 * owner's event filter. Each activation or un-minimising of the owner then re-shows, raises and
 * activates the screen, until release is called or either widget is gone.
 */
#include "desktop/runtime/modal_group.h"

#include <QEvent>

namespace rt {

ModalGroup::ModalGroup(QWidget& screen, QWidget& owner) : screen_(&screen), owner_(&owner) {
    owner.installEventFilter(this);
}

ModalGroup::~ModalGroup() {
    if (owner_ != nullptr) {
        owner_->removeEventFilter(this);
    }
}

bool ModalGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != owner_ || released_ || screen_ == nullptr) {
        return false;
    }
    const bool ownerBack = (event->type() == QEvent::WindowStateChange && !owner_->isMinimized()) ||
                           event->type() == QEvent::WindowActivate;
    if (ownerBack) {
        bringScreenUp();
    }
    return false;
}

void ModalGroup::bringScreenUp() {
    if (screen_->isMinimized()) {
        // Clears only the minimised bit, keeping any maximised or full-screen state the screen
        // had.
        screen_->setWindowState(screen_->windowState() & ~Qt::WindowMinimized);
        screen_->show();
    }
    screen_->raise();
    screen_->activateWindow();
}

}  // namespace rt
