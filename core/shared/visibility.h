#pragma once

#include <vector>

#include "core/shared/form.h"

namespace core {

// A rectangle on the window's client area, in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A place in twips as whole pixels.
PixelRect pixelRect(const Twips& place);

// What two rectangles share; empty where they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b);

// The part of a control that shows: its place, clipped by the inner area of every box that
// holds it and by the client area. Empty where none of it shows.
PixelRect shownPart(const Form& form, ControlRef control);

// Whether anyone can see the control: some of it shows, and no single control stacked above it
// (in its own container or above a box that holds it) covers all of that.
bool canBeSeen(const Form& form, ControlRef control);

// The tab order without the controls no one can see: where Tab may land.
std::vector<ControlRef> seenTabOrder(const Form& form);

}  // namespace core
