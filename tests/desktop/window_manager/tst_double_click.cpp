#include <QStyleHints>
#include <QTest>
#include <functional>

#include "desktop/runtime/controls.h"
#include "tests/desktop/window_manager/started_program.h"

using namespace Qt::StringLiterals;

namespace {

// Times as the window system stamps its events, in milliseconds; every test starts well after
// the last, so that nothing of one test's clicks counts in the next.
quint64 freshTime() {
    static quint64 time = 0;
    constexpr quint64 kApart = 100000;
    time += kApart;
    return time;
}

int interval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// Where a press lands: the widget under it, the point in that widget, and the point on the
// screen. Every lesson opens right over the menu, so a point of a window is the same point of
// the screen in either.
struct Spot {
    QWidget* widget;
    QPointF local;
    QPointF global;
};

Spot spot(QWidget& window, QPoint inWindow, const QWidget& menu) {
    QWidget* widget = window.childAt(inWindow);
    if (widget == nullptr) {
        widget = &window;
    }
    return {widget, widget->mapFrom(&window, QPointF(inWindow)),
            menu.mapToGlobal(QPointF(inWindow))};
}

QPoint centreInWindow(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

void queue(QEvent::Type type, const Spot& where, Qt::MouseButtons held, quint64 time) {
    auto* event =
        new QMouseEvent(type, where.local, where.global, Qt::LeftButton, held, Qt::NoModifier);
    event->setTimestamp(time);
    QCoreApplication::postEvent(where.widget, event);
}

// A click as the window system queues it, pressed at `time`.
void queueClick(const Spot& where, quint64 time) {
    queue(QEvent::MouseButtonPress, where, Qt::LeftButton, time);
    queue(QEvent::MouseButtonRelease, where, Qt::NoButton, time);
}

// The second click of a double click: its press comes with a double-click event.
void queueSecondClick(const Spot& where, quint64 time) {
    queue(QEvent::MouseButtonPress, where, Qt::LeftButton, time);
    queue(QEvent::MouseButtonDblClick, where, Qt::LeftButton, time);
    queue(QEvent::MouseButtonRelease, where, Qt::NoButton, time);
}

// Writes down the time of every press and double click that reaches a window or any widget
// on it, once however far it travels up to the window.
class PressesReaching final : public QObject {
  public:
    explicit PressesReaching(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }
    const QList<quint64>& times() const { return times_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
            if (times_.isEmpty() || times_.last() != time) {
                times_ << time;
            }
        }
        return false;
    }

  private:
    QList<quint64> times_;
};

// Writes into `reached` the presses that reached a lesson, once the lesson is unloaded.
void recordPressesUntilUnloaded(rt::FormWindow& lesson, QList<quint64>& reached) {
    auto* presses = new PressesReaching(lesson);
    QObject::connect(&lesson, &rt::Screen::unloaded, [&reached, presses] {
        reached = presses->times();
        delete presses;
    });
}

using Started = wmtest::StartedProgram;
using wmtest::addLessonRows;

// Runs `during` inside the visit that the events queued before it open.
void inNextVisit(std::function<void()> during) {
    QTimer::singleShot(0, std::move(during));
}

}  // namespace

// The rest of a double click whose first click opened a screen, or closed one and uncovered
// the menu, reaches nothing; a deliberate click after the double-click interval does.
class DoubleClickTest : public QObject {
    Q_OBJECT

  private slots:
    // Double-clicked, a menu button opens its lesson; the second press, its double-click event
    // and its release reach nothing on the lesson, wherever on it they land. A press on the
    // same spot after the interval reaches the lesson, and one on "メニューに戻る" ends the
    // visit.
    void secondClickOfAnOpeningDoubleClick_data() { addLessonRows(); }
    void secondClickOfAnOpeningDoubleClick() {
        QFETCH(QString, menuButton);
        Started started;
        const QPoint at = centreInWindow(started.menu.control(menuButton.toStdString()));
        const quint64 first = freshTime();
        const quint64 second = first + static_cast<quint64>(interval()) / 2;
        const quint64 deliberate = first + static_cast<quint64>(interval()) + 1;
        QList<quint64> reached;
        bool visited = false;
        queueClick(spot(started.menu, at, started.menu), first);
        inNextVisit([&] {
            rt::FormWindow* lesson = started.lesson();
            QVERIFY(lesson);
            visited = true;
            recordPressesUntilUnloaded(*lesson, reached);
            queueSecondClick(spot(*lesson, at, started.menu), second);
            queueClick(spot(*lesson, at, started.menu), deliberate);
            queueClick(spot(*lesson, centreInWindow(lesson->control("Command1")), started.menu),
                       deliberate + 1);
        });
        QTRY_VERIFY(visited && started.lesson() == nullptr);

        QCOMPARE(reached, QList<quint64>({deliberate, deliberate + 1}));
    }

