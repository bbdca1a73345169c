/*
 * Defers user input, close requests and screen timer ticks while a HeldInput object exists. Its
 * application-wide filter clones and swallows input events, ignores and records closes, and
 * records at most one pending tick per timer parented to a Screen; every other event passes. The
 * destructor removes the filter and then reposts each record in arrival order, so the program sees
 * them once control returns to the event loop.
 */
#include "desktop/runtime/held_input.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "desktop/runtime/screen.h"

namespace rt {

namespace {

// Events that run a handler of the program: pressing, typing, pointing and shortcuts.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

HeldInput::HeldInput() {
    // A QCoreApplication must exist when one is made.
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
    // Removed before reposting, so the reposted events are not caught by this same filter again.
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held& held : held_) {
        queueAgain(held);
    }
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Timer) {
        return holdTick(receiver, event);
    }
    if (type == QEvent::Close) {
        // Ignored, a close leaves its window open for now.
        event->ignore();
        // No event is kept for a close; queueAgain makes a new close from the receiver alone.
        held_.push_back({Kind::Close, receiver, nullptr, 0});
        return true;
    }
    if (isInput(type)) {
        // The clone is kept because Qt owns the original and is done with it once delivery ends.
        held_.push_back({Kind::Input, receiver, std::unique_ptr<QEvent>(event->clone()), 0});
        // Accepted, it goes on to no parent widget either.
        event->accept();
        return true;
    }
    return false;
}

bool HeldInput::holdTick(QObject* receiver, QEvent* event) {
    auto* timer = qobject_cast<QTimer*>(receiver);
    // Only timers owned by a screen are held, such as FormWindow's; any other timer ticks on.
    if (timer == nullptr || qobject_cast<Screen*>(timer->parent()) == nullptr) {
        return false;
    }
    // A timer that came due several times while held fires once, as one kept from firing by
    // a busy thread does.
    const bool alreadyHeld = std::any_of(held_.begin(), held_.end(), [timer](const Held& held) {
        return held.kind == Kind::Tick && held.receiver == timer;
    });
    if (!alreadyHeld) {
        // The id is kept so the repost can be a QTimerEvent that the timer takes for its own.
        held_.push_back(
            {Kind::Tick, timer, nullptr, static_cast<const QTimerEvent*>(event)->timerId()});
    }
    return true;
}

void HeldInput::queueAgain(Held& held) {
    QObject* receiver = held.receiver;
    // A receiver destroyed while held leaves the guarded pointer null, and its record is dropped.
    if (receiver == nullptr) {
        return;
    }
    switch (held.kind) {
        case Kind::Input:
            // release hands ownership of the clone to the event queue.
            QCoreApplication::postEvent(receiver, held.event.release());
            break;
        case Kind::Close:
            if (auto* widget = qobject_cast<QWidget*>(receiver)) {
                // A widget is closed through close() on a later event loop pass, so its own close
                // handling runs as for a fresh request.
                QMetaObject::invokeMethod(
                    widget, [widget] { widget->close(); }, Qt::QueuedConnection);
            } else {
                QCoreApplication::postEvent(receiver, new QCloseEvent);
            }
            break;
        case Kind::Tick:
            // The tick goes straight to the QTimer as a timer event carrying its old id.
            QCoreApplication::postEvent(receiver, new QTimerEvent(held.timerId));
            break;
    }
}

}  // namespace rt
