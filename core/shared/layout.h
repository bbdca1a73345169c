#pragma once

#include "core/shared/controls.h"

namespace core {

// One row of a screen's layout table, with the box it lies in, its place in a control array
// and, for a box, whether it holds a message.
struct LayoutRow {
    ControlRow control;
    Text container;    // the box it lies in; empty for the window itself
    int element = -1;  // index in its control array, -1 for a single control
    MessageRole role{};
};

// Rows as the layout tables read them.
constexpr LayoutRow button(Text name, Text caption, const Twips& place, const FontSpec& font,
                           int tabIndex) {
    ControlRow row;
    row.kind = ControlKind::Button;
    row.name = name;
    row.caption = caption;
    row.place = place;
    row.font = font;
    row.tabIndex = tabIndex;
    return {row, {}, -1, {}};
}

constexpr LayoutRow label(Text name, Text caption, const Twips& place, const FontSpec& font,
                          Rgb back, Rgb fore, bool singleBorder = false) {
    ControlRow row;
    row.kind = ControlKind::Label;
    row.name = name;
    row.caption = caption;
    row.place = place;
    row.font = font;
    row.back = back;
    row.fore = fore;
    row.border = singleBorder ? Border::Single : Border::None;
    return {row, {}, -1, {}};
}

constexpr LayoutRow box(Text name, const Twips& place, const FontSpec& font, Rgb back, Rgb fore,
                        Border border, int tabIndex) {
    ControlRow row;
    row.kind = ControlKind::Box;
    row.name = name;
    row.place = place;
    row.font = font;
    row.back = back;
    row.fore = fore;
    row.border = border;
    row.tabIndex = tabIndex;
    return {row, {}, -1, {}};
}

constexpr LayoutRow shape(Text name, const Twips& place, ShapeKind kind, Rgb fill, Rgb border,
                          int borderWidth) {
    ControlRow row;
    row.kind = ControlKind::Shape;
    row.name = name;
    row.place = place;
    row.back = fill;
    row.fore = border;
    row.shape = kind;
    row.borderWidth = borderWidth;
    return {row, {}, -1, {}};
}

// The same row as element `element` of a control array.
constexpr LayoutRow element(LayoutRow row, int element) {
    row.element = element;
    return row;
}

// The same row inside the box named `container`.
constexpr LayoutRow inside(Text container, LayoutRow row) {
    row.container = container;
    return row;
}

// The same box as part of a message, the screen's `order`th in reading order. The boxes of a
// control array make one message under the array's name, read in the order of their index.
constexpr LayoutRow message(LayoutRow row, int order) {
    row.role.message = true;
    row.role.key = row.control.name;
    row.role.order = order;
    row.role.part = row.element < 0 ? 0 : row.element;
    return row;
}

// The same, for a message whose changes screen readers announce.
constexpr LayoutRow announcedMessage(LayoutRow row, int order) {
    row = message(row, order);
    row.role.announced = true;
    return row;
}

}  // namespace core
