#include "app/runtime/fonts.h"

#include <QFontDatabase>
#include <array>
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

namespace {

// Whether a face of the list is installed: then every text the screens print has its glyphs
// there, and Qt need not prepare fallback faces for each font. Without one, fallback stays on
// so that any Japanese face the system has still shows the texts.
bool listedFaceInstalled(Face face) {
    static std::array<int, 3> known{-1, -1, -1};
    int& installed = known[static_cast<std::size_t>(face)];
    if (installed < 0) {
        installed = 0;
        for (const QString& family : familiesFor(face)) {
            if (QFontDatabase::hasFamily(family)) {
                installed = 1;
                break;
            }
        }
    }
    return installed == 1;
}

}  // namespace

QFont makeFont(const FontSpec& request) {
    QFont font;
    font.setFamilies(familiesFor(request.face));
    if (listedFaceInstalled(request.face)) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    font.setPixelSize(pointsToPixels(request.points));
    font.setBold(request.bold);
    return font;
}

}  // namespace rt
