/*
 * Opens a named screen, presses its buttons and checks the reading tip of a box: the box's text, a
 * blank line, then how it is said. Each test shows the window and waits for it to be exposed
 * before clicking, since the clicks go to real widgets. The hover helper then checks that Qt's
 * tooltip machinery shows exactly that tip, and shows nothing for an empty one.
 */
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "tests/desktop/support/screens.h"

using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

// A box's tooltip tells how its text is read: the readings of its kanji, and how the whole is
// said, equations included.
class BoxReadingTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

    // Sends the tooltip help event that Qt sends when the mouse rests, at local point (2, 2) with
    // its matching global position, so the widget answers as it would under a real pointer.
    static void hover(QWidget* widget) {
        const QPoint inside(2, 2);
        QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &help);
    }

  private slots:
    void aBoxTooltipTellsHowItsTextIsRead() {
        OpenScreen s(u"balance"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        rt::BoxView* caption = s.window.boxView("Picture14");
        rt::BoxView* readOut = s.window.boxView("Picture15");
        // Before any press the caption has no reading, so its tip starts empty.
        QVERIFY(caption->readingTip().isEmpty());

        QTest::mouseClick(s.window.button("Command2"), Qt::LeftButton);  // the add mode
        QTest::mouseClick(s.window.button("Command4"), Qt::LeftButton);  // left ２
        QTest::mouseClick(s.window.button("Command21"), Qt::LeftButton);
        // Command21 after left ２ in add mode fills both the caption and the read-out, which is why
        // both tips are checked after the same three clicks.
        QCOMPARE(caption->readingTip(),
                 u"何（なに）ものせてない状態（じょうたい）を　ａ＝ｂとする。\n\n"
                 u"なにものせてないじょうたいを、エーイコールビーとする。"_s);
        QCOMPARE(readOut->readingTip(),
                 u"a +  2 >  b +  0\n\nエー プラス に だいなり ビー プラス ゼロ"_s);

        hover(caption);
        // QTRY_ because QToolTip shows its text through the event loop, not during sendEvent.
        QTRY_COMPARE(QToolTip::text(), caption->readingTip());
        QTest::mouseClick(s.window.button("Command10"), Qt::LeftButton);  // left ８: refused
        QCOMPARE(caption->readingTip(),
                 u"左（ひだり）のかごに８個（こ）のｽｲｶは入（はい）りません\n\n"
                 u"ひだりのかごにはっこのスイカははいりません"_s);
    }

    // A transposition row is one message: each of its boxes reads the whole row, left to right.
    void aBoxOfARowReadsTheRow() {
        OpenScreen s(u"transposition"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTest::mouseClick(s.window.button("Command2"), Qt::LeftButton);  // example 1
        const QString row = u"４χ －１５ ＝ ９\n\nよんエックス マイナスじゅうご イコール きゅう"_s;
        // Boxes at different places in the row give the same tip, so the reading belongs to the
        // row, not to a box.
        for (const char* box : {"Picture1(0)", "Picture1(2)", "Picture1(3)"}) {
            QCOMPARE(s.window.boxView(box)->readingTip(), row);
        }
    }

    void aBoxWithNothingToReadHasNoTooltip() {
        OpenScreen s(u"blackboard"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        rt::BoxView* board = s.window.boxView("Picture1");
        hover(board);
        // Before problem 1 the board's tip is empty, and an empty tip must show no tooltip at all.
        QVERIFY(!QToolTip::isVisible());
        QTest::mouseClick(s.window.button("Command2"), Qt::LeftButton);  // problem 1
        QCOMPARE(board->readingTip(),
                 u"＜問（とい）１＞　χ＋２＝６\n\nといいち、エックスプラスにイコールろく"_s);
    }
};

QTEST_MAIN(BoxReadingTest)
#include "tst_box_reading.moc"
