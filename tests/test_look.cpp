// SPDX-License-Identifier: GPL-3.0-or-later
// The common look on every screen: fonts, scaling, hit-testing, captions that
// fit their boxes and controls that a screen reader can name.
#define QTEST_QPA_MOUSE_HANDLING
#include "benchkit.h"
#include "sound/muziek.h"
#include "testkit.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTimer>

using namespace testkit;

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { reset(); }

    void arialHasArialMetrics() {
        // Captions rely on Arial's widths to break where designed; DejaVu is ~19% wider.
        const QFont f = arial(24, true);
        QVERIFY2(QFontInfo(f).family() == "Liberation Sans" || QFontInfo(f).family() == "Arial",
                 qPrintable(QFontInfo(f).family()));
        QVERIFY(qAbs(QFontMetricsF(f).horizontalAdvance("Vul even je naam in.") - 228.4) < 3);
    }

    void colourHelperReadsStoredValues() {
        QCOMPARE(kleur(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(kleur(0x00FF0000), QColor(0, 0, 255));
        QCOMPARE(kleur(0x00C0FFC0), QColor(192, 255, 192));
        QCOMPARE(kleur(0x0080C0FF), QColor(255, 192, 128));
    }

    void screenReadersMeetTextsButtonsAndPictures() {
        naarStartscherm();
        auto rol = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); };
        auto* naam = control<Caption>(ScreenId::frmStart, "lblNaam");
        QCOMPARE(rol(naam), QAccessible::StaticText);
        QCOMPARE(QAccessible::queryAccessibleInterface(naam)->text(QAccessible::Name),
                 QString("Dag vriendje. Vul even je naam in."));
        QCOMPARE(rol(control(ScreenId::frmStart, "imgKat")), QAccessible::Graphic);
        QCOMPARE(rol(control(ScreenId::frmStart, "cmdUit")), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(control(ScreenId::frmStart, "cmdUit"))
                     ->text(QAccessible::Name),
                 QString("UIT"));
    }

    void screenScalesUniformlyAndClicksLandOnScaledControls() {
        naarStartscherm();
        Screen* start = scherm(ScreenId::frmStart);
        QCOMPARE(start->size(), QSize(1920, 1080));
        QCOMPARE(start->scale(), 1.8);
        QCOMPARE(start->offset(), QPointF(240, 0));
        auto* uit = control<Button>(ScreenId::frmStart, "cmdUit");
        QCOMPARE(uit->geometry(), QRect(240 + 1066, 454, 144, 54)); // (592,252,80,30) × 1.8
        // A real click at the scaled centre of cmdUit, hit-tested by the window.
        const QPoint p = start->toWidget(uit->designRect().center()).toPoint();
        QCOMPARE(start->childAt(p), uit);
        QTest::mouseClick(start->windowHandle(), Qt::LeftButton, {}, p);
        flush();
        QCOMPARE(shared().txtMuziek, QString("2"));
        // A click in the letterbox border reaches no control.
        QCOMPARE(start->childAt(QPoint(100, 500)), nullptr);
    }

    // Opens every screen and checks what a child and a screen reader meet there.
    void everyScreenFitsItsTextsAndNamesItsControls() {
        const int geopend = elkScherm([](ScreenId id, Screen* s) {
            const QString naam = screenName(id);
            QVERIFY2(!s->windowTitle().isEmpty() || id == ScreenId::frmIntro, qPrintable(naam));
            for (Caption* c : s->findChildren<Caption*>()) {
                const QFontMetricsF fm(c->style().font());
                const QStringList ls = c->lines();
                const qreal breedte = c->designRect().width() - (c->style().rand ? 6 : 2);
                for (const QString& l : ls)
                    QVERIFY2(fm.horizontalAdvance(l) <= breedte + 0.5,
                             qPrintable(naam + "." + c->objectName() + ": te breed: " + l));
                QVERIFY2(ls.size() * fm.lineSpacing() <= c->designRect().height() + 2,
                         qPrintable(naam + "." + c->objectName() +
                                    QString(": %1 regels passen niet").arg(ls.size())));
            }
            for (QWidget* w : s->findChildren<QWidget*>()) {
                const bool bereikbaar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<Picture*>(w) ||
                                        qobject_cast<Caption*>(w);
                if (!bereikbaar || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                if (auto* c = qobject_cast<Caption*>(w); c && c->text().isEmpty())
                    continue;
                QVERIFY2(!w->accessibleName().trimmed().isEmpty(),
                         qPrintable(naam + "." + w->objectName() + " heeft geen toegankelijke naam"));
            }
            // No text runs on below its box unseen: where there is more, a scroll
            // bar at the screen's scale shows it.
            QCoreApplication::processEvents();
            for (auto* a : s->findChildren<QAbstractScrollArea*>()) {
                if (!a->isVisible())
                    continue;
                QScrollBar* bar = a->verticalScrollBar();
                if (bar->maximum() > 0)
                    QVERIFY2(bar->isVisible(), qPrintable(naam + "." + a->objectName() + " verbergt tekst"));
                if (bar->isVisible())
                    QCOMPARE(bar->width(), 32); // 18 units × 1.8
            }
        });
        QCOMPARE(geopend, kScreenCount);
    }

    // A picture drawn ahead (when the program was built, at the splash's sizes,
    // or else on another thread) looks as one drawn on the spot, at its own size
    // and once resized; a missing file gives an empty picture all the same.
    void pictureDrawnAheadLooksTheSame_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<bool>("gebouwd");
        QTest::newRow("gebouwd, 1x") << QSize(200, 110) << true;
        QTest::newRow("gebouwd, 2x") << QSize(400, 220) << true;
        QTest::newRow("op een draad") << QSize(150, 83) << false;
    }
    void pictureDrawnAheadLooksTheSame() {
        QFETCH(QSize, maat);
        QFETCH(bool, gebouwd);
        const QString logo = QStringLiteral(":/beelden/tervani_logo.svg");
        QCOMPARE(QFile::exists(QStringLiteral(":/voorgetekend/tervani_logo-%1x%2.argb")
                                   .arg(maat.width())
                                   .arg(maat.height())),
                 gebouwd);
        Picture vooruit(nullptr), hier(nullptr);
        vooruit.resize(maat);
        hier.resize(maat);
        QPixmapCache::clear();
        vooruit.setSourceVooruit(logo, maat * vooruit.devicePixelRatioF());
        QVERIFY(!vooruit.isEmpty());
        // The first paint finds the drawing made ahead in the shared cache.
        QPixmap klaar;
        QVERIFY(QPixmapCache::find(QStringLiteral("%1|%2x%3").arg(logo).arg(maat.width()).arg(maat.height()),
                                   &klaar));
        const QImage a = vooruit.grab().toImage();
        QPixmapCache::clear();
        hier.setSource(logo);
        QCOMPARE(a, hier.grab().toImage());
        QCOMPARE(vooruit.eigenMaat(), hier.eigenMaat());
        // At another size the SVG itself is drawn.
        vooruit.resize(maat / 2);
        hier.resize(maat / 2);
        const QImage b = vooruit.grab().toImage();
        QPixmapCache::clear();
        QCOMPARE(b, hier.grab().toImage());

        Picture weg(nullptr);
        weg.setSourceVooruit(QStringLiteral(":/beelden/bestaat_niet.svg"), QSize(20, 20));
        QVERIFY(weg.isEmpty());
        QVERIFY(weg.eigenMaat().isEmpty());
        // Taking another's picture leaves nothing of the drawing made ahead.
        Picture kopie(nullptr);
        kopie.setSourceVooruit(logo, maat * kopie.devicePixelRatioF());
        QVERIFY(!kopie.isEmpty());
        kopie.copyFrom(&weg);
        QVERIFY(kopie.isEmpty());
    }

    // A run of three or more spaces sets text apart on a line of its own; two
    // spaces do not, and a run at either end only pads the caption.
    void gapsOfThreeSpacesBreakTheLine_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("drie") << "Sono   rijn" << QStringList{"Sono", "rijn"};
        QTest::newRow("twee") << "Sono  rijn" << QStringList{"Sono  rijn"};
        QTest::newRow("zes, een breuk") << "a      b" << QStringList{"a", "b"};
        QTest::newRow("vooraan en achteraan") << "   a   b   " << QStringList{"a", "b"};
        QTest::newRow("alleen spaties") << "     " << QStringList{""};
        QTest::newRow("met een harde regel") << "a   b\nc" << QStringList{"a", "b", "c"};
    }
    void gapsOfThreeSpacesBreakTheLine() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, regels);
        Caption c(nullptr, tekst, TextStyle{});
        c.setDesignRect(QRectF(0, 0, 700, 200));
        QCOMPARE(c.lines(), regels);
    }

    // Line breaks of the read-only texts and the rows of the glossary list are
    // those of the design, at 1920 × 1080 as at 800 × 600.
    void sameLinesAndRowsAtEverySize_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("naam");
        QTest::newRow("leeshulp klassiek") << ScreenId::frmKwis1b << "txt1";
        QTest::newRow("leeshulp modern") << ScreenId::frmKwis1b << "txt2";
        QTest::newRow("gids 4") << ScreenId::frmLuisteren4 << "Text1";
        // Small print (9.75 pt: 13 px at 800 × 600), where rounded glyph widths weigh most.
        QTest::newRow("gebruiksovereenkomst") << ScreenId::frmGebruik << "Text2";
        QTest::newRow("inleiding") << ScreenId::frmInleiding << "Text1";
        QTest::newRow("woordenlijst") << ScreenId::frmLijst << "lstZoek";
    }
    void sameLinesAndRowsAtEverySize() {
        QFETCH(ScreenId, id);
        QFETCH(QString, naam);
        auto& host = ScreenHost::instance();
        if (!host.isAvailable(id))
            QSKIP("screen not in this build");
        host.loadHidden(ScreenId::frmStart);
        Screen* s = host.open(id);
        QVERIFY(s);
        auto* w = s->findChild<QWidget*>(naam);
        QVERIFY(w);
        auto beeld = [&] {
            QCoreApplication::processEvents();
            QStringList uit;
            if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                auto* layout = qobject_cast<QPlainTextDocumentLayout*>(t->document()->documentLayout());
                for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
                    layout->blockBoundingRect(b); // lays the block out
                    for (int i = 0; i < b.layout()->lineCount(); ++i) {
                        const QTextLine l = b.layout()->lineAt(i);
                        uit << b.text().mid(l.textStart(), l.textLength());
                    }
                }
            } else if (auto* v = qobject_cast<QListView*>(w)) {
                // The rows in view, and how many lines each takes.
                for (int r = 0; r < v->model()->rowCount(); ++r) {
                    const QRect vr = v->visualRect(v->model()->index(r, 0));
                    if (vr.bottom() < v->viewport()->height())
                        uit << QStringLiteral("%1:%2").arg(r).arg(
                            double(vr.height()) / v->visualRect(v->model()->index(0, 0)).height());
                }
            }
            return uit;
        };
        const QStringList groot = beeld();
        QVERIFY(groot.size() > 5);
        s->resize(800, 600);
        QCOMPARE(beeld(), groot);
        s->resize(1366, 768);
        QCOMPARE(beeld(), groot);
    }

    // Message boxes stand in the middle of the display at the screens' scale,
    // with the program's buttons; Enter takes the first, Escape the last, and
    // the access keys their own.
    void messageBoxesAtTheScreensScale_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("ja");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
        QTest::newRow("Tab, Space") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
    }
    void messageBoxesAtTheScreensScale() {
        QFETCH(int, toets);
        QFETCH(int, mod);
        QFETCH(bool, ja);
        naarStartscherm();
        Screen* start = scherm(ScreenId::frmStart);
        bool gezien = false;
        auto bekijk = [&](QWidget* box) {
            QCOMPARE(box->windowTitle(), QString("Spijtig - berichtje"));
            const QPoint mis = box->geometry().center() - start->screen()->geometry().center();
            QVERIFY2(mis.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(mis.x()).arg(mis.y())));
            QCOMPARE(box->findChild<Caption*>("tekst")->text(), QString("Ben je zeker dat je wil stoppen ?"));
            auto* jaKnop = box->findChild<Button*>("Ja");
            auto* neeKnop = box->findChild<Button*>("Nee");
            QVERIFY(jaKnop && neeKnop);
            QCOMPARE(jaKnop->text(), QString("&Ja"));
            QCOMPARE(neeKnop->text(), QString("&Nee"));
            QCOMPARE(jaKnop->height(), 65); // 36 units × 1.8
            QCOMPARE(jaKnop->style().pt, 12.0);
            gezien = true;
        };
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            // Should a check or the keys fail, the box still closes (as "Nee").
            QTimer::singleShot(3000, box, [box] { static_cast<QDialog*>(box)->reject(); });
            bekijk(box);
            QVERIFY(QTest::qWaitForWindowActive(box)); // access keys need the active window
            QTest::keyClick(box, Qt::Key(toets), Qt::KeyboardModifiers(mod));
            if (toets == Qt::Key_Tab)
                QTest::keyClick(box, Qt::Key_Space);
        });
        setDialogs(nullptr);
        const bool antwoord =
            dialogs().jaNee(start, "Spijtig - berichtje", "Ben je zeker dat je wil stoppen ?");
        reset();
        QVERIFY(gezien);
        QCOMPARE(antwoord, ja);
    }
};

int main(int argc, char** argv) {
    // A full-HD display, so that scaling and letterboxing are exercised.
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, 1920, 1080);
    QApplication app(argc, argv);
    LookTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_look.moc"
