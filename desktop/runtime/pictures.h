#pragma once

#include <QImage>

#include "core/shared/picture.h"

namespace rt {

// The picture as an image, converted once from the core's pixels and kept for the run. A null
// image for Picture::None.
const QImage& image(core::Picture picture);

}  // namespace rt
