// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The glossary file: one "word|meaning" per line, Windows-1252, CR LF, in the
// order the child sees the words. Nothing here knows about screens.
namespace woordenlijst {

struct Lijst {
    QStringList woorden;      // field 0 of every valid line, exactly as written
    QStringList betekenissen; // field 1 of the same line

    // How the reading went, for one message to the child or teacher.
    bool gevonden = true;       // false: the file is missing or cannot be read
    int overgeslagen = 0;       // empty lines and lines without "|"
    int eersteOvergeslagen = 0; // line number (from 1) of the first of them
};

// Windows-1252 to text: Latin-1 except the printable characters at 0x80–0x9F.
// The question files are read with it too.
QString vanWindows1252(const QByteArray& bytes);

// Splits file content into entries; lines end with CR LF (a lone LF is taken too).
Lijst ontleed(const QByteArray& inhoud);

// Reads the file at the given path.
Lijst lees(const QString& pad);

// The message to show after reading, or "" when all went well.
QString bericht(const Lijst& lijst, const QString& pad);

// Finds the first word, in list order, that begins with a typed text,
// regardless of case. Built once; each search is a scan of folded words.
class Zoeker {
  public:
    Zoeker() = default;
    explicit Zoeker(const QStringList& woorden);
    // Index of the first word that begins with `begin`, or -1.
    int eerste(const QString& begin) const;

  private:
    std::vector<QString> m_gevouwen;
};

} // namespace woordenlijst
