// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/voorlezen.h"
#include "app/modules.h"
#include "app/widgets.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include "sound/resample.h"
#include "sound/spraakbron.h"
#include "spraak/spraakmotor.h"

#include <QRegularExpression>
#include <QtDebug>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace voorlezen {

namespace {

using Klok = std::chrono::steady_clock;

// Music terms the Dutch voice says as Dutch words ("fort-uh" for forte):
// how a Dutch music teacher says them, in the voice's phonemes or as Dutch
// spelling. Whole words, any case.
struct Uitspraak {
    const char* woord;
    const char* zeg;
};
constexpr Uitspraak kUitspraak[] = {
    {"forte", "[[f'Orte:]]"},
    {"mezzoforte", "[[m,Edzo:f'Orte:]]"},
    {"mezzo", "[[m'Edzo:]]"},
    {"crescendo", "[[krES'Endo:]]"},
    {"decrescendo", "[[d,e:krES'Endo:]]"},
    {"adagio", "[[a:d'a:dZo:]]"},
    {"andante", "[[And'Ante:]]"},
    {"cantabile", "[[kAnt'a:bile:]]"},
    {"dolce", "[[d'OltSe:]]"},
    {"vivace", "[[viv'a:tSe:]]"},
    {"accelerando", "[[AtS,e:le:r'Ando:]]"},
    {"pizzicato", "[[p,Itsik'a:to:]]"},
    {"cello", "[[tS'Elo:]]"},
    {"cello's", "[[tS'Elo:s]]"},
    {"violoncello", "[[v,io:lo:ntS'Elo:]]"},
    {"jazz", "[[dZ'Es]]"},
    {"synthesizer", "[[s'Int@s,AIz@r]]"},
    {"woodblock", "woedblok"},
    {"refrein", "[[r@fr'EIn]]"},
    {"majeur", "[[ma:Z'Y:r]]"},
    {"bouzouki", "[[buz'uki]]"},
    {"maracas", "[[ma:r'a:kAs]]"},
    {"klavecimbel", "[[kl,a:v@s'Imb@l]]"},
    {"didgeridoo", "[[d'IdZ@rid,u:]]"},
    {"didjeridoo", "[[d'IdZ@rid,u:]]"},
};

QString uitgesproken(QString tekst) {
    static const auto regels = [] {
        std::vector<std::pair<QRegularExpression, QString>> r;
        for (const Uitspraak& u : kUitspraak)
            r.emplace_back(
                QRegularExpression(QStringLiteral("(?<![\\w'])%1(?![\\w'])")
                                       .arg(QRegularExpression::escape(QString::fromUtf8(u.woord))),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::UseUnicodePropertiesOption),
                QString::fromUtf8(u.zeg));
        return r;
    }();
    for (const auto& [woord, zeg] : regels)
        tekst.replace(woord, zeg);
    return tekst;
}

// The speech thread and what it shares with the user-interface thread.
struct Spreker {
    std::mutex lock;
    std::condition_variable wakker;
    std::deque<QString> zinnen; // what is still to be said, for `beurt`
    std::uint32_t beurt = 0;
    bool bezig = false;           // a sentence is being made...
    std::uint32_t bezigBeurt = 0; // ...for this turn
    bool gestart = false;
    bool draait = false; // the speech thread runs
    bool klaar = false;  // the module was looked for
    QString waarom;      // why there is no speech
    std::unique_ptr<SpraakMotor> motor;
    std::shared_ptr<sound::SpraakBron> bron = std::make_shared<sound::SpraakBron>();
    std::thread draad;
    QStringList laatste;
    std::atomic<std::int64_t> gevraagdOp{0}; // ns, steady clock
    std::atomic<bool> inOutput{false};

    static Spreker& zelf() {
        static Spreker* s = new Spreker; // lives as long as the program: the audio thread reads its ring
        return *s;
    }

