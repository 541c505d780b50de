"""The compiler cache, run as the build runs it, never hands back an object built from another version of a header.

A header saved while a file that includes it compiles (a branch switched, or an edit, under a running build) must not
leave an object of one version filed under the other: every later build with that header, even in a fresh build
folder, would link it, and two objects that disagree on a type's layout crash far from the change. A build that nothing
changed under must still come from the cache.

Usage: cache_test.py LAUNCHER... COMPILER
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

OLD = "struct Node { long a; long b; };\n"
NEW = "struct Node { long a; int count; long b; };\n"

# The compiler's own run is told from the cache's preprocessing run by -E; the header is saved anew in the first.
STAND_IN = """#!/bin/sh
edit() {{
    case " $* " in *" -E "*) return ;; esac
    if [ -e {mark} ]; then rm {mark}; printf '%s' '{new}' > {header}; fi
}}
{before}
{compiler} "$@" || exit
{after}
"""

CASES = [
    ("saved after the cache read it, before the compiler did", "edit \"$@\"", ""),
    ("saved after the compiler read it", "", "edit \"$@\""),
]


def size_of_node(folder: Path, compiler: str, obj: Path) -> int:
    program = folder / "size"
    (folder / "main.cpp").write_text("unsigned long Size();\nint main() { return static_cast<int>(Size()); }\n")
    subprocess.run([compiler, str(folder / "main.cpp"), str(obj), "-o", str(program)], check=True)
    return subprocess.run([str(program)]).returncode


def run(launcher: list[str], compiler: str, case: tuple[str, str, str]) -> str | None:
    name, before, after = case
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        header = folder / "node.h"
        mark = folder / "edit"
        source = folder / "size.cpp"
        source.write_text('#include "node.h"\nunsigned long Size() { return sizeof(Node); }\n')
        header.write_text(OLD)
        # Both were written well before the build, as a checkout leaves them.
        for path in (source, header):
            os.utime(path, (0, 1_000_000_000))
        stand_in = folder / Path(compiler).name
        stand_in.write_text(STAND_IN.format(mark=mark, new=NEW, header=header, compiler=compiler, before=before,
                                            after=after))
        stand_in.chmod(0o755)
        mark.touch()

        environment = {**os.environ, "CCACHE_DIR": str(folder / "cache")}
        for key in ("CCACHE_BASEDIR", "CCACHE_RECACHE", "CCACHE_DISABLE", "CCACHE_READONLY"):
            environment.pop(key, None)

        def build(obj: Path) -> None:
            command = [*launcher, str(stand_in), "-MD", "-MF", str(folder / "size.d"), "-c", str(source), "-o",
                       str(obj)]
            subprocess.run(command, check=True, cwd=folder, env=environment)

        build(folder / "first.o")
        # Then the header as it was saved, and switched back: each build must have the layout it met.
        for index, text in enumerate((NEW, OLD)):
            header.write_text(text)
            os.utime(header, (0, 1_000_000_100 + index))
            obj = folder / f"again{index}.o"
            build(obj)
            got, want = size_of_node(folder, compiler, obj), size_of_node_now(folder, compiler, source)
            if got != want:
                return f"{name}: a later build with {want}-byte Nodes linked a {got}-byte one"
        # A launcher that caches nothing passes all of that: the same build again must come from the cache.
        hits = cache_hits(launcher, environment)
        build(folder / "unchanged.o")
        if cache_hits(launcher, environment) == hits:
            return f"{name}: a build with nothing changed since the last was compiled afresh"
    return None


def cache_hits(launcher: list[str], environment: dict[str, str]) -> int:
    stats = subprocess.run([*launcher, "--print-stats"], env=environment, capture_output=True, text=True, check=True)
    counts = dict(line.split("\t") for line in stats.stdout.splitlines())
    return int(counts["direct_cache_hit"]) + int(counts["preprocessed_cache_hit"])


def size_of_node_now(folder: Path, compiler: str, source: Path) -> int:
    obj = folder / "reference.o"
    subprocess.run([compiler, "-c", str(source), "-o", str(obj)], check=True, cwd=folder)
    return size_of_node(folder, compiler, obj)


def main() -> int:
    *launcher, compiler = sys.argv[1:]
    failures = [failure for case in CASES if (failure := run(launcher, compiler, case))]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
