// SPDX-License-Identifier: GPL-3.0-or-later
#include "zwerver.h"
#include "app/screen.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/widgets.h"
#include "quiz/oefening.h"
#include "results/scoreregistry.h"
#include "testkit.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kActies = 20; // actions kept for a report

using testkit::flush;

QString naam(const QObject* o) {
    if (!o)
        return QStringLiteral("-");
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QString kort(QString tekst) {
    tekst.replace(u'\n', u' ');
    return tekst.size() > 50 ? tekst.left(47) + QStringLiteral("...") : tekst;
}

QList<Screen*> levendeSchermen() {
    QList<Screen*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w))
            l << s;
    return l;
}

Screen* voorsteScherm() {
    Screen* voor = nullptr;
    for (Screen* s : levendeSchermen()) {
        if (!s->isVisible())
            continue;
        if (voor)
            return nullptr; // more than one: controleer() reports it
        voor = s;
    }
    return voor;
}

// The exercise screens: frmKwis2 (slot 1) to frmKwis19 (slot 18).
int slotVan(ScreenId id) {
    const int i = int(id) - int(ScreenId::frmKwis2);
    return i >= 0 && i < 18 ? i + 1 : 0;
}

// A score as the screens show it: plain decimal text; "" counts as nothing yet.
bool leesGetal(const QString& tekst, int& waarde, bool leegMag = false) {
    if (leegMag && tekst.isEmpty()) {
        waarde = 0;
        return true;
    }
    bool ok = false;
    waarde = tekst.toInt(&ok);
    return ok && QString::number(waarde) == tekst;
}

bool klikbaar(QWidget* w) {
    if (auto* c = qobject_cast<Caption*>(w))
        return c->isKlikbaar();
    if (auto* p = qobject_cast<Picture*>(w))
        return p->isKlikbaar();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w);
}

bool bewerkbaar(QWidget* w) {
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return !l->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    return false;
}

// The controls of a screen a child can reach: its visible, enabled children.
std::vector<QWidget*> controlsVan(Screen* s) {
    std::vector<QWidget*> c;
    for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->isEnabled() && !w->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            !w->rect().isEmpty())
            c.push_back(w);
    return c;
}

// What a child types: letters, digits, the separator of the files, accents,
// an emoji, and now and then far more than a box takes.
const QString kTekens = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGCDE0123456789  |\\-?!&.éëèïüçñßÉ€");

} // namespace

// Message boxes answered at random, within the step that shows them.
class Zwerver::Berichten : public Dialogs {
  public:
    explicit Berichten(Zwerver& z) : m_z(z) {}
    bool jaNee(QWidget*, const QString&, const QString& tekst) override {
        ++m_z.m_berichten;
        const bool ja = m_z.kans(50);
        m_z.log(QStringLiteral("bericht \"%1\" -> %2")
                    .arg(kort(tekst), ja ? QStringLiteral("Ja") : QStringLiteral("Nee")));
        return ja;
    }
    void ok(QWidget*, const QString&, const QString& tekst) override {
        ++m_z.m_berichten;
        m_z.log(QStringLiteral("bericht \"%1\" -> OK").arg(kort(tekst)));
    }

  private:
    Zwerver& m_z;
};

Zwerver::Zwerver(quint32 zaad)
    : m_zaad(zaad), m_toestand(0x9E3779B97F4A7C15ULL ^ zaad), m_dialogs(new Berichten(*this)),
      m_binnen(new QTimer) {
    m_binnen->setSingleShot(true);
    m_binnen->setInterval(0);
    QObject::connect(m_binnen, &QTimer::timeout, [this] { binnenActie(); });
    setDialogs(m_dialogs);
    ScreenHost::instance().setEndAction([this] { m_einde = true; });
    // The program's clock is the walker's: a seed replays the same walk.
    ScreenHost::instance().setKlok([this] { return m_tijd; });
    begin();
}

Zwerver::~Zwerver() {
    auto& host = ScreenHost::instance();
    host.reset();
    host.setEndAction({});
    host.setKlok({});
    shared() = SharedState{};
    setDialogs(nullptr);
    flush();
    delete m_binnen;
    delete m_dialogs;
}

