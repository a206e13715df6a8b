#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the 40 instrument fragments as the program decodes them and writes
tools/geluid/INSTRUMENTEN.md: how each was made, what it plays, and its
figures (length, loudness, peaks, first sound, spectral centroid, pitch range
by autocorrelation against the real instrument's range).

    python3 tools/geluid/instr_meet.py [--png folder]   (spectrograms with sox)
"""
import os
import subprocess
import sys
import tempfile
import warnings

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
import niveau as nv               # noqa: E402
import numpy as np                # noqa: E402
import instrumenten as ins        # noqa: E402

warnings.simplefilter("ignore")


def sox_stats(pad):
    with tempfile.TemporaryDirectory() as tmp:
        w = os.path.join(tmp, "x.wav")
        x, sr = nv.lees_mp3(pad)
        nv.schrijf_wav(w, x, sr)
        r = subprocess.run(["sox", w, "-n", "stats"], capture_output=True, text=True).stderr
    uit = {}
    for regel in r.splitlines():
        if regel.startswith("Pk lev dB"):
            uit["pk"] = float(regel.split()[3])
        elif regel.startswith("RMS lev dB"):
            uit["rms"] = float(regel.split()[3])
        elif regel.startswith("Num samples"):
            pass
    return uit


def laagste_partiaal(x, sr, fmin, fmax, n=4096, stap=2205, rel=0.25):
    """Per 93 ms frame the lowest spectral peak within 12 dB of the frame's
    strongest: the bass note of a chord, or the principal tone of a drum,
    where autocorrelation finds a common subharmonic instead."""
    m = nv.stereo(x).mean(axis=1)
    w = np.hanning(n)
    f = np.fft.rfftfreq(n, 1.0 / sr)
    piek = np.max(np.abs(m))
    sel = (f >= fmin) & (f <= fmax)
    uit = []
    for s in range(0, len(m) - n, stap):
        fr = m[s:s + n]
        if np.sqrt(np.mean(fr * fr)) < piek * 0.03:
            continue
        sp = np.abs(np.fft.rfft(fr * w))
        top = sp[(f >= fmin) & (f <= 5000)].max()
        for k in np.nonzero(sel & (sp >= rel * top))[0]:
            if 0 < k < len(sp) - 1 and sp[k] >= sp[k - 1] and sp[k] >= sp[k + 1]:
                a, b, c = sp[k - 1], sp[k], sp[k + 1]
                uit.append((k + 0.5 * (a - c) / (a - 2 * b + c + 1e-20)) * sr / n)
                break
    return np.array(uit)


def meet(naam):
    pad = os.path.join(ins.UIT, naam + ".mp3")
    x, sr = nv.lees_mp3(pad)
    m = nv.meet(x, sr)
    info = ins.INSTRUMENTEN[naam]
    m.update(sox_stats(pad))
    m["bestand_kb"] = os.path.getsize(pad) / 1024
    if info["bereik"]:
        lo, hi = info["bereik"]
        f = nv.toonhoogtes(x, sr, fmin=max(25.0, lo * 0.5), fmax=min(4500.0, hi * 2.0))
        if len(f):
            m["f0_lo"], m["f0_med"], m["f0_hi"] = np.percentile(f, 5), np.median(f), np.percentile(f, 95)
            m["f0_in"] = float(np.mean((f >= lo * 0.94) & (f <= hi * 1.06)))
            m["f0_n"] = len(f)
        p = laagste_partiaal(x, sr, max(25.0, lo * 0.5), min(4500.0, hi * 2.0))
        if len(p):
            m["lp_lo"], m["lp_med"], m["lp_hi"] = np.percentile(p, 5), np.median(p), np.percentile(p, 95)
            m["lp_in"] = float(np.mean((p >= lo * 0.94) & (p <= hi * 1.06)))
    # loop point: the step from the last sample to the first (the file is played twice)
    m["lus"] = float(np.max(np.abs(x[-1] - x[0])))
    return m


def main(args):
    png = None
    if "--png" in args:
        png = args[args.index("--png") + 1]
        os.makedirs(png, exist_ok=True)
    rijen = []
    for naam in ins.INSTRUMENTEN:
        m = meet(naam)
        rijen.append((naam, m))
        f0 = ("%.0f–%.0f (med %.0f; %d%% in range)" % (m["f0_lo"], m["f0_hi"], m["f0_med"], 100 * m["f0_in"])
              if "f0_lo" in m else "–")
        print("%-13s %5.2fs %6.2f LUFS pk %6.2f tp %6.2f first %4.1fms cen %5.0f lus %.1e f0 %s" % (
            naam, m["duur_s"], m["lufs"], m["pk"], m["ware_piek_db"], m["eerste_ms"], m["zwaartepunt_hz"],
            m["lus"], f0), flush=True)
        if png:
            with tempfile.TemporaryDirectory() as tmp:
                w = os.path.join(tmp, "x.wav")
                x, sr = nv.lees_mp3(os.path.join(ins.UIT, naam + ".mp3"))
                nv.schrijf_wav(w, x, sr)
                subprocess.run(["sox", w, "-n", "remix", "1", "rate", "22050", "spectrogram", "-y", "257",
                                "-x", "600", "-t", naam, "-o", os.path.join(png, naam + ".png")], check=True)
    schrijf_md(rijen)


def _spectrum(m, sr):
    sp = np.abs(np.fft.rfft(m * np.hanning(len(m))))
    return sp, np.fft.rfftfreq(len(m), 1.0 / sr)


def _banden(m, sr, grenzen=((0, 200), (200, 1000), (1000, 3000), (3000, 8000))):
    sp, f = _spectrum(m, sr)
    tot = (sp ** 2).sum()
    return ["%g-%g Hz %.1f dB" % (a, b, 10 * np.log10((sp[(f >= a) & (f < b)] ** 2).sum() / tot))
            for a, b in grenzen]


def _piek(m, sr, lo, hi):
    sp, f = _spectrum(m, sr)
    sel = (f > lo) & (f < hi)
    return f[sel][np.argmax(sp[sel])]


def _pieken(m, sr, lo, hi, n, afstand=8.0):
    sp, f = _spectrum(m, sr)
    sel = (f > lo) & (f < hi)
    uit = []
    for v in f[sel][np.argsort(sp[sel])[::-1]]:
        if all(abs(v - o) > afstand for o in uit):
            uit.append(v)
        if len(uit) == n:
            break
    return sorted(uit)


def _fragment(naam):
    x, sr = nv.lees_mp3(os.path.join(ins.UIT, naam + ".mp3"))
    return x.mean(axis=1), sr


def extra():
    """Figures that need more than a pitch track: spectra of the percussion
    and drones, and the brightness of the plucked models against sampled
    relatives playing the same notes."""
    from scipy import signal
    uit = {}
    from instr_midi import Stuk
    st = Stuk(60)
    st.programma(0, 47)
    st.noot(0, 0, 1.5, "D3", 110)          # one stroke of the sample the fragment uses
    x, sr = nv.render_midi(st.midi(), reverb=False)
    m = x.mean(axis=1)
    i = nv.eerste_geluid(x)
    p = _pieken(m[i + int(0.02 * sr):i + int(1.0 * sr)], sr, 60, 600, 4)
    uit["pauk"] = ("partials of one D3 stroke (147 Hz) of the same sample: %s Hz (1 : %.2f : %.2f : %.2f); "
                   "timpani partials lie near 1 : 1.5 : 2 of the note heard, so autocorrelation finds the "
                   "missing fundamental an octave below" % (", ".join("%.0f" % v for v in p), p[1] / p[0],
                                                            p[2] / p[0], p[3] / p[0]))
    m, sr = _fragment("gong")
    s0 = int(3.208 * sr)
    b, a = signal.butter(4, [2000 / (sr / 2), 6000 / (sr / 2)], "band")
    h = signal.lfilter(b, a, m)
    rms = lambda t: 20 * np.log10(np.sqrt(np.mean(h[s0 + int(t * sr):s0 + int((t + 0.05) * sr)] ** 2)) + 1e-12)
    uit["gong"] = ("hum %.0f Hz (strongest spectral peak after the full stroke); its partials at 1.51x and "
                   "2.03x share a period half as long, which autocorrelation finds. Energy after the full "
                   "stroke: %s. The 2-6 kHz band swells by %.1f dB from 50 ms to 0.7 s after the stroke (the "
                   "bloom), and is %.0f dB down 4 s later"
                   % (_piek(m[s0:s0 + 5 * sr], sr, 30, 400), ", ".join(_banden(m[s0:s0 + 5 * sr], sr)),
                      rms(0.7) - rms(0.05), rms(0.7) - rms(4.7)))
    m, sr = _fragment("didjeridoo")
    uit["didjeridoo"] = ("drone %.0f Hz (strongest spectral peak), overblown toots near 180 Hz; energy %s "
                         "(the 1-3 kHz band holds the moving mouth formants)"
                         % (_piek(m[sr:4 * sr], sr, 30, 400), ", ".join(_banden(m[sr:4 * sr], sr))))
    rng = np.random.default_rng(1)
    delen = []
    for soort in ("bas", "toon", "slap"):     # bass, open tone, slap
        x = ins.mod.djembe_slag(soort, rng, 1.0)
        sp, f = np.abs(np.fft.rfft(x)), np.fft.rfftfreq(len(x), 1.0 / nv.SR)
        e = x ** 2
        weg = np.argmax(np.cumsum(e[::-1])[::-1] < e.sum() * 1e-3) / nv.SR * 1000
        delen.append("%s peak %.0f Hz, centroid %.0f Hz, energy gone in %.0f ms"
                     % (soort, f[np.argmax(sp)], (sp * f).sum() / sp.sum(), weg))
    uit["djembe"] = "strokes measured one by one: " + "; ".join(delen)
    return uit


def helderheid():
    """Spectral centroid of sampled relatives playing the models' notes."""
    from instr_midi import Stuk
    luit = ("A4:1 C5:2 D5:1 E5:1.5 F5:0.5 E5:1 D5:2 B4:1 G4:1.5 A4:0.5 B4:1 C5:1.5 B4:0.5 A4:1 G#4:1.5 "
            "F#4:0.5 G#4:1 A4:3")
    bz = ("A4:0.25 Bb4:0.25 A4:0.25 G4:0.25 F#4:0.25 G4:0.25 A4:0.5 D5:1 C5:0.5 Bb4:0.5 A4:0.25 Bb4:0.25 "
          "C5:0.25 Bb4:0.25 A4:0.25 G4:0.25 F#4:0.25 G4:0.25 A4:2")
    uit = []
    for naam, prog, bank, mel, bpm in (("nylon guitar", 24, 0, luit, 120), ("steel guitar", 25, 0, bz, 116),
                                       ("12-string guitar", 25, 8, bz, 116), ("mandolin", 25, 16, bz, 116),
                                       ("shamisen", 106, 0, bz, 116)):
        s = Stuk(bpm)
        s.programma(0, prog, bank=bank)
        s.reeks(0, 0, mel, vel=95)
        x, sr = nv.render_midi(s.midi())
        uit.append("%s %.0f Hz" % (naam, nv.meet(nv.bewerk(x, sr), sr)["zwaartepunt_hz"]))
    return uit


# Why a measured pitch range can lie outside the real one
NOTITIES = {
    "fagot": "notes D2-G3 (73-196 Hz); the bassoon's fundamental is weaker than its 2nd and 3rd partials, "
             "so the lowest strong partial lies an octave or more above the note, autocorrelation finds it",
    "trombone": "notes Bb2-D4; its low fundamentals are weak, as with the bassoon",
    "folkgitaar": "strummed chords: autocorrelation finds the chords' common root (G1 = 49 Hz for G major "
                  "with G2-B2-D3-G3-B3-G4), not a played note",
    "piano": "melody E4-E5 over left-hand arpeggios A2/E2 with pedal; chords pull the estimate to their root",
    "luit": "melody A4-F5 with bass courses and chords; low values are the chord roots",
    "balalaika": "every stroke strums the melody with two chord strings (E4 + third); the estimate finds "
                 "the chord's common period",
    "doedelzak": "the drones (A2, A3) sound under the whole tune and count as frames outside the chanter's "
                 "range; the chanter plays G4-A5",
    "sitar": "melody D4-D5 over a drone on D2-A2-D3",
    "banjo": "rolls over whole chords (G3-B3-D4 + the G4 drone); the estimate finds the chord root G3",
    "klavecimbel": "two voices (bass G2-D4, melody F#4-G5); the low values are the common period of both",
    "harp": "arpeggios from C2 up to C6; the estimate follows the low, long-ringing strings",
    "synthesizer": "a synthesizer has no fixed range; the range given is that of a full keyboard. Bass C2-A3, "
                   "arpeggios F3-C5, lead G4-G5",
    "mandoline": "tremolo G4-E5, some frames fall on the common period of the closing thirds",
}


def schrijf_md(rijen):
    r = ["# Instrument fragments (content/Geluid2)", "",
         "Made by `tools/geluid/instrumenten.py` (scores in code; FluidSynth with FluidR3_GM.sf2, or a "
         "physical model in `instr_modellen.py`), levelled and encoded by `niveau.py` (lame defaults). "
         "Figures measured by `instr_meet.py` on the MP3 as decoded by libsndfile, the program's own "
         "decoder: length, integrated loudness (K-weighted, gated), sample peak (sox stats) and 4x true "
         "peak, time of the first sound (−45 dB below the file's peak), spectral centroid, and pitch two "
         "ways: by normalised autocorrelation (5th–95th percentile of the clearly periodic 60 ms frames) "
         "and as the lowest spectral peak within 12 dB of each frame's strongest, each with the share of "
         "frames inside the real instrument's range. Autocorrelation finds the common period of a chord "
         "or of a drum's partials; the lowest strong partial finds the bass note of a chord but misses a "
         "weak fundamental (bassoon, trombone).", "",
         "## How each was made", "",
         "| Fragment | Made with | Plays |", "|---|---|---|"]
    for naam, _ in rijen:
        i = ins.INSTRUMENTEN[naam]
        r.append("| %s | %s | %s |" % (naam, i["hoe"], i["speelt"]))
    r += ["", "## Measured figures", "",
          "| Fragment | s | LUFS | peak dBFS | true peak | first ms | centroid Hz | real range Hz | "
          "f0 by autocorrelation Hz (5–95%, median) | in range | lowest strong partial Hz (5–95%, median) | "
          "in range |",
          "|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for naam, m in rijen:
        b = ins.INSTRUMENTEN[naam]["bereik"]
        rb = "%g–%g" % b if b else "unpitched"
        if "f0_lo" in m:
            f0 = "%.0f–%.0f (%.0f)" % (m["f0_lo"], m["f0_hi"], m["f0_med"])
            inr = "%d%%" % round(100 * m["f0_in"])
        else:
            f0, inr = "–", "–"
        if "lp_lo" in m:
            lp = "%.0f–%.0f (%.0f)" % (m["lp_lo"], m["lp_hi"], m["lp_med"])
            lpin = "%d%%" % round(100 * m["lp_in"])
        else:
            lp, lpin = "–", "–"
        r.append("| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f | %s | %s | %s | %s | %s |" % (
            naam, m["duur_s"], m["lufs"], m["pk"], m["ware_piek_db"], m["eerste_ms"], m["zwaartepunt_hz"],
            rb, f0, inr, lp, lpin))
    r += ["", "## Notes on the pitch figures and spectra", ""]
    notities = dict(NOTITIES)
    notities.update(extra())
    for naam, _ in rijen:
        if naam in notities:
            r.append("- **%s**: %s." % (naam, notities[naam]))
    modellen = {n: m["zwaartepunt_hz"] for n, m in rijen if n in ("luit", "bouzouki", "balalaika", "pipa")}
    r += ["", "Brightness (spectral centroid) of the plucked models: " +
          ", ".join("%s %.0f Hz" % kv for kv in modellen.items()) +
          "; of sampled relatives in FluidR3 playing the same notes: " + ", ".join(helderheid()) + "."]
    r += ["",
          "Every file: first sound within 30 ms (a few ms of silence, then the attack), 5 ms raised-cosine "
          "fades at both ends (400 ms where a ring was cut at the length cap), so the last and the first "
          "decoded sample are both near zero and the second pass starts without a click; loop step "
          "(largest difference between last and first decoded sample) at most %.1e." % max(m["lus"] for _, m in rijen),
          "", "Determinism: two runs of `instrumenten.py` give byte-identical MP3s (sha256).", ""]
    with open(os.path.join(HIER, "INSTRUMENTEN.md"), "w") as f:
        f.write("\n".join(r))


if __name__ == "__main__":
    main(sys.argv[1:])
