// SPDX-License-Identifier: GPL-3.0-or-later
// Under a Wayland compositor the program cannot place its windows: every
// screen but the splash must still be given the whole output, the splash its
// own small size. Run by wayland.sh inside a headless compositor.
#include "testkit.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// A picture of the whole output through the compositor, or a null image.
QImage schermafdruk(const QString& naam) {
    const QString map = qEnvironmentVariable("SCHERMAFDRUK_MAP");
    if (map.isEmpty())
        return {};
    QDir d(map);
    for (const QString& oud : d.entryList({QStringLiteral("wayland-screenshot*.png")}))
        d.remove(oud);
    QProcess p;
    p.setWorkingDirectory(map);
    p.start(QStringLiteral("weston-screenshooter"), {});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    const QStringList nieuw = d.entryList({QStringLiteral("wayland-screenshot*.png")});
    if (nieuw.isEmpty())
        return {};
    d.remove(naam + QStringLiteral(".png"));
    d.rename(nieuw.first(), naam + QStringLiteral(".png"));
    return QImage(d.filePath(naam + QStringLiteral(".png")));
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor (see wayland.sh)");
    }

    void everyScreenCoversTheOutput_data() {
        QTest::addColumn<int>("id");
        for (int i = 0; i < kScreenCount; ++i)
            QTest::newRow(qPrintable(screenName(ScreenId(i)))) << i;
    }
    void everyScreenCoversTheOutput() {
        QFETCH(int, id);
        testkit::reset();
        if (!ScreenHost::instance().isAvailable(ScreenId(id)))
            QSKIP("not in this build");
        Screen* s = ScreenHost::instance().open(ScreenId(id));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        const QSize uitvoer = s->screen()->size();
        const bool splash = s->designSize() != QSizeF(800, 600);
        const QSize verwacht = splash ? s->designSize().toSize() : uitvoer;
        // The compositor answers with a configure of its own; wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(s->windowHandle()->size(), verwacht, 5000);
        QCOMPARE(s->size(), verwacht);
        if (!splash)
            QVERIFY(s->windowHandle()->windowStates() & Qt::WindowFullScreen);
        std::printf("%s: %dx%d on an output of %dx%d\n", qPrintable(s->objectName()), s->width(), s->height(),
                    uitvoer.width(), uitvoer.height());
        // What the compositor shows: the screen's colour in every corner of
        // the output for a full screen, the desktop around the splash.
        if (s->objectName() == QLatin1String("frmStart") || splash) {
            const QColor grond = s->palette().color(QPalette::Window);
            auto hoekenInKleur = [&](const QImage& b) {
                const int r = b.width() - 3, o = b.height() - 3;
                return b.pixelColor(2, 2) == grond && b.pixelColor(r, 2) == grond &&
                       b.pixelColor(2, o) == grond && b.pixelColor(r, o) == grond;
            };
            QImage beeld;
            // The compositor shows what the program has drawn: try until it is
            // there, a few seconds at most.
            for (int poging = 0; poging < 15; ++poging) {
                QTest::qWait(200);
                beeld = schermafdruk(s->objectName());
                if (beeld.isNull())
                    QSKIP("no screenshot: weston-screenshooter did not work here");
                if (hoekenInKleur(beeld) != splash)
                    break;
            }
            QCOMPARE(beeld.size(), uitvoer);
            QCOMPARE(hoekenInKleur(beeld), !splash);
        }
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_schermen.moc"