// splitmix64: small, fast and the same on every platform.
quint32 Zwerver::getal() {
    quint64 z = (m_toestand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return quint32((z ^ (z >> 31)) >> 16);
}

void Zwerver::begin() {
    auto& host = ScreenHost::instance();
    host.reset();
    shared() = SharedState{};
    flush();
    host.open(ScreenId::frmIntro);
    flush();
}

void Zwerver::log(const QString& actie) {
    m_acties.push_back(QStringLiteral("%1: %2").arg(m_stap).arg(actie));
    // Every action as it happens, for a walk that hangs rather than fails.
    static const bool spoor = qEnvironmentVariableIsSet("SONORIJN_ZWERVER_SPOOR");
    if (spoor)
        std::fprintf(stderr, "zwerver %s\n", qPrintable(m_acties.back()));
    while (m_acties.size() > kActies)
        m_acties.pop_front();
}

bool Zwerver::fout(const QString& wat) {
    m_fout = wat;
    return false;
}

QString Zwerver::rapport() const {
    QString r = QStringLiteral("zaad %1, stap %2: %3\nlaatste acties:\n").arg(m_zaad).arg(m_stap).arg(m_fout);
    for (const QString& a : m_acties)
        r += QStringLiteral("  ") + a + u'\n';
    return r;
}

QStringList Zwerver::nietBereikt() const {
    QStringList l;
    for (int i = 0; i < kScreenCount; ++i)
        if (!m_bereikt.count(ScreenId(i)))
            l << screenName(ScreenId(i));
    return l;
}

bool Zwerver::loop(int stappen) {
    if (m_stap == 0 && !controleer())
        return false;
    for (int i = 0; i < stappen; ++i)
        if (!stap())
            return false;
    return true;
}

QWidget* Zwerver::kiesGewogen(const std::vector<Kandidaat>& k) {
    int totaal = 0;
    for (const Kandidaat& c : k)
        totaal += c.gewicht;
    if (totaal <= 0)
        return nullptr;
    int r = kies(totaal);
    for (const Kandidaat& c : k) {
        if (r < c.gewicht)
            return c.w;
        r -= c.gewicht;
    }
    return nullptr;
}

// A point inside w, in global coordinates.
QPoint Zwerver::puntIn(const QWidget* w) {
    return w->mapToGlobal(QPoint(kies(qMax(1, w->width())), kies(qMax(1, w->height()))));
}

// One pointer event as the window system delivers it: to the open popup, else
// to the window in front at this moment, which the widget under the point then
// gets (hit-testing, stacking, grabs and drags are the program's own). A
// double click is two clicks close together in time.
void Zwerver::muis(QEvent::Type soort, Qt::MouseButton knop, QPoint globaal) {
    QWidget* doel = QApplication::activePopupWidget();
    if (!doel)
        doel = voorsteScherm();
    if (!doel || !doel->windowHandle())
        return;
    QWindow* venster = doel->windowHandle();
    if (soort == QEvent::MouseButtonPress) {
        // Well apart from the last click, unless this press makes a double click.
        m_tijd += m_dubbel ? 10 : 1000;
        m_knoppen |= knop;
    } else {
        m_tijd += 10;
        if (soort == QEvent::MouseButtonRelease)
            m_knoppen &= ~knop;
    }
    qt_handleMouseEvent(venster, venster->mapFromGlobal(globaal), globaal, m_knoppen,
                        soort == QEvent::MouseMove ? Qt::NoButton : knop, soort, Qt::NoModifier, int(m_tijd));
    ++m_gebeurtenissen;
    // The program handles each event before the next comes.
    QCoreApplication::processEvents();
}

// One pointer event queued for `venster`, `na` milliseconds after the last,
// as the window system queues it while the program is still busy.
void Zwerver::zetKlaar(QWindow* venster, QEvent::Type soort, Qt::MouseButton knop, QPoint globaal, int na) {
    m_tijd += na;
    if (soort == QEvent::MouseButtonPress || soort == QEvent::MouseButtonDblClick)
        m_knoppen |= knop;
    else if (soort == QEvent::MouseButtonRelease)
        m_knoppen &= ~knop;
    const QPointF lokaal = venster->mapFromGlobal(globaal);
    auto* e = new QMouseEvent(soort, lokaal, lokaal, globaal, knop, m_knoppen, Qt::NoModifier);
    e->setTimestamp(quint64(m_tijd));
    QCoreApplication::postEvent(venster, e);
    ++m_gebeurtenissen;
}

void Zwerver::klikOp(Qt::MouseButton knop, QPoint globaal, bool dubbel) {
    m_dubbel = false;
    muis(QEvent::MouseButtonPress, knop, globaal);
    muis(QEvent::MouseButtonRelease, knop, globaal);
    if (!dubbel)
        return;
    m_dubbel = true;
    muis(QEvent::MouseButtonPress, knop, globaal);
    m_dubbel = false;
    muis(QEvent::MouseButtonRelease, knop, globaal);
}

// Timers fire only when the walker ticks them: a seed then replays the same
// walk however fast the machine is.
void Zwerver::wapenTimers(Screen* s) {
    for (QTimer* t : s->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (!t->isActive())
            continue;
        t->stop();
        t->setProperty("zwerver", true);
    }
}

bool Zwerver::stap() {
    ++m_stap;
    Screen* s = voorsteScherm();
    wapenTimers(s);
    m_inActie = true;
    m_binnen->start();
    if (QApplication::activePopupWidget()) {
        menu();
    } else {
        const QList<QTimer*> alle = s->findChildren<QTimer*>();
        const bool timers = std::any_of(alle.cbegin(), alle.cend(),
                                        [](QTimer* t) { return t->property("zwerver").toBool(); });
        const int r = kies(100);
        if (r < 55)
            klik(s);
        else if (r < 70)
            sleep(s);
        else if (r < 82)
            typ(s);
        else if (r < 93)
            toets(s);
        else if (r < 94)
            sneltoets(s); // rare: each waits for its button's delayed click
        else if (timers)
            tik(s);
        else
            klik(s);
    }
    flush();
    m_inActie = false;
    m_binnen->stop();
    if (m_einde && !opnieuw())
        return false;
    return controleer();
}

// After the program's end: nothing may be left of it; then it starts again.
bool Zwerver::opnieuw() {
    m_einde = false;
    ++m_rondes;
    flush();
    const QList<Screen*> over = levendeSchermen();
    if (!over.isEmpty())
        return fout(QStringLiteral("na het einde leeft %1 nog").arg(naam(over.first())));
    log(QStringLiteral("einde van het programma: opnieuw vanaf het begin"));
    begin();
    return true;
}

bool Zwerver::herstart() {
    log(QStringLiteral("het programma wordt beëindigd"));
    ScreenHost::instance().end();
    return opnieuw() && controleer();
}

void Zwerver::klik(Screen* s) {
    std::vector<Kandidaat> k;
    for (QWidget* w : controlsVan(s))
        k.push_back({w, klikbaar(w) ? 6 : bewerkbaar(w) ? 3 : 1});
    QWidget* w = kiesGewogen(k);
    const QPoint p = puntIn(w ? w : s);
    const int r = kies(100);
    const Qt::MouseButton knop = r < 85 ? Qt::LeftButton : r < 95 ? Qt::RightButton : Qt::MiddleButton;
    // Mostly one click; now and then a double click (the second press 120 ms
    // after the first), or a burst of quick clicks 8 ms apart.
    const int soort = knop == Qt::LeftButton ? kies(100) : 100;
    const bool dubbel = soort < 8;
    const int klikken = soort >= 8 && soort < 14 ? 2 + kies(5) : 1;
    log(QStringLiteral("%1: %2%3 op %4 (%5,%6)")
            .arg(naam(s),
                 dubbel        ? QStringLiteral("dubbelklik")
                 : klikken > 1 ? QStringLiteral("%1 klikken").arg(klikken)
                               : QStringLiteral("klik"),
                 knop == Qt::LeftButton    ? QString()
                 : knop == Qt::RightButton ? QStringLiteral(" rechts")
                                           : QStringLiteral(" midden"),
                 naam(w))
            .arg(p.x())
            .arg(p.y()));
    // All of it for the window in front now, whatever the first click does to it.
    QWindow* venster = s->windowHandle();
    if (!venster)
        return;
    zetKlaar(venster, QEvent::MouseButtonPress, knop, p, 1000);
    zetKlaar(venster, QEvent::MouseButtonRelease, knop, p, 60);
    if (dubbel) {
        zetKlaar(venster, QEvent::MouseButtonPress, knop, p, 60);
        zetKlaar(venster, QEvent::MouseButtonDblClick, knop, p, 0);
        zetKlaar(venster, QEvent::MouseButtonRelease, knop, p, 60);
    }
    for (int i = 1; i < klikken; ++i) {
        zetKlaar(venster, QEvent::MouseButtonPress, knop, p, 4);
        zetKlaar(venster, QEvent::MouseButtonRelease, knop, p, 4);
    }
    QCoreApplication::processEvents();
}

void Zwerver::sleep(Screen* s) {
    const std::vector<QWidget*> c = controlsVan(s);
    if (c.empty())
        return klik(s);
    QWidget* van = c[size_t(kies(int(c.size())))];
    QWidget* naar = kans(70) ? c[size_t(kies(int(c.size())))] : s;
    const QPoint begin = puntIn(van);
    const QPoint eind = puntIn(naar);
    const Qt::MouseButton knop = kans(90) ? Qt::LeftButton : Qt::RightButton;
    const int tussen = 1 + kies(5);
    log(QStringLiteral("%1: sleep%2 %3 (%4,%5) -> %6 (%7,%8) in %9 stappen")
            .arg(naam(s), knop == Qt::LeftButton ? QString() : QStringLiteral(" rechts"), naam(van))
            .arg(begin.x())
            .arg(begin.y())
            .arg(naam(naar))
            .arg(eind.x())
            .arg(eind.y())
            .arg(tussen));
    muis(QEvent::MouseButtonPress, knop, begin);
    for (int i = 1; i <= tussen; ++i)
        muis(QEvent::MouseMove, knop, begin + (eind - begin) * i / tussen + QPoint(kies(7) - 3, kies(7) - 3));
    muis(QEvent::MouseButtonRelease, knop, eind);
}

void Zwerver::typ(Screen* s) {
    std::vector<Kandidaat> k;
    for (QWidget* w : controlsVan(s))
        if (bewerkbaar(w) || qobject_cast<QAbstractItemView*>(w))
            k.push_back({w, 1});
    QWidget* w = kiesGewogen(k);
    if (!w)
        return toets(s);
    // Into the box as a child would: a click, then the keys.
    klikOp(Qt::LeftButton, puntIn(w));
    const int lengte = kans(10) ? 16 + kies(30) : 1 + kies(8);
    QString tekst;
    for (int i = 0; i < lengte; ++i) {
        if (kans(3))
            tekst += QString::fromUtf8("\xF0\x9F\x8E\xB5"); // a musical note, outside one UTF-16 unit
        else
            tekst += kTekens.at(kies(int(kTekens.size())));
    }
    log(QStringLiteral("%1: typ \"%2\" in %3").arg(naam(s), tekst, naam(w)));
    // Typed into what has the focus now, which the click may have changed.
    int i = 0;
    while (i < tekst.size()) {
        QWidget* doel = QApplication::focusWidget();
        if (!doel || doel->window() != voorsteScherm())
            doel = voorsteScherm();
        if (!doel || QApplication::activePopupWidget())
            break;
        const QChar c = tekst.at(i);
        if (c.isHighSurrogate() && i + 1 < tekst.size()) {
            // Outside Latin-1 there is no key: it comes as an input method's text.
            QInputMethodEvent e;
            e.setCommitString(tekst.mid(i, 2));
            QApplication::sendEvent(doel, &e);
            i += 2;
        } else if (c.unicode() > 0xFF) {
            QInputMethodEvent e;
            e.setCommitString(QString(c));
            QApplication::sendEvent(doel, &e);
            ++i;
        } else if (c.unicode() > 0x7E) {
            // A Latin-1 letter: its key is the letter's capital.
            const auto toets = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, doel, toets, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, doel, toets, QString(c), Qt::NoModifier);
            ++i;
        } else {
            QTest::keyClick(doel, char(c.unicode()));
            ++i;
        }
        m_gebeurtenissen += 2;
    }
}

