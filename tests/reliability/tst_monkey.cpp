/*
 * Drives the real menu and lesson screens with a long random run of clicks and keys, and also
 * shows that the reliability checks reject states put together by hand. Monkey owns a
 * zero-interval single-shot timer whose step checks every open screen and then performs one
 * weighted random event. The manual clock's sleep hook lets it queue clicks while an animation
 * runs. run makes a new menu each time the event loop exits, until the event budget is spent or a
 * failure is recorded. Seed and event count can be set through environment variables, so a failing
 * run can be replayed.
 */
#include <QtTest>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include "app/menu/form1.h"
#include "balance/form2.h"
#include "blackboard/form3.h"
#include "tests/reliability/program_checks.h"
#include "tests/support/manual_clock.h"
#include "transposition/form4.h"

using namespace Qt::StringLiterals;

namespace {

// Used when TOUSHIKI_MONKEY_SEED is unset or is not a whole number.
constexpr quint32 kDefaultSeed = 20240401;
constexpr int kDefaultEvents = 20000;
// How many of the latest event descriptions recent_ keeps and fail prints; older ones drop off the
// front.
constexpr std::size_t kEventsShownOnFailure = 8;
// A button that ends a visit or the program is taken only at one pick in this many, so that
// visits last long enough to reach deep states.
constexpr int kLeavingOdds = 4;
// One animation in this many gets clicks queued while it runs, one to this many of them.
constexpr int kQueueingOdds = 3;
// pick(3) gives 0 to 2, so duringAnimation queues 1 to 3 clicks.
constexpr int kMostQueuedClicks = 3;

// The order is relied on: Tab, Enter, Space and Esc are values 1 to 4, so kind minus 1 indexes
// kKeyOf, and kKinds lists its rows in this order so that kKinds[kind] is the row of kind.
enum class Kind { Click, Tab, Enter, Space, Esc, Close, MenuTimer };

// weight is relative to the others; the seven weights sum to 100, so for example a click comes
// with probability 60/100.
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

// Kind value n maps to index n-1, e.g. Esc, value 4, maps to index 3, Qt::Key_Escape.
constexpr std::array<Qt::Key, 4> kKeyOf{Qt::Key_Tab, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};

// An unset variable or text that toUInt cannot read as a number gives fallback.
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
    // The clock's sleep hook captures this, so the clock must not sleep after the monkey is gone.
    // Zero interval plus single shot makes each step one turn of whichever event loop is running.
    Monkey(quint32 seed, int events, testsupport::ManualClock& clock)
        : seed_(seed), events_(events), generator_(seed) {
        clock.onSleep = [this](rt::Clock::Ticks) { duringAnimation(); };
        ticker_.setSingleShot(true);
        ticker_.setInterval(0);
        connect(&ticker_, &QTimer::timeout, this, &Monkey::step);
    }

    // Runs the program, and starts it again each time it ends, until every event is done or a
    // check fails. Returns the failure, empty when there was none.
    QString run() {
        // A failure stops the loop even with events left; otherwise a program that ended itself is
        // started again with a new menu.
        while (done_ < events_ && failure_.isEmpty()) {
            menu_ = std::make_unique<Form1>();
            // Its ticks come as events of the run, so that a seed always replays the same way.
            menu_->Timer1->stop();
            menu_->show();
            ticker_.start();
            // Returns when step or fail calls exit or the loop otherwise quits; programEnding then
            // tells whether the program ended itself, which is counted and reset so the next menu
            // starts clean.
            QApplication::exec();
            ticker_.stop();
            checkEnded();
            if (rt::programEnding()) {
                ++ends_;
                rt::testing::resetProgramEnding();
            }
            // checkEnded runs before this, while menu_ still points at the menu it compares
            // windows with.
            menu_.reset();
        }
        return failure_;
    }

    int ends() const { return ends_; }
    int queued() const { return queued_; }
    const std::map<QString, int>& visits() const { return visits_; }
    const std::map<QString, int>& pressed() const { return pressed_; }

