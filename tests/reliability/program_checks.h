#pragma once

#include <QString>
#include <QtGlobal>

class Form1;
class Form2;
class Form3;
class Form4;

namespace rt {
class Screen;
}

// What any state of the program must look like, for tests that drive the whole program. Each
// check returns an empty text when the screen shows a state the program allows, otherwise
// what is wrong with it.
namespace reliability {

QString checkMenu(const Form1& menu);
QString checkBalance(Form2& form);
QString checkBlackboard(const Form3& form);
QString checkTransposition(const Form4& form);

// The check of whichever lesson screen this is.
QString checkLesson(rt::Screen& screen);
// A lesson screen as every visit must find it: nothing left from an earlier one.
QString checkOpening(rt::Screen& screen);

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
