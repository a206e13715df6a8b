// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise cycle and the pieces every exercise screen shares.
#include "quiz/oefening.h"
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/voorlezen.h"
#include "results/scoreregistry.h"
#include "sound/muziek.h"
#include <QDir>
#include <algorithm>

namespace oefening {

namespace {
Caption* geelLabel(Screen& s, const QString& naam, const QRectF& r, const QString& tekst, double pt,
                   quint32 kleurTekst) {
    TextStyle st = stijl(pt, true, kleurTekst, Qt::AlignCenter);
    st.grond = kleur(kleuren::geel);
    auto* c = new Caption(&s, tekst, st);
    c->setObjectName(naam);
    return s.place(c, r);
}

Picture* plaatje(Screen& s, const QString& naam, const QRectF& r, const QString& bron,
                 const QString& beschrijving) {
    auto* p = new Picture(&s);
    p->setObjectName(naam);
    p->setAccessibleName(beschrijving);
    p->setSource(bron);
    return s.place(p, r);
}

Button* lichtblauweKnop(Screen& s, const QString& naam, const QRectF& r, const QString& opschrift) {
    auto* b = new Button(&s, opschrift, stijl(9.75, true, kleuren::zwart), kleur(kleuren::lichtblauw));
    b->setObjectName(naam);
    return s.place(b, r);
}
} // namespace

void ScoreBlok::toon(qint16 juist, qint16 gemaakt) const {
    if (score)
        score->setText(QString::number(juist));
    if (max)
        max->setText(QString::number(gemaakt));
}

ScoreBlok bouwScoreBlok(Screen& s, const QRectF& r, const ScoreNamen& namen) {
    // Top third for the heading, the rest for the numbers; "op" takes a narrow
    // middle, never narrower than the word itself (24 pt bold) in a narrow block.
    const double kopH = r.height() * 0.34;
    const double rijY = r.top() + kopH;
    const double rijH = r.height() - kopH;
    const double opB = std::max(r.width() * 0.22, 44.0);
    const double getalB = (r.width() - opB) / 2;
    ScoreBlok b;
    b.kop = geelLabel(s, namen.kop, QRectF(r.left(), r.top(), r.width(), kopH), QStringLiteral("JE SCORE IS"),
                      15.75, kleuren::blauw);
    b.score = geelLabel(s, namen.score, QRectF(r.left(), rijY, getalB, rijH), QStringLiteral("0"), 27.75,
                        kleuren::blauw);
    b.op = geelLabel(s, namen.op, QRectF(r.left() + getalB, rijY, opB, rijH), QStringLiteral("op"), 24,
                     kleuren::rood);
    b.max = geelLabel(s, namen.max, QRectF(r.left() + getalB + opB, rijY, getalB, rijH), QString(), 27.75,
                      kleuren::blauw);
    return b;
}

void Gezichten::toon(bool juist, const QString& oordeel) const {
    beeld->copyFrom(juist ? goed : fout);
    beeld->show();
    const QString gezicht = (juist ? goed : fout)->accessibleName();
    kondigAan(beeld, oordeel.isEmpty() ? gezicht : oordeel);
}

Gezichten bouwGezichten(Screen& s, const QRectF& imgImage) {
    Gezichten g;
    g.goed = plaatje(s, QStringLiteral("imgGoed"), QRectF(imgImage.topLeft(), QSizeF(32, 32)),
                     QStringLiteral(":/beelden/goed.svg"), QStringLiteral("Lachend gezicht"));
    g.fout = plaatje(s, QStringLiteral("imgFout"), QRectF(imgImage.topLeft(), QSizeF(32, 32)),
                     QStringLiteral(":/beelden/fout.svg"), QStringLiteral("Droevig gezicht"));
    g.goed->hide();
    g.fout->hide();
    g.beeld =
        plaatje(s, QStringLiteral("imgImage"), imgImage, QString(), QStringLiteral("Was je antwoord juist?"));
    return g;
}

Button* muziekKnop(Screen& s, const QRectF& r) {
    Button* b = lichtblauweKnop(s, QStringLiteral("cmdMediaPlayer"), r, QStringLiteral("&MUZIEK AAN/UIT"));
    QObject::connect(b, &QPushButton::clicked, &s, [] { muziek::wisselMuziek(); });
    return b;
}

Button* zoekKnop(Screen& s, const QRectF& r, const QString& marker) {
    Button* b = lichtblauweKnop(s, QStringLiteral("cmdZoeken"), r, QStringLiteral("&OPZOEKEN"));
    QObject::connect(b, &QPushButton::clicked, &s, [&s, marker] { opzoeken(s, marker); });
    return b;
}

void opzoeken(Screen& s, const QString& marker) {
    ScreenHost::instance().openSub(&s, ScreenId::frmKwis1b, &SharedState::txtKwis, marker);
}

void registreerScore(int slot, const Caption* lblScore) {
    ScoreRegistry::schrijf(slot, lblScore->text());
}

} // namespace oefening

