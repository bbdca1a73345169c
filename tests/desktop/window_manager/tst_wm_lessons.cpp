#include <QTest>

#include "tests/desktop/window_manager/layouts.h"
#include "tests/desktop/window_manager/menu_on_screen.h"
#include "tests/desktop/window_manager/x_desktop.h"

namespace {

using xdesktop::kStartTimeout;
using xdesktop::kWindowManagerTimeoutMs;
// Far enough to uncover the menu's buttons.
constexpr QPoint kAside{330, 60};

void addLessonRows() {
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("title");
    QTest::newRow("balance") << QStringLiteral("Command1") << xdesktop::kBalanceTitle;
    QTest::newRow("blackboard") << QStringLiteral("Command2") << xdesktop::kBlackboardTitle;
    QTest::newRow("transposition") << QStringLiteral("Command4") << xdesktop::kTranspositionTitle;
}

bool above(xdesktop::Window upper, xdesktop::Window lower) {
    const QList<xdesktop::Window> order = xdesktop::stacking();
    return order.contains(upper) && order.contains(lower) &&
           order.indexOf(upper) > order.indexOf(lower);
}

using Started = xdesktop::MenuOnScreen;

// Whether the window is active and still is a moment later. Asked to activate the menu, or
// clicked on it, the window manager may give the menu the keyboard for a moment before the
// program hands it back to the lesson; one look could fall before that moment.
constexpr int kSteadyMs = 300;
bool staysActive(xdesktop::Window window) {
    if (xdesktop::activeWindow() != window) {
        return false;
    }
    QTest::qWait(kSteadyMs);
    return xdesktop::activeWindow() == window;
}

}  // namespace

// Each lesson is the menu's modal child to the window manager: placed over the menu, kept
// above it, and minimised and brought back with it, so the menu is never left taking no input
// with nothing to bring the lesson back.
class LessonsTest : public QObject {
    Q_OBJECT

  private slots:
    void lessonIsTheMenusModalChild_data() { addLessonRows(); }
    void lessonIsTheMenusModalChild() {
        QFETCH(QString, menuButton);
        QFETCH(QString, title);
        Started started;
        QVERIFY(started.menu != 0);
        const xdesktop::Window lesson = started.open(menuButton, title);
        QVERIFY(lesson != 0);

        QCOMPARE(xdesktop::windowProperty(lesson, QStringLiteral("WM_TRANSIENT_FOR")),
                 started.menu);
        QVERIFY(xdesktop::property(lesson, QStringLiteral("_NET_WM_STATE"))
                    .contains(QStringLiteral("_NET_WM_STATE_MODAL")));
        // The menu and the lessons have the same size: over the menu means in its place.
        QCOMPARE(xdesktop::clientRect(lesson), xdesktop::clientRect(started.menu));
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::activeWindow(), lesson, kWindowManagerTimeoutMs);
        QVERIFY(above(lesson, started.menu));

        // Activating the menu, as its taskbar entry or Alt+Tab does, keeps the lesson above it
        // and hands the keyboard to the lesson.
        xdesktop::run(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-a"), QString::number(started.menu)});
        QTRY_VERIFY_WITH_TIMEOUT(staysActive(lesson), kWindowManagerTimeoutMs);
        QVERIFY(above(lesson, started.menu));

        // Moved aside, the lesson uncovers the menu, which still takes no input: a click on
        // "終　了 す る" ends nothing and leaves the lesson active.
        const QRect menuArea = xdesktop::clientRect(started.menu);
        QVERIFY(xdesktop::moveClientTo(lesson, menuArea.topLeft() + kAside));
        xdesktop::click(started.menu, started.menuLayout.centre("Command3"));
        QTRY_VERIFY_WITH_TIMEOUT(staysActive(lesson), kWindowManagerTimeoutMs);
        xdesktop::settled(xdesktop::clientRect(lesson));
        QVERIFY(started.program.running());
        QVERIFY(xdesktop::shown(title));
    }

    // Minimising either window minimises both; activating the menu brings both back with the
    // lesson on top and active, and the lesson and then the menu take clicks again.
    void minimisedTogether_data() {
        QTest::addColumn<bool>("minimiseLesson");
        QTest::newRow("lesson minimised") << true;
        QTest::newRow("menu minimised") << false;
    }
    void minimisedTogether() {
        QFETCH(bool, minimiseLesson);
        Started started;
        QVERIFY(started.menu != 0);
        const xdesktop::Window lesson =
            started.open(QStringLiteral("Command2"), xdesktop::kBlackboardTitle);
        QVERIFY(lesson != 0);
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::activeWindow(), lesson, kWindowManagerTimeoutMs);

        xdesktop::run(QStringLiteral("xdotool"),
                      {QStringLiteral("windowminimize"),
                       QString::number(minimiseLesson ? lesson : started.menu)});
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::wmState(lesson), QStringLiteral("Iconic"),
                                  kWindowManagerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::wmState(started.menu), QStringLiteral("Iconic"),
                                  kWindowManagerTimeoutMs);

        xdesktop::run(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-a"), QString::number(started.menu)});
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::wmState(lesson), QStringLiteral("Normal"),
                                  kWindowManagerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::wmState(started.menu), QStringLiteral("Normal"),
                                  kWindowManagerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::activeWindow(), lesson, kWindowManagerTimeoutMs);
        QVERIFY(above(lesson, started.menu));

        const layouts::Screen blackboard(core::Lesson::Blackboard);
        xdesktop::click(lesson, blackboard.centre("Command1"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            !xdesktop::shown(xdesktop::kBlackboardTitle),
            qPrintable(xdesktop::keep(xdesktop::screen(), QStringLiteral("restored"))),
            kWindowManagerTimeoutMs);
        QVERIFY(started.open(QStringLiteral("Command4"), xdesktop::kTranspositionTitle) != 0);
    }
};

QTEST_MAIN(LessonsTest)
#include "tst_wm_lessons.moc"
