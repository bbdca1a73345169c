#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <array>

namespace rt {

// The program's name as window systems see it: the window class of every window, and the
// StartupWMClass of its desktop entry, which docks match the running windows with.
inline const QString kWindowClass = QStringLiteral("toushiki");
// The desktop entry's name without ".desktop", which is also the installed icon's name.
inline const QString kDesktopEntry = QStringLiteral("io.toushiki.Toushiki");

// The icon's square sizes, as the package installs them.
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};
// The sizes every window carries: those of title bars, task bars and window switchers. Docks
// that show larger icons take the installed ones, matched by the window class. The build
// draws the same sizes into the program's resources (TOUSHIKI_WINDOW_ICON_SIZES).
inline constexpr std::array kWindowIconSizes{16, 24, 32, 48, 64};

// The level balance on a rounded white tile, size x size, with transparent corners.
QImage iconImage(int size);
// The icon at every size a window carries.
QIcon programIcon();

// Names the application after the program and gives every window its icon; call once the
// application object exists and before the first window is shown.
void setProgramIdentity();

}  // namespace rt
