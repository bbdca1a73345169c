/*
 * Checks the runtime values the screens build on. Layout colour values are read with red in the
 * low byte, and the 16-entry palette is checked both ways, colour to index and back. The tests
 * also cover conversions from twips and points to pixels, the first font family for each face, and
 * SeriesRandom's fixed, repeatable series. The menu side is covered by the ranges mapDraws gives
 * its five draws and by the text of the sample equations.
 */
#include <QtTest>

#include "app/menu/sample_equations.h"
#include "app/runtime/colour.h"
#include "app/runtime/fonts.h"
#include "app/runtime/services.h"
#include "app/runtime/twips.h"

// Colours, twips, fonts and the random generator: the values every screen builds on.
class RuntimeValuesTest : public QObject {
    Q_OBJECT

  private slots:
    // The value's low byte is red and its third byte blue, so 0x000000FF is red and 0x00800000 is
    // navy.
    void colourValues_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("pale blue window, blue in the high byte")
            << 0x00FFC0C0u << QColor(192, 192, 255);
        QTest::newRow("board green") << 0x00008000u << QColor(0, 128, 0);
        QTest::newRow("caption red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("navy") << 0x00800000u << QColor(0, 0, 128);
        QTest::newRow("light yellow") << 0x00C0FFFFu << QColor(255, 255, 192);
    }
    void colourValues() {
        QFETCH(uint, value);
        QFETCH(QColor, expected);
        // fromColourValue yields a QRgb, which QColor::fromRgb wraps for comparison with the
        // expected QColor.
        QCOMPARE(QColor::fromRgb(rt::fromColourValue(value)), expected);
    }

    void palette_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("expected");
        // Expected entries in index order; each index is checked against its colour and back.
        const QColor colours[rt::kPaletteSize] = {
            {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
        for (int i = 0; i < rt::kPaletteSize; ++i) {
            QTest::addRow("index %d", i) << i << colours[i];
        }
    }
    void palette() {
        QFETCH(int, index);
        QFETCH(QColor, expected);
        QCOMPARE(rt::paletteColour(index), expected);
        // paletteIndexOf takes a QRgb, so the colour must map back to exactly the index it came
        // from.
        QCOMPARE(rt::paletteIndexOf(expected.rgb()), index);
    }

    void layoutColourOutsideThePaletteHasNoIndex() {
        // 0x000000C0 is red 192 with no green or blue, which matches no palette entry, so the
        // lookup answers kNoPaletteIndex.
        QCOMPARE(rt::paletteIndexOf(rt::fromColourValue(0x000000C0)), rt::kNoPaletteIndex);
    }

    void twipsAndPoints() {
        QCOMPARE(rt::kClientSize, QSize(792, 573));
        // Each twip value is divided by 15: 3120 to 208, 1680 to 112, 8655 to 577 and 6855 to 457.
        QCOMPARE(rt::toPixels(rt::Twips{3120, 1680, 8655, 6855}), QRect(208, 112, 577, 457));
        // Points become pixels at 4/3: 24 gives 32, 20.25 gives 27 and 14.25 gives 19.
        QCOMPARE(rt::pointsToPixels(24), 32);
        QCOMPARE(rt::pointsToPixels(20.25), 27);
        QCOMPARE(rt::pointsToPixels(14.25), 19);
        QVERIFY(rt::familiesFor(rt::Face::Gothic).first() == QStringLiteral("ＭＳ Ｐゴシック"));
        QVERIFY(rt::familiesFor(rt::Face::RoundGothic).first() == QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
    }

    // Two fresh generators must produce the same series, and every value must lie in [0, 1).
    void generatorRepeatsItsSeriesWithinBounds() {
        rt::SeriesRandom a;
        rt::SeriesRandom b;
        for (int i = 0; i < 10000; ++i) {
            const double x = a.next();
            QCOMPARE(b.next(), x);
            QVERIFY(x >= 0.0 && x < 1.0);
        }
    }

    void generatorSeriesIsFixed() {
        // The first values of the standard twister's default state, whatever the library.
        rt::SeriesRandom random;
        // The values are 24-bit integers divided by 2^24, so they compare exactly as doubles.
        QCOMPARE(random.next(), 13668795 / 16777216.0);
        QCOMPARE(random.next(), 2272926 / 16777216.0);
    }

    // With every draw at 0 and then at its largest value, the ranges are: colour 0 to 15, x 0 to
    // 1499, y 1500 to 4999, size 40 to 69 and choice 0 to 9.
    void sampleMappingBoundaries() {
        constexpr double justBelowOne = 1.0 - 1.0 / (1 << 24);  // the generator's largest value
        const menu::SampleDraw low = menu::mapDraws(0, 0, 0, 0, 0);
        QCOMPARE(low.colour, 0);
        QCOMPARE(low.x, 0);
        QCOMPARE(low.y, 1500);
        QCOMPARE(low.size, 40);
        QCOMPARE(low.choice, 0);
        const menu::SampleDraw high =
            menu::mapDraws(justBelowOne, justBelowOne, justBelowOne, justBelowOne, justBelowOne);
        QCOMPARE(high.colour, 15);
        QCOMPARE(high.x, 1499);
        QCOMPARE(high.y, 4999);
        QCOMPARE(high.size, 69);
        QCOMPARE(high.choice, 9);
    }

    void sampleEquationsCharacterForCharacter() {
        QCOMPARE(menu::sampleEquation(0), QStringLiteral("２χ＝４"));
        QCOMPARE(menu::sampleEquation(1), QStringLiteral("２χ＋２=χ+４"));
        QCOMPARE(menu::sampleEquation(5), QStringLiteral("χ+９=-３"));
        QCOMPARE(menu::sampleEquation(8), QStringLiteral("-３χ+１０=５χ-１４"));
        QCOMPARE(menu::sampleEquation(9), QStringLiteral("３χ-５=５χ-５"));
        // Index 10 gives the same text as 9, so an index one past the largest choice still has an
        // equation.
        QCOMPARE(menu::sampleEquation(10), menu::sampleEquation(9));
    }
};

// No widgets are created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(RuntimeValuesTest)
#include "tst_runtime_values.moc"