void Zwerver::toets(Screen* s) {
    static const Qt::Key toetsen[] = {
        Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Space,
        Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
        Qt::Key_Home,      Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Menu,   Qt::Key_F1};
    static const Qt::Key metCtrl[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
    QWidget* doel = QApplication::focusWidget();
    if (!doel || doel->window() != s)
        doel = s;
    Qt::Key toets;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    if (kans(15)) {
        toets = metCtrl[kies(int(std::size(metCtrl)))];
        mod = Qt::ControlModifier;
    } else {
        toets = toetsen[kies(int(std::size(toetsen)))];
        if (kans(10))
            mod = Qt::ShiftModifier;
    }
    log(QStringLiteral("%1: toets %2%3 op %4")
            .arg(naam(s),
                 mod == Qt::ControlModifier ? QStringLiteral("Ctrl+")
                 : mod == Qt::ShiftModifier ? QStringLiteral("Shift+")
                                            : QString(),
                 QKeySequence(toets).toString(), naam(doel)));
    QTest::keyClick(doel, toets, mod);
    m_gebeurtenissen += 2;
}

// Alt with a letter: the access key of a visible button, or any letter.
void Zwerver::sneltoets(Screen* s) {
    QString letters;
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
        const qsizetype amp = b->text().indexOf(u'&');
        if (b->isVisible() && amp >= 0 && amp + 1 < b->text().size())
            letters += b->text().at(amp + 1).toLower();
    }
    if (letters.isEmpty() || kans(20))
        letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const char letter = char(letters.at(kies(int(letters.size()))).toLatin1());
    QWidget* doel = QApplication::focusWidget();
    if (!doel || doel->window() != s)
        doel = s;
    log(QStringLiteral("%1: Alt+%2").arg(naam(s)).arg(QChar::fromLatin1(letter).toUpper()));
    QTest::keyClick(doel, letter, Qt::AltModifier);
    m_gebeurtenissen += 2;
    // An access key clicks its button a moment later (the button shows itself
    // pressed meanwhile): wait for that click, so it belongs to this step.
    (void)QTest::qWaitFor(
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->isDown())
                        return false;
            return true;
        },
        2000);
}

