#include "desktop/runtime/identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <climits>

#include "core/pictures/pictures.h"
#include "desktop/runtime/pictures.h"

namespace rt {

namespace {

const QRect kBalanceArea = [] {
    const pictures::Area area = pictures::iconArea();
    return QRect(area.left, area.top, area.width, area.height);
}();
// From half the area's height up, the drawing shrinks by dropping whole pixels, which keeps its
// lines sharp; smaller icons are smoothed.
const int kSmoothBelow = kBalanceArea.height() / 2;

}  // namespace

QImage iconImage(int size) {
    // The balance area read in place, without copying the drawing.
    const QImage& level = image(pictures::icon());
    const QImage balance(
        level.constScanLine(kBalanceArea.top()) + kBalanceArea.left() * level.depth() / CHAR_BIT,
        kBalanceArea.width(), kBalanceArea.height(), level.bytesPerLine(), level.format());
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
    const double radius = size * pictures::kIconCornerShare;
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        // The program carries these sizes as drawn at build time; a build without them draws.
        const QString drawn = QStringLiteral(":/icons/%1x%1/toushiki.png").arg(size);
        if (QFile::exists(drawn)) {
            icon.addFile(drawn, QSize(size, size));
        } else {
            icon.addPixmap(QPixmap::fromImage(iconImage(size)));
        }
    }
    return icon;
}

void setProgramIdentity() {
    QCoreApplication::setApplicationName(kWindowClass);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    QGuiApplication::setWindowIcon(programIcon());
}

}  // namespace rt
