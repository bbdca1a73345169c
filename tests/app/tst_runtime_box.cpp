/*
 * Tests rt::Box's print cursor and its record of text runs. The table-driven test replays each
 * row's steps through apply onto a fresh box. It then compares the cursor and every recorded run:
 * its text, its x and y in twips, and its colour index. The remaining tests check that printStay
 * advances by the text's width in whole pixels and that cls drops text but keeps a copied image.
 * They also check that text past the edges is clipped, and that the accessible name and lines()
 * follow the printed rows, empty ones included.
 */
#include <QAccessible>
#include <QtTest>

#include "app/runtime/box.h"

namespace {

// Each value maps to exactly one Box call in apply.
enum class Op { Print, Stay, NewLine, Position, Colour, Size, Cls };
// Print and Stay use text; Position uses a and b as x and y in twips; Colour and Size use only a;
// NewLine and Cls use no operand.
struct Step {
    Op op;
    QString text = {};
    int a = 0;
    int b = 0;
};
// One run the box is expected to have recorded, in order, with its position in twips.
struct Expected {
    QString text;
    int x;
    int y;
    int colourIndex;
};

}  // namespace

// Registering the list types lets QTest::addColumn and QFETCH carry whole step and run lists as
// row data.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(QList<Expected>)

// A box's print operations, read back from its record.
class BoxTest : public QObject {
    Q_OBJECT

    static rt::BoxStyle style() {
        // The second colour is white, which the rows expect as fore colour index 15; the 24-point
        // face gives the 480-twip line height the rows are built on.
        return {rt::fromColourValue(0x00008000),
                rt::fromColourValue(0x00FFFFFF),
                rt::Border::Sunken,
                {rt::Face::Gothic, 24, false}};
    }

    // The switch has no default, so a new Op value does nothing here until it gets its own case.
    static void apply(rt::Box& box, const Step& step) {
        switch (step.op) {
            case Op::Print:
                box.print(step.text);
                break;
            case Op::Stay:
                box.printStay(step.text);
                break;
            case Op::NewLine:
                box.newLine();
                break;
            case Op::Position:
                box.setPrintPosition(step.a, step.b);
                break;
            case Op::Colour:
                box.setColourIndex(step.a);
                break;
            case Op::Size:
                box.setFontSize(step.a);
                break;
            case Op::Cls:
                box.cls();
                break;
        }
    }

  private slots:
    // finalY is printY after the last step; every row ends with a Print, so the cursor's x is
    // always expected back at 0.
    void printing_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<Expected>>("expected");
        QTest::addColumn<int>("finalY");

