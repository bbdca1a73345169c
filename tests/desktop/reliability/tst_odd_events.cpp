#include <QTest>
#include <QTimer>
#include <functional>

#include "core/balance/form2.h"
#include "core/balance/pictures/balance_pictures.h"
#include "core/blackboard/form3.h"
#include "desktop/program.h"
#include "desktop/runtime/controls.h"
#include "tests/core/support/fakes.h"
#include "tests/core/support/program_checks.h"
#include "tests/desktop/reliability/on_screen.h"

using namespace Qt::StringLiterals;

namespace {

using balance::Form2;
using balance::Mode;

QString startText(Mode mode) {
    return rt::toQString(balance::modeRow(mode).startText);
}

// The program as it starts, with the clock in the test's hands so that the settling
// animation takes no time. The menu's ticks stay out of the way: nothing here waits for them.
struct Started {
    testsupport::ManualClock clock;
    core::ServicesOverride services{core::ServiceSet{.clock = &clock}};
    desktop::Program program;

    Started() {
        reliability::stopTimers(program.menu());
        program.menu().show();
    }
    ~Started() { rt::testing::resetProgramEnding(); }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    rt::FormWindow& menu() { return program.menu(); }
};

// The balance screen as the program's first screen, in its window as a visit shows it.
struct BalanceWindow {
    testsupport::ManualClock clock;
    core::ServicesOverride services{core::ServiceSet{.clock = &clock}};
    desktop::Program program{
        {.first = [](core::Shell& shell) { return menu::makeLesson(core::Lesson::Balance, shell); },
         .visit = &menu::makeLesson}};
    const Form2& form = dynamic_cast<const Form2&>(program.session().screen(0));
    rt::FormWindow& window = program.menu();

    BalanceWindow() { window.show(); }
    rt::Button* button(const char* name) const { return window.button(name); }
    QString caption() const { return reliability::text(form.box("Picture14").allText()); }
    QString check() const { return reliability::text(reliability::checkScreen(form)); }
};

// Runs `then` inside the visit that the caller is about to open.
void inNextVisit(std::function<void()> then) {
    QTimer::singleShot(0, std::move(then));
}

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

// Every control that Tab stops at, in the order Tab goes, starting after the focus.
QList<QWidget*> tabCycle(int stops) {
    QList<QWidget*> visited;
    for (int i = 0; i < stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    return visited;
}

QList<QWidget*> tabStopsOf(QWidget& window) {
    QList<QWidget*> stops;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0 && child->isVisibleTo(&window)) {
            stops << child;
        }
    }
    return stops;
}

// The keys that press the focused button: Enter (on the main block or the keypad, which sends
// it with the keypad modifier), Return and Space.
const std::pair<Qt::Key, Qt::KeyboardModifiers> kPressKeys[] = {
    {Qt::Key_Enter, Qt::NoModifier},
    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier},
};

// Enter and Space on every button Tab reaches press that button and no other; the buttons that
// leave the screen are left for the caller.
void pressEachButtonByKey(rt::FormWindow& screen) {
    QList<QObject*> pressed;
    const QObject listening;  // the connections end with this function
    for (rt::Button* button : screen.findChildren<rt::Button*>()) {
        QObject::connect(button, &QPushButton::clicked, &listening,
                         [&pressed, button] { pressed << button; });
    }
    const QList<QWidget*> stops = tabStopsOf(screen);
    QWidget* first = QApplication::focusWidget();
    const QList<QWidget*> cycle = tabCycle(static_cast<int>(stops.size()));
    QCOMPARE(cycle.last(), first);
    QCOMPARE(QSet<QWidget*>(cycle.begin(), cycle.end()),
             QSet<QWidget*>(stops.begin(), stops.end()));
    for (QWidget* stop : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stop);
        auto* button = qobject_cast<rt::Button*>(stop);
        if (button == nullptr || reliability::leaves(screen, *button)) {
            continue;
        }
        for (const auto& [key, modifiers] : kPressKeys) {
            pressed.clear();
            QTest::keyClick(button, key, modifiers);
            QCOMPARE(pressed, QList<QObject*>{button});
            QCOMPARE(QApplication::focusWidget(), button);
        }
    }
}

}  // namespace

