#include <QtTest>
#include <algorithm>
#include <set>
#include <vector>

#include "app/runtime/twips.h"
#include "balance/pictures/balance_pictures.h"
#include "balance/pictures/slot_grids.h"
#include "tests/balance/pictures/pixel_probes.h"

using pictures::Picture;

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kFleshRed = qRgb(255, 0, 0);
constexpr QRgb kBandYellow = qRgb(255, 255, 63);
constexpr QRgb kDarkGreen = qRgb(0, 128, 0);
constexpr QRgb kSeedBlack = qRgb(0, 0, 0);
constexpr QRgb kBodyGreen = qRgb(0, 238, 0);
constexpr QRgb kNetYellow = qRgb(255, 255, 128);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);

using pixelprobes::at;
using pixelprobes::count;

QRect nonWhiteBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (at(image, x, y) != kWhite) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

bool touchesWhite(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint n(x + dx, y + dy);
            if (!image.rect().contains(n) || at(image, n.x(), n.y()) == kWhite) {
                return true;
            }
        }
    }
    return false;
}

// Sizes of the 4-connected groups of pixels of one colour.
std::vector<int> groups(const QImage& image, QRgb colour) {
    std::vector<int> sizes;
    std::vector<bool> seen(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || at(image, x, y) != colour) {
                continue;
            }
            int size = 0;
            std::vector<QPoint> todo{{x, y}};
            seen[y * image.width() + x] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++size;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (image.rect().contains(n) && !seen[n.y() * image.width() + n.x()] &&
                        at(image, n.x(), n.y()) == colour) {
                        seen[n.y() * image.width() + n.x()] = true;
                        todo.push_back(n);
                    }
                }
            }
            sizes.push_back(size);
        }
    }
    return sizes;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

  private slots:
    void sizeInSlot_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("whiteColumns");
        QTest::addColumn<int>("whiteRows");
        QTest::newRow("watermelon") << int(Picture::Watermelon) << QSize(40, 21) << 1 << 4;
        QTest::newRow("grey watermelon") << int(Picture::GreyWatermelon) << QSize(40, 21) << 1 << 4;
        QTest::newRow("melon") << int(Picture::Melon) << QSize(37, 21) << 4 << 4;
        QTest::newRow("grey melon") << int(Picture::GreyMelon) << QSize(37, 21) << 4 << 4;
    }
    // A slot shows its icon from its top-left corner; what the icon leaves is white.
    void sizeInSlot() {
        QFETCH(int, icon);
        QFETCH(QSize, size);
        QFETCH(int, whiteColumns);
        QFETCH(int, whiteRows);
        const QImage& image = pictures::image(static_cast<Picture>(icon));
        QCOMPARE(image.size(), size);
        const QSize slot = rt::toPixels(pictures::slotPlace(pictures::Grid::Picture4, 0)).size();
        QCOMPARE(slot - size, QSize(whiteColumns, whiteRows));
    }

    void outline_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("bodyBounds");
        QTest::addColumn<QRect>("crown");
        // The slice spans x 1..38 and rows 2..18. The melon's body spans x 0..32 and rows 3..20;
        // above row 6 only its stem and leaf reach out, within x 22..36 and rows 0..5.
        const QRect slice(QPoint(1, 2), QPoint(38, 18));
        const QRect melon(QPoint(0, 0), QPoint(36, 20));
        const QRect body(QPoint(0, 6), QPoint(32, 20));
        const QRect crown(QPoint(22, 0), QPoint(36, 5));
        QTest::newRow("watermelon") << int(Picture::Watermelon) << slice << slice << QRect();
        QTest::newRow("grey watermelon")
            << int(Picture::GreyWatermelon) << slice << slice << QRect();
        QTest::newRow("melon") << int(Picture::Melon) << melon << body << crown;
        QTest::newRow("grey melon") << int(Picture::GreyMelon) << melon << body << crown;
    }
    void outline() {
        QFETCH(int, icon);
        QFETCH(QRect, bounds);
        QFETCH(QRect, bodyBounds);
        QFETCH(QRect, crown);
        constexpr int kAboveTheBody = 3;
        const QImage& image = pictures::image(static_cast<Picture>(icon));
        QCOMPARE(nonWhiteBounds(image, image.rect()), bounds);
        const QRect fromBodyTop(0, bodyBounds.top(), image.width(),
                                image.height() - bodyBounds.top());
        QCOMPARE(nonWhiteBounds(image, fromBodyTop), bodyBounds);
        if (!crown.isNull()) {
            const QRect above = nonWhiteBounds(image, QRect(0, 0, image.width(), kAboveTheBody));
            QVERIFY(!above.isNull() && crown.contains(above));
        }
    }

    void mainColours_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QList<uint>>("present");
        QTest::newRow("watermelon") << int(Picture::Watermelon)
                                    << QList<uint>{kFleshRed, kBandYellow, kDarkGreen, kSeedBlack};
        QTest::newRow("grey watermelon")
            << int(Picture::GreyWatermelon) << QList<uint>{kDarkGrey, kLightGrey};
        QTest::newRow("melon") << int(Picture::Melon)
                               << QList<uint>{kBodyGreen, kNetYellow, kDarkGreen};
        QTest::newRow("grey melon")
            << int(Picture::GreyMelon) << QList<uint>{kLightGrey, kDarkGrey};
    }
    void mainColours() {
        QFETCH(int, icon);
        QFETCH(QList<uint>, present);
        const QImage& image = pictures::image(static_cast<Picture>(icon));
        for (uint colour : present) {
            QVERIFY2(count(image, image.rect(), colour) > 0,
                     qPrintable(QColor::fromRgb(colour).name()));
        }
    }

    void greyIconsHaveNoColour_data() {
        QTest::addColumn<int>("icon");
        QTest::newRow("grey watermelon") << int(Picture::GreyWatermelon);
        QTest::newRow("grey melon") << int(Picture::GreyMelon);
    }
    // No red, green flesh, netting or seeds; at most a faint green cast at the rims.
    void greyIconsHaveNoColour() {
        QFETCH(int, icon);
        constexpr int kFaint = 16;
        constexpr int kDarkestGrey = 128;
        const QImage& image = pictures::image(static_cast<Picture>(icon));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgb(at(image, x, y));
                const int spread = std::max({c.red(), c.green(), c.blue()}) -
                                   std::min({c.red(), c.green(), c.blue()});
                QVERIFY2(spread <= kFaint, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                QVERIFY(c.red() >= kDarkestGrey);
            }
        }
    }

    // About ten black seeds of one to three pixels.
    void watermelonSeeds() {
        const std::vector<int> seeds = groups(pictures::image(Picture::Watermelon), kSeedBlack);
        QVERIFY(seeds.size() >= 8 && seeds.size() <= 12);
        for (int size : seeds) {
            QVERIFY(size >= 1 && size <= 3);
        }
    }

    void melonShading() {
        const QImage& melon = pictures::image(Picture::Melon);
        QVERIFY2(count(melon, QRect(QPoint(0, 6), QPoint(6, 17)), kDarkGreen) > 0, "left side");
        QVERIFY2(count(melon, QRect(QPoint(4, 3), QPoint(14, 8)), kDarkGreen) > 0, "top left");
        QVERIFY2(count(melon, QRect(QPoint(22, 0), QPoint(36, 5)), kDarkGreen) > 0,
                 "stem and leaf");
    }

    void inBetweenShadesOnlyAtTheRim_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QList<uint>>("colours");
        QTest::newRow("watermelon")
            << int(Picture::Watermelon)
            << QList<uint>{kWhite, kFleshRed, kBandYellow, kDarkGreen, kSeedBlack};
        QTest::newRow("grey watermelon")
            << int(Picture::GreyWatermelon) << QList<uint>{kWhite, kDarkGrey, kLightGrey};
        QTest::newRow("grey melon")
            << int(Picture::GreyMelon) << QList<uint>{kWhite, kDarkGrey, kLightGrey};
    }
    void inBetweenShadesOnlyAtTheRim() {
        QFETCH(int, icon);
        QFETCH(QList<uint>, colours);
        constexpr int kAFew = 40;
        const QImage& image = pictures::image(static_cast<Picture>(icon));
        int shades = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!colours.contains(at(image, x, y))) {
                    ++shades;
                    QVERIFY2(touchesWhite(image, x, y),
                             qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(shades <= kAFew);
    }
};

QTEST_APPLESS_MAIN(IconsTest)
#include "tst_icons.moc"
