/*
 * Checks the transposition screen Form4 without its menu: its layout, what each press sequence
 * writes, and how Escape and Return act. Each box is read back as text, with its lines joined by
 * '/' and every non-black run marked with its colour index. A whole row is read box by box and
 * joined by '|'. A table of press sequences drives one test, and each row's expected readings are
 * compared box row by box row. The keyboard tests show the form, wait for it to be exposed, and
 * then send keys to its window.
 */
#include <QWindow>
#include <QtTest>

#include "transposition/form4.h"

namespace {

// A box as the pupil reads it: its lines joined by '/', and every run that is not black
// written <colour index:text>.
QString read(const rt::Box* box) {
    QStringList lines;
    for (const rt::TextLine& line : box->lines()) {
        QString text;
        for (const rt::TextRun& run : line.runs) {
            // A run with colour index 12 and text "－１５" reads "<12:－１５>", while a black run adds
            // its bare text.
            text += run.colourIndex == rt::index(rt::Colour::Black)
                        ? run.text
                        : QStringLiteral("<%1:%2>").arg(run.colourIndex).arg(run.text);
        }
        lines << text;
    }
    // A box with no lines reads as an empty string.
    return lines.join(QLatin1Char('/'));
}

// A row of boxes, box by box, joined by '|'.
template <std::size_t N>
QString read(const std::array<rt::Box*, N>& row) {
    // Empty boxes still leave their separators, so a five-box row with nothing written reads
    // "||||".
    QStringList boxes;
    for (const rt::Box* box : row) {
        boxes << read(box);
    }
    return boxes.join(QLatin1Char('|'));
}

QList<rt::Box*> allBoxes(const Form4& form) {
    // The boxes in screen-row order: row Picture1, Picture2, rows Picture3 and Picture4, then
    // Picture5, so that each per-box check covers every box.
    QList<rt::Box*> boxes(form.Picture1.begin(), form.Picture1.end());
    boxes << form.Picture2;
    boxes.append(QList<rt::Box*>(form.Picture3.begin(), form.Picture3.end()));
    boxes.append(QList<rt::Box*>(form.Picture4.begin(), form.Picture4.end()));
    boxes << form.Picture5;
    return boxes;
}

// Presses the buttons named by their numbers, "2 5 8" for Command2, Command5, Command8.
void press(Form4& form, const QString& presses) {
    // Slot 0 is empty so that the number n picks Commandn; a number above 8 makes at() throw.
    const std::array<rt::Button*, 9> buttons{nullptr,       form.Command1, form.Command2,
                                             form.Command3, form.Command4, form.Command5,
                                             form.Command6, form.Command7, form.Command8};
    // SkipEmptyParts drops the empty tokens that doubled spaces would make.
    for (const QString& number : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        buttons.at(number.toUInt())->click();
    }
}

// The last two lines of the definition box, the second in colour 3. Rows append them after the
// line naming the moved term.
const QString kDefinitionLines =
    QStringLiteral("つまり、/<3:符号をかえて項を他辺に移すことを移項という。>");

}  // namespace

class TestForm4 : public QObject {
    Q_OBJECT

  private slots:
    void layout();
    void presses_data();
    void presses();
    void escapePressesTheDefinitionButton_data();
    void escapePressesTheDefinitionButton();
    void enterAtOpenReturnsToTheMenu();
};