class OddEventsTest : public QObject {
    Q_OBJECT

  private slots:
    // The window system's close arrives while the balance settles: it waits for the animation,
    // then ends the visit, and the menu releases the screen. A click the impatient pupil adds
    // after the close finds the screen gone and starts nothing more.
    void closeBalanceDuringAnimation() {
        Started started;
        QPointer<rt::FormWindow> window;
        bool unloadedEarly = false;
        QString captionAtClose;
        std::size_t sleepsAtClose = 0;
        started.clock.onSleep = [&](core::Clock::Ticks) {
            if (started.clock.sleeps.size() == 1) {
                QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
                reliability::queueClick(window->button("Command24"));
            }
            unloadedEarly |= window->isUnloaded();
        };
        inNextVisit([&] {
            window = reliability::shownLesson();
            QVERIFY(window);
            QObject::connect(window, &rt::Screen::unloaded, [&] {
                captionAtClose = reliability::text(window->form().box("Picture14").allText());
                sleepsAtClose = started.clock.sleeps.size();
            });
            QTest::mouseClick(window->button("Command23"), Qt::LeftButton);
        });
        QTest::mouseClick(started.menu().button("Command1"), Qt::LeftButton);

        QVERIFY(!unloadedEarly);
        QCOMPARE(sleepsAtClose, std::size_t{Form2::kSettlingPhases});
        QCOMPARE(started.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QCOMPARE(captionAtClose, startText(Mode::Multiply));
        QVERIFY(window.isNull());
        QVERIFY(!rt::programEnding());
        QVERIFY(started.menu().isVisible());
        QCOMPARE(reliability::shownLesson(), nullptr);
    }

    // "終了する" clicked while the balance settles ends the program once the animation is over;
    // a click queued behind it runs nothing in the ending program.
    void quitDuringAnimation() {
        Started started;
        QPointer<rt::FormWindow> window;
        QString captionAtQuit;
        std::size_t sleepsAtQuit = 0;
        started.clock.onSleep = [&](core::Clock::Ticks) {
            if (started.clock.sleeps.size() == 1) {
                reliability::queueClick(window->button("Command25"));
                reliability::queueClick(window->button("Command22"));
            }
        };
        bool menuHandlerReturned = false;
        QTimer::singleShot(0, [&] {
            inNextVisit([&] {
                window = reliability::shownLesson();
                QVERIFY(window);
                QObject::connect(window->button("Command25"), &QPushButton::clicked, [&] {
                    captionAtQuit = reliability::text(window->form().box("Picture14").allText());
                    sleepsAtQuit = started.clock.sleeps.size();
                });
                QTest::mouseClick(window->button("Command2"), Qt::LeftButton);
            });
            QTest::mouseClick(started.menu().button("Command1"), Qt::LeftButton);
            menuHandlerReturned = true;
        });
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(rt::programEnding());
        QVERIFY(menuHandlerReturned);
        QCOMPARE(sleepsAtQuit, std::size_t{Form2::kSettlingPhases});
        QCOMPARE(captionAtQuit, startText(Mode::Add));
        QCOMPARE(started.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QVERIFY(window.isNull());
        QVERIFY(!anyWindowShown());
    }

    // "終了する" inside a visit ends the whole program: every loop returns, the menu's handler
    // returns without touching the released screen, and nothing is left on show.
    void quitFromInsideAVisit() {
        Started started;
        QPointer<rt::FormWindow> window;
        bool menuHandlerReturned = false;
        QTimer::singleShot(0, [&] {
            inNextVisit([&] {
                window = reliability::shownLesson();
                QVERIFY(window);
                QTest::mouseClick(window->button("Command22"), Qt::LeftButton);
                QTest::mouseClick(window->button("Command25"), Qt::LeftButton);
            });
            QTest::mouseClick(started.menu().button("Command1"), Qt::LeftButton);
            menuHandlerReturned = true;
        });
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(rt::programEnding());
        QVERIFY(menuHandlerReturned);
        QVERIFY(window.isNull());
        QVERIFY(!anyWindowShown());
        QCOMPARE(reliability::shownLesson(), nullptr);
    }

    // Clicks and keys queued behind "メニューに戻る" reach no handler of the screen it unloaded:
    // the board keeps what it showed, and the menu is back.
    void inputAfterUnloadIsDropped() {
        Started started;
        QPointer<rt::FormWindow> window;
        int pressesAfterUnload = 0;
        std::int16_t mondaiAtEnd = -1;
        inNextVisit([&] {
            window = reliability::shownLesson();
            QVERIFY(window);
            const auto* board = dynamic_cast<const blackboard::Form3*>(&window->form());
            QVERIFY(board);
            QObject::connect(window, &QObject::destroyed,
                             [&, board] { mondaiAtEnd = board->mondaiValue(); });
            for (rt::Button* button : window->findChildren<rt::Button*>()) {
                QObject::connect(button, &QPushButton::clicked, [&, button] {
                    if (window->isUnloaded() && button != window->button("Command1")) {
                        ++pressesAfterUnload;
                    }
                });
            }
            rt::Button* problem = window->button("Command3");
            reliability::queueClick(window->button("Command1"));
            reliability::queueClick(problem);
            QCoreApplication::postEvent(
                problem, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s));
            QCoreApplication::postEvent(
                problem, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s));
        });
        QTest::mouseClick(started.menu().button("Command2"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();

        QVERIFY(window.isNull());
        QCOMPARE(pressesAfterUnload, 0);
        QCOMPARE(mondaiAtEnd, blackboard::kNoProblem);
        QVERIFY(started.menu().isVisible());
        QVERIFY(started.menu().isEnabled());
    }

    // A double click is two clicks: the second waits for the first animation, then starts the
    // mode again, and the screen ends as one press leaves it.
    void doubleClickOnStartButton() {
        BalanceWindow balance;
        // A click is handled from its release on; the handler runs before `clicked` reaches us.
        int releases = 0;
        int clicks = 0;
        rt::Button* start = balance.button("Command22");
        QObject::connect(start, &QPushButton::released, [&] { ++releases; });
        QObject::connect(start, &QPushButton::clicked, [&] { ++clicks; });
        QList<int> releasesSeenBySleeps;
        balance.clock.onSleep = [&](core::Clock::Ticks) { releasesSeenBySleeps << releases; };

        reliability::queueDoubleClick(start);
        QCoreApplication::sendPostedEvents();

        QCOMPARE(clicks, 2);
        QList<int> expected(Form2::kSettlingPhases, 1);
        expected.append(QList<int>(Form2::kSettlingPhases, 2));
        QCOMPARE(releasesSeenBySleeps, expected);
        QCOMPARE(int(balance.form.hidariKosuValue()), balance::kMostFruit);
        QCOMPARE(int(balance.form.migiKosuValue()), balance::kMostFruit);
        QCOMPARE(balance.caption(), startText(Mode::Subtract));
        QCOMPARE(balance.check(), QString());
    }

    // A pupil who holds Enter on a start button: the keyboard repeats the key while the balance
    // settles, but a held key presses the button once, as a held mouse button does and as
    // Space does, instead of queueing one five-second animation per repeat.
    void heldEnterPressesOnce() {
        BalanceWindow balance;
        constexpr int kRepeats = 5;
        rt::Button* start = balance.button("Command22");
        balance.clock.onSleep = [&](core::Clock::Ticks) {
            if (balance.clock.sleeps.size() == 1) {
                for (int i = 0; i < kRepeats; ++i) {
                    QCoreApplication::postEvent(
                        start, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier,
                                             QString(), true));
                }
                QCoreApplication::postEvent(
                    start, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
            }
        };
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        QCoreApplication::sendEvent(start, &press);
        QCoreApplication::sendPostedEvents();

        QCOMPARE(balance.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QCOMPARE(balance.caption(), startText(Mode::Subtract));
    }

    // Clicks made while the balance settles are handled after the animation, in the order they
    // were made, each seeing what the one before it left.
    void clicksQueuedDuringAnimation() {
        BalanceWindow balance;
        const std::pair<const char*, QString> queued[] = {
            {"Command5", u"left 3"_s},
            {"Command14", u"right 3"_s},
            {"Command21", u"read-out"_s},
            {"Command3", u"left 1"_s},
        };
        QStringList handled;
        for (const auto& [name, what] : queued) {
            QObject::connect(balance.button(name), &QPushButton::released, [&, what = what] {
                handled << u"%1 after %2 phases"_s.arg(what).arg(balance.clock.sleeps.size());
            });
        }
        balance.clock.onSleep = [&](core::Clock::Ticks) {
            if (balance.clock.sleeps.size() == 1) {
                for (const auto& [name, what] : queued) {
                    reliability::queueClick(balance.button(name));
                }
            }
        };

        balance.button("Command2")->click();
        QVERIFY(handled.isEmpty());
        QCoreApplication::sendPostedEvents();

        QCOMPARE(handled,
                 QStringList({u"left 3 after 10 phases"_s, u"right 3 after 10 phases"_s,
                              u"read-out after 20 phases"_s, u"left 1 after 20 phases"_s}));
        QCOMPARE(int(balance.form.hidariKosuValue()), 4);
        QCOMPARE(int(balance.form.migiKosuValue()), 3);
        QCOMPARE(balance.form.box("Picture1").picture(), balance::pictures::kRightUp);
        QVERIFY(balance.form.box("Picture15").runs().empty());
        QCOMPARE(balance.caption(), rt::toQString(balance::kAddLeftOneSuccess));
        QCOMPARE(balance.check(), QString());
    }

    // The whole program by keyboard: Tab reaches every control of each screen and comes back,
    // Enter and Space press the focused button, each lesson opens from the menu by Enter and
    // returns by Enter on "メニューに戻る", and the focus is then back on the menu.
    void tabAndEnterThroughEveryScreen() {
        Started started;
        rt::FormWindow& menu = started.menu();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::focusWidget(), menu.control("Command1"));
        const QList<QWidget*> menuStops = tabStopsOf(menu);
        const QList<QWidget*> menuCycle = tabCycle(static_cast<int>(menuStops.size()));
        QCOMPARE(menuCycle.last(), menu.control("Command1"));
        QCOMPARE(QSet<QWidget*>(menuCycle.begin(), menuCycle.end()),
                 QSet<QWidget*>(menuStops.begin(), menuStops.end()));

        const std::pair<const char*, core::Lesson> lessons[] = {
            {"Command1", core::Lesson::Balance},
            {"Command2", core::Lesson::Blackboard},
            {"Command4", core::Lesson::Transposition},
        };
        for (const auto& [openerName, lesson] : lessons) {
            QWidget* opener = menu.control(openerName);
            while (QApplication::focusWidget() != opener) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            std::optional<core::Lesson> seen;
            inNextVisit([&] {
                rt::FormWindow* screen = reliability::shownLesson();
                QVERIFY(screen);
                // Whatever happens here, the visit ends, so that a failure cannot hang the run.
                const auto leave = qScopeGuard([screen] {
                    if (QTest::currentTestFailed()) {
                        screen->unload();
                    }
                });
                seen = reliability::lessonOf(screen->form());
                // The window system activates the new window before the user's next key.
                QCoreApplication::processEvents();
                QCOMPARE(QApplication::activeWindow(), screen);
                QCOMPARE(QApplication::focusWidget(), screen->control("Command1"));
                pressEachButtonByKey(*screen);
                if (!QTest::currentTestFailed()) {
                    // The key's release falls on a screen that is gone and takes no input.
                    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Enter);
                }
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            QVERIFY(!QTest::currentTestFailed());
            QCOMPARE(seen, std::optional<core::Lesson>(lesson));
            QCOMPARE(reliability::shownLesson(), nullptr);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), opener);
        }

        while (QApplication::focusWidget() != menu.control("Command3")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(rt::programEnding());
    }
};

QTEST_MAIN(OddEventsTest)
#include "tst_odd_events.moc"
