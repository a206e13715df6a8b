// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the real screens the way a child would.
#include "app/dialogs.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>

// Message boxes answered from a script; every box shown is logged.
class FakeDialogs : public Dialogs {
  public:
    struct Shown {
        QString titel, tekst;
        bool jaNee;
    };
    std::deque<bool> antwoorden; // answers for Yes/No boxes, in order (true = Ja)
    std::vector<Shown> getoond;
    std::function<void()> bijOk; // runs while an OK box is "open"

    bool jaNee(QWidget*, const QString& titel, const QString& tekst) override {
        getoond.push_back({titel, tekst, true});
        if (antwoorden.empty())
            return false;
        const bool a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    void ok(QWidget*, const QString& titel, const QString& tekst) override {
        getoond.push_back({titel, tekst, false});
        if (bijOk)
            bijOk();
    }
};

namespace testkit {

// Fresh program state: no screens, empty shared state, fake message boxes.
FakeDialogs& reset();
// Lets deferred deletions and queued events run.
void flush();

Screen* scherm(ScreenId id);
template <class W = QWidget> W* control(ScreenId id, const QString& name) {
    Screen* s = scherm(id);
    return s ? s->findChild<W*>(name) : nullptr;
}

// Clicks a control as a child would: refused (returns false) when the control
// or its screen is hidden or disabled.
[[nodiscard]] bool klik(ScreenId id, const QString& name);
[[nodiscard]] bool klik(QWidget* w);
// Fires a timer's tick now.
void tik(QTimer* t);
// True when the screen has a current instance that is visible.
bool zichtbaar(ScreenId id);
// Text of a label, button, text box or state holder.
QString tekstVan(ScreenId id, const QString& name);

// Opens a screen as the one before it would, with the start screen behind it.
Screen* open(ScreenId id);

// Runs start-up: splash, first tick, introduction, Verder: the start screen shows.
void naarStartscherm();

// Opens every screen that exists, each in a fresh program with the start screen
// loaded behind it as at run time, and hands it to `doe`; stops at the first
// failure. Returns how many screens were opened.
int elkScherm(const std::function<void(ScreenId, Screen*)>& doe);

} // namespace testkit
