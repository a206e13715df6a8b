// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// One of the two invisible players of the start screen.
// Setting a file name stops the player and leaves it Stopped at the start of
// the file; Play plays it `playCount` times in a row and then stops by itself;
// Silence stops it, so that a later Play sounds again.
class MediaPlayer {
  public:
    enum State { Stopped = 0, Paused = 1, Playing = 2, Opening = 3 };
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    virtual void play() = 0;
    virtual void silence() = 0;
    virtual int playState() const = 0;
    virtual int playCount() const = 0;
    virtual int volume() const = 0; // hundredths of a decibel, 0 = full
};
