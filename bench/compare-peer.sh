#!/usr/bin/env bash
# Measures the game beside SuperTux 0.6.3 (Debian's supertux) on this machine, each in its own
# virtual X server of 1280 × 720 (Xvfb), with each renderer:
#   default   what each program takes by itself: the game takes SDL's software renderer when the
#             machine has no GPU or its OpenGL runs on the CPU (Mesa's llvmpipe under Xvfb), as a
#             player's would; SuperTux: --renderer opengl, on llvmpipe
#   software  SDL's software renderer named (SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0;
#             SuperTux: --renderer sdl)
#   opengl    SDL's OpenGL renderer named (SDL_RENDER_DRIVER=opengl: the game keeps it, on llvmpipe;
#             SuperTux: --renderer opengl), so that the figure of OpenGL on the CPU stays in view
# The game: "¡Jugar!" clicked on the menu, stage 1 started and its intro bubble closed with →, then →
# held for the time measured. SuperTux: its first level (welcome_antarctica) started from the command
# line, → held the same way. The two programs run alternately, RUNS times each (3 unless given).
# Per run: the CPU of the process (every thread, user and system) per displayed frame over the
# time → is held, the frames a second, and the peak RSS (VmHWM). Then the medians and the ratios
# game / SuperTux.
#
# Usage: bench/compare-peer.sh [RUNS]
#   GAME=path      the game's program (default: build/src/tovi-dedavuvu)
#   PLAY_SECONDS=n how long → is held and measured (default: 30)
#   RENDERERS="default software opengl"  the renderers to measure
#
# SuperTux, xdotool and Xvfb are installed with apt-get when missing: they serve this comparison
# only, and are no part of the game's own install script.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
game=${GAME:-build/src/tovi-dedavuvu}
play_seconds=${PLAY_SECONDS:-30}
renderers=${RENDERERS:-default software opengl}
supertux=/usr/games/supertux2
peer_level=/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl

if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]] || ! [[ "$play_seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "compare-peer: RUNS and PLAY_SECONDS are whole numbers above 0" >&2
  exit 2
fi
if [ ! -x "$game" ]; then
  echo "compare-peer: $game is not built (cmake --build build --target tovi)" >&2
  exit 2
fi

missing=()
[ -x "$supertux" ] || missing+=(supertux)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v cc >/dev/null || missing+=(gcc)
if [ ${#missing[@]} -gt 0 ]; then
  echo "compare-peer: installing ${missing[*]} (for this comparison only)"
  sudo_=()
  [ "$(id -u)" -eq 0 ] || sudo_=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_[@]}" apt-get update -qq
  "${sudo_[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

counter_lib="$work/present-counter.so"
cc -O2 -shared -fPIC -o "$counter_lib" bench/present-counter.c -ldl
ticks_per_second=$(getconf CLK_TCK)

# CPU ticks of a process, all its threads, user and system.
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

frames() {
  od -An -tu8 -N8 "$1" | tr -d ' '
}

start_xvfb() {
  local fd_file="$work/display"
  : >"$fd_file"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fd_file")"
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# Runs one program (game or peer) with one renderer; prints "cpu_ms_per_frame fps peak_rss_mb".
measure() {
  local who=$1 renderer=$2
  local home="$work/home-$who"
  rm -rf "$home"
  mkdir -p "$home"
  local count="$work/frames"
  head -c 8 /dev/zero >"$count"
  start_xvfb
  local env_=(HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
    XDG_CACHE_HOME="$home/cache" LD_PRELOAD="$counter_lib" PRESENT_COUNT_FILE="$count")
  case $renderer in
  software) env_+=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0) ;;
  opengl) env_+=(SDL_RENDER_DRIVER=opengl) ;;
  esac
  if [ "$who" = game ]; then
    env "${env_[@]}" "$game" >"$work/$who.log" 2>&1 &
  else
    local peer_renderer=opengl
    [ "$renderer" = software ] && peer_renderer=sdl
    env "${env_[@]}" "$supertux" --userdir "$home/supertux" --renderer "$peer_renderer" -w -g 1280x720 \
      "$peer_level" >"$work/$who.log" 2>&1 &
  fi
  program_pid=$!
  local window
  if ! window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n1) ||
    [ -z "$window" ]; then
    echo "compare-peer: $who showed no window; its output:" >&2
    cat "$work/$who.log" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  if [ "$who" = game ]; then
    sleep 3
    xdotool mousemove --window "$window" 640 355 click 1 # ¡Jugar!
    sleep 4
    # Start the run, finish the first text, show the second, finish it: the bubble closes with the
    # first play key.
    for _ in 1 2 3 4; do
      xdotool key Right
      sleep 1.5
    done
  else
    sleep 6
  fi
  xdotool keydown Right
  local t0 c0 f0 t1 c1 f1
  t0=$(date +%s.%N)
  c0=$(cpu_ticks "$program_pid")
  f0=$(frames "$count")
  sleep "$play_seconds"
  t1=$(date +%s.%N)
  c1=$(cpu_ticks "$program_pid")
  f1=$(frames "$count")
  local rss_kb
  rss_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
  xdotool keyup Right
  stop
  awk -v t0="$t0" -v t1="$t1" -v c0="$c0" -v c1="$c1" -v f0="$f0" -v f1="$f1" -v hz="$ticks_per_second" \
    -v rss="$rss_kb" 'BEGIN {
      n = f1 - f0
      if (n <= 0) { print "nan nan", rss / 1024; exit }
      printf "%.2f %.1f %.0f\n", (c1 - c0) * 1000 / hz / n, n / (t1 - t0), rss / 1024
    }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "compare-peer: $runs runs each, → held ${play_seconds} s, Xvfb 1280x720; $(uptime)"
results="$work/results"
: >"$results"
for renderer in $renderers; do
  for run in $(seq "$runs"); do
    for who in game peer; do
      measure "$who" "$renderer" >"$work/run"
      read -r cpu fps rss <"$work/run"
      name=$([ "$who" = game ] && echo "this game" || echo "SuperTux")
      printf '%-9s %-9s run %d: %6s ms CPU a frame, %5s frames a second, peak RSS %4s MB\n' \
        "$renderer" "$name" "$run" "$cpu" "$fps" "$rss"
      echo "$renderer $who $cpu $fps $rss" >>"$results"
    done
  done
done

echo
echo "| renderer | this game | SuperTux 0.6.3 | ratio |"
echo "| --- | --- | --- | --- |"
for renderer in $renderers; do
  row() { awk -v r="$renderer" -v w="$1" -v c="$2" '$1 == r && $2 == w { print $c }' "$results" | median; }
  gc=$(row game 3) gf=$(row game 4) gr=$(row game 5)
  pc=$(row peer 3) pf=$(row peer 4) pr=$(row peer 5)
  awk -v r="$renderer" -v gc="$gc" -v gf="$gf" -v gr="$gr" -v pc="$pc" -v pf="$pf" -v pr="$pr" 'BEGIN {
    printf "| %s | %.2f ms a frame at %.0f fps, RSS %.0f MB | %.2f ms at %.0f fps, RSS %.0f MB | %.2f CPU, %.2f memory |\n",
      r, gc, gf, gr, pc, pf, pr, gc / pc, gr / pr
  }'
done
echo "(medians of $runs runs; $(uptime))"
