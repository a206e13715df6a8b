# SPDX-License-Identifier: GPL-3.0-or-later
"""Physical models for the instruments the General MIDI soundfont has no
sample for: plucked strings (lute, bouzouki, balalaika, pipa), a struck drum
skin (djembe), a gong and a lip-buzzed tube (didgeridoo).

Every random choice comes from a generator seeded by the caller, so a run
gives the same samples every time.
"""
import numpy as np
from scipy import signal

SR = 44100


# ---------------------------------------------------------------- helpers

def bandpass(x, f, q, sr=SR):
    """RBJ band-pass with 0 dB peak gain."""
    w = 2 * np.pi * f / sr
    al = np.sin(w) / (2 * q)
    b = np.array([al, 0.0, -al])
    a = np.array([1 + al, -2 * np.cos(w), 1 - al])
    return signal.lfilter(b / a[0], a / a[0], x)


def hoogdoorlaat(x, f, sr=SR, orde=2):
    b, a = signal.butter(orde, f / (sr / 2), "high")
    return signal.lfilter(b, a, x)


def laagdoorlaat(x, f, sr=SR, orde=2):
    b, a = signal.butter(orde, f / (sr / 2), "low")
    return signal.lfilter(b, a, x)


def klankkast(x, modi, droog=1.0, sr=SR):
    """Body of an instrument: the string signal plus resonances (f, Q, gain)."""
    uit = droog * x
    for f, q, g in modi:
        uit = uit + g * bandpass(x, f, q, sr)
    return uit


# ---------------------------------------------------------------- plucked string

def snaar(f0, lengte, plukken, rng, t60=2.0, demping=0.12, hardheid=0.5,
          pluk_pos=0.18, sr=SR):
    """Extended Karplus-Strong string.

    f0: frequency (Hz); lengte: samples to render; plukken: [(sample, amplitude)].
    demping (0..0.25): loss filter, higher = darker and faster-dying overtones.
    hardheid (0..0.95): low-pass on the excitation (finger soft, plectrum hard).
    pluk_pos: plucking point as a fraction of the string (comb filter).
    """
    p = sr / f0
    n_del = int(np.floor(p - 1.0))
    d = p - 1.0 - n_del
    c = np.convolve([demping, 1 - 2 * demping, demping], [1 - d, d])   # 4 taps
    g = 10.0 ** (-3.0 / (f0 * t60))
    c = g * c
    # excitation: one period of filtered noise per pluck, with the pluck-point comb
    x = np.zeros(lengte + 4)
    m = max(2, int(round(p)))
    k = max(1, int(round(pluk_pos * m)))
    for s, a in plukken:
        if s >= lengte:
            continue
        burst = rng.uniform(-1.0, 1.0, m)
        burst = signal.lfilter([1 - hardheid], [1, -hardheid], burst)
        burst -= burst.mean()
        burst = burst - np.concatenate([np.zeros(k), burst[:-k]])
        burst *= a / (np.max(np.abs(burst)) + 1e-9)
        e = min(lengte, s + m)
        x[s:e] += burst[: e - s]
    # the loop: y[n] = x[n] + sum c_j y[n - n_del - j]; blocks of n_del samples
    # only read samples of earlier blocks, so each block is one vector sum
    off = n_del + 4
    yy = np.zeros(lengte + off)
    blok = max(1, n_del)
    for b0 in range(0, lengte, blok):
        b1 = min(lengte, b0 + blok)
        idx = np.arange(b0, b1) + off
        acc = x[b0:b1].copy()
        for j in range(4):
            acc += c[j] * yy[idx - n_del - j]
        yy[idx] = acc
    return yy[off:off + lengte]


def varispeed(x, verhouding):
    """Resample by a per-sample speed ratio (pitch bends on a rendered note)."""
    pos = np.concatenate([[0.0], np.cumsum(verhouding[:-1])])
    pos = pos[pos < len(x) - 1]
    return np.interp(pos, np.arange(len(x)), x)


