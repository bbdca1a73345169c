/*
 * Starts the program. On Linux and FreeBSD it refuses to start when no display variable is set. It
 * routes Qt messages through a handler that reduces a fatal one to a single line and exit code
 * kExitNoDisplay. Then it shows the menu screen in the Fusion style and runs the event loop.
 */
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "app/menu/form1.h"

namespace {

constexpr int kExitNoDisplay = 2;
// Set once the QApplication exists, so a fatal message after that point is reported as a general
// fatal error rather than a missing display.
bool applicationCreated = false;

// A fatal message from the windowing system (no display, no platform plugin) ends the
// program with one clear line instead of an abort and a core dump.
void reportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    const char* what =
        applicationCreated
            ? "toushiki: fatal error"
            : "toushiki: 画面を開けません。cannot open a display (set DISPLAY or QT_QPA_PLATFORM)";
    std::fprintf(stderr, "%s: %s\n", what, message.toLocal8Bit().constData());
    std::fflush(stderr);
    // _Exit does not return, so the process ends here without running exit handlers or
    // destructors.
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

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayNamed()) {
        std::fprintf(stderr,
                     "toushiki: 画面がありません。no display: DISPLAY, WAYLAND_DISPLAY and "
                     "QT_QPA_PLATFORM are all unset\n");
        return kExitNoDisplay;
    }
    qInstallMessageHandler(reportFatal);
    QApplication application(argc, argv);
    applicationCreated = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Closing the last window does not quit by itself; the menu ends the program through
    // rt::endProgram when it is unloaded or its end button is pressed.
    QApplication::setQuitOnLastWindowClosed(false);

    Form1 menu;
    menu.show();
    return QApplication::exec();
}