  private:
    void step() {
        // The next turn is booked first: this event may open a visit, whose loop runs it.
        ticker_.start();
        if (QString broken = checkAll(); !broken.isEmpty()) {
            fail(broken);
            return;
        }
        // The check above runs first, so the state after the last event is checked too.
        if (done_ == events_) {
            ticker_.stop();
            QCoreApplication::exit(0);
            return;
        }
        act();
    }

    // A modal lesson screen takes the events when one is open; otherwise the menu does.
    rt::Screen* topScreen() const {
        if (auto* modal = qobject_cast<rt::Screen*>(QApplication::activeModalWidget())) {
            return modal;
        }
        return menu_.get();
    }

    // The menu is checked on every step because it stays under every visit. A top screen other
    // than lesson_ counts as a new visit, keyed by its title, and gets the opening check once.
    // lesson_ is a QPointer, so a deleted screen reads as null and the next one counts as new.
    QString checkAll() {
        if (QString wrong = reliability::checkMenu(*menu_); !wrong.isEmpty()) {
            return wrong;
        }
        rt::Screen* top = topScreen();
        if (top == menu_.get()) {
            return {};
        }
        if (top != lesson_) {
            lesson_ = top;
            ++visits_[top->windowTitle()];
            if (QString stale = reliability::checkOpening(*top); !stale.isEmpty()) {
                return stale;
            }
        }
        return reliability::checkLesson(*top);
    }