class Tokkel:
    """A plucked instrument with courses, a body and its own touch."""

    def __init__(self, naam, body, t60_laag=2.5, t60_hoog=1.2, demping=0.12, hardheid=0.5,
                 pluk_pos=0.18, koor=None, ontstem_cent=2.5, koor_tijd_ms=2.0,
                 laag_hz=70.0, lucht_hz=9000.0, droog=1.0, plectrum=0.0, seed=1):
        self.naam = naam
        self.body = body
        self.t60_laag, self.t60_hoog = t60_laag, t60_hoog
        self.demping, self.hardheid, self.pluk_pos = demping, hardheid, pluk_pos
        self.koor = koor or (lambda midi: [(0.0, 1.0)])   # (semitone offset, gain) per string of a course
        self.ontstem = ontstem_cent
        self.koor_tijd = koor_tijd_ms
        self.laag_hz, self.lucht_hz, self.droog = laag_hz, lucht_hz, droog
        self.plectrum = plectrum
        self.rng = np.random.default_rng(seed)

    def t60(self, f):
        # higher notes die sooner; interpolate on a log scale between 100 Hz and 1 kHz
        w = np.clip(np.log10(f / 100.0), 0.0, 1.0)
        return self.t60_laag * (1 - w) + self.t60_hoog * w

    def render(self, noten, duur_s, sr=SR):
        """noten: dicts with t (s), d (s), midi, a (amplitude),
        optional trem (strokes per second), bend [(t_rel_s, semitones)], ring (bool)."""
        n = int(duur_s * sr)
        uit = np.zeros(n)
        for nt in noten:
            s0 = int(nt["t"] * sr)
            if s0 >= n:
                continue
            einde = nt["t"] + nt["d"]
            los = 0.9 if nt.get("ring") else 0.045
            lengte = min(n - s0, int((nt["d"] + los * 3 + 0.05) * sr))
            # pluck times: one, or a tremolo of alternating strokes
            plukken = []
            if nt.get("trem"):
                stap = 1.0 / nt["trem"]
                k = 0
                while k * stap < nt["d"] - 0.02:
                    jit = self.rng.normal(0.0, 0.06 * stap)
                    tt = max(0.0, k * stap + (jit if k else 0.0))
                    a = nt["a"] * (1.0 if k % 2 == 0 else 0.72) * (1.0 - 0.1 * self.rng.random())
                    plukken.append((int(tt * sr), a))
                    k += 1
            else:
                plukken.append((0, nt["a"]))
            stem = np.zeros(lengte)
            for i, (semi, gain) in enumerate(self.koor(nt["midi"])):
                cent = self.ontstem * (1 if i % 2 else -1) if len(self.koor(nt["midi"])) > 1 else 0.0
                f = 440.0 * 2 ** ((nt["midi"] + semi - 69) / 12.0) * 2 ** (cent / 1200.0)
                vert = int(i * self.koor_tijd * sr / 1000)
                pk = [(p + vert, a * gain) for p, a in plukken]
                stem += snaar(f, lengte, pk, self.rng, self.t60(f), self.demping,
                              self.hardheid, self.pluk_pos, sr)
            if nt.get("bend"):
                tb = np.arange(lengte) / sr
                pts = nt["bend"]
                semi = np.interp(tb, [p[0] for p in pts], [p[1] for p in pts])
                stem = varispeed(np.concatenate([stem, np.zeros(lengte)]), 2 ** (semi / 12.0))[:lengte]
                if len(stem) < lengte:
                    stem = np.concatenate([stem, np.zeros(lengte - len(stem))])
            # damping when the finger lifts or moves on
            t = np.arange(lengte) / sr + nt["t"]
            env = np.where(t < einde, 1.0, np.exp(-(t - einde) / (los / 3.0)))
            stem *= env
            if self.plectrum > 0:
                # a short pick/nail click at each stroke
                for p, a in plukken:
                    m = int(0.004 * sr)
                    if p + m < lengte:
                        klik = self.rng.uniform(-1, 1, m) * np.exp(-np.arange(m) / (0.0008 * sr))
                        stem[p:p + m] += self.plectrum * a * klik
            uit[s0:s0 + lengte] += stem
        uit = klankkast(uit, self.body, self.droog, sr)
        uit = hoogdoorlaat(uit, self.laag_hz, sr)
        uit = laagdoorlaat(uit, self.lucht_hz, sr)
        return uit


# ---------------------------------------------------------------- modal synthesis

