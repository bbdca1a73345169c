/*
 * Soak tests for random use of the program. Monkey feeds the program seeded random clicks, keys,
 * window closes and menu-timer firings, one per event-loop turn, and checks every open screen
 * after each event. It starts a fresh program whenever one ends. The manual clock calls back into
 * Monkey while animations sleep, so extra clicks can be queued during them. A second test corrupts
 * single screens built alone on a session and shows that each check reports the corruption.
 */
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "core/balance/form2.h"
#include "core/balance/pictures/balance_pictures.h"
#include "core/blackboard/form3.h"
#include "core/menu/form1.h"
#include "core/menu/sample_equations.h"
#include "core/transposition/form4.h"
#include "desktop/program.h"
#include "desktop/runtime/controls.h"
#include "tests/core/support/fakes.h"
#include "tests/core/support/program_checks.h"
#include "tests/desktop/reliability/on_screen.h"

using namespace Qt::StringLiterals;

namespace {

// Used when TOUSHIKI_MONKEY_SEED is unset or not a number.
constexpr quint32 kDefaultSeed = 20240401;
constexpr int kDefaultEvents = 20000;
// The failure message keeps only this many of the most recent events.
constexpr std::size_t kEventsShownOnFailure = 8;
// A button that ends a visit or the program is taken only at one pick in this many, so that
// visits last long enough to reach deep states.
constexpr int kLeavingOdds = 4;
// One animation in this many gets clicks queued while it runs, one to this many of them.
constexpr int kQueueingOdds = 3;
// duringAnimation queues between one and this many clicks.
constexpr int kMostQueuedClicks = 3;

// act relies on this order. It looks up kKinds by the enum value, and it looks up kKeyOf by the
// value minus one, so Tab to Esc must stay at values 1 to 4.
enum class Kind { Click, Tab, Enter, Space, Esc, Close, MenuTimer };

struct KindRow {
    Kind kind;
    int weight;
    const char* name;
};

// How often each kind of event comes, out of the sum of the weights.
constexpr std::array<KindRow, 7> kKinds{{
    {Kind::Click, 60, "click"},
    {Kind::Tab, 12, "Tab"},
    {Kind::Enter, 7, "Enter"},
    {Kind::Space, 7, "Space"},
    {Kind::Esc, 5, "Esc"},
    {Kind::Close, 2, "close the window"},
    {Kind::MenuTimer, 7, "menu timer"},
}};

// With Tab as 1, Tab maps to index 0 and Esc (value 4) to index 3.
constexpr std::array<Qt::Key, 4> kKeyOf{Qt::Key_Tab, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};

// Every way a visit or the program can end.
enum class Way { BackToMenu, QuitInLesson, QuitOnMenu, Close };
// Both the summary and the coverage check at the end of randomUse read this table.
constexpr std::array<std::pair<Way, const char*>, 4> kWays{{
    {Way::BackToMenu, "back to the menu"},
    {Way::QuitInLesson, "quit from the balance"},
    {Way::QuitOnMenu, "quit from the menu"},
    {Way::Close, "close a window"},
}};

// An unset or non-numeric variable makes toUInt fail, and the fallback is returned.
quint32 envNumber(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Drives the whole program with random clicks and keys, one event per turn of the event loop,
// and checks after every event that each open screen shows a state the program allows. The
// lesson buttons open real modal visits, so later events run inside the visit's own loop.
class Monkey : public QObject {
  public:
    // The clock's onSleep hook runs duringAnimation on every sleep, so the clock must outlive the
    // Monkey. A zero-interval single-shot ticker makes each step a separate turn of whichever
    // event loop is running.
    Monkey(quint32 seed, int events, testsupport::ManualClock& clock)
        : seed_(seed), events_(events), generator_(seed) {
        clock.onSleep = [this](core::Clock::Ticks) { duringAnimation(); };
        ticker_.setSingleShot(true);
        ticker_.setInterval(0);
        connect(&ticker_, &QTimer::timeout, this, &Monkey::step);
    }

    // Runs the program, and starts it again each time it ends, until every event is done or a
    // check fails. Returns the failure, empty when there was none.
    QString run() {
        // Each pass builds one program and runs it until it ends, the events run out, or a failure
        // stops it.
        while (done_ < events_ && failure_.isEmpty()) {
            program_ = std::make_unique<desktop::Program>();
            // Its ticks come as events of the run, so that a seed always replays the same way.
            reliability::stopTimers(menu());
            menu().show();
            ticker_.start();
            // Returns when step or fail calls exit, or when the program itself ends.
            QApplication::exec();
            ticker_.stop();
            // Runs before program_ is reset, so menu() still refers to a live window.
            checkEnded();
            if (rt::programEnding()) {
                ++ends_;
                // Clears the ending flag so the next program does not start as already ending.
                rt::testing::resetProgramEnding();
            }
            program_.reset();
        }
        return failure_;
    }

    int ends() const { return ends_; }
    int queued() const { return queued_; }
    const std::map<QString, int>& visits() const { return visits_; }
    int taken(Way way) const {
        const auto found = ways_.find(way);
        return found == ways_.end() ? 0 : found->second;
    }

  private:
    rt::FormWindow& menu() { return program_->menu(); }

    void step() {
        // The next turn is booked first: this event may open a visit, whose loop runs it.
        ticker_.start();
        // The check comes before the next act, so it sees the result of the previous event and of
        // any clicks queued during it. On the turn where done_ reaches events_, the last event is
        // checked before exit.
        if (QString broken = checkAll(); !broken.isEmpty()) {
            fail(broken);
            return;
        }
        if (done_ == events_) {
            ticker_.stop();
            QCoreApplication::exit(0);
            return;
        }
        act();
    }

    // Picks the modal lesson if one is open, otherwise the menu.
    rt::FormWindow* topScreen() {
        if (rt::FormWindow* lesson = reliability::shownLesson()) {
            return lesson;
        }
        return &menu();
    }

    QString checkAll() {
        // The menu is checked on every turn, even while a lesson is modal over it.
        if (const std::string wrong = reliability::checkScreen(menu().form()); !wrong.empty()) {
            return reliability::text(wrong);
        }
        rt::FormWindow* top = topScreen();
        if (top == &menu()) {
            return {};
        }
        // lesson_ is a QPointer and turns null once the previous visit's window is destroyed. A
        // new lesson window therefore always differs from it, is counted once, and is checked for
        // its opening state.
        if (top != lesson_) {
            lesson_ = top;
            ++visits_[top->windowTitle()];
            if (QString stale = reliability::checkOpening(*top); !stale.isEmpty()) {
                return stale;
            }
        }
        return reliability::text(reliability::checkScreen(top->form()));
    }

    // After the program has ended or the run has stopped, no lesson screen is left over.
    void checkEnded() {
        // Any FormWindow other than the menu is a leftover. After the program has ended, any
        // top-level widget that is still visible is a failure as well.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<rt::FormWindow*>(window) != nullptr && window != &menu()) {
                fail(u"\"%1\" outlived its visit"_s.arg(window->windowTitle()));
            }
            if (rt::programEnding() && window->isVisible()) {
                fail(u"\"%1\" still shows after the end"_s.arg(window->windowTitle()));
            }
        }
    }

