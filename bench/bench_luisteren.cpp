// SPDX-License-Identifier: GPL-3.0-or-later
// The listening exercises at 1920 × 1080: VOLGENDE click to the next item
// painted with its four pictures loaded, and to the first audible sample of its
// fragment, on frmKwis10 (instrument pictures, MP3 fragments) and frmKwis12
// (flags, MIDI anthems and one WAV). Prints medians in milliseconds.
//
// Run from the content folder. Pictures and fragments that are not there yet
// are replaced by stand-ins in a temporary copy: drawings of a similar weight
// and an 8-second MP3 (or MIDI, WAV) per fragment; the output says how many.
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/widgets.h"
#include "benchkit.h"
#include "quiz/fragmenten.h"
#include "quiz/questionfile.h"
#include "sound/audiooutput.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include "sound/player.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <sndfile.h>
#include <vector>

namespace {

using benchkit::klikOp;
using benchkit::median;
using benchkit::nowNs;

// Counts paint events of the answer pictures.
struct Verf : QObject {
    int beelden = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && qobject_cast<Picture*>(o) && o->objectName().startsWith(u"img") &&
            o->objectName().size() == 4)
            ++beelden;
        return false;
    }
} g_verf;

double hoogste(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// A stand-in drawing with about as many shapes as an instrument picture.
QByteArray standInSvg(int b, int h) {
    QByteArray s = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">")
                       .arg(b)
                       .arg(h)
                       .toUtf8();
    for (int i = 0; i < 60; ++i)
        s += QStringLiteral("<path d=\"M%1 %2 q 20 -30 40 0 t 40 0 l -10 30 z\" fill=\"#%3\" stroke=\"#333\" "
                            "stroke-width=\"2\"/>")
                 .arg(10 + (i * 37) % (b - 60))
                 .arg(20 + (i * 53) % (h - 40))
                 .arg(0x402010 + i * 0x030507, 6, 16, QChar(u'0'))
                 .toUtf8();
    return s + "</svg>";
}

// An 8-second stand-in fragment: a plucked tone with overtones, as MP3 when
// this libsndfile can write MP3, else WAV data under the same name.
bool standInPcm(const QString& pad, bool mp3) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    std::vector<float> s(std::size_t(8 * info.samplerate) * 2);
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const double t = double(i) / info.samplerate;
        const double toon = std::fmod(t, 1.0);
        double v = 0;
        for (int k = 1; k <= 5; ++k)
            v += std::sin(2 * M_PI * 220 * k * t) / k;
        s[2 * i] = s[2 * i + 1] = float(0.25 * v * std::exp(-3 * toon));
    }
    sf_writef_float(f, s.data(), sf_count_t(s.size() / 2));
    sf_close(f);
    return true;
}

QByteArray standInMidi() {
    // One track: a C major scale, one note a beat at 120 beats a minute, 8 s.
    QByteArray t;
    auto varLen = [&](quint32 v) {
        QByteArray b;
        b.prepend(char(v & 0x7f));
        while (v >>= 7)
            b.prepend(char((v & 0x7f) | 0x80));
        t += b;
    };
    t += QByteArray("\x00\xc0\x38", 3);
    for (int i = 0; i < 16; ++i) {
        const char n = char(60 + std::array{0, 2, 4, 5, 7, 9, 11, 12}[i % 8]);
        varLen(0);
        t += char(0x90), t += n, t += char(100);
        varLen(480);
        t += char(0x80), t += n, t += char(0);
    }
    t += QByteArray("\x00\xff\x2f\x00", 4);
    QByteArray f("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk", 18);
    const quint32 n = quint32(t.size());
    f += char(n >> 24), f += char(n >> 16), f += char(n >> 8), f += char(n);
    return f + t;
}

// A content folder with everything the two screens name: the real files where
// they exist, stand-ins for the rest.
struct Inhoud {
    QTemporaryDir dir;
    int echteBeelden = 0, nepBeelden = 0, echteKlanken = 0, nepKlanken = 0;
    bool mp3 = true;

    bool maak(const QString& bron) {
        const QDir uit(dir.path());
        uit.mkpath("Data");
        for (const char* f : {"vragen3.txt", "vragen5.txt"})
            if (!QFile::copy(bron + "/Data/" + f, dir.path() + "/Data/" + f))
                return false;
        for (const auto& [bestand, velden] : {std::pair{"vragen3.txt", std::array{10, 11, 12, 13}},
                                              std::pair{"vragen5.txt", std::array{5, 6, 7, 8}}}) {
            for (int k = 1; k <= 10; ++k) {
                const QuestionLine q = ReadQuestionLine(dir.path() + "/Data/" + bestand, k);
                for (int v : velden) {
                    const QString pad = paths::vraagBeeld(q.field(v));
                    if (QFile::exists(dir.path() + "/" + pad))
                        continue;
                    uit.mkpath(QFileInfo(pad).path());
                    if (QFile::copy(bron + "/" + pad, dir.path() + "/" + pad))
                        ++echteBeelden;
                    else {
                        QFile f(dir.path() + "/" + pad);
                        f.open(QIODevice::WriteOnly);
                        f.write(standInSvg(v % 2 ? 220 : 180, v % 2 ? 180 : 220));
                        ++nepBeelden;
                    }
                }
            }
        }
        for (const QString& lit : fragmenten::alleBestanden()) {
            const QString pad = paths::native(lit).mid(1);
            uit.mkpath(QFileInfo(pad).path());
            if (QFile::copy(bron + "/" + pad, dir.path() + "/" + pad)) {
                ++echteKlanken;
                continue;
            }
            ++nepKlanken;
            const QString doel = dir.path() + "/" + pad;
            if (pad.endsWith(".mid")) {
                QFile f(doel);
                f.open(QIODevice::WriteOnly);
                f.write(standInMidi());
            } else if (!(pad.endsWith(".mp3") && mp3 && standInPcm(doel, true))) {
                mp3 = mp3 && !pad.endsWith(".mp3");
                standInPcm(doel, false);
            }
        }
        return true;
    }
};