def modaal(freqs, amps, t60s, lengte, sr=SR, fasen=None, opkomst=None):
    """Sum of exponentially decaying sines; opkomst: rise time constants (s)."""
    t = np.arange(lengte) / sr
    uit = np.zeros(lengte)
    for i, (f, a, d) in enumerate(zip(freqs, amps, t60s)):
        if f >= sr / 2 * 0.95:
            continue
        env = np.exp(-6.91 * t / d)
        if opkomst is not None:
            env = env * (1 - np.exp(-t / max(opkomst[i], 1e-4)))
        ph = 0.0 if fasen is None else fasen[i]
        uit += a * env * np.sin(2 * np.pi * f * t + ph)
    return uit


# membrane modes of an ideal circular skin, relative to the (0,1) mode
_MEMBRAAN = [1.0, 1.594, 2.136, 2.296, 2.653, 2.918, 3.156, 3.501, 3.600, 4.060, 4.231]


def djembe_slag(soort, rng, kracht=1.0, sr=SR):
    """One stroke: 'bas' (centre, the bowl's low boom), 'toon' (edge, open),
    'slap' (edge with fingers, dry crack)."""
    lengte = int(0.7 * sr)
    t = np.arange(lengte) / sr
    f1 = 215.0                       # (0,1) mode of a tight goat skin
    glij = 1 + 0.04 * kracht * np.exp(-t / 0.03)    # pitch falls as the skin relaxes
    uit = np.zeros(lengte)
    if soort == "bas":
        modi = [(72.0, 1.0, 0.35), (f1, 0.45, 0.18), (f1 * 1.594, 0.12, 0.12)]
        ruis_f, ruis_a, ruis_t = 400.0, 0.25, 0.012
    elif soort == "toon":
        modi = [(72.0, 0.15, 0.2)] + [(f1 * r, a, d) for r, a, d in
                                      zip(_MEMBRAAN[:7], [0.35, 1.0, 0.55, 0.45, 0.3, 0.2, 0.15],
                                          [0.35, 0.3, 0.22, 0.2, 0.16, 0.13, 0.11])]
        ruis_f, ruis_a, ruis_t = 1500.0, 0.25, 0.008
    else:
        modi = [(f1 * r, a, d) for r, a, d in
                zip(_MEMBRAAN, [0.15, 0.5, 0.55, 0.6, 0.7, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4],
                    [0.16, 0.14, 0.12, 0.11, 0.1, 0.09, 0.08, 0.07, 0.07, 0.06, 0.06])]
        ruis_f, ruis_a, ruis_t = 2600.0, 0.9, 0.015
    for f, a, d in modi:
        fase = 2 * np.pi * np.cumsum(f * glij) / sr
        uit += a * np.exp(-6.91 * t / d) * np.sin(fase + rng.uniform(0, 2 * np.pi))
    ruis = rng.uniform(-1, 1, lengte) * np.exp(-t / ruis_t)
    ruis = bandpass(ruis, ruis_f, 0.7, sr)
    uit += ruis_a * ruis * 1.6
    # soft onset of a hand (about 1 ms), not a digital step
    uit *= 1 - np.exp(-t / 0.0008)
    return kracht * uit


def gong(lengte_s, slagen, rng, f_grond=88.0, sr=SR):
    """A large gong: a low humming pitch, and a dense cloud of inharmonic
    modes whose high part swells a moment after the stroke (the bloom) and
    then dies away slowly. slagen: [(time s, strength)]."""
    n = int(lengte_s * sr)
    uit = np.zeros(n)
    # low modes: the pitch you hum along with
    laag = [(f_grond, 1.0, 14.0), (f_grond * 1.003, 0.6, 13.0), (f_grond * 1.51, 0.35, 10.0),
            (f_grond * 2.03, 0.45, 9.0), (f_grond * 2.71, 0.25, 7.0), (f_grond * 3.09, 0.2, 6.5)]
    # the cloud: log-spaced, jittered, each a slightly detuned pair (beating)
    cloud = []
    fs = np.geomspace(200.0, 9500.0, 200)
    for f in fs:
        f = f * (1 + rng.uniform(-0.04, 0.04))
        a = 0.55 * (f / 230.0) ** -0.2 * rng.uniform(0.3, 1.0)
        t60 = 11.0 * (f / 230.0) ** -0.4 + 1.2
        rise = 0.02 + 0.9 * np.log10(f / 180.0) ** 1.6 * rng.uniform(0.7, 1.3)   # highs swell later
        cloud.append((f, a, t60, rise))
        if rng.random() < 0.4:               # a slightly detuned twin: slow beating
            cloud.append((f * (1 + rng.uniform(0.001, 0.004)), a * 0.7, t60, rise))
    for t0, sterk in slagen:
        s0 = int(t0 * sr)
        m = n - s0
        if m <= 0:
            continue
        freqs = [c[0] for c in laag] + [c[0] for c in cloud]
        amps = [c[1] * sterk for c in laag] + [c[1] * sterk ** 1.6 for c in cloud]
        t60s = [c[2] for c in laag] + [c[2] for c in cloud]
        rise = [0.004] * len(laag) + [c[3] / (0.6 + 0.4 * sterk) for c in cloud]
        fasen = rng.uniform(0, 2 * np.pi, len(freqs))
        klank = modaal(freqs, amps, t60s, m, sr, fasen, rise)
        # the soft beater: a low thud
        k = int(0.05 * sr)
        thud = laagdoorlaat(rng.uniform(-1, 1, k) * np.exp(-np.arange(k) / (0.008 * sr)), 300.0, sr)
        klank[:k] += 1.5 * sterk * thud
        uit[s0:] += klank
    return uit


