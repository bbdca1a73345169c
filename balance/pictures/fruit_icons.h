#pragma once

#include <QImage>

#include "balance/pictures/balance_pictures.h"

namespace pictures {

// One of the four fruit icons (Watermelon, GreyWatermelon, Melon or GreyMelon) on white ground.
QImage drawFruit(Picture icon);

}  // namespace pictures
