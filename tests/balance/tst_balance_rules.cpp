#include <QtTest>

#include "balance/balance_rules.h"

using balance::Fruit;
using balance::Grid;
using balance::Mode;
using balance::Pan;
using balance::Tilt;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Pan)
Q_DECLARE_METATYPE(Grid)
Q_DECLARE_METATYPE(Tilt)

namespace {

// One letter per slot: W watermelon, w grey watermelon, M melon, m grey melon, . blank.
QString letters(const balance::PanFruit& fruit) {
    QString out;
    for (Fruit f : fruit) {
        switch (f) {
            case Fruit::Watermelon:
                out += u'W';
                break;
            case Fruit::GreyWatermelon:
                out += u'w';
                break;
            case Fruit::Melon:
                out += u'M';
                break;
            case Fruit::GreyMelon:
                out += u'm';
                break;
            case Fruit::None:
                out += u'.';
                break;
        }
    }
    return out;
}

constexpr std::array kAllModes{Mode::Add, Mode::Subtract, Mode::Multiply, Mode::Divide};

}  // namespace

class BalanceRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void limits_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("after");

        QTest::newRow("add up to nine") << Mode::Add << 8 << 1 << true << 9;
        QTest::newRow("add past nine") << Mode::Add << 9 << 1 << false << 9;
        QTest::newRow("add nine to empty") << Mode::Add << 0 << 9 << true << 9;
        QTest::newRow("add nine to one") << Mode::Add << 1 << 9 << false << 1;
        QTest::newRow("subtract down to zero") << Mode::Subtract << 9 << 9 << true << 0;
        QTest::newRow("subtract from empty") << Mode::Subtract << 0 << 1 << false << 0;
        QTest::newRow("subtract more than held") << Mode::Subtract << 3 << 4 << false << 3;
        QTest::newRow("multiply to nine") << Mode::Multiply << 3 << 3 << true << 9;
        QTest::newRow("multiply nine by one") << Mode::Multiply << 9 << 1 << true << 9;
        QTest::newRow("multiply overflow rounds back") << Mode::Multiply << 9 << 2 << false << 9;
        QTest::newRow("multiply five by two") << Mode::Multiply << 5 << 2 << false << 5;
        QTest::newRow("divide eight by two") << Mode::Divide << 8 << 2 << true << 4;
        QTest::newRow("divide eight by three") << Mode::Divide << 8 << 3 << false << 8;
        QTest::newRow("divide eight by eight") << Mode::Divide << 8 << 8 << true << 1;
        QTest::newRow("divide one by one") << Mode::Divide << 1 << 1 << true << 1;
        QTest::newRow("divide four by eight") << Mode::Divide << 4 << 8 << false << 4;
    }

    void limits() {
        QFETCH(Mode, mode);
        QFETCH(int, count);
        QFETCH(int, n);
        QFETCH(bool, accepted);
        QFETCH(int, after);
        const balance::PressResult result =
            balance::press(mode, static_cast<std::int16_t>(count), n);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(int(result.count), after);
    }

    // Every refusal a count of its mode can meet has a message, and "１" in the multiply and
    // divide modes can never be refused.
    void everyRefusalHasAMessage() {
        const std::array<std::vector<int>, balance::kModeCount> reachable{{
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
            {1, 2, 3, 4, 5, 6, 7, 8, 9},
            {1, 2, 4, 8},
        }};
        for (Mode mode : kAllModes) {
            for (Pan pan : {Pan::Left, Pan::Right}) {
                for (int n = 1; n <= balance::kDigitCount; ++n) {
                    bool refusable = false;
                    for (int count : reachable[static_cast<std::size_t>(mode)]) {
                        refusable |= !balance::press(mode, std::int16_t(count), n).accepted;
                    }
                    QCOMPARE(balance::refusal(mode, pan, n).isEmpty(), !refusable);
                }
            }
        }
    }

    void refusalTexts_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Pan>("pan");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");

        QTest::newRow("add left 1")
            << Mode::Add << Pan::Left << 1 << u"左のかごにこれ以上入りません"_s;
        QTest::newRow("add left 9 ascii")
            << Mode::Add << Pan::Left << 9 << u"左のかごに9個のｽｲｶは入りません"_s;
        QTest::newRow("add left 8")
            << Mode::Add << Pan::Left << 8 << u"左のかごに８個のｽｲｶは入りません"_s;
        QTest::newRow("add right 1")
            << Mode::Add << Pan::Right << 1 << u"右のかごにこれ以上入りません"_s;
        QTest::newRow("add right 9 doubled の")
            << Mode::Add << Pan::Right << 9 << u"右ののかごに９個のｽｲｶは入りません"_s;
        QTest::newRow("subtract left 1")
            << Mode::Subtract << Pan::Left << 1 << u"左のかごからは取れません"_s;
        QTest::newRow("subtract right 4")
            << Mode::Subtract << Pan::Right << 4 << u"右のかごから４個のｽｲｶは取れません"_s;
        QTest::newRow("multiply left 2")
            << Mode::Multiply << Pan::Left << 2 << u"左のかごに全部入れることはできません。"_s;
        QTest::newRow("multiply right 2")
            << Mode::Multiply << Pan::Right << 2 << u"右のかごに全部入れることはできません。"_s;
        QTest::newRow("divide left 3")
            << Mode::Divide << Pan::Left << 3 << u"３で割り切ることができません。"_s;
        QTest::newRow("divide right 3")
            << Mode::Divide << Pan::Right << 3 << u"３で割り切ることができません。"_s;
    }

    void refusalTexts() {
        QFETCH(Mode, mode);
        QFETCH(Pan, pan);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(balance::refusal(mode, pan, n), text);
    }

    void successTexts_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Pan>("pan");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");

        const QString add = u"何ものせてない状態を　ａ＝ｂとする。"_s;
        QTest::newRow("add left 1 with a space")
            << Mode::Add << Pan::Left << 1 << u"何ものせてない状態を　ａ＝ｂ とする。"_s;
        QTest::newRow("add left 2") << Mode::Add << Pan::Left << 2 << add;
        QTest::newRow("add right 1") << Mode::Add << Pan::Right << 1 << add;
        QTest::newRow("subtract left 1")
            << Mode::Subtract << Pan::Left << 1 << u"９個のｽｲｶをのせた状態を　ａ＝ｂとする。"_s;
        QTest::newRow("multiply left 1")
            << Mode::Multiply << Pan::Left << 1 << u"１個ずつで釣り合う状態を　ａ＝ｂとする。"_s;
        QTest::newRow("divide right 2")
            << Mode::Divide << Pan::Right << 2 << u"８個ずつで釣り合う状態を　ａ＝ｂとする。"_s;
    }

    void successTexts() {
        QFETCH(Mode, mode);
        QFETCH(Pan, pan);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(balance::successText(mode, pan, n), text);
    }

    void readOut_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("line");

        QTest::newRow("add 3 2") << Mode::Add << 3 << 2 << u"a +  3 >  b +  2"_s;
        QTest::newRow("add 0 0") << Mode::Add << 0 << 0 << u"a +  0 =  b +  0"_s;
        QTest::newRow("subtract 6 4") << Mode::Subtract << 6 << 4 << u"a -  3 >  b -  5"_s;
        QTest::newRow("subtract 9 9") << Mode::Subtract << 9 << 9 << u"a -  0 =  b -  0"_s;
        QTest::newRow("multiply 2 6") << Mode::Multiply << 2 << 6 << u" a× 2 <  b× 6"_s;
        QTest::newRow("divide 4 2") << Mode::Divide << 4 << 2 << u" a÷ 2 >  b÷ 4"_s;
        QTest::newRow("divide 8 8") << Mode::Divide << 8 << 8 << u" a÷ 1 =  b÷ 1"_s;
    }

    void readOut() {
        QFETCH(Mode, mode);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, line);
        const balance::ReadOut out =
            balance::readOut(mode, std::int16_t(left), std::int16_t(right));
        QCOMPARE(out.line(), line);
        QVERIFY(line.startsWith(out.first) && !out.rest.isEmpty());
    }

    void placement_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Pan>("pan");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("cells");

        QTest::newRow("add left 3") << Mode::Add << Pan::Left << 3 << u"WWW......"_s;
        QTest::newRow("add right 0") << Mode::Add << Pan::Right << 0 << u"........."_s;
        QTest::newRow("add right 9") << Mode::Add << Pan::Right << 9 << u"WWWWWWWWW"_s;
        QTest::newRow("subtract left 9") << Mode::Subtract << Pan::Left << 9 << u"WWWWWWWWW"_s;
        QTest::newRow("subtract right 5") << Mode::Subtract << Pan::Right << 5 << u"WWWWWwwww"_s;
        QTest::newRow("subtract left 0") << Mode::Subtract << Pan::Left << 0 << u"wwwwwwwww"_s;
        QTest::newRow("multiply left 1") << Mode::Multiply << Pan::Left << 1 << u"W........"_s;
        QTest::newRow("multiply right 7") << Mode::Multiply << Pan::Right << 7 << u"MMMMMMM.."_s;
        QTest::newRow("divide left 4") << Mode::Divide << Pan::Left << 4 << u"WWWWwwww."_s;
        QTest::newRow("divide right 8") << Mode::Divide << Pan::Right << 8 << u"MMMMMMMM."_s;
        QTest::newRow("divide right 1") << Mode::Divide << Pan::Right << 1 << u"Mmmmmmmm."_s;
    }

    void placement() {
        QFETCH(Mode, mode);
        QFETCH(Pan, pan);
        QFETCH(int, count);
        QFETCH(QString, cells);
        QCOMPARE(letters(balance::placement(mode, pan, std::int16_t(count))), cells);
    }

    void tiltAndGrids_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<Tilt>("tilt");
        QTest::addColumn<Grid>("leftGrid");
        QTest::addColumn<Grid>("rightGrid");

        QTest::newRow("left heavier")
            << 3 << 2 << Tilt::RightUp << Grid::Picture8 << Grid::Picture9;
        QTest::newRow("right heavier")
            << 2 << 3 << Tilt::LeftUp << Grid::Picture6 << Grid::Picture7;
        QTest::newRow("equal") << 4 << 4 << Tilt::Level << Grid::Picture4 << Grid::Picture5;
    }

    void tiltAndGrids() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(Tilt, tilt);
        QFETCH(Grid, leftGrid);
        QFETCH(Grid, rightGrid);
        QCOMPARE(balance::tiltFor(std::int16_t(left), std::int16_t(right)), tilt);
        const balance::GridPair pair = balance::gridsFor(tilt);
        QCOMPARE(pair.left, leftGrid);
        QCOMPARE(pair.right, rightGrid);
    }

    void keypads() {
        const rt::Twips leftNine = balance::keyPlace(Pan::Left, 9);
        QCOMPARE(QRect(leftNine.left, leftNine.top, leftNine.width, leftNine.height),
                 QRect(2640, 2040, 615, 495));
        const rt::Twips rightFour = balance::keyPlace(Pan::Right, 4);
        QCOMPARE(QPoint(rightFour.left, rightFour.top), QPoint(5640, 1560));
        // Neighbouring keys overlap by 15 twips.
        QCOMPARE(balance::keyPlace(Pan::Left, 1).left + balance::kKeyWidth -
                     balance::keyPlace(Pan::Left, 2).left,
                 15);
        QCOMPARE(balance::digitCaption(1), u"１"_s);
        QCOMPARE(balance::digitCaption(9), u"９"_s);
    }
};

QTEST_MAIN(BalanceRulesTest)
#include "tst_balance_rules.moc"
