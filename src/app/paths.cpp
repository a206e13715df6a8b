// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where an installed program keeps its content, relative to its own folder
// (bin/ → share/sonorijn); set by the build from the install layout.
#ifndef SONORIJN_INHOUD
#define SONORIJN_INHOUD "../share/sonorijn"
#endif

namespace paths {

namespace {
// A folder holds content when its Data folder holds a question file or the
// glossary: a home folder that happens to have a "Data" folder does not.
bool isInhoud(const QDir& d) {
    return d.exists(QStringLiteral("Data/Lijst.txt")) || d.exists(QStringLiteral("Data/vragen1.txt"));
}

QString geinstalleerd() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" SONORIJN_INHOUD);
}
} // namespace

QString native(const QString& literal) {
    QString p = literal;
    p.replace(u'\\', u'/');
    return p;
}

QString vraagBeeld(const QString& veld) {
    return native(veld);
}

QString underCurrentDir(const QString& literal) {
    return QDir::currentPath() + native(literal);
}

QString underProgramDir(const QString& literal) {
    const QString naast = QCoreApplication::applicationDirPath() + native(literal);
    // Installed, the program's folder is bin/ and its pictures lie with the content.
    if (!QFileInfo::exists(naast)) {
        const QString inhoud = geinstalleerd() + native(literal);
        if (QFileInfo::exists(inhoud))
            return QDir::cleanPath(inhoud);
    }
    return naast;
}

bool vindInhoud() {
    if (isInhoud(QDir::current()))
        return true;
    const QString app = QCoreApplication::applicationDirPath();
    const QStringList candidates = {app + QStringLiteral("/content"), app + QStringLiteral("/../content"),
                                    geinstalleerd()};
    for (const QString& c : candidates) {
        if (isInhoud(QDir(c))) {
            QDir::setCurrent(QDir(c).canonicalPath());
            return true;
        }
    }
    return false;
}

} // namespace paths
