// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound module's locks, annotated for clang's thread-safety analysis
// (-Wthread-safety); on other compilers the annotations are empty.
#include <atomic>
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
    void lock() TS_ACQUIRE() {
        m_wanted.fetch_add(1, std::memory_order_relaxed);
        m_mutex.lock();
        m_wanted.fetch_sub(1, std::memory_order_relaxed);
    }
    void unlock() TS_RELEASE() { m_mutex.unlock(); }
    bool try_lock() TS_TRY_ACQUIRE(true) { return m_mutex.try_lock(); }
    // True while a thread waits in lock(): a thread that only tries the
    // lock over and over leaves it alone meanwhile, so the waiter gets it.
    bool wanted() const { return m_wanted.load(std::memory_order_relaxed) > 0; }

  private:
    std::mutex m_mutex;
    std::atomic<int> m_wanted{0};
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

// For the worker: while it holds the lock, it runs with the render-ahead
// thread's priority (where the system permits), so that a busy machine does
// not leave it waiting behind ordinary threads while the render-ahead thread
// waits for it.
class TS_SCOPED BoostedLock {
  public:
    explicit BoostedLock(Mutex& mutex) TS_ACQUIRE(mutex);
    ~BoostedLock() TS_RELEASE();
    BoostedLock(const BoostedLock&) = delete;
    BoostedLock& operator=(const BoostedLock&) = delete;

  private:
    Mutex& m_mutex;
    int m_nice = 0;
    bool m_raised = false;
};

// The mix lock: the list of sources the audio callback mixes. The callback
// only ever tries it (and plays that period as silence when it cannot have
// it); the worker holds it for the moment it adds or removes a source.
extern Mutex mixLock;

// The font lock: the soundfont every synth shares (its presets and the
// reference counts of its samples), and so every synth and MIDI player.
// The render-ahead thread holds it while it renders a MIDI block; the worker
// while it changes a synth or keeps one preset's samples in memory (read
// into the page cache beforehand, so that it is a copy, not a disk read).
// The audio callback never takes it.
extern Mutex fontLock;

} // namespace sound