# ---------------------------------------------------------------- didgeridoo

def didgeridoo(lengte_s, f0_basis, patroon, rng, sr=SR, toots=()):
    """Lip-buzz drone: a harmonic source (the lips) shaped by the tube and by
    formants of the player's mouth that move with the rhythm.
    patroon(t) -> (pressure 0..1, mouth shape 0..1) at control rate.
    toots: [(start s, length s)] overblown notes about a tenth higher."""
    n = int(lengte_s * sr)
    kr = 200                                  # control rate (Hz)
    tc = np.arange(int(lengte_s * kr) + 2) / kr
    druk = np.zeros(len(tc))
    mond = np.zeros(len(tc))
    for i, t in enumerate(tc):
        druk[i], mond[i] = patroon(t)
    # pitch: slight drift and a wobble, a little jitter from the lips
    jit = laagdoorlaat(rng.normal(0, 1, len(tc)), 8.0, kr, 1)
    f0 = f0_basis * (1 + 0.003 * np.sin(2 * np.pi * 0.4 * tc) + 0.004 * jit / (np.std(jit) + 1e-9))
    f0 *= 1 + 0.015 * (druk - 0.6)            # blowing harder lifts the pitch a hair
    toot_w = np.zeros(len(tc))
    for ts, tl in toots:
        w = np.clip(np.minimum((tc - ts) / 0.04, (ts + tl - tc) / 0.05), 0, 1)
        toot_w = np.maximum(toot_w, w)
    f0 = f0 * (1 + toot_w * 1.62)             # the second tube resonance, about 2.6 x
    druk = druk * (1 + 0.35 * toot_w)
    t = np.arange(n) / sr
    f0s = np.interp(t, tc, f0)
    fase = 2 * np.pi * np.cumsum(f0s) / sr
    drukS = np.interp(t, tc, druk)
    K = int(7000 / f0_basis)
    uit = np.zeros(n)
    for k in range(1, K + 1):
        fk = k * f0                           # per control frame
        # lips: falling source; harder blowing = brighter
        bron = k ** -(1.45 - 0.5 * druk)
        # mouth formants that move with the tongue and cheeks (the "wah")
        fa = 520 + 620 * mond
        fb = 1350 + 900 * mond
        fc = 2500 + 400 * mond
        form = (1.0
                + 5.0 / (1 + ((fk - fa) / 140) ** 2)
                + 4.0 / (1 + ((fk - fb) / 230) ** 2)
                + 1.6 / (1 + ((fk - fc) / 350) ** 2))
        # the tube: a dip between the formants keeps it nasal
        dal = 1 - 0.6 / (1 + ((fk - 900 - 300 * mond) / 180) ** 2)
        amp = bron * form * dal * druk
        amp = np.where(fk < 7000.0, amp, 0.0)
        uit += np.interp(t, tc, amp) * np.sin(k * fase + 0.3 * k * k)
    # breath noise, pulsed with the lips
    ruis = rng.uniform(-1, 1, n) * (0.5 + 0.5 * np.sin(fase)) ** 2
    ruis = bandpass(ruis, 1600, 0.8, sr) * drukS * 0.08
    return laagdoorlaat(uit / K ** 0.3 + ruis, 5500.0, sr)
