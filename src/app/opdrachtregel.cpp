// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opdrachtregel.h"
#include "app/paths.h"
#include "quiz/controle.h"
#include "quiz/schema.h"
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <cstdio>

#ifndef SONORIJN_VERSIE
#define SONORIJN_VERSIE "0"
#endif

namespace opdrachtregel {

namespace {

void schrijf(FILE* f, const QString& tekst) {
    std::fputs(tekst.toUtf8().constData(), f);
    std::fputc('\n', f);
}

int fout(const QString& tekst) {
    schrijf(stderr, QStringLiteral("sonorijn: %1\nMeer uitleg: sonorijn --help").arg(tekst));
    return 2;
}

int controleer(int argc, char** argv, const QString& map) {
    // Pictures need a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A broken picture is reported in Dutch below; the SVG reader's own warning adds nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QString folder;
    if (map.isEmpty()) {
        // The folder the program itself would use.
        if (!paths::vindInhoud())
            return fout(QStringLiteral("er is geen map met inhoud (Data, Beeld, Geluid) gevonden. "
                                       "Geef de map op: sonorijn --controleer MAP"));
        folder = QDir::currentPath();
    } else {
        const QDir d(map);
        if (!d.exists())
            return fout(QStringLiteral("de map \"%1\" bestaat niet.").arg(map));
        folder = d.absolutePath();
    }
    const QList<controle::Probleem> problemen = controle::controleer(folder);
    for (const controle::Probleem& p : problemen)
        schrijf(stdout, p.alsRegel());
    if (problemen.isEmpty()) {
        schrijf(stdout,
                QStringLiteral("Geen problemen gevonden in %1.").arg(QDir::toNativeSeparators(folder)));
        return 0;
    }
    schrijf(stdout,
            QStringLiteral("%1 in %2.")
                .arg(problemen.size() == 1 ? QStringLiteral("1 probleem gevonden")
                                           : QStringLiteral("%1 problemen gevonden").arg(problemen.size()),
                     QDir::toNativeSeparators(folder)));
    return 1;
}

} // namespace

const char* hulp() {
    return "Gebruik: sonorijn [OPTIE]\n"
           "\n"
           "Sonorijn 3 – Kennistest: kinderen van 8 tot 12 jaar testen en oefenen wat ze\n"
           "weten over muziek. Zonder optie start het programma over het hele scherm.\n"
           "\n"
           "Opties:\n"
           "  --controleer [MAP]  controleer de inhoud zonder een venster te openen: de\n"
           "                      vragenbestanden, de woordenlijst, de plaatjes en de\n"
           "                      geluiden. Zonder MAP: de inhoud die het programma zelf\n"
           "                      gebruikt. Elk probleem staat op een eigen regel, met het\n"
           "                      bestand en het regelnummer; de delen van een regel\n"
           "                      (gescheiden door \"|\") tellen vanaf 1.\n"
           "  --schema            toon als JSON welke delen elk vragenbestand en de\n"
           "                      woordenlijst hebben, van welke soort, en welke oefening\n"
           "                      ze leest (voor de hulpprogramma's die de bestanden maken)\n"
           "  --schema-pagina     toon dezelfde beschrijving als uitleg voor leraren\n"
           "                      (Markdown, zoals docs/vragenbestanden.md)\n"
           "  -h, --help          toon deze uitleg\n"
           "  --version           toon het versienummer\n"
           "\n"
           "Afsluitcode: 0 als alles in orde is, 1 als de controle problemen vond,\n"
           "2 bij een onbekende optie of een map die niet bestaat.\n";
}

int voerUit(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool controle = false;
    QString map;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(hulp(), stdout);
            return 0;
        }
        if (a == QLatin1String("--schema") || a == QLatin1String("--schema-pagina")) {
            const QByteArray uit = a == QLatin1String("--schema") ? schema::alsJson() : schema::alsPagina();
            std::fwrite(uit.constData(), 1, size_t(uit.size()), stdout);
            return 0;
        }
        if (a == QLatin1String("--version")) {
            std::fputs("sonorijn " SONORIJN_VERSIE "\n", stdout);
            return 0;
        }
        if (a == QLatin1String("--controleer")) {
            controle = true;
            if (i + 1 < args.size() && !args[i + 1].startsWith(u'-'))
                map = args[++i];
        } else if (a.startsWith(QLatin1String("--controleer="))) {
            controle = true;
            map = a.mid(13);
        } else if (a.startsWith(QLatin1String("--"))) {
            return fout(QStringLiteral("onbekende optie \"%1\".").arg(a));
        }
    }
    return controle ? controleer(argc, argv, map) : -1;
}

} // namespace opdrachtregel
