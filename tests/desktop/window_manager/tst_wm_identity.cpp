#include <QTest>
#include <map>

#include "desktop/runtime/identity.h"
#include "tests/desktop/window_manager/desktop_entry.h"
#include "tests/desktop/window_manager/layouts.h"
#include "tests/desktop/window_manager/menu_on_screen.h"
#include "tests/desktop/window_manager/x_desktop.h"

namespace {

using xdesktop::kStartTimeout;
using xdesktop::kWindowManagerTimeoutMs;

// _NET_WM_ICON: one picture after another, each its width, its height and its pixels.
std::map<int, QImage> icons(const QList<quint32>& numbers) {
    std::map<int, QImage> pictures;
    qsizetype at = 0;
    while (at + 2 <= numbers.size()) {
        const auto width = static_cast<int>(numbers[at]);
        const auto height = static_cast<int>(numbers[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > numbers.size()) {
            break;
        }
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.setPixel(x, y, numbers[at++]);
            }
        }
        pictures.emplace(width, picture);
    }
    return pictures;
}

}  // namespace

// What docks, taskbars and the caption bars see of the program: every window's class, which
// the desktop entry names, and its icon, the level balance at every size; and what the program
// says when a scale makes its windows larger than the screen.
class IdentityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowCarriesTheClassAndTheIcon() {
        const QString windowClass = desktopentry::read().value(QStringLiteral("StartupWMClass"));
        QVERIFY(!windowClass.isEmpty());
        const layouts::Screen menuLayout;
        xdesktop::Program program;
        const xdesktop::Window menu = xdesktop::waitForWindow(xdesktop::kMenuTitle, kStartTimeout);
        QVERIFY(menu != 0);
        QList<xdesktop::Window> windows{menu};
        const std::pair<const char*, QString> lessons[] = {
            {"Command1", xdesktop::kBalanceTitle},
            {"Command2", xdesktop::kBlackboardTitle},
            {"Command4", xdesktop::kTranspositionTitle},
        };
        QMap<xdesktop::Window, QStringList> classes;
        QMap<xdesktop::Window, QList<quint32>> iconProperties;
        for (const auto& [button, title] : lessons) {
            xdesktop::click(menu, menuLayout.centre(button));
            const xdesktop::Window lesson = xdesktop::waitForWindow(title, kStartTimeout);
            QVERIFY2(lesson != 0, qPrintable(title));
            classes.insert(lesson, xdesktop::property(lesson, QStringLiteral("WM_CLASS")));
            iconProperties.insert(lesson,
                                  xdesktop::cardinals(lesson, QStringLiteral("_NET_WM_ICON")));
            xdesktop::run(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(lesson)});
            QTRY_VERIFY_WITH_TIMEOUT(!xdesktop::shown(title), kWindowManagerTimeoutMs);
        }
        classes.insert(menu, xdesktop::property(menu, QStringLiteral("WM_CLASS")));
        iconProperties.insert(menu, xdesktop::cardinals(menu, QStringLiteral("_NET_WM_ICON")));

        QList<int> sizes(rt::kWindowIconSizes.begin(), rt::kWindowIconSizes.end());
        for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
            QCOMPARE(it.value().size(), 2);
            QCOMPARE(it.value().last(), windowClass);
            const std::map<int, QImage> shown = icons(iconProperties.value(it.key()));
            QList<int> shownSizes;
            for (const auto& [size, picture] : shown) {
                shownSizes << size;
                QCOMPARE(picture, rt::iconImage(size));
            }
            QCOMPARE(shownSizes, sizes);
        }
    }

    // Too large a scale still starts the program, which says so in one line and suggests
    // --scale fit; a scale that fits, and --scale fit itself, start without a word.
    void scaleLargerThanTheScreen_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("warns");
        // The screen is 1280 x 1024; a window with its frame is about 808 x 621 at scale 1.
        QTest::newRow("3") << QStringLiteral("3") << true;
        QTest::newRow("1.6, a little too wide") << QStringLiteral("1.6") << true;
        QTest::newRow("1.5") << QStringLiteral("1.5") << false;
        QTest::newRow("fit") << QStringLiteral("fit") << false;
    }
    void scaleLargerThanTheScreen() {
        QFETCH(QString, scale);
        QFETCH(bool, warns);
        xdesktop::Program program({QStringLiteral("--scale"), scale});
        QVERIFY(xdesktop::waitForWindow(xdesktop::kMenuTitle, kStartTimeout) != 0);
        QVERIFY(program.running());

        QStringList aboutScale;
        for (const QString& line : program.standardError().split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral("--scale"))) {
                aboutScale << line;
            }
        }
        QCOMPARE(aboutScale.size(), warns ? 1 : 0);
        if (warns) {
            QVERIFY2(aboutScale.first().contains(QStringLiteral("--scale fit")),
                     qPrintable(aboutScale.first()));
        }
    }
};

QTEST_MAIN(IdentityTest)
#include "tst_wm_identity.moc"
