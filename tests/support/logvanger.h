// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches what the program logs (qDebug to qFatal) while it lives, from any
// thread, and passes nothing on.
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogVanger {
  public:
    LogVanger() {
        s_actief = this;
        m_vorige = qInstallMessageHandler(&LogVanger::vang);
    }
    ~LogVanger() {
        qInstallMessageHandler(m_vorige);
        s_actief = nullptr;
    }
    LogVanger(const LogVanger&) = delete;
    LogVanger& operator=(const LogVanger&) = delete;

    // Every line of a warning or worse.
    QStringList waarschuwingen() const {
        QMutexLocker g(&m_lock);
        return m_waarschuwingen;
    }
    // Lines of a warning or worse that contain `deel`.
    QStringList met(const QString& deel) const { return waarschuwingen().filter(deel); }

  private:
    static void vang(QtMsgType type, const QMessageLogContext&, const QString& tekst) {
        LogVanger* v = s_actief;
        if (!v || type == QtDebugMsg || type == QtInfoMsg)
            return;
        QMutexLocker g(&v->m_lock);
        v->m_waarschuwingen << tekst;
    }

    static inline LogVanger* s_actief = nullptr;
    QtMessageHandler m_vorige = nullptr;
    mutable QMutex m_lock;
    QStringList m_waarschuwingen;
};
