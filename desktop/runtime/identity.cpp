#include "desktop/runtime/identity.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include "desktop/runtime/pictures.h"

namespace rt {

namespace {

// The part of the 500 x 375 level drawing that holds the balance: beam, pans and post.
const QRect kBalanceArea{0, 100, 500, 275};
// From half the drawing's height up, the drawing shrinks by dropping whole pixels, which keeps
// its lines sharp; smaller icons are smoothed.
const int kSmoothBelow = kBalanceArea.height() / 2;
constexpr double kCornerRadiusShare = 1.0 / 8.0;

}  // namespace

QImage iconImage(int size) {
    const QImage balance = image(core::Picture::Level).copy(kBalanceArea);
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
    const double radius = size * kCornerRadiusShare;
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    }
    return icon;
}

void setProgramIdentity() {
    QCoreApplication::setApplicationName(kWindowClass);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    QGuiApplication::setWindowIcon(programIcon());
}

}  // namespace rt