    void act() {
        // Incremented before recording, so event numbers in the log start at 1.
        ++done_;
        rt::FormWindow* top = topScreen();
        const Kind kind = kKinds[pickKind()].kind;
        // The name is looked up by the enum value, which equals the index pickKind returned only
        // because kKinds follows the enum order.
        QString what = QString::fromLatin1(kKinds[static_cast<std::size_t>(kind)].name);
        switch (kind) {
            case Kind::Click: {
                rt::Button* button = pickButton(*top);
                what += u" \"%1\""_s.arg(button->caption());
                record(what, *top, button);
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            case Kind::Tab:
            case Kind::Enter:
            case Kind::Space:
            case Kind::Esc: {
                // With no focus widget, the key goes to the window itself.
                QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
                auto* button = qobject_cast<rt::Button*>(focus);
                if (button != nullptr) {
                    what += u" on \"%1\""_s.arg(button->caption());
                }
                // Only Enter and Space press the focused button, so only they can count as a way
                // of leaving. Tab and Esc record no button.
                const bool presses = kind == Kind::Enter || kind == Kind::Space;
                record(what, *top, presses ? button : nullptr);
                QTest::keyClick(focus, kKeyOf[static_cast<std::size_t>(kind) - 1]);
                break;
            }
            case Kind::Close: {
                record(what, *top, nullptr);
                ++ways_[Way::Close];
                // The close event is sent straight to the native window, as the window system's
                // close button would send it.
                QCloseEvent close;
                QCoreApplication::sendEvent(top->windowHandle(), &close);
                break;
            }
            case Kind::MenuTimer:
                record(what, *top, nullptr);
                if (!reliability::fireTimers(menu())) {
                    fail(u"the menu's timer could not be raised"_s);
                }
                break;
        }
    }

    // While the balance settles the pupil goes on clicking: the clicks wait in the queue and
    // are handled after the animation, before the next event of the run.
    void duringAnimation() {
        // Queuing is considered only on sleeps 1, 1+k, 1+2k and so on, where k is kSettlingPhases.
        // Then it happens one time in kQueueingOdds. The random draw happens only on those sleeps,
        // which keeps replays of a seed identical.
        if (++phases_ % balance::Form2::kSettlingPhases != 1 || pick(kQueueingOdds) != 0) {
            return;
        }
        rt::FormWindow* top = topScreen();
        // pick(3) yields 0 to 2, so this queues 1 to 3 clicks.
        const qsizetype clicks = 1 + pick(kMostQueuedClicks);
        for (qsizetype i = 0; i < clicks; ++i) {
            ++queued_;
            rt::Button* button = pickButton(*top);
            record(u"queued during the animation: click \"%1\""_s.arg(button->caption()), *top,
                   button);
            // The click is posted rather than sent, so it waits until the loop resumes after the
            // animation.
            reliability::queueClick(button);
        }
    }

    void record(const QString& what, const rt::FormWindow& top, const rt::Button* pressed) {
        // A leaving press on the menu is QuitOnMenu. Command1 in a lesson is BackToMenu. Any other
        // leaving button, which is Command25 in Balance, is QuitInLesson. Queued clicks count too.
        if (pressed != nullptr && reliability::leaves(top, *pressed)) {
            const bool onMenu = !reliability::lessonOf(top.form());
            ++ways_[onMenu                                   ? Way::QuitOnMenu
                    : pressed->objectName() == u"Command1"_s ? Way::BackToMenu
                                                             : Way::QuitInLesson];
        }
        // recent_ keeps only the last kEventsShownOnFailure entries, oldest first.
        recent_.push_back(u"event %1 on \"%2\": %3"_s.arg(done_).arg(top.windowTitle(), what));
        if (recent_.size() > kEventsShownOnFailure) {
            recent_.pop_front();
        }
    }

    void fail(const QString& broken) {
        // Only the first failure is kept, so later checks cannot overwrite it.
        if (!failure_.isEmpty()) {
            return;
        }
        QStringList lines{
            u"seed %1 (replay with TOUSHIKI_MONKEY_SEED=%1), after event %2: %3"_s.arg(seed_)
                .arg(done_)
                .arg(broken),
            u"the last events:"_s};
        lines.append(QStringList(recent_.begin(), recent_.end()));
        failure_ = lines.join(u"\n  "_s);
        ticker_.stop();
        // Exit code 1 ends exec and leaves run's loop, because failure_ is no longer empty.
        QCoreApplication::exit(1);
    }

    std::size_t pickKind() {
        // The weights add up to 100, so a click comes 60 times in 100, Tab 12 times, and a window
        // close 2 times.
        std::array<int, kKinds.size()> weights{};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            weights[i] = kKinds[i].weight;
        }
        std::discrete_distribution<std::size_t> kinds(weights.begin(), weights.end());
        return kinds(generator_);
    }

