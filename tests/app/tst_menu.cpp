/*
 * Tests the menu screen Form1 and rt::visit: layout, focus and tab order, and the timer that
 * prints one random sample equation into Picture1. It also checks that a series random source
 * repeats itself, and how modal visits behave. Each visit must build a fresh screen, destroy it
 * before returning, keep the menu from taking input, and return when the program ends.
 * rt::ServicesOverride replaces the clock and random source for the length of a test.
 */
#include <QtTest>

#include "app/menu/form1.h"
#include "app/menu/sample_equations.h"
#include "tests/support/manual_clock.h"

namespace {

// A lesson screen that counts its instances and carries state a visit could leave behind.
class CountingScreen : public rt::Screen {
  public:
    // Constructions and destructions are counted in static fields that the test resets. This lets
    // it check that each visit builds one screen and destroys it before returning.
    CountingScreen() : rt::Screen(QStringLiteral("test"), 0xFFFFFFFF) { ++created; }
    ~CountingScreen() override { ++released; }
    int state = 0;
    static inline int created = 0;
    static inline int released = 0;
    // Stays -1 until a visited screen records the state it had when it opened.
    static inline int stateSeenAtOpen = -1;
};

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void layout() {
        Form1 menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("等式の性質メニュー"));
        QCOMPARE(menu.size(), QSize(792, 573));
        QCOMPARE(menu.Command3->caption(), QStringLiteral("終　了 す る"));
        QCOMPARE(menu.Label1->text(), QStringLiteral("等式の性質を考えよう"));
        QCOMPARE(menu.Picture1->geometry(), QRect(208, 112, 577, 457));
        QCOMPARE(menu.Command1->geometry(), QRect(8, 120, 297, 49));
        QCOMPARE(menu.Timer1->interval(), 2000);
        QVERIFY(menu.Timer1->isActive());
        QCOMPARE(menu.Timer1->timerType(), Qt::PreciseTimer);
        // The buttons lie above the sample box.
        const QWidgetList children = [&] {
            QWidgetList out;
            for (QObject* child : menu.children()) {
                if (auto* w = qobject_cast<QWidget*>(child)) {
                    out << w;
                }
            }
            return out;
        }();
        QVERIFY(children.indexOf(menu.Command1) > children.indexOf(menu.Picture1));
        QVERIFY(children.indexOf(menu.Command3) > children.indexOf(menu.Picture1));
        // Nothing is printed in the box until the timer first fires.
        QVERIFY(menu.Picture1->runs().empty());
    }

    void focusAndTabOrder() {
        Form1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::focusWidget(), menu.Command1);
        // Starting from Command1, each Tab moves to the next entry, and the last one wraps back to
        // Command1.
        const QList<QWidget*> order{menu.Command2, menu.Command3, menu.Picture1, menu.Command4,
                                    menu.Command1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void timerEventPrintsOneEquation() {
        // r1..r5 give colour 12, x 750, y 3250, 55 points, row 8.
        testsupport::ScriptedRandom random({0.78, 0.5, 0.5, 0.5, 0.85, 0.0, 0.0, 0.0, 0.0, 0.95});
        rt::ServicesOverride services(nullptr, &random);
        Form1 menu;
        menu.Timer1_Timer();
        QCOMPARE(random.draws, 5);
        QCOMPARE(menu.Picture1->runs().size(), std::size_t{1});
        const rt::TextRun first = menu.Picture1->runs().front();
        QCOMPARE(first.text, QStringLiteral("-３χ+１０=５χ-１４"));
        QCOMPARE(first.colourIndex, 12);
        QCOMPARE(first.x, 750);
        QCOMPARE(first.y, 3250);
        QCOMPARE(first.points, 55.0);
        QVERIFY(first.bold);

        menu.Timer1_Timer();
        QCOMPARE(random.draws, 10);
        // The second tick replaces the first equation rather than adding to it.
        QCOMPARE(menu.Picture1->runs().size(), std::size_t{1});
        const rt::TextRun second = menu.Picture1->runs().front();
        QCOMPARE(second.text, QStringLiteral("３χ-５=５χ-５"));
        QCOMPARE(second.colourIndex, 0);
        QCOMPARE(second.x, 0);
        QCOMPARE(second.y, 1500);
        QCOMPARE(second.points, 40.0);
    }

    void sameSeriesSameEquations() {
        QStringList first;
        QStringList second;
        for (QStringList* out : {&first, &second}) {
            rt::SeriesRandom series;
            rt::ServicesOverride services(nullptr, &series);
            Form1 menu;
            // With a fresh SeriesRandom each pass, fifty ticks must give identical text, position,
            // colour and size both times.
            for (int i = 0; i < 50; ++i) {
                menu.Timer1_Timer();
                const rt::TextRun run = menu.Picture1->runs().front();
                *out << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(run.text)
                            .arg(run.x)
                            .arg(run.y)
                            .arg(run.colourIndex)
                            .arg(run.points);
            }
        }
        QCOMPARE(first, second);
    }

    void visitStartsFreshAndReleases() {
        CountingScreen::created = 0;
        CountingScreen::released = 0;
        for (int visitNumber = 0; visitNumber < 2; ++visitNumber) {
            // Queued before the visit, this runs inside the visit's modal loop, when the new
            // screen is the active modal widget. It records the screen's state, marks it and
            // unloads it, which ends the visit.
            QTimer::singleShot(0, [] {
                auto* screen = qobject_cast<rt::Screen*>(QApplication::activeModalWidget());
                QVERIFY(screen != nullptr);
                auto* counting = static_cast<CountingScreen*>(screen);
                CountingScreen::stateSeenAtOpen = counting->state;
                counting->state = 42;
                counting->unload();
            });
            rt::visit<CountingScreen>();
            // Seeing 0 rather than 42 shows that the second visit got a new screen, not the first
            // one again.
            QCOMPARE(CountingScreen::stateSeenAtOpen, 0);
            QCOMPARE(CountingScreen::released, visitNumber + 1);
        }
        QCOMPARE(CountingScreen::created, 2);
    }

    void menuTakesNoInputDuringAVisit() {
        Form1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        bool menuBlocked = false;
        // This runs inside Command2's modal visit, when the active modal widget is the lesson
        // screen rather than the menu. Closing it as the title bar would ends the visit.
        QTimer::singleShot(0, [&] {
            menuBlocked = QApplication::activeModalWidget() != &menu &&
                          QApplication::activeModalWidget() != nullptr;
            QApplication::activeModalWidget()->close();  // the caption bar's close
        });
        menu.Command2_Click();
        QVERIFY(menuBlocked);
        // After the visit no modal widget remains, so the menu takes input again.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void endingFromInsideAVisitReturns() {
        // The queued endProgram runs inside the visit's modal loop, and QCoreApplication::exit
        // makes every running event loop return, that one included.
        QTimer::singleShot(0, [] { rt::endProgram(); });
        rt::visit<CountingScreen>();  // returns although the screen was never unloaded
        QVERIFY(rt::programEnding());
        rt::visit<CountingScreen>();  // no new modal loop once the program is ending
        // Clears the ending flag so it does not stay set for the rest of this test process.
        rt::testing::resetProgramEnding();
    }
};

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
