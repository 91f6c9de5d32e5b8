#!/usr/bin/env bash
# Sets up, builds and starts Lunova.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
exec build/default/app/lunova "$@"
