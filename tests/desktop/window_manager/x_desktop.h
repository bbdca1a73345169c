#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>

// The built program on a real X server under a window manager, seen and driven from outside
// as a user and the window manager see it: with xdotool, xprop, xwininfo and wmctrl, and with
// pictures of the screen.
namespace xdesktop {

using Window = unsigned long long;  // an X window id; 0 for none

// The titles of the program's screens.
inline const QString kMenuTitle = QStringLiteral("等式の性質メニュー");
inline const QString kBalanceTitle = QStringLiteral("両辺加減乗除する");
inline const QString kBlackboardTitle = QStringLiteral("等式の性質を使って");
inline const QString kTranspositionTitle = QStringLiteral("移項の意味");

// One run of the built program (TOUSHIKI_BINARY), ended when this ends.
class Program {
  public:
    explicit Program(const QStringList& arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool running() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }
    // What the program wrote to its standard error so far.
    QString standardError();
    // The time the process has spent on the processor, user and system.
    std::chrono::milliseconds processorTime() const;

  private:
    QProcess process_;
    QString error_;
};

// Runs a tool to its end; its standard output, trimmed. Empty if it failed.
QString run(const QString& tool, const QStringList& arguments);

// The visible window with exactly this title, once it is mapped; empty if none appears in time.
Window waitForWindow(const QString& title, std::chrono::milliseconds timeout);
// Whether a window with exactly this title is mapped now.
bool shown(const QString& title);

// The window's client area on the screen.
QRect clientRect(const Window& window);
// The window manager's frame around the client area: left, right, top and bottom widths.
QMargins frameExtents(const Window& window);
// The atoms or values of a window property, as xprop lists them after the "=".
QStringList property(const Window& window, const QString& name);
// A property of 32-bit numbers, as _NET_WM_ICON is.
QList<quint32> cardinals(const Window& window, const QString& name);
// A property that names one window, as WM_TRANSIENT_FOR does; 0 if it is not set.
Window windowProperty(const Window& window, const QString& name);
// The window the window manager has made active.
Window activeWindow();
// The window manager's stacking order, bottom first.
QList<Window> stacking();
// WM_STATE as the window manager keeps it: "Normal" or "Iconic".
QString wmState(const Window& window);

// Moves a window so that its client area's top-left corner lands at `clientTopLeft`, and waits
// until it has.
bool moveClientTo(const Window& window, QPoint clientTopLeft);
// Resizes a window's client area and waits until it has that size.
bool resizeClient(const Window& window, QSize size);

// Clicks at a point of a window's client area; `clicks` clicks `gap` apart.
void click(const Window& window, QPoint at, int clicks = 1,
           std::chrono::milliseconds gap = std::chrono::milliseconds(0));
void moveMouse(const Window& window, QPoint at);
// Clicks at a point of a window's client area and presses the button there once more `gap`
// later, and keeps it down: the start of a double click, caught in the middle.
void clickAndPressAgain(const Window& window, QPoint at, std::chrono::milliseconds gap);
// Presses the left button where the pointer is, or lets it go.
void pressButton();
void releaseButton();
// Types keys as the keyboard does, into the active window: "Tab", "Return", "shift+Tab".
void typeKeys(const QStringList& keys);

// What the screen shows now, and part of it.
QImage screen();
QImage part(const QRect& onScreen);
// The same part of the screen, shown the same way twice in a row some frames apart.
QImage settled(const QRect& onScreen);

// Writes an image beside the test program, in its build folder, for looking at after a failure;
// its path.
QString keep(const QImage& image, const QString& name);

}  // namespace xdesktop
