// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// Modal message boxes, behind an interface so that tests can answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Yes/No box without icon, buttons captioned "Ja" and "Nee". True on "Ja".
    virtual bool jaNee(QWidget* parent, const QString& titel, const QString& tekst) = 0;
    // A box with only OK.
    virtual void ok(QWidget* parent, const QString& titel, const QString& tekst) = 0;
};

Dialogs& dialogs();
// Replaces the message boxes (nullptr: the real ones again).
void setDialogs(Dialogs* d);

// Title of a message box that has none of its own: the program's title.
QString programmaTitel();
