// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, the information screens, the test menu and the reading aid:
// where each way back leads, what is created afresh and what comes back as it was.
#include "sound/muziek.h"
#include "testkit.h"
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace testkit;

// One step of a route: on screen `scherm`, click the control named `control`. The name is a bare
// pointer that owns nothing, so it has to outlive the test row that holds it; the rows below use
// string literals, which live as long as the program.
struct Klik {
    ScreenId scherm;
    const char* control;
};
// Needed before Klik or ScreenId can travel through QTest::addColumn and QFETCH, which store row
// values as QVariant. It has to stand at global scope, outside the anonymous namespace.
// QList<Klik> then works as a column type without a declaration of its own.
Q_DECLARE_METATYPE(Klik)
Q_DECLARE_METATYPE(ScreenId)

namespace {

// Marks an instance, so that "the same one" and "a new one" can be told apart
// even when a new instance reuses the memory of a deleted one.
void merk(ScreenId id) {
    // The screen must be loaded at this point: the pointer is used without a null check.
    scherm(id)->setProperty("gemerkt", true);
}
// False both for a screen that is not loaded and for one that was never marked, because an unset
// property reads as an invalid QVariant, which converts to false. A test that needs to tell those
// two apart checks scherm() or zichtbaar() first.
bool gemerkt(ScreenId id) {
    return scherm(id) && scherm(id)->property("gemerkt").toBool();
}

// What a child sees of a screen: every label's text and visibility, every text box's scroll position.
QStringList beeldVan(ScreenId id) {
    // Visibility is asked relative to the screen itself with isVisibleTo, so a hidden screen does
    // not make its labels count as hidden. Two snapshots are compared as whole lists, so a changed
    // text, a moved scroll bar or an added or removed control each makes them differ.
    QStringList b;
    Screen* s = scherm(id);
    for (Caption* c : s->findChildren<Caption*>())
        b << QStringLiteral("%1=%2 %3").arg(c->objectName(), c->text()).arg(c->isVisibleTo(s));
    for (QPlainTextEdit* t : s->findChildren<QPlainTextEdit*>())
        b << QStringLiteral("%1@%2 %3")
                 .arg(t->objectName())
                 .arg(t->verticalScrollBar()->value())
                 .arg(t->isVisibleTo(s));
    return b;
}

// Goes to the main menu by way of the start screen. A QVERIFY that fails in here records the
// failure but returns only from this helper, so the calling test still runs on.
void naarMenu() {
    naarStartscherm();
    QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
    QVERIFY(zichtbaar(ScreenId::frmMenu4));
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and before each data row, so no row inherits
    // screens, music state or shared values from the one before.
    void init() { reset(); }

    // `marker` is the value that shared().txtInfo must hold while the information screen is open,
    // "1" or "8" depending on which screen opened it.
    void informationReturnsToTheScreenThatOpenedIt_data() {
        QTest::addColumn<ScreenId>("opener");
        QTest::addColumn<QString>("marker");
        QTest::newRow("start screen") << ScreenId::frmStart << "1";
        QTest::newRow("main menu") << ScreenId::frmMenu4 << "8";
    }
    // Both rows pass through the main menu first. The start screen row then closes it again, so
    // its opener is a start screen that has been returned to, with the name already typed.
    void informationReturnsToTheScreenThatOpenedIt() {
        QFETCH(ScreenId, opener);
        QFETCH(QString, marker);
        // The name typed while the start screen is on view.
        naarStartscherm();
        QTest::keyClicks(control(ScreenId::frmStart, "txtNaam"), "Sem");
        QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        if (opener == ScreenId::frmStart) {
            QVERIFY(klik(ScreenId::frmMenu4, "cmdEinde"));
            QVERIFY(!scherm(ScreenId::frmMenu4));
        }
        // Marked only now, after the detour above, so that the mark sits on the instance that is
        // about to be hidden.
        merk(opener);
        QVERIFY(klik(opener, "cmdInfo"));
        QVERIFY(zichtbaar(ScreenId::frmInfo));
        QVERIFY(scherm(opener) && !zichtbaar(opener)); // hidden, not closed
        QCOMPARE(shared().txtInfo, marker);

        QVERIFY(klik(ScreenId::frmInfo, "cmdEinde"));
        QVERIFY(!scherm(ScreenId::frmInfo));
        QVERIFY(zichtbaar(opener));
        QVERIFY(gemerkt(opener)); // the very instance that was hidden
        // Coming back must show the opener alone: for the main menu row the start screen has to
        // stay out of view, and the other way round.
        for (ScreenId ander : {ScreenId::frmStart, ScreenId::frmMenu4})
            if (ander != opener)
                QVERIFY(!zichtbaar(ander));
        // The name typed at the very beginning must have survived the whole trip through the menu
        // and the information screen.
        QCOMPARE(shared().txtNaam, QString("Sem"));
    }

    void objectivesAndBackKeepTheExplanationAsItWas() {
        naarStartscherm();
        QVERIFY(klik(ScreenId::frmStart, "cmdInfo"));
        merk(ScreenId::frmInfo);
        auto* scroll = control<QPlainTextEdit>(ScreenId::frmInfo, "Text1")->verticalScrollBar();
        // Guards the check on the position further down. With a maximum of 11 the middle is 5,
        // which differs from both ends; with a maximum of 0 the position would be 0 and a text box
        // that lost its place would pass unnoticed.
        QVERIFY(scroll->maximum() > 10);
        scroll->setValue(scroll->maximum() / 2);
        const int positie = scroll->value();

        QVERIFY(klik(ScreenId::frmInfo, "Command1"));
        QVERIFY(zichtbaar(ScreenId::frmInfo2));
        QVERIFY(scherm(ScreenId::frmInfo) && !zichtbaar(ScreenId::frmInfo));

        QVERIFY(klik(ScreenId::frmInfo2, "cmdEinde"));
        QVERIFY(!scherm(ScreenId::frmInfo2));
        QVERIFY(zichtbaar(ScreenId::frmInfo));
        QVERIFY(gemerkt(ScreenId::frmInfo));
        // Being visible is not enough: eenform() must also point at the returned screen again and
        // no longer at the closed one.
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmInfo));
        QCOMPARE(control<QPlainTextEdit>(ScreenId::frmInfo, "Text1")->verticalScrollBar()->value(), positie);

