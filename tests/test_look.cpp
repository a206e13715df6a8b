// The common look on every screen: fonts, scaling, hit-testing, captions that
// fit their boxes and controls that a screen reader can name.
#define QTEST_QPA_MOUSE_HANDLING
#include "sound/muziek.h"
#include "benchkit.h"
#include "testkit.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryFile>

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
        QCOMPARE(QAccessible::queryAccessibleInterface(control(ScreenId::frmStart, "cmdUit"))->text(QAccessible::Name),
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
                         qPrintable(naam + "." + c->objectName() + QString(": %1 regels passen niet").arg(ls.size())));
            }
            for (QWidget* w : s->findChildren<QWidget*>()) {
                const bool bereikbaar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<Picture*>(w) ||
                                        qobject_cast<Caption*>(w);
                if (!bereikbaar || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
                if (auto* c = qobject_cast<Caption*>(w); c && c->text().isEmpty()) continue;
                QVERIFY2(!w->accessibleName().trimmed().isEmpty(),
                         qPrintable(naam + "." + w->objectName() + " heeft geen toegankelijke naam"));
            }
        });
        QCOMPARE(geopend, kScreenCount);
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
