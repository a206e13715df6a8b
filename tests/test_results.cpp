// SPDX-License-Identifier: GPL-3.0-or-later
// The score registry and the results screen, reached the way a child reaches
// it: scores written by the exercises, then "Stoppen", Ja, Ja.
#include "results/scoreregistry.h"
#include "results/totalen.h"
#include "testkit.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <map>

using namespace testkit;

namespace {

using Scores = std::map<int, QString>; // slot → text written, in slot order

bool zichtbaarControl(const QString& name) {
    QWidget* w = control(ScreenId::frmScore, name);
    return w && w->isVisible();
}

// Leaves the program through the results: the results screen shows.
void naarResultaten(FakeDialogs& fake) {
    naarStartscherm();
    fake.antwoorden = {true, true};
    QVERIFY(klik(ScreenId::frmStart, "cmdEinde"));
    QVERIFY(zichtbaar(ScreenId::frmScore));
}

} // namespace

Q_DECLARE_METATYPE(Scores)

class ResultsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void init() { reset(); }

    void writingLoadsTheResultsScreenHidden() {
        QCOMPARE(ScoreRegistry::lees(3), QString("0"));
        QVERIFY(!scherm(ScreenId::frmScore));
        ScoreRegistry::schrijf(3, "8");
        Screen* score = scherm(ScreenId::frmScore);
        QVERIFY(score && !score->isVisible());
        QCOMPARE(ScoreRegistry::lees(3), QString("8"));
        QCOMPARE(ScoreRegistry::lees(4), QString("0"));
        // Further writes land in the same instance, the last one counts.
        ScoreRegistry::schrijf(3, "5");
        ScoreRegistry::schrijf(18, "10");
        QCOMPARE(scherm(ScreenId::frmScore), score);
        QCOMPARE(ScoreRegistry::lees(3), QString("5"));
        QCOMPARE(tekstVan(ScreenId::frmScore, "txt18"), QString("10"));
        for (int slot : {0, 19, -1})
            ScoreRegistry::schrijf(slot, "9"); // no such slot: ignored
    }

    void resultsBeforeShowing() {
        auto& fake = reset();
        ScoreRegistry::schrijf(1, "7");
        shared().txtNaam = "   ";
        naarResultaten(fake);
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtNaam3"), QString("   "));
        for (const char* zichtbaarNaam :
             {"imgKat", "cmdTotaal", "txtT1B", "txtT2B", "txtT3B", "Line3", "Line4", "Line6", "cmdEinde",
              "Label1", "Label18", "Label16", "Label25", "Label2"})
            QVERIFY2(zichtbaarControl(zichtbaarNaam), zichtbaarNaam);
        for (const char* verborgen :
             {"txt1", "txtT1", "lblR8", "lblR1", "Line26", "lblTip", "lblTT", "txtTT", "txtTT2", "Line27"})
            QVERIFY2(!zichtbaarControl(verborgen), verborgen);
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtT1B"), QString("0"));
        QCOMPARE(control(ScreenId::frmScore, "txt6")->toolTip(), QString("muziek : begrippen, geschiedenis"));
        QCOMPARE(control(ScreenId::frmScore, "txt11")->toolTip(), QString("nationale hymnes beluisteren"));
        QCOMPARE(control(ScreenId::frmScore, "txt12")->toolTip(), QString("de opbouw van een melodie"));
        QCOMPARE(control(ScreenId::frmScore, "lblR2")->toolTip(), QString("a of aa"));
        QVERIFY(control(ScreenId::frmScore, "lblR1")->toolTip().isEmpty());
        QCOMPARE(control(ScreenId::frmScore, "Label25")->toolTip(), QString("a of aa"));
    }

    void totalsAndAverage_data() {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>(
            "reeksen"); // LEZEN, LUISTEREN, KIJKEN: "total/max", total "-" when hidden
        QTest::addColumn<QString>("gemiddelde");
        QTest::addColumn<QList<int>>("getoond"); // slots shown

        const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
        QTest::newRow("worked example")
            << Scores{{1, "7"}, {6, "16"}, {15, "6"}, {7, "0"}} << nl << QStringList{"23/30", "-/0", "6/10"}
            << "7,2" << QList<int>{1, 6, 15};
        QTest::newRow("English number format")
            << Scores{{1, "7"}, {6, "16"}, {15, "6"}} << QLocale(QLocale::English)
            << QStringList{"23/30", "-/0", "6/10"} << "7.2" << QList<int>{1, 6, 15};
        QTest::newRow("only frmKwis7, 20")
            << Scores{{6, "20"}} << nl << QStringList{"20/20", "-/0", "-/0"} << "10" << QList<int>{6};
        QTest::newRow("three quarters")
            << Scores{{2, "7"}, {3, "8"}, {8, "8"}, {9, "8"}} << nl << QStringList{"15/20", "16/20", "-/0"}
            << "7,8" << QList<int>{2, 3, 8, 9};
        QTest::newRow("thirds") << Scores{{13, "7"}, {14, "7"}, {18, "8"}} << nl
                                << QStringList{"-/0", "-/0", "22/30"} << "7,3" << QList<int>{13, 14, 18};
        QTest::newRow("whole average has no decimals")
            << Scores{{12, "10"}, {17, "6"}} << nl << QStringList{"-/0", "10/10", "6/10"} << "8"
            << QList<int>{12, 17};
        // Done twice: the last score counts, a later 0 too.
        QTest::newRow("last score counts")
            << Scores{{4, "9"}, {5, "3"}} << nl << QStringList{"4/10", "-/0", "-/0"} << "4" << QList<int>{4};
        Scores alles;
        for (int s = 1; s <= 18; ++s)
            alles[s] = s == 6 ? "20" : "10";
        QList<int> alle;
        for (int s = 1; s <= 18; ++s)
            alle << s;
        QTest::newRow("everything right")
            << alles << nl << QStringList{"70/70", "60/60", "60/60"} << "10" << alle;
    }
    void totalsAndAverage() {
        QFETCH(Scores, scores);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, reeksen);
        QFETCH(QString, gemiddelde);
        QFETCH(QList<int>, getoond);
        QLocale::setDefault(locale);
        auto& fake = reset();
        for (const auto& [slot, tekst] : scores)
            ScoreRegistry::schrijf(slot, tekst);
        if (QTest::currentDataTag() == QLatin1String("last score counts")) {
            ScoreRegistry::schrijf(4, "4");
            ScoreRegistry::schrijf(5, "0");
        }
        naarResultaten(fake);
        QVERIFY(klik(ScreenId::frmScore, "cmdTotaal"));
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));

        QCOMPARE(fake.getoond.size(), size_t(2)); // only the two questions of Stoppen
        for (int r = 0; r < 3; ++r) {
            const QString t = QStringLiteral("txtT%1").arg(r + 1);
            const QString gezien =
                (zichtbaarControl(t) ? tekstVan(ScreenId::frmScore, t) : QStringLiteral("-")) + u'/' +
                tekstVan(ScreenId::frmScore, t + u'B');
            QCOMPARE(gezien, reeksen[r]);
            QVERIFY(zichtbaarControl(t + u'B'));
        }
        for (int s = 1; s <= 18; ++s)
            QCOMPARE(zichtbaarControl(QStringLiteral("txt%1").arg(s)), getoond.contains(s));
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtTT"), gemiddelde);
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtTT2"), QString("10"));
        for (const char* n :
             {"lblR1", "lblR6", "lblR8", "lblTip", "lblTT", "txtTT", "txtTT2", "Line27", "Line26"})
            QVERIFY2(zichtbaarControl(n), n);
        QVERIFY(!zichtbaarControl("imgKat"));
        QVERIFY(!zichtbaarControl("cmdTotaal"));
        QVERIFY(!control(ScreenId::frmScore, "cmdTotaal")->isEnabled());

        // Sluiten after the results: the end screen greets by name.
        QVERIFY(klik(ScreenId::frmScore, "cmdEinde"));
        QVERIFY(zichtbaar(ScreenId::frmEinde));
        QVERIFY(!scherm(ScreenId::frmScore));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmEinde));
        QCOMPARE(tekstVan(ScreenId::frmEinde, "txtNaam2"), QString("vriendje"));
    }

    void noScoreShowsTheMessageThenTheEndScreen() {
        auto& fake = reset();
        ScoreRegistry::schrijf(2, "0"); // left without a point: counts as nothing
        naarStartscherm();
        QTest::keyClicks(control(ScreenId::frmStart, "txtNaam"), "Noor");
        fake.antwoorden = {true, true};
        QVERIFY(klik(ScreenId::frmStart, "cmdEinde"));
        bool terwijlOpen = false;
        fake.bijOk = [&] {
            // While the message is up, the picture and the button are already gone.
            terwijlOpen = zichtbaar(ScreenId::frmScore) && !zichtbaarControl("imgKat") &&
                          !zichtbaarControl("cmdTotaal") && !scherm(ScreenId::frmEinde);
        };
        QVERIFY(klik(ScreenId::frmScore, "cmdTotaal"));
        QVERIFY(terwijlOpen);
        QCOMPARE(fake.getoond.size(), size_t(3));
        QCOMPARE(fake.getoond[2].jaNee, false);
        QCOMPARE(fake.getoond[2].titel, QString("Spijtig - berichtje"));
        QCOMPARE(fake.getoond[2].tekst, QString("Volgens mij heb je geen oefeningen gemaakt (of een oefening "
                                                "gemaakt maar geen punten behaald of op "
                                                "het startformulier vergeten je juiste klas / groep aan te "
                                                "duiden ?) en kunnen er dus ook geen "
                                                "resultaten getoond worden."));
        QVERIFY(!scherm(ScreenId::frmScore));
        QVERIFY(zichtbaar(ScreenId::frmEinde));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmEinde));
        QCOMPARE(tekstVan(ScreenId::frmEinde, "txtNaam2"), QString("Noor"));
        // Through the results the start screen was only hidden: the tune plays on.
        QVERIFY(scherm(ScreenId::frmStart) && !zichtbaar(ScreenId::frmStart));
    }

    void sluitenBeforeShowingGoesStraightToTheEnd() {
        auto& fake = reset();
        ScoreRegistry::schrijf(1, "9");
        naarResultaten(fake);
        QVERIFY(klik(ScreenId::frmScore, "cmdEinde"));
        QCOMPARE(fake.getoond.size(), size_t(2));
        QVERIFY(!scherm(ScreenId::frmScore));
        QVERIFY(zichtbaar(ScreenId::frmEinde));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmEinde));
        QCOMPARE(tekstVan(ScreenId::frmEinde, "txtNaam2"), QString("vriendje"));
    }

    void captionsFitTheirBoxes() {
        auto& fake = reset();
        naarResultaten(fake);
        QCOMPARE(control<Caption>(ScreenId::frmScore, "Label18")->lines(),
                 QStringList({"Dit zijn de resultaten", "die je behaalde :"}));
        for (Caption* c : scherm(ScreenId::frmScore)->findChildren<Caption*>()) {
            const QFontMetricsF fm(c->style().font());
            QVERIFY2(c->lines().size() * fm.lineSpacing() <= c->designRect().height(),
                     qPrintable(c->objectName()));
            for (const QString& l : c->lines())
                QVERIFY2(fm.horizontalAdvance(l) <= c->designRect().width(), qPrintable(c->objectName()));
        }
    }

    void wholeValues() {
        const std::pair<const char*, qint16> gevallen[] = {
            {"7", 7}, {"0", 0}, {"20", 20}, {"", 0}, {"7.9", 7}, {"-3", -3}, {"abc", 0}, {"99999", 32767}};
        for (const auto& [tekst, waarde] : gevallen)
            QCOMPARE(totalen::geheleWaarde(tekst), waarde);
    }
};

QTEST_MAIN(ResultsTest)
#include "test_results.moc"
