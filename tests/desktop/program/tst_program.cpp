#include <QTest>
#include <QTimer>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "desktop/program.h"
#include "tests/desktop/support/screens.h"

using desktoptest::control;
using namespace Qt::StringLiterals;

namespace {

// Enough light red pixels for a whole sample equation, not a stray dot.
constexpr int kMinSamplePixels = 100;

// Every box as a fresh screen shows it: its text and its picture.
bool asOpened(const QString& screen, const core::Form& form) {
    core::Session fresh({.first = desktoptest::screenNamed(screen), .visit = &menu::makeLesson});
    fresh.start();
    for (const core::Box& box : fresh.screen(0).boxes()) {
        const core::Box& shown = form.box(box.name());
        if (shown.allText() != box.allText() || shown.picture() != box.picture()) {
            return false;
        }
    }
    return true;
}

QPoint centreInWindow(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

// The lesson window that a visit has open, found whether or not it is modal.
rt::FormWindow* openLesson(const rt::FormWindow& menu, const QWidget* besides = nullptr) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* lesson = qobject_cast<rt::FormWindow*>(window);
        if (lesson != nullptr && lesson != &menu && lesson != besides && lesson->isVisible()) {
            return lesson;
        }
    }
    return nullptr;
}

// Closes a window as its caption bar's close button does.
void closeFromCaptionBar(QWidget* window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Writes down the picture a box shows each time its surface is painted.
class PicturePaints final : public QObject {
  public:
    explicit PicturePaints(rt::BoxView* view) : model_(view->model()) {
        view->container()->installEventFilter(this);
    }
    const std::vector<core::Picture>& painted() const { return painted_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.push_back(model_.picture());
        }
        return false;
    }

  private:
    const core::Box& model_;
    std::vector<core::Picture> painted_;
};

// Counts the lesson windows that are shown while it lives.
class LessonShows final : public QObject {
  public:
    explicit LessonShows(const rt::FormWindow& menu) : menu_(menu) {
        qApp->installEventFilter(this);
    }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched != &menu_ &&
            qobject_cast<rt::FormWindow*>(watched) != nullptr) {
            ++count_;
        }
        return false;
    }

  private:
    const rt::FormWindow& menu_;
    int count_ = 0;
};

// The program ended inside this test process; later tests run event loops again.
void resetAfterEnding() {
    rt::testing::resetProgramEnding();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

}  // namespace

