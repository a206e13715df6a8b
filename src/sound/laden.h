// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's side of the sound module (geluidsmodule.h): opening it, the
// players the screens use, and silence with one log line saying why when the
// module or a library it needs is missing.
#include "sound/geluidsmodule.h"
#include "sound/mediaplayer.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace geluid {

// Opens the sound module on a thread of its own, once; returns at once. The
// players keep what they are told meanwhile and pass it on once it is open.
void laad();
// The back end once the module is open; null before that, and without sound.
sound::Geluid* achterkant();
// Opens the module if that has not begun and waits until it is open or known
// to be missing (the checker, tests, measurements).
sound::Geluid* wachtOpAchterkant();

// One line saying why there is no sound, or empty when sound works.
QString waaromStil();
// True when the program would play the file (decodes it; waits for the module).
bool speelbaar(const QString& path, QString* opmerking = nullptr);
// Logs once why a file stays silent; never waits for the module to open.
void meldStil(const QString& path, const QString& why);

// Tests and measurements: this back end, linked into the program, instead of
// the module. Before anything opens the module.
void gebruik(MaakGeluid maak);

// A player of the module. Until the module is open (and for good without it)
// it keeps its file and state without sound; then the module's player takes
// them over. Every call returns at once. User interface thread.
class Speler final : public MediaPlayer {
  public:
    Speler(int playCount, int volume);
    ~Speler() override;

    // Makes the player's synth (loads the soundfont) in the background, once.
    void prepare();
    // Keeps the instruments of these MIDI files loaded; empty lets them go.
    void prepareFiles(const QStringList& paths);

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void play() override;
    void silence() override;
    int playState() const override;
    int playCount() const override;
    int volume() const override;

    // Measurements (-1 and 0 without the module): see sound::Player.
    double lastStartLatencyMs() const;
    long long framesSincePlay() const;

    // Takes the module's player, once the module is open.
    void verbind();

  private:
    sound::ModuleSpeler* echt();
    const sound::ModuleSpeler* echt() const { return m_echt.get(); }

    std::unique_ptr<sound::ModuleSpeler> m_echt;
    QString m_fileName;
    int m_state = Stopped;
    bool m_prepare = false;
    QStringList m_prepareFiles;
    const int m_playCount;
    const int m_volume;
};

} // namespace geluid
