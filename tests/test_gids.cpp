// SPDX-License-Identifier: GPL-3.0-or-later
// The listening guide: five screens in a row, and the glossary detour from step 2.
#include "app/widgets.h"
#include "testkit.h"
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace testkit;

namespace {

// Every line of the text is one line on the screen: the texts have fixed line breaks.
QStringList afgebrokenRegels(TextBox* t) {
    QStringList fout;
    auto* layout = t->document()->documentLayout();
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b);
        if (b.lineCount() > 1)
            fout << b.text();
    }
    return fout;
}

} // namespace

class GidsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { reset(); }

    void fiveStepsInOrderBackToANewMenu() {
        auto& host = ScreenHost::instance();
        host.open(ScreenId::frmMenu4);
        QVERIFY(klik(ScreenId::frmMenu4, "Command1"));
        QVERIFY(!scherm(ScreenId::frmMenu4));
        struct Stap {
            ScreenId id;
            QString eersteRegel, knop;
            bool woordenlijst;
        };
        const Stap stappen[] = {
            {ScreenId::frmLuisteren1, "Zoek je een manier om muziek te beluisteren en ze ook te begrijpen ?",
             "&Verder", false},
            {ScreenId::frmLuisteren2, "STAP 1 - MUZIEK BELEVEN.. ", "&Verder", false},
            {ScreenId::frmLuisteren3, "STAP 2 - MUZIEK ANALYSEREN. ", "&Verder", true},
            {ScreenId::frmLuisteren4, "STAP 3 - KENNIS / INFORMATIE VERZAMELEN. ", "&Verder", false},
            {ScreenId::frmLuisteren5, "STAP 5 - MUZIEK BEGRIJPEN EN BESCHRIJVEN.", "&Sluiten", false},
        };
        for (const Stap& s : stappen) {
            QVERIFY2(zichtbaar(s.id), qPrintable(screenName(s.id)));
            QCOMPARE(tekstVan(s.id, "Label2"),
                     QString("JUIST MUZIEK BELUISTEREN : JE LEERT HET IN 5 STAPPEN !"));
            auto* tekst = control<TextBox>(s.id, "Text1");
            QCOMPARE(tekst->text().section('\n', 0, 0), s.eersteRegel);
            QVERIFY(tekst->isReadOnly());
            QCOMPARE(afgebrokenRegels(tekst), QStringList());
            QVERIFY(!control<Picture>(s.id, "Image2")->isEmpty());
            QCOMPARE(bool(control(s.id, "cmdLijst")), s.woordenlijst);
            QCOMPARE(tekstVan(s.id, "cmdEinde"), s.knop);
            QVERIFY(klik(s.id, "cmdEinde"));
            QVERIFY(!scherm(s.id)); // closed: a later visit starts afresh
        }
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        QCOMPARE(host.eenform(), scherm(ScreenId::frmMenu4));
    }

    void glossaryFromStepTwoReturnsToTheSameScrollPosition() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("Data");
        {
            QFile f(dir.path() + "/Data/Lijst.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ritme|het patroon van lange en korte tonen\r\ntempo|hoe snel de muziek gaat\r\n");
        }
        const QString oud = QDir::currentPath();
        QDir::setCurrent(dir.path());
        auto terug = qScopeGuard([&] { QDir::setCurrent(oud); });

        Screen* stap = ScreenHost::instance().open(ScreenId::frmLuisteren3);
        auto* tekst = control<TextBox>(ScreenId::frmLuisteren3, "Text1");
        QVERIFY(tekst->verticalScrollBar()->maximum() > 10);
        tekst->verticalScrollBar()->setValue(9);

        QVERIFY(klik(ScreenId::frmLuisteren3, "cmdLijst"));
        QCOMPARE(shared().txtLijst, QString("75"));
        QVERIFY(zichtbaar(ScreenId::frmLijst));
        QVERIFY(!stap->isVisible());
        auto* lijst = control<QListView>(ScreenId::frmLijst, "lstZoek");
        const QModelIndex tempo = lijst->model()->index(1, 0);
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(tempo).center());
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
        QCOMPARE(tekstVan(ScreenId::frmLijst, "txtZoek1"), QString("hoe snel de muziek gaat"));
        QVERIFY(klik(ScreenId::frmLijst, "cmdHelp"));
        QVERIFY(klik(ScreenId::frmHelp, "cmdEinde"));
        QVERIFY(klik(ScreenId::frmLijst, "cmdEinde"));

        QVERIFY(!scherm(ScreenId::frmLijst));
        QCOMPARE(scherm(ScreenId::frmLuisteren3), stap);
        QVERIFY(stap->isVisible());
        QCOMPARE(tekst->verticalScrollBar()->value(), 9);
    }
};

QTEST_MAIN(GidsTest)
#include "test_gids.moc"
