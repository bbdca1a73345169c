/*
 * Works out in pixels how much of a control shows on a form and whether another control hides it.
 * A control's place is relative to the box holding it, so windowPlace and innerArea call each
 * other up the chain of containers until one lies on the window. shownPart clips by each of those
 * inner areas and by the client area. canBeSeen then checks, at each level, the controls stacked
 * above.
 */
#include "core/shared/visibility.h"

#include <algorithm>

#include "core/shared/twips.h"

namespace core {

PixelRect pixelRect(const Twips& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width),
            toPixels(place.height)};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Widths clamp at zero: rectangles at left 0 and left 10, each 5 wide, give left 10 and width
    // 0, which empty() treats as nothing shown.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace {

const Twips& placeOf(const Form& form, ControlRef control) {
    const auto i = static_cast<std::size_t>(control.index);
    switch (control.kind) {
        case ControlKind::Button:
            return form.buttons().at(i).place;
        case ControlKind::Label:
            return form.labels().at(i).place;
        case ControlKind::Box:
            return form.boxes().at(i).place();
        case ControlKind::Shape:
            break;
    }
    // Shape, and any kind the switch does not return for, reads the shapes list.
    return form.shapes().at(i).place;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

const PixelRect kClientArea{0, 0, toPixels(kClientWidthTwips), toPixels(kClientHeightTwips)};

// The inner area of a box on the client area, where the controls it holds lie; unclipped.
PixelRect innerArea(const Form& form, int box);

// A control's place on the client area; unclipped.
PixelRect windowPlace(const Form& form, ControlRef control) {
    // pixelRect truncates each field by integer division, so a place of 29 twips becomes 1 pixel.
    PixelRect rect = pixelRect(placeOf(form, control));
    const int container = form.containerOf(control);
    if (container != kOnWindow) {
        const PixelRect inner = innerArea(form, container);
        rect.left += inner.left;
        rect.top += inner.top;
    }
    return rect;
}

PixelRect innerArea(const Form& form, int box) {
    const Box& model = form.boxes().at(static_cast<std::size_t>(box));
    const PixelRect outer = windowPlace(form, {ControlKind::Box, box});
    const int width = toPixels(model.innerWidthTwips());
    const int height = toPixels(model.innerHeightTwips());
    // The edge is as wide on each side.
    return {outer.left + (outer.width - width) / 2, outer.top + (outer.height - height) / 2, width,
            height};
}

}  // namespace

PixelRect shownPart(const Form& form, ControlRef control) {
    PixelRect shown = intersect(windowPlace(form, control), kClientArea);
    // Each pass moves out one container and clips by its inner area, until the chain reaches the
    // window.
    for (int container = form.containerOf(control); container != kOnWindow;
         container = form.containerOf({ControlKind::Box, container})) {
        shown = intersect(shown, innerArea(form, container));
    }
    return shown;
}

bool canBeSeen(const Form& form, ControlRef control) {
    const PixelRect shown = shownPart(form, control);
    if (shown.empty()) {
        return false;
    }
    // The control, then each box that holds it: whatever lies above one of them lies above it.
    ControlRef level = control;
    while (true) {
        const int container = form.containerOf(level);
        // stackingTopFirst lists the container's controls top first, so everything before level
        // lies above it; only one that alone covers the whole shown part hides it.
        for (const ControlRef& above : form.stackingTopFirst(container)) {
            if (above == level) {
                break;
            }
            if (contains(shownPart(form, above), shown)) {
                return false;
            }
        }
        if (container == kOnWindow) {
            return true;
        }
        level = {ControlKind::Box, container};
    }
}

std::vector<ControlRef> seenTabOrder(const Form& form) {
    std::vector<ControlRef> out;
    for (const ControlRef& control : form.tabOrder()) {
        if (canBeSeen(form, control)) {
            out.push_back(control);
        }
    }
    return out;
}

}  // namespace core
