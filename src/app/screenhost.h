// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/screen.h"
#include "app/screenid.h"
#include "app/sharedstate.h"
#include <QPointer>
#include <array>
#include <functional>
#include <initializer_list>

// Creates, shows, hides and closes the screens. Each screen has at most one
// current instance: the one most recently created for it, until it is closed.
class ScreenHost {
  public:
    using Factory = std::function<Screen*()>;

    static ScreenHost& instance();

    // Screens register themselves once, from their own source file.
    static bool registerFactory(ScreenId id, Factory f);
    bool isAvailable(ScreenId id) const;

    // A new instance becomes current and Eenform; its formLoad runs before it is shown.
    Screen* open(ScreenId id);
    // Shows the current instance as it was left (no code of the screen runs);
    // without one, creates, loads and shows one without touching Eenform.
    Screen* show(ScreenId id);
    // Shows the current instance and records it as Eenform.
    Screen* showAsEenform(ScreenId id);
    void hide(Screen* s);
    // Destroys the instance; its screen then has no current instance.
    void close(Screen* s);
    // Creates the current instance and runs its formLoad without showing it.
    Screen* loadHidden(ScreenId id);
    // Ends the program at once: every screen goes, no screen code runs any more.
    void end();

    // Return by marker. The opener opens the sub-screen, writes its own value
    // into the marker field that the sub-screen reads, and hides itself (or
    // closes, when it is to be created afresh on the way back).
    enum class Opener { Verbergen, Sluiten };
    Screen* openSub(Screen* opener, ScreenId sub, QString SharedState::*marker, const QString& waarde,
                    Opener daarna = Opener::Verbergen);
    // The sub-screen's exit: every route whose value equals the marker (each an
    // exact, independent test) shows its screen by name; then the sub-screen closes.
    struct Route {
        const char* waarde;
        ScreenId scherm;
    };
    void keerTerug(Screen* sub, QString SharedState::*marker, std::initializer_list<Route> routes);

    Screen* current(ScreenId id) const;
    template <class T> T* currentAs(ScreenId id) const { return qobject_cast<T*>(current(id)); }

    // The start screen's reference to the screen most recently opened by navigation.
    Screen* eenform() const { return m_eenform; }
    void setEenform(Screen* s) { m_eenform = s; }

    // Input goes only to the screen on view: the one most recently shown, while
    // it is visible. Everything else a screen gets from the mouse or keyboard
    // (a click queued before it went, an access key, a drag) does nothing, and
    // for the system's double-click interval after coming on view a screen takes
    // no presses, so the second click of the double click that opened it never
    // lands on its buttons. Keys are not delayed.
    Screen* opZicht() const;
    bool neemtInvoer(const Screen* s) const { return s && s == opZicht(); }
    // When the screen on view came on view, by the host's clock (milliseconds).
    qint64 opZichtSinds() const { return m_opZichtSinds; }
    // The clock of that quiet time; tests set their own. Empty: a monotonic clock.
    using Klok = std::function<qint64()>;
    void setKlok(Klok k) { m_klok = std::move(k); }
    // For programs that click at machine speed (tests, benchmarks): a clock that
    // moves on a second at every reading, so no click falls in a quiet time.
    static Klok vlotteKlok();
    qint64 nu() const;

    bool hasEnded() const { return m_ended; }
    // What end() does after the screens are gone; by default it leaves the event loop.
    void setEndAction(std::function<void()> f) { m_endAction = std::move(f); }
    // Called after a screen is put on the display (start-up checks of an installed program).
    void setShownAction(std::function<void(Screen*)> f) { m_shownAction = std::move(f); }
    // Back to the state before start-up (used between tests).
    void reset();
    // On the offscreen platform windows paint into the heap, and the heap keeps
    // blocks up to a full-screen paint buffer for the next screen (page faults
    // are slow on the test machines). A measurement of the program's memory
    // turns that off before the first screen, to see the heap as the program
    // has it on a display.
    void setVerfbuffersInHeap(bool aan) { m_verfbuffersInHeap = aan; }

  private:
    ScreenHost() = default;
    class Invoerpoort;
    friend class Invoerpoort;
    Screen* create(ScreenId id);
    void present(Screen* s);
    void geefVrijGeheugenTerug();

    std::array<QPointer<Screen>, kScreenCount> m_current{};
    QPointer<Screen> m_eenform;
    // A screen whose open() has not returned yet: opening it again within that
    // same hand-over (from a message box's event loop, say) gives that instance.
    std::array<QPointer<Screen>, kScreenCount> m_wordtGeopend{};
    QPointer<Screen> m_opZicht;
    qint64 m_opZichtSinds = 0;
    Klok m_klok;
    bool m_ended = false;
    bool m_verfbuffersInHeap = true;
    bool m_heapHoudtVerfbuffers = false;
    std::function<void()> m_endAction;
    std::function<void(Screen*)> m_shownAction;
};

// Registers a screen class with the host: SONORIJN_SCREEN(frmStart, StartScreen)
#define SONORIJN_SCREEN(ID, CLASS)                                                                           \
    namespace {                                                                                              \
    const bool registered_##ID = ScreenHost::registerFactory(ScreenId::ID, [] { return new CLASS(); });      \
    }
