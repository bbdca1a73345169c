#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "core/shared/form.h"
#include "core/shared/layout.h"
#include "desktop/program.h"
#include "desktop/runtime/controls.h"
#include "tests/core/support/fakes.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Long enough that a busy machine does not make the player skip a phase.
constexpr std::chrono::milliseconds kPhaseLength = 100ms;
constexpr int kPhases = 4;
constexpr int kTickMs = 10;
constexpr core::FontSpec kFont{core::Face::Gothic, 12, false};

// clang-format off
constexpr std::array kLayout{
    core::button("Command1", "phases", {120, 120, 1500, 495}, kFont, 0),
    core::button("Command2", "second", {120, 720, 1500, 495}, kFont, 1),
    core::button("Command3", "third", {120, 1320, 1500, 495}, kFont, 2),
    core::box("Picture1", {1800, 120, 1500, 495}, kFont, core::kWhite, core::kBlack, core::Border::None, 3),
};
// clang-format on

// A screen whose first button starts timed phases, which show their number in the box; every
// handler, the timer's included, writes down that it ran.
class PhaseScreen final : public core::Form {
  public:
    PhaseScreen(core::Shell& shell, QStringList& log)
        : core::Form("phases", core::kWhite, kLayout, shell),
          log_(log),
          picture1_(boxNamed("Picture1")) {
        onClick("Command1", &PhaseScreen::Command1_Click);
        onClick("Command2", &PhaseScreen::Command2_Click);
        onClick("Command3", &PhaseScreen::Command3_Click);
        onTimer("Timer1", kTickMs, &PhaseScreen::Timer1_Timer);
    }

    // What the test does while phase n shows.
    void setDuringPhase(std::function<void(int phase)> during) { duringPhase_ = std::move(during); }
    // Command3 ends the program.
    void setCommand3Ends() { command3Ends_ = true; }

  private:
    void Command1_Click() {
        log_ << u"start"_s;
        startPhases(kPhases, kPhaseLength, [this](int phase) {
            log_ << u"phase %1"_s.arg(phase);
            picture1_.cls();
            picture1_.print(std::to_string(phase));
            if (duringPhase_) {
                duringPhase_(phase);
            }
        });
        afterPhases([this] { log_ << u"after"_s; });
    }
    void Command2_Click() { log_ << u"Command2"_s; }
    void Command3_Click() {
        log_ << u"Command3"_s;
        if (command3Ends_) {
            shell().endProgram();
        }
    }
    void Timer1_Timer() { log_ << u"tick"_s; }

    QStringList& log_;
    core::Box& picture1_;
    std::function<void(int)> duringPhase_;
    bool command3Ends_ = false;
};

// The phase screen as the program's first screen, in its window, on whichever clock is
// installed.
struct PhaseWindow {
    QStringList log;
    PhaseScreen* made = nullptr;
    desktop::Program program{{.first =
                                  [this](core::Shell& shell) {
                                      auto screen = std::make_unique<PhaseScreen>(shell, log);
                                      made = screen.get();
                                      return screen;
                                  },
                              .visit = &menu::makeLesson}};
    PhaseScreen& form = *made;
    rt::FormWindow& window = program.menu();

