#include "app/runtime/fonts.h"

#include <cmath>

#include "app/runtime/twips.h"

namespace rt {

QStringList familiesFor(Face face) {
    switch (face) {
        case Face::RoundGothic:
            return {QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("HGMaruGothicMPRO"),
                    QStringLiteral("MotoyaLMaru"), QStringLiteral("Noto Sans CJK JP"),
                    QStringLiteral("IPAPGothic")};
        case Face::Gothic:
        case Face::Default:
            break;
    }
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * kTwipsPerPoint / kTwipsPerPixel));
}

QFont makeFont(const FontSpec& spec) {
    QFont font;
    font.setFamilies(familiesFor(spec.face));
    font.setPixelSize(pointsToPixels(spec.points));
    font.setBold(spec.bold);
    return font;
}

}  // namespace rt
