// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/muziek.h"
#include "sound/laden.h"
#include "sound/wissel.h"

#include "app/paths.h"
#include "app/sharedstate.h"

#include <QDir>
#include <QFileInfo>

namespace muziek {

// Both players live as long as the program: the audio thread may still
// mix them while static objects are destroyed.
namespace {
geluid::Speler& speler1() {
    static geluid::Speler* player = new geluid::Speler(10, -200);
    return *player;
}

geluid::Speler& speler2() {
    static geluid::Speler* player = new geluid::Speler(2, 0);
    return *player;
}
} // namespace

MediaPlayer& mediaPlayer1() {
    return speler1();
}
MediaPlayer& mediaPlayer2() {
    return speler2();
}

void initialise() {
    geluid::laad();
    // The tune starts with the introduction: its synth is made now. The
    // fragment player makes its own with its first file, so that a program
    // that never reaches the listening series never holds a second one.
    speler1().prepare();
    speler2();
}

bool startMuziek() {
    const QString path = paths::underCurrentDir(QStringLiteral("\\Geluid\\carmen.mid"));
    // The stored name must be exactly "carmen.mid": list the folder and compare.
    const QFileInfo info(path);
    const QStringList names = info.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!names.contains(QStringLiteral("carmen.mid"), Qt::CaseSensitive)) {
        geluid::meldStil(path,
                         QStringLiteral("er is geen bestand met precies die naam: geen achtergrondmuziek"));
        return false;
    }
    mediaPlayer1().setFileName(path);
    mediaPlayer1().play();
    return true;
}

void wissel(const QString& txtMuziek, MediaPlayer& player) {
    if (txtMuziek != QLatin1String("1")) {
        player.silence();
        return;
    }
    if (player.playState() == MediaPlayer::Playing)
        player.silence();
    else if (player.playState() == MediaPlayer::Stopped)
        player.play();
}

void wisselMuziek() {
    wissel(shared().txtMuziek, mediaPlayer1());
}

void zetAchtergrond(const QString& filePart) {
    mediaPlayer1().setFileName(paths::underCurrentDir(QStringLiteral("\\Geluid") + filePart));
}

void bereidVoor(const QStringList& fileParts) {
    QStringList paths;
    for (const QString& part : fileParts)
        paths << paths::underCurrentDir(part);
    speler2().prepareFiles(paths);
}

void stopAlles() {
    // Silent, and holding no instruments: not those of their last files, nor
    // those kept for files to come (a series left halfway would hold their
    // samples for as long as the program runs).
    mediaPlayer1().setFileName(QString());
    mediaPlayer2().setFileName(QString());
    speler2().prepareFiles({});
}

QString waaromStil() {
    return geluid::waaromStil();
}

bool tuneKlonkOfZwijgt() {
    const geluid::Speler& tune = speler1();
    if (tune.playState() != MediaPlayer::Playing || !geluid::waaromStil().isEmpty())
        return true;
    return tune.framesSincePlay() >= 12000; // 0.25 s at the output's 48 kHz
}

} // namespace muziek