        // The marker still says where the explanation came from.
        QVERIFY(klik(ScreenId::frmInfo, "cmdEinde"));
        QVERIFY(zichtbaar(ScreenId::frmStart));
    }

    void agreementReturnsToTheStartScreen() {
        naarStartscherm();
        merk(ScreenId::frmStart);
        QVERIFY(klik(ScreenId::frmStart, "cmdTervani"));
        QVERIFY(zichtbaar(ScreenId::frmGebruik));
        QVERIFY(klik(ScreenId::frmGebruik, "cmdSluit"));
        QVERIFY(!scherm(ScreenId::frmGebruik));
        QVERIFY(zichtbaar(ScreenId::frmStart) && gemerkt(ScreenId::frmStart));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmStart));
    }

    // `weg` holds exactly two clicks, the one that leaves the menu and the one that comes back.
    // `nodig` is the screen that must be in view between them.
    void theMenuIsCreatedAfreshWhenTheChildComesBack_data() {
        QTest::addColumn<QList<Klik>>("weg");
        QTest::addColumn<ScreenId>("nodig");
        QTest::newRow("test menu") << QList<Klik>{{ScreenId::frmMenu4, "cmdMenu2"},
                                                  {ScreenId::frmKwis1, "cmdEinde"}}
                                   << ScreenId::frmKwis1;
        QTest::newRow("start screen")
            << QList<Klik>{{ScreenId::frmMenu4, "cmdEinde"}, {ScreenId::frmStart, "cmdMenu4"}}
            << ScreenId::frmStart;
        QTest::newRow("glossary") << QList<Klik>{{ScreenId::frmMenu4, "cmdMenu1"},
                                                 {ScreenId::frmLijst, "cmdEinde"}}
                                  << ScreenId::frmLijst;
    }
    void theMenuIsCreatedAfreshWhenTheChildComesBack() {
        QFETCH(QList<Klik>, weg);
        QFETCH(ScreenId, nodig);
        naarMenu();
        merk(ScreenId::frmMenu4);
        // The way out leads through `nodig`, and back from there.
        QVERIFY2(klik(weg[0].scherm, weg[0].control), weg[0].control);
        QVERIFY(zichtbaar(nodig));
        QVERIFY2(klik(weg[1].scherm, weg[1].control), weg[1].control);
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        // The reverse of the other tests: here a mark that is still present means that the old
        // menu was kept instead of being built again.
        QVERIFY(!gemerkt(ScreenId::frmMenu4));
        // Its Form_Load ran again: the picture comes from the program's own folder.
        QCOMPARE(control<Picture>(ScreenId::frmMenu4, "imgkat")->source(),
                 QCoreApplication::applicationDirPath() + "/Beeld/kat5.gif");
    }

    // The file name is the same in the on and off rows of a part, since the tune is selected
    // either way. Only the play state and the value of txtMuziek depend on `aan`.
    void enteringAPartChangesTheTuneAtOnceOnlyWithTheMusicOn_data() {
        QTest::addColumn<bool>("aan");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<ScreenId>("doel");
        QTest::addColumn<QString>("deuntje");
        QTest::newRow("test, music on") << true << "cmdMenu2" << ScreenId::frmKwis1 << "/Geluid/bolero.mid";
        QTest::newRow("test, music off") << false << "cmdMenu2" << ScreenId::frmKwis1 << "/Geluid/bolero.mid";
        QTest::newRow("guide, music on")
            << true << "Command1" << ScreenId::frmLuisteren1 << "/Geluid/maneschijn.mid";
        QTest::newRow("guide, music off")
            << false << "Command1" << ScreenId::frmLuisteren1 << "/Geluid/maneschijn.mid";
    }
    void enteringAPartChangesTheTuneAtOnceOnlyWithTheMusicOn() {
        QFETCH(bool, aan);
        QFETCH(QString, knop);
        QFETCH(ScreenId, doel);
        QFETCH(QString, deuntje);
        // No click is needed for the rows with music on, because the state after reset() already
        // has it on; cmdUit is pressed only for the others, before the part is entered.
        naarStartscherm();
        if (!aan)
            QVERIFY(klik(ScreenId::frmStart, "cmdUit"));
        QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
        QVERIFY(klik(ScreenId::frmMenu4, knop));
        QVERIFY(zichtbaar(doel));
        QVERIFY(!scherm(ScreenId::frmMenu4));
        const MediaPlayer& speler = muziek::mediaPlayer1();
        // Compares just the end of the path, so the folder the program runs from does not matter.
        QVERIFY(speler.fileName().endsWith(deuntje));
        if (aan)
            QVERIFY(speler.playState() != 0);
        else
            QCOMPARE(speler.playState(), 0);
        QCOMPARE(shared().txtMuziek, QString(aan ? "1" : "2"));
    }

    void theTipLeavesTheTestMenuAsItWas() {
        // init() has already reset everything but drops the result; this second call is made to
        // get hold of the fake that records the messages.
        auto& fake = reset();
        naarMenu();
        QVERIFY(klik(ScreenId::frmMenu4, "cmdMenu2"));
        merk(ScreenId::frmKwis1);
        Screen* eenform = ScreenHost::instance().eenform();
        const QStringList voor = beeldVan(ScreenId::frmKwis1);
        bool zichtbaarTijdensBericht = false;
        // Runs while the message is up, inside the klik below. The flag starts as false, so the
        // later check also fails if the hook is never called.
        fake.bijOk = [&] { zichtbaarTijdensBericht = zichtbaar(ScreenId::frmKwis1); };

        QVERIFY(klik(ScreenId::frmKwis1, "Command2"));
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Een tip om de vragen op te lossen nodig ?"));
        const QString eerste =
            "Je mag gerust de andere delen van Sonorijn gebruiken om iets op te zoeken.\n\n\n";
        QVERIFY(fake.getoond[0].tekst.startsWith(eerste));
        // What remains after the fixed first part and its three line breaks must be a tip of more
        // than 20 characters on a single line.
        const QString tweede = fake.getoond[0].tekst.mid(eerste.size());
        QVERIFY(tweede.size() > 20 && !tweede.contains('\n'));
        QVERIFY(zichtbaarTijdensBericht);

        QVERIFY(zichtbaar(ScreenId::frmKwis1) && gemerkt(ScreenId::frmKwis1));
        QCOMPARE(ScreenHost::instance().eenform(), eenform);
        QCOMPARE(beeldVan(ScreenId::frmKwis1), voor);
        // The tip may not open one of these exercises or bring back the menu as a side effect.
        for (ScreenId s : {ScreenId::frmKwis2, ScreenId::frmKwis8, ScreenId::frmKwis14, ScreenId::frmMenu4})
            QVERIFY(!scherm(s));
    }

    void listeningSeriesSilencesTheTuneButNeverStartsItWhenOff_data() {
        QTest::addColumn<bool>("aan");
        QTest::newRow("music on") << true;
        QTest::newRow("music off") << false;
    }
    void listeningSeriesSilencesTheTuneButNeverStartsItWhenOff() {
        QFETCH(bool, aan);
        naarStartscherm();
        if (!aan)
            QVERIFY(klik(ScreenId::frmStart, "cmdUit"));
        QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
        QVERIFY(klik(ScreenId::frmMenu4, "cmdMenu2"));
        // Establishes the starting point: the tune plays in one row and is silent in the other.
        // After the next click both must read 0, so one row proves the stopping and the other that
        // nothing starts.
        QCOMPARE(muziek::mediaPlayer1().playState() != 0, aan);
        QVERIFY(klik(ScreenId::frmKwis1, "Command1"));
        QVERIFY(zichtbaar(ScreenId::frmKwis8));
        QCOMPARE(muziek::mediaPlayer1().playState(), 0);
    }

    void readingTextsAlternateAndThePictureStaysCovered() {
        ScreenHost::instance().loadHidden(ScreenId::frmStart);
        Screen* hulp = ScreenHost::instance().open(ScreenId::frmKwis1b);
        auto* img = control<Picture>(ScreenId::frmKwis1b, "img1");
        auto* txt1 = control<QPlainTextEdit>(ScreenId::frmKwis1b, "txt1");
        auto* txt2 = control<QPlainTextEdit>(ScreenId::frmKwis1b, "txt2");
        // The texts can cover the picture completely only if all three share the same rectangle,
        // which also lets one point in the middle serve for every check below.
        QCOMPARE(txt1->geometry(), img->geometry());
        QCOMPARE(txt2->geometry(), img->geometry());
        const QPoint midden = img->geometry().center();
        QVERIFY(!txt1->isVisible() && !txt2->isVisible());
        // childAt skips hidden widgets, so finding the picture here shows that nothing lies over
        // it yet.
        QCOMPARE(hulp->childAt(midden), img);
        QVERIFY(
            txt1->toPlainText().startsWith("In het jaar 476 kwam er een einde aan het West-Romeinse Rijk"));
        QVERIFY(txt2->toPlainText().startsWith("De jazzmuziek is ontstaan rond 1900"));

        // Command2 belongs to txt1 and Command1 to txt2. The fourth step repeats Command2 on
        // purpose of the check: a button that toggled its text would hide txt1 there and fail.
        const struct {
            const char* knop;
            QPlainTextEdit* getoond;
            QPlainTextEdit* verborgen;
        } stappen[] = {{"Command2", txt1, txt2},
                       {"Command1", txt2, txt1},
                       {"Command2", txt1, txt2},
                       {"Command2", txt1, txt2},
                       {"Command1", txt2, txt1}};
        for (const auto& st : stappen) {
            QVERIFY(klik(ScreenId::frmKwis1b, st.knop));
            QVERIFY(st.getoond->isVisible());
            QVERIFY(!st.verborgen->isVisible());
            QWidget* bovenop = hulp->childAt(midden);
            // childAt returns the deepest widget at the point, which for a text box is its inner
            // viewport and not the box itself, hence isAncestorOf instead of a comparison of
            // pointers.
            QVERIFY2(bovenop && st.getoond->isAncestorOf(bovenop), st.knop); // the picture does not come back
        }
    }

    // Each reading exercise left through OPZOEKEN comes back at the same item
    // with the same score; one of them goes through the glossary on the way.
    void theReadingAidReturnsToTheExerciseThatOpenedIt_data() {
        QTest::addColumn<ScreenId>("oefening");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("viaLijst");
        QTest::newRow("frmKwis2") << ScreenId::frmKwis2 << "1" << false;
        QTest::newRow("frmKwis3") << ScreenId::frmKwis3 << "2" << false;
        QTest::newRow("frmKwis4 via glossary") << ScreenId::frmKwis4 << "3" << true;
        QTest::newRow("frmKwis5") << ScreenId::frmKwis5 << "4" << false;
        QTest::newRow("frmKwis6") << ScreenId::frmKwis6 << "5" << false;
        QTest::newRow("frmKwis7") << ScreenId::frmKwis7 << "6" << false;
    }
    void theReadingAidReturnsToTheExerciseThatOpenedIt() {
        QFETCH(ScreenId, oefening);
        QFETCH(QString, marker);
        QFETCH(bool, viaLijst);
        auto& host = ScreenHost::instance();
        naarStartscherm();
        // Opened directly through the host, so the test does not depend on the menus that normally
        // lead to the exercise.
        host.open(oefening);
        merk(oefening);
        // Answer the first item where the exercise has answer boxes.
        if (control(oefening, "lblAntwoord1"))
            QVERIFY(klik(oefening, "lblAntwoord1"));
        // Taken after the answer, so the snapshot differs from a fresh screen wherever answering
        // changes a label, and an exercise that started over would show up in the comparison at
        // the end.
        const QStringList voor = beeldVan(oefening);

        QVERIFY(klik(oefening, "cmdZoeken"));
        QVERIFY(zichtbaar(ScreenId::frmKwis1b));
        QVERIFY(scherm(oefening) && !zichtbaar(oefening));
        QCOMPARE(shared().txtKwis, marker);
        // Brings up txt1, which is hidden when the aid opens, so that the glossary detour has a
        // state that could be lost.
        QVERIFY(klik(ScreenId::frmKwis1b, "Command2"));
        if (viaLijst) {
            QVERIFY(klik(ScreenId::frmKwis1b, "cmdLijst"));
            QVERIFY(zichtbaar(ScreenId::frmLijst));
            // Two screens now wait hidden, the exercise and the reading aid, and they have to come
            // back one at a time in reverse order.
            QVERIFY(scherm(ScreenId::frmKwis1b) && !zichtbaar(ScreenId::frmKwis1b));
            QCOMPARE(shared().txtLijst, QString("76"));
            QVERIFY(klik(ScreenId::frmLijst, "cmdEinde"));
            QVERIFY(zichtbaar(ScreenId::frmKwis1b)); // back with the text that was shown
            QVERIFY(control(ScreenId::frmKwis1b, "txt1")->isVisible());
        }

        QVERIFY(klik(ScreenId::frmKwis1b, "cmdEinde"));
        QVERIFY(!scherm(ScreenId::frmKwis1b));
        QVERIFY(zichtbaar(oefening) && gemerkt(oefening));
        QCOMPARE(beeldVan(oefening), voor);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// include after it is required because a class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"
