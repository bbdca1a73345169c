/*
 * Helpers that let the reliability tests drive the desktop program and look inside it. They find
 * the modal lesson window, tell which buttons end a visit, stop a window's timers or fire them by
 * hand, post synthetic mouse input, and count live Qt objects and resident memory. Posted input
 * only takes effect once the thread handles events again, so callers must spin the event loop
 * before they look for its results.
 */
#include "tests/desktop/reliability/on_screen.h"

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

#include "tests/core/support/program_checks.h"

namespace reliability {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Returns null both when no modal widget is active and when the active one is not an
// rt::FormWindow.
rt::FormWindow* shownLesson() {
    return qobject_cast<rt::FormWindow*>(QApplication::activeModalWidget());
}

bool leaves(const rt::FormWindow& window, const QWidget& button) {
    const QString name = button.objectName();
    // A form with no lesson is the menu, where only Command3 leaves. In any lesson Command1
    // leaves, and Command25 leaves only in Balance.
    if (!lessonOf(window.form())) {
        return name == QLatin1String("Command3");
    }
    return name == QLatin1String("Command1") ||
           (lessonOf(window.form()) == core::Lesson::Balance && name == QLatin1String("Command25"));
}

void stopTimers(rt::FormWindow& window) {
    for (QTimer* timer : window.timers()) {
        timer->stop();
    }
}

bool fireTimers(rt::FormWindow& window) {
    bool fired = true;
    for (QTimer* timer : window.timers()) {
        // Invoking the timeout signal directly emits it at once. The && keeps the loop running
        // over every timer, and a single failed invoke makes the result false.
        fired = QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection) && fired;
    }
    return fired;
}

QString checkOpening(rt::FormWindow& window) {
    // The form-level check runs first, so a stale-state message takes precedence over the focus
    // check.
    if (const std::string stale = reliability::checkOpening(window.form()); !stale.empty()) {
        return text(stale);
    }
    if (window.focusWidget() != window.control("Command1")) {
        return QStringLiteral("\"%1\" opens with the focus elsewhere than on Command1")
            .arg(window.windowTitle());
    }
    return {};
}

namespace {

QMouseEvent* mouse(QEvent::Type type, QWidget* widget, Qt::MouseButtons held) {
    // The event targets the widget's centre, given both in widget and in global coordinates.
    const QPointF at = QRectF(widget->rect()).center();
    return new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
}

}  // namespace

void queueClick(QWidget* widget) {
    // Posted events are owned by Qt's queue, which deletes them after delivery, so nothing here
    // frees them.
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonPress, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, widget, Qt::NoButton));
}

void queueDoubleClick(QWidget* widget) {
    queueClick(widget);
    // The full sequence is press, release, press, double-click, release.
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonPress, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonDblClick, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, widget, Qt::NoButton));
}

LiveObjects liveObjects() {
    LiveObjects live;
    live.widgets = QApplication::allWidgets().size();
    // Counts one for the application object and one for each top-level widget, each with all of
    // its descendants.
    live.objects = 1 + QCoreApplication::instance()->findChildren<QObject*>().size();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        live.objects += 1 + window->findChildren<QObject*>().size();
    }
    live.windows = QGuiApplication::allWindows().size();
    return live;
}

QString describe(const LiveObjects& live) {
    return QStringLiteral("%1 widgets, %2 objects, %3 windows")
        .arg(live.widgets)
        .arg(live.objects)
        .arg(live.windows);
}

qint64 residentBytes() {
    // Reads the Linux /proc file, whose second field is resident pages, and multiplies it by the
    // page size. Returns -1 when the file cannot be opened or has fewer than two fields.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

}  // namespace reliability
