// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/controle.h"
#include "app/paths.h"
#include "app/widgets.h"
#include "quiz/fragmenten.h"
#include "quiz/questionfile.h"
#include "quiz/schema.h"
#include "sound/laden.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <deque>
#include <functional>

namespace controle {

namespace {

// A teacher who saved a whole file wrongly needs a few examples, not hundreds.
constexpr int kPerBestand = 25;
// Text files of this program are small; anything larger is not one of them.
constexpr qint64 kGrootsteBestand = 64 * 1024 * 1024;

// Line k (from 1) of a file as the readers split it: up to LF, without a CR
// before it; after the last LF there is no further line.
QList<QByteArray> regelsVan(const QByteArray& inhoud) {
    QList<QByteArray> regels = inhoud.split('\n');
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    for (QByteArray& r : regels)
        if (r.endsWith('\r'))
            r.chop(1);
    return regels;
}

// Bytes that Windows-1252 leaves undefined, and control characters: what a
// text editor shows as a box or nothing at all.
int vreemdeByte(const QByteArray& regel) {
    for (const char c : regel) {
        const auto b = quint8(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || (b < 0x20 && b != '\t') ||
            b == 0x7F)
            return b;
    }
    return -1;
}

// Control characters shown by name: a raw CR in a message would send the rest
// of the line back over its beginning.
QString zichtbaar(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst) {
        if (c == u'\r')
            uit += QStringLiteral("<CR>");
        else if (c == u'\n')
            uit += QStringLiteral("<LF>");
        else if (c == u'\t')
            uit += QStringLiteral("<TAB>");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            uit += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            uit += c;
    }
    return uit;
}

// What stands at `pad` instead of a file.
QString geenBestand(const QString& pad) {
    return QFileInfo(pad).isDir() ? QStringLiteral("is een map, geen bestand")
                                  : QStringLiteral("is geen gewoon bestand (maar een apparaat of een pijp)");
}

bool heeftHogeBytes(const QByteArray& b) {
    for (const char c : b)
        if (quint8(c) >= 0x80)
            return true;
    return false;
}

// Text with letters beyond ASCII that is valid UTF-8 was saved as UTF-8: read
// as Windows-1252 its "é" shows as "Ã©". Returns the first such line, or 0.
int utf8Regel(const QList<QByteArray>& regels) {
    int eerste = 0;
    for (int i = 0; i < regels.size(); ++i) {
        if (!heeftHogeBytes(regels[i]))
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(utf8.decode(regels[i]));
        if (utf8.hasError())
            return 0;
        if (!eerste)
            eerste = i + 1;
    }
    return eerste;
}

QString getalTekst(int laagste, int hoogste) {
    return hoogste == laagste + 1
               ? QStringLiteral("%1 of %2").arg(laagste).arg(hoogste)
               : QStringLiteral("een getal van %1 tot en met %2").arg(laagste).arg(hoogste);
}

// Exact decimal text: "2", never " 2", "02" or "2.0".
bool isGetal(const QString& tekst, int laagste, int hoogste) {
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok && QString::number(n) == tekst && n >= laagste && n <= hoogste;
}

// `aantal` note letters; the screens compare in capitals, so case is free.
bool isNoten(const QString& tekst, int aantal) {
    if (tekst.size() != aantal)
        return false;
    for (const QChar c : tekst)
        if (!QStringLiteral("CDEFGA").contains(c.toUpper()))
            return false;
    return true;
}

class Controle {
  public:
    explicit Controle(const QString& map) : m_map(QDir(map)) {}

    QList<Probleem> uitvoeren() {
        for (const Vragenbestand& b : vragenbestanden())
            vragenbestand(b);
        lijst();
        for (const QString& g : vasteGeluiden())
            geluid(g);
        for (const QString& b : vasteBeelden())
            vastBeeld(b);
        return m_problemen;
    }

  private:
    QString pad(const QString& rel) const { return m_map.filePath(rel); }

    void meld(const QString& bestand, int regel, const QString& tekst) {
        // Faults of the file as a whole are always shown; those of lines up to a limit.
        if (regel > 0 && ++m_perBestand[bestand] > kPerBestand)
            return;
        m_problemen.append({zichtbaar(bestand), regel, zichtbaar(tekst)});
    }

