#!/usr/bin/env bash
# Plays the game headless for a number of frames with the scripted player and bursts of random
# keys and clicks, and fails on any exception or sanitizer report.
#   scripts/soak.sh [BUILD_DIR] [FRAMES] [SEED] [SIZE]
# BUILD_DIR: a configured build (default build); FRAMES: default 20000; SEED: default 1; SIZE: the
# window, WIDTHxHEIGHT (default 800x600; 480 pixels wide or less plays on the half-size assets).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
frames=${2:-20000}
seed=${3:-1}
size=${4:-800x600}
cmake --build "$dir" -j "$(nproc)" --target soak >/dev/null
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
  "$dir/bench/soak/soak" --frames "$frames" --seed "$seed" --size "$size"
