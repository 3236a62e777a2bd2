#!/usr/bin/env python3
"""Checks that every source of a unity build compiles on its own.

A unity build compiles a batch of sources as one, so a source that uses a
name without including its header still builds whenever an earlier source of
its batch included it, and fails the day the batches change or a developer
builds with -DQV_UNITY=OFF. This reads the build tree's compile_commands.json,
and for each batch compiles every source it holds alone, with the batch's own
command, checking its syntax only (no object is written).

    compile-alone.py BUILD_DIR [-j JOBS]

Exits 0 when every source compiles on its own, 1 naming those that do not.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

UNITY_FILE = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "(.+\.(?:cpp|cc|cxx))"\s*$', re.MULTILINE)


def alone_command(batch_args, batch_file, source):
    """The batch's command turned into a syntax check of one of its sources."""
    args = []
    skip = False
    for arg in batch_args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD", "-c"):
            continue
        if arg == batch_file:
            continue
        args.append(arg)
    # The launcher (env ... ccache) stays out: a syntax check writes nothing
    # to cache.
    while args and not re.search(r"(^|/)(c\+\+|g\+\+|clang\+\+)(-\d+)?$", args[0]):
        args.pop(0)
    return args + ["-fsyntax-only", source]


def checks(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    for entry in entries:
        batch_file = entry["file"]
        if not UNITY_FILE.search(batch_file):
            continue  # compiled on its own already
        batch_args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        if "-include" in batch_args:
            continue  # a precompiled header's owner, not the project's sources
        with open(batch_file, encoding="utf-8") as f:
            sources = UNITY_INCLUDE.findall(f.read())
        for source in sources:
            yield entry["directory"], source, alone_command(batch_args, batch_file, source)


def run(check):
    directory, source, command = check
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return source, done.returncode, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    options = parser.parse_args()

    work = list(checks(options.build_dir))
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for source, code, errors in pool.map(run, work):
            if code != 0:
                failed.append(source)
                print(f"--- {source} does not compile on its own:\n{errors}", file=sys.stderr)
    if failed:
        print(f"{len(failed)} of {len(work)} sources do not compile on their own:", file=sys.stderr)
        for source in sorted(failed):
            print(f"  {source}", file=sys.stderr)
        return 1
    print(f"Each of the {len(work)} sources of the unity batches compiles on its own.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
