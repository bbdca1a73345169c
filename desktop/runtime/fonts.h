#pragma once

#include <QFont>
#include <QStringList>

#include "core/shared/font.h"
#include "core/shared/services.h"

namespace rt {

// Families asked for, best first; Qt takes the first one installed.
QStringList familiesFor(core::Face face);

// Text is laid out in lines one em apart. CJK faces put the em box from 0.88 em above the
// baseline to 0.12 em below it, whatever their own ascent and line spacing.
inline constexpr double kEmAscent = 0.88;

QFont makeFont(const core::FontSpec& request);

// Measures printed text with the faces the screens draw with, in whole pixels.
class QtTextMetrics final : public core::TextMetrics {
  public:
    int advanceTwips(core::Text text, const core::FontSpec& font) override;
};

}  // namespace rt
