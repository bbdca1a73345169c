#include "desktop/runtime/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <array>
#include <optional>

#include "desktop/runtime/convert.h"

namespace rt {

QStringList familiesFor(core::Face face) {
    switch (face) {
        case core::Face::RoundGothic:
            return {QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("HGMaruGothicMPRO"),
                    QStringLiteral("MotoyaLMaru"), QStringLiteral("Noto Sans CJK JP"),
                    QStringLiteral("IPAPGothic")};
        case core::Face::Gothic:
        case core::Face::Default:
            break;
    }
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

namespace {

// The listed families that are installed, in the order asked for. Qt then never has to resolve
// a missing name (fontconfig treats it as an alias, which costs more than loading the font),
// and every text the screens print has its glyphs in the first face, so fallback faces are not
// prepared either. Without any listed face, the whole list stands and fallback stays on, so
// that any Japanese face the system has still shows the texts.
const QStringList& installedFamiliesFor(core::Face face) {
    static std::array<std::optional<QStringList>, 3> known;
    std::optional<QStringList>& installed = known[static_cast<std::size_t>(face)];
    if (!installed) {
        const QStringList families = QFontDatabase::families();
        installed.emplace();
        for (const QString& family : familiesFor(face)) {
            if (families.contains(family, Qt::CaseInsensitive)) {
                installed->append(family);
            }
        }
    }
    return *installed;
}

}  // namespace

QFont makeFont(const core::FontSpec& request) {
    QFont font;
    const QStringList& installed = installedFamiliesFor(request.face);
    if (installed.isEmpty()) {
        font.setFamilies(familiesFor(request.face));
    } else {
        font.setFamilies(installed);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    font.setPixelSize(core::pointsToPixels(request.points));
    // The screens' text is large (16 to 92 pixels) and grid-fitting it gains nothing visible,
    // while hinting a CJK face pulls most of its file into memory: about 1.5 MiB per face.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(request.bold);
    return font;
}

int QtTextMetrics::advanceTwips(core::Text text, const core::FontSpec& font) {
    const QFontMetrics metrics(makeFont(font));
    return core::toTwips(metrics.horizontalAdvance(toQString(text)));
}

}  // namespace rt
