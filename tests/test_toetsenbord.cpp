// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard: Tab, Shift+Tab, Space, Enter and Escape only.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/widgets.h"
#include "results/scoreregistry.h"
#include "testkit.h"
#include <QAccessible>
#include <QApplication>

using namespace testkit;

namespace {

QWidget* focus() {
    return QApplication::focusWidget();
}

void toets(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), mod);
    flush();
}

// Tab until w has the focus; false when it cannot be reached that way.
[[nodiscard]] bool tabNaar(QWidget* w) {
    for (int i = 0; i < 80 && focus() != w; ++i)
        toets(Qt::Key_Tab);
    return w && focus() == w;
}

void typ(const QString& tekst) {
    for (QChar c : tekst)
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
}

Screen* voorste() {
    for (int i = 0; i < kScreenCount; ++i)
        if (zichtbaar(ScreenId(i)))
            return scherm(ScreenId(i));
    return nullptr;
}

bool isAntwoord(QWidget* w) {
    if (auto* c = qobject_cast<Caption*>(w))
        return c->isKlikbaar();
    if (auto* p = qobject_cast<Picture*>(w))
        return p->isKlikbaar();
    return false;
}

// The matching exercise by keyboard: term n picked up, placed on definition m.
void plaatsMetToetsen(int n, int m) {
    QVERIFY(tabNaar(control(ScreenId::frmKwis7, QStringLiteral("lbl%1").arg(n))));
    toets(Qt::Key_Space);
    QVERIFY(tabNaar(control(ScreenId::frmKwis7, QStringLiteral("lbl%1A").arg(m))));
    toets(Qt::Key_Return);
}

// One exercise screen to the end of its round, then on with its exit button.
void speel(Screen* s) {
    const ScreenId id = s->screenId();
    if (id == ScreenId::frmKwis7) {
        for (int n = 1; n <= 10; ++n)
            plaatsMetToetsen(n, n);
        QCOMPARE(tekstVan(id, "lblScore"), QString("20"));
    } else {
        auto* nogEens = control(id, "cmdNogEens");
        auto* vak = control<LineBox>(id, "txtAntwoord");
        for (int item = 0; item < 40 && !nogEens->isVisible(); ++item) {
            if (vak && vak->isVisible()) {
                // The note screens: the typed names, then JUIST ?, then VOLGENDE.
                QVERIFY(tabNaar(vak));
                typ(tekstVan(id, "txtVraag2"));
                QVERIFY(tabNaar(control(id, "cmdControle")));
                toets(Qt::Key_Space);
                QVERIFY(tabNaar(control(id, "cmdVolgende")));
            } else {
                // The right answer: the box or picture of the number txtVraag2 holds.
                const QString juist = tekstVan(id, "txtVraag2");
                QWidget* doel = nullptr;
                for (const QString& naam :
                     {QStringLiteral("lblAntwoord") + juist, QStringLiteral("img") + juist})
                    if (auto* w = control(id, naam); w && w->isVisible() && isAntwoord(w))
                        doel = w;
                QVERIFY2(tabNaar(doel), qPrintable(screenName(id) + " " + juist));
                toets(Qt::Key_Space);
                // Answered by keyboard, the focus waits on VOLGENDE.
                QCOMPARE(focus(), control(id, "cmdVolgende"));
            }
            toets(Qt::Key_Return);
        }
        QVERIFY2(nogEens->isVisible(), qPrintable(screenName(id)));
    }
    QVERIFY(tabNaar(control(id, "cmdVerder")));
    toets(Qt::Key_Return);
}

} // namespace

class ToetsenbordTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { reset(); }

    void fromTheStartScreenThroughAllSeriesToTheResults() {
        auto& fake = reset();
        naarStartscherm();
        QVERIFY(QTest::qWaitForWindowActive(scherm(ScreenId::frmStart)));
        typ(QStringLiteral("Sanne"));
        QVERIFY(tabNaar(control(ScreenId::frmStart, "cmdMenu4")));
        toets(Qt::Key_Space);
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        QVERIFY(tabNaar(control(ScreenId::frmMenu4, "cmdMenu2")));
        toets(Qt::Key_Return);

        for (const char* serie : {"cmdMenu1", "Command1", "cmdMenu2"}) {
            QVERIFY(zichtbaar(ScreenId::frmKwis1));
            QVERIFY(tabNaar(control(ScreenId::frmKwis1, serie)));
            toets(Qt::Key_Return);
            for (int n = 0; n < 7 && !zichtbaar(ScreenId::frmKwis1); ++n) {
                Screen* s = voorste();
                QVERIFY(s);
                QVERIFY(QTest::qWaitForWindowActive(s));
                speel(s);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Back to the start screen, then out with the results.
        QVERIFY(zichtbaar(ScreenId::frmKwis1));
        QVERIFY(tabNaar(control(ScreenId::frmKwis1, "cmdEinde")));
        toets(Qt::Key_Space);
        QVERIFY(zichtbaar(ScreenId::frmMenu4));
        QVERIFY(tabNaar(control(ScreenId::frmMenu4, "cmdEinde")));
        toets(Qt::Key_Return);
        QVERIFY(zichtbaar(ScreenId::frmStart));
        fake.antwoorden = {true, true};
        QVERIFY(tabNaar(control(ScreenId::frmStart, "cmdEinde")));
        toets(Qt::Key_Return);
        QVERIFY(zichtbaar(ScreenId::frmScore));
        QCOMPARE(tekstVan(ScreenId::frmScore, "txtNaam3"), QString("Sanne"));
        // Every right answer counted: each slot holds its exercise's maximum.
        for (int slot = 1; slot <= 18; ++slot)
            QVERIFY2(ScoreRegistry::lees(slot).toInt() == ScoreRegistry::maximum(slot),
                     qPrintable(QString::number(slot)));
    }

    // A read-only question takes no focus by Tab: where it stands first, nothing
    // has the focus at the start and the first Tab lands on the first answer.
    // A read-only text that scrolls keeps the focus, so that keys scroll it.
    void eersteTab_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("begin"); // "" : the screen itself, no ring
        QTest::addColumn<QString>("naTab");
        QTest::newRow("frmKwis2") << ScreenId::frmKwis2 << ""
                                  << "lblAntwoord1";
        QTest::newRow("frmKwis13") << ScreenId::frmKwis13 << ""
                                   << "lblAntwoord1";
        QTest::newRow("frmKwis14") << ScreenId::frmKwis14 << ""
                                   << "lblAntwoord1";
        QTest::newRow("frmKwis16, box 2 on top") << ScreenId::frmKwis16 << ""
                                                 << "lblAntwoord2";
        QTest::newRow("frmGebruik") << ScreenId::frmGebruik << "Text2"
                                    << "cmdSluit";
    }
    void eersteTab() {
        QFETCH(ScreenId, id);
        QFETCH(QString, begin);
        QFETCH(QString, naTab);
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        Screen* s = host.open(id);
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(focus(), begin.isEmpty() ? s : control(id, begin));
        toets(Qt::Key_Tab);
        QCOMPARE(focus(), control(id, naTab));
        // And back: Shift+Tab does not stop on the question.
        toets(Qt::Key_Backtab);
        QVERIFY(focus() != control(id, "txtVraag"));
    }

    // A screen reader meets a picture answer by its caption when the focus ring
    // reaches it, and after the judgement the verdict on the face that shows it
    // (announced there; the offscreen platform has no reader to hear it).
    void screenReadersMeetTheCaptionsAndTheVerdict() {
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        const ScreenId id = ScreenId::frmKwis10;
        QVERIFY(QTest::qWaitForWindowActive(host.open(id)));
        auto naam = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(tabNaar(control(id, QStringLiteral("img%1").arg(n))));
            QCOMPARE(naam(focus()), tekstVan(id, QStringLiteral("lblAntwoord%1").arg(n)));
        }
        const QString oordeel = tekstVan(id, "txtVraag2") == "4" ? "Prima ! Je antwoord was juist :"
                                                                 : "Sorry ! Het juiste antwoord was :";
        toets(Qt::Key_Space);
        QCOMPARE(naam(control(id, "imgImage")), oordeel);
        QCOMPARE(naam(control(id, "txtAntwoord2")), oordeel);
    }
};

QTEST_MAIN(ToetsenbordTest)
#include "test_toetsenbord.moc"
