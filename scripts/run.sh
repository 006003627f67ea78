#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts the game.
# Options after the script's name go to the game (see ludo --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target ludo
exec build/release/app/ludo "$@"
