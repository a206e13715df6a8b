// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teksten.h"
#include <QFile>

QString tekst(const QString& naam) {
    QFile f(QStringLiteral(":/teksten/") + naam + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString t = QString::fromUtf8(f.readAll());
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t;
}
