// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/schema.h"
#include "app/paths.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace schema {

namespace {

QString tekst(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const char* soortNaam(Soort s) {
    switch (s) {
    case Soort::Tekst:
        return "text";
    case Soort::Getal:
        return "number";
    case Soort::Beeld:
        return "picture";
    case Soort::Fragment:
        return "fragment";
    case Soort::Noten:
        return "notes";
    }
    return "";
}

QList<ScreenId> schermenVan(const Veld& v) {
    QList<ScreenId> s{v.scherm};
    if (v.ookScherm != kGeen)
        s << v.ookScherm;
    return s;
}

// How a teacher fills in a field of this kind.
QString vorm(const Veld& v) {
    switch (v.soort) {
    case Soort::Tekst:
        return QStringLiteral("tekst");
    case Soort::Getal:
        return v.hoogste == v.laagste + 1
                   ? QStringLiteral("%1 of %2").arg(v.laagste).arg(v.hoogste)
                   : QStringLiteral("een getal van %1 tot en met %2").arg(v.laagste).arg(v.hoogste);
    case Soort::Beeld:
        return QStringLiteral("de naam van een plaatje, bijvoorbeeld `Beeld/instrumenten/harp.svg`");
    case Soort::Fragment:
        return QStringLiteral("het nummer van een geluidsfragment, 1 tot en met %1 (0: geen geluid)")
            .arg(v.hoogste);
    case Soort::Noten:
        return v.hoogste == 1
                   ? QStringLiteral("één notenletter: C, D, E, F, G of A")
                   : QStringLiteral("%1 notenletters (C, D, E, F, G of A) zonder spaties").arg(v.hoogste);
    }
    return {};
}

} // namespace

QString schermPad(std::string_view bestandNaam) {
    QString p = tekst(bestand(bestandNaam).pad);
    p.replace(u'/', u'\\');
    return u'\\' + p;
}

QString oefening(ScreenId id) {
    const int n = int(id);
    if (id >= ScreenId::frmKwis2 && id <= ScreenId::frmKwis7)
        return QStringLiteral("Lezen %1").arg(n - int(ScreenId::frmKwis2) + 1);
    if (id >= ScreenId::frmKwis8 && id <= ScreenId::frmKwis13)
        return QStringLiteral("Luisteren %1").arg(n - int(ScreenId::frmKwis8) + 1);
    if (id >= ScreenId::frmKwis14 && id <= ScreenId::frmKwis19)
        return QStringLiteral("Kijken %1").arg(n - int(ScreenId::frmKwis14) + 1);
    if (id == ScreenId::frmLijst)
        return QStringLiteral("de woordenlijst");
    return screenName(id);
}

QString lezers(const Veld& v) {
    if (v.ookScherm == kGeen)
        return oefening(v.scherm);
    // "Luisteren 1 en 3": one series, two numbers.
    const QString a = oefening(v.scherm), b = oefening(v.ookScherm);
    const qsizetype spatie = a.lastIndexOf(u' ');
    return a.left(spatie) == b.left(b.lastIndexOf(u' ')) ? a + QStringLiteral(" en ") + b.mid(spatie + 1)
                                                         : a + QStringLiteral(" en ") + b;
}

QByteArray alsJson() {
    QJsonArray files;
    for (const Bestand& b : kBestanden) {
        QJsonArray fields;
        for (int i = 0; i < int(b.velden.size()); ++i) {
            const Veld& v = b.velden[i];
            QJsonArray screens, exercises;
            for (ScreenId s : schermenVan(v)) {
                screens << screenName(s);
                exercises << oefening(s);
            }
            QJsonObject f{{"name", tekst(v.naam)},      {"index", i},
                          {"kind", soortNaam(v.soort)}, {"screens", screens},
                          {"exercises", exercises},     {"description", tekst(v.uitleg)}};
            if (v.soort == Soort::Getal || v.soort == Soort::Fragment) {
                f.insert("min", v.laagste);
                f.insert("max", v.hoogste);
            }
            if (v.soort == Soort::Noten)
                f.insert("letters", v.hoogste);
            fields << f;
        }
        files << QJsonObject{{"name", tekst(b.naam)},
                             {"path", tekst(b.pad)},
                             {"lines", b.regels},
                             {"description", tekst(b.uitleg)},
                             {"fields", fields}};
    }
    // The fragment a number chooses, per listening screen, as paths under the content folder.
    QJsonObject fragments;
    for (const Fragmenten& f : kFragmenten) {
        QJsonArray paden;
        for (const char* p : f.bestanden) {
            QString rel = paths::native(QString::fromLatin1(p));
            while (rel.startsWith(u'/'))
                rel.remove(0, 1);
            paden << rel;
        }
        fragments.insert(screenName(f.scherm), paden);
    }
    return QJsonDocument(QJsonObject{{"files", files}, {"fragments", fragments}})
        .toJson(QJsonDocument::Indented);
}

QByteArray alsPagina() {
    QString p;
    p += QStringLiteral(
        "# De vragenbestanden\n"
        "\n"
        "<!-- Gemaakt door `sonorijn --schema-pagina`; pas dit bestand niet met de hand aan. -->\n"
        "\n"
        "De oefeningen van de Kennistest halen hun vragen uit acht tekstbestanden in de map `Data`:\n"
        "`vragen1.txt` tot en met `vragen8.txt`. De woordenlijst staat in `Data/Lijst.txt`. U kunt ze\n"
        "aanpassen met een gewone teksteditor (zoals Kladblok).\n"
        "\n"
        "- Elke regel is één vraag. Regel 1 is de eerste vraag van een ronde, regel 2 de tweede, enzovoort.\n"
        "  Een ronde heeft tien vragen (Luisteren 6 heeft er twee); verdere regels worden niet gelezen.\n"
        "- Een regel bestaat uit delen, gescheiden door een streep `|`. Deel 1 staat voor de eerste `|`.\n"
        "  Een deel kan zelf geen `|` bevatten. Spaties horen bij het deel: zet er geen rond de `|`.\n"
        "- Meestal delen twee of meer oefeningen een bestand: elke oefening leest haar eigen delen van\n"
        "  dezelfde regel.\n"
        "- Sla het bestand op als ANSI (Windows-1252), niet als UTF-8: anders verschijnen vreemde tekens\n"
        "  in plaats van letters als \"é\".\n"
        "- Een plaatje noemt u met zijn naam onder de map van het programma, bijvoorbeeld\n"
        "  `Beeld/instrumenten/harp.svg`; `/` en `\\` mogen allebei.\n"
        "\n"
        "Controleer uw werk met `sonorijn --controleer`: het programma noemt elk probleem met het bestand,\n"
        "het regelnummer en het nummer van het deel.\n");
    for (const Bestand& b : kBestanden) {
        p += QStringLiteral("\n## `%1`\n\n%2\n\n").arg(tekst(b.pad), tekst(b.uitleg));
        if (b.regels > 0)
            p += QStringLiteral("Het programma leest regel 1 tot en met %1. Elke regel heeft %2 delen.\n\n")
                     .arg(b.regels)
                     .arg(b.velden.size());
        else
            p += QStringLiteral("Elke regel is één woord: het woord, een `|` en de betekenis. "
                                "De woorden staan in de volgorde van het bestand.\n\n");
        p += QStringLiteral("| Deel | Oefening | Wat erin staat | Vorm |\n|---|---|---|---|\n");
        for (int i = 0; i < int(b.velden.size()); ++i) {
            const Veld& v = b.velden[i];
            p +=
                QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(i + 1).arg(lezers(v), tekst(v.uitleg), vorm(v));
        }
    }
    return p.toUtf8();
}

} // namespace schema
