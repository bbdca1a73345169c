/*
 * Drives the balance screen Form2 through its buttons and public members and checks what it shows.
 * Helpers turn the screen into comparable strings. letters maps each grid slot to a letter by
 * comparing image cache keys with the four fruit holder boxes, drawing names the balance picture
 * by the holder that shares its image, and allFruit joins every non-empty grid. Fixture installs a
 * ManualClock before the form is built, so sleeps in the settling animation are recorded rather
 * than waited out, and onSleep can inspect the form between phases. Tests that go through
 * rt::visit find the shown window from a zero-delay timer, because visit only returns once the
 * form is gone.
 */
#include <QtTest>

#include "balance/form2.h"
#include "tests/support/manual_clock.h"

using balance::Grid;
using balance::Pan;
using namespace Qt::StringLiterals;

namespace {

// Captions Picture14 shows after each of the four start buttons, in start-button order. Several
// presses rows expect the caption to stay like this after an accepted press.
const QString kAddStart = u"何ものせてない状態を　ａ＝ｂとする。"_s;
const QString kSubtractStart = u"９個のｽｲｶをのせた状態を　ａ＝ｂとする。"_s;
const QString kMultiplyStart = u"１個ずつで釣り合う状態を　ａ＝ｂとする。"_s;
const QString kDivideStart = u"８個ずつで釣り合う状態を　ａ＝ｂとする。"_s;

// allFruit labels each grid as Picture plus its enum value plus four, so the expected strings
// assume Grid::Picture4 is 0 and the rest follow in this order.
constexpr std::array kAllGrids{Grid::Picture4, Grid::Picture5, Grid::Picture6,
                               Grid::Picture7, Grid::Picture8, Grid::Picture9};

// A box without an image never matches, so an empty slot can't be taken for an empty holder.
// Otherwise two boxes match only when their image cache keys are equal.
bool sameImage(const rt::Box& a, const rt::Box& b) {
    return a.hasImage() && a.image().cacheKey() == b.image().cacheKey();
}

// One letter per slot: W watermelon, w grey watermelon, M melon, m grey melon, . white.
QString letters(const Form2& form, const Form2::Slots& cells) {
    // Builds one character per slot, in the order the Slots container gives them.
    QString out;
    for (const rt::Box* cell : cells) {
        if (!cell->hasImage()) {
            out += u'.';
        } else if (sameImage(*cell, *form.Picture12)) {
            out += u'W';
        } else if (sameImage(*cell, *form.Picture18)) {
            out += u'w';
        } else if (sameImage(*cell, *form.Picture19)) {
            out += u'M';
        } else if (sameImage(*cell, *form.Picture20)) {
            out += u'm';
        } else {
            out += u'?';
        }
    }
    return out;
}

// The drawing in the balance box, named after its holder.
QString drawing(const Form2& form) {
    // Picture1 is compared with each of the four drawing holders in turn. The first holder whose
    // image it shares gives the name.
    const std::pair<const rt::Box*, QString> holders[] = {{form.Picture2, u"tilted"_s},
                                                          {form.Picture3, u"level"_s},
                                                          {form.Picture10, u"rightUp"_s},
                                                          {form.Picture11, u"leftUp"_s}};
    for (const auto& [holder, name] : holders) {
        if (sameImage(*form.Picture1, *holder)) {
            return name;
        }
    }
    // "none" means Picture1 holds no image, as at opening. "?" means it holds an image that
    // belongs to none of the four holders.
    return form.Picture1->hasImage() ? u"?"_s : u"none"_s;
}

// Every grid as "Picture4:WWW...... Picture5:..." for the grids that show anything.
QString allFruit(Form2& form) {
    QStringList shown;
    for (Grid g : kAllGrids) {
        const QString cells = letters(form, form.grid(g));
        if (cells != u"........."_s) {
            shown << u"Picture%1:%2"_s.arg(static_cast<int>(g) + 4).arg(cells);
        }
    }
    return shown.join(u' ');
}

// Presses written as "L3 R4": pan and digit.
void pressAll(Form2& form, const QString& presses) {
    // SkipEmptyParts lets doubled spaces pass.
    for (const QString& press : presses.split(u' ', Qt::SkipEmptyParts)) {
        // Only a leading 'L' picks the left pan; any other first letter is taken as right.
        const Pan pan = press.at(0) == u'L' ? Pan::Left : Pan::Right;
        // mid(1).toInt() reads the digits after the letter, so "R9" clicks the right pan's button
        // for 9.
        form.numberButton(pan, press.mid(1).toInt())->click();
    }
}

// Screen state that a refused press must leave unchanged. The Picture14 caption is left out
// because a refusal replaces it.
struct Snapshot {
    QString drawing;
    QString fruit;
    QString readOut;
    QString phrases;
    // The defaulted comparison checks all four fields together.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Form2& form) {
    // The two phrase boxes are joined with '|', so text moving from one box to the other still
    // changes the snapshot.
    return {drawing(form), allFruit(form), form.Picture15->allText(),
            form.Picture16->allText() + u'|' + form.Picture17->allText()};
}

// Clock, generator and screen of one test; sleeps pass at once.
struct Fixture {
    // Members are built in declaration order. The clock exists first, the override then installs
    // it, and only then is the form built, so the form uses the manual clock. The form is
    // destroyed before the override is undone.
    testsupport::ManualClock clock;
    rt::ServicesOverride services{&clock, nullptr};
    Form2 form;
};

}  // namespace

class BalanceScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void opening() {
        // A freshly shown form has focus on Command1, mode and both counts at zero, no message,
        // empty text boxes, and no drawing or fruit.
        Fixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        QCOMPARE(f.form.windowTitle(), u"両辺加減乗除する"_s);
        QCOMPARE(QApplication::focusWidget(), f.form.Command1);
        QCOMPARE(int(f.form.keisan), 0);
        QCOMPARE(int(f.form.hidari_kosu), 0);
        QCOMPARE(int(f.form.migi_kosu), 0);
        QVERIFY(f.form.msg.isEmpty());
        for (rt::Box* box :
             {f.form.Picture14, f.form.Picture15, f.form.Picture16, f.form.Picture17}) {
            // An empty runs list means nothing has been printed into that box yet.
            QVERIFY(box->runs().empty());
        }
        QCOMPARE(drawing(f.form), u"none"_s);
        QCOMPARE(allFruit(f.form), QString());
        // Label1 is indexed 0 for the left pan and 1 for the right pan.
        QCOMPARE(f.form.Label1[0]->text(), u"　　　左に"_s);
        QCOMPARE(f.form.Label1[1]->text(), u"　　　右に"_s);
        QCOMPARE(f.form.Command11->caption(), u"９"_s);
    }

    void layout() {
        // Geometry is checked without showing the form.
        Form2 form;
        // The balance box runs 60 twips (4 pixels) past the bottom of the client area.
        QCOMPARE(form.Picture1->geometry().bottom() + 1 - form.height(), 4);
        // Only the white square of Picture13 shows at the left edge of the balance box.
        const QRect inside = form.Picture1->container()->rect();
        // Intersecting Picture13 with the container rect keeps only the part inside the balance
        // box: a 25-pixel square at y 136 on the left edge.
        QCOMPARE(form.Picture13->geometry() & inside, QRect(0, 136, 25, 25));
        QCOMPARE(form.Picture5[5]->width(), 49);
        QCOMPARE(form.Picture4[8]->geometry(), QRect(112, 176, 41, 25));
        QCOMPARE(form.Picture9[0]->geometry(), QRect(304, 56, 41, 25));
        // Each fruit holder overlaps the balance box only where Picture13 covers it. Because
        // Picture13 is stacked above the holders, they stay hidden behind its white square.
        for (rt::Box* holder : {form.Picture12, form.Picture18, form.Picture19, form.Picture20}) {
            QVERIFY(inside.intersects(holder->geometry()));
            QVERIFY(form.Picture13->geometry().contains(holder->geometry() & inside));
        }
        // The four drawing holders lie wholly outside the balance box, so their images are never
        // visible there.
        for (rt::Box* drawingHolder :
             {form.Picture2, form.Picture3, form.Picture10, form.Picture11}) {
            QVERIFY(!inside.intersects(drawingHolder->geometry()));
        }
        // Each phrase box covers the 15 twips of the keypad column next to it.
        QCOMPARE(form.Command5->geometry().right() + 1 - form.Picture16->x(), 1);
        // The right edge plus one, minus the phrase box's x, gives the overlap in pixels. One
        // pixel is the 15 twips named above.
        QCOMPARE(form.Command14->geometry().right() + 1 - form.Picture17->x(), 1);
        // Among sibling widgets, children() order is stacking order, with later siblings drawn on
        // top. The phrase boxes must come after the keypad buttons they overlap.
        const QObjectList top = form.children();
        QVERIFY(top.indexOf(form.Picture16) > top.indexOf(form.Command5));
        QVERIFY(top.indexOf(form.Picture17) > top.indexOf(form.Command20));
        QVERIFY(top.indexOf(form.Command4) > top.indexOf(form.Command3));
        QVERIFY(top.indexOf(form.Shape1) < top.indexOf(form.Label1[0]));
        // The same rule holds inside the balance box: Picture13 must come after the holders it
        // hides.
        const QObjectList inBox = form.Picture1->container()->children();
        QVERIFY(inBox.indexOf(form.Picture13) > inBox.indexOf(form.Picture12));
        QVERIFY(inBox.indexOf(form.Picture13) > inBox.indexOf(form.Picture20));
        QVERIFY(inBox.indexOf(form.Picture9[0]) > inBox.indexOf(form.Picture4[8]));
    }

    void tabOrder() {
        Form2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The whole Tab cycle, starting from the focus Command1 has after show and ending back on
        // Command1.
        QList<QWidget*> expected{form.Picture1, form.Picture2, form.Picture3, form.Command2};
        for (Grid g : kAllGrids) {
            // Each grid adds its nine slot boxes in slot order.
            expected.append(QList<QWidget*>(form.grid(g).begin(), form.grid(g).end()));
        }
        expected << form.Picture10 << form.Command3 << form.Picture11 << form.Command4
                 << form.Picture12 << form.Picture13;
        // Only left digits 3 to 9 are expected in the chain here. All nine right digits follow.
        for (int digit = 3; digit <= 9; ++digit) {
            expected << form.numberButton(Pan::Left, digit);
        }
        for (int digit = 1; digit <= 9; ++digit) {
            expected << form.numberButton(Pan::Right, digit);
        }
        expected << form.Picture14 << form.Command21 << form.Picture15 << form.Picture16
                 << form.Picture17 << form.Command22 << form.Command23 << form.Command24
                 << form.Command25 << form.Picture18 << form.Picture19 << form.Picture20
                 << form.Command1;
        // Each Tab press must land on the next widget in the list. A single skip or extra stop
        // fails every comparison after it.
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // mode indexes the start buttons Command2, Command22, Command23 and Command24. count is the
    // number both pans start with.
    void startButtons_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("leftPhrase");
        QTest::addColumn<QString>("rightPhrase");
        QTest::addColumn<QString>("fruit");

        QTest::newRow("add") << 0 << 0 << kAddStart << u"\n個のｽｲｶ\nをのせる"_s
                             << u"\n個のｽｲｶ\nをのせる"_s << QString();
        // Subtract starts with nine watermelons on each pan, filling the two level grids.
        QTest::newRow("subtract") << 1 << 9 << kSubtractStart << u"\n個のｽｲｶ\nを取り去る"_s
                                  << u"\n個のｽｲｶ\nを取り去る"_s
                                  << u"Picture4:WWWWWWWWW Picture5:WWWWWWWWW"_s;
        // Multiply starts with one watermelon on the left and one melon on the right. Divide
        // starts with eight of each.
        QTest::newRow("multiply") << 2 << 1 << kMultiplyStart << u"\n倍のｽｲｶ\nにする"_s
                                  << u"\n倍のﾒﾛﾝ\nにする"_s
                                  << u"Picture4:W........ Picture5:M........"_s;
        QTest::newRow("divide") << 3 << 8 << kDivideStart << u"\n\n　を割る"_s << u"\n\n　を割る"_s
                                << u"Picture4:WWWWWWWW. Picture5:MMMMMMMM."_s;
    }

    // Each start button gives its starting state, also from a tilted balance with a read-out.
    void startButtons() {
        // Begins from a tilted balance with a read-out, made by R7 and Command21_Click. The start
        // button must clear Picture15 and level the balance.
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(QString, caption);
        Fixture f;
        pressAll(f.form, u"R7"_s);
        f.form.Command21_Click();
        // R7 from zero leaves the right pan heavier, which the screen draws as leftUp.
        QCOMPARE(drawing(f.form), u"leftUp"_s);
        const std::array starts{f.form.Command2, f.form.Command22, f.form.Command23,
                                f.form.Command24};
        starts[static_cast<std::size_t>(mode)]->click();

        QCOMPARE(int(f.form.keisan), mode);
        QCOMPARE(int(f.form.hidari_kosu), count);
        QCOMPARE(int(f.form.migi_kosu), count);
        QCOMPARE(f.form.Picture14->allText(), caption);
        QVERIFY(f.form.Picture15->runs().empty());
        QTEST(f.form.Picture16->allText(), "leftPhrase");
        QTEST(f.form.Picture17->allText(), "rightPhrase");
        QTEST(allFruit(f.form), "fruit");
        QCOMPARE(drawing(f.form), u"level"_s);
        // A start runs the full settling animation, so exactly kSettlingPhases sleeps are
        // recorded.
        QCOMPARE(f.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
    }

    void presses_data() {
        // -1 skips the start button, leaving the form in its opening state.
        QTest::addColumn<int>("mode");  // -1: no start button
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("fruit");
        QTest::addColumn<QString>("readOut");

        // 3+3+3 gives 9. The fourth L3 would make 12, so it is refused, the left count stays 9 and
        // the caption becomes the refusal.
        QTest::newRow("add left 3 four times")
            << 0 << u"L3 L3 L3 L3"_s << u"左のかごに３個のｽｲｶは入りません"_s << 9 << 0
            << u"rightUp"_s << u"Picture8:WWWWWWWWW"_s << u"a +  9 >  b +  0"_s;
        QTest::newRow("add left 1 with its own text")
            << 0 << u"L1"_s << u"何ものせてない状態を　ａ＝ｂ とする。"_s << 1 << 0 << u"rightUp"_s
            << u"Picture8:W........"_s << u"a +  1 >  b +  0"_s;
        // L1 gives 1, and L9 would make 10, so it is refused. The expected refusal carries the
        // digit as the ASCII character 9.
        QTest::newRow("add left 9 ascii digit")
            << 0 << u"L1 L9"_s << u"左のかごに9個のｽｲｶは入りません"_s << 1 << 0 << u"rightUp"_s
            << u"Picture8:W........"_s << u"a +  1 >  b +  0"_s;
        QTest::newRow("add right 9 refused")
            << 0 << u"R1 R9"_s << u"右ののかごに９個のｽｲｶは入りません"_s << 0 << 1 << u"leftUp"_s
            << u"Picture7:W........"_s << u"a +  0 <  b +  1"_s;
        // Three on each side levels the balance, and the caption returns to kAddStart.
        QTest::newRow("add levels again")
            << 0 << u"L3 R3"_s << kAddStart << 3 << 3 << u"level"_s
            << u"Picture4:WWW...... Picture5:WWW......"_s << u"a +  3 =  b +  3"_s;
        // With no start pressed the form is in mode 0 with empty pans, so R2 acts as an add.
        QTest::newRow("before any start") << -1 << u"R2"_s << kAddStart << 0 << 2 << u"leftUp"_s
                                          << u"Picture7:WW......."_s << u"a +  0 <  b +  2"_s;
        // Subtract starts at 9 and 9. R4 leaves 5 on the right, shown as five W and four greyed w.
        // The read-out lists the amounts taken, 0 and 4.
        QTest::newRow("subtract right 4")
            << 1 << u"R4"_s << kSubtractStart << 9 << 5 << u"rightUp"_s
            << u"Picture8:WWWWWWWWW Picture9:WWWWWwwww"_s << u"a -  0 >  b -  4"_s;
        // L9 empties the left pan, shown as nine greyed slots. L1 then has nothing to take and is
        // refused.
        QTest::newRow("subtract from an empty pan")
            << 1 << u"L9 L1"_s << u"左のかごからは取れません"_s << 0 << 9 << u"leftUp"_s
            << u"Picture6:wwwwwwwww Picture7:WWWWWWWWW"_s << u"a -  9 <  b -  0"_s;
        // Multiply from 1: L3 gives 3, L3 gives 9, and L2 would give 18, past nine, so it is
        // refused with the left count kept at 9.
        QTest::newRow("multiply past nine")
            << 2 << u"L3 L3 L2"_s << u"左のかごに全部入れることはできません。"_s << 9 << 1
            << u"rightUp"_s << u"Picture8:WWWWWWWWW Picture9:M........"_s << u" a× 9 >  b× 1"_s;
        // R7 gives 7, and R2 would give 14, so it is refused.
        QTest::newRow("multiply right 7 then 2")
            << 2 << u"R7 R2"_s << u"右のかごに全部入れることはできません。"_s << 1 << 7
            << u"leftUp"_s << u"Picture6:W........ Picture7:MMMMMMM.."_s << u" a× 1 <  b× 7"_s;
        // Divide from 8: L2 leaves 4, shown as four W and four w. Dividing 4 by 3 leaves a
        // remainder, so L3 is refused and the read-out keeps the divisor 2.
        QTest::newRow("divide left 2 then 3")
            << 3 << u"L2 L3"_s << u"３で割り切ることができません。"_s << 4 << 8 << u"leftUp"_s
            << u"Picture6:WWWWwwww. Picture7:MMMMMMMM."_s << u" a÷ 2 <  b÷ 1"_s;
        QTest::newRow("divide left 8")
            << 3 << u"L8"_s << kDivideStart << 1 << 8 << u"leftUp"_s
            << u"Picture6:Wwwwwwww. Picture7:MMMMMMMM."_s << u" a÷ 8 <  b÷ 1"_s;
        // L2 leaves 4 on the left and R4 leaves 2 on the right. The heavier left pan gives
        // rightUp.
        QTest::newRow("divide both sides")
            << 3 << u"L2 R4"_s << kDivideStart << 4 << 2 << u"rightUp"_s
            << u"Picture8:WWWWwwww. Picture9:MMmmmmmm."_s << u" a÷ 2 >  b÷ 4"_s;
    }

    // Presses from a start state: caption, counts, drawing, fruit and then the read-out.
    void presses() {
        QFETCH(int, mode);
        QFETCH(QString, presses);
        Fixture f;
        const std::array starts{f.form.Command2, f.form.Command22, f.form.Command23,
                                f.form.Command24};
        if (mode >= 0) {
            starts[static_cast<std::size_t>(mode)]->click();
        }
        // Every row reads the form after all of its presses.
        pressAll(f.form, presses);

        QTEST(f.form.Picture14->allText(), "caption");
        QTEST(int(f.form.hidari_kosu), "left");
        QTEST(int(f.form.migi_kosu), "right");
        QTEST(drawing(f.form), "drawn");
        QTEST(allFruit(f.form), "fruit");
        // Command21 prints the read-out into Picture15 as two lines, an empty one followed by the
        // comparison text.
        f.form.Command21->click();
        QCOMPARE(f.form.Picture15->lines().size(), std::size_t{2});
        QVERIFY(f.form.Picture15->lines()[0].empty());
        QTEST(f.form.Picture15->lines()[1].text(), "readOut");
    }

    // A refusal shows its message alone and leaves everything else as it was.
    void refusalTouchesNothingElse() {
        Fixture f;
        // Subtract mode, then R4 leaves 5 on the right. The read-out is printed so the snapshot
        // covers it.
        f.form.Command22->click();
        pressAll(f.form, u"R4"_s);
        f.form.Command21->click();
        const Snapshot before = snapshot(f.form);
        const std::size_t sleeps = f.clock.sleeps.size();

        // Taking 9 from 5 is refused. The caption and msg take the refusal, while counts, drawing,
        // fruit, read-out and phrases stay as they were.
        pressAll(f.form, u"R9"_s);
        QCOMPARE(f.form.Picture14->allText(), u"右のかごから９個のｽｲｶは取れません"_s);
        QCOMPARE(f.form.msg, u"右のかごから９個のｽｲｶは取れません"_s);
        QCOMPARE(int(f.form.migi_kosu), 5);
        QVERIFY(snapshot(f.form) == before);
        // No new sleeps means the refusal started no animation.
        QCOMPARE(f.clock.sleeps.size(), sleeps);

        // msg keeps the last refusal after an accepted press.
        pressAll(f.form, u"R1"_s);
        // R1 is accepted (5 to 4), yet msg still holds the earlier refusal text.
        QCOMPARE(f.form.msg, u"右のかごから９個のｽｲｶは取れません"_s);
    }

    // The press that levels the balance: ten alternating phases of half a second, the fruit
    // in place throughout, the caption empty until the end, and no event handled meanwhile.
    void settlingAnimation() {
        Fixture f;
        // L3 tilts the balance. Clearing sleeps keeps only the levelling press's sleeps.
        pressAll(f.form, u"L3"_s);
        f.clock.sleeps.clear();
        const rt::Clock::Ticks start = f.clock.now;
        QStringList phases;
        bool handledDuringAnimation = false;
        bool probeRan = false;
        // Queued before the press. If the event loop ran during the animation, this timer would
        // fire and onSleep would see probeRan set.
        QTimer::singleShot(0, &f.form, [&] { probeRan = true; });
        // Runs at each sleep, while the form is partway through the animation.
        f.clock.onSleep = [&](rt::Clock::Ticks) {
            phases << drawing(f.form);
            QVERIFY(f.form.Picture14->runs().empty());
            QCOMPARE(allFruit(f.form), u"Picture4:WWW...... Picture5:WWW......"_s);
            handledDuringAnimation |= probeRan;
        };
        pressAll(f.form, u"R3"_s);

        // Ten phases alternate tilted and level, and the last one is level.
        QCOMPARE(phases,
                 QStringList({u"tilted"_s, u"level"_s, u"tilted"_s, u"level"_s, u"tilted"_s,
                              u"level"_s, u"tilted"_s, u"level"_s, u"tilted"_s, u"level"_s}));
        // Each recorded value lies (i+1) phase lengths after start. For example, the third sleep
        // ends three phase lengths in, so the phases follow one another back to back.
        for (std::size_t i = 0; i < f.clock.sleeps.size(); ++i) {
            QCOMPARE(f.clock.sleeps[i] - start,
                     Form2::kSettlingPhaseLength * static_cast<int>(i + 1));
        }
        QCOMPARE(drawing(f.form), u"level"_s);
        QCOMPARE(f.form.Picture14->allText(), kAddStart);
        QVERIFY(!handledDuringAnimation);
        // QTRY_VERIFY spins the event loop, so the probe runs now. This shows it was deferred
        // rather than lost.
        QTRY_VERIFY(probeRan);
    }

    // Closing the window from its caption bar during the animation ends the visit cleanly
    // once the animation is over.
    void closeDuringAnimation() {
        // Fixture isn't used because rt::visit builds its own Form2. The clock override must still
        // be in place before visit.
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        QPointer<Form2> form;
        bool unloadedDuringAnimation = false;
        // On the first sleep a close event is posted to the window. Since no events are handled
        // during the animation, it waits until the animation ends.
        clock.onSleep = [&](rt::Clock::Ticks) {
            if (clock.sleeps.size() == 1) {
                QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent);
            }
            unloadedDuringAnimation |= form->isUnloaded();
        };
        // The zero-delay timer fires once visit has shown the form. It takes the visible Form2
        // from the top-level widgets and starts the subtract animation.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<Form2*>(window); shown && shown->isVisible()) {
                    form = shown;
                }
            }
            QVERIFY(form);
            form->Command22->click();
            QVERIFY(!form->isUnloaded());
        });
        rt::visit<Form2>();
        // The close doesn't cut the animation short: all kSettlingPhases sleeps still happen.
        QCOMPARE(clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QVERIFY(!unloadedDuringAnimation);
        // The QPointer is null once visit returns, so the form was deleted and not just hidden.
        QVERIFY(form.isNull());
    }

    void backAndQuit_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("メニューに戻る") << false;
        QTest::newRow("終了する") << true;
    }

    // Command1 goes back and Command25 quits. Both end the visit, and only quitting sets
    // programEnding.
    void backAndQuit() {
        QFETCH(bool, quit);
        QPointer<Form2> form;
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<Form2*>(window); shown && shown->isVisible()) {
                    form = shown;
                }
            }
            QVERIFY(form);
            (quit ? form->Command25 : form->Command1)->click();
        });
        rt::visit<Form2>();
        QVERIFY(form.isNull());
        QCOMPARE(rt::programEnding(), quit);
        // Clears the ending flag so it doesn't carry over into later tests in the same process.
        rt::testing::resetProgramEnding();
    }
};

QTEST_MAIN(BalanceScreenTest)
#include "tst_balance_screen.moc"
