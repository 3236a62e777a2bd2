#!/usr/bin/env python3
"""The check that every source compiles on its own, tried on a small batch.

    compile-alone-test.py BUILD_DIR

Makes a build tree of one unity batch in a scratch folder, compiled with the
flags of one of BUILD_DIR's test programs (Qt, GoogleTest, the sanitizers, the
warnings), and runs compile-alone.py on it: the batch's first source includes
a header of the project and later ones use its names, with and without
including it. Exits 0 when the check names exactly the sources that do not
include it, 1 otherwise.
"""

import json
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

HEADER = """#pragma once

#include <QString>

struct ProbeThing
{
    QString name;
};

inline int probeCount(const ProbeThing &thing) { return int(thing.name.size()); }
"""

# Each source of the batch, and whether it includes what it uses.
SOURCES = {
    "first.cpp": (True, """#include "probe/ProbeThing.h"

#include <gtest/gtest.h>

TEST(Probe, First) { EXPECT_EQ(probeCount(ProbeThing{QStringLiteral("a")}), 1); }
"""),
    "usesTheTypeUnincluded.cpp": (False, """#include <gtest/gtest.h>

TEST(Probe, Type) { EXPECT_TRUE(ProbeThing{}.name.isEmpty()); }
"""),
    "usesTheFunctionUnincluded.cpp": (False, """#include <QString>

int probeTwice(const QString &name) { return 2 * probeCount({name}); }
"""),
    "includesWhatItUses.cpp": (True, """#include "probe/ProbeThing.h"

#include <gtest/gtest.h>

TEST(Probe, Included) { EXPECT_EQ(probeCount(ProbeThing{}), 0); }
"""),
}


def test_batch_command(build_dir):
    """A unity batch's command of one of the build's test programs."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        for entry in json.load(f):
            if "/tests/CMakeFiles/" in entry["file"] and "/Unity/" in entry["file"]:
                args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
                return entry["file"], args
    raise SystemExit("no unity batch of a test program in " + build_dir)


def make_tree(root, batch_file, args, sources):
    """A build tree (root) of one batch of the given sources, in root/source."""
    source_dir = os.path.join(root, "source")
    os.makedirs(os.path.join(source_dir, "probe"))
    with open(os.path.join(source_dir, "probe", "ProbeThing.h"), "w", encoding="utf-8") as f:
        f.write(HEADER)
    paths = []
    for name in sources:
        path = os.path.join(source_dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(SOURCES[name][1])
        paths.append(path)
    unity = os.path.join(root, "Unity", "unity_0_cxx.cxx")
    os.makedirs(os.path.dirname(unity))
    with open(unity, "w", encoding="utf-8") as f:
        f.write("".join(f'#include "{p}"\n' for p in paths))
    command = [unity if a == batch_file else a for a in args]
    command.insert(1, "-I" + source_dir)
    with open(os.path.join(root, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump([{"directory": root, "file": unity, "arguments": command}], f)
    with open(os.path.join(root, "CMakeCache.txt"), "w", encoding="utf-8") as f:
        f.write(f"CMAKE_HOME_DIRECTORY:INTERNAL={source_dir}\n")


def run_check(root):
    done = subprocess.run([sys.executable, os.path.join(HERE, "compile-alone.py"), root, "-j", "2"],
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    batch_file, args = test_batch_command(sys.argv[1])
    faults = []
    # The whole batch, and the batch without the sources that do not include
    # what they use.
    for sources in (list(SOURCES), [name for name, (includes, _) in SOURCES.items() if includes]):
        with tempfile.TemporaryDirectory(prefix="compile-alone-test-") as root:
            make_tree(root, batch_file, args, sources)
            code, output = run_check(root)
        unincluded = [name for name in sources if not SOURCES[name][0]]
        expected = 1 if unincluded else 0
        if code != expected:
            faults.append(f"the check of {', '.join(sources)} exited {code}, not {expected}:\n{output}")
        for name in sources:
            named = f"/source/{name} does not compile on its own" in output
            if named != (name in unincluded):
                faults.append(f"{name} is {'' if named else 'not '}named:\n{output}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("The check names each source that uses a header of the project without including it.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
