#pragma once

#include <vector>

#include "core/reading/messages.h"
#include "core/shared/session.h"

// What a screen reader announces after an input, once and in order.
namespace reading {

// The news of one change list, in the order a pupil reads it: the caption of each screen that
// opened, bottom first; then, screen by screen from the bottom, each message that changed in the
// screen's reading order, from its first new line on (a board's new heading, equation, simpler
// form and verdict; the caption or refusal; the balance in words; the read-out; a step). A
// message emptied says nothing. Each line as it is shown and as it is spoken.
std::vector<Words> news(const core::Session& session, const core::Changes& changes);

}  // namespace reading
