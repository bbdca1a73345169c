#pragma once

#include <QImage>

#include "balance/pictures/balance_pictures.h"

namespace pictures {

// One of the four 500 x 375 balance drawings (Level, SlightlyTilted, RightUp or LeftUp), drawn
// with hard edges in its seven colours.
QImage drawBalance(Picture drawing);

}  // namespace pictures