// The program on the desktop: the menu's window and timer, modal lesson visits, the settling
// animation inside a visit, and ending.
class ProgramTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

  private slots:
    void init() {
        services_.clock.sleeps.clear();
        services_.clock.onSleep = {};
    }

    void cleanup() {
        if (rt::programEnding()) {
            resetAfterEnding();
        }
    }

    // The menu's timer fires every two seconds, precisely, from the start; each event prints
    // one sample equation through the core, and the box shows it.
    void menuTimerPrintsThroughTheCore() {
        // Colour 12 (light red), x 750, y 3250, 55 points, row 8.
        testsupport::ScriptedRandom random({0.78, 0.5, 0.5, 0.5, 0.85});
        core::ServicesOverride draws({.random = &random});
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        QCOMPARE(menu.timers().size(), std::size_t{1});
        QTimer* timer = menu.timers().front();
        QCOMPARE(timer->interval(), 2000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(timer->isActive());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        desktoptest::PaintCounter paints(menu);
        menu.repaint();
        paints.reset();

        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));

        QCOMPARE(random.draws, 5);
        const core::Box& samples = menu.form().box("Picture1");
        QCOMPARE(samples.runs().size(), std::size_t{1});
        QCOMPARE(samples.runs().front().text, "-３χ+１０=５χ-１４");
        QTRY_VERIFY(paints.paints(u"Picture1"_s) > 0);
        const QImage shot = menu.boxView("Picture1")->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                red += shot.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY2(red >= kMinSamplePixels, qPrintable(QString::number(red)));
        QVERIFY(timer->isActive());
    }

    // --still: the timer's events change nothing, and the menu keeps what it shows.
    void aStillMenuKeepsItsSampleEquation() {
        testsupport::ScriptedRandom random({0.78, 0.5, 0.5, 0.5, 0.85});
        core::ServicesOverride draws({.random = &random});
        desktop::Program program;
        program.keepStill(true);
        rt::FormWindow& menu = program.menu();
        const core::Box& samples = menu.form().box("Picture1");
        const std::uint64_t before = samples.revision();
        QVERIFY(QMetaObject::invokeMethod(menu.timers().front(), "timeout"));
        QCOMPARE(random.draws, 0);
        QCOMPARE(samples.revision(), before);
    }

    void visits_data() {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("press");  // leaves something on the screen
        QTest::newRow("balance") << u"Command1"_s << u"balance"_s << u"両辺加減乗除する"_s
                                 << u"Command22"_s;
        QTest::newRow("blackboard")
            << u"Command2"_s << u"blackboard"_s << u"等式の性質を使って"_s << u"Command2"_s;
        QTest::newRow("transposition")
            << u"Command4"_s << u"transposition"_s << u"移項の意味"_s << u"Command2"_s;
    }

    // Each visit opens a new modal window as the screen opens; the menu takes no click
    // meanwhile; the caption bar's close ends the visit and the menu has the keyboard again.
    void visits() {
        QFETCH(QString, menuButton);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QString, press);
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));

        for (int visit = 0; visit < 2; ++visit) {
            QPointer<rt::FormWindow> lesson;
            bool modal = false;
            QString title;
            bool fresh = false;
            bool changed = false;
            bool menuClickOpenedAVisit = false;
            QTimer::singleShot(0, [&] {
                lesson = openLesson(menu);
                if (lesson == nullptr) {
                    return;
                }
                modal = lesson->windowModality() == Qt::ApplicationModal &&
                        QApplication::activeModalWidget() == lesson;
                title = lesson->windowTitle();
                fresh = asOpened(screen, lesson->form());
                QTest::mouseClick(control(*lesson, press), Qt::LeftButton);
                changed = !asOpened(screen, lesson->form());

                // A click on the menu while the lesson is open: were it let through, another
                // visit would start, and this closes it.
                QTimer::singleShot(0, lesson, [&] {
                    if (QWidget* other = openLesson(menu, lesson)) {
                        menuClickOpenedAVisit = true;
                        other->close();
                    }
                });
                QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  centreInWindow(control(menu, u"Command4"_s)));
                closeFromCaptionBar(lesson);
            });
            QTest::mouseClick(control(menu, menuButton), Qt::LeftButton);

            QVERIFY2(modal, qPrintable(u"visit %1"_s.arg(visit)));
            QCOMPARE(title, caption);
            QVERIFY(fresh);
            QVERIFY(changed);
            QVERIFY(!menuClickOpenedAVisit);
            QVERIFY(lesson.isNull());  // released after the visit
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QTRY_COMPARE(QApplication::activeWindow(), &menu);
            QVERIFY(!rt::programEnding());
        }
    }

    // The way of a press, window to session to window: a menu button opens the lesson as the
    // session's level 1 with the window shown for it; a press on the lesson repaints the boxes
    // the session names; the lesson's close box closes that level, and the window goes.
    void lessonIsASessionLevel() {
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(program.session().levels(), 1);
        QCOMPARE(&program.session().screen(0), &menu.form());

        QPointer<rt::FormWindow> lesson;
        int levelsDuringVisit = 0;
        bool windowIsLevelOne = false;
        bool formIsLevelOne = false;
        int readOutPaints = 0;  // after a press that names the read-out box
        int levelsAfterClose = -1;
        QTimer::singleShot(0, [&] {
            lesson = openLesson(menu);
            if (lesson == nullptr) {
                return;
            }
            levelsDuringVisit = program.session().levels();
            windowIsLevelOne = program.window(1) == lesson;
            formIsLevelOne = &program.session().screen(1) == &lesson->form();
            if (QTest::qWaitForWindowExposed(lesson)) {
                lesson->repaint();  // what the window shows at open is painted before counting
                const PicturePaints readOut(lesson->boxView("Picture15"));
                QTest::mouseClick(lesson->button("Command4"), Qt::LeftButton);   // left ２
                QTest::mouseClick(lesson->button("Command21"), Qt::LeftButton);  // read-out
                if (QTest::qWaitFor([&] { return !readOut.painted().empty(); })) {
                    readOutPaints = static_cast<int>(readOut.painted().size());
                }
            }
            closeFromCaptionBar(lesson);
            levelsAfterClose = program.session().levels();
        });
        QTest::mouseClick(control(menu, u"Command1"_s), Qt::LeftButton);

        QCOMPARE(levelsDuringVisit, 2);
        QVERIFY(windowIsLevelOne);
        QVERIFY(formIsLevelOne);
        QVERIFY(readOutPaints > 0);
        QCOMPARE(levelsAfterClose, 1);
        QVERIFY(lesson.isNull());
        QCOMPARE(program.window(1), nullptr);
        QCOMPARE(program.window(0), &menu);
        QVERIFY(!rt::programEnding());
    }

    // Esc as a pupil presses it on the transposition screen: the window has the keyboard, the
    // key goes through the program to the session, which presses the screen's cancel button,
    // and the definition appears.
    void escapeOnTheTranspositionScreenShowsTheDefinition() {
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        bool active = false;
        QString before;
        QString definition;
        QTimer::singleShot(0, [&] {
            rt::FormWindow* lesson = openLesson(menu);
            if (lesson == nullptr) {
                return;
            }
            active = QTest::qWaitForWindowActive(lesson);
            QTest::mouseClick(lesson->button("Command2"), Qt::LeftButton);  // example 1
            const core::Box& box = lesson->form().box("Picture5");
            before = QString::fromStdString(box.allText());
            QTest::keyClick(lesson->windowHandle(), Qt::Key_Escape);
            definition = QString::fromStdString(box.allText());
            closeFromCaptionBar(lesson);
        });
        QTest::mouseClick(control(menu, u"Command4"_s), Qt::LeftButton);

        QVERIFY(active);
        QCOMPARE(before, QString());
        QVERIFY2(definition.contains(u"移項という"_s), qPrintable(definition));
    }

    // The settling animation inside a visit: ten phases, each painted before the thread sleeps,
    // no event handled meanwhile, and a close that arrives during it ends the visit afterwards.
    void settlingAnimationInsideAVisit() {
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        testsupport::ManualClock& clock = services_.clock;

        QPointer<rt::FormWindow> lesson;
        std::unique_ptr<PicturePaints> paints;
        std::vector<core::Picture> phases;
        bool eachPaintedAtOnce = true;
        bool eventHandledMeanwhile = false;
        bool unloadedMeanwhile = false;
        bool probeRan = false;
        std::size_t paintedBefore = 0;
        clock.onSleep = [&](core::Clock::Ticks) {
            const core::Picture shown = lesson->boxView("Picture1")->model().picture();
            phases.push_back(shown);
            eachPaintedAtOnce &=
                paints->painted().size() > paintedBefore && paints->painted().back() == shown;
            paintedBefore = paints->painted().size();
            eventHandledMeanwhile |= probeRan;
            if (clock.sleeps.size() == 1) {
                QCoreApplication::postEvent(lesson->windowHandle(), new QCloseEvent);
            }
            unloadedMeanwhile |= lesson->isUnloaded();
        };
        QTimer::singleShot(0, [&] {
            lesson = openLesson(menu);
            if (lesson == nullptr) {
                return;
            }
            if (!QTest::qWaitForWindowExposed(lesson)) {
                lesson->close();
                return;
            }
            paints = std::make_unique<PicturePaints>(lesson->boxView("Picture1"));
            QTimer::singleShot(0, [&] { probeRan = true; });
            QTest::mouseClick(lesson->button("Command22"), Qt::LeftButton);
        });
        QTest::mouseClick(control(menu, u"Command1"_s), Qt::LeftButton);
        paints.reset();

        using balance::pictures::kLevel;
        using balance::pictures::kSlightlyTilted;
        using core::Picture;
        const std::vector<Picture> alternating{kSlightlyTilted, kLevel, kSlightlyTilted, kLevel,
                                               kSlightlyTilted, kLevel, kSlightlyTilted, kLevel,
                                               kSlightlyTilted, kLevel};
        QVERIFY(phases == alternating);
        QVERIFY(eachPaintedAtOnce);
        QVERIFY(!eventHandledMeanwhile);
        QVERIFY(!unloadedMeanwhile);
        QVERIFY(lesson.isNull());
        QTRY_VERIFY(probeRan);
        QVERIFY(!rt::programEnding());
    }

    void ending_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the menu's end button") << u"Command3"_s;
        QTest::newRow("closing the menu") << u"close"_s;
        QTest::newRow("終了する inside a visit") << u"Command25"_s;
    }

    // Ending closes every window, returns from a visit that is open, and opens no lesson
    // window afterwards.
    void ending() {
        QFETCH(QString, how);
        desktop::Program program;
        rt::FormWindow& menu = program.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QPointer<rt::FormWindow> lesson;
        bool quitPressed = false;
        if (how == u"close"_s) {
            closeFromCaptionBar(&menu);
        } else if (how == u"Command3"_s) {
            QTest::mouseClick(control(menu, how), Qt::LeftButton);
        } else {
            QTimer::singleShot(0, [&] {
                lesson = openLesson(menu);
                if (lesson != nullptr) {
                    quitPressed = true;
                    QTest::mouseClick(lesson->button("Command25"), Qt::LeftButton);
                }
            });
            QTest::mouseClick(control(menu, u"Command1"_s), Qt::LeftButton);
            QVERIFY(quitPressed);
            QVERIFY(lesson.isNull());
        }
        QVERIFY(rt::programEnding());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY(!window->isVisible());
        }

        // A press that still reached the program: the session has ended and opens nothing.
        const LessonShows shows(menu);
        QVERIFY(QMetaObject::invokeMethod(menu.button("Command2"), "clicked"));
        QCOMPARE(program.session().levels(), 0);
        QCOMPARE(shows.count(), 0);
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