    PhaseWindow() {
        QObject::connect(&window, &rt::Screen::unloaded, [this] { log << u"unloaded"_s; });
        window.show();
    }
    // Closing the first screen ended the program; the next test runs event loops again.
    ~PhaseWindow() {
        if (rt::programEnding()) {
            rt::testing::resetProgramEnding();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
    }
    PhaseWindow(const PhaseWindow&) = delete;
    PhaseWindow& operator=(const PhaseWindow&) = delete;

    void stopTimers() {
        for (QTimer* timer : window.timers()) {
            timer->stop();
        }
    }

    // The entries from the first `from` to the first `to` after it, both left out; to the end
    // if there is no `to`.
    QStringList between(const QString& from, const QString& to = {}) const {
        const qsizetype first = log.indexOf(from);
        if (first < 0) {
            return {};
        }
        const qsizetype last = to.isEmpty() ? log.size() : log.indexOf(to, first + 1);
        return log.mid(first + 1, (last < 0 ? log.size() : last) - first - 1);
    }

    QStringList phasesShown() const {
        QStringList shown;
        for (int phase = 0; phase < kPhases; ++phase) {
            shown << u"phase %1"_s.arg(phase);
        }
        return shown;
    }
};

QMouseEvent* mouse(QEvent::Type type, QWidget* widget, Qt::MouseButtons held) {
    const QPointF at = QRectF(widget->rect()).center();
    return new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
}

// A click as the window system queues it: it waits until the thread handles events again.
void queueClick(QWidget* widget) {
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonPress, widget, Qt::LeftButton));
    QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, widget, Qt::NoButton));
}

// Writes down into the log when a window is painted or resized, with its size.
class WindowEvents final : public QObject {
  public:
    WindowEvents(QWidget& window, QString name, QStringList& log)
        : name_(std::move(name)), log_(log) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint) {
            log_ << u"%1 painted at %2x%3"_s.arg(name_).arg(window->width()).arg(window->height());
        }
        return false;
    }

  private:
    QString name_;
    QStringList& log_;
};

}  // namespace

// Timed phases on the desktop: with the system clock the thread waits in an event loop that
// repaints every window and holds back whatever would run a handler of the program; with any
// other clock it sleeps on that clock, once a phase.
class PhaseLoopTest : public QObject {
    Q_OBJECT

  private slots:
    // A click queued as the window system queues it, a key sent straight to a button, a close
    // from the caption bar and the ticks of the screen's timer reach no handler while the
    // phases play; afterwards they run in the order they came, the ticks that fell due
    // meanwhile as one.
    void inputClosesAndTicksWaitForThePhases() {
        PhaseWindow screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.form.setDuringPhase([&](int phase) {
            if (phase == 0) {
                queueClick(screen.window.button("Command2"));
            } else if (phase == 1) {
                QTest::keyClick(screen.window.button("Command3"), Qt::Key_Space);
            } else if (phase == 2) {
                QCoreApplication::postEvent(screen.window.windowHandle(), new QCloseEvent);
            }
        });

        QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);

