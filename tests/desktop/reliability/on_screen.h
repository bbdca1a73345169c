#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

#include "desktop/program.h"
#include "desktop/runtime/form_window.h"

class QWidget;

// The program as the reliability tests drive it on the desktop: its windows, the input that
// waits in the queue, and what Qt keeps alive.
namespace reliability {

QString text(const std::string& utf8);

// The lesson window of the visit that is open, if one is.
rt::FormWindow* shownLesson();

// Whether a click on this button ends the visit or the program: a lesson's "Command1" and
// "Command25", the menu's "Command3".
bool leaves(const rt::FormWindow& window, const QWidget& button);

// Stops the menu's timers, so that a test raises their events itself.
void stopTimers(rt::FormWindow& window);
// Raises each timer event of the window as its timer does; false if one could not be raised.
bool fireTimers(rt::FormWindow& window);

// A lesson window as every visit must find it: nothing left from an earlier visit, and the
// focus on Command1.
QString checkOpening(rt::FormWindow& window);

// Input as the window system queues it: it waits until the thread handles events again.
void queueClick(QWidget* widget);
// A double click as it arrives: the second press comes with a double-click event.
void queueDoubleClick(QWidget* widget);

// Counts of what Qt keeps alive: widgets, all objects reachable from the application and its
// windows, and native windows.
struct LiveObjects {
    qsizetype widgets = 0;
    qsizetype objects = 0;
    qsizetype windows = 0;
    bool operator==(const LiveObjects&) const = default;
};
LiveObjects liveObjects();
QString describe(const LiveObjects& live);

// Resident set size of this process.
qint64 residentBytes();

}  // namespace reliability
