#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; starting the game inside a virtual X server (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1280x720x24" ./build/src/tovi-dedavuvu "$@"
fi
exec ./build/src/tovi-dedavuvu "$@"