    // After the program has ended or the run has stopped, no lesson screen is left over.
    void checkEnded() {
        // fail keeps only the first failure, so a second bad window in this loop adds nothing.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<rt::Screen*>(window) != nullptr && window != menu_.get()) {
                fail(u"\"%1\" outlived its visit"_s.arg(window->windowTitle()));
            }
            if (rt::programEnding() && window->isVisible()) {
                fail(u"\"%1\" still shows after the end"_s.arg(window->windowTitle()));
            }
        }
    }

    void act() {
        ++done_;
        rt::Screen* top = topScreen();
        // Because kKinds rows follow the enum order, the row found again by kind on the next line
        // is the one picked here.
        const Kind kind = kKinds[pickKind()].kind;
        QString what = QString::fromLatin1(kKinds[static_cast<std::size_t>(kind)].name);
        switch (kind) {
            case Kind::Click: {
                rt::Button* button = pickButton(*top);
                what += u" \"%1\""_s.arg(button->caption());
                record(what, top, button);
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            case Kind::Tab:
            case Kind::Enter:
            case Kind::Space:
            case Kind::Esc: {
                // Keys go to the focused widget, or to the screen itself when nothing has focus.
                QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
                auto* button = qobject_cast<rt::Button*>(focus);
                if (button != nullptr) {
                    what += u" on \"%1\""_s.arg(button->caption());
                }
                // Only Enter and Space count as pressing the focused button; Tab and Esc are
                // recorded without a press.
                const bool presses = kind == Kind::Enter || kind == Kind::Space;
                record(what, top, presses ? button : nullptr);
                QTest::keyClick(focus, kKeyOf[static_cast<std::size_t>(kind) - 1]);
                break;
            }
            case Kind::Close: {
                record(what, top, nullptr);
                ++pressed_[u"close"_s];
                QCloseEvent close;
                // The close event goes to the native window, as one from the window system would,
                // rather than through QWidget::close.
                QCoreApplication::sendEvent(top->windowHandle(), &close);
                break;
            }
            case Kind::MenuTimer:
                record(what, top, nullptr);
                menu_->Timer1_Timer();
                break;
        }
    }

    // While the balance settles the pupil goes on clicking: the clicks wait in the queue and
    // are handled after the animation, before the next event of the run.
    void duringAnimation() {
        // phases_ counts every sleep; only sleeps 1, 1+kSettlingPhases, 1+2·kSettlingPhases and so
        // on are candidates. The short-circuit means pick draws from the generator only on those
        // sleeps, which keeps a seed's replay fixed.
        if (++phases_ % Form2::kSettlingPhases != 1 || pick(kQueueingOdds) != 0) {
            return;
        }
        rt::Screen* top = topScreen();
        const qsizetype clicks = 1 + pick(kMostQueuedClicks);
        for (qsizetype i = 0; i < clicks; ++i) {
            ++queued_;
            rt::Button* button = pickButton(*top);
            record(u"queued during the animation: click \"%1\""_s.arg(button->caption()), top,
                   button);
            // The events are posted, not sent, so they wait in the queue while the sleep returns
            // and are handled when the loop next runs.
            const QPointF at = QRectF(button->rect()).center();
            const QPointF global = button->mapToGlobal(at);
            QCoreApplication::postEvent(
                button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                        Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier));
        }
    }

    // pressedButton is null for events that press nothing; those still enter the recent list.
    void record(const QString& what, rt::Screen* top, rt::Button* pressedButton) {
        if (pressedButton != nullptr) {
            ++pressed_[pressedButton->caption()];
        }
        recent_.push_back(u"event %1 on \"%2\": %3"_s.arg(done_).arg(top->windowTitle(), what));
        if (recent_.size() > kEventsShownOnFailure) {
            recent_.pop_front();
        }
    }

    // Only the first failure is kept; later calls return at once so the message names the event
    // that first broke.
    void fail(const QString& broken) {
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
        QCoreApplication::exit(1);
    }

    // The distribution is built again on each call from the fixed weights; the result is an index
    // into kKinds.
    std::size_t pickKind() {
        std::array<int, kKinds.size()> weights{};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            weights[i] = kKinds[i].weight;
        }
        std::discrete_distribution<std::size_t> kinds(weights.begin(), weights.end());
        return kinds(generator_);
    }

    // A button whose caption is in leaving is accepted only when pick(kLeavingOdds) gives 0, one
    // time in four; otherwise another button is drawn.
    rt::Button* pickButton(const rt::Screen& top) {
        static const QStringList leaving{u"メニューに戻る"_s, u"終了する"_s, u"終　了 す る"_s};
        const QList<rt::Button*> buttons = top.findChildren<rt::Button*>();
        for (;;) {
            rt::Button* button = buttons[pick(buttons.size())];
            if (!leaving.contains(button->caption()) || pick(kLeavingOdds) == 0) {
                return button;
            }
        }
    }

    // Uniform over 0 to count-1, so count must be at least 1.
    qsizetype pick(qsizetype count) {
        return std::uniform_int_distribution<qsizetype>(0, count - 1)(generator_);
    }

    quint32 seed_;
    int events_;
    std::mt19937 generator_;
    QTimer ticker_;
    std::unique_ptr<Form1> menu_;
    // The lesson screen last seen on top, used to notice when a new visit starts.
    QPointer<rt::Screen> lesson_;
    int done_ = 0;
    int ends_ = 0;
    // Counts every sleep of the manual clock in the run; duringAnimation uses it to find the start
    // of each settling group.
    int phases_ = 0;
    int queued_ = 0;
    // Holds at most kEventsShownOnFailure descriptions, the oldest first.
    std::deque<QString> recent_;
    QString failure_;
    std::map<QString, int> visits_;
    std::map<QString, int> pressed_;
};

// A screen put into a state the program never shows, and what the checks must say about it.
struct Broken {
    const char* name;
    QString (*check)();
    const char* complaint;
};

// Each of these helpers builds a fresh screen, lets breakIt put it into the wrong state, and
// returns the matching check's text.
QString balanceAfter(const std::function<void(Form2&)>& breakIt) {
    Form2 form;
    breakIt(form);
    return reliability::checkBalance(form);
}

QString boardAfter(const std::function<void(Form3&)>& breakIt) {
    Form3 form;
    breakIt(form);
    return reliability::checkBlackboard(form);
}

