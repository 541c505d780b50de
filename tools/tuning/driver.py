"""Talks to hollowkite-drive, which docs/driver.md describes."""

import json
import shutil
import subprocess
import tempfile
from pathlib import Path

# A day without a tournament, so that the results do not depend on when they are measured.
CLOCK = "2021-03-10T12:00:00"


class Game:
    """One process of the driver, on an empty profile or on a copy of a saved one. A logged fault raises at its end."""

    def __init__(self, command, seed, profile=None):
        self.scratch = tempfile.TemporaryDirectory()
        self.data = Path(self.scratch.name) / "data"
        self.log = Path(self.scratch.name) / "log"
        self.seed = seed
        command = [*command, "--seed", str(seed), "--clock", CLOCK, "--data-dir", self.data]
        if profile:
            shutil.copytree(profile, self.data)
            command += ["--scene", "MainScene"]
        with self.log.open("w") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        self.process.communicate()
        with self.scratch:
            if self.process.returncode != 0 and not error:
                faults = [line for line in self.log.read_text().splitlines() if "fault" in line.lower()]
                raise RuntimeError(f"seed {self.seed}: exit status {self.process.returncode}: {faults[:5]}")

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the driver has gone"}')
        if not answer["ok"]:
            raise RuntimeError(f"seed {self.seed}: {command}: {answer['error']}")
        return answer

    def get(self, key):
        return self.do(f"get {key}")["value"]

    def set(self, values):
        for key, value in values.items():
            self.do(f"set {key} {json.dumps(value)}")

    def run(self):
        """Plays one run of a campaign."""
        return self.do("campaign 1")["runs"][0]

    def save_profile(self, folder):
        """Safe at any time between two commands, when no frame is being written."""
        shutil.copytree(self.data, folder)
        return folder