void Zwerver::tik(Screen* s) {
    std::vector<QTimer*> t;
    for (QTimer* timer : s->findChildren<QTimer*>())
        if (timer->property("zwerver").toBool())
            t.push_back(timer);
    QTimer* timer = t[size_t(kies(int(t.size())))];
    log(QStringLiteral("%1: tik %2").arg(naam(s), naam(timer)));
    QMetaObject::invokeMethod(timer, "timeout");
}

// Events are being handled in the middle of an action: by a loop of the
// program's own (a menu that waits for its choice), or by the walker's own
// waiting. A waiting menu gets its choice; otherwise look again later.
void Zwerver::binnenActie() {
    if (!m_inActie)
        return;
    if (QApplication::activePopupWidget())
        menu();
    m_binnen->start();
}

// An open context menu takes the next step: one of its entries, or away with Escape.
void Zwerver::menu() {
    QWidget* popup = QApplication::activePopupWidget();
    auto* m = qobject_cast<QMenu*>(popup);
    std::vector<QAction*> acties;
    if (m)
        for (QAction* a : m->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !m->actionGeometry(a).isEmpty())
                acties.push_back(a);
    if (acties.empty() || kans(30)) {
        log(QStringLiteral("menu %1: Escape").arg(naam(popup)));
        QTest::keyClick(popup, Qt::Key_Escape);
        m_gebeurtenissen += 2;
        return;
    }
    QAction* a = acties[size_t(kies(int(acties.size())))];
    log(QStringLiteral("menu: kies \"%1\"").arg(a->text()));
    klikOp(Qt::LeftButton, m->mapToGlobal(m->actionGeometry(a).center()));
}

