#include <QTest>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/shared/layout.h"
#include "desktop/runtime/pictures.h"
#include "tests/desktop/support/screens.h"

using desktoptest::control;
using desktoptest::OpenScreen;
using namespace Qt::StringLiterals;

namespace {

using namespace balance::pictures;  // the balance's pictures by name

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRgbMask = 0x00FFFFFF;

// Where a widget lies in its window.
QRect inWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Paints that are waiting for the event loop, done now.
void paintPending(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents();
}

// Pixels of a box's own grab that differ from its picture at the top-left corner on white.
int pictureMismatches(rt::BoxView& view) {
    const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = rt::image(view.model().picture());
    int mismatches = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb expected = picture.rect().contains(x, y) ? picture.pixel(x, y) : kWhite;
            mismatches += (shot.pixel(x, y) & kRgbMask) != (expected & kRgbMask) ? 1 : 0;
        }
    }
    return mismatches;
}

constexpr core::FontSpec kFont{core::Face::Gothic, 12, false};

// clang-format off
constexpr std::array kTwoBoxes{
    core::box("Picture1", {120, 120, 1500, 495}, kFont, core::kWhite, core::kBlack, core::Border::None, -1),
    core::box("Picture2", {1800, 120, 1500, 495}, kFont, core::kWhite, core::kBlack, core::Border::None, -1),
};
// clang-format on

// Two boxes side by side, whose models the test changes behind the session's back.
class TwoBoxes final : public core::Form {
  public:
    explicit TwoBoxes(core::Shell& shell)
        : core::Form("two boxes", core::kWhite, kTwoBoxes, shell) {}

    void printInBoth() {
        boxNamed("Picture1").print("1");
        boxNamed("Picture2").print("2");
    }
};

}  // namespace

// The way of a press: a real button, the core screen, its models, and a repaint of the boxes
// whose models changed, nothing else.
class BoxViewTest : public QObject {
    Q_OBJECT

    desktoptest::Services services_;

  private slots:
    void repaintsOnlyChangedBoxes_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("transposition solution line")
            << u"transposition"_s << QStringList{u"Command2"_s} << u"Command5"_s
            << QStringList{u"Picture2"_s};
        QTest::newRow("transposition example row")
            << u"transposition"_s << QStringList{} << u"Command2"_s
            << QStringList{u"Picture1(0)"_s, u"Picture1(1)"_s, u"Picture1(2)"_s, u"Picture1(3)"_s};
        QTest::newRow("balance left ２ at open")
            << u"balance"_s << QStringList{} << u"Command4"_s
            << QStringList{u"Picture14"_s, u"Picture1"_s, u"Picture8(0)"_s, u"Picture8(1)"_s};
        QTest::newRow("balance read-out") << u"balance"_s << QStringList{u"Command4"_s}
                                          << u"Command21"_s << QStringList{u"Picture15"_s};
        QTest::newRow("blackboard problem")
            << u"blackboard"_s << QStringList{} << u"Command2"_s << QStringList{u"Picture1"_s};
    }

    void repaintsOnlyChangedBoxes() {
        QFETCH(QString, screen);
        QFETCH(QStringList, before);
        QFETCH(QString, press);
        QFETCH(QStringList, changed);
        OpenScreen s(screen);
        desktoptest::PaintCounter counter(s.window);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        for (const QString& button : before) {
            QTest::mouseClick(control(s.window, button), Qt::LeftButton);
        }
        paintPending(s.window);
        counter.reset();
        std::map<std::string, std::uint64_t> revisions;
        for (const core::Box& box : s.form->boxes()) {
            revisions[box.name()] = box.revision();
        }

        QWidget* pressed = control(s.window, press);
        QTest::mouseClick(pressed, Qt::LeftButton);

        QStringList modelsChanged;
        for (const core::Box& box : s.form->boxes()) {
            if (box.revision() != revisions[box.name()]) {
                modelsChanged << QString::fromStdString(box.name());
            }
        }
        modelsChanged.sort();
        QStringList expected = changed;
        expected.sort();
        QCOMPARE(modelsChanged, expected);
        QStringList named;
        for (const int box : s.lastNamedBoxes()) {
            named << QString::fromStdString(s.form->boxes()[static_cast<std::size_t>(box)].name());
        }
        named.sort();
        QCOMPARE(named, expected);
        for (const QString& box : changed) {
            QTRY_VERIFY2(counter.paints(box) > 0, qPrintable(box));
        }
        // A box may be painted again only where a changed box or the pressed button lies over
        // or under it.
        QRegion touched = inWindow(pressed);
        for (const QString& box : changed) {
            touched += inWindow(control(s.window, box));
        }
        for (const core::Box& box : s.form->boxes()) {
            const QString name = QString::fromStdString(box.name());
            if (!changed.contains(name) && !touched.intersects(inWindow(control(s.window, name)))) {
                QVERIFY2(counter.paints(name) == 0, qPrintable(name));
            }
        }
    }

    // A window refreshes the boxes it is told of and no other, even where another box's model
    // has changed too: what changed is the session's to say, not the window's to look for.
    void refreshesOnlyTheNamedBoxes() {
        TwoBoxes* screen = nullptr;
        OpenScreen s([&screen](core::Shell& shell) {
            auto made = std::make_unique<TwoBoxes>(shell);
            screen = made.get();
            return made;
        });
        desktoptest::PaintCounter counter(s.window);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        paintPending(s.window);
        counter.reset();

        screen->printInBoth();
        s.window.refresh(std::vector{0}, true);
        QCoreApplication::processEvents();

        QVERIFY(counter.paints(u"Picture1"_s) > 0);
        QCOMPARE(counter.paints(u"Picture2"_s), 0);

        counter.reset();
        s.window.refresh(std::vector{1});
        QTRY_VERIFY(counter.paints(u"Picture2"_s) > 0);
        QCOMPARE(counter.paints(u"Picture1"_s), 0);
    }

    // Every box of the balance box shows the picture its model names: the slots their fruit or
    // white, the holders their icons. No picture lives in a widget.
    void balanceSlotsShowTheirModelsPictures() {
        OpenScreen s(u"balance"_s);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTest::mouseClick(s.window.button("Command22"), Qt::LeftButton);  // subtract, 9 and 9
        QTest::mouseClick(s.window.button("Command15"), Qt::LeftButton);  // right ４

        std::map<core::Picture, int> shown;
        const QWidget* balanceBox = s.window.boxView("Picture1")->container();
        for (const core::Box& box : s.form->boxes()) {
            rt::BoxView* view = s.window.boxView(box.name());
            if (view->parentWidget() != balanceBox) {
                continue;
            }
            QCOMPARE(&view->model(), &box);
            if (box.style().border == core::Border::None) {  // slots and the blank square
                QVERIFY2(pictureMismatches(*view) == 0, box.name().c_str());
            }
            ++shown[box.picture()];
        }
        // Fourteen watermelons and four taken away in the slots, and one of each in the holders.
        QCOMPARE(shown[kWatermelon], 14 + 1);
        QCOMPARE(shown[kGreyWatermelon], 4 + 1);
        QCOMPARE(shown[core::Picture::None], 6 * 9 - 18 + 1);
    }
};

QTEST_MAIN(BoxViewTest)
#include "tst_box_view.moc"
