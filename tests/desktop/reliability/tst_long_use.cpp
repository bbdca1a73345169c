#include <QTest>
#include <QTimer>
#include <array>
#include <initializer_list>

#include "core/blackboard/answer_scripts.h"
#include "core/blackboard/form3.h"
#include "core/transposition/form4.h"
#include "desktop/program.h"
#include "desktop/runtime/controls.h"
#include "tests/core/support/fakes.h"
#include "tests/core/support/program_checks.h"
#include "tests/desktop/reliability/on_screen.h"

using namespace Qt::StringLiterals;

namespace {

// Eight hours of a timer event every two seconds.
constexpr int kSchoolDayTicks = 8 * 3600 / 2;
constexpr int kVisits = 1000;
// Qt fills its font, glyph and style caches during the first uses; growth is measured after.
constexpr int kWarmUpTicks = 400;
constexpr int kWarmUpVisits = 50;
constexpr qint64 kMostGrowthBytes = 1024 * 1024;

// Under AddressSanitizer freed memory waits in a quarantine of its own size, so the resident
// size says nothing there; LeakSanitizer checks the same runs when the process ends.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeMeaningful = false;
#else
constexpr bool kResidentSizeMeaningful = true;
#endif

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void press(rt::FormWindow& window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        rt::Button* button = window.button(name);
        QVERIFY2(button, name);
        button->click();
    }
}

// The lesson on show, checked after the visit's presses and painted; null if it is not the
// lesson expected.
rt::FormWindow* usedLesson(core::Lesson lesson, std::initializer_list<const char*> presses) {
    rt::FormWindow* window = reliability::shownLesson();
    if (window == nullptr || reliability::lessonOf(window->form()) != lesson) {
        return nullptr;
    }
    press(*window, presses);
    window->repaint();
    return window;
}

std::string lastLine(const core::Box& box) {
    const std::vector<core::TextLine> lines = box.lines();
    return lines.empty() ? std::string() : lines.back().text();
}

bool praises(const std::string& line) {
    for (const blackboard::Verdict verdict :
         {blackboard::Verdict::Praise1, blackboard::Verdict::Praise2,
          blackboard::Verdict::Praise3}) {
        if (line == blackboard::verdictText(verdict)) {
            return true;
        }
    }
    return false;
}

// What one visit does before it goes back to the menu, by screen. Each ends on a full answer.
void useBalance() {
    rt::FormWindow* window = usedLesson(
        core::Lesson::Balance,
        {"Command22", "Command5", "Command14", "Command21", "Command12", "Command24", "Command4"});
    QVERIFY(window);
    QCOMPARE(reliability::text(reliability::checkScreen(window->form())), QString());
    press(*window, {"Command1"});
}

void useBlackboard() {
    rt::FormWindow* window =
        usedLesson(core::Lesson::Blackboard,
                   {"Command15", "Command6", "Command9", "Command12", "Command8", "Command14"});
    QVERIFY(window);
    QCOMPARE(reliability::text(reliability::checkScreen(window->form())), QString());
    const std::string last = lastLine(window->form().box("Picture1"));
    QVERIFY2(praises(last), last.c_str());
    press(*window, {"Command1"});
}

void useTransposition() {
    rt::FormWindow* window = usedLesson(
        core::Lesson::Transposition, {"Command3", "Command5", "Command6", "Command7", "Command8"});
    QVERIFY(window);
    QCOMPARE(reliability::text(reliability::checkScreen(window->form())), QString());
    for (const char* shown : {"Picture1(1)", "Picture4(0)", "Picture5"}) {
        QVERIFY2(!window->form().box(shown).runs().empty(), shown);
    }
    press(*window, {"Command1"});
}

struct Lesson {
    const char* opener;
    void (*use)();
};

constexpr std::array<Lesson, 3> kLessons{{
    {"Command1", &useBalance},
    {"Command2", &useBlackboard},
    {"Command4", &useTransposition},
}};

// The program as it starts, with the clock in the test's hands and the menu's timer events
// raised by the test.
struct Started {
    testsupport::ManualClock clock;
    core::ServicesOverride services{core::ServiceSet{.clock = &clock}};
    desktop::Program program;

    Started() {
        reliability::stopTimers(program.menu());
        program.menu().show();
    }
};

}  // namespace

class LongUseTest : public QObject {
    Q_OBJECT

  private slots:
    // A school day of sample equations: always exactly one on show, and nothing piles up.
    void menuForADay() {
        Started started;
        rt::FormWindow& menu = started.program.menu();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const core::Box& board = menu.form().box("Picture1");
        reliability::LiveObjects warm;
        qint64 warmBytes = 0;
        for (int tick = 1; tick <= kSchoolDayTicks; ++tick) {
            QVERIFY(reliability::fireTimers(menu));
            settle();
            if (board.runs().size() != 1) {
                QFAIL(
                    qPrintable(u"tick %1 shows %2 equations"_s.arg(tick).arg(board.runs().size())));
            }
            if (const std::string wrong = reliability::checkScreen(menu.form()); !wrong.empty()) {
                QFAIL(qPrintable(u"tick %1: %2"_s.arg(tick).arg(reliability::text(wrong))));
            }
            if (tick == kWarmUpTicks) {
                warm = reliability::liveObjects();
                warmBytes = reliability::residentBytes();
            }
        }
        QCOMPARE(reliability::describe(reliability::liveObjects()), reliability::describe(warm));
        const qint64 growth = reliability::residentBytes() - warmBytes;
        qInfo("resident size grew by %lld bytes after the warm-up", growth);
        if (kResidentSizeMeaningful) {
            QVERIFY2(growth < kMostGrowthBytes, qPrintable(u"grew by %1 bytes"_s.arg(growth)));
        }
    }

    void visits_data() {
        QTest::addColumn<int>("lesson");
        QTest::newRow("balance") << 0;
        QTest::newRow("blackboard") << 1;
        QTest::newRow("transposition") << 2;
    }

    // A thousand visits from the menu leave as many objects and as much memory as a few did.
    void visits() {
        QFETCH(int, lesson);
        const Lesson& row = kLessons[static_cast<std::size_t>(lesson)];
        Started started;
        rt::FormWindow& menu = started.program.menu();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        rt::Button* opener = menu.button(row.opener);
        QVERIFY(opener);
        const reliability::LiveObjects atStart = reliability::liveObjects();
        reliability::LiveObjects warm;
        qint64 warmBytes = 0;
        for (int visit = 1; visit <= kVisits; ++visit) {
            QTimer::singleShot(0, [&row] {
                row.use();
                if (rt::FormWindow* left = reliability::shownLesson()) {
                    left->unload();  // a failed check must not leave the visit open
                }
            });
            opener->click();
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(reliability::shownLesson() == nullptr);
            started.clock.sleeps.clear();
            settle();
            if (visit == kWarmUpVisits) {
                warm = reliability::liveObjects();
                warmBytes = reliability::residentBytes();
                QCOMPARE(reliability::describe(warm), reliability::describe(atStart));
            }
        }
        QCOMPARE(reliability::describe(reliability::liveObjects()), reliability::describe(warm));
        const qint64 growth = reliability::residentBytes() - warmBytes;
        qInfo("resident size grew by %lld bytes after the warm-up", growth);
        if (kResidentSizeMeaningful) {
            QVERIFY2(growth < kMostGrowthBytes, qPrintable(u"grew by %1 bytes"_s.arg(growth)));
        }
    }
};

QTEST_MAIN(LongUseTest)
#include "tst_long_use.moc"