bool Zwerver::controleer() {
    auto& host = ScreenHost::instance();
    const QList<Screen*> levend = levendeSchermen();
    QStringList zichtbaar;
    Screen* voor = nullptr;
    for (Screen* s : levend) {
        if (host.current(s->screenId()) != s)
            return fout(QStringLiteral("een gesloten of vervangen %1 leeft nog").arg(naam(s)));
        if (s->isVisible()) {
            zichtbaar << naam(s);
            voor = s;
        }
    }
    if (zichtbaar.size() != 1)
        return fout(QStringLiteral("%1 schermen zichtbaar in plaats van 1: %2")
                        .arg(zichtbaar.size())
                        .arg(zichtbaar.join(u' ')));
    if (QWidget* modaal = QApplication::activeModalWidget())
        return fout(QStringLiteral("een venster %1 wacht op een antwoord").arg(naam(modaal)));
    m_bereikt.insert(voor->screenId());

    // The score registry: every slot a whole number within its exercise's range.
    if (host.current(ScreenId::frmScore)) {
        for (int slot = 1; slot <= 18; ++slot) {
            const QString t = ScoreRegistry::lees(slot);
            int v = 0;
            if (!leesGetal(t, v) || v < 0 || v > ScoreRegistry::maximum(slot))
                return fout(QStringLiteral("vak txt%1 van de resultaten is \"%2\", niet 0 tot %3")
                                .arg(slot)
                                .arg(t)
                                .arg(ScoreRegistry::maximum(slot)));
        }
        // The totals, once shown: points within the maximum of the scored exercises.
        for (int r = 1; r <= 3; ++r) {
            int punten = 0, maximum = 0, hoogste = 0;
            for (int k = 1; k <= 6; ++k)
                hoogste += ScoreRegistry::maximum((r - 1) * 6 + k);
            const QString tp = testkit::tekstVan(ScreenId::frmScore, QStringLiteral("txtT%1").arg(r));
            const QString tm = testkit::tekstVan(ScreenId::frmScore, QStringLiteral("txtT%1B").arg(r));
            if (!leesGetal(tp, punten) || !leesGetal(tm, maximum) || punten < 0 || punten > maximum ||
                maximum > hoogste)
                return fout(QStringLiteral("reeks %1 van de resultaten: %2 op %3 (hoogstens %4)")
                                .arg(r)
                                .arg(tp, tm)
                                .arg(hoogste));
        }
    }
    // Every exercise screen (each live one is current, as checked above):
    // 0 <= right <= answered <= the exercise's maximum.
    for (Screen* s : levend) {
        const int slot = slotVan(s->screenId());
        if (!slot)
            continue;
        const QString ts = testkit::tekstVan(s->screenId(), QStringLiteral("lblScore"));
        const QString tm = testkit::tekstVan(s->screenId(), QStringLiteral("lblMaxScore"));
        int juist = 0, gemaakt = 0;
        if (!leesGetal(ts, juist) || !leesGetal(tm, gemaakt, true) || juist < 0 || juist > gemaakt ||
            gemaakt > ScoreRegistry::maximum(slot))
            return fout(QStringLiteral("%1 toont score %2 op %3 (hoogstens %4)")
                            .arg(naam(s), ts, tm)
                            .arg(ScoreRegistry::maximum(slot)));
        if (auto* o = qobject_cast<Oefening*>(s)) {
            const ExerciseState& t = o->toestand();
            if (t.aantalJuist != juist || t.aantalGemaakt != gemaakt)
                return fout(QStringLiteral("%1 toont %2 op %3 maar telde %4 op %5")
                                .arg(naam(s), ts, tm)
                                .arg(t.aantalJuist)
                                .arg(t.aantalGemaakt));
        }
    }
    return true;
}
