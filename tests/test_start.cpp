// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the start screen and the way out, driven through the real screens.
#include "app/paths.h"
#include "app/programma.h"
#include "app/widgets.h"
#include "sound/muziek.h"
#include "testkit.h"
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

using namespace testkit;

class StartTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { reset(); }

    // Right-clicking the name box shows Qt's own menu: it must speak Dutch.
    void textBoxMenuSpeaksDutch() {
        QVERIFY(programma::laadQtVertalingen());
        naarStartscherm();
        auto* naam = control<QLineEdit>(ScreenId::frmStart, "txtNaam");
        QVERIFY(naam);
        std::unique_ptr<QMenu> menu(naam->createStandardContextMenu());
        QStringList teksten;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                teksten << a->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(teksten.contains("Plakken"), qPrintable(teksten.join(", ")));
        QVERIFY2(!teksten.contains("Paste"), qPrintable(teksten.join(", ")));
    }

    // Left alone, text cursors stop blinking (a blinking cursor keeps the
    // program busy); a key or a click starts them again.
    void cursorRestsWhenLeftAlone() {
        naarStartscherm();
        cursorRestsWhenIdle();
        auto* naam = control<QLineEdit>(ScreenId::frmStart, "txtNaam");
        auto* rust = qApp->findChild<QTimer*>("tmrCursorRust");
        const int flash = QApplication::cursorFlashTime();
        QVERIFY(naam && rust && flash > 0);
        QTest::keyClick(naam, Qt::Key_A);
        QVERIFY(rust->isActive());
        tik(rust);
        QCOMPARE(QApplication::cursorFlashTime(), 0);
        QTest::mouseClick(naam, Qt::LeftButton);
        QCOMPARE(QApplication::cursorFlashTime(), flash);
        QVERIFY(rust->isActive());
    }

    void splashTickOpensIntroductionAndLoadsStartHidden() {
        auto& host = ScreenHost::instance();
        host.open(ScreenId::frmIntro);
        QVERIFY(zichtbaar(ScreenId::frmIntro));
        QVERIFY(!scherm(ScreenId::frmStart));
        QCOMPARE(muziek::mediaPlayer1().playState(), 0); // nothing plays during the splash

        tik(control<QTimer>(ScreenId::frmIntro, "Timer1"));
        QVERIFY(zichtbaar(ScreenId::frmInleiding));
        QVERIFY(!scherm(ScreenId::frmIntro));
        Screen* start = scherm(ScreenId::frmStart);
        QVERIFY(start && !start->isVisible());
        QCOMPARE(shared().txtMuziek, QString("1"));
        QVERIFY(muziek::mediaPlayer1().fileName().endsWith("/Geluid/carmen.mid"));

        // Verder shows the same hidden instance: no second load, the switch stays as it is.
        shared().txtMuziek = "2";
        QVERIFY(klik(ScreenId::frmInleiding, "cmdEinde"));
        QCOMPARE(scherm(ScreenId::frmStart), start);
        QVERIFY(start->isVisible());
        QCOMPARE(shared().txtMuziek, QString("2"));
        QVERIFY(!scherm(ScreenId::frmInleiding));
        QCOMPARE(start->focusWidget(), control(ScreenId::frmStart, "txtNaam"));
    }

    void nameTakesFifteenCharactersAsAChildCountsThem_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("ascii") << "Maximiliaanjeee!"
                               << "Maximiliaanjeee";
        QTest::newRow("accents") << QString::fromUtf8("ÉléonoreÅsaÇüñø")
                                 << QString::fromUtf8("ÉléonoreÅsaÇüñø");
        QTest::newRow("emoji") << QString::fromUtf8("Tim🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵")
                               << QString::fromUtf8("Tim🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵");
        QTest::newRow("right-to-left") << QString::fromUtf8("مريم") << QString::fromUtf8("مريم");
    }
    void nameTakesFifteenCharactersAsAChildCountsThem() {
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        naarStartscherm();
        auto* naam = control<QLineEdit>(ScreenId::frmStart, "txtNaam");
        naam->setFocus();
        // Typed one character at a time, as a child would (an emoji arrives as one key).
        for (const QString& ch : [&] {
                 QStringList l;
                 for (int i = 0; i < getypt.size(); ++i) {
                     const int n = getypt[i].isHighSurrogate() ? 2 : 1;
                     l << getypt.mid(i, n);
                     i += n - 1;
                 }
                 return l;
             }()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
            QApplication::sendEvent(naam, &press);
        }
        QCOMPARE(naam->text(), bewaard);
        QCOMPARE(shared().txtNaam, bewaard);
    }

    // A pasted name keeps its first 15 characters, wherever the cursor stands.
    void pastedNameIsCutToFifteen_data() {
        QTest::addColumn<QString>("voor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("geplakt");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("empty box") << QString() << 0 << QString("Maximiliaan-Alexander")
                                   << QString("Maximiliaan-Ale");
        QTest::newRow("after a name")
            << QString("Jan") << 3 << QString(" Pieterszoon Sweelinck") << QString("Jan Pieterszoon");
        QTest::newRow("in the middle")
            << QString("AnnaLies") << 4 << QString("-Marie-Christine") << QString("Anna-Marie-Lies");
        QTest::newRow("emoji") << QString() << 0 << QString::fromUtf8("🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵")
                               << QString::fromUtf8("🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵🎵");
    }
    void pastedNameIsCutToFifteen() {
        QFETCH(QString, voor);
        QFETCH(int, cursor);
        QFETCH(QString, geplakt);
        QFETCH(QString, bewaard);
        naarStartscherm();
        auto* naam = control<QLineEdit>(ScreenId::frmStart, "txtNaam");
        naam->setFocus();
        naam->setText(voor);
        naam->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(geplakt);
        QTest::keySequence(naam, QKeySequence::Paste);
        QCOMPARE(naam->text(), bewaard);
        QCOMPARE(shared().txtNaam, bewaard);
    }

    // Alt+F4 or a task bar's "close" reaches the window as a spontaneous close
    // request; the screen stays, and with it the program, its scores and its round.
    void closeRequestFromTheWindowManagerIsRefused() {
        naarStartscherm();
        QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
        Screen* menu = scherm(ScreenId::frmMenu4);
        QVERIFY(menu && menu->isVisible());
        QSignalSpy laatste(qApp, &QGuiApplication::lastWindowClosed);
        QVERIFY(menu->windowHandle());
        QVERIFY(!menu->windowHandle()->close());
        flush();
        QCOMPARE(scherm(ScreenId::frmMenu4), menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(laatste.count(), 0);
        // The program's own way back still works.
        QVERIFY(klik(ScreenId::frmMenu4, "cmdEinde"));
        flush();
        QVERIFY(zichtbaar(ScreenId::frmStart));
    }

    void musicSwitchSwapsButtons() {
        naarStartscherm();
        QVERIFY(!control(ScreenId::frmStart, "cmdAan")->isVisible());
        QVERIFY(klik(ScreenId::frmStart, "cmdUit"));
        QCOMPARE(shared().txtMuziek, QString("2"));
        QVERIFY(!control(ScreenId::frmStart, "cmdUit")->isVisible());
        QCOMPARE(muziek::mediaPlayer1().playState(), 0);
        QVERIFY(klik(ScreenId::frmStart, "cmdAan"));
        QCOMPARE(shared().txtMuziek, QString("1"));
        QVERIFY(control(ScreenId::frmStart, "cmdUit")->isVisible());
        QVERIFY(!control(ScreenId::frmStart, "cmdAan")->isVisible());
        QVERIFY(!control(ScreenId::frmStart, "cmdAan")->isEnabled());
    }

    void answeringNoToStoppingChangesNothing() {
        auto& fake = reset();
        naarStartscherm();
        QTest::keyClicks(control(ScreenId::frmStart, "txtNaam"), "Lotte");
        QVERIFY(klik(ScreenId::frmStart, "cmdUit"));
        fake.antwoorden = {false};
        QVERIFY(klik(ScreenId::frmStart, "cmdEinde"));
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Spijtig - berichtje"));
        QCOMPARE(fake.getoond[0].tekst, QString("Ben je zeker dat je wil stoppen ?"));
        QVERIFY(zichtbaar(ScreenId::frmStart));
        QCOMPARE(shared().txtNaam, QString("Lotte"));
        QCOMPARE(shared().txtMuziek, QString("2"));
        QVERIFY(!scherm(ScreenId::frmEinde));
    }

    void leavingWithoutResultsShowsTheEndScreenByName_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("empty") << ""
                               << "vriendje";
        QTest::newRow("blanks") << "   "
                                << "   ";
        QTest::newRow("name") << "Noor"
                              << "Noor";
    }
    void leavingWithoutResultsShowsTheEndScreenByName() {
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        auto& fake = reset();
        naarStartscherm();
        QTest::keyClicks(control(ScreenId::frmStart, "txtNaam"), naam);
        fake.antwoorden = {true, false};
        QVERIFY(klik(ScreenId::frmStart, "cmdEinde"));
        QCOMPARE(fake.getoond.at(1).tekst, QString("Wil je de resultaten van de oefeningen zien ?"));
        QVERIFY(zichtbaar(ScreenId::frmEinde));
        QVERIFY(!scherm(ScreenId::frmStart)); // closed: the players went silent with it
        QCOMPARE(muziek::mediaPlayer1().playState(), 0);
        QCOMPARE(tekstVan(ScreenId::frmEinde, "txtNaam2"), getoond);

        // The end screen ends the program at its tick, whatever the child does.
        bool beeindigd = false;
        ScreenHost::instance().setEndAction([&] { beeindigd = true; });
        QTimer* t = control<QTimer>(ScreenId::frmEinde, "Timer1");
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 3500);
        tik(t);
        QVERIFY(beeindigd);
        QVERIFY(ScreenHost::instance().hasEnded());
        QVERIFY(!scherm(ScreenId::frmEinde));
        ScreenHost::instance().setEndAction({});
    }

    void leavingWithResultsShowsTheResultsScreen() {
        auto& fake = reset();
        naarStartscherm();
        fake.antwoorden = {true, true};
        QVERIFY(klik(ScreenId::frmStart, "cmdEinde"));
        QVERIFY(zichtbaar(ScreenId::frmScore));
        QVERIFY(scherm(ScreenId::frmStart) && !zichtbaar(ScreenId::frmStart)); // hidden: the tune plays on
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtNaam3"), QString("vriendje"));
    }

    void startedElsewhereTheProgramFindsItsContent() {
        const QString before = QDir::currentPath();
        QTemporaryDir elders;
        QDir::setCurrent(elders.path());
        const bool gevonden = paths::vindInhoud();
        const bool heeftData = QDir::current().exists("Data");
        QDir::setCurrent(before);
        QVERIFY(gevonden);
        QVERIFY(heeftData);
    }

    void aMissingOrBrokenPictureLeavesTheScreenWithoutIt() {
        QTemporaryDir dir;
        QFile kapot(dir.filePath("kat1.gif"));
        QVERIFY(kapot.open(QIODevice::WriteOnly));
        kapot.write("GIF89a dit is geen plaatje");
        kapot.close();
        Picture p(nullptr);
        for (const QString& bron : {dir.filePath("kat1.gif"), dir.filePath("weg.gif"), QString()}) {
            p.setSource(bron);
            QVERIFY(p.isEmpty());
            p.resize(100, 100);
            QVERIFY(!p.grab().isNull()); // painting an empty picture is harmless
        }
    }

    void captionsWithRunsOfSpacesBreakWhereDesigned() {
        naarStartscherm();
        QCOMPARE(control<Caption>(ScreenId::frmStart, "lblNaam")->lines(),
                 QStringList({"Dag vriendje.", "Vul even je naam in."}));
        ScreenHost::instance().show(ScreenId::frmEinde);
        QCOMPARE(control<Caption>(ScreenId::frmEinde, "Label1")->lines(),
                 QStringList({"Vond je het de moeite waard ?", "Fijn zo !", "Bedankt voor je moeite en ...",
                              "tot een volgende keer !"}));
    }
};

QTEST_MAIN(StartTest)
#include "test_start.moc"
