#include <QtTest>
#include <set>

#include "app/runtime/box.h"
#include "balance/pictures/balance_pictures.h"

// Run with QT_SCALE_FACTOR=2, as on a projector: pictures are enlarged pixel for pixel.
class ScaledPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void drawingsStayCrisp() {
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), QStringLiteral("2"));
        const QImage& drawing = pictures::image(pictures::Picture::Level);
        rt::Box holder(nullptr, {0, 0, 7575, 5775}, {0xFFFFFFFF, 0xFF000000, rt::Border::None, {}});
        holder.setImage(drawing);
        rt::Box box(nullptr, {0, 0, 7500, 5625}, {0xFFFFFFFF, 0xFF000000, rt::Border::None, {}});
        box.copyImageFrom(holder);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(1000, 750));
        std::set<QRgb> drawn;
        std::set<QRgb> shown;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                drawn.insert(drawing.pixel(x, y) | 0xFF000000u);
                // Each drawing pixel becomes a 2 x 2 block of the same colour.
                const QRgb colour = shot.pixel(2 * x + 1, 2 * y + 1);
                QCOMPARE(shot.pixel(2 * x, 2 * y), colour);
                shown.insert(colour | 0xFF000000u);
            }
        }
        QCOMPARE(shown, drawn);  // no in-between shades from smoothing
    }
};

QTEST_MAIN(ScaledPicturesTest)
#include "tst_scaled_pictures.moc"
