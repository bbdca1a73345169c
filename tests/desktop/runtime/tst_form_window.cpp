/*
 * Checks the windows built from the four core screens against fixed expectations: caption and
 * client size, widget places converted from twips, sibling stacking order, the Tab walk and which
 * keys press what. Every test opens a fresh OpenScreen, so no state carries from one row to the
 * next. Key tests count program calls and box revisions before and after, to prove a key did
 * exactly one thing or nothing. Focus-dependent tests first wait for the window to be active,
 * because key and Tab events go to the focus widget.
 */
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cstdint>
#include <vector>

#include "core/shared/visibility.h"
#include "tests/desktop/support/screens.h"

using desktoptest::control;
using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

// addColumn and QFETCH need these types registered as metatypes to carry them in test data.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Twips to pixels by integer division: menu Picture1 at (3120, 1680, 8655, 6855) becomes (208,
// 112, 577, 457). Each twips value in the geometry table is a multiple of 15, so no truncation
// happens there.
constexpr int kTwipsPerPixel = 15;
// The screens that the per-screen loops and data rows walk, in this order.
const QStringList kScreens{u"menu"_s, u"balance"_s, u"blackboard"_s, u"transposition"_s};

// "Picture4", 0, 8 gives Picture4(0) to Picture4(8).
QStringList elements(const QString& name, int first, int last) {
    // Both bounds are inclusive; with first above last the list is empty.
    QStringList names;
    for (int i = first; i <= last; ++i) {
        names << u"%1(%2)"_s.arg(name).arg(i);
    }
    return names;
}

// Inclusive like elements: commands(5, 20) gives the sixteen names Command5 to Command20.
QStringList commands(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) {
        names << u"Command%1"_s.arg(i);
    }
    return names;
}

