// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks as children make them: doubled, in quick bursts, queued by the window
// system before the program gets to them, and on windows that are going. Only
// the screen on view takes input, and not the presses of a double click that
// brought it there.
#include "app/screen.h"
#include "app/widgets.h"
#include "results/scoreregistry.h"
#include "sound/muziek.h"
#include "testkit.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

using namespace testkit;

namespace {

qint64 g_nu = 0; // the host's clock once the test holds it

// From here the test moves the host's clock by hand.
void houdKlok() {
    g_nu = ScreenHost::instance().nu();
    ScreenHost::instance().setKlok([] { return g_nu; });
}

int dubbelklikTijd() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// One pointer event queued for a window, as the window system queues it: the
// program handles it only at the next flush().
// `tijd`: the event's time stamp, the pointer's own clock (0: none).
void zetKlaar(QWindow* venster, QPoint globaal, QEvent::Type soort, quint64 tijd = 0) {
    QVERIFY(venster);
    const QPointF lokaal = venster->mapFromGlobal(globaal);
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    auto* e = new QMouseEvent(soort, lokaal, lokaal, globaal, Qt::LeftButton, knoppen, Qt::NoModifier);
    e->setTimestamp(tijd);
    QCoreApplication::postEvent(venster, e);
}

// `klikken` clicks (or one double click) on a control, all queued for the
// window it stands in before any is handled.
void klikkenKlaar(QWidget* doel, int klikken, bool dubbel = false) {
    QVERIFY(doel && doel->isVisible());
    QWindow* venster = doel->window()->windowHandle();
    const QPoint p = doel->mapToGlobal(doel->rect().center());
    for (int i = 0; i < klikken; ++i) {
        zetKlaar(venster, p, QEvent::MouseButtonPress);
        zetKlaar(venster, p, QEvent::MouseButtonRelease);
        if (dubbel) {
            zetKlaar(venster, p, QEvent::MouseButtonPress);
            zetKlaar(venster, p, QEvent::MouseButtonDblClick);
            zetKlaar(venster, p, QEvent::MouseButtonRelease);
        }
    }
}

// The screens on view, and whether every live instance is its screen's current one.
QStringList opZicht() {
    QStringList l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && s->isVisible())
            l << s->objectName();
    return l;
}
bool nietsOver() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && ScreenHost::instance().current(s->screenId()) != s)
            return false;
    return true;
}

} // namespace

class KlikkenTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { reset(); }
    void cleanup() { reset(); }

    // However many clicks are queued on a button that changes the screen, and
    // whether they come as a double click or as a burst, exactly one screen
    // is on view afterwards and no instance is left over. The test menu's
    // "Luisteren" silences the background tune: once, not once per click.
    void burstsOnAButtonThatChangesTheScreen_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("klikken");
        QTest::addColumn<bool>("dubbel");
        QTest::addColumn<QString>("doel");
        QTest::newRow("INFO SONORIJN, six clicks") << "start:cmdInfo" << 6 << false << "frmInfo";
        QTest::newRow("INFO SONORIJN, double click") << "start:cmdInfo" << 1 << true << "frmInfo";
        QTest::newRow("Weet je het, three double clicks") << "start:cmdMenu4" << 3 << true << "frmMenu4";
        QTest::newRow("Luisteren, double click") << "kwis1:Command1" << 1 << true << "frmKwis8";
        QTest::newRow("Luisteren, five clicks") << "kwis1:Command1" << 5 << false << "frmKwis8";
    }
    void burstsOnAButtonThatChangesTheScreen() {
        QFETCH(QString, knop);
        QFETCH(int, klikken);
        QFETCH(bool, dubbel);
        QFETCH(QString, doel);
        naarStartscherm();
        ScreenId scherm = ScreenId::frmStart;
        if (knop.startsWith("kwis1:")) {
            QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
            QVERIFY(klik(ScreenId::frmMenu4, "cmdMenu2"));
            scherm = ScreenId::frmKwis1;
            QVERIFY(muziek::mediaPlayer1().playState() != MediaPlayer::Stopped);
        }
        houdKlok();
        g_nu += 10000;
        klikkenKlaar(control(scherm, knop.section(':', 1)), klikken, dubbel);
        flush();
        QCOMPARE(opZicht(), QStringList{doel});
        QVERIFY(nietsOver());
        if (scherm == ScreenId::frmKwis1)
            QCOMPARE(muziek::mediaPlayer1().playState(), int(MediaPlayer::Stopped));
    }

    // A double click on Verder of one exercise opens the next and leaves it on
    // view, whether the second click reaches the old window (the program was
    // slow to show the new one) or the new one 120 ms later, where its own
    // Verder stands, also when showing that one kept the program busy for
    // longer than a double click (the press's own time stamp says when it
    // came). After the double-click time its buttons work; keys are never
    // delayed.
    void aDoubleClickOnVerderOpensOnlyTheNextExercise_data() {
        QTest::addColumn<bool>("traag");
        QTest::addColumn<int>("bezig");
        QTest::newRow("second click queued on the old window") << true << 0;
        QTest::newRow("second click on the new window") << false << 0;
        QTest::newRow("on the new window, after a slow start") << false << 2000;
    }
    void aDoubleClickOnVerderOpensOnlyTheNextExercise() {
        QFETCH(bool, traag);
        QFETCH(int, bezig);
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        QVERIFY(host.open(ScreenId::frmKwis8));
        houdKlok();
        g_nu += 10000;
        auto* verder8 = control(ScreenId::frmKwis8, "cmdVerder");
        QWindow* oud = scherm(ScreenId::frmKwis8)->windowHandle();
        const QPoint p = verder8->mapToGlobal(verder8->rect().center());
        zetKlaar(oud, p, QEvent::MouseButtonPress, 50000);
        zetKlaar(oud, p, QEvent::MouseButtonRelease, 50060);
        if (traag) {
            zetKlaar(oud, p, QEvent::MouseButtonPress);
            zetKlaar(oud, p, QEvent::MouseButtonDblClick);
            zetKlaar(oud, p, QEvent::MouseButtonRelease);
            flush();
        } else {
            flush();
            QVERIFY(scherm(ScreenId::frmKwis9));
            g_nu += 120 + bezig;
            QWindow* nieuw = scherm(ScreenId::frmKwis9)->windowHandle();
            zetKlaar(nieuw, p, QEvent::MouseButtonPress, 50120);
            zetKlaar(nieuw, p, QEvent::MouseButtonDblClick, 50120);
            zetKlaar(nieuw, p, QEvent::MouseButtonRelease, 50180);
            flush();
        }
        QCOMPARE(opZicht(), QStringList{"frmKwis9"});
        QVERIFY(nietsOver());
        QVERIFY(!scherm(ScreenId::frmKwis10));

        // Later, a click of its own goes through.
        g_nu += dubbelklikTijd();
        klikkenKlaar(control(ScreenId::frmKwis9, "cmdVerder"), 1);
        flush();
        QCOMPARE(opZicht(), QStringList{"frmKwis10"});

        // An access key works at once on a screen that has just come on view.
        auto* kwis10 = scherm(ScreenId::frmKwis10);
        QTest::keyClick(kwis10, Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(opZicht(), QStringList{"frmKwis11"});
    }

    // An access key clicks its button a moment later. When another click took
    // the child elsewhere meanwhile, that late click does nothing: INFO TERVANI
    // does not open over the information screen.
    void anAccessKeyPendingWhenItsScreenGoesDoesNothing() {
        naarStartscherm();
        houdKlok();
        g_nu += 10000;
        auto* tervani = control<QAbstractButton>(ScreenId::frmStart, "cmdTervani");
        QVERIFY(tervani && tervani->text().contains("&T"));
        QTest::keyClick(scherm(ScreenId::frmStart), Qt::Key_T, Qt::AltModifier);
        QVERIFY(tervani->isDown());
        klikkenKlaar(control(ScreenId::frmStart, "cmdInfo"), 1);
        flush();
        QTRY_VERIFY(!tervani->isDown());
        flush();
        QCOMPARE(opZicht(), QStringList{"frmInfo"});
        QVERIFY(!scherm(ScreenId::frmGebruik));
    }

    // A copy of an exercise that is no longer its screen's instance (left over
    // by an older version's pile-up, then brought to the front) takes no input:
    // its Verder cannot overwrite the score of the exercise's real round.
    void aLeftOverCopyTakesNoInput() {
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        ScoreRegistry::schrijf(7, "10");
        Screen* kopie = host.open(ScreenId::frmKwis8);
        QVERIFY(host.open(ScreenId::frmKwis8) != kopie);
        kopie->raise();
        kopie->activateWindow();
        houdKlok();
        g_nu += 10000;
        klikkenKlaar(kopie->findChild<QWidget*>("cmdVerder"), 2, true);
        flush();
        auto* verder = kopie->findChild<QAbstractButton*>("cmdVerder");
        QTest::keyClick(kopie, Qt::Key_V, Qt::AltModifier);
        QVERIFY(!verder->isDown()); // no delayed click on its way
        flush();
        QCOMPARE(ScoreRegistry::lees(7), QString("10"));
        QVERIFY(!scherm(ScreenId::frmKwis9));
        delete kopie;
    }
};

QTEST_MAIN(KlikkenTest)
#include "test_klikken.moc"
