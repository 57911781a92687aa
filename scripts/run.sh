#!/usr/bin/env bash
# Builds the game and plays it: in a window when there is a display, else headless.
# Extra arguments go to the game (for example --data-dir DIR). The build uses every core; JOBS=N
# limits it to N.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DREHEARSAL_TESTS=OFF -DREHEARSAL_BENCH=OFF
cmake --build build-run -j"${JOBS:-$(nproc)}" --target rehearsal
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build-run/app/rehearsal "$@"
else
  echo "No display: running headless."
  exec ./build-run/app/rehearsal --headless "$@"
fi
