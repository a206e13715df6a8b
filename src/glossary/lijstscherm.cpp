// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary with its word box, and its help screen.
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/regels.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/teksten.h"
#include "glossary/lijst.h"
#include "sound/muziek.h"
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <cmath>

namespace {

const QString kSorry =
    QStringLiteral("Sorry vriendje !  Er is blijkbaar iets niet in orde ! Klik even op de knop "
                   "'HELP MIJ' om te kijken wat het probleem kan zijn ! ");
const QString kSpijtig = QStringLiteral("Spijtig - berichtje");

void kleurVak(QWidget* w, const TextStyle& st) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, st.grond);
    pal.setColor(QPalette::Window, st.grond);
    pal.setColor(QPalette::Text, st.kleur);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(pal);
}

// Draws the words of the list at the design size under a scaled painter, so
// that every size of the display shows the same rows; a word too long for the
// list's width wraps onto a second line instead of being cut off.
class WoordTekener : public QStyledItemDelegate {
  public:
    WoordTekener(QObject* parent, const TextStyle& st) : QStyledItemDelegate(parent), m_style(st) {}

    static constexpr qreal kRegel = 24;   // design height of one line
    static constexpr qreal kTekstB = 296; // design width for the text (list minus scroll bar and margins)
    static constexpr qreal kLinks = 5;

    void setSchaal(double s) { m_schaal = s; }

    QStringList regels(const QString& woord) const {
        if (const auto it = m_regels.constFind(woord); it != m_regels.constEnd())
            return *it;
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QStringList uit = breekInRegels(woord, m_style.font(), kTekstB, opt);
        m_regels.insert(woord, uit);
        return uit;
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const qsizetype n = regels(i.data().toString()).size();
        return QSize(o.rect.width(), int(std::lround(n * kRegel * m_schaal)));
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        const bool gekozen = o.state & QStyle::State_Selected;
        if (gekozen)
            p->fillRect(o.rect, o.palette.color(QPalette::Highlight));
        p->setRenderHint(QPainter::TextAntialiasing);
        p->translate(o.rect.topLeft());
        p->scale(m_schaal, m_schaal);
        p->setFont(m_style.font());
        p->setPen(gekozen ? o.palette.color(QPalette::HighlightedText) : m_style.kleur);
        qreal y = 0;
        for (const QString& r : regels(i.data().toString())) {
            p->drawText(QRectF(kLinks, y, kTekstB, kRegel), int(Qt::AlignLeft | Qt::AlignVCenter), r);
            y += kRegel;
        }
        p->restore();
    }

  private:
    TextStyle m_style;
    double m_schaal = 1;
    mutable QHash<QString, QStringList> m_regels;
};

