// The program as it starts: the menu's window, its first frame painted.
#include <QApplication>
#include <QStyleFactory>

#include "bench/desktop/first_frame.h"
#include "desktop/program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::Program program;
    FirstFrameProbe probe(&program.menu());
    program.menu().show();
    return QApplication::exec();
}
