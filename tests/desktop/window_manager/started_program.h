#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>

#include "desktop/program.h"

// The program in this process, for the window tests that run offscreen.
namespace wmtest {

// The program with its menu shown and its timer stopped.
struct StartedProgram {
    desktop::Program program;
    rt::FormWindow& menu = program.menu();

    StartedProgram() {
        for (QTimer* timer : menu.timers()) {
            timer->stop();
        }
        menu.show();
    }
    ~StartedProgram() { rt::testing::resetProgramEnding(); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The lesson being visited, if any.
    static rt::FormWindow* lesson() {
        return qobject_cast<rt::FormWindow*>(QApplication::activeModalWidget());
    }
};

// One data row per lesson, named by the menu button that opens it.
inline void addLessonRows() {
    QTest::addColumn<QString>("menuButton");
    QTest::newRow("balance") << QStringLiteral("Command1");
    QTest::newRow("blackboard") << QStringLiteral("Command2");
    QTest::newRow("transposition") << QStringLiteral("Command4");
}

}  // namespace wmtest