Oefening::Oefening(ScreenId id, Regels regels, const Look& look)
    : Screen(id, look), m_regels(std::move(regels)) {
    txtAantalOef = state(QStringLiteral("txtAantalOef"));
    txtVraag2 = state(QStringLiteral("txtVraag2"));
    txtAntwoord = state(QStringLiteral("txtAntwoord"));
}

void Oefening::setCycleControls(const Controls& c) {
    m_c = c;
    // Design-time state: question and answers visible, the rest of the cycle hidden.
    for (QWidget* w : m_c.feedback)
        w->hide();
    if (m_c.oordeel)
        m_c.oordeel->hide();
    for (Button* b : {m_c.volgende, m_c.nogEens}) {
        if (!b)
            continue;
        b->hide();
        b->setEnabled(false);
    }
}

void Oefening::verbindAntwoord(Caption* box, int n) {
    connect(box, &Caption::clicked, this, [this, n] { antwoord(n); });
}

void Oefening::verbindAntwoord(Picture* box, int n) {
    connect(box, &Picture::clicked, this, [this, n] { antwoord(n); });
}

void Oefening::verbindKnoppen(Button* verderKnop) {
    if (m_c.volgende)
        connect(m_c.volgende, &QPushButton::clicked, this, &Oefening::volgende);
    if (m_c.nogEens)
        connect(m_c.nogEens, &QPushButton::clicked, this, &Oefening::nogEens);
    if (verderKnop)
        connect(verderKnop, &QPushButton::clicked, this, &Oefening::verder);
}

void Oefening::formLoad() {
    txtAantalOef->setText(m_regels.aantalOef);
    m_staat.aantalJuist = 0;
    m_staat.aantalGemaakt = 0;
    m_c.score.toon(0, 0);
    m_staat.maxAantalOefeningen = qint16(txtAantalOef->text().toShort());
    m_staat.vragenBestand = paths::underCurrentDir(m_regels.bestand);
    m_staat.huidigeRegel = 1;
    // The reader opens and closes the file for every line: nothing to renew here.
    leesVraag();
    naFormLoad();
}

bool Oefening::zetVraagBeeld(Picture* p, const QString& veld, bool eigenMaat) {
    if (veld.isEmpty()) {
        p->clear();
        return true;
    }
    // No question picture is larger than the screen itself: one that says it is
    // fails here, before anything is made at the size it declares.
    p->setSource(paths::vraagBeeld(veld), designSize().toSize());
    if (p->isEmpty()) {
        if (m_beeldFout.isEmpty())
            m_beeldFout =
                QStringLiteral("Regel %1 van %2 noemt het plaatje \"%3\", maar dat plaatje is niet gevonden "
                               "of kan niet gelezen worden.")
                    .arg(m_staat.huidigeRegel)
                    .arg(QDir::current().relativeFilePath(m_staat.vragenBestand))
                    .arg(veld);
        return false;
    }
    if (eigenMaat) {
        const QSize maat = p->eigenMaat();
        moveTo(p, QRectF(p->designRect().topLeft(), QSizeF(maat)));
    }
    return true;
}