void TestForm4::layout() {
    Form4 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("移項の意味"));
    // The caption keeps fourteen spaces between its two halves, while the shown text must break
    // into exactly two lines.
    QCOMPARE(form.Command8->caption(), QStringLiteral("移項とは何かを") +
                                           QString(14, QLatin1Char(' ')) +
                                           QStringLiteral("表示する"));
    QCOMPARE(form.Command8->text().count(QLatin1Char('\n')), 1);

    for (const rt::Box* box : allBoxes(form)) {
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->backColour(), form.Shape2->style().fill);
    }

    // Every control above the shapes; touching boxes of a row with the higher index on top.
    const QObjectList stack = form.children();  // bottom first
    for (const QObject* child : stack) {
        if (qobject_cast<const rt::Box*>(child) || qobject_cast<const rt::Button*>(child)) {
            // Each box and button must come after both shapes in the child list, so it is drawn
            // over them.
            QVERIFY(stack.indexOf(child) > stack.indexOf(form.Shape1));
            QVERIFY(stack.indexOf(child) > stack.indexOf(form.Shape2));
        }
    }
    // Each pair must really overlap, and its second box must come later in the stack so it is
    // drawn on top.
    const std::array<std::pair<rt::Box*, rt::Box*>, 7> touching{{
        {form.Picture1[0], form.Picture1[1]},
        {form.Picture1[3], form.Picture1[4]},
        {form.Picture3[0], form.Picture3[1]},
        {form.Picture3[1], form.Picture3[2]},
        {form.Picture3[4], form.Picture3[5]},
        {form.Picture3[5], form.Picture3[6]},
        {form.Picture4[3], form.Picture4[4]},
    }};
    for (const auto& [lower, higher] : touching) {
        QVERIFY(lower->geometry().intersects(higher->geometry()));
        QVERIFY(stack.indexOf(higher) > stack.indexOf(lower));
    }

    const QList<QWidget*> tabOrder{
        form.Command1,    form.Picture1[0], form.Picture1[1], form.Picture1[2], form.Picture1[3],
        form.Picture2,    form.Picture3[0], form.Picture3[1], form.Picture3[2], form.Picture3[3],
        form.Picture3[4], form.Picture3[5], form.Picture4[0], form.Picture4[1], form.Picture4[2],
        form.Picture4[3], form.Picture1[4], form.Picture3[6], form.Picture4[4], form.Picture5,
        form.Command2,    form.Command3,    form.Command4,    form.Command5,    form.Command6,
        form.Command7,    form.Command8};
    // Walks the focus chain from Command1 back round to itself, keeping only Tab stops.
    // Picture1[4], Picture3[6] and Picture4[4] are expected after Picture4[3], not beside the rest
    // of their rows.
    QList<QWidget*> walked{form.Command1};
    for (QWidget* w = form.Command1->nextInFocusChain(); w != form.Command1;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0) {
            walked << w;
        }
    }
    QCOMPARE(walked, tabOrder);
}

void TestForm4::presses_data() {
    QTest::addColumn<QString>("presses");
    // reidai is the example number the form holds after the presses. The other columns are the
    // expected readings of Picture1 to Picture5.
    QTest::addColumn<int>("reidai");
    QTest::addColumn<QString>("exampleRow");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("intermediate");
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QString>("definition");

    // Empty readings of the five-box and seven-box rows.
    const QString noRow5 = QStringLiteral("||||");
    const QString noRow7 = QStringLiteral("||||||");

    // clang-format off
    QTest::newRow("example 1 step by step") << "2 5 6 7" << 1
        << "４χ|－１５|＝|９|" << "<2: 両辺に１５をたす>"
        << "４χ|－１５|<5:＋１５>|＝|９|<5:＋１５>|" << "|４χ|＝|９|＋１５" << "";
    // In these rows the solution is written in colour 2, and the term added to both sides shows in
    // colour 5 in the intermediate row.
    QTest::newRow("example 2 step by step") << "3 5 6 7" << 2
        << "|８χ|＝|５χ|－２１" << "<2: 両辺から５χをひく>"
        << "|８χ|<5:－５χ>|＝|５χ|－２１|<5:－５χ>" << "８χ|－５χ|＝|－２１|" << "";
    QTest::newRow("example 3 step by step") << "4 5 6 7" << 3
        << "|４χ|＝|５０|－６χ" << "<2: 両辺に６χをたす>"
        << "|４χ|<5:＋６χ>|＝|５０|－６χ|<5:＋６χ>" << "４χ|＋６χ|＝|５０|" << "";

    // The definition removes ① and the solution line and picks out the moved term.
    QTest::newRow("example 1 defined") << "2 5 6 7 8" << 1
        << "４χ|<12:－１５>|＝|９|" << "" << noRow7 << "|４χ|＝|９|<9:＋１５>"
        << "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines;
    QTest::newRow("example 2 defined") << "3 5 6 7 8" << 2
        << "|８χ|＝|<9:５χ>|－２１" << "" << noRow7 << "８χ|<12:－５χ>|＝|－２１|"
        << "右辺の項<9:５χ>が左辺にくると<12:－５χ>になる。/" + kDefinitionLines;
    QTest::newRow("example 3 defined") << "4 5 6 7 8" << 3
        << "|４χ|＝|５０|<12:－６χ>" << "" << noRow7 << "４χ|<9:＋６χ>|＝|５０|"
        << "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines;

    // With no example chosen, reidai stays 0 and every step leaves every box empty.
    QTest::newRow("no example: every button writes nothing") << "5 6 7 8 5" << 0
        << noRow5 << "" << noRow7 << noRow5 << "";
    // The definition straight after choosing an example fills the collected row only with the
    // moved term in colour 9.
    QTest::newRow("definition without collecting first") << "2 8" << 1
        << "４χ|<12:－１５>|＝|９|" << "" << noRow7 << "||||<9:＋１５>"
        << "左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。/" + kDefinitionLines;
    // Pressing 6 after 8 rewrites the intermediate row and leaves the example row and the
    // definition as they were.
    QTest::newRow("① again after the definition keeps the definition") << "3 8 6" << 2
        << "|８χ|＝|<9:５χ>|－２１" << "" << "|８χ|<5:－５χ>|＝|５χ|－２１|<5:－５χ>"
        << "|<12:－５χ>|||"
        << "右辺の項<9:５χ>が左辺にくると<12:－５χ>になる。/" + kDefinitionLines;
    QTest::newRow("collecting after the definition is black, the example row is not") << "4 7 8 7" << 3
        << "|４χ|＝|５０|<12:－６χ>" << "" << noRow7 << "４χ|＋６χ|＝|５０|"
        << "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines;
    // Pressing 2 again rewrites the example row in black and empties the other boxes.
    QTest::newRow("presenting again prints every term in black") << "2 5 6 7 8 2" << 1
        << "４χ|－１５|＝|９|" << "" << noRow7 << noRow5 << "";
    QTest::newRow("another example wipes everything") << "2 5 6 7 8 3" << 2
        << "|８χ|＝|５χ|－２１" << "" << noRow7 << noRow5 << "";
    // Pressing every step twice must give the same readings as pressing each once.
    QTest::newRow("every step twice shows the same as once") << "4 5 5 6 6 7 7 8 8" << 3
        << "|４χ|＝|５０|<12:－６χ>" << "" << noRow7 << "４χ|<9:＋６χ>|＝|５０|"
        << "右辺の項<12:－６χ>が左辺にくると<9:＋６χ>になる。/" + kDefinitionLines;
    // clang-format on
}

