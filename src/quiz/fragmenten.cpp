// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/fragmenten.h"

namespace fragmenten {

const Tabel tabelA{"\\Geluid2\\doedelzak.mp3",   "\\Geluid2\\maracas.mp3",   "\\Geluid2\\luit.mp3",
                   "\\Geluid2\\pauk.mp3",        "\\Geluid2\\mandoline.mp3", "\\Geluid2\\sitar.mp3",
                   "\\Geluid2\\klavecimbel.mp3", "\\Geluid2\\trombone.mp3",  "\\Geluid2\\fagot.mp3",
                   "\\Geluid2\\woodblock.mp3"};
const Tabel tabelB{"\\Geluid2\\harp.mp3",     "\\Geluid2\\orgel.mp3",       "\\Geluid2\\tuba.mp3",
                   "\\Geluid2\\bouzouki.mp3", "\\Geluid2\\synthesizer.mp3", "\\Geluid2\\castagnetten.mp3",
                   "\\Geluid2\\djembe.mp3",   "\\Geluid2\\hobo.mp3",        "\\Geluid2\\klarinet.mp3",
                   "\\Geluid2\\balalaika.mp3"};
const Tabel tabelC{"\\Geluid2\\basgitaar.mp3", "\\Geluid2\\bongo.mp3",      "\\Geluid2\\mondharmonica.mp3",
                   "\\Geluid2\\triangel.mp3",  "\\Geluid2\\accordeon.mp3",  "\\Geluid2\\trompet.mp3",
                   "\\Geluid2\\bekkens.mp3",   "\\Geluid2\\dwarsfluit.mp3", "\\Geluid2\\folkgitaar.mp3",
                   "\\Geluid2\\piano.mp3"};
const Tabel tabelD{"\\Geluid2\\kleinetrom.mp3", "\\Geluid2\\didjeridoo.mp3", "\\Geluid2\\contrabas.mp3",
                   "\\Geluid2\\hoorn.mp3",      "\\Geluid2\\piccolo.mp3",    "\\Geluid2\\gong.mp3",
                   "\\Geluid2\\banjo.mp3",      "\\Geluid2\\pipa.mp3",       "\\Geluid2\\tamboerijn.mp3",
                   "\\Geluid2\\xylofoon.mp3"};
const Tabel tabelE{"\\Geluid3\\duitsland.mid", "\\Geluid3\\frankrijk.mid", "\\Geluid3\\belgie.mid",
                   "\\Geluid3\\israel.mid",    "\\Geluid3\\nederland.mid", "\\Geluid3\\europa.wav",
                   "\\Geluid3\\turkije.mid",   "\\Geluid3\\usa.mid",       "\\Geluid3\\engeland.mid",
                   "\\Geluid3\\marokko.mid"};

const std::array<const char*, 2> variaties{"\\Geluid\\variatie.mid", "\\Geluid\\variatie2.mid"};

QStringList alleBestanden() {
    QStringList alle;
    for (const Tabel* t : {&tabelA, &tabelB, &tabelC, &tabelD, &tabelE})
        for (const char* f : *t)
            alle << QString::fromLatin1(f);
    for (const char* f : variaties)
        alle << QString::fromLatin1(f);
    return alle;
}

} // namespace fragmenten
