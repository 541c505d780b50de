#!/usr/bin/env python3
"""Renders the recipes in recipes/ to the Ogg files under assets/audio, and measures each one.

    tools/audio/render.py [PREFIX ...]      only the sounds whose names start with a PREFIX

Needs sox, abcmidi, fluidsynth, fluid-soundfont-gm and espeak-ng. README.md describes the recipes.
"""

import argparse
import array
import re
import subprocess
import sys
import tempfile
from collections.abc import Callable
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "audio"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
FLOAT_WAV = ["-e", "float", "-b", "32"]

PEAK_LIMIT_DB = -3.0
ENCODER_MARGIN_DB = 1.5  # Vorbis overshoots the peaks that it is given.
MIX_LEVEL_DB = -32.0  # Parts are mixed this low so that their sum cannot clip.
SEAM_LIMIT = 1.5  # The jump at a loop point, against the largest jump between samples near it.
SEAM_FLOOR = 0.005  # A jump of this much of full scale is never heard.

TRIM_TAIL = "reverse silence 1 0.002 -54d reverse".split()
CARTOON_VOICE = "gain -9 silence 1 0.002 -50d speed 1.3 highpass 180 equalizer 2600 1q 4 chorus .8 .9 22 .2 .4 1 -s"


@dataclass
class Part:
    start: float
    gain: float
    source: Callable
    arguments: list
    effects: list


@dataclass
class Recipe:
    name: str
    level: float = -13
    loop: float = 0
    channels: float = 1
    parts: list = field(default_factory=list)


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}\n{(result.stderr or result.stdout).decode()}")
    return result


def sox(*arguments):
    return run("sox", "-R", "-D", *arguments)


def measure(path):
    """The peak and the loudness (the RMS of the loudest 50 ms) in dB."""
    report = sox(path, "-n", "pad", 0.3, 0.3, "stats").stderr.decode()
    return [float(re.search(rf"{label} dB\s+(\S+)", report)[1]) for label in ("Pk lev", "RMS Pk")]


def synthesise(out, effects):
    sox("-r", RATE, "-n", *FLOAT_WAV, out, *effects.split())


def play_abc(out, abc):
    source, midi = out.with_suffix(".abc"), out.with_suffix(".mid")
    source.write_text("X:1\n%%MIDI chordattack 0\n%%propagate-accidentals not\n" + abc)
    run("abc2midi", source, "-o", midi)
    run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C0", "-g", 0.4, "-r", RATE, "-O", "float",
        "-F", out, SOUNDFONT, midi)


def oscillator(wave, hertz):
    # sox's smooth sweep breaks every wave but the sine when it falls; its stepped one does not.
    return f"{wave} {hertz if wave == 'sine' else hertz.replace('/', '-')}"


def tone(out, wave, hertz, seconds):
    decay = f"fade t 0.002 {seconds} {float(seconds) - 0.003}"
    synthesise(out, f"synth {seconds} {oscillator(wave, hertz)} gain -12 {decay} {decay}")


def noise(out, colour, seconds):
    tone(out, colour + "noise", "", seconds)


def hum(out, wave, hertz, seconds):
    synthesise(out, f"synth {seconds} {oscillator(wave, hertz)} gain -12")


def whoosh(out, hertz, seconds):
    length = float(seconds)
    synthesise(out, f"synth {length} whitenoise gain -6 lowpass 350 synth {length} sine fmod {hertz} "
                    f"fade h {length * 0.35} {length} {length * 0.6}")


def phrase(out, setting, abc):
    play_abc(out, f"M:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {setting}\n%%MIDI beat 110 110 110 1\n{abc} z8\n")


def notes(out, program, *abc):
    phrase(out, f"program {program}", " ".join(abc))


def drums(out, *abc):
    phrase(out, "channel 10", " ".join(abc))


def score(out, name, title):
    scores = HERE / "scores"
    header, *tunes = re.split(r"^X:.*\n", (scores / f"{name}.abc").read_text(), flags=re.M)
    tune = next(tune for tune in tunes if tune.startswith(f"T:{title}\n"))
    tune = re.sub(r"^I:abc-include (\S+)\n", lambda match: (scores / match[1]).read_text(), tune, flags=re.M)
    play_abc(out, re.sub(r"\n+", "\n", tune.replace("\n", "\n" + header, 1)))


