// How far apart the menu's sample equations really come: the worst deviation from the
// 2000 ms interval over a number of timer events, printed as JSON.
#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/menu/form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const int events = argc > 1 ? std::atoi(argv[1]) : 30;
    constexpr double kIntervalMs = 2000.0;

    Form1 menu;
    std::vector<std::chrono::steady_clock::time_point> times;
    QObject::connect(menu.Timer1, &QTimer::timeout, [&] {
        times.push_back(std::chrono::steady_clock::now());
        if (static_cast<int>(times.size()) > events) {
            QApplication::quit();
        }
    });
    menu.show();
    times.push_back(std::chrono::steady_clock::now());  // the timer started with the menu
    QApplication::exec();

    double worst = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
        if (i > 1) {
            worst = std::max(worst, std::abs(ms - kIntervalMs));
        }
    }
    std::printf("{\"events\": %d, \"worst_deviation_ms\": %.3f}\n", events, worst);
    return 0;
}