bool Oefening::leesVraag() {
    m_staat.maxAantalOefeningen = qint16(txtAantalOef->text().toShort());
    m_staat.vraag = ReadQuestionLine(m_staat.vragenBestand, m_staat.huidigeRegel, m_regels.velden);
    m_onleesbaar = !m_staat.vraag.ok;
    if (!m_onleesbaar) {
        // A picture the line names may still fail; that fails the whole item.
        m_beeldFout.clear();
        vulVraag(m_staat.vraag);
        if (!m_beeldFout.isEmpty()) {
            m_onleesbaar = true;
            m_staat.vraag.ok = false;
            m_staat.vraag.fout = m_beeldFout;
        }
    }
    if (m_onleesbaar) {
        // Nothing to answer: no boxes, no VOLGENDE; Verder, OPZOEKEN and the music stay.
        leegVraag();
        txtVraag2->setText(QString());
        if (m_c.vraag)
            m_c.vraag->hide();
        for (QWidget* w : m_c.antwoorden)
            w->hide();
        melding(QStringLiteral("Spijtig - berichtje"),
                m_staat.vraag.fout + QStringLiteral("\n\nKlik op Verder om verder te gaan."));
        return false;
    }
    return true;
}

void Oefening::antwoord(int n) {
    if (m_onleesbaar)
        return;
    txtAntwoord->setText(QString::number(n));
    controleerAntwoord();
}

namespace {
QString tekstVan(const QWidget* w) {
    if (auto* c = qobject_cast<const Caption*>(w))
        return c->text();
    if (auto* l = qobject_cast<const QLineEdit*>(w))
        return l->text();
    if (auto* t = qobject_cast<const TextBox*>(w))
        return t->text();
    if (auto* p = qobject_cast<const Picture*>(w))
        return p->accessibleName();
    return {};
}
} // namespace

QStringList Oefening::voorleesTekst() {
    QStringList uit;
    const bool beoordeeld = m_c.oordeel ? m_c.oordeel->isVisibleTo(this)
                                        : std::any_of(m_c.feedback.begin(), m_c.feedback.end(),
                                                      [this](QWidget* w) { return w->isVisibleTo(this); });
    if (beoordeeld) {
        if (m_c.oordeel)
            uit << tekstVan(m_c.oordeel);
        for (QWidget* w : m_c.feedback)
            if (w != m_c.oordeel && w->isVisibleTo(this))
                uit << tekstVan(w);
    } else {
        if (!m_instructieGelezen)
            if (auto* instructie = findChild<Caption*>(QStringLiteral("Label2"), Qt::FindDirectChildrenOnly))
                uit << instructie->text();
        m_instructieGelezen = true;
        if (m_c.vraag && m_c.vraag->isVisibleTo(this))
            uit << tekstVan(m_c.vraag);
        int n = 0;
        for (QWidget* w : m_c.antwoorden) {
            const auto* c = qobject_cast<const Caption*>(w);
            const auto* p = qobject_cast<const Picture*>(w);
            if (!(c && c->isKlikbaar()) && !(p && p->isKlikbaar()))
                continue;
            ++n;
            if (w->isVisibleTo(this) && !tekstVan(w).trimmed().isEmpty())
                uit << QStringLiteral("antwoord %1: %2").arg(n).arg(tekstVan(w));
        }
    }
    uit.removeAll(QString());
    // Nothing of the cycle to read (NOG EENS on view, a note screen): the screen's texts.
    return uit.isEmpty() ? Screen::voorleesTekst() : uit;
}

bool Oefening::isJuist() const {
    return oefening::zelfdeAntwoord(txtAntwoord->text(), txtVraag2->text());
}

void Oefening::zetOordeel(const QString& tekst) {
    if (auto* l = qobject_cast<QLineEdit*>(m_c.oordeel))
        l->setText(tekst);
    else if (auto* t = qobject_cast<TextBox*>(m_c.oordeel))
        t->setText(tekst);
}

