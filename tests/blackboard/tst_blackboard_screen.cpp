/*
 * Drives the blackboard screen Form3 by clicking buttons found by their captions, then reads the
 * board Picture1 back as "colour|text" rows. press splits a script on spaces and clicks the
 * matching button for each word. rows renders a range of lines, and board reads from row 0 up to
 * printRow, the row the next print would use. Tests cover the twip layout, window and board
 * colours, focus order, full solutions for each problem, single answer blocks, the notice, a
 * second step with no route, posing and erasing, and the press counter's ceiling.
 */
#include <QtTest>
#include <cstdint>
#include <limits>

#include "app/runtime/colour.h"
#include "app/runtime/fonts.h"
#include "blackboard/form3.h"

using namespace Qt::StringLiterals;

namespace {

// Colour index 12 with the hint texts, as rows() renders them.
const QString kHint1 = u"12|　簡単になりません！他の方法で考えましょう！"_s;
const QString kHint2 = u"12|　簡単になりません！もう一度挑戦しよう！"_s;
// The notice board: two empty rows, then the notice in colour 14 on the third.
const QStringList kNoticeBoard{"", "", u"14|まず最初に、問題番号のボタンを押して下さい。"_s};

// Presses the buttons whose captions the script lists, in order.
void press(Form3& form, const QString& script) {
    // Buttons are collected once. find_if takes the first button whose caption equals the word, so
    // captions are assumed unique.
    const auto buttons = form.findChildren<rt::Button*>();
    for (const QString& caption : script.split(u' ', Qt::SkipEmptyParts)) {
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](rt::Button* b) { return b->caption() == caption; });
        QVERIFY2(it != buttons.end(), qPrintable(caption));
        (*it)->click();
    }
}

// Board rows [from, to) as "colour|text", empty rows as "".
QStringList rows(const rt::Box& board, int from, int to) {
    const auto lines = board.lines();
    QStringList out;
    for (int row = from; row < to; ++row) {
        const auto index = static_cast<std::size_t>(row);
        // Rows past the last line, or lines that are empty, come out as "". This lets blank rows
        // up to printRow compare.
        if (index >= lines.size() || lines[index].empty()) {
            out << QString();
            continue;
        }
        QStringList colours;
        // Each distinct colour index is listed once, in first-seen order. For example, a line
        // printed in 14 and then 15 gives "14/15|text".
        for (const rt::TextRun& run : lines[index].runs) {
            const QString colour = QString::number(run.colourIndex);
            if (!colours.contains(colour)) {
                colours << colour;
            }
        }
        out << colours.join(u'/') + u'|' + lines[index].text();
    }
    return out;
}

// What the board shows down to where the next print would go.
QStringList board(const Form3& form) {
    return rows(*form.Picture1, 0, form.Picture1->printRow());
}

}  // namespace

class BlackboardScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void layout_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<double>("points");
        // Rectangles are in twips. Buttons in a row sit 1560 twips apart but are 1575 wide, so
        // neighbours overlap by 15 twips.
        QTest::addRow("Command2") << u"問題１"_s << QRect(720, 240, 1575, 495) << 14.25;
        QTest::addRow("Command3") << u"問題２"_s << QRect(2280, 240, 1575, 495) << 14.25;
        QTest::addRow("Command4") << u"問題３"_s << QRect(3840, 240, 1575, 495) << 14.25;
        QTest::addRow("Command5") << u"問題４"_s << QRect(5400, 240, 1575, 495) << 14.25;
        QTest::addRow("Command6") << u"問題５"_s << QRect(6960, 240, 1575, 495) << 14.25;
        QTest::addRow("Command16") << u"問題６"_s << QRect(8520, 240, 1575, 495) << 14.25;
        QTest::addRow("Command7") << u"χ"_s << QRect(600, 6480, 2055, 615) << 20.25;
        QTest::addRow("Command8") << u"２"_s << QRect(2640, 6480, 2055, 615) << 20.25;
        QTest::addRow("Command9") << u"４"_s << QRect(4680, 6480, 2055, 615) << 20.25;
        QTest::addRow("Command10") << u"６"_s << QRect(6720, 6480, 2055, 615) << 20.25;
        QTest::addRow("Command15") << u"黒板を消す"_s << QRect(9120, 6480, 2175, 495) << 14.25;
        QTest::addRow("Command11") << u"両辺にたす"_s << QRect(600, 7200, 2055, 615) << 14.25;
        QTest::addRow("Command12") << u"両辺からひく"_s << QRect(2640, 7200, 2055, 615) << 14.25;
        QTest::addRow("Command13") << u"両辺にかける"_s << QRect(4680, 7200, 2055, 615) << 14.25;
        QTest::addRow("Command14") << u"両辺をわる"_s << QRect(6720, 7200, 2055, 615) << 14.25;
        QTest::addRow("Command1") << u"メニューに戻る"_s << QRect(9120, 7320, 2175, 495) << 14.25;
    }

    // Every button lies where the layout puts it, above the frame behind the lower buttons.
    void layout() {
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(double, points);
        Form3 form;
        const QHash<QString, rt::Button*> buttons{
            {u"Command1"_s, form.Command1},   {u"Command2"_s, form.Command2},
            {u"Command3"_s, form.Command3},   {u"Command4"_s, form.Command4},
            {u"Command5"_s, form.Command5},   {u"Command6"_s, form.Command6},
            {u"Command7"_s, form.Command7},   {u"Command8"_s, form.Command8},
            {u"Command9"_s, form.Command9},   {u"Command10"_s, form.Command10},
            {u"Command11"_s, form.Command11}, {u"Command12"_s, form.Command12},
            {u"Command13"_s, form.Command13}, {u"Command14"_s, form.Command14},
            {u"Command15"_s, form.Command15}, {u"Command16"_s, form.Command16}};
        // The data tag is the member name, which is how the row finds its button.
        rt::Button* button = buttons.value(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(button != nullptr);
        QCOMPARE(button->caption(), caption);
        // Twips are converted with the same rt::toPixels the form's layout is compared against.
        const QRect pixels =
            rt::toPixels(rt::Twips{place.x(), place.y(), place.width(), place.height()});
        QCOMPARE(button->geometry(), pixels);
        QCOMPARE(button->font().pixelSize(), rt::pointsToPixels(points));
        QVERIFY(button->font().bold());
        // childAt at the centre must return the button itself, so nothing else lies over its
        // middle.
        QCOMPARE(form.childAt(pixels.center()), button);
        const auto stack = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Shape1 comes earlier among the direct children, so it is drawn below every button.
        QVERIFY(stack.indexOf(form.Shape1) < stack.indexOf(button));
    }

    void boardFrameAndWindow() {
        Form3 form;
        QCOMPARE(form.windowTitle(), u"等式の性質を使って"_s);
        // Colours are given as colour values and converted with rt::fromColourValue before
        // comparing.
        QCOMPARE(form.palette().color(QPalette::Window).rgb(), rt::fromColourValue(0x00C0FFFF));
        QCOMPARE(form.Picture1->geometry(), rt::toPixels(rt::Twips{360, 1080, 10695, 5055}));
        QCOMPARE(form.Picture1->backColour(), rt::fromColourValue(0x00008000));
        QCOMPARE(form.Picture1->foreColour(), rt::fromColourValue(0x00FFFFFF));
        QCOMPARE(form.Picture1->fontPoints(), 24.0);
        QVERIFY(!form.Picture1->fontBold());
        QCOMPARE(form.Shape1->geometry(), rt::toPixels(rt::Twips{480, 6240, 10935, 1815}));
        QCOMPARE(form.Shape1->style().kind, rt::ShapeKind::RoundedRectangle);
        QCOMPARE(form.Shape1->style().fill, rt::fromColourValue(0x00FF8080));
        QCOMPARE(form.Shape1->style().border, rt::fromColourValue(0x00FF0000));
        QCOMPARE(form.Shape1->style().borderWidth, 3);
        // Neighbouring buttons overlap by one pixel; the one listed first lies on top.
        QCOMPARE(form.childAt(form.Command3->geometry().topLeft()), form.Command2);
        QCOMPARE(form.childAt(form.Command8->geometry().topLeft()), form.Command7);
        // Ten 24-point lines fit inside the sunken edge, the eleventh does not.
        constexpr int kLineTwips = 480;
        QVERIFY(form.Picture1->innerHeightTwips() >= 10 * kLineTwips);
        QVERIFY(form.Picture1->innerHeightTwips() < 11 * kLineTwips);
    }

    void opensEmptyWithFocusOnTheBackButton() {
        Form3 form;
        // A fresh form has no problem, no presses, no route and no operand.
        QCOMPARE(form.mondai, std::int16_t{0});
        QCOMPARE(form.kaisu, std::int16_t{0});
        QCOMPARE(form.houhou, std::int16_t{0});
        QVERIFY(form.kazu.isEmpty());
        QVERIFY(form.Picture1->runs().empty());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.focusWidget(), form.Command1);

        // Picture1 sits in the chain between Command6 and Command7, and Command16 comes last.
        const QList<QWidget*> expected{
            form.Command1,  form.Command2,  form.Command3,  form.Command4,  form.Command5,
            form.Command6,  form.Picture1,  form.Command7,  form.Command8,  form.Command9,
            form.Command10, form.Command11, form.Command12, form.Command13, form.Command14,
            form.Command15, form.Command16};
        QList<QWidget*> order{form.Command1};
        // Walks nextInFocusChain from Command1 until it comes back around. Only widgets that
        // accept Tab focus are kept.
        for (QWidget* w = form.Command1->nextInFocusChain(); w != form.Command1;
             w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0) {
                order << w;
            }
        }
        QCOMPARE(order, expected);
    }

    void goesBack_data() {
        QTest::addColumn<int>("key");
        // key 0 means a mouse click. The other rows press that key on Command1.
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void goesBack() {
        QFETCH(int, key);
        Form3 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (key == 0) {
            QTest::mouseClick(form.Command1, Qt::LeftButton);
        } else {
            QTest::keyClick(form.Command1, static_cast<Qt::Key>(key));
        }
        QVERIFY(form.isUnloaded());
    }

    void completeBoards_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        // Each script poses a problem, picks an operand and applies an operation. One-step
        // problems print with blank rows between lines and fill 11 rows up to printRow.
        QTest::newRow("problem 1, subtract ２") << u"問題１ ２ 両辺からひく"_s
                                                << QStringList{
                                                       u"15|＜問１＞　χ＋２＝６"_s,
                                                       "",
                                                       u"14|　　　　両辺から ２　をひく。"_s,
                                                       "",
                                                       u"15|　　　　χ＋２－２=６－２"_s,
                                                       "",
                                                       u"15|　　　　χ　＝４"_s,
                                                       "",
                                                       u"12|　　よくできました！"_s,
                                                       "",
                                                       "",
                                                   };
        QTest::newRow("problem 2, add ２") << u"問題２ ２ 両辺にたす"_s
                                           << QStringList{
                                                  u"15|＜問２＞　χ－２＝６"_s,
                                                  "",
                                                  u"14|　　　　両辺に ２　をたす。"_s,
                                                  "",
                                                  u"15|　　　　χ－２＋２=６＋２"_s,
                                                  "",
                                                  u"15|　　　　χ　＝８"_s,
                                                  "",
                                                  u"12|　　よくできました！"_s,
                                                  "",
                                                  "",
                                              };
        QTest::newRow("problem 3, divide ２") << u"問題３ ２ 両辺をわる"_s
                                              << QStringList{
                                                     u"15|＜問３＞　２χ＝６"_s,
                                                     "",
                                                     u"14|　　　　両辺に ２　をわる。"_s,
                                                     "",
                                                     u"15|　　　　２χ÷２=６÷２"_s,
                                                     "",
                                                     u"15|　　　　χ　＝３"_s,
                                                     "",
                                                     u"12|　　よくできました！"_s,
                                                     "",
                                                     "",
                                                 };
        QTest::newRow("problem 4, multiply ２") << u"問題４ ２ 両辺にかける"_s
                                                << QStringList{
                                                       u"15|＜問４＞　χ÷２＝６"_s,
                                                       "",
                                                       u"14|　　　　両辺に ２　をかける。"_s,
                                                       "",
                                                       u"15|　　　　χ÷２×２=６×２"_s,
                                                       "",
                                                       u"15|　　　　χ　＝１２"_s,
                                                       "",
                                                       u"12|　　よくできました！"_s,
                                                       "",
                                                       "",
                                                   };
        // Problems 5 and 6 take two steps, and each step is printed as a compact block with no
        // blank rows between its lines.
        QTest::newRow("problem 5, route 1") << u"問題５ ４ 両辺からひく ２ 両辺をわる"_s
                                            << QStringList{
                                                   u"15|＜問５＞　２χ＋４＝６"_s,
                                                   "",
                                                   u"14|　　　　両辺から ４　をひく。"_s,
                                                   u"15|　　　　２χ＋４－４=６－４"_s,
                                                   u"15|　　　　２χ　＝２"_s,
                                                   "",
                                                   u"14|　　　　両辺に ２　をわる。"_s,
                                                   u"15|　　　　２χ÷２=２÷２"_s,
                                                   u"15|　　　　χ　＝１"_s,
                                                   u"12| 　　 よくできました！"_s,
                                               };
        // Dividing first solves the problem too, but the closing line in colour 12 differs from
        // route 1.
        QTest::newRow("problem 5, route 2")
            << u"問題５ ２ 両辺をわる 両辺からひく"_s
            << QStringList{
                   u"15|＜問５＞　２χ＋４＝６"_s,
                   "",
                   u"14|　　　　両辺に ２　をわる。"_s,
                   u"15|　　　　（２χ＋４）÷２=６÷２"_s,
                   u"15|　　　　χ＋２　＝３"_s,
                   "",
                   u"14|　　　　両辺から ２　をひく。"_s,
                   u"15|　　　　χ＋２－２=３－２"_s,
                   u"15|　　　　χ　＝１"_s,
                   u"12|　よくできました！もっとよい方法がありますよ！"_s,
               };
        QTest::newRow("problem 6, route 1")
            << u"問題６ ４ 両辺にたす ２ 両辺をわる"_s
            << QStringList{
                   u"15|＜問６＞　２χ－４＝－６"_s,     "",
                   u"14|　　　　両辺に ４　をたす。"_s, u"15|　　　　２χ－４＋４=－６＋４"_s,
                   u"15|　　　　２χ　＝－２"_s,         "",
                   u"14|　　　　両辺に ２　をわる。"_s, u"15|　　　　２χ÷２=－２÷２"_s,
                   u"15|　　　　χ　＝－１"_s,           u"12| 　　 よくできました！"_s,
               };
        QTest::newRow("problem 6, route 2")
            << u"問題６ ２ 両辺をわる 両辺にたす"_s
            << QStringList{
                   u"15|＜問６＞　２χ－４＝－６"_s,
                   "",
                   u"14|　　　　両辺に ２　をわる。"_s,
                   u"15|　　　　（２χ－４）÷２=－６÷２"_s,
                   u"15|　　　　χ－２　＝－３"_s,
                   "",
                   u"14|　　　　両辺に ２　をたす。"_s,
                   u"15|　　　　χ－２＋２=－３＋２"_s,
                   u"15|　　　　χ　＝－１"_s,
                   u"12|　よくできました！もっとよい方法がありますよ！"_s,
               };
    }

    void completeBoards() {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        Form3 form;
        press(form, script);
        // board() reads up to printRow, so trailing blank rows count as part of the expected list.
        QCOMPARE(board(form), expected);
    }

    void answerBlocks_data() {
        // setup is pressed first. Then block is read from the printRow reached after setup up to
        // the printRow after script, and route is the houhou expected afterwards.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<int>("route");
        // A step that doesn't simplify the equation prints a wide block, with blank rows between
        // lines, and ends with kHint1.
        QTest::newRow("wide hint: add at step 1 of problem 5")
            << u"問題５"_s << u"４ 両辺にたす"_s
            << QStringList{"", u"14|　　　　両辺に ４　をたす。"_s,
                           "", u"15|　　　　２χ＋４＋４=６＋４"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        QTest::newRow("wide hint: multiply at step 1 of problem 6")
            << u"問題６"_s << u"２ 両辺にかける"_s
            << QStringList{"", u"14|　　　　両辺に ２　をかける。"_s,
                           "", u"15|　　　　（２χ－４）×２=－６×２"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        // A correct first step on problem 5 or 6 prints compactly and sets the route: 1 for
        // subtracting first, 2 for dividing first.
        QTest::newRow("compact success: subtract ４ at step 1 of problem 5")
            << u"問題５"_s << u"４ 両辺からひく"_s
            << QStringList{"", u"14|　　　　両辺から ４　をひく。"_s,
                           u"15|　　　　２χ＋４－４=６－４"_s, u"15|　　　　２χ　＝２"_s}
            << 1;
        QTest::newRow("compact success: divide by ２ at step 1 of problem 6")
            << u"問題６"_s << u"２ 両辺をわる"_s
            << QStringList{"", u"14|　　　　両辺に ２　をわる。"_s,
                           u"15|　　　　（２χ－４）÷２=－６÷２"_s, u"15|　　　　χ－２　＝－３"_s}
            << 2;
        // On step two, a kHint2 block can follow the equation directly or after a blank row, and
        // can be followed by two or four blank rows, as these rows show.
        QTest::newRow("hint 2 without a gap: add at step 2 of problem 5 route 1")
            << u"問題５ ４ 両辺からひく"_s << u"２ 両辺にたす"_s
            << QStringList{"", u"14|　　　　両辺に ２　をたす。"_s, u"15|　　　　２χ＋２=２＋２"_s,
                           kHint2}
            << 1;
        QTest::newRow("hint 2 without a gap, two lines: add ４ at step 2 of problem 6 route 2")
            << u"問題６ ２ 両辺をわる"_s << u"４ 両辺にたす"_s
            << QStringList{"",
                           u"14|　　　　両辺に ４　をたす。"_s,
                           u"15|　　　　χ－２＋４=－３＋４"_s,
                           kHint2,
                           "",
                           ""}
            << 2;
        QTest::newRow("hint 2 after a gap, two lines: multiply at step 2 of problem 6 route 1")
            << u"問題６ ４ 両辺にたす"_s << u"２ 両辺にかける"_s
            << QStringList{"",
                           u"14|　　　　両辺に ２　をかける。"_s,
                           u"15|　　　　２χ×２=－２×２"_s,
                           "",
                           kHint2,
                           "",
                           ""}
            << 1;
        QTest::newRow("hint 2 after a gap, four lines: divide by ４ at step 1 of problem 5")
            << u"問題５"_s << u"４ 両辺をわる"_s
            << QStringList{"",
                           u"14|　　　　両辺に ４　をわる。"_s,
                           u"15|　　　　（２χ＋４）÷４=６÷４"_s,
                           "",
                           kHint2,
                           "",
                           "",
                           "",
                           ""}
            << 0;
        QTest::newRow("hint 2 after a gap, four lines: divide by ２ at step 2 of problem 5 route 2")
            << u"問題５ ２ 両辺をわる"_s << u"２ 両辺をわる"_s
            << QStringList{"",
                           u"14|　　　　両辺に ２　をわる。"_s,
                           u"15|　　　　（χ＋２）÷２=３÷２"_s,
                           "",
                           kHint2,
                           "",
                           "",
                           "",
                           ""}
            << 2;
        QTest::newRow("hint 2 after a gap, four lines: subtract at step 2 of problem 6 route 1")
            << u"問題６ ４ 両辺にたす"_s << u"２ 両辺からひく"_s
            << QStringList{"",
                           u"14|　　　　両辺から ２　をひく。"_s,
                           u"15|　　　　２χ－２=－２－２"_s,
                           "",
                           kHint2,
                           "",
                           "",
                           "",
                           ""}
            << 1;
        QTest::newRow("hint 1 after a gap, four lines: subtract at step 2 of problem 5 route 1")
            << u"問題５ ４ 両辺からひく"_s << u"２ 両辺からひく"_s
            << QStringList{"",
                           u"14|　　　　両辺から ２　をひく。"_s,
                           u"15|　　　　２χ－２=２－２"_s,
                           "",
                           kHint1,
                           "",
                           "",
                           "",
                           ""}
            << 1;
        QTest::newRow("hint 1 after a gap, four lines: subtract at step 1 of problem 6")
            << u"問題６"_s << u"４ 両辺からひく"_s
            << QStringList{"",
                           u"14|　　　　両辺から ４　をひく。"_s,
                           u"15|　　　　２χ－４－４=－６－４"_s,
                           "",
                           kHint1,
                           "",
                           "",
                           "",
                           ""}
            << 0;
        QTest::newRow("add ４ on problem 2 is a hint")
            << u"問題２"_s << u"４ 両辺にたす"_s
            << QStringList{"", u"14|　　　　両辺に ４　をたす。"_s,
                           "", u"15|　　　　χ－２＋４=６＋４"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        QTest::newRow("divide by ２ on problem 4 is a hint")
            << u"問題４"_s << u"２ 両辺をわる"_s
            << QStringList{"", u"14|　　　　両辺に ２　をわる。"_s,
                           "", u"15|　　　　χ÷２÷２=６÷２"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        QTest::newRow("multiply by ６ on problem 3")
            << u"問題３"_s << u"６ 両辺にかける"_s
            << QStringList{"", u"14|　　　　両辺に ６　をかける。"_s,
                           "", u"15|　　　　２χ×６=６×６"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        QTest::newRow("operand χ prints like any other")
            << u"問題１"_s << u"χ 両辺にたす"_s
            << QStringList{"", u"14|　　　　両辺に χ　をたす。"_s,
                           "", u"15|　　　　χ＋２＋χ=６＋χ"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        // With no operand chosen, the operand prints as nothing in both lines.
        QTest::newRow("no operand chosen prints as nothing")
            << u"問題１"_s << u"両辺にたす"_s << QStringList{"", u"14|　　　　両辺に 　をたす。"_s,
                                                             "", u"15|　　　　χ＋２＋=６＋"_s,
                                                             "", kHint1,
                                                             "", ""}
            << 0;
        // An operand picked before a problem is posed is still used.
        QTest::newRow("operand chosen before posing stays chosen")
            << u"４ 問題１"_s << u"両辺からひく"_s
            << QStringList{"", u"14|　　　　両辺から ４　をひく。"_s,
                           "", u"15|　　　　χ＋２－４=６－４"_s,
                           "", kHint1,
                           "", ""}
            << 0;
        // After problem 1 is solved, printRow stands at 11, so this block is read from row 11 on.
        QTest::newRow("a second block starts on line eleven")
            << u"問題１ ６ 両辺にたす"_s << u"両辺にたす"_s
            << QStringList{"", u"14|　　　　両辺に ６　をたす。"_s, "", "", "", "", "", ""} << 0;
    }

    // A block is read from the row the press starts on to where the next print would go.
    void answerBlocks() {
        QFETCH(QString, setup);
        QFETCH(QString, script);
        QFETCH(QStringList, block);
        QFETCH(int, route);
        Form3 form;
        press(form, setup);
        // Rows above start must stay unchanged by the script.
        const int start = form.Picture1->printRow();
        const QStringList before = rows(*form.Picture1, 0, start);
        press(form, script);
        QCOMPARE(rows(*form.Picture1, 0, start), before);
        QCOMPARE(rows(*form.Picture1, start, form.Picture1->printRow()), block);
        // houhou records the route the press chose. It stays 0 for hints.
        QCOMPARE(form.houhou, std::int16_t(route));
    }

    void noProblemNotice_data() {
        QTest::addColumn<QString>("script");
        // Each script reaches a press for which the decision table gives the notice. The board
        // then holds only the notice on its third row, whatever was printed before.
        QTest::newRow("no problem posed") << u"両辺にたす"_s;
        QTest::newRow("after erasing") << u"問題１ ２ 黒板を消す 両辺からひく"_s;
        QTest::newRow("third press on problem 5")
            << u"問題５ ４ 両辺からひく ２ 両辺をわる 両辺にかける"_s;
        QTest::newRow("third press on problem 6")
            << u"問題６ ２ 両辺をわる 両辺にたす 両辺をわる"_s;
    }

    void noProblemNotice() {
        QFETCH(QString, script);
        Form3 form;
        press(form, script);
        QCOMPARE(board(form), kNoticeBoard);
    }

    void stepTwoWithoutARouteWritesNothing_data() {
        QTest::addColumn<QString>("setup");
        // A failed first step leaves houhou at 0. The next press is then step two with no route.
        QTest::newRow("problem 5, first step failed") << u"問題５ ２ 両辺にたす"_s;
        QTest::newRow("problem 6, first step failed") << u"問題６ ２ 両辺からひく"_s;
        // A route that solved an earlier problem must not steer the new one.
        QTest::newRow("problem 5 after problem 6 was solved")
            << u"問題６ ４ 両辺にたす ２ 両辺をわる 問題５ ２ 両辺にたす"_s;
    }

    void stepTwoWithoutARouteWritesNothing() {
        QFETCH(QString, setup);
        Form3 form;
        press(form, setup);
        // Comparing run counts as well catches empty runs that wouldn't show in board().
        const auto runsBefore = form.Picture1->runs().size();
        const QStringList before = board(form);
        press(form, u"２ 両辺をわる"_s);
        // The press still counts even though nothing is written.
        QCOMPARE(form.kaisu, std::int16_t{2});
        QCOMPARE(form.Picture1->runs().size(), runsBefore);
        QCOMPARE(board(form), before);
        // A third press on problem 5 or 6 falls to the notice.
        press(form, u"両辺をわる"_s);
        QCOMPARE(board(form), kNoticeBoard);
    }

    void posingAndErasing() {
        Form3 form;
        // Posing problem 3 clears the earlier board and starts problem 3's board.
        press(form, u"問題１ ２ 両辺にたす 問題３"_s);
        QCOMPARE(board(form), QStringList{u"15|＜問３＞　２χ＝６"_s});
        QCOMPARE(form.mondai, std::int16_t{3});
        // A newly posed problem resets the press count to 0 but keeps the operand.
        QCOMPARE(form.kaisu, std::int16_t{0});
        QCOMPARE(form.kazu, u"２"_s);

        // Erasing empties the board and returns printRow and mondai to 0. The press count and
        // operand are kept.
        press(form, u"両辺をわる 黒板を消す"_s);
        QVERIFY(form.Picture1->runs().empty());
        QCOMPARE(form.Picture1->printRow(), 0);
        QCOMPARE(form.mondai, std::int16_t{0});
        QCOMPARE(form.kaisu, std::int16_t{1});
        QCOMPARE(form.kazu, u"２"_s);
    }

    void pressCountStopsAtItsMaximum() {
        constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
        Form3 form;
        press(form, u"問題１ ２"_s);
        // The counter is set at its ceiling directly. The next press must not move it, and problem
        // 1 is still solved: row 6 shows the result line.
        form.kaisu = kMax;
        press(form, u"両辺からひく"_s);
        QCOMPARE(form.kaisu, kMax);
        QCOMPARE(rows(*form.Picture1, 6, 7), QStringList{u"15|　　　　χ　＝４"_s});

        press(form, u"問題５"_s);
        // On problem 5 a saturated count matches no step, so the board shows the notice.
        form.kaisu = kMax;
        press(form, u"両辺からひく"_s);
        QCOMPARE(form.kaisu, kMax);
        QCOMPARE(board(form), kNoticeBoard);
    }
};

QTEST_MAIN(BlackboardScreenTest)
#include "tst_blackboard_screen.moc"
