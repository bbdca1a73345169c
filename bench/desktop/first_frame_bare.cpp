// The yardstick: an empty Qt Widgets window of the menu's size.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include "bench/desktop/first_frame.h"
#include "desktop/runtime/convert.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.resize(rt::kClientSize);
    FirstFrameProbe probe(&window);
    window.show();
    return QApplication::exec();
}
