// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Every screen of the program. Names are the screens' own names.
enum class ScreenId {
    frmIntro,
    frmInleiding,
    frmStart,
    frmEinde,
    frmMenu4,
    frmInfo,
    frmInfo2,
    frmGebruik,
    frmLijst,
    frmHelp,
    frmLuisteren1,
    frmLuisteren2,
    frmLuisteren3,
    frmLuisteren4,
    frmLuisteren5,
    frmKwis1,
    frmKwis1b,
    frmKwis2,
    frmKwis3,
    frmKwis4,
    frmKwis5,
    frmKwis6,
    frmKwis7,
    frmKwis8,
    frmKwis9,
    frmKwis10,
    frmKwis11,
    frmKwis12,
    frmKwis13,
    frmKwis14,
    frmKwis15,
    frmKwis16,
    frmKwis17,
    frmKwis18,
    frmKwis19,
    frmScore,
    Count
};

constexpr int kScreenCount = static_cast<int>(ScreenId::Count);
static_assert(kScreenCount == 36);

QString screenName(ScreenId id);