// The always-open list of the word box. It reports a choice only when the
// child makes one (mouse, arrow keys, Enter), never when the program scrolls.
class WoordLijst : public QListView, public Scaled {
    Q_OBJECT
  public:
    WoordLijst(QWidget* parent, const TextStyle& st) : QListView(parent), m_style(st) {
        setModel(&m_model);
        m_tekener = new WoordTekener(this, st);
        setItemDelegate(m_tekener);
        setVerticalScrollMode(ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setEditTriggers(NoEditTriggers);
        setSelectionMode(SingleSelection);
        setTextElideMode(Qt::ElideNone);
        kleurVak(this, st);
        kleurVak(viewport(), st);
        setFont(st.font());
    }

    void setWoorden(const QStringList& w) { m_model.setStringList(w); }
    // Letters typed while the list has the focus go to the typing field.
    void setInvoer(QWidget* invoer) { m_invoer = invoer; }
    int aantal() const { return m_model.rowCount(); }

    void applyScale(double s) override {
        setFont(arial(qRound(m_style.pixels() * s), m_style.bold, m_style.onderstreept));
        m_tekener->setSchaal(s);
        scheduleDelayedItemsLayout();
    }

    // Puts a row at the top of the visible list (as far as the list can scroll).
    void zetBovenaan(int rij) {
        if (rij <= 0 || aantal() == 0)
            verticalScrollBar()->setValue(0);
        else
            scrollTo(m_model.index(rij), PositionAtTop);
    }

    void geenKeuze() { selectionModel()->clear(); }

    // Up, Down, PageUp, PageDown, Home, End: moves the choice, as in the list of
    // a combo box; also used while the typing field has the focus.
    bool stap(int toets) {
        const int n = aantal();
        if (n == 0)
            return false;
        const int nu = currentIndex().isValid() && selectionModel()->isSelected(currentIndex())
                           ? currentIndex().row()
                           : -1;
        const int pagina = qMax(1, viewport()->height() / qMax(1, sizeHintForRow(0)) - 1);
        int doel;
        switch (toets) {
        case Qt::Key_Up:
            doel = nu < 0 ? bovensteRij() : nu - 1;
            break;
        case Qt::Key_Down:
            doel = nu < 0 ? bovensteRij() : nu + 1;
            break;
        case Qt::Key_PageUp:
            doel = nu < 0 ? bovensteRij() : nu - pagina;
            break;
        case Qt::Key_PageDown:
            doel = nu < 0 ? bovensteRij() : nu + pagina;
            break;
        case Qt::Key_Home:
            doel = 0;
            break;
        case Qt::Key_End:
            doel = n - 1;
            break;
        default:
            return false;
        }
        doel = qBound(0, doel, n - 1);
        if (doel == nu)
            return true;
        const QModelIndex i = m_model.index(doel);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        scrollTo(i, EnsureVisible);
        emit gekozen(doel);
        return true;
    }

    int bovensteRij() const {
        const QModelIndex i = indexAt(QPoint(2, 2));
        return i.isValid() ? i.row() : 0;
    }

    int gekozenRij() const {
        const QModelIndexList l = selectionModel()->selectedIndexes();
        return l.isEmpty() ? -1 : l.first().row();
    }

  signals:
    void gekozen(int rij);

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            emit gekozen(gekozenRij());
            return;
        }
        if (e->modifiers() == Qt::NoModifier && stap(e->key()))
            return;
        const bool tekst =
            !e->text().isEmpty() &&
            (e->text().at(0).isPrint() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Escape);
        if (tekst && m_invoer && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_invoer->setFocus();
            QCoreApplication::sendEvent(m_invoer, e);
            return;
        }
        QListView::keyPressEvent(e);
    }
    // Typing never chooses a word: no jumping to a word by its first letter here.
    void keyboardSearch(const QString&) override {}

    // The highlight moves only where a word is chosen: on the release of the
    // left button over a word. Pressing, dragging over the list or any other
    // button leaves it where it is, so the word box, the prompt and the meaning
    // always belong to the highlighted word.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& i,
                                                         const QEvent* e) const override {
        if (e && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                  e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick))
            return QItemSelectionModel::NoUpdate;
        return QListView::selectionCommand(i, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QListView::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton)
            return;
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid())
            return;
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        emit gekozen(i.row());
    }

  private:
    TextStyle m_style;
    QWidget* m_invoer = nullptr;
    QStringListModel m_model;
    WoordTekener* m_tekener;
};

