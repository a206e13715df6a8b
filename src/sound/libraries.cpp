// SPDX-License-Identifier: GPL-3.0-or-later
// The sound libraries (FluidSynth, SDL, libsndfile) with some forty libraries
// of their own are opened on their first use, not when the program starts:
// loading them all costs about 20 ms before the first window, while sound is
// needed only once the splash is on view. Each function the program calls is
// defined here under its own name and passes the call on to the library; a
// missing library makes its functions fail as they do when nothing works
// (a null handle, an error code), so the program goes on without sound.
#include "sound/libraries.h"

#include <QStringList>

#include <SDL.h>
#include <fluidsynth.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace {

struct Library {
    const char* soname;
    std::once_flag once;
    std::atomic<void*> handle{nullptr};

    void* open() {
        std::call_once(once, [this] { handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL); });
        return handle;
    }
};

Library g_fluidsynth{SONORIJN_SONAME_FLUIDSYNTH};
Library g_sdl{SONORIJN_SONAME_SDL2};
Library g_sndfile{SONORIJN_SONAME_SNDFILE};

template <typename F> F find(Library& library, const char* name) {
    void* handle = library.open();
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
}

} // namespace

namespace sound {

QString missingLibraries() {
    QStringList missing;
    for (Library* l : {&g_fluidsynth, &g_sdl, &g_sndfile})
        if (!l->open())
            missing << QString::fromLatin1(l->soname);
    return missing.join(QLatin1String(", "));
}

} // namespace sound