    void afsluiten(const QString& bestand) {
        const int n = m_perBestand.value(bestand);
        if (n > kPerBestand)
            m_problemen.append({bestand, 0,
                                QStringLiteral("en nog %1 problemen in dit bestand die hier niet staan.")
                                    .arg(n - kPerBestand)});
    }

    // The file's bytes, or a problem and false.
    bool lees(const QString& bestand, QByteArray& inhoud) {
        const QFileInfo info(pad(bestand));
        if (!info.exists()) {
            meld(bestand, 0, QStringLiteral("het bestand ontbreekt."));
            return false;
        }
        QFile f(info.filePath());
        if (!info.isFile() || info.size() > kGrootsteBestand || !f.open(QIODevice::ReadOnly)) {
            meld(bestand, 0, QStringLiteral("het bestand kan niet gelezen worden."));
            return false;
        }
        inhoud = f.readAll();
        return true;
    }

    void tekens(const QString& bestand, const QList<QByteArray>& regels) {
        if (const int r = utf8Regel(regels))
            meld(bestand, r,
                 QStringLiteral("het bestand is als UTF-8 opgeslagen; sla het op als ANSI (Windows-1252), "
                                "anders staan er vreemde tekens in plaats van letters als \"é\"."));
    }

    void vreemdeTekens(const QString& bestand, int k, const QByteArray& regel) {
        const int b = vreemdeByte(regel);
        if (b == '\r')
            meld(bestand, k,
                 QStringLiteral(
                     "de regels eindigen met alleen een CR (byte 0x0d), zoals op een oude Mac; sla het "
                     "bestand op met Windows-regeleinden (CR LF)."));
        else if (b >= 0)
            meld(bestand, k,
                 QStringLiteral("de regel bevat een teken dat geen tekst is (byte 0x%1).")
                     .arg(b, 2, 16, QChar(u'0')));
    }

    void vragenbestand(const Vragenbestand& b) {
        const QString bestand = QString::fromLatin1(b.bestand);
        QByteArray inhoud;
        if (!lees(bestand, inhoud))
            return;
        const QList<QByteArray> regels = regelsVan(inhoud);
        tekens(bestand, regels);
        for (int k = 1; k <= b.regels; ++k) {
            if (k > regels.size()) {
                meld(bestand, k,
                     QStringLiteral(
                         "deze regel ontbreekt: het bestand heeft %1 regels en er zijn er %2 nodig.")
                         .arg(regels.size())
                         .arg(b.regels));
                break;
            }
            vreemdeTekens(bestand, k, regels[k - 1]);
            // The same reader as the screens, so a line fails here exactly when it fails there.
            const QuestionLine q = ReadQuestionLine(pad(bestand), k);
            if (!q.ok) {
                meld(bestand, k, QStringLiteral("de regel kan niet gelezen worden: %1").arg(q.fout));
                continue;
            }
            if (q.size() == 0) {
                meld(bestand, k, QStringLiteral("de regel is leeg."));
                continue;
            }
            if (q.size() < b.velden)
                meld(bestand, k,
                     QStringLiteral(
                         "de regel heeft %1 delen (gescheiden door \"|\"); er zijn er minstens %2 nodig.")
                         .arg(q.size())
                         .arg(b.velden));
            for (const Keuzeveld& v : b.keuzes) {
                if (v.veld >= q.size())
                    continue;
                if (!isGetal(q.field(v.veld), 1, v.hoogste))
                    meld(
                        bestand, k,
                        QStringLiteral(
                            "deel %1 (het nummer van het goede antwoord bij %2) is \"%3\"; dat moet %4 zijn.")
                            .arg(v.veld + 1)
                            .arg(QString::fromUtf8(v.oefening), q.field(v.veld), getalTekst(1, v.hoogste)));
            }
            const Fragmentveld& f = b.fragment;
            if (f.veld >= 0 && f.veld < q.size() && !isGetal(q.field(f.veld), 0, f.hoogste))
                meld(bestand, k,
                     QStringLiteral("deel %1 (het geluidsfragment bij %2) is \"%3\"; dat moet %4 zijn "
                                    "(0 is geen geluid).")
                         .arg(f.veld + 1)
                         .arg(QString::fromUtf8(f.oefeningen), q.field(f.veld), getalTekst(0, f.hoogste)));
            for (const Notenveld& v : b.noten) {
                if (v.veld >= q.size() || isNoten(q.field(v.veld), v.aantal))
                    continue;
                meld(
                    bestand, k,
                    QStringLiteral("deel %1 (het antwoord bij %2) is \"%3\"; dat moet %4 zijn: C, D, E, F, G "
                                   "of A, zonder spaties (geen B of H).")
                        .arg(v.veld + 1)
                        .arg(QString::fromUtf8(v.oefening), q.field(v.veld),
                             v.aantal == 1 ? QStringLiteral("één notenletter")
                                           : QStringLiteral("%1 notenletters").arg(v.aantal)));
            }
            for (const Beeldveld& v : b.beelden) {
                const QString naam = q.field(v.veld);
                if (naam.isEmpty())
                    continue;
                const QString fout = beeldFout(naam);
                if (!fout.isEmpty())
                    meld(bestand, k,
                         QStringLiteral("deel %1 (het plaatje bij %2): \"%3\" %4")
                             .arg(v.veld + 1)
                             .arg(QString::fromUtf8(v.oefening), naam, fout));
            }
        }
        afsluiten(bestand);
    }

