#!/usr/bin/env bash
# Builds the release tree, then runs the bench. Without arguments: builds the
# full-size synthetic office once (build-release/bench/office.db, about two
# minutes), times the counter actions on a fresh copy of it, then runs eight
# workstations on that copy for 60 seconds, killing one every few seconds, and
# checks the invariants. With arguments, they go to quorvel-bench as they are
# (see the README).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
qv_install_dependencies

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release
bench=build-release/tools/bench/quorvel-bench
if [ $# -gt 0 ]; then
    exec "$bench" "$@"
fi

# The timed run and the load write into the office (receipts, approvals), so
# each bench starts from a copy of the office as it was built.
office=build-release/bench/office.db
copy=build-release/bench/office-run.db
mkdir -p "$(dirname "$office")"
[ -f "$office" ] || "$bench" --make-office "$office"
rm -f "$copy" "$copy-wal" "$copy-shm"
cp --sparse=always "$office" "$copy"
# An office built by an earlier program lacks the tables the later upgrade
# steps add: the copy is brought forward as an office would be.
build-release/tools/initdb/quorvel-initdb --upgrade "$copy" >/dev/null
"$bench" --run "$copy" --json build-release/bench/run.json
exec "$bench" --load "$copy" --workstations 8 --seconds 60 --kill