def say(out, language, speed, *words):
    spoken = out.with_suffix(".spoken.wav")
    run("espeak-ng", "-v", f"{language}+m3", "-p", 78, "-s", speed, "-w", spoken, " ".join(words))
    sox(spoken, *FLOAT_WAV, out, *CARTOON_VOICE.split(), "rate", RATE)


SOURCES = {source.__name__: source for source in (tone, noise, hum, whoosh, notes, drums, score, say)}


def read_recipes():
    recipes = []
    for path in sorted((HERE / "recipes").glob("*.txt")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            try:
                if line.startswith("["):
                    name, *options = line.split()
                    settings = {key: float(value) for key, value in (option.split("=") for option in options)}
                    recipes.append(Recipe(name.strip("[]"), **settings))
                else:
                    source, _, effects = line.partition("=>")
                    start, gain, kind, *arguments = source.split()
                    recipes[-1].parts.append(Part(float(start), float(gain), SOURCES[kind], arguments, effects.split()))
            except (ValueError, KeyError, TypeError, IndexError) as error:
                sys.exit(f"{path}:{number}: {error!r}")
    return recipes


def render_part(part, channels, stem):
    """Renders a part; answers the sox arguments that mix it in at its gain."""
    raw, shaped = stem.with_suffix(".raw.wav"), stem.with_suffix(".wav")
    part.source(raw, *part.arguments)
    sox(raw, *FLOAT_WAV, shaped, "channels", channels, *part.effects, "rate", RATE, "pad", part.start)
    return ["-v", 10 ** ((MIX_LEVEL_DB + part.gain - measure(shaped)[1]) / 20), shaped]


def fold_tail(path, seconds, folder):
    """Cuts a loop to its length and mixes what rings on past the end onto its start."""
    length = f"{round(seconds * RATE)}s"
    body, tail = folder / "body.wav", folder / "tail.wav"
    sox(path, body, "pad", 0, seconds, "trim", 0, length)
    sox(path, tail, "pad", 0, seconds, "trim", length, length)
    sox("-m", "-v", 1, body, "-v", 1, tail, path)


def loop_faults(path, seconds):
    samples = array.array("f", sox(path, "-t", "f32", "-", "remix", 1).stdout)
    around = samples[-400:] + samples[:400]
    jumps = [abs(after - before) for before, after in zip(around, around[1:])]
    seam = jumps.pop(399)
    if len(samples) != round(seconds * RATE):
        yield f"is {len(samples)} samples long"
    if seam > max(SEAM_LIMIT * max(jumps), SEAM_FLOOR):
        yield f"clicks at its loop point ({seam:.3f})"


def render(recipe):
    """Renders one sound and prints its measurements; answers whether they are within the limits."""
    out = OUTPUT / f"{recipe.name}.ogg"
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        inputs = [word for index, part in enumerate(recipe.parts)
                  for word in render_part(part, int(recipe.channels), folder / str(index))]
        mix = folder / "mix.wav"
        sox(*(["-m"] if len(recipe.parts) > 1 else []), *inputs, mix, "highpass", 30)
        if recipe.loop:
            fold_tail(mix, recipe.loop, folder)
        peak, loudness = measure(mix)
        gain = min(recipe.level - loudness, PEAK_LIMIT_DB - ENCODER_MARGIN_DB - peak)
        sox(mix, "-C", 3, "--comment", "", out, "gain", gain, *([] if recipe.loop else TRIM_TAIL))

    peak, loudness = measure(out)
    faults = list(loop_faults(out, recipe.loop)) if recipe.loop else []
    if peak > PEAK_LIMIT_DB:
        faults.append("peaks too high")
    seconds = float(run("soxi", "-D", out).stdout)
    print(f"{recipe.name:28} {seconds:6.2f} s  peak {peak:5.1f} dB  loudness {loudness:5.1f} dB", *faults, flush=True)
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("prefixes", nargs="*", default=[""], metavar="PREFIX")
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()
    recipes = [recipe for recipe in read_recipes() if recipe.name.startswith(tuple(options.prefixes))]
    if not recipes:
        sys.exit("No recipe has such a name.")
    with ThreadPoolExecutor(options.jobs) as pool:
        return 0 if all(list(pool.map(render, recipes))) else 1


if __name__ == "__main__":
    sys.exit(main())