    // Why a picture named in a question file does not show, or "".
    QString beeldFout(const QString& naam) {
        // Relative names are relative to the content folder, as the screens
        // find them from there; absolute names are used unchanged.
        const QString p = pad(paths::vraagBeeld(naam));
        auto it = m_beelden.constFind(p);
        if (it == m_beelden.constEnd()) {
            QString fout;
            switch (proefBeeld(p, QSize(800, 600))) {
            case BeeldProef::Goed:
                break;
            case BeeldProef::Ontbreekt:
                fout = QStringLiteral("is niet gevonden.");
                break;
            case BeeldProef::GeenBestand:
                fout = QStringLiteral("%1, geen plaatje.").arg(geenBestand(p));
                break;
            case BeeldProef::TeGroot:
                fout = QStringLiteral(
                    "is te groot: een plaatje bij een vraag is hoogstens 800 × 600 beeldpunten, "
                    "zo groot als het hele scherm.");
                break;
            case BeeldProef::Onleesbaar:
                fout = QStringLiteral("kan niet als plaatje gelezen worden.");
                break;
            }
            it = m_beelden.insert(p, fout);
        }
        return *it;
    }

    void lijst() {
        const QString bestand = woordenlijst();
        QByteArray inhoud;
        if (!lees(bestand, inhoud))
            return;
        const QList<QByteArray> regels = regelsVan(inhoud);
        tekens(bestand, regels);
        int woorden = 0;
        for (int k = 1; k <= regels.size(); ++k) {
            const QByteArray& r = regels[k - 1];
            vreemdeTekens(bestand, k, r);
            const qsizetype streep = r.indexOf('|');
            if (r.isEmpty()) {
                meld(bestand, k, QStringLiteral("de regel is leeg."));
            } else if (streep < 0) {
                meld(bestand, k, QStringLiteral("er staat geen \"|\" tussen het woord en de betekenis."));
            } else {
                ++woorden;
                const qsizetype tweede = r.indexOf('|', streep + 1);
                const qsizetype lengte = (tweede < 0 ? r.size() : tweede) - streep - 1;
                if (streep == 0)
                    meld(bestand, k, QStringLiteral("er staat geen woord voor de \"|\"."));
                if (lengte == 0)
                    meld(bestand, k, QStringLiteral("er staat geen betekenis na de \"|\"."));
            }
        }
        if (woorden == 0)
            meld(bestand, 0, QStringLiteral("het bestand bevat geen woorden."));
        afsluiten(bestand);
    }

    void geluid(const QString& bestand) {
        const QFileInfo info(pad(bestand));
        QString opmerking;
        if (info.exists() && !info.isFile())
            meld(bestand, 0, QStringLiteral("het geluid %1.").arg(geenBestand(info.filePath())));
        // The stored name must match exactly, also on a file system that ignores case.
        else if (!info.isFile() ||
                 !info.dir().entryList(QDir::Files).contains(info.fileName(), Qt::CaseSensitive))
            meld(bestand, 0, QStringLiteral("het geluid ontbreekt."));
        else if (!geluid::speelbaar(info.filePath(), &opmerking))
            meld(bestand, 0, QStringLiteral("het programma kan dit geluid niet afspelen."));
        else if (!opmerking.isEmpty())
            meld(bestand, 0, opmerking + u'.');
    }

