#include <QScreen>
#include <QtTest>

#include "app/runtime/services.h"
#include "balance/form2.h"
#include "balance/pictures/balance_pictures.h"

using pictures::Picture;

namespace {

constexpr std::chrono::milliseconds kQuarterSecond{250};
constexpr int kGrabsDuringAnimation = 2;
constexpr QRgb kRgbMask = 0x00FFFFFF;

// The system clock, with a look at the screen a quarter second before each of the first
// phase changes: 0.25 s and 0.75 s into the animation.
class GrabbingClock final : public rt::Clock {
  public:
    std::function<void()> grab;
    int grabsLeft = kGrabsDuringAnimation;

    double secondsSinceMidnight() override { return system_.secondsSinceMidnight(); }
    Ticks monotonic() override { return system_.monotonic(); }
    void sleepUntil(Ticks deadline) override {
        if (grabsLeft > 0 && grab) {
            --grabsLeft;
            system_.sleepUntil(deadline - kQuarterSecond);
            grab();
        }
        system_.sleepUntil(deadline);
    }

  private:
    rt::SystemClock system_;
};

// What the X server shows inside the border of the balance box.
QImage grabBalanceBox(const Form2& form) {
    const QWidget* inside = form.Picture1->container();
    const QPoint origin = inside->mapToGlobal(QPoint(0, 0));
    return form.screen()
        ->grabWindow(0, origin.x(), origin.y(), inside->width(), inside->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the drawing that no slot or blank square covers and that the grab does not match.
int drawingMismatches(const Form2& form, const QImage& grabbed, const QImage& drawingImage) {
    QRegion covered = form.Picture13->geometry();
    for (const Form2::Slots* cells : {&form.Picture4, &form.Picture5, &form.Picture6,
                                      &form.Picture7, &form.Picture8, &form.Picture9}) {
        for (const rt::Box* cell : *cells) {
            covered += cell->geometry();
        }
    }
    int mismatches = 0;
    for (int y = 0; y < drawingImage.height(); ++y) {
        for (int x = 0; x < drawingImage.width(); ++x) {
            if (!covered.contains(QPoint(x, y)) &&
                (grabbed.pixel(x, y) & kRgbMask) != (drawingImage.pixel(x, y) & kRgbMask)) {
                ++mismatches;
            }
        }
    }
    return mismatches;
}

// Whether a slot shows the icon at its top-left corner. Row 0 and the column right of the
// icon are left out: the neighbouring slots above and to the right overlap them.
bool slotShows(const QImage& grabbed, const rt::Box& cell, const QImage& icon) {
    const QPoint at = cell.pos();
    for (int y = 1; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if ((grabbed.pixel(at + QPoint(x, y)) & kRgbMask) != (icon.pixel(x, y) & kRgbMask)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class BalanceRealWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void subtractStartOnScreen() {
        GrabbingClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.screen()->devicePixelRatio(), 1.0);

        std::vector<QImage> during;
        clock.grab = [&] { during.push_back(grabBalanceBox(form)); };
        form.Command22->click();

        QCOMPARE(during.size(), std::size_t{kGrabsDuringAnimation});
        QCOMPARE(during[0].size(), form.Picture1->container()->size());
        QCOMPARE(drawingMismatches(form, during[0], pictures::image(Picture::SlightlyTilted)), 0);
        QCOMPARE(drawingMismatches(form, during[1], pictures::image(Picture::Level)), 0);

        const QImage after = grabBalanceBox(form);
        QCOMPARE(drawingMismatches(form, after, pictures::image(Picture::Level)), 0);
        const QImage& watermelon = pictures::image(Picture::Watermelon);
        for (const Form2::Slots* cells : {&form.Picture4, &form.Picture5}) {
            for (const rt::Box* cell : *cells) {
                QVERIFY2(slotShows(after, *cell, watermelon),
                         qPrintable(QStringLiteral("slot at %1,%2").arg(cell->x()).arg(cell->y())));
            }
        }
    }
};

QTEST_MAIN(BalanceRealWindowTest)
#include "tst_balance_real_window.moc"
