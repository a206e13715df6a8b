// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random walk through the whole program, as a restless child would make it.
#include "app/dialogs.h"
#include "app/screenid.h"
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <set>

class QTimer;
class QWidget;
class QWindow;
class Screen;

// With a fixed seed the walker clicks, drags and types on the visible, enabled
// controls of whatever screen is in front (clicks as the window system brings
// them: a double click or a burst of quick clicks all queued for the window in
// front before the program handles the first, so the later ones may reach a
// window that the first one hid), fires that screen's timers instead
// of waiting for them and answers every message box at random. When the
// program ends, the walk starts again at the splash. After every step it
// checks that the program is in one sound state:
//   - exactly one screen is visible (message boxes are answered within the
//     step that shows them, so none is in front between steps);
//   - every live screen instance is the current one of its screen: nothing is
//     left of a closed or replaced instance, and nothing at all after the end;
//   - every score lies within its exercise's range, on the exercise screens,
//     in the score registry and in the totals of the results screen.
// A seed replays the same walk: timers fire only when the walker says so.
// With SONORIJN_ZWERVER_SPOOR set, every action is printed as it happens (for
// a walk that hangs instead of failing).
class Zwerver {
  public:
    explicit Zwerver(quint32 zaad);
    ~Zwerver();
    Zwerver(const Zwerver&) = delete;
    Zwerver& operator=(const Zwerver&) = delete;

    // Takes `stappen` steps (more from where the last call stopped); false at
    // the first broken rule (see rapport()).
    bool loop(int stappen);
    // Ends the program between two steps, as its own end does, and starts it
    // again at the splash (where a benchmark compares the memory of rounds).
    bool herstart();

    // The seed, the step, the broken rule and the last actions, for a report.
    QString rapport() const;

    quint32 zaad() const { return m_zaad; }
    int stappen() const { return m_stap; }
    qint64 gebeurtenissen() const { return m_gebeurtenissen; }      // input events delivered
    int berichten() const { return m_berichten; }                   // message boxes answered
    int rondes() const { return m_rondes; }                         // times the program ended
    const std::set<ScreenId>& bereikt() const { return m_bereikt; } // screens seen in front
    QStringList nietBereikt() const;
    const std::deque<QString>& laatsteActies() const { return m_acties; }

  private:
    class Berichten;
    struct Kandidaat {
        QWidget* w;
        int gewicht;
    };

    void begin();
    bool stap();
    bool opnieuw();
    bool controleer();
    bool fout(const QString& wat);
    void log(const QString& actie);

    // Choices, all drawn from the seed.
    quint32 getal();
    int kies(int n) { return int(getal() % quint32(n)); }
    bool kans(int procent) { return kies(100) < procent; }
    QWidget* kiesGewogen(const std::vector<Kandidaat>& k);
    QPoint puntIn(const QWidget* w);

    // The actions.
    void klik(Screen* s);
    void sleep(Screen* s);
    void typ(Screen* s);
    void toets(Screen* s);
    void sneltoets(Screen* s);
    void tik(Screen* s);
    void menu();

    void muis(QEvent::Type soort, Qt::MouseButton knop, QPoint globaal);
    void zetKlaar(QWindow* venster, QEvent::Type soort, Qt::MouseButton knop, QPoint globaal, int na);
    void klikOp(Qt::MouseButton knop, QPoint globaal, bool dubbel = false);
    void binnenActie();
    void wapenTimers(Screen* s);

    quint32 m_zaad;
    quint64 m_toestand;
    int m_stap = 0;
    qint64 m_gebeurtenissen = 0;
    int m_berichten = 0;
    int m_rondes = 0;
    bool m_einde = false;
    QString m_fout;
    std::set<ScreenId> m_bereikt;
    std::deque<QString> m_acties;
    Berichten* m_dialogs;
    // Fires when an action runs an event loop of its own (a context menu
    // that waits for its choice): the walker then makes that choice.
    QTimer* m_binnen;
    bool m_inActie = false;
    // The pointer: buttons held and the clock of its events (milliseconds).
    Qt::MouseButtons m_knoppen;
    qint64 m_tijd = 0;
    bool m_dubbel = false;
};
