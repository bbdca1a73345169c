/*
 * Checks what Qt's accessibility layer reports for each lesson screen. Each test opens a screen
 * through OpenScreen, clicks named controls, then asks a box's or button's accessible interface
 * for its role and its Name or Description text. The services_ member lives as long as the test
 * object, so it spans every slot. The caption check is data-driven: each row gives a screen, a
 * button and the expected name.
 */
#include <QAccessible>
#include <QTest>

#include "tests/desktop/support/screens.h"

using desktoptest::control;
using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

namespace {

// Qt returns null when it finds no interface for the control; accessibleText maps that case to an
// empty string.
QAccessibleInterface* accessible(const rt::FormWindow& window, const QString& name) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(control(window, name));
    return interface;
}

QString accessibleText(const rt::FormWindow& window, const QString& name) {
    QAccessibleInterface* interface = accessible(window, name);
    return interface != nullptr ? interface->text(QAccessible::Name) : QString();
}

// Clicks go in list order, and each is handled before the next is sent, so later buttons see the
// state the earlier ones left.
void press(const rt::FormWindow& window, const QStringList& buttons) {
    for (const QString& button : buttons) {
        QTest::mouseClick(control(window, button), Qt::LeftButton);
    }
}

}  // namespace

// What a screen reader is told about the boxes and buttons of each lesson.
class AccessibilityTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

  private slots:
    void boardAfterASolvedProblem() {
        OpenScreen s(u"blackboard"_s);
        // ＜問５＞, ４, 両辺からひく, ２, 両辺をわる
        press(s.window,
              {u"Command6"_s, u"Command9"_s, u"Command12"_s, u"Command8"_s, u"Command14"_s});
        QCOMPARE(accessible(s.window, u"Picture1"_s)->role(), QAccessible::StaticText);
        const QStringList lines = accessibleText(s.window, u"Picture1"_s).split(u'\n');
        // Only the first, third and last of the ten lines are checked against their exact text.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), u"＜問５＞　２χ＋４＝６"_s);
        QCOMPARE(lines.at(2), u"　　　　両辺から ４　をひく。"_s);
        QCOMPARE(lines.last(), u" 　　 よくできました！"_s);

        press(s.window, {u"Command15"_s});  // 黒板を消す
        // Erasing the board leaves the box's Name as an empty string, not as blank lines.
        QCOMPARE(accessibleText(s.window, u"Picture1"_s), QString());
    }

    void balanceCaptionAndReadOut() {
        OpenScreen s(u"balance"_s);
        // Subtract mode, nine on each pan; right ４; the read-out.
        press(s.window, {u"Command22"_s, u"Command15"_s, u"Command21"_s});
        QCOMPARE(accessibleText(s.window, u"Picture14"_s),
                 u"９個のｽｲｶをのせた状態を　ａ＝ｂとする。"_s);
        // The read-out's text starts with a newline, which the split-free comparison keeps.
        QCOMPARE(accessibleText(s.window, u"Picture15"_s), u"\na -  0 >  b -  4"_s);
    }

    // The balance box is described in words; assistive technology is told when they change.
    void balanceInWords() {
        OpenScreen s(u"balance"_s);
        QAccessibleInterface* balance = accessible(s.window, u"Picture1"_s);
        // Before any press, the Description is an empty string.
        QCOMPARE(balance->text(QAccessible::Description), QString());
        // Subtract mode, nine on each pan; right ４: the left pan is down at once.
        press(s.window, {u"Command22"_s, u"Command15"_s});
        QCOMPARE(balance->text(QAccessible::Description),
                 u"左の皿にスイカ９個。右の皿にスイカ５個。左が下がっています。"_s);
    }

    void transpositionRowsAndDefinition() {
        OpenScreen s(u"transposition"_s);
        press(s.window, {u"Command2"_s, u"Command8"_s});
        QCOMPARE(accessibleText(s.window, u"Picture1(1)"_s), u"－１５"_s);
        QCOMPARE(accessibleText(s.window, u"Picture5"_s),
                 u"左辺の項－１５が右辺にくると＋１５になる。\nつまり、\n"
                 u"符号をかえて項を他辺に移すことを移項という。"_s);
    }

    // Buttons are named by their whole caption, the one that breaks on two lines included.
    void buttonsAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("definition")
            << u"transposition"_s << u"Command8"_s << u"移項とは何かを              表示する"_s;
        QTest::newRow("add to both sides") << u"blackboard"_s << u"Command11"_s << u"両辺にたす"_s;
        QTest::newRow("end") << u"menu"_s << u"Command3"_s << u"終　了 す る"_s;
        QTest::newRow("right ９") << u"balance"_s << u"Command20"_s << u"９"_s;
    }

    void buttonsAreNamedByTheirCaptions() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        OpenScreen s(screen);
        // QTEST compares the text against the current row's "name" column.
        QCOMPARE(accessible(s.window, button)->role(), QAccessible::Button);
        QTEST(accessibleText(s.window, button), "name");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
