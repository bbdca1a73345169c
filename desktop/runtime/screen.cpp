#include "desktop/runtime/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWindow>
#include <optional>

#include "desktop/runtime/controls.h"
#include "desktop/runtime/double_click.h"
#include "desktop/runtime/modal_group.h"

namespace rt {

namespace {

bool ending = false;
constexpr Qt::WindowFlags kOrdinaryWindowButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinMaxButtonsHint |
                                                   Qt::WindowCloseButtonHint;

}  // namespace

Screen::Screen(const QString& caption, QRgb back) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(caption);
    setBackground(this, back);
    resize(kClientSize);
    watchDoubleClicks();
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
        screenChanged();
        emit unloaded();
    }
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focusAtOpen_ != nullptr) {
        focusAtOpen_->setFocus(Qt::OtherFocusReason);
    }
}

void showModally(Screen& screen, QWidget* owner) {
    if (ending) {
        return;
    }
    // The window the user came from takes the keyboard back afterwards, with its focus where
    // it was, as it does when a window system hands it back; without one it would stay inactive.
    const QPointer<QWidget> caller =
        owner != nullptr ? owner->window() : QApplication::activeWindow();
    QEventLoop loop;
    QObject::connect(&screen, &Screen::unloaded, &loop, &QEventLoop::quit);
    if (caller != nullptr) {
        // A dialog of the caller to the window system, the only kind of window whose parent Qt
        // names to it, yet with every button of an ordinary window.
        screen.setWindowFlags(Qt::Dialog | kOrdinaryWindowButtons);
    }
    screen.setWindowModality(Qt::ApplicationModal);
    if (caller != nullptr) {
        // Both native windows exist before the screen is shown, so that the window manager
        // learns whose child it is before placing it.
        caller->winId();
        screen.winId();
        screen.windowHandle()->setTransientParent(caller->windowHandle());
    }
    screenChanged();
    screen.show();
    screen.activateWindow();
    if (!screen.isUnloaded()) {
        std::optional<ModalGroup> group;
        if (caller != nullptr) {
            group.emplace(screen, *caller);
            QObject::connect(&screen, &Screen::unloaded, &*group, &ModalGroup::release);
        }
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
