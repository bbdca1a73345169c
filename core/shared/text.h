#pragma once

#include <string>
#include <string_view>

namespace core {

// Fixed text as the program prints it: UTF-8, character for character. Each front-end
// converts it once, where it draws it.
using Text = std::string_view;

}  // namespace core