struct Meting {
    std::vector<double> verf, hoorbaar, handler;
    double eersteVerf = 0, eersteHoorbaar = 0;
    int zonderBeelden = 0, stil = 0;
};

Meting meet(ScreenId id, int rondes) {
    Meting m;
    auto& host = ScreenHost::instance();
    Screen* s = host.open(id);
    QCoreApplication::processEvents();
    auto& speler = static_cast<geluid::Speler&>(muziek::mediaPlayer2());
    auto* volgende = s->findChild<QPushButton*>(QStringLiteral("cmdVolgende"));
    auto* nogEens = s->findChild<QPushButton*>(QStringLiteral("cmdNogEens"));
    std::mt19937 fase(7);
    for (int r = 0; r < rondes; ++r) {
        for (int k = 1; k <= 10; ++k) {
            klikOp(s->findChild<Picture*>(QStringLiteral("img%1").arg(k % 4 + 1)));
            QCoreApplication::processEvents();
            if (k == 10)
                break;
            const int beeldenVoor = g_verf.beelden;
            // A child clicks at any moment of the device's period; without
            // this the loop locks to the device's rhythm (it waits for a first
            // sample, then clicks) and every step meets it at the same phase.
            QThread::usleep(std::uniform_int_distribution<int>(0, 10999)(fase));
            const qint64 t0 = nowNs();
            volgende->click();
            const qint64 t1 = nowNs();
            QCoreApplication::processEvents();
            const double verf = (nowNs() - t0) / 1e6;
            if (g_verf.beelden - beeldenVoor < 4)
                ++m.zonderBeelden;
            // Play ran at the end of the handler: click to first sample is at
            // most the handler's time plus Play to first sample.
            for (int w = 0; w < 1000 && speler.lastStartLatencyMs() < 0; ++w)
                QThread::usleep(500);
            const double lat = speler.lastStartLatencyMs();
            if (lat < 0)
                ++m.stil;
            const double hoorbaar = (t1 - t0) / 1e6 + lat;
            if (r == 0 && k == 1) {
                m.eersteVerf = verf;
                m.eersteHoorbaar = hoorbaar;
            }
            m.verf.push_back(verf);
            m.handler.push_back((t1 - t0) / 1e6);
            if (lat >= 0)
                m.hoorbaar.push_back(hoorbaar);
        }
        volgende->click();
        nogEens->click();
        QCoreApplication::processEvents();
    }
    muziek::mediaPlayer2().silence();
    host.close(s);
    QCoreApplication::processEvents();
    return m;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, 1920, 1080, true);
    QApplication app(argc, argv);
    if (!paths::vindInhoud()) {
        std::fprintf(stderr, "geen map met Data gevonden\n");
        return 1;
    }
    benchkit::StilleDialogs stil;
    setDialogs(&stil);
    // Clicks at machine speed, each one taken (no quiet time after a screen comes on view).
    ScreenHost::instance().setKlok(ScreenHost::vlotteKlok());
    geluid::gebruik(sonorijn_maak_geluid); // the output measured here is this program's own
    muziek::initialise();

    Inhoud inhoud;
    if (!inhoud.maak(QDir::currentPath())) {
        std::fprintf(stderr, "Data/vragen3.txt of vragen5.txt ontbreekt\n");
        return 1;
    }
    QDir::setCurrent(inhoud.dir.path());
    sound::AudioOutput& out = sound::AudioOutput::instance();
    out.waitIdle(10000);
    app.installEventFilter(&g_verf);
    ScreenHost::instance().loadHidden(ScreenId::frmStart);

    std::printf("content: %d real pictures, %d stand-ins; %d real fragments, %d stand-ins (%s)\n",
                inhoud.echteBeelden, inhoud.nepBeelden, inhoud.echteKlanken, inhoud.nepKlanken,
                inhoud.mp3 ? "MP3" : "WAV as .mp3");
    std::printf("audio: driver %s, buffer %d frames (%.1f ms on top of every first sample)\n",
                qPrintable(out.driverName()), out.bufferFrames(),
                out.bufferFrames() * 1000.0 / sound::kSampleRate);
    constexpr int kRondes = 8;
    for (ScreenId id : {ScreenId::frmKwis10, ScreenId::frmKwis12}) {
        const Meting m = meet(id, kRondes);
        std::printf("%s, VOLGENDE -> next item painted with its pictures: median %.2f ms, worst %.2f ms, "
                    "first %.2f ms "
                    "(n=%zu)\n",
                    qPrintable(screenName(id)), median(m.verf), hoogste(m.verf), m.eersteVerf, m.verf.size());
        std::printf("%s, VOLGENDE -> first audible sample:               median %.2f ms, worst %.2f ms, "
                    "first %.2f ms "
                    "(n=%zu; handler alone %.2f ms)\n",
                    qPrintable(screenName(id)), median(m.hoorbaar), hoogste(m.hoorbaar), m.eersteHoorbaar,
                    m.hoorbaar.size(), median(m.handler));
        if (m.zonderBeelden)
            std::printf("  warning: %d steps painted fewer than four pictures\n", m.zonderBeelden);
        if (m.stil)
            std::printf("  warning: %d fragments never sounded\n", m.stil);
    }
    return 0;
}
