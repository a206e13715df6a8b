// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// One line of a question file, split at every "|" into fields numbered from 0.
// Nothing is trimmed or changed in case; an empty line has no fields at all.
struct QuestionLine {
    QStringList fields;
    bool ok = false; // false: the line could not be read (see fout)
    QString fout;    // a clear Dutch message naming the file and the line

    int size() const { return int(fields.size()); }
    QString field(int i) const { return i >= 0 && i < fields.size() ? fields[i] : QString(); }
};

// Line n (counted from 1) of the file at path, decoded from Windows-1252.
// The file is opened and closed for every call. Never reads beyond what exists.
QuestionLine ReadQuestionLine(const QString& path, qint32 n);

// Like ReadQuestionLine, and fails (with a message) when the line has fewer
// than `velden` fields.
QuestionLine ReadQuestionLine(const QString& path, qint32 n, int velden);
