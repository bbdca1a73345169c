#include <QTest>
#include <set>

#include "core/balance/pictures/balance_pictures.h"
#include "core/shared/controls.h"
#include "desktop/runtime/box_view.h"
#include "desktop/runtime/pictures.h"

namespace {

using balance::pictures::kLevel;

// A borderless box of 7500 x 5625 twips, 500 x 375 pixels.
const core::Twips kPlace{0, 0, 7500, 5625};
constexpr int kScale = 2;

}  // namespace

// Run with QT_SCALE_FACTOR=2, as on a projector: pictures are enlarged pixel for pixel.
class ScaledPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void drawingsStayCrisp() {
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), QStringLiteral("2"));
        core::Box model("Picture1", kPlace, {}, core::kOnWindow);
        model.setPicture(kLevel);
        rt::BoxView view(nullptr, model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QImage& drawing = rt::image(kLevel);
        const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), drawing.size() * kScale);
        std::set<QRgb> drawn;
        std::set<QRgb> shown;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                drawn.insert(drawing.pixel(x, y) | 0xFF000000u);
                // Each drawing pixel becomes a 2 x 2 block of the same colour.
                const QRgb colour = shot.pixel(kScale * x + 1, kScale * y + 1);
                QCOMPARE(shot.pixel(kScale * x, kScale * y), colour);
                shown.insert(colour | 0xFF000000u);
            }
        }
        QCOMPARE(shown, drawn);  // no in-between shades from smoothing
    }
};

QTEST_MAIN(ScaledPicturesTest)
#include "tst_scaled_pictures.moc"
