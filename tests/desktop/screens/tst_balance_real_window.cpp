#include <QScreen>
#include <QTest>
#include <functional>

#include "core/balance/pictures/balance_pictures.h"
#include "desktop/runtime/pictures.h"
#include "tests/desktop/support/screens.h"

using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;
using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kQuarterSecond{250};
constexpr int kGrabsDuringAnimation = 2;
constexpr QRgb kRgbMask = 0x00FFFFFF;

// The system clock, with a look at the screen a quarter second before each of the first
// phase changes: 0.25 s and 0.75 s into the animation.
class GrabbingClock final : public core::Clock {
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
    core::SystemClock system_;
};

// The widgets that lie in the balance box over its drawing: the slots and the blank square.
QList<QWidget*> overDrawing(const rt::FormWindow& window) {
    QList<QWidget*> cells{window.control("Picture13")};
    for (int grid = 4; grid <= 9; ++grid) {
        for (int i = 0; i < 9; ++i) {
            cells << window.control(u"Picture%1(%2)"_s.arg(grid).arg(i).toStdString());
        }
    }
    return cells;
}

// What the X server shows inside the border of the balance box.
QImage grabBalanceBox(const rt::FormWindow& window) {
    const QWidget* inside = window.boxView("Picture1")->container();
    const QPoint origin = inside->mapToGlobal(QPoint(0, 0));
    return window.screen()
        ->grabWindow(0, origin.x(), origin.y(), inside->width(), inside->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the drawing that no slot or blank square covers and that the grab does not match.
int drawingMismatches(const rt::FormWindow& window, const QImage& grabbed, Picture drawing) {
    const QImage& drawn = rt::image(drawing);
    QRegion covered;
    for (const QWidget* cell : overDrawing(window)) {
        covered += cell->geometry();
    }
    int mismatches = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!covered.contains(QPoint(x, y)) &&
                (grabbed.pixel(x, y) & kRgbMask) != (drawn.pixel(x, y) & kRgbMask)) {
                ++mismatches;
            }
        }
    }
    return mismatches;
}

// Whether a slot shows the icon at its top-left corner. Row 0 and the column right of the
// icon are left out: the neighbouring slots above and to the right overlap them.
bool slotShows(const QImage& grabbed, const QWidget& cell, const QImage& icon) {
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

// The balance screen as the X server shows it, during and after the settling animation.
class BalanceRealWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void subtractStartOnScreen() {
        GrabbingClock clock;
        rt::QtTextMetrics metrics;
        core::ServicesOverride services({.clock = &clock, .metrics = &metrics});
        OpenScreen s(u"balance"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QCOMPARE(s.window.screen()->devicePixelRatio(), 1.0);

        std::vector<QImage> during;
        clock.grab = [&] { during.push_back(grabBalanceBox(s.window)); };
        QTest::mouseClick(s.window.button("Command22"), Qt::LeftButton);

        QCOMPARE(during.size(), std::size_t{kGrabsDuringAnimation});
        QCOMPARE(during[0].size(), s.window.boxView("Picture1")->container()->size());
        QCOMPARE(drawingMismatches(s.window, during[0], kSlightlyTilted), 0);
        QCOMPARE(drawingMismatches(s.window, during[1], kLevel), 0);

        QCoreApplication::processEvents();
        QGuiApplication::sync();
        const QImage after = grabBalanceBox(s.window);
        QCOMPARE(drawingMismatches(s.window, after, kLevel), 0);
        const QImage& watermelon = rt::image(kWatermelon);
        for (int grid : {4, 5}) {
            for (int i = 0; i < 9; ++i) {
                const QString name = u"Picture%1(%2)"_s.arg(grid).arg(i);
                QVERIFY2(slotShows(after, *s.window.control(name.toStdString()), watermelon),
                         qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(BalanceRealWindowTest)
#include "tst_balance_real_window.moc"
