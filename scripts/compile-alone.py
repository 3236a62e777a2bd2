#!/usr/bin/env python3
"""Checks that every source of a unity build compiles on its own.

A unity build compiles a batch of sources as one, so a source that uses a
name without including its header still builds whenever an earlier source of
its batch included it, and fails the day the batches change or a developer
builds with -DQV_UNITY=OFF. This reads the build tree's compile_commands.json,
and for each batch compiles every source it holds alone, with the batch's own
command, checking its syntax only (no object is written).

Compiled alone as the build would, a source costs the reading of the Qt,
GoogleTest and standard headers it includes and the instantiation of every
template they leave pending, several seconds each, though neither can show a
missing include of the project's own headers. So the check:
- precompiles, once for each set of compile flags, the headers from outside
  the project that the sources of those flags include (outside any #if, in
  their own text or through the project's headers), and reads each source
  after that precompiled header, the project's headers read afresh;
- stops each source at an assertion that fails after its last line (with
  -Wfatal-errors), before the templates left pending are instantiated: a
  name of the project's headers used without its include fails while the
  source's own text is read, as it would in a build of the source alone.
It does not find a name of a Qt, GoogleTest or standard header used without
its include, nor a type of the project's headers that only a template
instantiated at the end needs complete (a std::unique_ptr's deleter of a
type only declared): --full finds those too, compiling each source alone
with every header read afresh and every template instantiated, at about
five times the cost.

    compile-alone.py BUILD_DIR [-j JOBS] [--full]

Exits 0 when every source compiles on its own, 1 naming those that do not, 2
when a precompiled header cannot be made.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

UNITY_FILE = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "(.+\.(?:cpp|cc|cxx))"\s*$', re.MULTILINE)
DIRECTIVE = re.compile(r'^\s*#\s*(\w+)\s*(.*)$')
INCLUDE = re.compile(r'^([<"])([^>"]+)[>"]')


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
    """(directory, source, command) of every source of every unity batch."""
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


# ---- The headers outside the project ---------------------------------------


def project_dirs(build_dir):
    """The source and build trees: a header under either is the project's own."""
    roots = [os.path.realpath(build_dir)]
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
            for line in f:
                if line.startswith("CMAKE_HOME_DIRECTORY:"):
                    roots.append(os.path.realpath(line.split("=", 1)[1].strip()))
    except OSError:
        pass
    return roots


def is_under(path, roots):
    path = os.path.realpath(path)
    return any(path == root or path.startswith(root + os.sep) for root in roots)


def include_dirs(command):
    dirs = []
    for i, arg in enumerate(command):
        if arg == "-I" and i + 1 < len(command):
            dirs.append(command[i + 1])
        elif arg.startswith("-I") and len(arg) > 2:
            dirs.append(arg[2:])
    return dirs


class HeaderScan:
    """The headers outside the project that a source reaches, read from the text.

    Only includes outside any #if are followed and collected: one made under a
    condition (a platform's header, an optional driver's) is left for the
    source to read itself, as the build may not read it at all."""

    def __init__(self, roots):
        self.roots = roots
        self.cache = {}  # (file, include dirs) -> ordered list of system headers

    def _directives(self, path):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            return []
        text = re.sub(r"\\\n", "", text)
        found = []
        depth = 0
        for line in text.splitlines():
            m = DIRECTIVE.match(line)
            if not m:
                continue
            word, rest = m.groups()
            if word in ("if", "ifdef", "ifndef"):
                depth += 1
            elif word == "endif":
                depth = max(0, depth - 1)
            elif word == "include" and depth == 0:
                inc = INCLUDE.match(rest.strip())
                if inc:
                    found.append((inc.group(1), inc.group(2)))
        return found

    def _resolve(self, kind, name, here, dirs):
        places = ([here] if kind == '"' else []) + dirs
        for place in places:
            candidate = os.path.join(place, name)
            if os.path.isfile(candidate):
                return candidate
        return None

    def system_headers(self, path, dirs, reading=None):
        """The ordered system headers the file reaches through the project's files."""
        key = (path, tuple(dirs))
        if key in self.cache:
            return self.cache[key]
        reading = set() if reading is None else reading  # a cycle of includes stops here
        reading.add(key)
        result = []
        for kind, name in self._directives(path):
            found = self._resolve(kind, name, os.path.dirname(path), dirs)
            if found and is_under(found, self.roots):
                if (found, tuple(dirs)) not in reading:
                    result.extend(self.system_headers(found, dirs, reading))
            elif found or kind == "<":
                result.append(name)
        reading.discard(key)
        ordered = list(dict.fromkeys(result))
        self.cache[key] = ordered
        return ordered