// Waits for activation, not just exposure, since focusWidget and the key events below depend on
// the window being the active one.
void showActive(rt::FormWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A key held down on the focused widget: its press, then the release and press pairs that the
// keyboard repeats, then its release.
void holdKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
    // Events go straight to the focus widget with sendEvent, so nothing else in the window sees or
    // filters them.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    // With repeats 5 the widget gets six presses and six releases, the middle five pairs marked
    // auto-repeat by the last constructor argument.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    for (int i = 0; i < repeats; ++i) {
        // The auto-repeat release comes before its press, the order a held key produces.
        QKeyEvent repeatedRelease(QEvent::KeyRelease, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(target, &repeatedRelease);
        QKeyEvent repeatedPress(QEvent::KeyPress, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(target, &repeatedPress);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// One revision per box in box order, so two snapshots compare equal only if no box model changed.
std::vector<std::uint64_t> revisions(const core::Form& form) {
    std::vector<std::uint64_t> out;
    for (const core::Box& box : form.boxes()) {
        out.push_back(box.revision());
    }
    return out;
}

}  // namespace

// The windows the desktop builds from the core's screens: caption, size, places, stacking and
// the keyboard.
class FormWindowTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

  private slots:
    void opening_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        // The expected caption of each screen, read back by QTEST through the column name.
        QTest::newRow("menu") << u"menu"_s << u"等式の性質メニュー"_s;
        QTest::newRow("balance") << u"balance"_s << u"両辺加減乗除する"_s;
        QTest::newRow("blackboard") << u"blackboard"_s << u"等式の性質を使って"_s;
        QTest::newRow("transposition") << u"transposition"_s << u"移項の意味"_s;
    }

    // Caption, client size, the focus on Command1 and no button that Enter presses from
    // elsewhere.
    void opening() {
        QFETCH(QString, screen);
        OpenScreen s(screen);
        QTEST(s.window.windowTitle(), "caption");
        // All four screens share this client size.
        QCOMPARE(s.window.size(), QSize(792, 573));
        // A default or auto-default button would be pressed by Enter from another focused control;
        // this check rules that out before the window is shown.
        for (QPushButton* button : s.window.findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
        }
        showActive(s.window);
        // Focus must start on Command1, which the key tests below rely on.
        QCOMPARE(QApplication::focusWidget(), control(s.window, u"Command1"_s));
    }

    void geometry_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // clang-format off
        QTest::newRow("menu Picture1") << u"menu"_s << u"Picture1"_s << QRect(3120, 1680, 8655, 6855);
        QTest::newRow("menu Command1") << u"menu"_s << u"Command1"_s << QRect(120, 1800, 4455, 735);
        QTest::newRow("menu Command4") << u"menu"_s << u"Command4"_s << QRect(120, 4680, 4335, 735);
        QTest::newRow("menu Label1") << u"menu"_s << u"Label1"_s << QRect(1080, 240, 9975, 1095);
        QTest::newRow("balance box") << u"balance"_s << u"Picture1"_s << QRect(600, 2880, 7575, 5775);
        // Slots are children of the balance box, so their place is relative to the box: (112, 176,
        // 41, 25) pixels.
        QTest::newRow("balance slot Picture4(8)") << u"balance"_s << u"Picture4(8)"_s << QRect(1680, 2640, 615, 375);
        QTest::newRow("balance wide slot Picture5(5)") << u"balance"_s << u"Picture5(5)"_s << QRect(6360, 3000, 735, 375);
        QTest::newRow("balance slot Picture9(0)") << u"balance"_s << u"Picture9(0)"_s << QRect(4560, 840, 615, 375);
        // A negative twips place stays negative: x -240 becomes -16, left of the box's own edge.
        QTest::newRow("balance blank Picture13") << u"balance"_s << u"Picture13"_s << QRect(-240, 2040, 615, 375);
        QTest::newRow("balance left ９") << u"balance"_s << u"Command11"_s << QRect(2640, 2040, 615, 495);
        QTest::newRow("balance Shape1") << u"balance"_s << u"Shape1"_s << QRect(480, 960, 8535, 1695);
        QTest::newRow("blackboard Command2") << u"blackboard"_s << u"Command2"_s << QRect(720, 240, 1575, 495);
        QTest::newRow("blackboard board") << u"blackboard"_s << u"Picture1"_s << QRect(360, 1080, 10695, 5055);
        QTest::newRow("blackboard Shape1") << u"blackboard"_s << u"Shape1"_s << QRect(480, 6240, 10935, 1815);
        QTest::newRow("transposition Command8") << u"transposition"_s << u"Command8"_s << QRect(120, 6840, 3135, 735);
        QTest::newRow("transposition Picture3(3)") << u"transposition"_s << u"Picture3(3)"_s << QRect(7320, 3960, 615, 615);
        QTest::newRow("transposition Picture5") << u"transposition"_s << u"Picture5"_s << QRect(3480, 6600, 8175, 1575);
        // clang-format on
    }

    // Places in twips become widget geometry in pixels, inside the window or the box.
    void geometry() {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        OpenScreen s(screen);
        QWidget* widget = control(s.window, name);
        QVERIFY(widget != nullptr);
        // Compares the widget's geometry in its parent, so window and box children are checked the
        // same way.
        QCOMPARE(widget->geometry(),
                 QRect(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                       twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel));
    }

    void stacking_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<bool>("overlap");
        // clang-format off
        QTest::newRow("menu Command1 over Picture1") << u"menu"_s << u"Command1"_s << u"Picture1"_s << true;
        QTest::newRow("menu Command3 over Picture1") << u"menu"_s << u"Command3"_s << u"Picture1"_s << true;
        QTest::newRow("menu Command4 over Picture1") << u"menu"_s << u"Command4"_s << u"Picture1"_s << true;
        QTest::newRow("balance Picture13 over Picture12") << u"balance"_s << u"Picture13"_s << u"Picture12"_s << true;
        QTest::newRow("balance Picture13 over Picture18") << u"balance"_s << u"Picture13"_s << u"Picture18"_s << true;
        QTest::newRow("balance Picture13 over Picture19") << u"balance"_s << u"Picture13"_s << u"Picture19"_s << true;
        QTest::newRow("balance Picture13 over Picture20") << u"balance"_s << u"Picture13"_s << u"Picture20"_s << true;
        // The only row without overlap: the order is still required even where the two widgets do
        // not touch.
        QTest::newRow("balance Picture9(0) over Picture4(8)") << u"balance"_s << u"Picture9(0)"_s << u"Picture4(8)"_s << false;
        QTest::newRow("balance Picture16 over Command5") << u"balance"_s << u"Picture16"_s << u"Command5"_s << true;
        QTest::newRow("balance Picture17 over Command14") << u"balance"_s << u"Picture17"_s << u"Command14"_s << true;
        QTest::newRow("balance Command4 over Command3") << u"balance"_s << u"Command4"_s << u"Command3"_s << true;
        QTest::newRow("balance Label1(0) over Shape1") << u"balance"_s << u"Label1(0)"_s << u"Shape1"_s << true;
        QTest::newRow("blackboard Command2 over Command3") << u"blackboard"_s << u"Command2"_s << u"Command3"_s << true;
        QTest::newRow("blackboard Command7 over Shape1") << u"blackboard"_s << u"Command7"_s << u"Shape1"_s << true;
        QTest::newRow("transposition Picture1(1) over Picture1(0)") << u"transposition"_s << u"Picture1(1)"_s << u"Picture1(0)"_s << true;
        QTest::newRow("transposition Picture4(4) over Picture4(3)") << u"transposition"_s << u"Picture4(4)"_s << u"Picture4(3)"_s << true;
        QTest::newRow("transposition Picture5 over Shape2") << u"transposition"_s << u"Picture5"_s << u"Shape2"_s << true;
        // clang-format on
    }

    // Siblings are stacked bottom first among their parent's children.
    void stacking() {
        QFETCH(QString, screen);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(bool, overlap);
        OpenScreen s(screen);
        QWidget* top = control(s.window, upper);
        QWidget* beneath = control(s.window, lower);
        QVERIFY(top != nullptr && beneath != nullptr);
        // Stacking is only defined among siblings, so both must share one parent before the order
        // means anything.
        QCOMPARE(top->parentWidget(), beneath->parentWidget());
        QCOMPARE(top->geometry().intersects(beneath->geometry()), overlap);
        const QObjectList stack = top->parentWidget()->children();
        // A parent's children list runs bottom first, raise moving a widget to its end, so the
        // upper widget must come later.
        QVERIFY(stack.indexOf(top) > stack.indexOf(beneath));
    }

    void tabOrder_data() {
        QTest::addColumn<QString>("screen");
        // The walk starts on Command1 and ends on it again, so the last entry proves the cycle
        // closes.
        QTest::addColumn<QStringList>("order");  // from Command1 on, back to Command1
        QTest::newRow("menu") << u"menu"_s
                              << QStringList{u"Command2"_s, u"Command3"_s, u"Picture1"_s,
                                             u"Command4"_s, u"Command1"_s};
        // Picture2, Picture3, Picture10 to Picture12 and Picture18 to Picture20 lie off the
        // window or wholly under other controls: no one can see them, so Tab passes them by.
        QStringList balance{u"Picture1"_s, u"Command2"_s};
        // Six slot grids, Picture4 to Picture9, nine slots each: 54 names in grid order.
        for (int grid = 4; grid <= 9; ++grid) {
            balance << elements(u"Picture%1"_s.arg(grid), 0, 8);
        }
        balance << u"Command3"_s << u"Command4"_s << u"Picture13"_s << commands(5, 20)
                << u"Picture14"_s << u"Command21"_s << u"Picture15"_s << u"Picture16"_s
                << u"Picture17"_s << commands(22, 25) << u"Command1"_s;
        QTest::newRow("balance") << u"balance"_s << balance;
        QTest::newRow("blackboard")
            << u"blackboard"_s
            << (commands(2, 6) << u"Picture1"_s << commands(7, 16) << u"Command1"_s);
        // Picture1(4), Picture3(6) and Picture4(4) come after the other rows, so the order is not
        // the order of names or indices.
        QTest::newRow("transposition")
            << u"transposition"_s
            << (elements(u"Picture1"_s, 0, 3)
                << u"Picture2"_s << elements(u"Picture3"_s, 0, 5) << elements(u"Picture4"_s, 0, 3)
                << u"Picture1(4)"_s << u"Picture3(6)"_s << u"Picture4(4)"_s << u"Picture5"_s
                << commands(2, 8) << u"Command1"_s);
    }

    // Tab presses walk the real widgets, boxes inside the balance box included.
    void tabOrder() {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        OpenScreen s(screen);
        showActive(s.window);
        for (const QString& next : order) {
            // Each Tab is sent to whatever has focus now, so every step starts from where the
            // previous one landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
            // Checking the pointer as well as the name catches two widgets sharing one object
            // name.
            QCOMPARE(QApplication::focusWidget(), control(s.window, next));
        }
    }

    void tabLandsOnlyWhereSeen_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& screen : kScreens) {
            QTest::newRow(qPrintable(screen)) << screen;
        }
    }

    // A whole Tab cycle stops on each control the core says someone can see, and on nothing
    // else: no box off the window or wholly under another control takes the focus.
    void tabLandsOnlyWhereSeen() {
        QFETCH(QString, screen);
        OpenScreen s(screen);
        showActive(s.window);
        QSet<QString> seen;
        // The core's list of visible tab stops; nameOf turns each reference into the widget's
        // object name.
        for (const core::ControlRef& control : core::seenTabOrder(s.window.form())) {
            seen.insert(QString::fromStdString(s.window.form().nameOf(control)));
        }
        QSet<QString> stops;
        // One Tab per entry of the full tab order; stops are gathered in a set, so landing twice
        // on a control is harmless, and the final comparison requires every seen control to be
        // reached.
        for (std::size_t i = 0; i < s.window.form().tabOrder().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString stop = QApplication::focusWidget()->objectName();
            QVERIFY2(seen.contains(stop), qPrintable(stop));
            stops.insert(stop);
        }
        QCOMPARE(stops, seen);
    }

    void pressKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("Return") << Qt::Key_Return << none << 0;
        QTest::newRow("Enter") << Qt::Key_Enter << none << 0;
        // Keypad Enter arrives as Key_Enter with KeypadModifier, a separate case from the main
        // Enter key.
        QTest::newRow("keypad Enter")
            << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
        QTest::newRow("Space") << Qt::Key_Space << none << 0;
        // Held rows repeat five times, so the key is pressed six times in all yet must still count
        // once.
        QTest::newRow("held Return") << Qt::Key_Return << none << 5;
        QTest::newRow("held keypad Enter")
            << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 5;
        QTest::newRow("held Space") << Qt::Key_Space << none << 5;
    }

    // The key presses the focused Command1 of every screen exactly once.
    void pressKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        // Each row runs every screen, each with a fresh window and focus back on Command1.
        for (const QString& screen : kScreens) {
            OpenScreen s(screen);
            showActive(s.window);
            holdKey(key, modifiers, repeats);
            // Exactly one call, whether the key was tapped or held.
            QVERIFY2(s.programCalls() == 1,
                     qPrintable(u"%1: %2"_s.arg(screen).arg(s.programCalls())));
        }
    }

    void keysThatPressNothing_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        // Esc rows cover every screen but the transposition screen, where Esc does act.
        QTest::newRow("Esc on the menu") << u"menu"_s << u"Command1"_s << Qt::Key_Escape;
        QTest::newRow("Esc on the balance") << u"balance"_s << u"Command1"_s << Qt::Key_Escape;
        QTest::newRow("Esc on a balance slot")
            << u"balance"_s << u"Picture4(0)"_s << Qt::Key_Escape;
        QTest::newRow("Esc on the blackboard")
            << u"blackboard"_s << u"Command1"_s << Qt::Key_Escape;
        // Return on a focused box, not a button, must press nothing.
        QTest::newRow("Return on the menu's box") << u"menu"_s << u"Picture1"_s << Qt::Key_Return;
        QTest::newRow("Return on the balance box")
            << u"balance"_s << u"Picture1"_s << Qt::Key_Return;
        QTest::newRow("Return on the board") << u"blackboard"_s << u"Picture1"_s << Qt::Key_Return;
        QTest::newRow("Return on the definition box")
            << u"transposition"_s << u"Picture5"_s << Qt::Key_Return;
    }

    // Esc answers only on the transposition screen, and Enter only on a focused button.
    void keysThatPressNothing() {
        QFETCH(QString, screen);
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        OpenScreen s(screen);
        showActive(s.window);
        // Focus is set by hand and verified, since a control that refuses focus would make the key
        // land elsewhere.
        control(s.window, focus)->setFocus();
        QCOMPARE(QApplication::focusWidget(), control(s.window, focus));
        // Snapshot taken after focusing, so only the key's effect is compared.
        const auto before = revisions(*s.form);

        // Sent to the QWindow, unlike holdKey, so the key takes Qt's normal route through
        // shortcuts to the focus widget.
        QTest::keyClick(s.window.windowHandle(), key);

        QCOMPARE(s.programCalls(), 0);
        QVERIFY(revisions(*s.form) == before);
        QVERIFY(s.window.isVisible());
        // The key must neither hide nor unload the window.
        QVERIFY(!s.window.isUnloaded());
    }

    // From every control of the transposition screen, Esc reaches the session once and presses
    // Command8 there, and the screen stays open.
    void escapeOnTranspositionPressesCommand8() {
        OpenScreen s(u"transposition"_s);
        showActive(s.window);
        const core::Box& definition = s.form->box("Picture5");
        // Repeats the check from every control in the tab order, not only from Command1.
        for (const core::ControlRef& focusable : s.form->tabOrder()) {
            const QString name = QString::fromStdString(s.form->nameOf(focusable));
            // Pressing example 1 each round leaves the definition box empty, which the next line
            // makes sure of, so a filled box can only come from this round's Esc.
            QTest::mouseClick(s.window.button("Command2"), Qt::LeftButton);  // example 1
            QVERIFY(definition.runs().empty());
            control(s.window, name)->setFocus();
            // The number of inputs the session has received; one Esc must add exactly one.
            const std::size_t inputs = s.changes.size();

            QTest::keyClick(s.window.windowHandle(), Qt::Key_Escape);

            QVERIFY2(s.changes.size() == inputs + 1, qPrintable(name));
            QVERIFY2(!definition.runs().empty(), qPrintable(name));
            // Pressing Command8 through Esc must not move the focus off the control that had it.
            QCOMPARE(QApplication::focusWidget(), control(s.window, name));
        }
        // Across every round the program is never called.
        QCOMPARE(s.programCalls(), 0);
        QVERIFY(s.window.isVisible());
        QVERIFY(!s.window.isUnloaded());
    }

    // The definition button's caption does not fit on one line and breaks at its spaces.
    void definitionCaptionBreaksAtItsSpaces() {
        OpenScreen s(u"transposition"_s);
        const rt::Button* button = s.window.button("Command8");
        // The stored caption keeps its run of spaces, while the shown text breaks there into two
        // lines.
        QCOMPARE(button->caption(), u"移項とは何かを              表示する"_s);
        QCOMPARE(button->text(), u"移項とは何かを\n表示する"_s);
    }
};

// QTEST_MAIN builds the application object the widgets need; the moc include compiles the Q_OBJECT
// class declared in this file.
QTEST_MAIN(FormWindowTest)
#include "tst_form_window.moc"