        // 24 points is 480 twips a line; the design-time fore colour is bright white (15).
        QTest::newRow("print ends the line")
            << QList<Step>{{Op::Print, "あ"}, {Op::Print, "い"}}
            << QList<Expected>{{"あ", 0, 0, 15}, {"い", 0, 480, 15}} << 960;
        // Each NewLine moves down 480 and records no run, so x prints at 960 and leaves the cursor
        // at 1440.
        QTest::newRow("empty lines move down")
            << QList<Step>{{Op::NewLine}, {Op::NewLine}, {Op::Print, "x"}}
            << QList<Expected>{{"x", 0, 960, 15}} << 1440;
        // The colour index is taken when a run is recorded, so "a" keeps 15 while "b" gets 12.
        QTest::newRow("colour applies to later prints only")
            << QList<Step>{{Op::Print, "a"}, {Op::Colour, {}, 12}, {Op::Print, "b"}}
            << QList<Expected>{{"a", 0, 0, 15}, {"b", 0, 480, 12}} << 960;
        // Coordinates are twips, not pixels: z lands at (1500, 4500) and the print then moves down
        // one 480-twip line.
        QTest::newRow("position in twips")
            << QList<Step>{{Op::Position, {}, 1500, 4500}, {Op::Print, "z"}}
            << QList<Expected>{{"z", 1500, 4500, 15}} << 4500 + 480;
        // At 12 points a line is 240 twips, half the 24-point height, so q prints at 240 and the
        // cursor ends at 480.
        QTest::newRow("line height follows the size")
            << QList<Step>{{Op::Size, {}, 12}, {Op::NewLine}, {Op::Print, "q"}}
            << QList<Expected>{{"q", 0, 240, 15}} << 480;
        // cls drops the runs for a and b and resets the cursor to (0, 0), so c is the only run and
        // prints at the top.
        QTest::newRow("cls erases and returns home")
            << QList<Step>{{Op::Print, "a"}, {Op::Print, "b"}, {Op::Cls}, {Op::Print, "c"}}
            << QList<Expected>{{"c", 0, 0, 15}} << 480;
    }

    void printing() {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<Expected>, expected);
        QFETCH(int, finalY);

        // A parentless box of 10695 by 5055 twips, large enough that no row's text reaches an
        // edge.
        rt::Box box(nullptr, {0, 0, 10695, 5055}, style());
        for (const Step& step : steps) {
            apply(box, step);
        }
        QCOMPARE(box.printY(), finalY);
        QCOMPARE(box.printX(), 0);
        // runs() is indexed with std::size_t, hence the casts from the list's qsizetype.
        QCOMPARE(box.runs().size(), static_cast<std::size_t>(expected.size()));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const rt::TextRun& run = box.runs()[static_cast<std::size_t>(i)];
            QCOMPARE(run.text, expected[i].text);
            QCOMPARE(run.x, expected[i].x);
            QCOMPARE(run.y, expected[i].y);
            QCOMPARE(run.colourIndex, expected[i].colourIndex);
        }
    }

    // printStay records a run and moves the cursor right by the run's width instead of starting a
    // new line.
    void printStayAdvancesByTheTextWidth() {
        rt::Box box(nullptr, {0, 0, 10695, 5055}, style());
        box.printStay(QStringLiteral("両辺に "));
        const int afterFirst = box.printX();
        QVERIFY(afterFirst > 0);
        // The advance is a whole number of pixels converted to twips, so it divides evenly by
        // kTwipsPerPixel.
        QCOMPARE(afterFirst % rt::kTwipsPerPixel, 0);
        box.printStay(QString());  // an empty operand prints nothing and stays put
        QCOMPARE(box.printX(), afterFirst);
        // print continues on the same row at the stayed x and only then moves to the next line, so
        // lines() joins both runs into one row's text.
        box.print(QStringLiteral("２"));
        QCOMPARE(box.runs().back().x, afterFirst);
        QCOMPARE(box.lines().at(0).text(), QStringLiteral("両辺に ２"));
        QCOMPARE(box.printX(), 0);
    }

    // The image is set on one box and copied to another, so cls is tested on a copied image.
    void clsKeepsTheImage() {
        rt::Box holder(nullptr, {0, 0, 615, 375}, style());
        QImage picture(40, 21, QImage::Format_RGB32);
        picture.fill(Qt::red);
        holder.setImage(picture);

        rt::Box box(nullptr, {0, 0, 615, 375}, style());
        box.copyImageFrom(holder);
        box.print(QStringLiteral("a"));
        // cls must drop the printed run but leave the image; the red pixel shows the picture
        // itself is unchanged.
        box.cls();
        QVERIFY(box.hasImage());
        QCOMPARE(box.image().pixel(0, 0), QColor(Qt::red).rgb());
        QVERIFY(box.runs().empty());

        const rt::Box blank(nullptr, {0, 0, 615, 375}, style());
        // Copying from a box without an image clears the image the box already had.
        box.copyImageFrom(blank);
        QVERIFY(!box.hasImage());
    }

    // 8655 by 6855 twips is 577 by 457 pixels; size 69 and position (1499, 4999) are the largest
    // values mapDraws yields, and the text is sample equation 8.
    void textPastAnEdgeIsClippedNotAnError() {
        rt::Box box(nullptr, {0, 0, 8655, 6855}, style());
        box.setFontSize(69);
        box.setPrintPosition(1499, 4999);
        box.print(QStringLiteral("-３χ+１０=５χ-１４"));  // runs past the right edge
        // A run that crosses the right edge is still recorded once and clipped when drawn.
        QCOMPARE(box.runs().size(), std::size_t{1});
        // Each print moves down one 69-point line from row 4999, so after the first "below" the
        // rest start past the bottom and record no run.
        for (int i = 0; i < 40; ++i) {
            box.print(QStringLiteral("below"));  // soon wholly below the bottom edge
        }
        QCOMPARE(box.runs().size(), std::size_t{2});  // the line that still shows in part
        QVERIFY(box.runs().back().y < box.innerHeightTwips());
        QVERIFY(box.printY() > box.innerHeightTwips());
        // Painting with runs past both edges must not fail, and grabbing yields the box's pixel
        // size: 8655 / 15 = 577 and 6855 / 15 = 457.
        QImage shot = box.grab().toImage();
        QCOMPARE(shot.size(), QSize(577, 457));
    }

    // print already ends its line, so the extra newLine leaves an empty row, which the name shows
    // as a blank line between the two texts.
    void screenReadersReadTheLines() {
        rt::Box box(nullptr, {0, 0, 10695, 5055}, style());
        box.print(QStringLiteral("＜問１＞"));
        box.newLine();
        box.print(QStringLiteral("よくできました！"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral("＜問１＞\n\nよくできました！"));
        box.cls();
        // The same interface is asked again after cls; its name follows the box's current lines
        // and is now empty.
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }

    // lines() keeps the empty row made by newLine after a print, and a row built from printStay
    // then print holds two runs with their own colours.
    void linesKeepEmptyRowsAndColours() {
        rt::Box box(nullptr, {0, 0, 10695, 5055}, style());
        box.print(QStringLiteral("＜問１＞"));
        box.newLine();
        box.setColourIndex(14);
        box.printStay(QStringLiteral("両辺から "));
        box.print(QStringLiteral("２"));
        const std::vector<rt::TextLine> lines = box.lines();
        QCOMPARE(lines.size(), std::size_t{3});
        QVERIFY(lines[1].empty());
        QCOMPARE(lines[2].runs.size(), std::size_t{2});
        QCOMPARE(lines[2].runs[1].colourIndex, 14);
        QCOMPARE(box.allText(), QStringLiteral("＜問１＞\n\n両辺から ２"));
    }
};

// QTEST_MAIN creates a full application, which the box widgets and the accessibility query need.
QTEST_MAIN(BoxTest)
#include "tst_runtime_box.moc"
