#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

inline constexpr int kExitUsage = 2;
inline constexpr double kLargestScale = 8.0;

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    double scale = 1.0;     // how much larger every screen is shown
    bool fitScale = false;  // --scale fit: the largest scale at which a screen fits the display
    bool still = false;     // --still: nothing moves on its own (the menu's sample equations)
    QString error;          // one line, for Action::Error
};

// Reads the arguments after the program name.
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();

// The largest scale at which a window of the client size plus its frame fits the given area.
double fittingScale(int availableWidth, int availableHeight, int frameWidth, int frameHeight);

// One line saying that a window enlarged by this scale, with its frame, is larger than the
// available area, and suggesting --scale fit; empty when it fits or when the scale enlarges
// nothing. The area is measured at scale 1.
QString scaleWarning(double scale, int availableWidth, int availableHeight, int frameWidth,
                     int frameHeight);

}  // namespace desktop
