# SPDX-License-Identifier: GPL-3.0-or-later
"""Levels and file writing shared by the sound generators.

Every fragment is brought to one loudness so that a child never has to reach
for the volume between two items, starts sounding at once when Play is
pressed, and loops without a click (the player plays each file twice).

    import niveau
    x, sr = niveau.render_midi(midi_bytes)            # FluidSynth, float
    y = niveau.bewerk(x, sr)                          # trim, level, limit, fade
    niveau.schrijf_mp3("content/Geluid2/x.mp3", y, sr)
    print(niveau.meet(y, sr))

Needs python3-numpy, python3-scipy, fluidsynth, fluid-soundfont-gm, lame.
Everything here is deterministic: the same input gives the same bytes.
"""
import os
import subprocess
import sys
import tempfile
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from systeempython import importeer  # noqa: E402

np = importeer("numpy")
from scipy import signal
from scipy.io import wavfile
from scipy.ndimage import minimum_filter1d

SR = 44100
DOEL_LUFS = -18.0
PLAFOND_DB = -1.0          # highest allowed (true) peak
MARGE_DB = 0.6             # headroom for the MP3 coder, which adds a little peak
SOUNDFONT = os.environ.get("SONORIJN_SF2", "/usr/share/sounds/sf2/FluidR3_GM.sf2")


# ---------------------------------------------------------------- shape

def stereo(x):
    """Float array (n, 2); a mono signal is copied to both channels."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = np.stack([x, x], axis=1)
    return x


def db(v):
    return 20.0 * np.log10(max(float(v), 1e-12))


# ---------------------------------------------------------------- loudness

def _k_filters(sr):
    """Two biquads of the K-weighting (high shelf + high pass) for any rate."""
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / sr)
    vh = 10.0 ** (g / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    b1 = np.array([(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                   (vh - vb * k / q + k * k) / a0])
    a1 = np.array([1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / sr)
    d = 1.0 + k / q + k * k
    b2 = np.array([1.0, -2.0, 1.0])
    a2 = np.array([1.0, 2.0 * (k * k - 1.0) / d, (1.0 - k / q + k * k) / d])
    return (b1, a1), (b2, a2)


def luidheid(x, sr=SR):
    """Integrated loudness in LUFS (K-weighted, 400 ms blocks, both gates)."""
    x = stereo(x)
    (b1, a1), (b2, a2) = _k_filters(sr)
    y = signal.lfilter(b2, a2, signal.lfilter(b1, a1, x, axis=0), axis=0)
    blok, stap = int(0.4 * sr), int(0.1 * sr)
    if len(y) < blok:
        y = np.concatenate([y, np.zeros((blok - len(y), y.shape[1]))])
    kw = y * y
    cs = np.concatenate([np.zeros((1, kw.shape[1])), np.cumsum(kw, axis=0)])
    starts = np.arange(0, len(y) - blok + 1, stap)
    z = (cs[starts + blok] - cs[starts]) / blok          # mean square per block, per channel
    som = z.sum(axis=1)
    lk = -0.691 + 10.0 * np.log10(np.maximum(som, 1e-20))
    z1 = som[lk > -70.0]
    if len(z1) == 0:
        return -np.inf
    rel = -0.691 + 10.0 * np.log10(z1.mean()) - 10.0
    z2 = som[(lk > -70.0) & (lk > rel)]
    return float(-0.691 + 10.0 * np.log10(z2.mean()))


def ware_piek(x, sr=SR):
    """True peak estimate in dBFS (4x oversampled)."""
    x = stereo(x)
    y = signal.resample_poly(x, 4, 1, axis=0)
    return db(np.max(np.abs(y)))


def sample_piek(x):
    return db(np.max(np.abs(stereo(x))))


# ---------------------------------------------------------------- shaping

def eerste_geluid(x, drempel_db=-45.0):
    """Index of the first sample above drempel_db relative to the file's peak."""
    a = np.max(np.abs(stereo(x)), axis=1)
    grens = a.max() * 10.0 ** (drempel_db / 20.0)
    idx = np.nonzero(a > grens)[0]
    return int(idx[0]) if len(idx) else 0


