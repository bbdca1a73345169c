#include <QScreen>
#include <QtTest>

#include "app/runtime/fonts.h"
#include "blackboard/form3.h"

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

class BlackboardWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void praiseShowsOnTheTenthLine() {
        Form3 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Problem 5 along route 1: subtract ４, then divide by ２.
        for (QWidget* button :
             {form.Command6, form.Command9, form.Command12, form.Command8, form.Command14}) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(form.kaisu, std::int16_t{2});
        form.Picture1->showNow();
        QGuiApplication::sync();

        const QRect inner = form.Picture1->contentsRect().translated(form.Picture1->pos());
        const QImage shot =
            form.screen()
                ->grabWindow(form.winId(), inner.x(), inner.y(), inner.width(), inner.height())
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

        const int line = rt::pointsToPixels(kBoardPoints);
        const QRect band(0, (kPraiseLine - 1) * line, shot.width(), line);
        QVERIFY2(band.contains(red), qPrintable(QStringLiteral("light red at %1,%2 %3x%4")
                                                    .arg(red.x())
                                                    .arg(red.y())
                                                    .arg(red.width())
                                                    .arg(red.height())));
        // Whole glyphs: the strokes stay clear of the board's edges and span most of the line.
        QVERIFY(red.left() > 0 && red.right() < shot.width() - 1);
        QVERIFY(red.bottom() < shot.height() - 1);
        QVERIFY(red.height() >= line / 2);
    }
};

QTEST_MAIN(BlackboardWindowTest)
#include "tst_blackboard_window.moc"
