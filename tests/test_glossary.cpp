// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary and its help screen, driven through the real screens.
#include "app/widgets.h"
#include "testkit.h"
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace testkit;

namespace {

const QString kSorry =
    QStringLiteral("Sorry vriendje !  Er is blijkbaar iets niet in orde ! Klik even op de knop "
                   "'HELP MIJ' om te kijken wat het probleem kan zijn ! ");

// A current directory with its own Data folder; the old one comes back afterwards.
// With `kopieer`, the shipped data files come along (for screens that read them).
class Map {
  public:
    explicit Map(const QByteArray* lijst, bool kopieer = false) : m_oud(QDir::currentPath()) {
        QDir(m_dir.path()).mkdir(QStringLiteral("Data"));
        if (kopieer) {
            const QDir bron(m_oud + QStringLiteral("/Data"));
            for (const QString& f : bron.entryList(QDir::Files))
                QFile::copy(bron.filePath(f), m_dir.path() + QStringLiteral("/Data/") + f);
            QFile::remove(pad());
        }
        if (lijst) {
            QFile f(pad());
            f.open(QIODevice::WriteOnly);
            f.write(*lijst);
        }
        QDir::setCurrent(m_dir.path());
    }
    ~Map() { QDir::setCurrent(m_oud); }
    QString pad() const { return m_dir.path() + QStringLiteral("/Data/Lijst.txt"); }

  private:
    QTemporaryDir m_dir;
    QString m_oud;
};

// 60 words in F, the m-words at 60..62, an accented word, 60 words in Z: far
// enough apart that every match has to be scrolled to.
QByteArray langeLijst() {
    QByteArray b;
    for (int i = 0; i < 60; ++i)
        b += "Fa" + QByteArray::number(i) + "|f\r\n";
    b += "maat|de eenheid waarin je telt\r\nMajeur|grote toonladder\r\nmars|muziek om op te stappen\r\n";
    b += "\xC9tude|oefenstuk\r\n";
    for (int i = 0; i < 60; ++i)
        b += "Za" + QByteArray::number(i) + "|z\r\n";
    b += "leeg|\r\n";
    return b;
}

QListView* lijst() {
    return control<QListView>(ScreenId::frmLijst, QStringLiteral("lstZoek"));
}
QLineEdit* zoek() {
    return control<QLineEdit>(ScreenId::frmLijst, QStringLiteral("cboZoek"));
}
int bovenste() {
    return lijst()->indexAt(QPoint(2, 2)).row();
}
QStringList woorden() {
    QStringList w;
    for (int i = 0; i < lijst()->model()->rowCount(); ++i)
        w << lijst()->model()->index(i, 0).data().toString();
    return w;
}
bool zichtbaar(const char* naam) {
    return control(ScreenId::frmLijst, QString::fromLatin1(naam))->isVisible();
}

// Clicks a word of the list with the mouse, as the child does once it is in view.
void klikWoord(const QString& woord) {
    const QModelIndexList gevonden =
        lijst()->model()->match(lijst()->model()->index(0, 0), Qt::DisplayRole, woord, 1, Qt::MatchExactly);
    QVERIFY2(!gevonden.isEmpty(), qPrintable(woord));
    lijst()->scrollTo(gevonden.first());
    QTest::mouseClick(lijst()->viewport(), Qt::LeftButton, {},
                      lijst()->visualRect(gevonden.first()).center());
    flush();
}

Screen* openLijst(const char* marker = "64") {
    shared().txtLijst = QString::fromLatin1(marker);
    return ScreenHost::instance().open(ScreenId::frmLijst);
}

} // namespace

class GlossaryTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { reset(); }

    void wordsKeepFileOrderAndTakeTheSecondField() {
        // Unsorted, a third field, blanks kept, Windows-1252 bytes, no CR LF after the last line.
        const QByteArray b = "Zeer|heel erg\r\nAlt|lage vrouwenstem|extra|nog\r\n Ton |  een klank \r\n"
                             "caf\xE9|\x80 \x93geld\x94\r\nBas|lage mannenstem";
        auto& fake = reset();
        Map map(&b);
        openLijst();
        QVERIFY(fake.getoond.empty());
        QCOMPARE(woorden(), QStringList({"Zeer", "Alt", " Ton ", QString::fromUtf8("café"), "Bas"}));

        const QList<QPair<QString, QString>> betekenis = {
            {"Alt", "lage vrouwenstem"},
            {" Ton ", "  een klank "},
            {QString::fromUtf8("café"), QString::fromUtf8("€ “geld”")},
            {"Bas", "lage mannenstem"}};
        for (const auto& [woord, uitleg] : betekenis) {
            klikWoord(woord);
            QCOMPARE(zoek()->text(), woord);
            QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
            QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), uitleg);
        }
    }

    void typingBringsTheFirstMatchToTheTopWhateverTheCase_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("bovenaan");
        QTest::newRow("lower") << "ma" << 60;
        QTest::newRow("upper") << "MA" << 60;
        QTest::newRow("mixed") << "mA" << 60;
        QTest::newRow("further") << "MAJ" << 61;
        QTest::newRow("accent") << QString::fromUtf8("ÉT") << 63;
        QTest::newRow("no match") << "max" << 0;
        QTest::newRow("later block") << "z" << 64;
    }
    void typingBringsTheFirstMatchToTheTopWhateverTheCase() {
        QFETCH(QString, getypt);
        QFETCH(int, bovenaan);
        const QByteArray b = langeLijst();
        Map map(&b);
        openLijst();
        zoek()->setFocus();
        QTest::keyClicks(zoek(), "z"); // start somewhere else, so "back to the top" is a real move
        QTest::keyClick(zoek(), Qt::Key_Backspace);
        QTest::keyClicks(zoek(), getypt);
        QCOMPARE(zoek()->text(), getypt);
        QCOMPARE(bovenste(), bovenaan);
        // Typing never chooses a word.
        QVERIFY(lijst()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!zichtbaar("lblZoek") && !zichtbaar("cmdZoek") && !zichtbaar("txtZoek1"));
    }

    void chooseThenSearchThenTypeGoesThroughTheThreeStages() {
        const QByteArray b = langeLijst();
        Map map(&b);
        openLijst();
        QTest::keyClicks(zoek(), "ma");
        klikWoord("mars");
        // Chosen: the word fills the field, prompt and ZOEKEN show, the meaning waits.
        QCOMPARE(zoek()->text(), QString("mars"));
        QCOMPARE(bovenste(), 60); // filling the field did not scroll the list
        QVERIFY(zichtbaar("lblZoek") && zichtbaar("lblZoek2") && zichtbaar("cmdZoek"));
        QVERIFY(control(ScreenId::frmLijst, "cmdZoek")->isEnabled());
        QVERIFY(!zichtbaar("txtZoek1"));
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
        QVERIFY(zichtbaar("txtZoek1"));
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString("muziek om op te stappen"));

        // Another word by the arrow key: its meaning is loaded but hidden again.
        QTest::keyClick(lijst(), Qt::Key_Up);
        QCOMPARE(zoek()->text(), QString("Majeur"));
        QVERIFY(zichtbaar("cmdZoek") && !zichtbaar("txtZoek1"));
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString("grote toonladder"));

        // One more letter (typed while the list has the focus, it goes to the field): back to the first
        // stage.
        QTest::keyClicks(lijst(), "x");
        QCOMPARE(zoek()->text(), QString("Majeurx"));
        QVERIFY(!zichtbaar("lblZoek") && !zichtbaar("lblZoek2") && !zichtbaar("cmdZoek") &&
                !zichtbaar("txtZoek1"));
        QVERIFY(!control(ScreenId::frmLijst, "cmdZoek")->isEnabled());
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString());

        // From the typing field, Down chooses the word the typing brought to the top.
        zoek()->clear();
        QTest::keyClicks(zoek(), "ma");
        QTest::keyClick(zoek(), Qt::Key_Down);
        QCOMPARE(zoek()->text(), QString("maat"));
        QVERIFY(zichtbaar("cmdZoek"));
    }

    // Whatever the mouse does, the highlighted word is the chosen one: ZOEKEN
    // never shows the meaning of a word that is not highlighted.
    void theHighlightIsAlwaysTheChosenWord() {
        const QByteArray b = langeLijst();
        Map map(&b);
        openLijst();
        QTest::keyClicks(zoek(), "ma");
        klikWoord("mars");
        auto punt = [](const char* w) {
            const QModelIndexList i = lijst()->model()->match(lijst()->model()->index(0, 0), Qt::DisplayRole,
                                                              QString::fromLatin1(w), 1, Qt::MatchExactly);
            return lijst()->visualRect(i.value(0)).center();
        };
        auto gemarkeerd = [] {
            const QModelIndexList l = lijst()->selectionModel()->selectedIndexes();
            return l.isEmpty() ? QString() : l.first().data().toString();
        };
        auto* vp = lijst()->viewport();

        // Pressed on one word, released on another: the second is chosen.
        QTest::mousePress(vp, Qt::LeftButton, {}, punt("Majeur"));
        QMouseEvent beweeg(QEvent::MouseMove, punt("maat"), vp->mapToGlobal(punt("maat")), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &beweeg);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, punt("maat"));
        flush();
        QCOMPARE(gemarkeerd(), zoek()->text());
        QCOMPARE(zoek()->text(), QString("maat"));

        // A right click moves nothing and chooses nothing.
        QTest::mouseClick(vp, Qt::RightButton, {}, punt("mars"));
        flush();
        QCOMPARE(gemarkeerd(), QString("maat"));
        QCOMPARE(zoek()->text(), QString("maat"));
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString("de eenheid waarin je telt"));
    }

    void emptyMeaningOrNothingChosenGivesTheSorryMessage_data() {
        QTest::addColumn<bool>("metMuis");
        QTest::newRow("word without meaning") << true;
        QTest::newRow("Enter with nothing chosen") << false;
    }
    void emptyMeaningOrNothingChosenGivesTheSorryMessage() {
        QFETCH(bool, metMuis);
        auto& fake = reset();
        const QByteArray b = langeLijst();
        Map map(&b);
        openLijst();
        bool vraagZichtbaar = false;
        fake.bijOk = [&] { vraagZichtbaar = zichtbaar("lblZoek") && zichtbaar("cmdZoek"); };
        if (metMuis) {
            QTest::keyClicks(zoek(), "le");
            klikWoord("leeg");
        } else {
            lijst()->setFocus();
            QTest::keyClick(lijst(), Qt::Key_Return);
        }
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, programmaTitel());
        QCOMPARE(fake.getoond[0].tekst, kSorry);
        QVERIFY(vraagZichtbaar); // the prompt came up before the message
        QCOMPARE(zoek()->text(), QString());
        QVERIFY(!zichtbaar("lblZoek") && !zichtbaar("lblZoek2") && !zichtbaar("cmdZoek") &&
                !zichtbaar("txtZoek1"));
        QCOMPARE(scherm(ScreenId::frmLijst)->focusWidget(), zoek());
    }

    void badFileGivesOneMessageAndListsTheValidEntries_data() {
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<QStringList>("inBericht");
        QTest::newRow("missing") << false << QByteArray() << QStringList() << QStringList({"niet"});
        QTest::newRow("empty line") << true << QByteArray("Alt|a\r\n\r\nBas|b\r\n")
                                    << QStringList({"Alt", "Bas"}) << QStringList({"1 regel", "regel 2"});
        QTest::newRow("lines without bar")
            << true << QByteArray("Alt|a\r\nBas|b\r\nfout\r\nTenor|t\r\nook fout")
            << QStringList({"Alt", "Bas", "Tenor"}) << QStringList({"2 regels", "regel 3"});
        QTest::newRow("blank line at the end")
            << true << QByteArray("Alt|a\r\n\r\n") << QStringList({"Alt"}) << QStringList({"regel 2"});
    }
    void badFileGivesOneMessageAndListsTheValidEntries() {
        QFETCH(bool, bestaat);
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, lijst);
        QFETCH(QStringList, inBericht);
        auto& fake = reset();
        Map map(bestaat ? &inhoud : nullptr);
        // The message stands over the glossary, not over the menu that opened it.
        bool lijstGetoond = false;
        fake.bijOk = [&] { lijstGetoond = zichtbaar(ScreenId::frmLijst); };
        openLijst();
        QVERIFY(zichtbaar(ScreenId::frmLijst));
        QVERIFY(lijstGetoond);
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Spijtig - berichtje"));
        QVERIFY2(fake.getoond[0].tekst.contains(QDir::toNativeSeparators(map.pad())),
                 qPrintable(fake.getoond[0].tekst));
        for (const QString& s : inBericht)
            QVERIFY2(fake.getoond[0].tekst.contains(s), qPrintable(fake.getoond[0].tekst));
        QCOMPARE(woorden(), lijst);
    }

    void helpComesBackToTheGlossaryAsItWasLeft() {
        const QByteArray b = langeLijst();
        Map map(&b);
        Screen* lijstScherm = openLijst();
        QTest::keyClicks(zoek(), "ma");
        klikWoord("Majeur");
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));

        QVERIFY(klik(ScreenId::frmLijst, "cmdHelp"));
        QCOMPARE(shared().txtHelp, QString("1"));
        QVERIFY(zichtbaar(ScreenId::frmHelp));
        QVERIFY(!lijstScherm->isVisible());
        Screen* help = scherm(ScreenId::frmHelp);
        QCOMPARE(help->windowTitle(),
                 QString("Hulp bij het gebruik van : OPZOEKEN - SONORIJN - DEEL 3 - KENNISTEST"));
        auto* tekst = control<TextBox>(ScreenId::frmHelp, "Text1");
        QVERIFY(tekst->text().startsWith("ALS ER EEN SORRY-BERICHTJE VERSCHIJNT :\n"));
        QVERIFY(!tekst->isReadOnly());
        // The tips keep their own line breaks on the screen.
        for (QTextBlock b = tekst->document()->begin(); b.isValid(); b = b.next()) {
            tekst->document()->documentLayout()->blockBoundingRect(b);
            QVERIFY2(b.lineCount() == 1, qPrintable(b.text()));
        }
        QTest::keyClicks(tekst, "weg ermee");

        QVERIFY(klik(ScreenId::frmHelp, "cmdEinde"));
        QVERIFY(!scherm(ScreenId::frmHelp));
        QCOMPARE(scherm(ScreenId::frmLijst), lijstScherm);
        QVERIFY(lijstScherm->isVisible());
        QCOMPARE(zoek()->text(), QString("Majeur"));
        QVERIFY(zichtbaar("txtZoek1"));
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString("grote toonladder"));
        QCOMPARE(bovenste(), 60);

        // A new help screen starts from the help text again.
        QVERIFY(klik(ScreenId::frmLijst, "cmdHelp"));
        QVERIFY(!tekstVan(ScreenId::frmHelp, "Text1").contains("weg ermee"));
    }

    void fromTheMenuSluitenLeadsToANewMenu() {
        auto& host = ScreenHost::instance();
        const QByteArray b = langeLijst();
        Map map(&b);
        host.open(ScreenId::frmMenu4);
        QVERIFY(klik(ScreenId::frmMenu4, "cmdMenu1"));
        QVERIFY(zichtbaar(ScreenId::frmLijst));
        QCOMPARE(shared().txtLijst, QString("64"));
        QVERIFY(!scherm(ScreenId::frmMenu4)); // the menu was closed, not hidden
        QVERIFY(klik(ScreenId::frmLijst, "cmdEinde"));
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        QVERIFY(!scherm(ScreenId::frmLijst));
    }

    // Exercise → reading aid → glossary → help, and back out in reverse order:
    // every screen comes back as it was left.
    void deepestChainUnwindsToTheSameExercise() {
        auto& host = ScreenHost::instance();
        const QByteArray b = langeLijst();
        Map map(&b, true);
        Screen* oefening = host.open(ScreenId::frmKwis2);
        QVERIFY(oefening);
        const auto toestand = [](Screen* s) {
            QStringList t;
            for (auto* c : s->findChildren<Caption*>())
                t << c->objectName() + "=" + c->text() + (c->isVisible() ? "+" : "-");
            for (auto* c : s->findChildren<TextBox*>())
                t << c->objectName() + "=" + c->text();
            for (auto* c : s->findChildren<QAbstractButton*>())
                t << c->objectName() + (c->isVisible() ? "+" : "-");
            return t;
        };
        const QStringList voor = toestand(oefening);

        QVERIFY(klik(ScreenId::frmKwis2, "cmdZoeken"));
        Screen* leeshulp = scherm(ScreenId::frmKwis1b);
        QVERIFY(leeshulp && leeshulp->isVisible());
        QVERIFY(klik(ScreenId::frmKwis1b, "Command2")); // KLASSIEK
        const QStringList leeshulpVoor = toestand(leeshulp);

        QVERIFY(klik(ScreenId::frmKwis1b, "cmdLijst"));
        QCOMPARE(shared().txtLijst, QString("76"));
        QVERIFY(!leeshulp->isVisible());
        Screen* lijstScherm = scherm(ScreenId::frmLijst);
        QTest::keyClicks(zoek(), "ma");
        klikWoord("maat");
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));

        QVERIFY(klik(ScreenId::frmLijst, "cmdHelp"));
        QVERIFY(klik(ScreenId::frmHelp, "cmdEinde"));
        QCOMPARE(scherm(ScreenId::frmLijst), lijstScherm);
        QCOMPARE(zoek()->text(), QString("maat"));
        QVERIFY(zichtbaar("txtZoek1"));

        QVERIFY(klik(ScreenId::frmLijst, "cmdEinde"));
        QVERIFY(!scherm(ScreenId::frmLijst));
        QCOMPARE(scherm(ScreenId::frmKwis1b), leeshulp);
        QVERIFY(leeshulp->isVisible());
        QCOMPARE(toestand(leeshulp), leeshulpVoor);

        QVERIFY(klik(ScreenId::frmKwis1b, "cmdEinde"));
        QCOMPARE(scherm(ScreenId::frmKwis2), oefening);
        QVERIFY(oefening->isVisible());
        QCOMPARE(toestand(oefening), voor);
    }
};

QTEST_MAIN(GlossaryTest)
#include "test_glossary.moc"
