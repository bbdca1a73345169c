// Writes the program's icon at the sizes the package installs: the same drawing every window
// carries, made from the core's level balance.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "desktop/runtime/identity.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: toushiki_make_icon OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : rt::kIconSizes) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        out.mkpath(folder);
        if (!rt::iconImage(size).save(out.filePath(folder + QStringLiteral("/toushiki.png")))) {
            std::fprintf(stderr, "toushiki_make_icon: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
