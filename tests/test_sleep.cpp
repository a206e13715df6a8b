// SPDX-License-Identifier: GPL-3.0-or-later
// The drag-and-drop matching exercise, driven with real press, move and release
// events on the scaled screen, so that hit-testing and grabs are the real ones.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/widgets.h"
#include "results/scoreregistry.h"
#include "testkit.h"
#include <QApplication>

using namespace testkit;

namespace {

constexpr ScreenId K7 = ScreenId::frmKwis7;

Screen* k7() {
    return scherm(K7);
}
Caption* begrip(int n) {
    return control<Caption>(K7, QStringLiteral("lbl%1").arg(n));
}
Caption* betekenis(int m) {
    return control<Caption>(K7, QStringLiteral("lbl%1A").arg(m));
}
QPoint opScherm(const QPointF& ontwerp) {
    return k7()->toWidget(ontwerp).toPoint();
}
QPointF midden(QWidget* w) {
    return dynamic_cast<Scaled*>(w)->designRect().center();
}
QPointF plaats(QWidget* w) {
    return dynamic_cast<Scaled*>(w)->designRect().topLeft();
}

void druk(const QPointF& p, Qt::MouseButton knop = Qt::LeftButton) {
    QTest::mousePress(k7(), knop, Qt::NoModifier, opScherm(p));
}
void beweeg(const QPointF& p) {
    QTest::mouseMove(k7(), opScherm(p));
}
void laatLos(const QPointF& p, Qt::MouseButton knop = Qt::LeftButton) {
    QTest::mouseRelease(k7(), knop, Qt::NoModifier, opScherm(p));
    flush();
}

// Presses on term n, moves through the points in turn and releases at the last.
void sleep(int n, const QList<QPointF>& punten, Qt::MouseButton knop = Qt::LeftButton) {
    druk(midden(begrip(n)), knop);
    for (const QPointF& p : punten)
        beweeg(p);
    laatLos(punten.last(), knop);
}

// Term n onto definition m, then a small move on before the release.
void plaats(int n, int m) {
    const QPointF doel = midden(betekenis(m));
    sleep(n, {doel, doel + QPointF(4, 3)});
}

// By keyboard: Tab to term n, Space picks it up, Tab to definition m, Enter places it.
void toets(int key) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
    flush();
}
bool tabNaar(QWidget* w) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != w; ++i)
        toets(Qt::Key_Tab);
    return QApplication::focusWidget() == w;
}
void plaatsMetToetsen(int n, int m) {
    QVERIFY(tabNaar(begrip(n)));
    toets(Qt::Key_Space);
    QVERIFY(tabNaar(betekenis(m)));
    toets(Qt::Key_Enter);
}

QString score() {
    return tekstVan(K7, "lblScore") + " op " + tekstVan(K7, "lblMaxScore");
}
QString gezicht() {
    auto* img = control<Picture>(K7, "imgImage");
    return img->isVisible() ? img->source() : QString();
}
const QString kGoed = QStringLiteral(":/beelden/goed.svg"), kFout = QStringLiteral(":/beelden/fout.svg");

// Everything a drag can change, to compare before and after.
QStringList momentopname() {
    QStringList s{score(), tekstVan(K7, "txtDrag2"), gezicht()};
    for (int i = 1; i <= 10; ++i) {
        const QPointF p = plaats(begrip(i));
        s << QStringLiteral("%1:%2,%3 %4").arg(i).arg(p.x()).arg(p.y()).arg(betekenis(i)->isHidden());
    }
    return s;
}

} // namespace

class SleepTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        reset();
        QVERIFY(ScreenHost::instance().open(K7));
        QVERIFY(QTest::qWaitForWindowExposed(k7()));
    }

    void startsWithAllInTheirFirstPlaces() {
        QCOMPARE(score(), QString("0 op 0"));
        QVERIFY(!control(K7, "cmdNogEens")->isVisible());
        QVERIFY(!control(K7, "cmdNogEens")->isEnabled());
        QVERIFY(control<Picture>(K7, "imgImage")->isEmpty());
        // Same ten heights on both sides; the right column reads 10, 8, 6, 2, 9, 4, 7, 3, 1, 5.
        const int rechts[] = {10, 8, 6, 2, 9, 4, 7, 3, 1, 5};
        for (int rij = 0; rij < 10; ++rij) {
            QCOMPARE(plaats(betekenis(rechts[rij])).y(), plaats(begrip(rij + 1)).y());
            QVERIFY(betekenis(rechts[rij])->geometry().left() > control(K7, "img1")->geometry().right());
            QVERIFY(begrip(rij + 1)->geometry().right() < control(K7, "img1")->geometry().left());
        }
    }

    void onePlacementIsJudgedTwice_data() {
        QTest::addColumn<int>("term");
        QTest::addColumn<int>("definitie");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QString>("beeld");
        QTest::newRow("vioolsleutel op g-sleutel") << 1 << 1 << "2 op 2" << kGoed;
        QTest::newRow("mol op iedereen") << 3 << 4 << "0 op 2" << kFout;
        QTest::newRow("right mouse button") << 10 << 10 << "2 op 2" << kGoed;
    }
    void onePlacementIsJudgedTwice() {
        QFETCH(int, term);
        QFETCH(int, definitie);
        QFETCH(QString, verwacht);
        QFETCH(QString, beeld);
        const QPointF doel = plaats(betekenis(definitie));
        const auto knop =
            QByteArray(QTest::currentDataTag()).startsWith("right") ? Qt::RightButton : Qt::LeftButton;
        druk(midden(begrip(term)), knop);
        beweeg(midden(betekenis(definitie)));
        // Entered: judged once, the definition gone, the term at the last remembered place (the corner).
        QCOMPARE(tekstVan(K7, "lblMaxScore"), QString("1"));
        QVERIFY(betekenis(definitie)->isHidden());
        QCOMPARE(plaats(begrip(term)), QPointF(0, 0));
        beweeg(midden(betekenis(definitie)) + QPointF(5, 2));
        // Left at the next move although it is hidden: judged again, the term in its place.
        QCOMPARE(score(), verwacht);
        QCOMPARE(plaats(begrip(term)), doel);
        laatLos(midden(betekenis(definitie)) + QPointF(5, 2), knop);
        QCOMPARE(score(), verwacht);
        QCOMPARE(gezicht(), beeld);
        QCOMPARE(tekstVan(K7, "txtDrag"), QString::number(term));
        QCOMPARE(tekstVan(K7, "txtDrag2"), QString::number(definitie));
    }

    void wrongPlacementAddsJudgementsWithoutPoints() {
        plaats(1, 1);
        plaats(3, 4);
        QCOMPARE(score(), QString("2 op 4"));
        QCOMPARE(gezicht(), kFout);
        QCOMPARE(plaats(begrip(3)), plaats(betekenis(4)));
    }

    void perfectRunEndsAtTwentyAndOffersNogEens() {
        // In a mixed order; the release comes right at the entering, so the end of
        // the drag must count as leaving.
        for (int n : {4, 9, 1, 7, 10, 2, 5, 8, 3, 6}) {
            QVERIFY(!control(K7, "cmdNogEens")->isVisible());
            sleep(n, {midden(betekenis(n))});
        }
        QCOMPARE(score(), QString("20 op 20"));
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(betekenis(n)->isHidden());
            QCOMPARE(plaats(begrip(n)), plaats(betekenis(n)));
        }
        QVERIFY(control(K7, "cmdNogEens")->isVisible());
        QVERIFY(control(K7, "cmdNogEens")->isEnabled());
        // NOG EENS covers the face.
        QVERIFY(control(K7, "cmdNogEens")->geometry().contains(control(K7, "imgImage")->geometry()));
        QCOMPARE(k7()->childAt(control(K7, "imgImage")->geometry().center()), control(K7, "cmdNogEens"));

        // Terms can still be dragged, but nothing reacts any more.
        const QStringList voor = momentopname();
        sleep(1, {midden(begrip(5)), QPointF(700, 300)});
        QCOMPARE(momentopname(), voor);

        // NOG EENS: a fresh screen in place of this one.
        QPointer<Screen> oud = k7();
        QVERIFY(klik(K7, "cmdNogEens"));
        QVERIFY(oud.isNull());
        QVERIFY(zichtbaar(K7));
        QCOMPARE(score(), QString("0 op 0"));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!betekenis(n)->isHidden());
        QCOMPARE(plaats(begrip(1)).x(), 10.0);
        QVERIFY(!control(K7, "cmdNogEens")->isVisible());
        QCOMPARE(ScreenHost::instance().eenform(), k7());
    }

    void dragAcrossTwoDefinitionsUsesUpAllThree() {
        // Straight from "5 lijnen" over "meerstemmig" to "een paar tonen" (rows 2, 3, 4).
        druk(midden(begrip(2)));
        beweeg(midden(betekenis(8)));
        beweeg(midden(betekenis(6)));
        beweeg(midden(betekenis(2)));
        QCOMPARE(tekstVan(K7, "lblMaxScore"), QString("5"));
        laatLos(midden(betekenis(2)));
        QCOMPARE(score(), QString("2 op 6"));
        for (int m : {8, 6, 2})
            QVERIFY(betekenis(m)->isHidden());
        QCOMPARE(plaats(begrip(2)), plaats(betekenis(2)));
        QCOMPARE(gezicht(), kGoed);
    }

    void releaseWhereNothingReactsChangesNothing_data() {
        QTest::addColumn<QPointF>("waar");
        QTest::newRow("picture") << QPointF(360, 300);
        QTest::newRow("another term") << QPointF(85, 96 + 5 * 40 + 17);
        // g-sleutel is used up: its place beside the term that took it is empty.
        QTest::newRow("used-up place") << QPointF(560 + 200, 96 + 8 * 40 + 17);
        QTest::newRow("outside the design area") << QPointF(400, -40);
    }
    void releaseWhereNothingReactsChangesNothing() {
        QFETCH(QPointF, waar);
        plaats(1, 1);
        const QStringList voor = momentopname();
        sleep(5, {QPointF(250, 200), waar});
        QCOMPARE(momentopname(), voor);
        QVERIFY(control(K7, "omtrek")->property("kader").toRect().isNull());
    }

    void outlineFollowsThePointerWhileTheTermStays() {
        const QPointF start = midden(begrip(7));
        const QRect term = begrip(7)->geometry();
        druk(start);
        beweeg(QPointF(300, 250));
        auto* omtrek = control(K7, "omtrek");
        const QPoint verschuiving = opScherm(QPointF(300, 250)) - opScherm(start);
        QCOMPARE(omtrek->property("kader").toRect(), term.translated(verschuiving));
        QCOMPARE(begrip(7)->geometry(), term);
        laatLos(QPointF(300, 250));
        QVERIFY(omtrek->property("kader").toRect().isNull());
        QCOMPARE(begrip(7)->geometry(), term);
    }

    void placedTermCanBeDraggedAgain() {
        plaats(1, 1);
        QCOMPARE(plaats(begrip(1)), plaats(betekenis(1)));
        // Pressed in its new place, onto "motiefverandering": first to the last
        // remembered place (g-sleutel's), then into the new one.
        druk(midden(begrip(1)));
        beweeg(midden(betekenis(5)));
        QCOMPARE(plaats(begrip(1)), plaats(betekenis(1)));
        beweeg(QPointF(360, 300));
        laatLos(QPointF(360, 300));
        QCOMPARE(score(), QString("2 op 4"));
        QCOMPARE(gezicht(), kFout);
        QCOMPARE(plaats(begrip(1)), plaats(betekenis(5)));
        QCOMPARE(tekstVan(K7, "txtDrag"), QString("1"));
    }

    void opzoekenAndBackRestoresEverything() {
        plaats(1, 1);
        plaats(3, 4);
        const QStringList voor = momentopname();
        QPointer<Screen> zelf = k7();
        QVERIFY(klik(K7, "cmdZoeken"));
        QVERIFY(zichtbaar(ScreenId::frmKwis1b));
        QCOMPARE(shared().txtKwis, QString("6"));
        QVERIFY(zelf && !zelf->isVisible());
        QVERIFY(klik(ScreenId::frmKwis1b, "cmdEinde"));
        QCOMPARE(k7(), zelf.data());
        QVERIFY(zichtbaar(K7));
        QCOMPARE(momentopname(), voor);
        // And the child goes on where it was.
        plaats(4, 6); // iedereen is gone: tutti goes wrong
        QCOMPARE(score(), QString("2 op 6"));
    }

    // The same placements, by mouse and by keyboard, leave the same screen:
    // right, wrong, and a placed term placed again.
    void keyboardScoresAsTheMouseDoes() {
        const QList<QPair<int, int>> zetten{{1, 1}, {3, 4}, {2, 2}, {3, 5}, {10, 10}};
        for (auto [n, m] : zetten)
            plaats(n, m);
        const QStringList metMuis = momentopname();
        QCOMPARE(metMuis.first(), QString("6 op 10"));

        reset();
        QVERIFY(ScreenHost::instance().open(K7));
        QVERIFY(QTest::qWaitForWindowActive(k7()));
        for (auto [n, m] : zetten)
            plaatsMetToetsen(n, m);
        QCOMPARE(momentopname(), metMuis);
    }

    // A picked-up term is marked with the drag's outline; Escape puts it down
    // unplaced, and a definition then takes no term.
    void escapePutsTheTermDownUnplaced() {
        QVERIFY(QTest::qWaitForWindowActive(k7()));
        auto* omtrek = k7()->findChild<QWidget*>("omtrek");
        QVERIFY(tabNaar(begrip(4)));
        toets(Qt::Key_Space);
        QCOMPARE(omtrek->property("kader").toRect(), begrip(4)->geometry());
        toets(Qt::Key_Escape);
        QVERIFY(omtrek->property("kader").toRect().isNull());
        const QStringList voor = momentopname();
        QVERIFY(tabNaar(betekenis(4)));
        toets(Qt::Key_Space);
        QCOMPARE(momentopname(), voor);
    }

    void sluitenRegistersTheScore_data() {
        QTest::addColumn<int>("goed");
        QTest::addColumn<QString>("geschreven");
        QTest::newRow("before any drag") << 0 << "0";
        QTest::newRow("five right placements") << 5 << "10";
    }
    void sluitenRegistersTheScore() {
        QFETCH(int, goed);
        QFETCH(QString, geschreven);
        for (int n = 1; n <= goed; ++n)
            plaats(n, n);
        if (goed)
            plaats(6, 7); // a wrong one counts no points
        QPointer<Screen> zelf = k7();
        QVERIFY(klik(K7, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(6), geschreven);
        QVERIFY(zichtbaar(ScreenId::frmKwis1));
        QVERIFY(zelf.isNull());
        QVERIFY(!scherm(K7));
    }
};

QTEST_MAIN(SleepTest)
#include "test_sleep.moc"
