// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/laden.h"
#include "app/modules.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace geluid {

namespace {

struct Lader {
    std::mutex lock;
    std::condition_variable klaar;
    bool begonnen = false;
    bool open = false; // looked for: `geluid` or `waarom` says what came of it
    std::atomic<sound::Geluid*> geluid{nullptr};
    QString waarom;
    std::vector<Speler*> spelers; // user interface thread
    // Silent files reported before the module was open: passed on to it.
    std::vector<std::pair<QString, QString>> meldingen;
    bool appWeg = false; // the application object is being destroyed: nothing to hand over to

    static Lader& zelf() {
        static Lader* l = new Lader; // the players and the loading thread outlive static objects
        return *l;
    }

    // On the loading thread.
    void openModule() {
        QString fout;
        auto maak = reinterpret_cast<MaakGeluid>(
            modules::open(QStringLiteral("libsonorijn-geluid.so"), "sonorijn_maak_geluid", &fout));
        sound::Geluid* g = maak ? maak() : nullptr;
        QString reden;
        if (!g) {
            const QString bibliotheek = modules::ontbrekendeBibliotheek(fout);
            reden = !bibliotheek.isEmpty()
                        ? QStringLiteral("the sound libraries %1 cannot be opened; no sound").arg(bibliotheek)
                    : fout.isEmpty()
                        ? QStringLiteral("the sound module (sonorijn-geluid) is not installed; no sound")
                        : QStringLiteral("the sound module cannot be opened (%1); no sound").arg(fout);
            qWarning().noquote() << "sound:" << reden;
        }
        // Reports made meanwhile go to the module before anyone sees it open,
        // so that a caller who waits for it finds them logged.
        for (;;) {
            std::vector<std::pair<QString, QString>> wachtend;
            {
                std::lock_guard l(lock);
                if (meldingen.empty()) {
                    geluid = g;
                    waarom = reden;
                    open = true;
                    break;
                }
                wachtend.swap(meldingen);
            }
            if (g)
                for (const auto& [path, why] : wachtend)
                    g->meldStil(path, why);
        }
        klaar.notify_all();
        // The players take over on the user interface thread. Under the lock,
        // so that a program ending meanwhile keeps its application object
        // until the hand-over is posted (and then drops it).
        std::lock_guard l(lock);
        if (QCoreApplication* app = QCoreApplication::instance(); g && app && !appWeg)
            QMetaObject::invokeMethod(
                app, [this] { verbindAlle(); }, Qt::QueuedConnection);
    }

    void verbindAlle() {
        for (Speler* s : spelers)
            s->verbind();
    }

    void begin() {
        {
            std::lock_guard g(lock);
            if (begonnen)
                return;
            begonnen = true;
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [this] {
                std::lock_guard g(lock);
                appWeg = true;
            });
        std::thread([this] { openModule(); }).detach();
    }
};

// The module was looked for and is not there: nothing will ever sound.
bool voorGoedStil() {
    Lader& l = Lader::zelf();
    std::lock_guard g(l.lock);
    return l.open && !l.geluid;
}

bool opGebruikersDraad() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

void laad() {
    Lader::zelf().begin();
}

sound::Geluid* achterkant() {
    return Lader::zelf().geluid.load();
}

sound::Geluid* wachtOpAchterkant() {
    Lader& l = Lader::zelf();
    l.begin();
    {
        std::unique_lock g(l.lock);
        l.klaar.wait(g, [&l] { return l.open; });
    }
    if (opGebruikersDraad())
        l.verbindAlle();
    return l.geluid.load();
}

QString waaromStil() {
    if (sound::Geluid* g = achterkant())
        return g->waaromStil();
    Lader& l = Lader::zelf();
    std::lock_guard g(l.lock);
    return l.waarom;
}

bool speelbaar(const QString& path, QString* opmerking) {
    sound::Geluid* g = wachtOpAchterkant();
    return g && g->speelbaar(path, opmerking);
}

void meldStil(const QString& path, const QString& why) {
    // Never waits for the module: until it is open the report waits instead.
    Lader& l = Lader::zelf();
    l.begin();
    {
        std::lock_guard g(l.lock);
        if (!l.open) {
            l.meldingen.emplace_back(path, why);
            return;
        }
    }
    if (sound::Geluid* g = l.geluid.load())
        g->meldStil(path, why);
}

void gebruik(MaakGeluid maak) {
    Lader& l = Lader::zelf();
    sound::Geluid* g = maak();
    std::vector<std::pair<QString, QString>> wachtend;
    {
        std::lock_guard lock(l.lock);
        l.begonnen = l.open = true;
        l.geluid = g;
        wachtend.swap(l.meldingen);
    }
    for (const auto& [path, why] : wachtend)
        g->meldStil(path, why);
    l.verbindAlle();
}

Speler::Speler(int playCount, int volume) : m_playCount(playCount), m_volume(volume) {
    Lader::zelf().spelers.push_back(this);
    verbind();
}

Speler::~Speler() {
    auto& spelers = Lader::zelf().spelers;
    spelers.erase(std::remove(spelers.begin(), spelers.end(), this), spelers.end());
}

void Speler::verbind() {
    if (m_echt)
        return;
    sound::Geluid* g = achterkant();
    if (!g)
        return;
    m_echt.reset(g->maakSpeler(m_playCount, m_volume));
    // What it was told meanwhile.
    if (m_prepare)
        m_echt->prepare();
    if (!m_prepareFiles.isEmpty())
        m_echt->prepareFiles(m_prepareFiles);
    if (!m_fileName.isEmpty())
        m_echt->setFileName(m_fileName);
    if (m_state == Playing)
        m_echt->play();
}

sound::ModuleSpeler* Speler::echt() {
    if (!m_echt) {
        laad(); // should the splash never paint, the first use opens the module
        verbind();
    }
    return m_echt.get();
}

void Speler::prepare() {
    if (sound::ModuleSpeler* e = echt())
        e->prepare();
    else
        m_prepare = true;
}

void Speler::prepareFiles(const QStringList& paths) {
    if (sound::ModuleSpeler* e = echt())
        e->prepareFiles(paths);
    else
        m_prepareFiles = paths;
}

void Speler::setFileName(const QString& path) {
    m_fileName = path;
    m_state = Stopped;
    if (sound::ModuleSpeler* e = echt())
        e->setFileName(path);
}

QString Speler::fileName() const {
    return m_fileName;
}

void Speler::play() {
    if (sound::ModuleSpeler* e = echt())
        e->play();
    else // as the module's player does with a file it cannot play: it stops at once
        m_state = voorGoedStil() ? Stopped : Playing;
}

void Speler::silence() {
    m_state = Stopped;
    if (sound::ModuleSpeler* e = echt())
        e->silence();
}

int Speler::playState() const {
    if (echt())
        return echt()->playState();
    return voorGoedStil() ? Stopped : m_state;
}
int Speler::playCount() const {
    return m_playCount;
}
int Speler::volume() const {
    return m_volume;
}

double Speler::lastStartLatencyMs() const {
    return echt() ? echt()->lastStartLatencyMs() : -1;
}
long long Speler::framesSincePlay() const {
    return echt() ? echt()->framesSincePlay() : 0;
}

} // namespace geluid