    void zoekModule() {
        QString fout;
        auto maak = reinterpret_cast<MaakSpraakMotor>(
            modules::open(QStringLiteral("libsonorijn-spraak.so"), "sonorijn_maak_spraakmotor", &fout));
        if (!maak) {
            std::lock_guard g(lock);
            waarom = fout.isEmpty() ? QStringLiteral("the speech module (sonorijn-spraak) is not installed")
                                    : fout;
            return;
        }
        char reden[256] = {};
        SpraakMotor* m = maak(reden, int(sizeof reden));
        std::lock_guard g(lock);
        if (!m)
            waarom = QString::fromUtf8(reden);
        motor.reset(m);
    }

    void loop() {
        {
            std::unique_lock g(lock);
            if (!motor) {
                g.unlock();
                zoekModule();
                g.lock();
            }
            klaar = true;
            wakker.notify_all();
            if (!motor) {
                qInfo("sonorijn: niet voorlezen: %s", qPrintable(waarom));
                draait = false;
                return;
            }
        }
        for (;;) {
            QString zin;
            std::uint32_t mijnBeurt;
            {
                std::unique_lock g(lock);
                bron->zetBezig(false);
                wakker.notify_all();
                wakker.wait(g, [this] { return !zinnen.empty(); });
                zin = zinnen.front();
                zinnen.pop_front();
                mijnBeurt = beurt;
                bezig = true;
                bezigBeurt = beurt;
                bron->zetBezig(true);
            }
            zeg(zin, mijnBeurt);
            std::lock_guard g(lock);
            bezig = false;
        }
    }

    struct Verzameling {
        std::vector<std::int16_t> stereo;
        Spreker* s;
        std::uint32_t beurt;
    };

    void zeg(const QString& zin, std::uint32_t mijnBeurt) {
        SpraakMotor* m;
        {
            std::lock_guard g(lock);
            m = motor.get();
        }
        Verzameling v{{}, this, mijnBeurt};
        const QByteArray utf8 = zin.toUtf8();
        m->zeg(
            utf8.constData(),
            [](const std::int16_t* samples, int count, void* c) {
                auto* v = static_cast<Verzameling*>(c);
                for (int i = 0; i < count; ++i) {
                    v->stereo.push_back(samples[i]);
                    v->stereo.push_back(samples[i]);
                }
                return v->s->bron->beurt() == v->beurt;
            },
            &v);
        const std::size_t frames = v.stereo.size() / 2;
        const int rate = m->sampleRate();
        const std::size_t uit = sound::upsampledFrames(frames, rate, sound::kSampleRate);
        std::vector<float> blok(sound::SpraakBron::kBlokFrames * 2);
        for (std::size_t first = 0; first < uit; first += sound::SpraakBron::kBlokFrames) {
            const std::size_t n = std::min<std::size_t>(sound::SpraakBron::kBlokFrames, uit - first);
            // The voice peaks near full scale; 0.8 keeps it clear of the clamp with the music under it.
            sound::upsampleInto(v.stereo.data(), frames, rate, sound::kSampleRate, first, n, blok.data(),
                                0.8f / 32768.0f);
            while (!bron->schrijf(blok.data(), int(n), mijnBeurt)) {
                if (bron->beurt() != mijnBeurt)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (bron->beurt() != mijnBeurt)
                return;
            wekOutput();
        }
    }

    void wekOutput() {
        sound::Geluid* g = geluid::achterkant();
        if (!g)
            return; // no sound (yet)
        if (!inOutput.exchange(true))
            g->voegToe(bron);
        g->wek();
    }
};

Spreker& spreker() {
    return Spreker::zelf();
}

} // namespace

void start() {
    Spreker& s = spreker();
    std::lock_guard g(s.lock);
    if (s.gestart)
        return;
    s.gestart = true;
    s.draait = true;
    s.draad = std::thread([&s] { s.loop(); });
    s.draad.detach();
}

bool beschikbaar() {
    Spreker& s = spreker();
    std::lock_guard g(s.lock);
    return s.klaar && s.motor;
}

QString waaromNiet() {
    Spreker& s = spreker();
    std::lock_guard g(s.lock);
    return s.waarom;
}

QString spraakTekst(const QString& tekst) {
    QString t = tekst;
    // Layout characters: line breaks, tabs, runs of spaces, and the dots and
    // bars of the files' layout.
    t.replace(QRegularExpression(QStringLiteral("[|_]+")), QStringLiteral(" "));
    t.replace(QRegularExpression(QStringLiteral("\\.{3,}|…")), QStringLiteral(" "));
    t = t.simplified();
    // Text between brackets would be taken for phonemes.
    t.replace(QLatin1String("[["), QLatin1String("( ")).replace(QLatin1String("]]"), QLatin1String(" )"));
    return uitgesproken(t);
}

QStringList zinnen(const QString& tekst) {
    QStringList uit;
    static const QRegularExpression grens(QStringLiteral("(?<=[.?!:;])\\s+|\\n+"));
    for (const QString& z : tekst.split(grens, Qt::SkipEmptyParts))
        if (!z.trimmed().isEmpty())
            uit << z.trimmed();
    return uit;
}

void lees(const QStringList& stukken) {
    Spreker& s = spreker();
    QStringList klaar;
    for (const QString& stuk : stukken) {
        const QString t = spraakTekst(stuk);
        if (!t.isEmpty())
            klaar << t;
    }
    // A listening fragment and the voice would drown each other.
    MediaPlayer& fragment = muziek::mediaPlayer2();
    if (fragment.playState() != MediaPlayer::Stopped)
        fragment.silence();
    std::lock_guard g(s.lock);
    s.laatste = klaar;
    ++s.beurt;
    s.bron->zetBeurt(s.beurt);
    s.zinnen.clear();
    for (const QString& stuk : klaar)
        for (const QString& z : zinnen(stuk))
            s.zinnen.push_back(z);
    s.gevraagdOp =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Klok::now().time_since_epoch()).count();
    if (!s.zinnen.empty()) {
        s.bron->zetBezig(true);
        s.wekOutput(); // the device is running by the time the first sentence is made
    }
    s.wakker.notify_all();
}

