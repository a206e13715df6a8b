// SPDX-License-Identifier: GPL-3.0-or-later
// Developer tool: renders one screen at a display size into a PNG (on a real
// X display with QT_QPA_PLATFORM=xcb).
//   toon_scherm <frmNaam> <breedte>x<hoogte> <uit.png> [klik1 klik2 ...]
// Each extra argument is the object name of a control of that screen to click
// first, or "tab" (one Tab key: the focus ring moves on), or "bericht:TITEL:TEKST"
// (a real message box over the screen, drawn into the picture as well).
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/voorlezen.h"
#include "benchkit.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {
using benchkit::StilleDialogs;
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "gebruik: toon_scherm <frmNaam> <BxH> <uit.png> [control ...]\n");
        return 2;
    }
    const QStringList size = QString::fromLatin1(argv[2]).split(u'x');
    // QT_QPA_PLATFORM=xcb: on a real X display (Xvfb with a window manager,
    // whose size then counts), photographed as the display shows it.
    const bool x11 = qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, size.value(0).toInt(), size.value(1).toInt(), x11);
    QApplication app(argc, argv);
    QApplication::setFont(arial(pointsToPixels(9.75)));
    paths::vindInhoud();
    StilleDialogs stil;
    setDialogs(&stil);

    ScreenId id = ScreenId::Count;
    for (int i = 0; i < kScreenCount; ++i)
        if (screenName(ScreenId(i)) == QLatin1String(argv[1]))
            id = ScreenId(i);
    if (id == ScreenId::Count) {
        std::fprintf(stderr, "onbekend scherm %s\n", argv[1]);
        return 2;
    }
    // The speaker button shows only once the speech module was found, as in the program.
    voorlezen::start();
    for (int i = 0; i < 300 && !voorlezen::beschikbaar() && voorlezen::waaromNiet().isEmpty(); ++i)
        QThread::msleep(10);
    auto& host = ScreenHost::instance();
    if (id != ScreenId::frmStart && id != ScreenId::frmIntro)
        host.loadHidden(ScreenId::frmStart);
    Screen* s = host.open(id);
    if (!s) {
        std::fprintf(stderr, "scherm %s bestaat nog niet\n", argv[1]);
        return 1;
    }
    if (x11) {
        // The window manager activates the window, and with it the first focus.
        (void)QTest::qWaitForWindowActive(s);
        QTest::qWait(300);
    }
    QString bericht;
    for (int i = 4; i < argc; ++i) {
        Screen* cur = host.eenform() ? host.eenform() : s;
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("tab")) {
            QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : cur;
            QTest::keyClick(doel, Qt::Key_Tab);
            QCoreApplication::processEvents();
            continue;
        }
        if (arg.startsWith(QLatin1String("bericht:"))) {
            bericht = arg.mid(8);
            continue;
        }
        QWidget* w = cur->findChild<QWidget*>(QString::fromLatin1(argv[i]));
        if (!w) {
            std::fprintf(stderr, "geen control %s\n", argv[i]);
            continue;
        }
        // A screen takes no click as soon as it comes on view (a double click
        // would reach it): wait as a child would.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    Screen* shown = host.eenform() ? host.eenform() : s;
    if (x11)
        QTest::qWait(300);
    QPixmap shot = x11 ? shown->screen()->grabWindow(0) : shown->grab();
    if (!bericht.isEmpty()) {
        // The box is a window of its own: drawn onto the screen's picture where it stands.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            QCoreApplication::processEvents();
            QPainter p(&shot);
            p.drawPixmap(box->geometry().topLeft() - shown->geometry().topLeft(), box->grab());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        setDialogs(nullptr);
        const int d = bericht.indexOf(u':');
        dialogs().jaNee(shown, bericht.left(d),
                        bericht.mid(d + 1).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    if (!shot.save(QString::fromLocal8Bit(argv[3])))
        return 1;
    return 0;
}
