// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>

#ifndef SONORIJN_MODULE_MAP
#define SONORIJN_MODULE_MAP "../lib/sonorijn"
#endif
#ifndef SONORIJN_MODULE_IN_BOUW
#define SONORIJN_MODULE_IN_BOUW "lib/sonorijn"
#endif

namespace modules {

namespace {
QMutex g_lock;
QStringList g_mappen;

QStringList mappen() {
    {
        QMutexLocker g(&g_lock);
        if (!g_mappen.isEmpty())
            return g_mappen;
    }
    const QString bij = QCoreApplication::applicationDirPath();
    // Installed beside bin; the program in the build folder; tests and benchmarks one folder deeper.
    return {QDir(bij).filePath(QStringLiteral(SONORIJN_MODULE_MAP)),
            QDir(bij).filePath(QStringLiteral(SONORIJN_MODULE_IN_BOUW)),
            QDir(bij).filePath(QStringLiteral("../" SONORIJN_MODULE_IN_BOUW))};
}
} // namespace

QFunctionPointer open(const QString& bestand, const char* functie, QString* waarom) {
    waarom->clear();
    for (const QString& map : mappen()) {
        const QString pad = QDir(map).filePath(bestand);
        if (!QFileInfo::exists(pad))
            continue;
        QLibrary lib(pad);
        if (!lib.load()) { // the module is there, a library it needs is not
            *waarom = lib.errorString();
            continue;
        }
        if (QFunctionPointer f = lib.resolve(functie))
            return f;
        *waarom = lib.errorString();
    }
    return nullptr;
}

QString ontbrekendeBibliotheek(const QString& fout) {
    static const QRegularExpression naam(QStringLiteral("([^\\s:()]+): cannot open shared object file"));
    return naam.match(fout).captured(1);
}

void zoekIn(const QStringList& lijst) {
    QMutexLocker g(&g_lock);
    g_mappen = lijst;
}

} // namespace modules