void stop() {
    Spreker& s = spreker();
    std::lock_guard g(s.lock);
    ++s.beurt;
    s.bron->zetBeurt(s.beurt);
    s.zinnen.clear();
    if (!s.bezig)
        s.bron->zetBezig(false);
}

bool spreekt() {
    Spreker& s = spreker();
    {
        std::lock_guard g(s.lock);
        if (!s.zinnen.empty() || (s.bezig && s.bezigBeurt == s.beurt))
            return true;
    }
    return s.bron->heeftWachtend();
}

QStringList laatsteTekst() {
    Spreker& s = spreker();
    std::lock_guard g(s.lock);
    return s.laatste;
}

void zetMotor(std::unique_ptr<SpraakMotor> motor) {
    Spreker& s = spreker();
    std::unique_lock g(s.lock);
    s.motor = std::move(motor);
    if (!s.motor)
        return;
    s.klaar = true;
    s.waarom.clear();
    if (!s.draait) {
        s.gestart = true;
        s.draait = true;
        s.draad = std::thread([&s] { s.loop(); });
        s.draad.detach();
    }
}

double eersteKlankMs() {
    Spreker& s = spreker();
    const std::int64_t ns = s.bron->eersteKlankNs();
    if (ns <= 0 || ns < s.gevraagdOp.load())
        return -1;
    return double(ns - s.gevraagdOp.load()) / 1e6;
}

long long gespeeld() {
    return spreker().bron->gespeeld();
}

bool wachtTotKlaar(int timeoutMs) {
    Spreker& s = spreker();
    std::unique_lock g(s.lock);
    return s.wakker.wait_for(g, std::chrono::milliseconds(timeoutMs),
                             [&s] { return s.klaar && s.zinnen.empty() && !s.bezig; });
}

} // namespace voorlezen
