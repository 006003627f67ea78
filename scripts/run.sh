#!/usr/bin/env bash
# Installs what is missing, builds the release program with the content it
# reads and starts the game. Options after the script's name go to the game
# (see ludo --help). JOBS=N sets the number of build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number of jobs, not '$jobs'" >&2
  exit 2
fi

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target ludo
exec build/release/app/ludo "$@"
