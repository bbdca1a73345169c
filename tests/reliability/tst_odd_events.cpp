#include <QtTest>
#include <functional>

#include "app/menu/form1.h"
#include "balance/form2.h"
#include "balance/pictures/balance_pictures.h"
#include "tests/reliability/program_checks.h"
#include "tests/support/manual_clock.h"

using namespace Qt::StringLiterals;

namespace {

const QString kAddStart = u"何ものせてない状態を　ａ＝ｂとする。"_s;
const QString kMultiplyStart = u"１個ずつで釣り合う状態を　ａ＝ｂとする。"_s;
const QString kSubtractStart = u"９個のｽｲｶをのせた状態を　ａ＝ｂとする。"_s;

// The program as it starts, with the clock in the test's hands so that the settling
// animation takes no time. The menu's ticks stay out of the way: nothing here waits for them.
struct Program {
    testsupport::ManualClock clock;
    rt::ServicesOverride services{&clock, nullptr};
    Form1 menu;

    Program() {
        menu.Timer1->stop();
        menu.show();
    }
    ~Program() { rt::testing::resetProgramEnding(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

template <class S>
S* shown() {
    return qobject_cast<S*>(QApplication::activeModalWidget());
}

// Runs `then` inside the visit that the caller is about to open.
void inNextVisit(std::function<void()> then) {
    QTimer::singleShot(0, std::move(then));
}

QMouseEvent* mouse(QEvent::Type type, QWidget* widget, Qt::MouseButtons held) {
    const QPointF at = QRectF(widget->rect()).center();
    return new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
}

// A click as the window system queues it: it waits until the thread handles events again.
void queueClick(QWidget* widget) {
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonPress, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, widget, Qt::NoButton));
}

// A double click as it arrives: the second press comes with a double-click event.
void queueDoubleClick(QWidget* widget) {
    queueClick(widget);
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonPress, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonDblClick, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, widget, Qt::NoButton));
}

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

