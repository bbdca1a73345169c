#include <QPainter>
#include <QTest>
#include <optional>

#include "tests/desktop/window_manager/layouts.h"
#include "tests/desktop/window_manager/menu_on_screen.h"
#include "tests/desktop/window_manager/x_desktop.h"

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(core::Lesson)

namespace {

using xdesktop::kStartTimeout;
using xdesktop::kWindowManagerTimeoutMs;
// Within the double-click interval, and long enough for the opened window to be on screen
// under the pointer when the second click comes.
constexpr auto kDoubleClickGap = 250ms;
// Longer than the double-click interval (400 ms unless the desktop sets another).
constexpr int kPastDoubleClickMs = 700;
// The rounded corners of a button, where the sample equations beneath show through.
constexpr int kButtonCorner = 3;

QImage withoutCorners(QImage button) {
    QPainter painter(&button);
    const QSize corner(kButtonCorner, kButtonCorner);
    for (const QPoint at :
         {QPoint(0, 0), QPoint(button.width() - kButtonCorner, 0),
          QPoint(0, button.height() - kButtonCorner),
          QPoint(button.width() - kButtonCorner, button.height() - kButtonCorner)}) {
        painter.fillRect(QRect(at, corner), Qt::black);
    }
    return button;
}

using Started = xdesktop::MenuOnScreen;

// Lets the mouse button go however the test ends, so that the next test's clicks are clicks.
struct ReleasedAtEnd {
    ReleasedAtEnd() = default;
    ReleasedAtEnd(const ReleasedAtEnd&) = delete;
    ReleasedAtEnd& operator=(const ReleasedAtEnd&) = delete;
    ~ReleasedAtEnd() { xdesktop::releaseButton(); }
};

bool closed(const QString& title) {
    return QTest::qWaitFor([&] { return !xdesktop::shown(title); }, kWindowManagerTimeoutMs);
}

}  // namespace

// The second click of a double click that opened a screen does not reach that screen: not a
// lesson opened from the menu, nor the menu uncovered by "メニューに戻る". A click made after
// the double-click interval is an ordinary click.
class DoubleClickTest : public QObject {
    Q_OBJECT

  private slots:
    // A lesson opens over the menu, so the second click of a double click on a menu button
    // would land on a button of the lesson. Caught with its second press held down, the
    // lesson looks as it did when a click opened it: the button under the pointer is not
    // drawn pressed. After the double-click interval, a press on the same spot is drawn.
    void doubleClickOpensALessonUntouched_data() {
        QTest::addColumn<core::Lesson>("lesson");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("title");
        // The blackboard has no button under a menu button.
        QTest::newRow("balance") << core::Lesson::Balance << QStringLiteral("Command1")
                                 << xdesktop::kBalanceTitle;
        QTest::newRow("transposition") << core::Lesson::Transposition << QStringLiteral("Command4")
                                       << xdesktop::kTranspositionTitle;
    }
    void doubleClickOpensALessonUntouched() {
        QFETCH(core::Lesson, lesson);
        QFETCH(QString, menuButton);
        QFETCH(QString, title);
        Started started;
        QVERIFY(started.menu != 0);
        const layouts::Screen lessonLayout(lesson);
        const std::optional<QPoint> onAButton =
            lessonLayout.onAButton(started.menuLayout.rect(menuButton.toStdString()), "Command1");
        QVERIFY(onAButton);
        const QPoint at = *onAButton;

        xdesktop::click(started.menu, at);
        xdesktop::Window opened = xdesktop::waitForWindow(title, kStartTimeout);
        QVERIFY(opened != 0);
        const QRect area = xdesktop::clientRect(opened);
        const QImage clicked = xdesktop::settled(area);
        xdesktop::run(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(opened)});
        QVERIFY(closed(title));
        QTest::qWait(kPastDoubleClickMs);

        const ReleasedAtEnd released;
        xdesktop::clickAndPressAgain(started.menu, at, kDoubleClickGap);
        opened = xdesktop::waitForWindow(title, kStartTimeout);
        QVERIFY(opened != 0);
        QCOMPARE(xdesktop::clientRect(opened), area);
        const QImage secondPressHeld = xdesktop::settled(area);
        xdesktop::releaseButton();
        QVERIFY2(
            secondPressHeld == clicked,
            qPrintable(xdesktop::keep(clicked, QStringLiteral("clicked")) + QStringLiteral(" ") +
                       xdesktop::keep(secondPressHeld, QStringLiteral("second-press-held"))));

        QTest::qWait(kPastDoubleClickMs);
        xdesktop::pressButton();
        QTRY_VERIFY_WITH_TIMEOUT(xdesktop::part(area) != secondPressHeld, kWindowManagerTimeoutMs);
    }

    // "メニューに戻る" on the blackboard lies over the menu's equation box, which takes the focus
    // when it is clicked. With the lesson opened from the keyboard, the menu's focused button
    // shows its focus frame; double-clicked, "メニューに戻る" leaves the menu exactly as a click
    // does, the frame still on that button.
    void doubleClickOnMenuReturnLeavesTheMenuUntouched() {
        Started started;
        QVERIFY(started.menu != 0);
        const layouts::Screen blackboard(core::Lesson::Blackboard);
        const QPoint back = blackboard.centre("Command1");
        const QRect menuArea = xdesktop::clientRect(started.menu);
        QList<QRect> buttons;
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            buttons << started.menuLayout.rect(name).translated(menuArea.topLeft());
        }
        QTRY_COMPARE_WITH_TIMEOUT(xdesktop::activeWindow(), started.menu, kWindowManagerTimeoutMs);
        // Tab goes from "等式の性質を考える" to "等式の性質を使って計算".
        xdesktop::typeKeys({QStringLiteral("Tab")});

        const auto visit = [&](int clicksBack) -> QList<QImage> {
            xdesktop::typeKeys({QStringLiteral("Return")});
            const xdesktop::Window lesson =
                xdesktop::waitForWindow(xdesktop::kBlackboardTitle, kStartTimeout);
            if (lesson == 0) {
                return {};
            }
            xdesktop::settled(xdesktop::clientRect(lesson));
            xdesktop::click(lesson, back, clicksBack, kDoubleClickGap);
            if (!closed(xdesktop::kBlackboardTitle)) {
                return {};
            }
            QTest::qWait(kPastDoubleClickMs);
            QList<QImage> parts;
            for (const QRect& button : buttons) {
                parts << withoutCorners(xdesktop::settled(button));
            }
            return parts;
        };
        const QList<QImage> afterClick = visit(1);
        QCOMPARE(afterClick.size(), buttons.size());
        const QList<QImage> afterDoubleClick = visit(2);
        QCOMPARE(afterDoubleClick.size(), buttons.size());
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QString name = QStringLiteral("menu-button-%1").arg(i);
            QVERIFY2(afterDoubleClick[i] == afterClick[i],
                     qPrintable(xdesktop::keep(afterClick[i], name + QStringLiteral("-clicked")) +
                                QStringLiteral(" ") +
                                xdesktop::keep(afterDoubleClick[i],
                                               name + QStringLiteral("-double-clicked"))));
        }
    }
};

QTEST_MAIN(DoubleClickTest)
#include "tst_wm_double_click.moc"