void TestForm4::presses() {
    QFETCH(QString, presses);
    Form4 form;
    press(form, presses);

    // QTEST compares each value with the named column of the current row.
    QTEST(static_cast<int>(form.reidai), "reidai");
    QTEST(read(form.Picture1), "exampleRow");
    QTEST(read(form.Picture2), "solution");
    QTEST(read(form.Picture3), "intermediate");
    QTEST(read(form.Picture4), "collected");
    QTEST(read(form.Picture5), "definition");

    // Each text stands at its box's top-left corner, and a coloured print leaves its box black.
    for (const rt::Box* box : allBoxes(form)) {
        // Picture5 is skipped because it holds several runs. Every other written box holds one run
        // at its corner.
        if (box != form.Picture5 && !box->runs().empty()) {
            QCOMPARE(box->runs().size(), std::size_t{1});
            QCOMPARE(box->runs().front().x, 0);
            QCOMPARE(box->runs().front().y, 0);
        }
        // Picture2's fore colour is green and every other box's is black, whatever colours its
        // runs were printed in.
        const QRgb expected = box == form.Picture2
                                  ? rt::paletteColour(rt::index(rt::Colour::Green)).rgb()
                                  : rt::paletteColour(rt::index(rt::Colour::Black)).rgb();
        QCOMPARE(box->foreColour(), expected);
    }
    // No press sequence may close the screen.
    QVERIFY(!form.isUnloaded());
}

void TestForm4::escapePressesTheDefinitionButton_data() {
    QTest::addColumn<int>("focusedBox");  // -1: the focus stays where the screen puts it
    QTest::newRow("focus at open") << -1;
    QTest::newRow("focus on a box of ①") << 3;
}

void TestForm4::escapePressesTheDefinitionButton() {
    QFETCH(int, focusedBox);
    Form4 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (focusedBox >= 0) {
        // Moves the focus into ① so Escape is tried away from the screen's own starting focus too.
        form.Picture3.at(static_cast<std::size_t>(focusedBox))->setFocus();
    }
    // 2 and 6 fill ①, so Escape's effect shows as ① emptied and the definition written, as the
    // definition button does.
    press(form, QStringLiteral("2 6"));

    // Sent to the window rather than to a widget, so the screen's own key handling decides which
    // button Escape presses.
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);

    QVERIFY(!form.isUnloaded());
    QCOMPARE(read(form.Picture3), QStringLiteral("||||||"));
    QCOMPARE(read(form.Picture1), QStringLiteral("４χ|<12:－１５>|＝|９|"));
    QCOMPARE(read(form.Picture5).section(QLatin1Char('/'), 0, 0),
             QStringLiteral("左辺の項<12:－１５>が右辺にくると<9:＋１５>になる。"));
}

void TestForm4::enterAtOpenReturnsToTheMenu() {
    Form4 form;
    QSignalSpy unloaded(&form, &rt::Screen::unloaded);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // At open the focus is on Command1, so Return to the window presses that button.
    QCOMPARE(form.focusWidget(), form.Command1);

    QTest::keyClick(form.windowHandle(), Qt::Key_Return);

    // One press must unload the screen exactly once.
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(form.isUnloaded());
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
