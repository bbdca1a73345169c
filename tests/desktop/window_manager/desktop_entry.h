#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// The program's desktop entry as the source tree holds it and the package installs it.
namespace desktopentry {

inline QString path() {
    const QDir packaging(QStringLiteral(TOUSHIKI_SOURCE_DIR "/packaging"));
    const QStringList entries = packaging.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    return entries.size() == 1 ? packaging.filePath(entries.first()) : QString();
}

// The entry's file name without ".desktop".
inline QString name() {
    return QFileInfo(path()).completeBaseName();
}

// The keys of its [Desktop Entry] group, translations left out.
inline QMap<QString, QString> read() {
    QFile file(path());
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0 || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        if (!key.contains(QLatin1Char('['))) {
            keys.insert(key, line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

}  // namespace desktopentry
