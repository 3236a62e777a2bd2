#!/usr/bin/env bash
# Builds Quorvel in release mode, creates the demo office database on the
# first run and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
qv_install_dependencies

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Quorvel"
demo_db="$data_dir/demo-office.db"
if [ ! -f "$demo_db" ]; then
    mkdir -p "$data_dir"
    ./build-release/tools/initdb/quorvel-initdb "$demo_db" --demo
fi
exec ./build-release/app/quorvel "$@"