class LijstScreen : public Screen {
    Q_OBJECT
  public:
    LijstScreen() : Screen(ScreenId::frmLijst) {
        titleStrip();
        label(QStringLiteral("lblBoom"), QRectF(20, 50, 770, 44),
              QStringLiteral("Klik in de lijst op het woord dat je zoekt."),
              stijl(26.25, true, kleuren::donkerrood));

        // The word box: a typing field with its list always open under it.
        TextStyle woord = stijl(14.25, true, kleuren::rood);
        woord.grond = kleur(kleuren::lichtgeel);
        m_zoek = lineBox(QStringLiteral("cboZoek"), QRectF(20, 100, 330, 32), woord, true,
                         QStringLiteral("Woord zoeken"));
        m_zoek->installEventFilter(this);
        m_lijst = place(new WoordLijst(this, woord), QRectF(20, 131, 330, 400));
        m_lijst->setObjectName(QStringLiteral("lstZoek"));
        m_lijst->setAccessibleName(QStringLiteral("Lijst met woorden"));
        m_lijst->setInvoer(m_zoek);
        setTabOrder(m_zoek, m_lijst);

        label(QStringLiteral("Label3"), QRectF(370, 100, 410, 52),
              QStringLiteral("Tik enkele beginletters in als je het woord niet ziet."),
              stijl(14.25, true, kleuren::rood));
        const TextStyle vraag = stijl(18, true, kleuren::blauw);
        m_vraag = label(QStringLiteral("lblZoek"), QRectF(370, 166, 410, 32),
                        QStringLiteral("Wil je de betekenis ervan ?"), vraag);
        m_vraag2 = label(QStringLiteral("lblZoek2"), QRectF(370, 208, 220, 32),
                         QStringLiteral("Klik dan even op "), vraag);
        m_zoeken = button(QStringLiteral("cmdZoek"), QRectF(590, 202, 150, 40), QStringLiteral("&ZOEKEN"),
                          stijl(15.75, true, kleuren::zwart), kleuren::geel);
        TextStyle betekenis = stijl(15.75, true, kleuren::rood);
        betekenis.grond = kleur(kleuren::lichtgeel);
        m_betekenis = textBox(QStringLiteral("txtZoek1"), QRectF(370, 254, 410, 170), betekenis, true, false,
                              QStringLiteral("Betekenis van het woord"));
        m_betekenis->setReadOnly(true);
        m_betekenis->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

        picture(QStringLiteral("Image2"), QRectF(400, 432, 110, 110), QStringLiteral(":/beelden/boeken.svg"),
                QStringLiteral("Tekening van een stapel boeken"));
        picture(QStringLiteral("Image1"), QRectF(600, 428, 92, 115), QStringLiteral(":/beelden/ledenpop.svg"),
                QStringLiteral("Tekening van een houten ledenpop die diep nadenkt"));

        const TextStyle knop = stijl(9.75, true, kleuren::zwart);
        auto* muziekKnop = button(QStringLiteral("cmdMediaPlayer"), QRectF(20, 550, 150, 36),
                                  QStringLiteral("&MUZIEK AAN/UIT"), knop, kleuren::lichtblauw);
        auto* help = button(QStringLiteral("cmdHelp"), QRectF(184, 550, 120, 36), QStringLiteral("&HELP MIJ"),
                            knop, kleuren::lichtblauw);
        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));

        m_vraag->hide();
        m_vraag2->hide();
        m_zoeken->hide();
        m_zoeken->setEnabled(false);
        m_betekenis->hide();

        connect(m_zoek, &QLineEdit::textChanged, this, &LijstScreen::cboZoekChange);
        connect(m_lijst, &WoordLijst::gekozen, this, &LijstScreen::cboZoekClick);
        connect(m_zoeken, &QPushButton::clicked, this, [this] { m_betekenis->show(); });
        connect(help, &QPushButton::clicked, this, &LijstScreen::cmdHelpClick);
        connect(muziekKnop, &QPushButton::clicked, this, [] { muziek::wisselMuziek(); });
        connect(sluiten, &QPushButton::clicked, this, &LijstScreen::cmdEindeClick);
    }

    void formLoad() override {
        const QString pad = paths::underCurrentDir(QStringLiteral("\\Data\\Lijst.txt"));
        woordenlijst::Lijst gelezen = woordenlijst::lees(pad);
        const QString fout = woordenlijst::bericht(gelezen, pad);
        m_woorden = gelezen.woorden;
        m_kolom2 = gelezen.betekenissen;
        m_zoeker = woordenlijst::Zoeker(m_woorden);
        m_lijst->setWoorden(m_woorden);
        m_zoek->setFocus();
        if (!fout.isEmpty())
            melding(kSpijtig, fout);
    }

    // Read aloud: the chosen word and its meaning once it is shown.
    QStringList voorleesTekst() override {
        if (m_betekenis->isVisibleTo(this))
            return {m_zoek->text(), m_betekenis->text()};
        return Screen::voorleesTekst();
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_zoek && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // A chosen word is shown from its start; typing goes on at its end.
            if (!k->text().isEmpty() && k->text().at(0).isPrint() && m_zoek->cursorPosition() == 0 &&
                !m_zoek->hasSelectedText())
                m_zoek->end(false);
            if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
                if (k->key() == Qt::Key_Escape) {
                    m_zoek->clear();
                    return true;
                }
                // The list of the word box answers the arrow and page keys.
                if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp ||
                    k->key() == Qt::Key_PageDown)
                    return m_lijst->stap(k->key());
            }
        }
        return Screen::eventFilter(o, e);
    }

  private:
    // Any change of the edit text, typed or set by the program.
    void cboZoekChange(const QString& tekst) {
        if (m_kiest)
            return; // choosing a word fills the field without a Change
        // The list follows the typing: the first word that begins with it on top.
        m_lijst->geenKeuze();
        m_lijst->zetBovenaan(qMax(0, m_zoeker.eerste(tekst)));
        m_betekenis->setText(QString());
        m_betekenis->hide();
        m_vraag->hide();
        m_vraag2->hide();
        m_zoeken->setEnabled(false);
        m_zoeken->hide();
    }

    void cboZoekClick(int rij) {
        if (rij >= 0) {
            m_kiest = true;
            m_zoek->setText(m_woorden.at(rij));
            m_zoek->setCursorPosition(0); // the start of a long word in view
            m_kiest = false;
        }
        // The meaning at the same position as the chosen word ("" when none is chosen).
        m_betekenis->setText(rij >= 0 ? m_kolom2.at(rij) : QString());
        m_betekenis->verticalScrollBar()->setValue(0);
        m_betekenis->hide(); // a newly chosen word waits for ZOEKEN again
        m_vraag->show();
        m_vraag2->show();
        m_zoeken->setEnabled(true);
        m_zoeken->show();
        if (m_betekenis->text().isEmpty()) {
            dialogs().ok(this, programmaTitel(), kSorry);
            // Emptying the field runs the Change reaction, even when it was empty already.
            if (m_zoek->text().isEmpty())
                cboZoekChange(QString());
            else
                m_zoek->setText(QString());
            m_zoek->setFocus();
        }
    }

    void cmdHelpClick() {
        ScreenHost::instance().openSub(this, ScreenId::frmHelp, &SharedState::txtHelp, QStringLiteral("1"));
    }

    // "64": the menu was closed, so showing it creates it afresh.
    void cmdEindeClick() {
        ScreenHost::instance().keerTerug(
            this, &SharedState::txtLijst,
            {{"64", ScreenId::frmMenu4}, {"75", ScreenId::frmLuisteren3}, {"76", ScreenId::frmKwis1b}});
    }

    LineBox* m_zoek;
    WoordLijst* m_lijst;
    Caption* m_vraag;
    Caption* m_vraag2;
    Button* m_zoeken;
    TextBox* m_betekenis;

    QStringList m_woorden;
    QStringList m_kolom2; // the meanings, never shown as a list
    woordenlijst::Zoeker m_zoeker;
    bool m_kiest = false;
};

class HelpScreen : public Screen {
    Q_OBJECT
  public:
    HelpScreen()
        : Screen(
              ScreenId::frmHelp,
              Look{kleuren::lichtgrijs,
                   QStringLiteral("Hulp bij het gebruik van : OPZOEKEN - SONORIJN - DEEL 3 - KENNISTEST")}) {
        TextStyle st = stijl(12, true, kleuren::rood);
        st.grond = kleur(kleuren::lichtgeel);
        // Editable: what the child types here goes with the screen.
        auto* t = textBox(QStringLiteral("Text1"), QRectF(20, 20, 760, 510), st, true, false,
                          QStringLiteral("Hulp bij het opzoeken"));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        t->setText(tekst(QStringLiteral("help")));
        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));
        connect(sluiten, &QPushButton::clicked, this, [this] {
            ScreenHost::instance().keerTerug(this, &SharedState::txtHelp, {{"1", ScreenId::frmLijst}});
        });
    }
};

} // namespace

SONORIJN_SCREEN(frmLijst, LijstScreen)
SONORIJN_SCREEN(frmHelp, HelpScreen)

#include "lijstscherm.moc"
