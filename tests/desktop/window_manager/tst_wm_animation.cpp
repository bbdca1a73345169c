#include <QElapsedTimer>
#include <QTest>

#include "tests/desktop/window_manager/layouts.h"
#include "tests/desktop/window_manager/menu_on_screen.h"
#include "tests/desktop/window_manager/x_desktop.h"

using namespace std::chrono_literals;

namespace {

using xdesktop::kStartTimeout;
// The balance settles for ten phases of half a second after a start button.
constexpr auto kSettling = 5000ms;
// What is checked during the settling is done well before its end.
constexpr auto kCheckedWithin = 4500ms;
constexpr auto kAfterSettling = 8000ms;
// A window that repaints when it is uncovered or grows does so within a few frames.
constexpr int kRepaintedWithinMs = 2000;
// A thread that handled events by spinning would keep a whole core busy.
constexpr double kMostProcessorShare = 0.5;
// A balance window made this much smaller, then its size again.
constexpr QSize kShrinkBy{200, 120};

std::chrono::milliseconds since(const QElapsedTimer& timer) {
    return std::chrono::milliseconds(timer.elapsed());
}

QString ms(std::chrono::milliseconds time) {
    return QStringLiteral("%1 ms").arg(time.count());
}

}  // namespace

// The balance's settling animation under a window manager: the windows that it moves, resizes
// and uncovers repaint at once, while the clicks made meanwhile wait for its end.
class AnimationTest : public QObject {
    Q_OBJECT

  private slots:
    void windowsRepaintWhileTheBalanceSettles() {
        const layouts::Screen menuLayout;
        const layouts::Screen balanceLayout(core::Lesson::Balance);
        xdesktop::Program program;
        const xdesktop::Window menu = xdesktop::waitForWindow(xdesktop::kMenuTitle, kStartTimeout);
        QVERIFY(menu != 0);
        const QRect menuArea = xdesktop::clientRect(menu);
        const QRect title = menuLayout.rect("Label1").translated(menuArea.topLeft());
        const QImage titleAlone = xdesktop::settled(title);

        xdesktop::click(menu, menuLayout.centre("Command1"));
        const xdesktop::Window balance =
            xdesktop::waitForWindow(xdesktop::kBalanceTitle, kStartTimeout);
        QVERIFY(balance != 0);
        // The balance right over the menu, wherever it opened.
        QVERIFY(xdesktop::moveClientTo(balance, menuArea.topLeft()));
        QVERIFY(xdesktop::settled(title) != titleAlone);

        const QRect readOut = balanceLayout.rect("Picture15");
        const QImage readOutBefore = xdesktop::settled(readOut.translated(menuArea.topLeft()));
        QElapsedTimer settling;
        const auto processorBefore = program.processorTime();
        settling.start();
        xdesktop::click(balance, balanceLayout.centre("Command2"));
        // "左図を式で表す" while the balance settles: its read-out waits for the end.
        xdesktop::click(balance, balanceLayout.centre("Command21"));

        // Moved off the menu: the menu shows itself where the balance was, not a copy of it.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QMargins frame = xdesktop::frameExtents(balance);
        const QPoint corner(screen.right() - frame.right() - menuArea.width(),
                            screen.bottom() - frame.bottom() - menuArea.height());
        QVERIFY(xdesktop::moveClientTo(balance, corner));
        QTRY_VERIFY_WITH_TIMEOUT(xdesktop::part(title) == titleAlone, kRepaintedWithinMs);
        QVERIFY2(since(settling) < kCheckedWithin, qPrintable(ms(since(settling))));

        // Made smaller and then larger again: the part that comes back is drawn again.
        QVERIFY(xdesktop::resizeClient(balance, menuArea.size() - kShrinkBy));
        QVERIFY(xdesktop::resizeClient(balance, menuArea.size()));
        QTRY_VERIFY_WITH_TIMEOUT(xdesktop::part(readOut.translated(corner)) == readOutBefore,
                                 kRepaintedWithinMs);
        QVERIFY2(since(settling) < kCheckedWithin,
                 qPrintable(ms(since(settling)) + QStringLiteral(", see ") +
                            xdesktop::keep(xdesktop::screen(), QStringLiteral("resized"))));

        // The read-out appears once the settling is over, and not before.
        QTRY_VERIFY_WITH_TIMEOUT(xdesktop::part(readOut.translated(corner)) != readOutBefore,
                                 static_cast<int>(kAfterSettling.count()));
        const auto settled = since(settling);
        QVERIFY2(settled >= kSettling, qPrintable(ms(settled)));
        const double share =
            static_cast<double>((program.processorTime() - processorBefore).count()) /
            static_cast<double>(settled.count());
        QVERIFY2(share < kMostProcessorShare, qPrintable(QString::number(share)));
    }
};

QTEST_MAIN(AnimationTest)
#include "tst_wm_animation.moc"
