/*
 * Times the menu's first frame by showing the Fusion-styled menu under a FirstFrameProbe, which
 * prints and exits after the first paint.
 */
#include <QApplication>
#include <QStyleFactory>

#include "app/menu/form1.h"
#include "bench/app/first_frame.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Form1 menu;
    FirstFrameProbe probe(&menu);
    menu.show();
    return QApplication::exec();
}