        QCOMPARE(screen.between(u"start"_s, u"after"_s), screen.phasesShown());
        QVERIFY(!screen.window.isUnloaded());
        QTRY_VERIFY(screen.window.isUnloaded());
        screen.stopTimers();
        QCOMPARE(screen.between(u"after"_s, u"unloaded"_s),
                 QStringList({u"Command2"_s, u"tick"_s, u"Command3"_s}));
    }

    // Every other window repaints while the phases play: one resized, and one shown, as a
    // window that the moving screen uncovers is exposed.
    void otherWindowsRepaintDuringThePhases() {
        PhaseWindow screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.stopTimers();
        QWidget resized;
        resized.resize(200, 100);
        resized.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resized));
        QWidget uncovered;
        uncovered.resize(150, 80);
        const WindowEvents resizedEvents(resized, u"resized"_s, screen.log);
        const WindowEvents uncoveredEvents(uncovered, u"uncovered"_s, screen.log);
        screen.form.setDuringPhase([&](int phase) {
            if (phase == 0) {
                resized.resize(300, 150);
                uncovered.show();
            }
        });

        QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);

        const QStringList during = screen.between(u"phase 0"_s, u"phase 1"_s);
        QVERIFY2(during.contains(u"resized painted at 300x150"_s), qPrintable(during.join(u", ")));
        QVERIFY2(during.contains(u"uncovered painted at 150x80"_s), qPrintable(during.join(u", ")));
    }

    // "終了する" clicked while the phases play ends the program once they are over; the click
    // queued behind it reaches no handler of the ending program.
    void endingFromAHeldClick() {
        PhaseWindow screen;
        screen.form.setCommand3Ends();
        screen.form.setDuringPhase([&](int phase) {
            if (phase == 0) {
                queueClick(screen.window.button("Command3"));
                queueClick(screen.window.button("Command2"));
            }
        });
        QTimer::singleShot(
            0, [&] { QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton); });

        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(rt::programEnding());
        QCOMPARE(screen.between(u"start"_s, u"after"_s), screen.phasesShown());
        QStringList afterwards = screen.between(u"after"_s);
        afterwards.removeAll(u"tick"_s);
        QCOMPARE(afterwards, QStringList{u"Command3"_s});
        QVERIFY(!screen.window.isVisible());
    }

    // The event loops being left while the phases play (the program ends from elsewhere) stop
    // the waiting: the rest of the phases and what follows them run at once.
    void leavingTheLoopsPlaysTheRestAtOnce() {
        PhaseWindow screen;
        screen.form.setDuringPhase([](int phase) {
            if (phase == 1) {
                rt::endProgram();
            }
        });
        QElapsedTimer elapsed;
        std::chrono::milliseconds played{};
        QTimer::singleShot(0, [&] {
            elapsed.start();
            QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);
            played = std::chrono::milliseconds(elapsed.elapsed());
        });

        QCOMPARE(QApplication::exec(), 0);

        QCOMPARE(screen.between(u"start"_s, u"after"_s), screen.phasesShown());
        QVERIFY(screen.log.contains(u"after"_s));
        QVERIFY2(played >= kPhaseLength, qPrintable(QString::number(played.count())));
        QVERIFY2(played < kPhaseLength * (kPhases - 1),
                 qPrintable(QString::number(played.count())));
    }

    // Each phase shows when its time from the press has come, never before; the phases after
    // it count from the same start, so waiting does not add up.
    void phasesShowAtTheirTimes() {
        PhaseWindow screen;
        screen.stopTimers();
        QElapsedTimer sincePress;
        QList<qint64> shownAt;
        screen.form.setDuringPhase([&](int) { shownAt << sincePress.elapsed(); });

        sincePress.start();
        QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);
        const qint64 total = sincePress.elapsed();

        QCOMPARE(shownAt.size(), kPhases);
        const auto length = static_cast<qint64>(kPhaseLength.count());
        for (int phase = 0; phase < kPhases; ++phase) {
            QVERIFY2(shownAt[phase] >= phase * length,
                     qPrintable(u"phase %1 at %2 ms"_s.arg(phase).arg(shownAt[phase])));
        }
        QVERIFY2(total >= kPhases * length, qPrintable(QString::number(total)));
        QVERIFY2(total < (kPhases + 1) * length, qPrintable(QString::number(total)));
    }

    // A test's clock keeps time itself: one sleep a phase, to each phase's deadline, and no
    // event handled meanwhile. A click that reaches the core during a sleep waits in the core
    // and plays its phases afterwards, counted from the end of the first run.
    void otherClocksSleepOncePerPhase() {
        testsupport::ManualClock clock;
        const core::ServicesOverride services({.clock = &clock});
        PhaseWindow screen;
        screen.stopTimers();
        clock.onSleep = [&](core::Clock::Ticks) {
            if (clock.sleeps.size() == 1) {
                QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);
                queueClick(screen.window.button("Command2"));
            }
        };

        QTest::mouseClick(screen.window.button("Command1"), Qt::LeftButton);

        std::vector<core::Clock::Ticks> deadlines;
        for (int phase = 1; phase <= 2 * kPhases; ++phase) {
            deadlines.push_back(kPhaseLength * phase);
        }
        QCOMPARE(clock.sleeps, deadlines);
        QStringList twoRuns{u"start"_s};
        twoRuns << screen.phasesShown() << u"after"_s << u"start"_s << screen.phasesShown()
                << u"after"_s;
        QCOMPARE(screen.log, twoRuns);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(screen.log.last(), u"Command2"_s);
    }
};

QTEST_MAIN(PhaseLoopTest)
#include "tst_phase_loop.moc"
