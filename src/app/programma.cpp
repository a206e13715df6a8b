// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/svg.h"
#include "app/voorlezen.h"
#include "app/widgets.h"
#include "sound/muziek.h"
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <functional>

#ifndef SONORIJN_APP_ID
#define SONORIJN_APP_ID "nl.sonorijn.Kennistest"
#endif

namespace programma {

bool laadQtVertalingen() {
    static QTranslator qtTeksten;
    if (!qtTeksten.isEmpty())
        return true;
    if (!qtTeksten.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtTeksten);
}

namespace {
// Runs `daarna` once the named screen has painted for the first time (on the
// event loop, after the paint). A screen may paint while it is being shown,
// so every paint of the program is watched until then.
class NaEersteVerf : public QObject {
  public:
    NaEersteVerf(const QString& naam, std::function<void(QWidget*)> daarna)
        : m_naam(naam), m_daarna(std::move(daarna)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget* s = static_cast<QWidget*>(o)->window();
        if (s->objectName() != m_naam)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this, s = QPointer<QWidget>(s)] {
                if (s)
                    m_daarna(s);
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    QString m_naam;
    std::function<void(QWidget*)> m_daarna;
};
} // namespace

void start() {
    QApplication::setApplicationName(QStringLiteral("sonorijn"));
    // Ties the windows to the menu entry and its icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(SONORIJN_APP_ID));
    if (!laadQtVertalingen())
        qWarning("sonorijn: Qt's Nederlandse vertalingen (qtbase_nl) niet gevonden");
    QApplication::setFont(arial(pointsToPixels(9.75)));
    cursorRestsWhenIdle();
    const bool inhoud = paths::vindInhoud();
    // The sound (opening the device, reading the soundfont) and the SVG
    // drawings' module start once the splash is on the display, so that they
    // do not compete with the first paint; the tune is due only three seconds
    // later. Should the splash never paint, the first use of either starts it
    // all the same.
    new NaEersteVerf(screenName(ScreenId::frmIntro), [](QWidget*) {
        svgbeeld::laadVooruit();
        muziek::initialise();
        voorlezen::start();
    });
    // For checking an installed program and timing its start: say when the
    // named screen has been painted, and leave a second later, or once the
    // tune has been heard should it start late on a busy machine (at most 15 s).
    // Watched last, so that it sees the paint first: the sound's start above
    // then does not delay the report.
    if (const QString stop = qEnvironmentVariable("SONORIJN_STOP_NA"); !stop.isEmpty()) {
        new NaEersteVerf(stop, [](QWidget* s) {
            std::printf("sonorijn: %s getoond (%dx%d) in %s\n", qPrintable(s->objectName()), s->width(),
                        s->height(), qPrintable(QDir::currentPath()));
            std::fflush(stdout);
            auto* wacht = new QTimer(qApp);
            QElapsedTimer sinds;
            sinds.start();
            QObject::connect(wacht, &QTimer::timeout, [sinds] {
                if (sinds.elapsed() >= 1000 && (muziek::tuneKlonkOfZwijgt() || sinds.elapsed() >= 15000))
                    QCoreApplication::exit(0);
            });
            wacht->start(50);
        });
    }
    ScreenHost::instance().open(ScreenId::frmIntro);
    if (!inhoud) {
        qWarning("sonorijn: geen map met inhoud (Data, Geluid) gevonden");
        dialogs().ok(nullptr, programmaTitel(),
                     QStringLiteral("De map met de vragen, de woordenlijst en de muziek is niet gevonden.\n"
                                    "Het programma werkt, maar zonder oefeningen, woordenlijst en muziek.\n"
                                    "Start het programma vanuit zijn eigen map of installeer het opnieuw."));
    }
}

} // namespace programma
