/*
 * Turns the program's arguments into a CommandLine and supplies the help, version and scale texts
 * that main prints before any window opens. fittingScale gives the largest scale at which the
 * client area plus a frame fits a screen area. scaleWarning uses it to decide whether a chosen
 * scale overflows that area.
 */
#include "desktop/command_line.h"

#include <algorithm>

#include "core/shared/twips.h"

namespace desktop {

// Reads left to right and stops at the first help, version or bad argument. So "--scale 0 --help"
// is an error, but "--help --scale 0" shows help. A later --scale replaces an earlier one, whether
// it is fit or a number.
CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == QLatin1String("--still")) {
            line.still = true;
            continue;
        }
        QString value;
        if (argument == QLatin1String("--scale")) {
            // A --scale given as the last argument has no value left to take.
            if (i + 1 >= arguments.size()) {
                line.action = CommandLine::Action::Error;
                line.error =
                    QStringLiteral("--scale には倍率が必要です (--scale needs FACTOR or fit)");
                return line;
            }
            // The pre-increment uses up the value, so the loop does not read it again as an
            // option.
            value = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--scale="))) {
            // sizeof counts the terminating null, hence the minus one; "--scale=2.5" gives mid(8),
            // which is "2.5".
            value = argument.mid(static_cast<qsizetype>(sizeof("--scale=") - 1));
        } else {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral("不明なオプションです (unknown option): %1").arg(argument);
            return line;
        }
        if (value == QLatin1String("fit")) {
            line.fitScale = true;
            continue;
        }
        bool ok = false;
        const double scale = value.toDouble(&ok);
        // Writing !(scale > 0.0) also rejects NaN, which fails every comparison, and infinity
        // fails the upper bound. So "0" and "9" are errors, while "8" is accepted.
        if (!ok || !(scale > 0.0) || scale > kLargestScale) {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral(
                             "倍率が正しくありません (bad scale, want 0 < FACTOR <= %1 or fit): %2")
                             .arg(kLargestScale)
                             .arg(value);
            return line;
        }
        // A number after an earlier "--scale fit" cancels the fit.
        line.fitScale = false;
        line.scale = scale;
    }
    return line;
}

QString helpText() {
    return QStringLiteral(
        "使い方 (usage): toushiki [--scale FACTOR|fit] [--still] [--help] [--version]\n"
        "等式の性質を学ぶ授業用ソフトです。A lesson program on the properties of equality.\n"
        "\n"
        "  --scale FACTOR  画面を FACTOR 倍で表示する (show every screen FACTOR times larger)\n"
        "  --scale fit     画面に収まる最大の倍率で表示する (the largest scale that fits the "
        "display)\n"
        "  --still         メニューの式を動かさない (keep the menu's sample equation still)\n"
        "  --help          この説明を表示する (show this help)\n"
        "  --version       版を表示する (show the version)\n");
}

QString versionText() {
    // TOUSHIKI_VERSION must expand to a string literal for QStringLiteral to accept it.
    return QStringLiteral("toushiki %1\n").arg(QStringLiteral(TOUSHIKI_VERSION));
}

// Divides each side of the area by the client size in pixels plus the frame, then keeps the
// smaller ratio. Say the client is 800x600 with a 16x48 frame in a 1632x1296 area: both ratios are
// 2. The result is clamped to between 1/8 and 8.
double fittingScale(int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    const double byWidth = static_cast<double>(availableWidth) /
                           (core::toPixels(core::kClientWidthTwips) + frameWidth);
    const double byHeight = static_cast<double>(availableHeight) /
                            (core::toPixels(core::kClientHeightTwips) + frameHeight);
    return std::clamp(std::min(byWidth, byHeight), 1.0 / kLargestScale, kLargestScale);
}

QString scaleWarning(double scale, int availableWidth, int availableHeight, int frameWidth,
                     int frameHeight) {
    // A scale of 1 or less never warns, even when the unscaled window is itself too large; a
    // larger scale warns only when it exceeds what fits.
    if (scale <= 1.0 ||
        scale <= fittingScale(availableWidth, availableHeight, frameWidth, frameHeight)) {
        return {};
    }
    return QStringLiteral(
               "--scale %1 では画面 (%2x%3) に収まりません。--scale fit をお試しください "
               "(at --scale %1 a window is larger than the screen's available area of %2x%3; "
               "try --scale fit)")
        .arg(scale)
        .arg(availableWidth)
        .arg(availableHeight);
}

}  // namespace desktop
