#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each on its seeds for a bounded time.
# Fails on any crash, leak, input slower than 10 s, allocation past 2 GiB or hang; what a
# target found is kept in build-fuzz/findings/ and its log in build-fuzz/logs/.
#
#   scripts/fuzz.sh                                           # every target, 30 s each
#   TOVI_FUZZ_SECONDS=3600 scripts/fuzz.sh fuzz_vector_clip   # one target for an hour
#
# Seeds: the committed ones (tests/fuzz/corpus/), the test fixtures, the asset sources and the
# assets built in build/assets (TOVI_FUZZ_ASSETS names another folder of built assets). What a
# run adds to them stays in build-fuzz/corpus/<target> for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${TOVI_FUZZ_SECONDS:-30}
jobs=${TOVI_JOBS:-$(nproc)}
assets=${TOVI_FUZZ_ASSETS:-$PWD/build/assets}
all=(fuzz_tmx_map fuzz_atlas_xml fuzz_particle_xml fuzz_vector_clip fuzz_record fuzz_cipher_decode)
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=("${all[@]}")
fi
if [ ! -d "$assets/1x" ]; then
  echo "fuzz: no built assets in $assets: build the project first (scripts/build.sh)" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVI_FUZZ=ON \
  -DTOVI_SANITIZE=ON -DTOVI_BUILD_TESTS=OFF -DTOVI_BUILD_BENCH=OFF \
  -DTOVI_PREBUILT_ASSETS="$assets" >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

# Copies the files given into a fresh seed folder of the target and prints the folder.
built_seeds() {
  local dir="build-fuzz/seeds/$1"
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  for file in "$@"; do
    # Inputs past the length the targets take would be cut short, not read whole.
    if [ -f "$file" ] && [ "$(stat -c %s "$file")" -le 65536 ]; then
      cp "$file" "$dir/"
    fi
  done
  echo "$dir"
}

seeds_of() {
  case "$1" in
    fuzz_tmx_map)
      echo tests/fixtures/maps
      built_seeds "$1" "$assets"/1x/Mapa_*.tmx ;;
    fuzz_atlas_xml)
      echo tests/fuzz/corpus/atlas_xml
      built_seeds "$1" "$assets"/1x/*XML.xml ;;
    fuzz_particle_xml)
      echo tests/fixtures/particles
      built_seeds "$1" assets/particles/*.pex ;;
    fuzz_vector_clip)
      echo tests/fixtures/clips
      built_seeds "$1" assets/clips/*.svg ;;
    fuzz_record)
      echo tests/fixtures/records tests/fuzz/corpus/record ;;
    fuzz_cipher_decode)
      echo tests/fuzz/corpus/cipher_decode ;;
    *)
      echo "fuzz: no target $1 (${all[*]})" >&2
      return 1 ;;
  esac
}

mkdir -p build-fuzz/findings build-fuzz/logs
failed=()
for target in "${targets[@]}"; do
  read -r -a seeds <<<"$(seeds_of "$target" | tr '\n' ' ')"
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/logs/$target.log"
  echo "fuzz: $target for ${seeds[*]} ($seconds s)"
  # The fuzzer stops by itself after its time; the outer limit ends it should it hang anyway.
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    timeout -k 10 $((seconds + 300)) "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target-" "build-fuzz/corpus/$target" "${seeds[@]}" \
    >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target FAILED (exit $status); the end of $log:"
    tail -n 40 "$log"
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' ' | sed "s/^/fuzz: $target ran: /"
    echo
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in build-fuzz/findings/)"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran their time without a finding"
