/*
 * Swallows the second half of a double click whose first click changed the screen. An
 * application-wide event filter records each mouse press's time and place; screenChanged copies
 * the last one into an armed state, and a later press within the style hints' double-click
 * interval and distance of it is dropped along with its moves and release. A key press since the
 * last mouse press leaves the change unarmed. One filter instance is made on first need and kept
 * in a guarded pointer.
 */
#include "desktop/runtime/double_click.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

namespace rt {

namespace {

class DoubleClickTail final : public QObject {
  public:
    explicit DoubleClickTail(QObject* application) : QObject(application) {
        application->installEventFilter(this);
    }

    void screenChanged() {
        // Arms only when the last input was a mouse press with a real time; after a key press, or
        // before any press, nothing gets dropped.
        armed_ = lastInputWasMouse_ && lastPress_ != kNoTime;
        armedPress_ = lastPress_;
        armedAt_ = lastPressAt_;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return press(static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonRelease:
                return release(static_cast<QMouseEvent*>(event));
            case QEvent::MouseMove:
                return dropping_ != Qt::NoButton &&
                       (static_cast<QMouseEvent*>(event)->buttons() & dropping_) != 0 &&
                       drop(event);
            case QEvent::KeyPress:
                lastInputWasMouse_ = false;
                return false;
            default:
                return false;
        }
    }

  private:
    // Events made up without a time (posted by the program itself) are never taken for a
    // double click.
    static constexpr quint64 kNoTime = 0;

    bool press(QMouseEvent* event) {
        const quint64 time = event->timestamp();
        if (time == kNoTime) {
            return false;
        }
        // Times are unsigned, so requiring time > armedPress_ keeps the subtraction below from
        // wrapping.
        if (armed_ && time > armedPress_) {
            const QStyleHints& hints = *QGuiApplication::styleHints();
            const auto interval = static_cast<quint64>(hints.mouseDoubleClickInterval());
            // E.g. interval 400 ms, armed at 1000: a press at 1250 is checked for distance and
            // dropped if near; one at 1450 disarms. A press in time but too far away is let
            // through and leaves the filter armed.
            if (time - armedPress_ >= interval) {
                armed_ = false;
            } else if (near(event->globalPosition(), armedAt_, hints.mouseDoubleClickDistance())) {
                // The button joins dropping_, so its moves and its release are swallowed until it
                // is let go.
                dropping_ |= event->button();
                return drop(event);
            }
        }
        // A double-click event stands for a press already recorded, so only plain presses become
        // the last press; a dropped press returns above and never becomes one.
        if (event->type() == QEvent::MouseButtonPress) {
            lastPress_ = time;
            lastPressAt_ = event->globalPosition();
            lastInputWasMouse_ = true;
        }
        return false;
    }

    bool release(QMouseEvent* event) {
        if ((dropping_ & event->button()) == 0) {
            return false;
        }
        dropping_ &= ~event->button();
        return drop(event);
    }

    // As the system tells a double click from two clicks: the second press at most the
    // double-click distance away from the first, across and down.
    static bool near(QPointF at, QPointF first, int distance) {
        const QPointF moved = at - first;
        // Each axis is checked on its own: with distance 4, a move of (3, -4) is near and one of
        // (5, 0) is not.
        return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
    }

    static bool drop(QEvent* event) {
        // Accepted, it goes on to no parent widget either.
        event->accept();
        return true;
    }

    quint64 lastPress_ = kNoTime;
    bool lastInputWasMouse_ = false;
    bool armed_ = false;
    QPointF lastPressAt_;
    quint64 armedPress_ = kNoTime;
    QPointF armedAt_;
    Qt::MouseButtons dropping_ = Qt::NoButton;
};

QPointer<DoubleClickTail>& tail() {
    // The tail is parented to the application, so this guarded pointer reads null once the
    // application destroys it.
    static QPointer<DoubleClickTail> watching;
    return watching;
}

}  // namespace

void watchDoubleClicks() {
    // Without an application there is nothing to filter, and the call does nothing.
    if (tail() == nullptr && QCoreApplication::instance() != nullptr) {
        tail() = new DoubleClickTail(QCoreApplication::instance());
    }
}

void screenChanged() {
    // The first screen change is what makes the filter; it has no press recorded yet, so that
    // change arms nothing.
    watchDoubleClicks();
    if (tail() != nullptr) {
        tail()->screenChanged();
    }
}

}  // namespace rt