def knip_begin(x, sr=SR, drempel_db=-45.0, voor_ms=2.0):
    """Drop leading silence so the first sound starts a couple of ms in."""
    x = stereo(x)
    i = eerste_geluid(x, drempel_db) - int(voor_ms * sr / 1000)
    if i < 0:   # the sound starts at once: give the fade-in a little silence to work in
        return np.concatenate([np.zeros((-i, x.shape[1])), x])
    return x[i:]


def knip_einde(x, sr=SR, drempel_db=-60.0, na_ms=20.0):
    """Drop trailing silence (below drempel_db relative to the peak)."""
    x = stereo(x)
    a = np.max(np.abs(x), axis=1)
    grens = a.max() * 10.0 ** (drempel_db / 20.0)
    idx = np.nonzero(a > grens)[0]
    if not len(idx):
        return x
    return x[: min(len(x), int(idx[-1]) + int(na_ms * sr / 1000))]


def fades(x, sr=SR, in_ms=5.0, uit_ms=5.0):
    """Raised-cosine fades so both ends are exactly zero (no click at the loop)."""
    x = stereo(x).copy()
    for n, kant in ((int(in_ms * sr / 1000), 0), (int(uit_ms * sr / 1000), 1)):
        n = min(n, len(x) // 2)
        if n <= 0:
            continue
        w = 0.5 - 0.5 * np.cos(np.pi * np.arange(n) / n)
        if kant == 0:
            x[:n] *= w[:, None]
            x[0] = 0.0
        else:
            x[-n:] *= w[::-1, None]
            x[-1] = 0.0
    return x


def begrens(x, sr=SR, plafond_db=PLAFOND_DB - MARGE_DB, houd_ms=8.0):
    """Look-ahead peak limiter: lowers the gain smoothly around peaks that
    would pass the ceiling; never clips. Leaves signals under it untouched.
    The gain is the minimum of the needed gain over a window, smoothed by a
    Hann window of the same length, so it is down before a peak arrives and
    never above what that peak needs."""
    x = stereo(x)
    plafond = 10.0 ** (plafond_db / 20.0)
    over = signal.resample_poly(x, 4, 1, axis=0)
    a = np.max(np.abs(over), axis=1)
    a = np.pad(a, (0, 4 * len(x) - len(a)))[: 4 * len(x)].reshape(-1, 4).max(axis=1)
    if a.max() <= plafond:
        return x
    nodig = np.minimum(1.0, plafond / np.maximum(a, 1e-12))
    n = max(3, int(houd_ms * sr / 1000)) | 1
    g = minimum_filter1d(nodig, size=n, mode="nearest")
    k = np.hanning(n + 2)[1:-1]
    g = np.convolve(np.pad(g, n // 2, mode="edge"), k / k.sum(), mode="valid")
    return x * g[:, None]


def normaliseer(x, sr=SR, doel=DOEL_LUFS, plafond_db=PLAFOND_DB, marge_db=MARGE_DB):
    """Gain to the target loudness with the limiter after it. The limiter eats
    some loudness of spiky sounds, so the gain is found by bisection on
    loudness(limit(x * gain)), which only grows with the gain."""
    x = stereo(x)
    plafond = plafond_db - marge_db

    def na(g):
        y = begrens(x * 10.0 ** (g / 20.0), sr, plafond)
        return y, luidheid(y, sr)

    lo = doel - luidheid(x, sr)
    y, l = na(lo)
    if abs(l - doel) < 0.03:
        return y
    hi = lo
    for _ in range(12):
        hi += 3.0
        y, l = na(hi)
        if l >= doel:
            break
    for _ in range(16):
        mid = 0.5 * (lo + hi)
        y, l = na(mid)
        if abs(l - doel) < 0.03:
            break
        if l < doel:
            lo = mid
        else:
            hi = mid
    return y


def bewerk(x, sr=SR, doel=DOEL_LUFS, in_ms=5.0, uit_ms=5.0, drempel_db=-45.0, einde=True,
           voor_ms=2.0, max_s=None, slot_ms=400.0, marge_db=MARGE_DB):
    """The whole chain for one piece: trim, level, limit, fade. voor_ms: silence
    kept before the first sound; max_s: longest length, a longer ring is cut
    with a fade of slot_ms."""
    x = knip_begin(x, sr, drempel_db, voor_ms)
    if einde:
        x = knip_einde(x, sr, -55.0)
    if max_s and len(x) > int(max_s * sr):
        x = x[: int(max_s * sr)]
        uit_ms = max(uit_ms, slot_ms)
    x = normaliseer(x, sr, doel, PLAFOND_DB, marge_db)
    # the fades lower the loudness only by a hair; the peaks only go down
    return fades(x, sr, in_ms, uit_ms)


def schrijf_fragment(pad, x, sr=SR, doel=DOEL_LUFS, max_s=14.5, voor_ms=8.0):
    """bewerk + schrijf_mp3, then decode and measure what the program will
    play. The coder can lift sharp transients by a dB and its low-pass takes
    a little loudness from very bright sounds (tambourine), so the limiter
    ceiling and the loudness asked for are corrected and the file written
    again until both fit. Returns the decoded signal."""
    marge, vraag = MARGE_DB, doel
    for _ in range(6):
        y = bewerk(x, sr, vraag, voor_ms=voor_ms, max_s=max_s, marge_db=marge)
        schrijf_mp3(pad, y, sr)
        z, _ = lees_mp3(pad)
        tp, l = ware_piek(z, sr), luidheid(z, sr)
        if tp <= PLAFOND_DB - 0.05 and abs(l - doel) <= 0.1:
            return z
        if tp > PLAFOND_DB - 0.05:
            marge += tp - (PLAFOND_DB - 0.05) + 0.1
        vraag += doel - l
    return z


# ---------------------------------------------------------------- files

def lees_wav(pad):
    sr, d = wavfile.read(pad)
    if d.dtype == np.int16:
        d = d / 32768.0
    elif d.dtype == np.int32:
        d = d / 2147483648.0
    return stereo(d.astype(np.float64)), sr


def schrijf_wav(pad, x, sr=SR):
    """16-bit PCM, rounded (no dither: the same input gives the same bytes)."""
    x = stereo(x)
    d = np.clip(np.round(x * 32767.0), -32768, 32767).astype(np.int16)
    os.makedirs(os.path.dirname(os.path.abspath(pad)), exist_ok=True)
    wavfile.write(pad, sr, d)


LAME_SCHAAL = 0.95   # lame's default input scaling (-0.45 dB)


def schrijf_mp3(pad, x, sr=SR):
    """Encode with lame at its defaults: they keep the Xing/LAME header that
    the decoder needs to drop the coder's delay and padding. lame scales its
    input by 0.95 by default; that is made up for here, so the decoded file
    has the loudness measured before encoding."""
    with tempfile.TemporaryDirectory() as tmp:
        w = os.path.join(tmp, "x.wav")
        schrijf_wav(w, stereo(x) / LAME_SCHAAL, sr)
        os.makedirs(os.path.dirname(os.path.abspath(pad)), exist_ok=True)
        subprocess.run(["lame", "--quiet", w, pad], check=True)


def lees_mp3(pad):
    """Decode with libsndfile, the decoder the program itself uses, so the
    figures are those of what a child hears (length after the coder's delay)."""
    import ctypes

    class Info(ctypes.Structure):
        _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                    ("channels", ctypes.c_int), ("format", ctypes.c_int),
                    ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]

    lib = ctypes.CDLL("libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Info)]
    lib.sf_readf_double.restype = ctypes.c_int64
    lib.sf_readf_double.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    info = Info()
    h = lib.sf_open(pad.encode(), 0x10, ctypes.byref(info))   # SFM_READ
    if not h:
        raise IOError("libsndfile cannot open " + pad)
    delen, blok = [], 65536
    while True:
        buf = np.zeros((blok, info.channels), dtype=np.float64)
        n = lib.sf_readf_double(h, buf.ctypes.data, blok)
        if n <= 0:
            break
        delen.append(buf[:n])
    lib.sf_close(h)
    return stereo(np.concatenate(delen) if delen else np.zeros((0, 2))), info.samplerate


def render_midi(midi, sr=SR, gain=0.9, soundfont=SOUNDFONT, reverb=True, chorus=False):
    """Render MIDI bytes (or a .mid path) offline with FluidSynth, float output
    (no dither, so repeatable). Returns (array (n, 2), sr); the release tail
    is kept: trim it with knip_einde."""
    with tempfile.TemporaryDirectory() as tmp:
        if isinstance(midi, (bytes, bytearray)):
            mp = os.path.join(tmp, "in.mid")
            with open(mp, "wb") as f:
                f.write(midi)
        else:
            mp = midi
        w = os.path.join(tmp, "uit.wav")
        cmd = ["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(sr),
               "-O", "float", "-T", "wav", "-F", w,
               "-o", "synth.reverb.active=%d" % int(reverb),
               "-o", "synth.chorus.active=%d" % int(chorus),
               soundfont, mp]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")          # FluidSynth writes a chunk scipy skips
            s, d = wavfile.read(w)
        return stereo(d.astype(np.float64)), s


# ---------------------------------------------------------------- measuring

def meet(x, sr=SR):
    """Figures for the content table."""
    x = stereo(x)
    m = x.mean(axis=1)
    spectrum = np.abs(np.fft.rfft(m * np.hanning(len(m))))
    f = np.fft.rfftfreq(len(m), 1.0 / sr)
    a = np.max(np.abs(x), axis=1)
    thr = a.max() * 10 ** (-45 / 20)
    nz = np.nonzero(a > thr)[0]
    return {
        "duur_s": len(x) / sr,
        "lufs": luidheid(x, sr),
        "piek_db": sample_piek(x),
        "ware_piek_db": ware_piek(x, sr),
        "eerste_ms": 1000.0 * (nz[0] if len(nz) else 0) / sr,
        "begin": float(np.max(np.abs(x[0]))),
        "eind": float(np.max(np.abs(x[-1]))),
        "zwaartepunt_hz": float((spectrum * f).sum() / max(spectrum.sum(), 1e-12)),
    }


def toonhoogtes(x, sr=SR, fmin=25.0, fmax=2500.0, raam_ms=60.0, stap_ms=20.0, drempel=0.6):
    """f0 per frame by normalised autocorrelation; frames that are not clearly
    periodic (or too quiet) are skipped. Returns an array of Hz."""
    m = stereo(x).mean(axis=1)
    n = int(raam_ms * sr / 1000)
    if fmin < 60:
        n = max(n, int(3 * sr / fmin))
    stap = int(stap_ms * sr / 1000)
    piek = np.max(np.abs(m)) + 1e-12
    lo, hi = int(sr / fmax), int(sr / fmin)
    uit = []
    for s in range(0, len(m) - n - hi, stap):
        fr = m[s:s + n]
        if np.sqrt(np.mean(fr * fr)) < piek * 0.02:
            continue
        fr = fr - fr.mean()
        full = m[s:s + n + hi]
        # normalised cross-correlation against the same frame shifted by the lag
        e0 = np.dot(fr, fr)
        bl = 0
        c = signal.correlate(full, fr, mode="valid")[: hi + 1]
        cs = np.concatenate([[0.0], np.cumsum(full * full)])
        ek = cs[np.arange(hi + 1) + n] - cs[np.arange(hi + 1)]
        r = c / np.sqrt(e0 * ek + 1e-20)
        # first lag after the first dip that is close to the best peak (avoids octave errors)
        seg = r[lo:hi + 1]
        if len(seg) == 0:
            continue
        top = seg.max()
        if top < drempel:
            continue
        kand = np.nonzero(seg >= 0.9 * top)[0]
        # take the first local maximum among the candidates
        for k in kand:
            j = k + lo
            if 0 < j < len(r) - 1 and r[j] >= r[j - 1] and r[j] >= r[j + 1]:
                bl = j
                break
        if bl == 0:
            continue
        # parabolic refinement
        y0, y1, y2 = r[bl - 1], r[bl], r[bl + 1]
        d = 0.5 * (y0 - y2) / (y0 - 2 * y1 + y2 + 1e-20)
        uit.append(sr / (bl + d))
    return np.array(uit)
