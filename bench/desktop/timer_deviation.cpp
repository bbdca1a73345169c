// How far apart the menu's sample equations really come: the worst deviation from the timer's
// interval over a number of timer events, printed as JSON.
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/menu/form1.h"
#include "desktop/program.h"

namespace {
constexpr int kDefaultEvents = 30;
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    const int events = argc > 1 ? std::atoi(argv[1]) : kDefaultEvents;
    constexpr double kIntervalMs = menu::kTimer1IntervalMs;

    desktop::Program program;
    std::vector<std::chrono::steady_clock::time_point> times;
    QObject::connect(program.menu().timers().front(), &QTimer::timeout, [&] {
        times.push_back(std::chrono::steady_clock::now());
        if (static_cast<int>(times.size()) > events) {
            QApplication::quit();
        }
    });
    program.menu().show();
    times.push_back(std::chrono::steady_clock::now());  // the timer started with the menu
    QApplication::exec();

    // The first interval counts from the show, not from the timer's start.
    double worst = 0;
    for (std::size_t i = 2; i < times.size(); ++i) {
        const double ms =
            std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
        worst = std::max(worst, std::abs(ms - kIntervalMs));
    }
    std::printf("{\"events\": %d, \"worst_deviation_ms\": %.3f}\n", events, worst);
    return 0;
}
