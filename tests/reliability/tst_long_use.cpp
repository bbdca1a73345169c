#include <QtTest>

#include "app/menu/form1.h"
#include "balance/form2.h"
#include "blackboard/form3.h"
#include "tests/reliability/program_checks.h"
#include "tests/support/manual_clock.h"
#include "transposition/form4.h"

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

template <class S>
S* shownScreen() {
    return qobject_cast<S*>(QApplication::activeModalWidget());
}

// What one visit does before it goes back to the menu, by screen.
void useBalance() {
    Form2* form = shownScreen<Form2>();
    QVERIFY(form);
    for (rt::Button* button : {form->Command22, form->Command5, form->Command14, form->Command21,
                               form->Command12, form->Command24, form->Command4}) {
        button->click();
    }
    form->repaint();
    QCOMPARE(reliability::checkBalance(*form), QString());
    form->Command1->click();
}

void useBlackboard() {
    Form3* form = shownScreen<Form3>();
    QVERIFY(form);
    for (rt::Button* button : {form->Command15, form->Command6, form->Command9, form->Command12,
                               form->Command8, form->Command14}) {
        button->click();
    }
    form->repaint();
    QCOMPARE(reliability::checkBlackboard(*form), QString());
    form->Command1->click();
}

void useTransposition() {
    Form4* form = shownScreen<Form4>();
    QVERIFY(form);
    for (rt::Button* button :
         {form->Command3, form->Command5, form->Command6, form->Command7, form->Command8}) {
        button->click();
    }
    form->repaint();
    QCOMPARE(reliability::checkTransposition(*form), QString());
    form->Command1->click();
}

struct Lesson {
    void (Form1::*open)();
    void (*use)();
};

constexpr std::array<Lesson, 3> kLessons{{
    {&Form1::Command1_Click, &useBalance},
    {&Form1::Command2_Click, &useBlackboard},
    {&Form1::Command4_Click, &useTransposition},
}};

}  // namespace

class LongUseTest : public QObject {
    Q_OBJECT

  private slots:
    // A school day of sample equations: always exactly one on show, and nothing piles up.
    void menuForADay() {
        Form1 menu;
        menu.Timer1->stop();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        reliability::LiveObjects warm;
        qint64 warmBytes = 0;
        for (int tick = 1; tick <= kSchoolDayTicks; ++tick) {
            menu.Timer1_Timer();
            settle();
            if (menu.Picture1->runs().size() != 1) {
                QFAIL(qPrintable(
                    u"tick %1 shows %2 equations"_s.arg(tick).arg(menu.Picture1->runs().size())));
            }
            if (const QString wrong = reliability::checkMenu(menu); !wrong.isEmpty()) {
                QFAIL(qPrintable(u"tick %1: %2"_s.arg(tick).arg(wrong)));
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
        testsupport::ManualClock clock;
        rt::ServicesOverride services(&clock, nullptr);
        Form1 menu;
        menu.Timer1->stop();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const reliability::LiveObjects atStart = reliability::liveObjects();
        reliability::LiveObjects warm;
        qint64 warmBytes = 0;
        for (int visit = 1; visit <= kVisits; ++visit) {
            QTimer::singleShot(0, [&row] {
                row.use();
                if (auto* left = shownScreen<rt::Screen>()) {
                    left->unload();  // a failed check must not leave the visit open
                }
            });
            (menu.*row.open)();
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(shownScreen<rt::Screen>() == nullptr);
            clock.sleeps.clear();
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
