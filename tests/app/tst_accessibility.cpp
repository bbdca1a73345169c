/*
 * Checks what the accessibility interface reports as the name of lesson widgets. After scripted
 * button clicks on the blackboard, balance and transposition screens, it reads picture-box texts
 * and button captions through QAccessible. It then compares them with the exact full-width
 * Japanese strings the screens show.
 */
#include <QAccessible>
#include <QtTest>

#include "balance/form2.h"
#include "blackboard/form3.h"
#include "tests/support/manual_clock.h"
#include "transposition/form4.h"

namespace {

QString accessibleText(QWidget* widget)
{
    // An empty string comes back when Qt has no interface for the widget, so a missing one fails
    // the comparison instead of crashing.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

// What a screen reader is told about the boxes and buttons of each lesson.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void boardAfterASolvedProblem()
    {
        Form3 screen;
        screen.Command6_Click();  // ＜問５＞
        screen.Command9_Click();  // ４
        screen.Command12_Click();
        screen.Command8_Click();  // ２
        screen.Command14_Click();
        // The board's whole text comes back as one name with its lines joined by newlines.
        // Splitting it checks the line count and the first, third and last lines.
        const QStringList lines = accessibleText(screen.Picture1).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), QStringLiteral("＜問５＞　２χ＋４＝６"));
        QCOMPARE(lines.at(2), QStringLiteral("　　　　両辺から ４　をひく。"));
        QCOMPARE(lines.last(), QStringLiteral(" 　　 よくできました！"));
    }

    void balanceCaptionAndReadOut()
    {
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form2 screen;
        screen.Command22_Click();  // subtract mode, nine on each pan
        screen.Command15_Click();  // right ４
        screen.Command21_Click();
        QCOMPARE(accessibleText(screen.Picture14), QStringLiteral("９個のｽｲｶをのせた状態を　ａ＝ｂとする。"));
        // The readout's name starts with an empty first line, hence the leading newline before the
        // comparison.
        QCOMPARE(accessibleText(screen.Picture15), QStringLiteral("\na -  0 >  b -  4"));
    }

    void transpositionRowsAndDefinition()
    {
        Form4 screen;
        screen.Command2_Click();
        screen.Command8_Click();
        QCOMPARE(accessibleText(screen.Picture1[1]), QStringLiteral("－１５"));
        QCOMPARE(accessibleText(screen.Picture5),
                 QStringLiteral("左辺の項－１５が右辺にくると＋１５になる。\nつまり、\n"
                                "符号をかえて項を他辺に移すことを移項という。"));
    }

    void buttonsExposeTheirCaptions()
    {
        Form4 screen;
        // A caption's inner run of spaces is kept as it is in the name.
        QCOMPARE(accessibleText(screen.Command8),
                 QStringLiteral("移項とは何かを              表示する"));
        Form3 board;
        QCOMPARE(accessibleText(board.Command11), QStringLiteral("両辺にたす"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
