#include <QTest>
#include <QWindow>
#include <functional>

#include "tests/desktop/window_manager/started_program.h"

using namespace Qt::StringLiterals;

namespace {

// The program with its menu shown, active, and its timer stopped.
struct Started : wmtest::StartedProgram {
    Started() { menu.activateWindow(); }

    // Opens the lesson behind a menu button, runs `during` inside the visit, then ends the
    // visit as the caption bar's close button does. False if no lesson opened.
    bool visit(const QString& menuButton, const std::function<void(rt::FormWindow&)>& during) {
        bool visited = false;
        QTimer::singleShot(0, [&] {
            rt::FormWindow* open = lesson();
            if (open == nullptr) {
                return;
            }
            visited = true;
            during(*open);
            open->close();
        });
        QTest::mouseClick(menu.control(menuButton.toStdString()), Qt::LeftButton);
        return visited;
    }
};

// Counts the times a window is activated.
class WindowActivations final : public QObject {
  public:
    explicit WindowActivations(QWidget& window) { window.installEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

using wmtest::addLessonRows;

}  // namespace

// A lesson is the menu's modal child to the window system: transient for the menu, and
// brought back and activated with it.
class ModalGroupTest : public QObject {
    Q_OBJECT

  private slots:
    // Transient for the menu's window, which only a dialog tells the window system, with the
    // caption bar buttons of an ordinary window; application-modal as before.
    void lessonIsTheMenusModalChild_data() { addLessonRows(); }
    void lessonIsTheMenusModalChild() {
        QFETCH(QString, menuButton);
        Started started;
        QWindow* transientParent = nullptr;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        QVERIFY(started.visit(menuButton, [&](rt::FormWindow& lesson) {
            transientParent = lesson.windowHandle()->transientParent();
            flags = lesson.windowFlags();
            modality = lesson.windowModality();
        }));

        QCOMPARE(transientParent, started.menu.windowHandle());
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        for (const Qt::WindowType button :
             {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
              Qt::WindowCloseButtonHint}) {
            QVERIFY2(flags.testFlag(button), qPrintable(QString::number(button, 16)));
        }
        QCOMPARE(modality, Qt::ApplicationModal);
    }

    // A minimised lesson comes back, on top and active, as soon as the menu is activated or
    // brought back from minimised, as a taskbar entry or Alt+Tab does.
    void minimisedLessonComesBackWithTheMenu_data() {
        QTest::addColumn<bool>("menuMinimisedToo");
        QTest::newRow("menu activated") << false;
        QTest::newRow("menu brought back") << true;
    }
    void minimisedLessonComesBackWithTheMenu() {
        QFETCH(bool, menuMinimisedToo);
        Started started;
        bool minimised = false;
        bool lessonBack = false;
        QVERIFY(started.visit(u"Command2"_s, [&](rt::FormWindow& lesson) {
            lesson.showMinimized();
            if (menuMinimisedToo) {
                started.menu.showMinimized();
            }
            minimised = QTest::qWaitFor([&] {
                return lesson.isMinimized() && started.menu.isMinimized() == menuMinimisedToo;
            });
            if (menuMinimisedToo) {
                started.menu.showNormal();
            } else {
                started.menu.activateWindow();
            }
            lessonBack = QTest::qWaitFor(
                [&] { return !lesson.isMinimized() && QApplication::activeWindow() == &lesson; });
        }));

        QVERIFY(minimised);
        QVERIFY(lessonBack);
    }

    // The menu activated while a lesson is open (a click on it, its taskbar entry, Alt+Tab)
    // hands the activation on to the lesson.
    void activatingTheMenuActivatesTheLesson() {
        Started started;
        bool lessonActiveFirst = false;
        bool menuActivated = false;
        bool lessonActiveAfter = false;
        QVERIFY(started.visit(u"Command4"_s, [&](rt::FormWindow& lesson) {
            lessonActiveFirst =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &lesson; });
            const WindowActivations activations(started.menu);
            started.menu.activateWindow();
            menuActivated = QTest::qWaitFor([&] { return activations.count() > 0; });
            lessonActiveAfter =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &lesson; });
        }));

        QVERIFY(lessonActiveFirst);
        QVERIFY(menuActivated);
        QVERIFY(lessonActiveAfter);
    }
};

QTEST_MAIN(ModalGroupTest)
#include "tst_modal_group.moc"