    // Double-clicked, "メニューに戻る" ends the visit; the second press lands on the menu
    // beneath and reaches nothing there. A press on the same spot after the interval reaches
    // the menu.
    void secondClickOfAClosingDoubleClick_data() { addLessonRows(); }
    void secondClickOfAClosingDoubleClick() {
        QFETCH(QString, menuButton);
        Started started;
        const QPoint opener = centreInWindow(started.menu.control(menuButton.toStdString()));
        const quint64 opened = freshTime();
        const quint64 first = opened + 2 * static_cast<quint64>(interval());
        const quint64 second = first + static_cast<quint64>(interval()) / 2;
        const quint64 deliberate = first + static_cast<quint64>(interval()) + 1;
        const PressesReaching presses(started.menu);
        bool visited = false;
        queueClick(spot(started.menu, opener, started.menu), opened);
        inNextVisit([&] {
            rt::FormWindow* lesson = started.lesson();
            QVERIFY(lesson);
            visited = true;
            const QPoint back = centreInWindow(lesson->control("Command1"));
            queueClick(spot(*lesson, back, started.menu), first);
            queueSecondClick(spot(started.menu, back, started.menu), second);
            queueClick(spot(started.menu, back, started.menu), deliberate);
        });
        QTRY_VERIFY(visited && presses.times().size() == 2);

        QCOMPARE(presses.times(), QList<quint64>({opened, deliberate}));
        QCOMPARE(started.lesson(), nullptr);
    }

    // Only a double click's own second press is held back: a press elsewhere on the lesson
    // within the interval is a click of its own, and so is every press after a lesson opened
    // from the keyboard.
    void otherPressesReachTheLesson_data() {
        QTest::addColumn<bool>("fromKeyboard");
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("opened by Enter, same spot") << true << false;
        QTest::newRow("opened by a click, another spot") << false << true;
    }
    void otherPressesReachTheLesson() {
        QFETCH(bool, fromKeyboard);
        QFETCH(bool, elsewhere);
        Started started;
        QWidget* opener = started.menu.control("Command2");
        // From the keyboard: a click on the menu's title just before Enter, and a press on the
        // same spot of the lesson right after.
        const QPoint at = centreInWindow(fromKeyboard ? started.menu.control("Label1") : opener);
        const quint64 first = freshTime();
        const quint64 next = first + static_cast<quint64>(interval()) / 2;
        if (fromKeyboard) {
            queueClick(spot(started.menu, at, started.menu), first);
            QCoreApplication::sendPostedEvents();
        }
        QList<quint64> reached;
        bool visited = false;
        if (!fromKeyboard) {
            queueClick(spot(started.menu, at, started.menu), first);
        }
        inNextVisit([&] {
            rt::FormWindow* lesson = started.lesson();
            QVERIFY(lesson);
            visited = true;
            recordPressesUntilUnloaded(*lesson, reached);
            const QPoint back = centreInWindow(lesson->control("Command1"));
            queueClick(spot(*lesson, elsewhere ? back : at, started.menu), next);
            if (!elsewhere) {
                queueClick(spot(*lesson, back, started.menu),
                           next + static_cast<quint64>(interval()));
            }
        });
        if (fromKeyboard) {
            QTest::keyClick(opener, Qt::Key_Return);
        }
        QTRY_VERIFY(visited && started.lesson() == nullptr);

        QVERIFY2(reached.contains(next), qPrintable(QString::number(reached.size())));
    }
};

QTEST_MAIN(DoubleClickTest)
#include "tst_double_click.moc"
