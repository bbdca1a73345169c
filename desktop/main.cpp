#include <QApplication>
#include <QScreen>
#include <QSizeF>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/command_line.h"
#include "desktop/program.h"

namespace {

constexpr int kExitNoDisplay = 2;
// Room for a window's frame and caption bar when fitting it to the display.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;
bool applicationCreated = false;

// A fatal message from the windowing system (no display, no platform plugin) ends the
// program with one clear line instead of an abort and a core dump.
void reportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    const char* what = applicationCreated
                           ? "toushiki: fatal error"
                           : "toushiki: 画面を開けません。cannot open a display (set DISPLAY or "
                             "QT_QPA_PLATFORM)";
    std::fprintf(stderr, "%s: %s\n", what, message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

bool displayNamed() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// Qt reads its scale factor when the application starts; a user's own factor still applies.
void applyScale(double scale) {
    bool ok = false;
    double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || userFactor <= 0) {
        userFactor = 1.0;
    }
    if (scale != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(userFactor * scale, 'g', 6));
    }
}

double scaleThatFits(int& argc, char** argv) {
    const QApplication probe(argc, argv);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return desktop::fittingScale(area.width(), area.height(), kFrameAllowanceWidth,
                                 kFrameAllowanceHeight);
}

// Too large a scale still starts: the user sees what fits and learns how to fit the rest.
void warnIfTooLarge(double scale) {
    // The area as the scale applies it, so measured as if at scale 1.
    const QSizeF area = QGuiApplication::primaryScreen()->availableGeometry().size() * scale;
    const QString warning =
        desktop::scaleWarning(scale, qRound(area.width()), qRound(area.height()),
                              kFrameAllowanceWidth, kFrameAllowanceHeight);
    if (!warning.isEmpty()) {
        std::fprintf(stderr, "toushiki: %s\n", warning.toLocal8Bit().constData());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const desktop::CommandLine line = desktop::parseCommandLine(arguments);
    switch (line.action) {
        case desktop::CommandLine::Action::Help:
            std::fputs(desktop::helpText().toLocal8Bit().constData(), stdout);
            return EXIT_SUCCESS;
        case desktop::CommandLine::Action::Version:
            std::fputs(desktop::versionText().toLocal8Bit().constData(), stdout);
            return EXIT_SUCCESS;
        case desktop::CommandLine::Action::Error:
            std::fprintf(stderr, "toushiki: %s\n", line.error.toLocal8Bit().constData());
            return desktop::kExitUsage;
        case desktop::CommandLine::Action::Run:
            break;
    }

    if (!displayNamed()) {
        std::fprintf(stderr,
                     "toushiki: 画面がありません。no display: DISPLAY, WAYLAND_DISPLAY and "
                     "QT_QPA_PLATFORM are all unset\n");
        return kExitNoDisplay;
    }
    qInstallMessageHandler(reportFatal);
    applyScale(line.fitScale ? scaleThatFits(argc, argv) : line.scale);

    QApplication application(argc, argv);
    applicationCreated = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!line.fitScale) {
        warnIfTooLarge(line.scale);
    }

    desktop::Program program;
    program.keepStill(line.still);
    program.menu().show();
    return QApplication::exec();
}
