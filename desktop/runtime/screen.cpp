#include "desktop/runtime/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

#include "desktop/runtime/controls.h"

namespace rt {

namespace {
bool ending = false;
}

Screen::Screen(const QString& caption, QRgb back) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(caption);
    setBackground(this, back);
    resize(kClientSize);
}

void Screen::unload() {
    close();
}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!unloaded_) {
        unloaded_ = true;
        // Clicks and keys still queued for an unloaded screen must not run its handlers.
        setEnabled(false);
        emit unloaded();
    }
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focusAtOpen_ != nullptr) {
        focusAtOpen_->setFocus(Qt::OtherFocusReason);
    }
}

void showModally(Screen& screen) {
    if (ending) {
        return;
    }
    // The window the user came from takes the keyboard back afterwards, with its focus where
    // it was, as it does when a window system hands it back; without one it would stay inactive.
    const QPointer<QWidget> caller = QApplication::activeWindow();
    QEventLoop loop;
    QObject::connect(&screen, &Screen::unloaded, &loop, &QEventLoop::quit);
    screen.setWindowModality(Qt::ApplicationModal);
    screen.show();
    screen.activateWindow();
    if (!screen.isUnloaded()) {
        loop.exec();
    }
    screen.hide();
    if (!ending && caller != nullptr && caller->isVisible()) {
        caller->activateWindow();
    }
}

void endProgram() {
    if (ending) {
        return;
    }
    ending = true;
    // Input queued behind the end reaches no handler while the event loops wind down.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
        window->setEnabled(false);
    }
    QCoreApplication::exit(0);
}

bool programEnding() {
    return ending;
}

namespace testing {
void resetProgramEnding() {
    ending = false;
}
}  // namespace testing

}  // namespace rt
