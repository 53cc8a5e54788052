#!/usr/bin/env bash
# Installs what is needed, builds the console and starts it on the built-in simulated furnace.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/krn-console --simulate "$@"
