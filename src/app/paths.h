// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Data and sounds live under the current directory, the two decoration
// pictures under the program's own folder. Literals are written with "\"
// as separator and converted here.
namespace paths {
QString underCurrentDir(const QString& literal); // e.g. "\\Data\\vragen1.txt"
QString underProgramDir(const QString& literal); // e.g. "\\Beeld\\kat1.gif"; installed: the content's
QString native(const QString& literal);          // "\" → "/"

// A picture named in a question file: used as stored, so a relative name is
// found under the current directory and an absolute one is used unchanged.
// Teachers edit those files by hand, so "\" and "/" are both separators.
QString vraagBeeld(const QString& veld);

// At start-up: when the current directory holds no content (a Data folder
// with the glossary or a question file), change to the content folder next to
// the program, or the installed one (../share/sonorijn from bin/). Returns
// false when none exists.
bool vindInhoud();
} // namespace paths
