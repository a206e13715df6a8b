// SPDX-License-Identifier: GPL-3.0-or-later
// The random walk through every screen (tests/support/zwerver.h): a short run
// with a fixed seed, also under the sanitizers in CI. bench/bench_zwerver
// makes long walks with any seed.
#include "zwerver.h"
#include <QTest>

namespace {
constexpr quint32 kZaad = 13;
constexpr int kStappen = 3000;
} // namespace

class ZwerverTest : public QObject {
    Q_OBJECT
  private slots:
    // After every step one screen is in front, nothing is left of a closed
    // screen and every score is in range. The walk must also get everywhere,
    // so that a walker stuck on a few screens cannot pass unnoticed.
    void everyScreenInOneSoundState() {
        Zwerver z(kZaad);
        QVERIFY2(z.loop(kStappen), qPrintable(z.rapport()));
        QVERIFY2(z.nietBereikt().isEmpty(),
                 qPrintable(QStringLiteral("niet bereikt: ") + z.nietBereikt().join(u' ')));
        QVERIFY2(z.rondes() > 0, "the program never ended, so the walk never began again");
    }

    // The same seed makes the same walk, so a reported failure can be replayed.
    void sameSeedSameWalk() {
        auto wandeling = [](quint32 zaad) {
            Zwerver z(zaad);
            const bool goed = z.loop(400);
            QStringList spoor(z.laatsteActies().cbegin(), z.laatsteActies().cend());
            spoor << QString::number(z.gebeurtenissen()) << QString::number(goed);
            return spoor;
        };
        const QStringList eerste = wandeling(5);
        QCOMPARE(wandeling(5), eerste);
        QVERIFY(wandeling(6) != eerste);
    }
};

QTEST_MAIN(ZwerverTest)
#include "test_zwerver.moc"
