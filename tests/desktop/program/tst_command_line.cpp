/*
 * Tests the desktop command-line parser, the scale that fits the window to a display, and the help
 * and version texts. parse_data lists argument lists with the expected action, scale, fit flag and
 * still flag. parse runs parseCommandLine on each row; for an error it checks only that the
 * message is non-empty and on one line. The last two slots check fittingScale on two displays and
 * what the help and version texts contain.
 */
#include <QTest>

#include "desktop/command_line.h"

using Action = desktop::CommandLine::Action;
// Registers Action with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Action)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("still");

        // With no arguments the parser runs at scale 1 with both flags off.
        QTest::newRow("nothing") << QStringList{} << Action::Run << 1.0 << false << false;
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << 1.0 << false << false;
        QTest::newRow("short help") << QStringList{"-h"} << Action::Help << 1.0 << false << false;
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << 1.0 << false
                                 << false;
        QTest::newRow("scale 2") << QStringList{"--scale", "2"} << Action::Run << 2.0 << false
                                 << false;
        QTest::newRow("scale=1.5")
            << QStringList{"--scale=1.5"} << Action::Run << 1.5 << false << false;
        QTest::newRow("scale fit")
            << QStringList{"--scale", "fit"} << Action::Run << 1.0 << true << false;
        // Rows expecting Error still fill every column, but parse returns before their scale and
        // flags are compared.
        QTest::newRow("unknown option")
            << QStringList{"--colour"} << Action::Error << 1.0 << false << false;
        QTest::newRow("stray word")
            << QStringList{"menu"} << Action::Error << 1.0 << false << false;
        QTest::newRow("scale missing")
            << QStringList{"--scale"} << Action::Error << 1.0 << false << false;
        // Zero, negative, overly large and non-numeric scales are all rejected, as is a missing
        // value.
        QTest::newRow("scale zero")
            << QStringList{"--scale", "0"} << Action::Error << 1.0 << false << false;
        QTest::newRow("scale negative")
            << QStringList{"--scale", "-2"} << Action::Error << 1.0 << false << false;
        QTest::newRow("scale huge")
            << QStringList{"--scale", "1e9"} << Action::Error << 1.0 << false << false;
        QTest::newRow("scale nan")
            << QStringList{"--scale", "nan"} << Action::Error << 1.0 << false << false;
        QTest::newRow("still") << QStringList{"--still"} << Action::Run << 1.0 << false << true;
        QTest::newRow("still and scale")
            << QStringList{"--scale", "2", "--still"} << Action::Run << 2.0 << false << true;
        // --still is a plain switch, so giving it a value is an error.
        QTest::newRow("still with a value")
            << QStringList{"--still=yes"} << Action::Error << 1.0 << false << false;
        QTest::newRow("scale word")
            << QStringList{"--scale", "big"} << Action::Error << 1.0 << false << false;
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(double, scale);
        QFETCH(bool, fit);
        QFETCH(bool, still);
        const desktop::CommandLine line = desktop::parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        if (action == Action::Error) {
            QVERIFY(!line.error.isEmpty());
            // The error message must be a single line.
            QVERIFY(!line.error.contains(QLatin1Char('\n')));
            return;
        }
        // QCOMPARE on doubles compares fuzzily, so 1.5 parsed from text still matches.
        QCOMPARE(line.scale, scale);
        QCOMPARE(line.fitScale, fit);
        QCOMPARE(line.still, still);
    }

    void fittingScaleKeepsTheWholeWindowOnTheDisplay() {
        // 1920 x 1080 less a 48-pixel caption: the height decides.
        QCOMPARE(desktop::fittingScale(1920, 1080, 0, 48), 1080.0 / (573 + 48));
        // On this display the expected scale is exactly 2.0.
        QCOMPARE(desktop::fittingScale(1584, 5000, 0, 0), 2.0);
    }

    void helpAndVersionAreShortAndBilingual() {
        QVERIFY(desktop::helpText().contains(QStringLiteral("使い方")));
        QVERIFY(desktop::helpText().contains(QStringLiteral("usage")));
        // Fewer than twelve line breaks keeps the help short.
        QVERIFY(desktop::helpText().count(QLatin1Char('\n')) < 12);
        QVERIFY(desktop::versionText().startsWith(QStringLiteral("toushiki ")));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
