#pragma once

#include <string>
#include <string_view>

namespace core {

// Fixed text as the program prints it: UTF-8, character for character. Each front-end
// converts it once, where it draws it.
using Text = std::string_view;

// A space, to every reader of the program's texts: half width, full width (U+3000), no-break and
// a tab. Lines are trimmed of them, words end at them, and an equation may hold them.
constexpr bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0';
}

}  // namespace core
