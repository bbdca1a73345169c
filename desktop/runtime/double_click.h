#pragma once

namespace rt {

// A click that opens a screen, or closes one and so uncovers the screen beneath, takes the rest
// of its double click with it: a press that follows the click's own press as the second press
// of a double click does (within the system's double-click interval and distance) is not
// delivered anywhere, nor its double-click event, its moves or its release. A press after the
// interval or elsewhere is an ordinary click, and so is every press after a screen opened from
// the keyboard.
//
// Screens report their changes; the first screen made starts the watch on the application.
void watchDoubleClicks();
void screenChanged();

}  // namespace rt
