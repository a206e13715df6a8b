// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every field of every question file and of the glossary: its name, its kind
// and the screens that read it. The screens find their fields here by name,
// the checker (--controleer) derives its rules from it, `sonorijn --schema`
// prints it for the generators in tools/, and the teachers' page
// docs/vragenbestanden.md is written from it.
#include "app/screenid.h"
#include "quiz/fragmenten.h"
#include <QByteArray>
#include <QString>
#include <span>
#include <string_view>

namespace schema {

enum class Soort {
    Tekst,    // free text
    Getal,    // a whole number from `laagste` to `hoogste`, written plainly ("2")
    Beeld,    // a picture file under the content folder; empty: no picture
    Fragment, // "0" (no sound) or the number of an entry of each reading screen's fragment table
    Noten,    // `hoogste` note letters (C D E F G A) in a row
};

constexpr ScreenId kGeen = ScreenId::Count;

struct Veld {
    std::string_view naam;
    Soort soort;
    ScreenId scherm;              // the screen that reads it...
    ScreenId ookScherm = kGeen;   // ...and a second one sharing it
    int laagste = 0, hoogste = 0; // Getal; Fragment: 0 and the table size; Noten: hoogste letters
    std::string_view uitleg = {}; // for teachers, in Dutch
};

struct Bestand {
    std::string_view naam;        // "vragen1", "Lijst"
    std::string_view pad;         // under the content folder, "/" as separator
    int regels;                   // lines the screens read (0: every line)
    std::span<const Veld> velden; // field i is velden[i]
    std::string_view uitleg;
};

// A listening screen and the fragments its numbers choose ("1" is the first).
struct Fragmenten {
    ScreenId scherm;
    std::span<const char* const> bestanden;
};

inline constexpr Fragmenten kFragmenten[] = {
    {ScreenId::frmKwis8, fragmenten::tabelA},  {ScreenId::frmKwis9, fragmenten::tabelB},
    {ScreenId::frmKwis10, fragmenten::tabelC}, {ScreenId::frmKwis11, fragmenten::tabelD},
    {ScreenId::frmKwis12, fragmenten::tabelE}, {ScreenId::frmKwis13, fragmenten::variaties},
};

constexpr std::span<const char* const> fragmentenVan(ScreenId id) {
    for (const Fragmenten& f : kFragmenten)
        if (f.scherm == id)
            return f.bestanden;
    return {};
}

constexpr int kTabel = int(std::tuple_size_v<fragmenten::Tabel>);
constexpr int kVariaties = int(std::tuple_size_v<decltype(fragmenten::variaties)>);

namespace detail {
using enum Soort;
using S = ScreenId;

constexpr Veld tekst(std::string_view naam, S s, std::string_view uitleg) {
    return {naam, Tekst, s, kGeen, 0, 0, uitleg};
}
constexpr Veld keuze(std::string_view naam, S s, int hoogste, std::string_view uitleg) {
    return {naam, Getal, s, kGeen, 1, hoogste, uitleg};
}
constexpr Veld beeld(std::string_view naam, S s, std::string_view uitleg) {
    return {naam, Beeld, s, kGeen, 0, 0, uitleg};
}
constexpr Veld noten(std::string_view naam, S s, int aantal, std::string_view uitleg) {
    return {naam, Noten, s, kGeen, 0, aantal, uitleg};
}
constexpr Veld fragment(std::string_view naam, S s, S ook, int hoogste, std::string_view uitleg) {
    return {naam, Fragment, s, ook, 0, hoogste, uitleg};
}

inline constexpr Veld kVragen1[] = {
    tekst("lezen1.vraag", S::frmKwis2, "de vraag"),
    tekst("lezen1.keuze1", S::frmKwis2, "het eerste antwoordvak"),
    tekst("lezen1.keuze2", S::frmKwis2, "het tweede antwoordvak"),
    tekst("lezen1.keuze3", S::frmKwis2, "het derde antwoordvak"),
    keuze("lezen1.juist", S::frmKwis2, 3, "het nummer van het goede antwoordvak"),
    tekst("lezen1.antwoord", S::frmKwis2, "het goede antwoord met uitleg, na het antwoorden"),
    tekst("lezen2.stelling", S::frmKwis3, "een bewering die juist of fout is"),
    keuze("lezen2.juist", S::frmKwis3, 2, "1 als de bewering JUIST is, 2 als ze FOUT is"),
    tekst("lezen3.vraag", S::frmKwis4, "de vraag"),
    tekst("lezen3.keuze1", S::frmKwis4, "het eerste antwoordvak"),
    tekst("lezen3.keuze2", S::frmKwis4, "het tweede antwoordvak"),
    tekst("lezen3.keuze3", S::frmKwis4, "het derde antwoordvak"),
    keuze("lezen3.juist", S::frmKwis4, 3, "het nummer van het goede antwoordvak"),
    tekst("lezen3.antwoord", S::frmKwis4, "het goede antwoord met uitleg, na het antwoorden"),
};

inline constexpr Veld kVragen2[] = {
    tekst("lezen4.vraag", S::frmKwis5, "de vraag"),
    tekst("lezen4.keuze1", S::frmKwis5, "het eerste antwoordvak"),
    tekst("lezen4.keuze2", S::frmKwis5, "het tweede antwoordvak"),
    tekst("lezen4.keuze3", S::frmKwis5, "het derde antwoordvak"),
    tekst("lezen4.keuze4", S::frmKwis5, "het vierde antwoordvak"),
    keuze("lezen4.juist", S::frmKwis5, 4, "het nummer van het goede antwoordvak"),
    tekst("lezen4.antwoord", S::frmKwis5, "het goede antwoord met uitleg, na het antwoorden"),
    tekst("lezen5.vraag", S::frmKwis6, "de vraag"),
    tekst("lezen5.keuze1", S::frmKwis6, "het eerste antwoordvak"),
    tekst("lezen5.keuze2", S::frmKwis6, "het tweede antwoordvak"),
    tekst("lezen5.keuze3", S::frmKwis6, "het derde antwoordvak"),
    tekst("lezen5.keuze4", S::frmKwis6, "het vierde antwoordvak"),
    keuze("lezen5.juist", S::frmKwis6, 4, "het nummer van het goede antwoordvak"),
    tekst("lezen5.antwoord", S::frmKwis6, "het goede antwoord met uitleg, na het antwoorden"),
};

// vragen3 and vragen4 have one layout: a screen with names in boxes and one
// with pictures, both playing the fragment of the last field.
#define SONORIJN_LUISTER_INSTRUMENTEN(T, B, TS, BS)                                                          \
    tekst(T ".keuze1", TS, "de naam in het eerste antwoordvak"),                                             \
        tekst(T ".keuze2", TS, "de naam in het tweede antwoordvak"),                                         \
        tekst(T ".keuze3", TS, "de naam in het derde antwoordvak"),                                          \
        tekst(T ".keuze4", TS, "de naam in het vierde antwoordvak"),                                         \
        keuze(T ".juist", TS, 4, "het nummer van het vak met het instrument dat je hoort"),                  \
        tekst(T ".antwoord", TS, "het goede antwoord, na het antwoorden"),                                   \
        tekst(B ".naam1", BS, "de naam onder het eerste plaatje"),                                           \
        tekst(B ".naam2", BS, "de naam onder het tweede plaatje"),                                           \
        tekst(B ".naam3", BS, "de naam onder het derde plaatje"),                                            \
        tekst(B ".naam4", BS, "de naam onder het vierde plaatje"),                                           \
        beeld(B ".beeld1", BS, "het eerste plaatje, op zijn eigen grootte"),                                 \
        beeld(B ".beeld2", BS, "het tweede plaatje"), beeld(B ".beeld3", BS, "het derde plaatje"),           \
        beeld(B ".beeld4", BS, "het vierde plaatje"),                                                        \
        keuze(B ".juist", BS, 4, "het nummer van het plaatje met het instrument dat je hoort"),              \
        tekst(B ".antwoord", BS, "het goede antwoord, na het antwoorden"),                                   \
        fragment("fragment", TS, BS, kTabel,                                                                 \
                 "het geluidsfragment dat beide oefeningen spelen; elke oefening heeft haar eigen lijst "    \
                 "van tien "                                                                                 \
                 "fragmenten")

inline constexpr Veld kVragen3[] = {
    SONORIJN_LUISTER_INSTRUMENTEN("luisteren1", "luisteren3", S::frmKwis8, S::frmKwis10)};
inline constexpr Veld kVragen4[] = {
    SONORIJN_LUISTER_INSTRUMENTEN("luisteren2", "luisteren4", S::frmKwis9, S::frmKwis11)};
#undef SONORIJN_LUISTER_INSTRUMENTEN

inline constexpr Veld kVragen5[] = {
    tekst("luisteren5.land1", S::frmKwis12, "het land onder de eerste vlag (links boven)"),
    tekst("luisteren5.land2", S::frmKwis12, "het land onder de tweede vlag (rechts onder)"),
    tekst("luisteren5.land3", S::frmKwis12, "het land onder de derde vlag (rechts boven)"),
    tekst("luisteren5.land4", S::frmKwis12, "het land onder de vierde vlag (links onder)"),
    keuze("luisteren5.juist", S::frmKwis12, 4, "het nummer van de vlag van het land van het volkslied"),
    beeld("luisteren5.vlag1", S::frmKwis12, "de eerste vlag"),
    beeld("luisteren5.vlag2", S::frmKwis12, "de tweede vlag"),
    beeld("luisteren5.vlag3", S::frmKwis12, "de derde vlag"),
    beeld("luisteren5.vlag4", S::frmKwis12, "de vierde vlag"),
    tekst("luisteren5.antwoord", S::frmKwis12, "het goede antwoord, na het antwoorden"),
    fragment("luisteren5.fragment", S::frmKwis12, kGeen, kTabel, "het volkslied dat speelt"),
};

inline constexpr Veld kVragen6[] = {
    tekst("luisteren6.keuze1", S::frmKwis13, "het eerste antwoordvak"),
    tekst("luisteren6.keuze2", S::frmKwis13, "het tweede antwoordvak"),
    tekst("luisteren6.keuze3", S::frmKwis13, "het derde antwoordvak"),
    keuze("luisteren6.juist", S::frmKwis13, 3, "het nummer van het vak dat zegt wat er veranderde"),
    tekst("luisteren6.antwoord", S::frmKwis13, "het goede antwoord, na het antwoorden"),
    fragment("luisteren6.fragment", S::frmKwis13, kGeen, kVariaties, "de melodie met haar verandering"),
};

inline constexpr Veld kVragen7[] = {
    tekst("kijken1.keuze1", S::frmKwis14, "de naam in antwoordvak 1"),
    tekst("kijken1.keuze2", S::frmKwis14, "de naam in antwoordvak 2"),
    tekst("kijken1.keuze3", S::frmKwis14, "de naam in antwoordvak 3"),
    tekst("kijken1.keuze4", S::frmKwis14, "de naam in antwoordvak 4"),
    beeld("kijken1.beeld", S::frmKwis14, "het plaatje van het instrument"),
    keuze("kijken1.juist", S::frmKwis14, 4, "het nummer van het vak met de naam van het instrument"),
    tekst("kijken1.antwoord", S::frmKwis14, "het goede antwoord, na het antwoorden"),
    tekst("kijken2.keuze1", S::frmKwis15, "de naam in antwoordvak 1"),
    tekst("kijken2.keuze2", S::frmKwis15, "de naam in antwoordvak 2"),
    tekst("kijken2.keuze3", S::frmKwis15, "de naam in antwoordvak 3"),
    tekst("kijken2.keuze4", S::frmKwis15, "de naam in antwoordvak 4"),
    beeld("kijken2.beeld", S::frmKwis15, "het plaatje van het instrument"),
    keuze("kijken2.juist", S::frmKwis15, 4, "het nummer van het vak met de naam van het instrument"),
    tekst("kijken2.antwoord", S::frmKwis15, "het goede antwoord, na het antwoorden"),
};

inline constexpr Veld kVragen8[] = {
    tekst("kijken3.vraag", S::frmKwis16, "de vraag"),
    tekst("kijken3.keuze1", S::frmKwis16, "de familie in antwoordvak 1"),
    tekst("kijken3.keuze2", S::frmKwis16, "de familie in antwoordvak 2"),
    tekst("kijken3.keuze3", S::frmKwis16, "de familie in antwoordvak 3"),
    tekst("kijken3.keuze4", S::frmKwis16, "de familie in antwoordvak 4"),
    beeld("kijken3.beeld1", S::frmKwis16, "het eerste instrument"),
    beeld("kijken3.beeld2", S::frmKwis16, "het tweede instrument"),
    keuze("kijken3.juist", S::frmKwis16, 4, "het nummer van het vak met de familie van beide instrumenten"),
    tekst("kijken3.antwoord", S::frmKwis16, "het goede antwoord, na het antwoorden"),
    beeld("kijken4.noot", S::frmKwis17, "de noot op de notenbalk met de solsleutel"),
    noten("kijken4.antwoord", S::frmKwis17, 1, "de naam van die noot"),
    beeld("kijken5.noot", S::frmKwis18, "de noot op de notenbalk met de fasleutel"),
    noten("kijken5.antwoord", S::frmKwis18, 1, "de naam van die noot"),
    beeld("kijken6.noot1", S::frmKwis19, "de eerste noot op de notenbalk met de solsleutel"),
    beeld("kijken6.noot2", S::frmKwis19, "de tweede noot"),
    beeld("kijken6.noot3", S::frmKwis19, "de derde noot"),
    noten("kijken6.antwoord", S::frmKwis19, 3, "de namen van de drie noten, na elkaar"),
};

inline constexpr Veld kLijst[] = {
    tekst("woord", S::frmLijst, "het woord zoals het in de lijst staat"),
    tekst("betekenis", S::frmLijst, "wat het woord betekent"),
};

} // namespace detail

inline constexpr Bestand kBestanden[] = {
    {"vragen1", "Data/vragen1.txt", 10, detail::kVragen1, "Lezen 1, 2 en 3: meerkeuzevragen en beweringen."},
    {"vragen2", "Data/vragen2.txt", 10, detail::kVragen2,
     "Lezen 4 en 5: meerkeuzevragen met vier antwoorden."},
    {"vragen3", "Data/vragen3.txt", 10, detail::kVragen3,
     "Luisteren 1 en 3: welk instrument hoor je, met namen en met plaatjes."},
    {"vragen4", "Data/vragen4.txt", 10, detail::kVragen4,
     "Luisteren 2 en 4: welk instrument hoor je, met namen en met plaatjes."},
    {"vragen5", "Data/vragen5.txt", 10, detail::kVragen5, "Luisteren 5: bij welk land hoort het volkslied?"},
    {"vragen6", "Data/vragen6.txt", 2, detail::kVragen6, "Luisteren 6: wat is er veranderd aan de melodie?"},
    {"vragen7", "Data/vragen7.txt", 10, detail::kVragen7, "Kijken 1 en 2: hoe heet het instrument?"},
    {"vragen8", "Data/vragen8.txt", 10, detail::kVragen8,
     "Kijken 3: de familie van twee instrumenten; Kijken 4, 5 en 6: noten lezen."},
    {"Lijst", "Data/Lijst.txt", 0, detail::kLijst,
     "De woordenlijst: op elke regel een woord en zijn betekenis."},
};

constexpr const Bestand& bestand(std::string_view naam) {
    for (const Bestand& b : kBestanden)
        if (b.naam == naam)
            return b;
    throw "geen bestand met die naam"; // a compile error where a screen names it
}

// The index of a field, found by name while the program is compiled.
consteval int veld(std::string_view bestandNaam, std::string_view naam) {
    const Bestand& b = bestand(bestandNaam);
    for (int i = 0; i < int(b.velden.size()); ++i)
        if (b.velden[i].naam == naam)
            return i;
    throw "geen veld met die naam";
}

// The screen's question file as the screens open it: "\Data\vragen1.txt".
QString schermPad(std::string_view bestandNaam);

// The exercise as a child knows it: "Lezen 1", "Kijken 6".
QString oefening(ScreenId id);
// Who reads a field: "Luisteren 1 en 3".
QString lezers(const Veld& v);

// The whole schema as JSON (for the generators in tools/).
QByteArray alsJson();
// The teachers' page (Markdown, Dutch).
QByteArray alsPagina();

} // namespace schema
