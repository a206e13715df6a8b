// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The state every screen shares: the child's name, the music switch and the
// return markers. Markers are compared as exact text and never cleared.
struct SharedState {
    QString txtNaam;   // the name as typed on the start screen (at most 15 characters)
    QString txtMuziek; // "1" background music on, "2" off
    QString txtKwis;   // which reading exercise opened the reading aid: "1".."6"
    QString txtLijst;  // which screen opened the glossary: "64", "75", "76"
    QString txtInfo;   // which screen opened the information screen: "1", "8"
    QString txtHelp;   // "1": the glossary opened its help

    // The name where it is shown: as typed, or "vriendje" when nothing was typed.
    QString naamVoorWeergave() const { return txtNaam.isEmpty() ? QStringLiteral("vriendje") : txtNaam; }
};

// The one shared state of this run of the program.
SharedState& shared();