QWidget* Oefening::eersteAntwoord() const {
    for (QWidget* w : m_c.antwoorden)
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

void Oefening::controleerAntwoord() {
    voorlezen::stop();
    // Answered from the keyboard: the focus goes on to VOLGENDE.
    const bool metToets = m_c.antwoorden.contains(focusWidget());
    // The count is shown before the verdict.
    m_staat.aantalGemaakt = qint16(m_staat.aantalGemaakt + m_regels.punten);
    if (m_c.score.max)
        m_c.score.max->setText(QString::number(m_staat.aantalGemaakt));
    for (QWidget* w : m_c.antwoorden)
        w->hide();
    m_c.volgende->setEnabled(true);
    m_c.volgende->show();
    for (QWidget* w : m_c.feedback)
        w->show();
    if (m_c.oordeel)
        m_c.oordeel->show();
    m_c.gezichten.beeld->show();

    const bool juist = isJuist();
    if (juist)
        m_staat.aantalJuist = qint16(m_staat.aantalJuist + m_regels.punten);
    if (m_c.score.score)
        m_c.score.score->setText(QString::number(m_staat.aantalJuist));
    const QString oordeel = juist ? m_regels.juist : m_regels.fout;
    if (m_c.oordeel)
        zetOordeel(oordeel);
    m_c.gezichten.toon(juist, oordeel);
    if (m_c.oordeel && !oordeel.isEmpty())
        m_c.oordeel->setAccessibleName(oordeel);
    naOordeel(juist);
    if (metToets)
        m_c.volgende->setFocus(Qt::TabFocusReason);
}

void Oefening::volgende() {
    voorlezen::stop();
    const bool metToets = focusWidget() == m_c.volgende;
    const bool rondeVoorbij = m_staat.aantalGemaakt == m_staat.maxAantalOefeningen;
    if (rondeVoorbij) {
        m_c.nogEens->show();
        m_c.nogEens->setEnabled(true);
        if (m_c.vraag)
            m_c.vraag->hide();
        for (QWidget* w : m_c.antwoorden)
            w->hide();
    } else {
        ++m_staat.huidigeRegel;
        if (leesVraag()) {
            if (m_c.vraag)
                m_c.vraag->show();
            for (QWidget* w : m_c.antwoorden)
                w->show();
        }
    }
    for (QWidget* w : m_c.feedback)
        w->hide();
    if (m_c.oordeel)
        m_c.oordeel->hide();
    m_c.volgende->setEnabled(false);
    m_c.volgende->hide();
    // From the keyboard: on to the next item's first answer, or to NOG EENS.
    if (metToets) {
        QWidget* doel = rondeVoorbij ? m_c.nogEens : eersteAntwoord();
        if (doel)
            doel->setFocus(Qt::TabFocusReason);
    }
    naVolgende(rondeVoorbij);
}

void Oefening::nogEens() {
    const bool metToets = focusWidget() == m_c.nogEens;
    m_c.nogEens->hide();
    m_c.nogEens->setEnabled(false);
    for (QWidget* w : m_c.antwoorden)
        w->show();
    if (m_c.vraag)
        m_c.vraag->show();
    formLoad();
    txtAntwoord->setText(QString());
    m_c.gezichten.beeld->hide();
    for (QWidget* w : m_c.feedback)
        w->hide();
    if (m_c.oordeel)
        m_c.oordeel->hide();
    if (QWidget* doel = metToets ? eersteAntwoord() : nullptr)
        doel->setFocus(Qt::TabFocusReason);
    naNogEens();
}

void Oefening::verder() {
    voorVerder();
    if (m_c.score.score)
        oefening::registreerScore(m_regels.scoreSlot, m_c.score.score);
    auto& host = ScreenHost::instance();
    if (!host.open(m_regels.volgende))
        return;
    host.close(this);
}

void Oefening::opzoeken() {
    oefening::opzoeken(*this, m_regels.marker);
}
