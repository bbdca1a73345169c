#pragma once

#include <string>
#include <vector>

#include "core/shared/box.h"
#include "core/shared/colour.h"
#include "core/shared/font.h"
#include "core/shared/text.h"
#include "core/shared/twips.h"

namespace core {

// Where a control lies: on the window itself, or inside a box (its index among the boxes).
inline constexpr int kOnWindow = -1;

enum class ControlKind { Button, Label, Box, Shape };

enum class ShapeKind { Rectangle, RoundedRectangle };

// One row of a screen's layout table, as the tables read: kind, name, caption, place, font,
// colours and style, tab index.
struct ControlRow {
    ControlKind kind = ControlKind::Button;
    Text name;
    Text caption;
    Twips place{};
    FontSpec font{};
    Rgb back = kWhite;  // a shape's fill
    Rgb fore = kBlack;  // a shape's border colour
    Border border = Border::None;
    ShapeKind shape = ShapeKind::Rectangle;
    int borderWidth = 1;  // shapes; labels with a border have a single one
    int tabIndex = -1;    // -1: takes no focus
};

// A command button. No button is ever a default button.
struct Button {
    std::string name;
    Text caption;
    Twips place;
    FontSpec font;
    int container = kOnWindow;
};

// A label with a border has a single one, this many pixels wide on every side.
inline constexpr int kLabelBorderPixels = 1;

struct LabelStyle {
    Rgb back = kWhite;
    Rgb fore = kBlack;
    bool border = false;
    FontSpec font{};
};

// A static caption: top-left aligned, wrapping inside its width, taking no focus.
struct Label {
    std::string name;
    Text caption;
    Twips place;
    LabelStyle style;
    int container = kOnWindow;
};

// A rounded rectangle's corners: their radius is this share of the shape's shorter side.
inline constexpr double kCornerRadiusShare = 0.12;

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    Rgb fill = kWhite;
    Rgb border = kBlack;
    int borderWidth = 1;
};

// A filled rectangle beneath the controls that lie on it; it takes no input.
struct Shape {
    std::string name;
    Twips place;
    ShapeStyle style;
    int container = kOnWindow;
};

// A control of a screen: its kind and its index among the controls of that kind.
struct ControlRef {
    ControlKind kind = ControlKind::Button;
    int index = 0;
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// Controls that screen readers meet as one group, named by the texts shown beside them: the
// captions of labels and the text of boxes in `namedBy`, read in that order.
struct ControlGroup {
    std::vector<ControlRef> members;
    std::vector<ControlRef> namedBy;
};

// A timer that raises its event every interval from the screen's start.
struct TimerModel {
    std::string name;
    int intervalMs = 0;
};

}  // namespace core