    rt::Button* pickButton(const rt::FormWindow& top) {
        const QList<rt::Button*> buttons = top.findChildren<rt::Button*>();
        for (;;) {
            // Non-leaving buttons are always accepted. A leaving button is kept only one time in
            // kLeavingOdds, otherwise the loop draws again.
            rt::Button* button = buttons[pick(buttons.size())];
            if (!reliability::leaves(top, *button) || pick(kLeavingOdds) == 0) {
                return button;
            }
        }
    }

    qsizetype pick(qsizetype count) {
        // The range is inclusive, giving 0 to count-1.
        return std::uniform_int_distribution<qsizetype>(0, count - 1)(generator_);
    }

    quint32 seed_;
    int events_;
    std::mt19937 generator_;
    QTimer ticker_;
    std::unique_ptr<desktop::Program> program_;
    // Remembers the lesson window already counted and checked, so each visit is checked for its
    // opening only once.
    QPointer<rt::FormWindow> lesson_;
    int done_ = 0;
    int ends_ = 0;
    // Counts every sleep of the manual clock across all programs of the run.
    int phases_ = 0;
    int queued_ = 0;
    std::deque<QString> recent_;
    QString failure_;
    std::map<QString, int> visits_;
    std::map<Way, int> ways_;
};

// A core screen on its own, the first of a session, its settling played at once on a manual
// clock.
template <class F>
struct Alone {
    // Members initialise in declaration order. The clock exists first, the override installs it,
    // then the session starts and the first screen is taken from it.
    testsupport::ManualClock clock;
    core::ServicesOverride services{core::ServiceSet{.clock = &clock}};
    core::Session session{{.first = [](core::Shell& shell) { return std::make_unique<F>(shell); },
                           .visit = &menu::makeLesson}};
    const core::ScreenId id = session.start().opened.at(0);
    const F& form = dynamic_cast<const F&>(session.screen(0));

