// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound module's locks, annotated for clang's thread-safety analysis
// (-Wthread-safety); on other compilers the annotations are empty.
#include <mutex>

#if defined(__clang__)
#define TS_ATTR(x) __attribute__((x))
#else
#define TS_ATTR(x)
#endif
#define TS_CAPABILITY(x) TS_ATTR(capability(x))
#define TS_SCOPED TS_ATTR(scoped_lockable)
#define TS_GUARDED_BY(x) TS_ATTR(guarded_by(x))
#define TS_PT_GUARDED_BY(x) TS_ATTR(pt_guarded_by(x))
#define TS_REQUIRES(...) TS_ATTR(requires_capability(__VA_ARGS__))
#define TS_EXCLUDES(...) TS_ATTR(locks_excluded(__VA_ARGS__))
#define TS_ACQUIRE(...) TS_ATTR(acquire_capability(__VA_ARGS__))
#define TS_RELEASE(...) TS_ATTR(release_capability(__VA_ARGS__))
#define TS_TRY_ACQUIRE(...) TS_ATTR(try_acquire_capability(__VA_ARGS__))

namespace sound {

class TS_CAPABILITY("mutex") Mutex {
  public:
    void lock() TS_ACQUIRE() { m_mutex.lock(); }
    void unlock() TS_RELEASE() { m_mutex.unlock(); }
    bool try_lock() TS_TRY_ACQUIRE(true) { return m_mutex.try_lock(); }

  private:
    std::mutex m_mutex;
};

class TS_SCOPED Lock {
  public:
    explicit Lock(Mutex& mutex) TS_ACQUIRE(mutex) : m_mutex(mutex) { mutex.lock(); }
    ~Lock() TS_RELEASE() { m_mutex.unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    Mutex& m_mutex;
};

// The render lock: whatever the audio callback reads while it mixes (the
// sources, every player's playing state, the synths, their MIDI players and
// the samples the soundfont holds in memory). The callback only ever tries
// it; the worker holds it for short changes; the user interface never takes it.
extern Mutex renderLock;

} // namespace sound