QString examplesAfter(const std::function<void(Form4&)>& breakIt) {
    Form4 form;
    breakIt(form);
    return reliability::checkTransposition(form);
}

const std::array<Broken, 9> kBroken{{
    {"count past its mode",
     [] {
         return balanceAfter([](Form2& f) {
             f.Command22->click();
             f.hidari_kosu = 10;
         });
     },
     "balance counts 10 and 9"},
    {"divide count that no press reaches",
     [] {
         return balanceAfter([](Form2& f) {
             f.Command24->click();
             f.migi_kosu = 6;
         });
     },
     "balance counts 8 and 6"},
    {"fruit of an earlier count",
     [] {
         return balanceAfter([](Form2& f) {
             f.Command5->click();
             f.hidari_kosu = 2;
         });
     },
     "wrong fruit"},
    {"drawing against the counts",
     [] {
         return balanceAfter([](Form2& f) {
             f.Command5->click();
             f.Picture1->copyImageFrom(*f.Picture3);
         });
     },
     "balance shows level for counts 3 and 0"},
    {"read-out of other counts",
     [] {
         return balanceAfter([](Form2& f) {
             f.Command5->click();
             f.Command21->click();
             f.Command3->click();
             f.Picture15->newLine();
             f.Picture15->print(u"a +  3 >  b +  0"_s);
         });
     },
     "read-out"},
    {"board line in another colour",
     [] {
         return boardAfter([](Form3& f) {
             f.Picture1->setColourIndex(rt::index(rt::Colour::LightRed));
             f.Picture1->print(u"＜問１＞　χ＋２＝６"_s);
         });
     },
     "in colour 12"},
    {"board line no script writes",
     [] {
         return boardAfter([](Form3& f) {
             f.Command2->click();
             f.Picture1->print(u"　　　　χ　＝５"_s);
         });
     },
     "is no line of the scripts"},
    {"term of another example",
     [] {
         return examplesAfter([](Form4& f) {
             f.Command2->click();
             f.Picture1[1]->cls();
             f.Picture1[1]->print(u"８χ"_s);
         });
     },
     "Picture1(1) shows \"８χ\""},
    {"stale board at a new visit",
     [] {
         // A board that already had Command2 pressed must fail the check a new visit makes.
         Form3 form;
         form.Command2->click();
         return reliability::checkOpening(form);
     },
     "earlier state"},
}};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    // The checks the run relies on see states that must never show.
    void checksCatchWrongStates_data() {
        // One row per entry of kBroken, named by it, carrying the entry's index.
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < kBroken.size(); ++i) {
            QTest::newRow(kBroken[i].name) << static_cast<int>(i);
        }
    }

    void checksCatchWrongStates() {
        QFETCH(int, row);
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        const Broken& broken = kBroken[static_cast<std::size_t>(row)];
        const QString complaint = broken.check();
        // On failure the full complaint is printed, so a wrong wording is visible.
        QVERIFY2(complaint.contains(QString::fromUtf8(broken.complaint)), qPrintable(complaint));
    }

    void randomUse() {
        const quint32 seed = envNumber("TOUSHIKI_MONKEY_SEED", kDefaultSeed);
        // Events are read as unsigned and converted to int for the loop counter.
        const int events = static_cast<int>(envNumber("TOUSHIKI_MONKEY_EVENTS", kDefaultEvents));
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        QElapsedTimer elapsed;
        elapsed.start();

        Monkey monkey(seed, events, clock);
        const QString failure = monkey.run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QStringList summary;
        for (const auto& [title, count] : monkey.visits()) {
            summary << u"%1 visits of %2"_s.arg(count).arg(title);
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
            // Only runs at least as long as the default are required to reach all three lessons
            // and every way a visit can end.
            QCOMPARE(monkey.visits().size(), std::size_t{3});
            for (const QString& way :
                 {u"メニューに戻る"_s, u"close"_s, u"終了する"_s, u"終　了 す る"_s}) {
                QVERIFY2(monkey.pressed().count(way) > 0, qPrintable(way));
            }
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