    explicit Alone(std::initializer_list<core::Text> presses = {}) {
        for (const core::Text name : presses) {
            // After each press, the clock jumps to each due time and the session advances, until
            // nothing is due. This plays any settling to its end.
            session.click(id, form.buttonIndex(name), clock.monotonic());
            while (const auto due = session.nextDue()) {
                clock.sleepUntil(*due);
                session.advance(clock.monotonic());
            }
        }
    }
    // Fires the screen's timer 0 at the current clock time.
    void tick() { session.tick(id, 0, clock.monotonic()); }
    auto state() const { return reliability::stateOf(form); }
};

// A screen put into a state the program never shows, and what the checks must say about it.
struct Broken {
    const char* name;
    std::string (*check)();
    // The check's message only has to contain this text.
    const char* complaint;
};

// Each entry builds a screen alone, changes one part of its state, and returns what the matching
// check says about it.
const std::array<Broken, 11> kBroken{{
    {"two equations on the menu",
     [] {
         Alone<menu::Form1> alone;
         // After one tick the menu shows one equation, and the print below adds a second.
         alone.tick();
         auto state = alone.state();
         state.Picture1.print(menu::sampleEquation(0));
         return reliability::checkMenu(state);
     },
     "menu shows 2 equations at once"},
    {"count past its mode",
     [] {
         auto state = Alone<balance::Form2>({"Command22"}).state();
         // Sets the count one above kMostFruit.
         state.hidari_kosu = balance::kMostFruit + 1;
         return reliability::checkBalance(state);
     },
     "balance counts 10 and 9"},
    {"divide count that no press reaches",
     [] {
         auto state = Alone<balance::Form2>({"Command24"}).state();
         // Sets a count that the press sequence never produces.
         state.migi_kosu = 6;
         return reliability::checkBalance(state);
     },
     "balance counts 8 and 6"},
    {"fruit of an earlier count",
     [] {
         auto state = Alone<balance::Form2>({"Command5"}).state();
         state.hidari_kosu = 2;
         return reliability::checkBalance(state);
     },
     "wrong fruit"},
    {"drawing against the counts",
     [] {
         auto state = Alone<balance::Form2>({"Command5"}).state();
         state.drawing = balance::pictures::kLevel;
         return reliability::checkBalance(state);
     },
     "balance shows level for counts 3 and 0"},
    {"read-out of other counts",
     [] {
         auto state = Alone<balance::Form2>({"Command5", "Command21", "Command3"}).state();
         // Adds a read-out line for counts that differ from those on show.
         state.Picture15.newLine();
         state.Picture15.print(balance::readOut(balance::Mode::Add, 3, 0).line());
         return reliability::checkBalance(state);
     },
     "read-out"},
    {"caption of another mode",
     [] {
         auto state = Alone<balance::Form2>({"Command22"}).state();
         state.Picture14.cls();
         state.Picture14.print(balance::modeRow(balance::Mode::Add).startText);
         return reliability::checkBalance(state);
     },
     "caption"},
    {"board line in another colour",
     [] {
         auto state = Alone<blackboard::Form3>().state();
         // The line is printed in a colour the scripts do not use.
         state.Picture1.setColourIndex(core::index(core::Colour::LightRed));
         state.Picture1.print(blackboard::problemLine(1));
         return reliability::checkBlackboard(state);
     },
     "in colour 12"},
    {"board line no script writes",
     [] {
         auto state = Alone<blackboard::Form3>({"Command2"}).state();
         state.Picture1.print("　　　　χ　＝５");
         return reliability::checkBlackboard(state);
     },
     "is no line of the scripts"},
    {"term of another example",
     [] {
         auto state = Alone<transposition::Form4>({"Command2"}).state();
         state.Picture1[1].cls();
         // Writes the second example's term into the first example's box.
         state.Picture1[1].print(transposition::kExamples[1].row[1]);
         return reliability::checkTransposition(state);
     },
     "Picture1(1) shows \"８χ\""},
    {"stale board at a new visit",
     [] { return reliability::checkOpening(Alone<blackboard::Form3>({"Command2"}).form); },
     "earlier state"},
}};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    // The checks the run relies on see states that must never show.
    void checksCatchWrongStates_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < kBroken.size(); ++i) {
            // Each row is named after its broken state and carries its index into kBroken.
            QTest::newRow(kBroken[i].name) << static_cast<int>(i);
        }
    }

    void checksCatchWrongStates() {
        QFETCH(int, row);
        const Broken& broken = kBroken[static_cast<std::size_t>(row)];
        const QString complaint = reliability::text(broken.check());
        // On failure, the message shows the full complaint the check produced.
        QVERIFY2(complaint.contains(QString::fromUtf8(broken.complaint)), qPrintable(complaint));
    }

    void randomUse() {
        // The seed and the event count can both be set in the environment, so a failing seed can
        // be replayed.
        const quint32 seed = envNumber("TOUSHIKI_MONKEY_SEED", kDefaultSeed);
        const int events = static_cast<int>(envNumber("TOUSHIKI_MONKEY_EVENTS", kDefaultEvents));
        testsupport::ManualClock clock;
        core::SeriesRandom series;
        // The manual clock and the random series stay installed for every program the Monkey
        // starts.
        core::ServicesOverride services({.clock = &clock, .random = &series});
        QElapsedTimer elapsed;
        elapsed.start();

        Monkey monkey(seed, events, clock);
        const QString failure = monkey.run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QStringList summary;
        for (const auto& [title, count] : monkey.visits()) {
            summary << u"%1 visits of %2"_s.arg(count).arg(title);
        }
        for (const auto& [way, name] : kWays) {
            summary << u"%1: %2"_s.arg(QString::fromLatin1(name)).arg(monkey.taken(way));
        }
        qInfo().noquote() << u"seed %1: %2 events and %3 clicks queued during animations in %4 "
                             "ms, %5 program ends; %6"_s.arg(seed)
                                 .arg(events)
                                 .arg(monkey.queued())
                                 .arg(elapsed.elapsed())
                                 .arg(monkey.ends())
                                 .arg(summary.join(u", "_s));

        // The run must have gone everywhere a visit can end.
        if (events >= kDefaultEvents) {
            QCOMPARE(monkey.visits().size(), std::size_t{3});
            for (const auto& [way, name] : kWays) {
                QVERIFY2(monkey.taken(way) > 0, name);
            }
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
