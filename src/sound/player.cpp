// SPDX-License-Identifier: GPL-3.0-or-later
// The player's interface, on the user interface thread: each call changes the
// player's command word and posts the rest to the worker; none waits.
#include "sound/player.h"
#include "sound/audiooutput.h"
#include "sound/media.h"
#include "sound/playercore.h"

#include <QFile>

#include <chrono>

namespace sound {

namespace {
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

Player::Player(int playCount, int volume)
    : m_core(std::make_shared<PlayerCore>(playCount, volume)), m_playCount(playCount), m_volume(volume) {
    AudioOutput& output = AudioOutput::instance();
    output.start();
    output.add(m_core);
    registerCore(m_core);
}

Player::~Player() {
    m_core->command(Stopped);
    AudioOutput& output = AudioOutput::instance();
    output.remove(m_core);
    // The core goes on the worker: its synth and presets are given back there.
    output.post([core = std::move(m_core)] {
        Lock g(core->lock);
        BoostedLock f(fontLock);
        core->stop(false);
    });
}

void Player::prepare() {
    if (m_prepared)
        return;
    m_prepared = true;
    AudioOutput::instance().post([core = m_core] { core->synthMade(AudioOutput::instance().newSynth()); });
}

void Player::setFileName(const QString& path) {
    m_fileName = path;
    const unsigned seq = m_core->command(Stopped);
    m_core->fileSeq = seq;
    AudioOutput::instance().post([core = m_core, seq, path] {
        {
            Lock g(core->lock);
            BoostedLock f(fontLock);
            core->stop();
            core->forgetFile();
        }
        if (core->fileSeq != seq)
            return; // another file was assigned meanwhile
        QString why;
        std::shared_ptr<const Media> media = path.isEmpty() ? nullptr : loadMedia(path, &why);
        if (!why.isEmpty())
            meldStil(path, why);
        core->loaded(seq, std::move(media));
    });
    // A player makes its synth when it first gets a file, after that file's
    // load: a sound file then need not wait for the soundfont.
    prepare();
}

void Player::prepareFiles(const QStringList& paths) {
    if (!paths.isEmpty())
        prepare();
    AudioOutput::instance().postLater([core = m_core, paths] {
        std::set<AudioOutput::Preset> presets;
        if (core->hasSynth())
            for (const QString& path : paths) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly) && file.peek(4) == "MThd")
                    for (const auto& p : midiPresets(file.readAll()))
                        presets.insert(p);
            }
        core->keepPrepared(presets);
    });
}

QString Player::fileName() const {
    return m_fileName;
}

void Player::play() {
    if (m_core->state() == Playing)
        return;
    m_core->playNs = nowNs();
    m_core->firstSoundNs = 0;
    m_core->framesPlayed = 0;
    const unsigned seq = m_core->command(Playing);
    AudioOutput::instance().post([core = m_core, seq] {
        Lock g(core->lock);
        BoostedLock f(fontLock);
        core->start(seq);
    });
}

void Player::silence() {
    m_core->command(Stopped);
    AudioOutput::instance().post([core = m_core] {
        Lock g(core->lock);
        BoostedLock f(fontLock);
        core->stop();
    });
}

int Player::playState() const {
    return m_core->state();
}
int Player::playCount() const {
    return m_playCount;
}
int Player::volume() const {
    return m_volume;
}

double Player::lastStartLatencyMs() const {
    const std::int64_t first = m_core->firstSoundNs.load();
    if (first == 0)
        return -1;
    return double(first - m_core->playNs.load()) / 1e6;
}

long long Player::framesSincePlay() const {
    return m_core->framesPlayed.load();
}

} // namespace sound