    void vastBeeld(const QString& bestand) {
        const QString p = pad(bestand);
        switch (proefBeeld(p)) {
        case BeeldProef::Goed:
            break;
        case BeeldProef::Ontbreekt:
            meld(bestand, 0, QStringLiteral("het plaatje ontbreekt."));
            break;
        case BeeldProef::GeenBestand:
            meld(bestand, 0, QStringLiteral("het plaatje %1.").arg(geenBestand(p)));
            break;
        case BeeldProef::TeGroot:
            meld(bestand, 0, QStringLiteral("het plaatje is te groot om te lezen."));
            break;
        case BeeldProef::Onleesbaar:
            meld(bestand, 0, QStringLiteral("het plaatje kan niet gelezen worden."));
            break;
        }
    }

    QDir m_map;
    QList<Probleem> m_problemen;
    QHash<QString, int> m_perBestand;
    QHash<QString, QString> m_beelden;
};

// Entries of the fixed tables are written as "\Geluid2\harp.mp3".
QString relatief(const QString& literal) {
    QString p = paths::native(literal);
    while (p.startsWith(u'/'))
        p.remove(0, 1);
    return p;
}

} // namespace

// The rules follow from the schema, so a file passes here exactly when its
// screens can read it.
const std::vector<Vragenbestand>& vragenbestanden() {
    static const std::vector<Vragenbestand> t = [] {
        std::vector<Vragenbestand> uit;
        for (const schema::Bestand& s : schema::kBestanden) {
            if (s.regels == 0)
                continue;                        // the glossary has a check of its own
            static std::deque<QByteArray> namen; // the texts below point into these
            Vragenbestand b{nullptr, s.regels, int(s.velden.size()), {}, {}, {}};
            namen.emplace_back(s.pad.data(), qsizetype(s.pad.size()));
            b.bestand = namen.back().constData();
            for (int i = 0; i < int(s.velden.size()); ++i) {
                const schema::Veld& v = s.velden[i];
                namen.push_back(schema::lezers(v).toUtf8());
                const char* wie = namen.back().constData();
                switch (v.soort) {
                case schema::Soort::Tekst:
                    break;
                case schema::Soort::Getal:
                    b.keuzes.push_back({i, v.hoogste, wie});
                    break;
                case schema::Soort::Beeld:
                    b.beelden.push_back({i, wie});
                    break;
                case schema::Soort::Fragment:
                    b.fragment = {i, v.hoogste, wie};
                    break;
                case schema::Soort::Noten:
                    b.noten.push_back({i, v.hoogste, wie});
                    break;
                }
            }
            uit.push_back(std::move(b));
        }
        return uit;
    }();
    return t;
}

QString woordenlijst() {
    const std::string_view pad = schema::bestand("Lijst").pad;
    return QString::fromLatin1(pad.data(), qsizetype(pad.size()));
}

QStringList vasteGeluiden() {
    QStringList g;
    for (const QString& f : fragmenten::alleBestanden())
        g << relatief(f);
    for (const char* tune : {"carmen.mid", "bolero.mid", "maneschijn.mid"})
        g << QStringLiteral("Geluid/") + QLatin1String(tune);
    return g;
}

QStringList vasteBeelden() {
    return {QStringLiteral("Beeld/kat1.gif"), QStringLiteral("Beeld/kat5.gif")};
}

QString Probleem::alsRegel() const {
    return regel > 0 ? QStringLiteral("%1, regel %2: %3").arg(bestand).arg(regel).arg(tekst)
                     : QStringLiteral("%1: %2").arg(bestand, tekst);
}

bool beeldLaadbaar(const QString& pad) {
    return proefBeeld(pad) == BeeldProef::Goed;
}

QList<Probleem> controleer(const QString& map) {
    return Controle(map).uitvoeren();
}

} // namespace controle
