#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include "bench/app/first_frame.h"

// The yardstick: an empty Qt Widgets window of the menu's size.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.resize(792, 573);
    FirstFrameProbe probe(&window);
    window.show();
    return QApplication::exec();
}
