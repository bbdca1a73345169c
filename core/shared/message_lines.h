#pragma once

#include <string>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/text.h"

namespace core {

// A line without what indents or pads it: spaces (half width, full width, no-break), tabs and a
// carriage return.
Text unpadded(Text line);

// A text's lines as a pupil reads them: each without the spaces that indent or pad it, and
// without the lines that only pad.
std::vector<std::string> shownLines(Text text);

// A message's lines: the texts of its boxes that show any, each followed by its box's
// description (Box::describe), joined with a space in reading order, as shownLines gives them.
std::vector<std::string> messageLines(const Form& form, const MessageBoxes& message);

// A box's picture in words as one text, for a picture's text alternative: its description's
// lines joined with nothing between them (each ends its sentence). Empty for none.
std::string textAlternative(const Box& box);

}  // namespace core