def pch_key(command, roots):
    """The flags of a check that a precompiled header must share: all but the
    project's include folders, its own macros (QV_..., which no header from
    outside it reads) and the source."""
    key = []
    args = command[:-1]  # the source
    i = 0
    while i < len(args):
        arg = args[i]
        if arg == "-I" and i + 1 < len(args):
            if not is_under(args[i + 1], roots):
                key += [arg, args[i + 1]]
            i += 2
            continue
        if arg.startswith("-I") and len(arg) > 2 and is_under(arg[2:], roots):
            i += 1
            continue
        if arg != "-fsyntax-only" and not arg.startswith("-DQV_"):
            key.append(arg)
        i += 1
    return tuple(key)


def make_pchs(work, build_dir, jobs, out_dir):
    """Precompiles, for each set of flags, the system headers its sources reach.
    Returns {key: header path} and the failures."""
    roots = project_dirs(build_dir)
    scan = HeaderScan(roots)
    groups = {}
    for directory, source, command in work:
        key = pch_key(command, roots)
        headers = groups.setdefault(key, [])
        headers.extend(scan.system_headers(source, include_dirs(command)))
    os.makedirs(out_dir, exist_ok=True)
    jobs_list = []
    for key, headers in groups.items():
        headers = list(dict.fromkeys(headers))
        text = "// Headers outside the project, precompiled for compile-alone.py.\n" + "".join(
            f"#include <{h}>\n" for h in headers)
        name = hashlib.sha1("\0".join(key).encode()).hexdigest()[:12]
        header = os.path.join(out_dir, f"alone-{name}.h")
        with open(header, "w", encoding="utf-8") as f:
            f.write(text)
        command = list(key) + ["-x", "c++-header", header, "-o", header + ".gch"]
        jobs_list.append((key, header, command))

    def build(item):
        key, header, command = item
        done = subprocess.run(command, cwd=build_dir, capture_output=True, text=True)
        return key, header, done.returncode, done.stderr

    pchs = {}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for key, header, code, errors in pool.map(build, jobs_list):
            if code == 0:
                pchs[key] = header
            else:
                failures.append(f"--- {header} could not be precompiled:\n{errors}")
    return pchs, failures


# Appended to each source: the source's own text has been read and checked once
# the compiler meets it, and with -Wfatal-errors it stops there, before
# instantiating the templates its headers left pending.
END_OF_SOURCE = "compile-alone: the end of the source"
# A diagnostic's first line (the lines that quote the source are indented).
ERROR_LINE = re.compile(r"^\S.*?: (?:fatal )?error: ")


def checked_source(command, header):
    """The check's command, reading the source from its standard input through
    the precompiled header, with the assertion after it; a precompiled header
    GCC cannot use is an error, not a silent and slow reading of it all."""
    return (command[:1] + ["-include", header, "-Winvalid-pch", "-Werror=invalid-pch", "-Wfatal-errors"]
            + command[1:-1] + ["-x", "c++", "-"])


def source_text(source):
    return f'#include "{source}"\nstatic_assert(false, "{END_OF_SOURCE}");\n'


def run(check):
    directory, source, command, text = check
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True, input=text)
    if text is None:
        return source, done.returncode, done.stderr
    errors = [line for line in done.stderr.splitlines() if ERROR_LINE.match(line)]
    if errors and END_OF_SOURCE in errors[0]:
        return source, 0, ""
    return source, done.returncode or 1, done.stderr


def check_all(work, jobs):
    """The sources that do not compile on their own, their errors printed."""
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, code, errors in pool.map(run, work):
            if code != 0:
                failed.append(source)
                print(f"--- {source} does not compile on its own:\n{errors}", file=sys.stderr)
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--full", action="store_true",
                        help="read every header afresh and instantiate every template, for each source")
    options = parser.parse_args()
    options.build_dir = os.path.abspath(options.build_dir)

    started = time.monotonic()
    work = list(checks(options.build_dir))
    # The precompiled headers (about 200 MB each) live only while the check runs.
    pch_dir = os.path.join(options.build_dir, "compile-alone")
    shutil.rmtree(pch_dir, ignore_errors=True)
    try:
        if options.full:
            work = [(d, s, c, None) for d, s, c in work]
        else:
            roots = project_dirs(options.build_dir)
            pchs, failures = make_pchs(work, options.build_dir, options.jobs, pch_dir)
            if failures:
                print("\n".join(failures), file=sys.stderr)
                return 2
            print(f"{len(pchs)} precompiled headers in {time.monotonic() - started:.0f} s.", flush=True)
            work = [(d, s, checked_source(c, pchs[pch_key(c, roots)]), source_text(s)) for d, s, c in work]
        failed = check_all(work, options.jobs)
    finally:
        shutil.rmtree(pch_dir, ignore_errors=True)
    if failed:
        print(f"{len(failed)} of {len(work)} sources do not compile on their own:", file=sys.stderr)
        for source in sorted(failed):
            print(f"  {source}", file=sys.stderr)
        return 1
    print(f"Each of the {len(work)} sources of the unity batches compiles on its own "
          f"({time.monotonic() - started:.0f} s).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
