#include <QSet>
#include <QTest>
#include <functional>

#include "core/balance/pictures/balance_pictures.h"
#include "desktop/command_line.h"
#include "desktop/runtime/identity.h"
#include "tests/desktop/window_manager/desktop_entry.h"
#include "tests/desktop/window_manager/started_program.h"

using namespace Qt::StringLiterals;

namespace {

using Started = wmtest::StartedProgram;

// The icon as a window shows it, at one of its sizes.
QImage shownIcon(const QWidget& window, int size) {
    return window.windowIcon()
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> colours(const QImage& image, const QRect& area) {
    QSet<QRgb> found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            found.insert(image.pixel(x, y));
        }
    }
    return found;
}

// The balance's lines, smoothed into grey at the smallest sizes, stay darker than half white.
constexpr int kDarkest = 0x80;
// A rounded corner lets at least half of what lies behind it show through.
constexpr int kSeeThrough = 0x80;

bool dark(QRgb colour) {
    return qAlpha(colour) == 0xFF && qGray(colour) < kDarkest;
}

}  // namespace

// What the program is to the desktop: its icon, drawn from the level balance, on every window;
// its class and desktop entry; and the line it prints when a scale makes its windows larger
// than the screen.
class IdentityTest : public QObject {
    Q_OBJECT

  private slots:
    // The program carries every window size of the icon as drawn at build time, so that
    // starting it draws none: the build's list of sizes and the windows' list agree.
    void everyWindowSizeIsDrawnAtBuildTime() {
        for (const int size : rt::kWindowIconSizes) {
            const QString drawn = QStringLiteral(":/icons/%1x%1/toushiki.png").arg(size);
            QVERIFY2(QFile::exists(drawn), qPrintable(drawn));
            QCOMPARE(QImage(drawn).convertToFormat(QImage::Format_ARGB32), rt::iconImage(size));
        }
    }

    // The menu and every lesson carry the program's icon at every size a window carries.
    void everyWindowCarriesTheProgramsIcon() {
        Started started;
        QList<const QWidget*> windows{&started.menu};
        QList<QImage> lessonIcons;
        for (const char* button : {"Command1", "Command2", "Command4"}) {
            QTimer::singleShot(0, [&] {
                QWidget* lesson = QApplication::activeModalWidget();
                QVERIFY(lesson);
                lessonIcons << shownIcon(*lesson, rt::kWindowIconSizes.front());
                lesson->close();
            });
            QTest::mouseClick(started.menu.control(button), Qt::LeftButton);
        }

        for (const int size : rt::kWindowIconSizes) {
            QCOMPARE(shownIcon(started.menu, size), rt::iconImage(size));
        }
        QCOMPARE(lessonIcons.size(), 3);
        for (const QImage& icon : lessonIcons) {
            QCOMPARE(icon, rt::iconImage(rt::kWindowIconSizes.front()));
        }
    }

    // The icon is the level balance on a white tile with rounded, see-through corners. Across
    // its middle, large icons show only the drawing's own colours, its dark lines among them;
    // small ones are smoothed but still show the dark lines.
    void iconIsTheLevelBalanceOnATile_data() {
        QTest::addColumn<int>("size");
        for (const int size : rt::kIconSizes) {
            QTest::newRow(qPrintable(QString::number(size))) << size;
        }
    }
    void iconIsTheLevelBalanceOnATile() {
        QFETCH(int, size);
        const QImage icon = rt::iconImage(size);
        QCOMPARE(icon.size(), QSize(size, size));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            QVERIFY2(qAlpha(icon.pixel(corner)) < kSeeThrough,
                     qPrintable(QString::number(qAlpha(icon.pixel(corner)))));
        }
        // The drawing is wider than tall: the tile shows above and below it.
        QCOMPARE(icon.pixel(size / 2, 1), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(icon.pixel(size / 2, size - 2), qRgb(0xFF, 0xFF, 0xFF));

        // A band across the middle, all drawing: the balance is 500 x 275, drawn across the
        // whole width, so its rows run from 22.5 % to 77.5 % of the height.
        const QRect band(0, size * 3 / 10, size, size * 4 / 10);
        QSet<QRgb> shown = colours(icon, band);
        QVERIFY(std::any_of(shown.begin(), shown.end(), dark));
        const core::PixelBuffer& drawing = balance::pictures::pixels(balance::pictures::kLevel);
        // From half the height of the drawing's balance (275 pixels) up, the drawing shrinks
        // by dropping whole pixels.
        constexpr int kSharpFrom = 137;
        if (size >= kSharpFrom) {
            QSet<QRgb> drawn;
            for (const core::Rgb pixel : drawing.pixels()) {
                drawn.insert(rt::toQRgb(pixel));
            }
            drawn.insert(qRgb(0xFF, 0xFF, 0xFF));
            shown.subtract(drawn);
            QVERIFY2(shown.isEmpty(), qPrintable(QString::number(shown.size())));
        }
    }

    // The desktop entry names the program's window class, so that docks and taskbars group its
    // windows under the entry, and the entry is the application's desktop file.
    void desktopEntryNamesTheProgram() {
        const Started started;
        const QMap<QString, QString> entry = desktopentry::read();
        QVERIFY(!entry.isEmpty());
        QCOMPARE(entry.value(u"StartupWMClass"_s), QCoreApplication::applicationName());
        QCOMPARE(desktopentry::name(), QGuiApplication::desktopFileName());
        QCOMPARE(entry.value(u"Icon"_s), QGuiApplication::desktopFileName());
    }

    // A scale at which a window and its frame are larger than the screen's free area is
    // answered with one line that says so and suggests --scale fit; one at which they fit, or
    // that enlarges nothing, with nothing.
    void scaleWarning_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("warns");
        // A window's client area is 792 x 573; with a 16 x 48 frame, 808 x 621.
        QTest::newRow("fits") << 1.5 << QSize(1280, 1024) << false;
        QTest::newRow("fits exactly") << 2.0 << QSize(1616, 1242) << false;
        QTest::newRow("one pixel too wide") << 2.0 << QSize(1615, 1242) << true;
        QTest::newRow("too tall") << 1.5 << QSize(1920, 900) << true;
        QTest::newRow("far too large") << 8.0 << QSize(1920, 1080) << true;
        QTest::newRow("no larger than itself") << 1.0 << QSize(640, 480) << false;
    }
    void scaleWarning() {
        QFETCH(double, scale);
        QFETCH(QSize, area);
        QFETCH(bool, warns);
        constexpr int kFrameWidth = 16;
        constexpr int kFrameHeight = 48;

        const QString warning =
            desktop::scaleWarning(scale, area.width(), area.height(), kFrameWidth, kFrameHeight);

        QCOMPARE(!warning.isEmpty(), warns);
        if (warns) {
            QVERIFY(!warning.contains(u'\n'));
            QVERIFY(warning.contains(u"--scale fit"_s));
            QVERIFY(warning.contains(u"--scale %1"_s.arg(scale)));
            QVERIFY(warning.contains(u"%1x%2"_s.arg(area.width()).arg(area.height())));
        }
    }
};

QTEST_MAIN(IdentityTest)
#include "tst_identity.moc"
