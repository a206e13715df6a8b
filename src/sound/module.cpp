// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the sound module: the back end behind geluidsmodule.h,
// passing each call on to the audio output and the players.
#include "sound/audiooutput.h"
#include "sound/geluidsmodule.h"
#include "sound/player.h"

namespace sound {

namespace {

class Speler final : public ModuleSpeler {
  public:
    Speler(int playCount, int volume) : m_player(playCount, volume) {}
    void setFileName(const QString& path) override { m_player.setFileName(path); }
    QString fileName() const override { return m_player.fileName(); }
    void play() override { m_player.play(); }
    void silence() override { m_player.silence(); }
    int playState() const override { return m_player.playState(); }
    int playCount() const override { return m_player.playCount(); }
    int volume() const override { return m_player.volume(); }
    void prepare() override { m_player.prepare(); }
    void prepareFiles(const QStringList& paths) override { m_player.prepareFiles(paths); }
    double lastStartLatencyMs() const override { return m_player.lastStartLatencyMs(); }
    long long framesSincePlay() const override { return m_player.framesSincePlay(); }

  private:
    Player m_player;
};

class Achterkant final : public Geluid {
  public:
    ModuleSpeler* maakSpeler(int playCount, int volume) override { return new Speler(playCount, volume); }
    void voegToe(const std::shared_ptr<Source>& source) override {
        AudioOutput& out = AudioOutput::instance();
        out.start();
        out.add(source);
    }
    void wek() override {
        // The worker wakes a sleeping device after any job once a source is busy.
        AudioOutput& out = AudioOutput::instance();
        if (out.asleep())
            out.post([] {});
    }
    bool speelbaar(const QString& path, QString* opmerking) override {
        return sound::speelbaar(path, opmerking);
    }
    void meldStil(const QString& path, const QString& why) override { sound::meldStil(path, why); }
    QString waaromStil() const override { return AudioOutput::instance().whySilent(); }
    bool wachtTotStil(int timeoutMs) override { return AudioOutput::instance().waitIdle(timeoutMs); }
};

} // namespace

} // namespace sound

extern "C" __attribute__((visibility("default"))) sound::Geluid* sonorijn_maak_geluid() {
    // The output starts with the first player or source: the checker, which only
    // decodes, opens no device. Lives as long as the program, as the output does.
    static sound::Geluid* const achterkant = new sound::Achterkant;
    return achterkant;
}
