// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' own drawings keep their shape: a picture is stretched over its
// rectangle, so a drawing made in another shape than its place shows its
// children squashed or pulled wide. Every screen is opened as the program opens
// it, so a new screen or a new picture is checked without a change here.
#include "app/paths.h"
#include "app/widgets.h"
#include "quiz/questionfile.h"
#include "testkit.h"
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace testkit;

namespace {

// How much stretching may change a drawing's shape.
constexpr double kSpeling = 0.05;

// Pictures the question files name: those belong to the items, not to the screens.
QSet<QString> vraagbeelden() {
    static const QRegularExpression beeld(QStringLiteral("\\.(svg|png|gif|jpg)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QSet<QString> uit;
    for (const QString& naam :
         QDir(QStringLiteral("Data")).entryList({QStringLiteral("vragen*.txt")}, QDir::Files)) {
        const QString pad = paths::underCurrentDir(QStringLiteral("\\Data\\") + naam);
        for (int n = 1;; ++n) {
            const QuestionLine q = ReadQuestionLine(pad, n);
            if (!q.ok)
                break;
            for (int v = 0; v < q.size(); ++v)
                if (beeld.match(q.field(v)).hasMatch())
                    uit.insert(QFileInfo(q.field(v)).fileName());
        }
    }
    return uit;
}

} // namespace

class BeeldVormTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreensDrawingsHaveTheShapeOfTheirPlace() {
        const QSet<QString> vanVragen = vraagbeelden();
        QVERIFY(!vanVragen.isEmpty());
        QStringList fouten;
        int bekeken = 0;
        elkScherm([&](ScreenId id, Screen* s) {
            for (Picture* p : s->findChildren<Picture*>()) {
                const QString bron = p->source();
                // Notation pieces are parts of a staff, sized by its geometry (test_beeld_inhoud).
                if (bron.isEmpty() || vanVragen.contains(QFileInfo(bron).fileName()) ||
                    bron.contains(QStringLiteral("/noten/")))
                    continue;
                const QString waar = screenName(id) + u'.' + p->objectName() + u' ' + bron;
                QSize eigen = p->eigenMaat();
                // The two GIFs lie beside the program once installed; here they are in the content folder.
                if (eigen.isEmpty() && !bron.startsWith(u':'))
                    eigen = QImageReader(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(bron))
                                .size();
                const QRectF plaats = p->designRect();
                if (eigen.isEmpty() || plaats.isEmpty()) {
                    fouten << waar + QStringLiteral(": no size");
                    continue;
                }
                ++bekeken;
                const double rek =
                    (plaats.width() / plaats.height()) / (double(eigen.width()) / eigen.height());
                if (std::abs(rek - 1) > kSpeling)
                    fouten << QStringLiteral("%1: drawing %2×%3 in place %4×%5 stretches its shape %6×")
                                  .arg(waar)
                                  .arg(eigen.width())
                                  .arg(eigen.height())
                                  .arg(plaats.width())
                                  .arg(plaats.height())
                                  .arg(rek, 0, 'f', 2);
            }
        });
        for (const QString& f : fouten)
            qWarning("%s", qPrintable(f));
        QVERIFY2(fouten.isEmpty(),
                 qPrintable(QStringLiteral("%1 drawings out of shape (listed above)").arg(fouten.size())));
        QVERIFY(bekeken >= 20);
    }
};

QTEST_MAIN(BeeldVormTest)
#include "test_beeld_vorm.moc"
