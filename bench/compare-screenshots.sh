#!/usr/bin/env bash
# Compares the screenshot tests' pictures of two runs, picture by picture, pixel by pixel:
#   TOVI_SCREENSHOTS=/tmp/before ctest --test-dir build     (on the commit before a drawing change)
#   TOVI_SCREENSHOTS=/tmp/after ctest --test-dir build      (after it)
#   bench/compare-screenshots.sh /tmp/before /tmp/after [DIFFS]
# For each picture: the pixels that differ at all, those that differ by more than 8 % of a channel
# (more than edge smoothing moves), and the largest difference of a channel (0 to 255). Pictures
# showing a difference are written to DIFFS (default: a temporary folder) as before | after | diff.
# Exits 1 when a picture is missing or its size changed. Needs ImageMagick (compare, convert).
set -euo pipefail
before=${1:?usage: compare-screenshots.sh BEFORE AFTER [DIFFS]}
after=${2:?usage: compare-screenshots.sh BEFORE AFTER [DIFFS]}
diffs=${3:-$(mktemp -d)}
command -v compare >/dev/null || { echo "compare-screenshots: install imagemagick" >&2; exit 2; }
mkdir -p "$diffs"
status=0
printf '%-40s %10s %10s %5s\n' picture differ '>8%' max
for b in "$before"/*.png; do
  name=$(basename "$b")
  a="$after/$name"
  if [ ! -f "$a" ]; then
    echo "$name: missing in $after"
    status=1
    continue
  fi
  if [ "$(identify -format '%wx%h' "$b")" != "$(identify -format '%wx%h' "$a")" ]; then
    echo "$name: size $(identify -format '%wx%h' "$b") became $(identify -format '%wx%h' "$a")"
    status=1
    continue
  fi
  any=$(compare -metric AE "$b" "$a" null: 2>&1 || true)
  big=$(compare -metric AE -fuzz 8% "$b" "$a" null: 2>&1 || true)
  max=$(convert "$b" "$a" -compose difference -composite -separate -evaluate-sequence max \
    -format '%[fx:round(maxima*255)]' info:)
  printf '%-40s %10s %10s %5s\n' "$name" "$any" "$big" "$max"
  if [ "$any" != 0 ]; then
    convert "$b" "$a" \( "$b" "$a" -compose difference -composite -auto-level \) +append "$diffs/$name"
  fi
done
echo "pictures with differences: $diffs"
exit $status
