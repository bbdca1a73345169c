#pragma once

#include <string>
#include <vector>

#include "core/shared/controls.h"
#include "core/shared/services.h"

namespace core {

// Room that a button's bevel and padding take from its caption's width.
inline constexpr int kButtonPaddingPixels = 8;

// A button's caption in lines: a caption too wide for its button breaks at its runs of spaces,
// which are dropped at the break. Measured with the front-end's faces, as it draws them.
std::vector<std::string> buttonLines(const Button& button, TextMetrics& metrics);

// A label's caption in lines: it wraps inside the label's width (inside its border), after the
// last space of the line where there is one, anywhere else where there is none.
std::vector<std::string> labelLines(const Label& label, TextMetrics& metrics);

}  // namespace core
