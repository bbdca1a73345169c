/*
 * Inline conversions from the core's layout units, colours and text to the Qt types the runtime
 * widgets take.
 */
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include "core/shared/colour.h"
#include "core/shared/text.h"
#include "core/shared/twips.h"

namespace rt {

// Each of the four fields goes through core::toPixels on its own.
inline QRect toPixels(const core::Twips& t) {
    return {core::toPixels(t.left), core::toPixels(t.top), core::toPixels(t.width),
            core::toPixels(t.height)};
}

inline const QSize kClientSize{core::toPixels(core::kClientWidthTwips),
                               core::toPixels(core::kClientHeightTwips)};

// The core keeps colours as 0xAARRGGBB, as QRgb does.
constexpr QRgb toQRgb(core::Rgb rgb) {
    // ORs core::kOpaque into the core value.
    return rgb | core::kOpaque;
}

inline QString toQString(core::Text text) {
    // Passing the size reads exactly that many bytes, so the text needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rt
