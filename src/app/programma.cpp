#include "app/programma.h"
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "sound/muziek.h"
#include <QApplication>
#include <QDebug>

namespace programma {

void start() {
    QApplication::setApplicationName(QStringLiteral("sonorijn"));
    QApplication::setFont(arial(pointsToPixels(9.75)));
    const bool inhoud = paths::vindInhoud();
    muziek::initialise();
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
