// Writes the program's icon at the usual sizes, drawn from the level balance drawing.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>

#include "core/shared/picture.h"
#include "desktop/runtime/pictures.h"

namespace {

constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};
// The part of the 500 x 375 drawing that holds the balance: beam, pans and post.
constexpr int kBalanceTop = 100;
constexpr int kBalanceWidth = 500;
constexpr int kBalanceHeight = 275;
const QRect kBalanceArea{0, kBalanceTop, kBalanceWidth, kBalanceHeight};
// Large icons keep the drawing's hard pixels; below half the area's height they are smoothed.
constexpr int kSmoothBelow = kBalanceHeight / 2;
// The tile's corners are rounded by an eighth of its side.
constexpr double kCornerRadiusPerSide = 1.0 / 8.0;

QImage iconOfSize(const QImage& drawing, int size) {
    const QImage balance = drawing.copy(kBalanceArea);
    const QImage scaled =
        balance.scaled(size, size, Qt::KeepAspectRatio,
                       size >= kSmoothBelow ? Qt::FastTransformation : Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // The ground of the drawing is white: a rounded white tile keeps it readable on dark panels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double radius = size * kCornerRadiusPerSide;
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: toushiki_make_icon OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage& drawing = rt::image(core::Picture::Level);
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        out.mkpath(folder);
        if (!iconOfSize(drawing, size)
                 .save(out.filePath(folder + QStringLiteral("/toushiki.png")))) {
            std::fprintf(stderr, "toushiki_make_icon: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
