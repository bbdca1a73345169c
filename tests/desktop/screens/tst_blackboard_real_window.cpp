#include <QScreen>
#include <QTest>

#include "core/blackboard/form3.h"
#include "tests/desktop/support/screens.h"

using desktoptest::control;
using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

namespace {

constexpr double kBoardPoints = 24;
constexpr int kPraiseLine = 10;
// Light red as the glyphs' solid strokes show it over the green board; edges blend to green.
constexpr int kMinRed = 200;
constexpr int kMaxOther = 60;
// Enough solid pixels for a whole line of text, not a stray dot.
constexpr int kMinPraisePixels = 100;

bool lightRed(QRgb pixel) {
    return qRed(pixel) >= kMinRed && qGreen(pixel) <= kMaxOther && qBlue(pixel) <= kMaxOther;
}

}  // namespace

// The blackboard as the X server shows it: the praise of a solved problem on the tenth line.
class BlackboardRealWindowTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

  private slots:
    void praiseShowsOnTheTenthLine() {
        OpenScreen s(u"blackboard"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Problem 5 along route 1: subtract ４, then divide by ２.
        for (const QString& button :
             {u"Command6"_s, u"Command9"_s, u"Command12"_s, u"Command8"_s, u"Command14"_s}) {
            QTest::mouseClick(control(s.window, button), Qt::LeftButton);
        }
        QCOMPARE(dynamic_cast<const blackboard::Form3&>(*s.form).kaisuValue(), std::int16_t{2});
        rt::BoxView* board = s.window.boxView("Picture1");
        board->repaint();
        QGuiApplication::sync();

        const QRect inner = board->contentsRect().translated(board->pos());
        const QImage shot =
            s.window.screen()
                ->grabWindow(s.window.winId(), inner.x(), inner.y(), inner.width(), inner.height())
                .toImage();
        QCOMPARE(shot.size(), inner.size());

        QRect red;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (lightRed(shot.pixel(x, y))) {
                    red |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        QVERIFY2(count >= kMinPraisePixels, qPrintable(QString::number(count)));

        const int line = core::pointsToPixels(kBoardPoints);
        const QRect band(0, (kPraiseLine - 1) * line, shot.width(), line);
        QVERIFY2(band.contains(red), qPrintable(u"light red at %1,%2 %3x%4"_s.arg(red.x())
                                                    .arg(red.y())
                                                    .arg(red.width())
                                                    .arg(red.height())));
        // Whole glyphs: the strokes stay clear of the board's edges and span most of the line.
        QVERIFY(red.left() > 0 && red.right() < shot.width() - 1);
        QVERIFY(red.bottom() < shot.height() - 1);
        QVERIFY(red.height() >= line / 2);
    }
};

QTEST_MAIN(BlackboardRealWindowTest)
#include "tst_blackboard_real_window.moc"