bool drawn(const rt::Box& box, pictures::Picture picture) {
    return box.hasImage() && box.image().cacheKey() == pictures::image(picture).cacheKey();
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
void pressEachButtonByKey(rt::Screen& screen, const QStringList& leaving) {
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
        if (button == nullptr || leaving.contains(button->caption())) {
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
        Program program;
        QPointer<Form2> form;
        bool unloadedEarly = false;
        QString captionAtClose;
        std::size_t sleepsAtClose = 0;
        program.clock.onSleep = [&](rt::Clock::Ticks) {
            if (program.clock.sleeps.size() == 1) {
                QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent);
                queueClick(form->Command24);
            }
            unloadedEarly |= form->isUnloaded();
        };
        inNextVisit([&] {
            form = shown<Form2>();
            QVERIFY(form);
            QObject::connect(form, &rt::Screen::unloaded, [&] {
                captionAtClose = form->Picture14->allText();
                sleepsAtClose = program.clock.sleeps.size();
            });
            QTest::mouseClick(form->Command23, Qt::LeftButton);
        });
        QTest::mouseClick(program.menu.Command1, Qt::LeftButton);

        QVERIFY(!unloadedEarly);
        QCOMPARE(sleepsAtClose, std::size_t{Form2::kSettlingPhases});
        QCOMPARE(program.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QCOMPARE(captionAtClose, kMultiplyStart);
        QVERIFY(form.isNull());
        QVERIFY(!rt::programEnding());
        QVERIFY(program.menu.isVisible());
        QCOMPARE(shown<rt::Screen>(), nullptr);
    }

    // "終了する" clicked while the balance settles ends the program once the animation is over;
    // a click queued behind it runs nothing in the ending program.
    void quitDuringAnimation() {
        Program program;
        QPointer<Form2> form;
        QString captionAtQuit;
        std::size_t sleepsAtQuit = 0;
        program.clock.onSleep = [&](rt::Clock::Ticks) {
            if (program.clock.sleeps.size() == 1) {
                queueClick(form->Command25);
                queueClick(form->Command22);
            }
        };
        bool menuHandlerReturned = false;
        QTimer::singleShot(0, [&] {
            inNextVisit([&] {
                form = shown<Form2>();
                QVERIFY(form);
                QObject::connect(form->Command25, &QPushButton::clicked, [&] {
                    captionAtQuit = form->Picture14->allText();
                    sleepsAtQuit = program.clock.sleeps.size();
                });
                QTest::mouseClick(form->Command2, Qt::LeftButton);
            });
            QTest::mouseClick(program.menu.Command1, Qt::LeftButton);
            menuHandlerReturned = true;
        });
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(rt::programEnding());
        QVERIFY(menuHandlerReturned);
        QCOMPARE(sleepsAtQuit, std::size_t{Form2::kSettlingPhases});
        QCOMPARE(captionAtQuit, kAddStart);
        QCOMPARE(program.clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QVERIFY(form.isNull());
        QVERIFY(!anyWindowShown());
    }

    // "終了する" inside a visit ends the whole program: every loop returns, the menu's handler
    // returns without touching the released screen, and nothing is left on show.
    void quitFromInsideAVisit() {
        Program program;
        QPointer<Form2> form;
        bool menuHandlerReturned = false;
        QTimer::singleShot(0, [&] {
            inNextVisit([&] {
                form = shown<Form2>();
                QVERIFY(form);
                QTest::mouseClick(form->Command22, Qt::LeftButton);
                QTest::mouseClick(form->Command25, Qt::LeftButton);
            });
            QTest::mouseClick(program.menu.Command1, Qt::LeftButton);
            menuHandlerReturned = true;
        });
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(rt::programEnding());
        QVERIFY(menuHandlerReturned);
        QVERIFY(form.isNull());
        QVERIFY(!anyWindowShown());
        QCOMPARE(shown<rt::Screen>(), nullptr);
    }

    // A double click is two clicks: the second waits for the first animation, then starts the
    // mode again, and the screen ends as one press leaves it.
    void doubleClickOnStartButton() {
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form2 form;
        form.show();
        // A click is handled from its release on; the handler runs before `clicked` reaches us.
        int releases = 0;
        int clicks = 0;
        QObject::connect(form.Command22, &QPushButton::released, [&] { ++releases; });
        QObject::connect(form.Command22, &QPushButton::clicked, [&] { ++clicks; });
        QList<int> releasesSeenBySleeps;
        clock.onSleep = [&](rt::Clock::Ticks) { releasesSeenBySleeps << releases; };

        queueDoubleClick(form.Command22);
        QCoreApplication::sendPostedEvents();

        QCOMPARE(clicks, 2);
        QList<int> expected(Form2::kSettlingPhases, 1);
        expected.append(QList<int>(Form2::kSettlingPhases, 2));
        QCOMPARE(releasesSeenBySleeps, expected);
        QCOMPARE(int(form.hidari_kosu), 9);
        QCOMPARE(int(form.migi_kosu), 9);
        QCOMPARE(form.Picture14->allText(), kSubtractStart);
        QCOMPARE(reliability::checkBalance(form), QString());
    }

    // A pupil who holds Enter on a start button: the keyboard repeats the key while the balance
    // settles, but a held key presses the button once, as a held mouse button does and as
    // Space does, instead of queueing one five-second animation per repeat.
    void heldEnterPressesOnce() {
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form2 form;
        form.show();
        constexpr int kRepeats = 5;
        clock.onSleep = [&](rt::Clock::Ticks) {
            if (clock.sleeps.size() == 1) {
                for (int i = 0; i < kRepeats; ++i) {
                    QCoreApplication::postEvent(form.Command22,
                                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter,
                                                              Qt::NoModifier, QString(), true));
                }
                QCoreApplication::postEvent(
                    form.Command22,
                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
            }
        };
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Command22, &press);
        QCoreApplication::sendPostedEvents();

        QCOMPARE(clock.sleeps.size(), std::size_t{Form2::kSettlingPhases});
        QCOMPARE(form.Picture14->allText(), kSubtractStart);
    }

    // Clicks made while the balance settles are handled after the animation, in the order they
    // were made, each seeing what the one before it left.
    void clicksQueuedDuringAnimation() {
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form2 form;
        form.show();
        const std::pair<rt::Button*, QString> queued[] = {
            {form.Command5, u"left 3"_s},
            {form.Command14, u"right 3"_s},
            {form.Command21, u"read-out"_s},
            {form.Command3, u"left 1"_s},
        };
        QStringList handled;
        for (const auto& [button, name] : queued) {
            QObject::connect(button, &QPushButton::released, [&, name = name] {
                handled << u"%1 after %2 phases"_s.arg(name).arg(clock.sleeps.size());
            });
        }
        clock.onSleep = [&](rt::Clock::Ticks) {
            if (clock.sleeps.size() == 1) {
                for (const auto& [button, name] : queued) {
                    queueClick(button);
                }
            }
        };

        form.Command2->click();
        QVERIFY(handled.isEmpty());
        QCoreApplication::sendPostedEvents();

        QCOMPARE(handled,
                 QStringList({u"left 3 after 10 phases"_s, u"right 3 after 10 phases"_s,
                              u"read-out after 20 phases"_s, u"left 1 after 20 phases"_s}));
        QCOMPARE(int(form.hidari_kosu), 4);
        QCOMPARE(int(form.migi_kosu), 3);
        QVERIFY(drawn(*form.Picture1, pictures::Picture::RightUp));
        QVERIFY(form.Picture15->runs().empty());
        QCOMPARE(form.Picture14->allText(), u"何ものせてない状態を　ａ＝ｂ とする。"_s);
        QCOMPARE(reliability::checkBalance(form), QString());
    }

    // The whole program by keyboard: Tab reaches every control of each screen and comes back,
    // Enter and Space press the focused button, each lesson opens from the menu by Enter and
    // returns by Enter on "メニューに戻る", and the focus is then back on the menu.
    void tabAndEnterThroughEveryScreen() {
        Program program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
        QCOMPARE(QApplication::focusWidget(), program.menu.Command1);
        const QList<QWidget*> menuStops = tabStopsOf(program.menu);
        const QList<QWidget*> menuCycle = tabCycle(static_cast<int>(menuStops.size()));
        QCOMPARE(menuCycle.last(), program.menu.Command1);
        QCOMPARE(QSet<QWidget*>(menuCycle.begin(), menuCycle.end()),
                 QSet<QWidget*>(menuStops.begin(), menuStops.end()));

        const QStringList leaving{u"メニューに戻る"_s, u"終了する"_s};
        const std::pair<rt::Button*, QString> lessons[] = {
            {program.menu.Command1, u"両辺加減乗除する"_s},
            {program.menu.Command2, u"等式の性質を使って"_s},
            {program.menu.Command4, u"移項の意味"_s},
        };
        for (const auto& [opener, title] : lessons) {
            while (QApplication::focusWidget() != opener) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QString seen;
            inNextVisit([&] {
                auto* screen = shown<rt::Screen>();
                QVERIFY(screen);
                // Whatever happens here, the visit ends, so that a failure cannot hang the run.
                const auto leave = qScopeGuard([screen] {
                    if (QTest::currentTestFailed()) {
                        screen->unload();
                    }
                });
                seen = screen->windowTitle();
                // The window system activates the new window before the user's next key.
                QCoreApplication::processEvents();
                QCOMPARE(QApplication::activeWindow(), screen);
                auto* first = qobject_cast<rt::Button*>(QApplication::focusWidget());
                QVERIFY(first);
                QCOMPARE(first->caption(), u"メニューに戻る"_s);
                pressEachButtonByKey(*screen, leaving);
                if (!QTest::currentTestFailed()) {
                    // The key's release falls on a screen that is gone and takes no input.
                    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Enter);
                }
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            QVERIFY(!QTest::currentTestFailed());
            QCOMPARE(seen, title);
            QCOMPARE(shown<rt::Screen>(), nullptr);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), opener);
        }

        while (QApplication::focusWidget() != program.menu.Command3) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(rt::programEnding());
    }
};

QTEST_MAIN(OddEventsTest)
#include "tst_odd_events.moc"