// R name(PARAMS): looks the function up once, passes ARGS on; FAIL when the
// library or the function is missing.
#define PASS_ON(LIBRARY, R, NAME, PARAMS, ARGS, FAIL)                                                        \
    extern "C" R NAME PARAMS {                                                                               \
        using Function = R(*) PARAMS;                                                                        \
        static const Function real_ = find<Function>(LIBRARY, #NAME);                                        \
        if (!real_)                                                                                          \
            return FAIL;                                                                                     \
        return real_ ARGS;                                                                                   \
    }

// FluidSynth
PASS_ON(g_fluidsynth, fluid_settings_t*, new_fluid_settings, (void), (), nullptr)
PASS_ON(g_fluidsynth, int, fluid_settings_setint, (fluid_settings_t * s, const char* n, int v), (s, n, v),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_settings_setnum, (fluid_settings_t * s, const char* n, double v), (s, n, v),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_settings_setstr, (fluid_settings_t * s, const char* n, const char* v),
        (s, n, v), FLUID_FAILED)
PASS_ON(g_fluidsynth, fluid_log_function_t, fluid_set_log_function, (int l, fluid_log_function_t f, void* d),
        (l, f, d), nullptr)
PASS_ON(g_fluidsynth, fluid_synth_t*, new_fluid_synth, (fluid_settings_t * s), (s), nullptr)
PASS_ON(g_fluidsynth, void, delete_fluid_synth, (fluid_synth_t * s), (s), void())
PASS_ON(g_fluidsynth, int, fluid_synth_sfload, (fluid_synth_t * s, const char* f, int r), (s, f, r),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_add_sfont, (fluid_synth_t * s, fluid_sfont_t* f), (s, f), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_remove_sfont, (fluid_synth_t * s, fluid_sfont_t* f), (s, f),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, fluid_sfont_t*, fluid_synth_get_sfont_by_id, (fluid_synth_t * s, int id), (s, id),
        nullptr)
PASS_ON(g_fluidsynth, int, fluid_sfont_get_id, (fluid_sfont_t * f), (f), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_set_bank_offset, (fluid_synth_t * s, int id, int o), (s, id, o),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_pin_preset, (fluid_synth_t * s, int id, int b, int p), (s, id, b, p),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_unpin_preset, (fluid_synth_t * s, int id, int b, int p), (s, id, b, p),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_program_change, (fluid_synth_t * s, int c, int p), (s, c, p),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_all_sounds_off, (fluid_synth_t * s, int c), (s, c), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_system_reset, (fluid_synth_t * s), (s), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_synth_write_float,
        (fluid_synth_t * s, int n, void* l, int lo, int li, void* r, int ro, int ri),
        (s, n, l, lo, li, r, ro, ri), FLUID_FAILED)
PASS_ON(g_fluidsynth, fluid_player_t*, new_fluid_player, (fluid_synth_t * s), (s), nullptr)
PASS_ON(g_fluidsynth, void, delete_fluid_player, (fluid_player_t * p), (p), void())
PASS_ON(g_fluidsynth, int, fluid_player_add_mem, (fluid_player_t * p, const void* b, size_t n), (p, b, n),
        FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_player_set_loop, (fluid_player_t * p, int l), (p, l), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_player_play, (fluid_player_t * p), (p), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_player_stop, (fluid_player_t * p), (p), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_player_get_status, (fluid_player_t * p), (p), FLUID_PLAYER_DONE)
PASS_ON(g_fluidsynth, int, fluid_player_get_current_tick, (fluid_player_t * p), (p), FLUID_FAILED)
PASS_ON(g_fluidsynth, int, fluid_player_get_total_ticks, (fluid_player_t * p), (p), FLUID_FAILED)

// SDL
PASS_ON(g_sdl, SDL_bool, SDL_SetHint, (const char* n, const char* v), (n, v), SDL_FALSE)
PASS_ON(g_sdl, SDL_bool, SDL_SetHintWithPriority, (const char* n, const char* v, SDL_HintPriority p),
        (n, v, p), SDL_FALSE)
PASS_ON(g_sdl, int, SDL_InitSubSystem, (Uint32 f), (f), -1)
PASS_ON(g_sdl, void, SDL_QuitSubSystem, (Uint32 f), (f), void())
PASS_ON(g_sdl, const char*, SDL_GetError, (void), (), "de bibliotheek " SONORIJN_SONAME_SDL2 " ontbreekt")
PASS_ON(g_sdl, const char*, SDL_GetCurrentAudioDriver, (void), (), nullptr)
PASS_ON(g_sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
        (const char* d, int c, const SDL_AudioSpec* w, SDL_AudioSpec* h, int a), (d, c, w, h, a), 0)
PASS_ON(g_sdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID d, int p), (d, p), void())
PASS_ON(g_sdl, void, SDL_LockAudioDevice, (SDL_AudioDeviceID d), (d), void())
PASS_ON(g_sdl, void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID d), (d), void())
PASS_ON(g_sdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID d), (d), void())
PASS_ON(g_sdl, SDL_AudioStream*, SDL_NewAudioStream,
        (const SDL_AudioFormat sf, const Uint8 sc, const int sr, const SDL_AudioFormat df, const Uint8 dc,
         const int dr),
        (sf, sc, sr, df, dc, dr), nullptr)
PASS_ON(g_sdl, int, SDL_AudioStreamPut, (SDL_AudioStream * s, const void* b, int n), (s, b, n), -1)
PASS_ON(g_sdl, int, SDL_AudioStreamGet, (SDL_AudioStream * s, void* b, int n), (s, b, n), -1)
PASS_ON(g_sdl, int, SDL_AudioStreamAvailable, (SDL_AudioStream * s), (s), 0)
PASS_ON(g_sdl, int, SDL_AudioStreamFlush, (SDL_AudioStream * s), (s), -1)
PASS_ON(g_sdl, void, SDL_FreeAudioStream, (SDL_AudioStream * s), (s), void())

// A thread's SDL data is given back only where SDL was ever used: a thread
// that never touched SDL must not open it just to clean up.
extern "C" void SDL_TLSCleanup(void) {
    if (!g_sdl.handle)
        return;
    using Function = void (*)(void);
    static const Function f = find<Function>(g_sdl, "SDL_TLSCleanup");
    if (f)
        f();
}

// libsndfile
PASS_ON(g_sndfile, SNDFILE*, sf_open, (const char* p, int m, SF_INFO* i), (p, m, i), nullptr)
PASS_ON(g_sndfile, sf_count_t, sf_readf_float, (SNDFILE * s, float* b, sf_count_t n), (s, b, n), 0)
PASS_ON(g_sndfile, int, sf_close, (SNDFILE * s), (s), 0)
