#!/usr/bin/env bash
# Measures the game against a bare Qt program of its main screen's shape
# (bench/baseline.cpp), both in one Xvfb server on the xcb platform, taking
# turns in every round, and prints the figures with their ratios.
#
#   bench/run.sh [BUILD_DIR]        (default: build)
#
# ROUNDS (default 3) rounds of the 60 s play minute, STARTS (default 10)
# timed starts and CALLGRIND (default 2) counted starts of each program.
# Needs Xvfb, xdotool and valgrind. Run by hand; CI never runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${ROUNDS:-3}
starts=${STARTS:-10}
counted=${CALLGRIND:-2}
play=${PLAY_SECONDS:-60}

for tool in Xvfb xdotool valgrind; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing" >&2; exit 1; }
done

# A session bus, as on a desktop: without one Qt tries to start a bus on
# every run, which costs time that says nothing about either program.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target drublewick drublewick_baseline drublewick_bench_driver \
  drublewick_firstpaint >/dev/null
build=$(cd "$build" && pwd)
game=$build/drublewick
baseline=$build/bench/drublewick_baseline
driver=$build/bench/drublewick_bench_driver
firstpaint=$build/bench/drublewick_firstpaint

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$work/xdg"
cd "$work"

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.10g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Instructions from exec to the end of the first flush of a painted frame.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" --dump-after='QBackingStore::flush*' "$1" \
    >"$work/cg.log" 2>&1 &
  local pid=$!
  for _ in $(seq 1200); do [ -e "$work/cg.$pid.1" ] && break; sleep 0.05; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk '/^summary:/ { print $2 }' "$work/cg.$pid.1"
  rm -f "$work"/cg.*
}

# CPU time of all the program's threads, in ms.
cpu_ms() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.0f", ns / 1e6 }'; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status; }
find_window() { xdotool search --sync --onlyvisible --name "$1" | head -n1; }

# The game to its main window, as a player: "Fast (Hard)", the female pet,
# Return at both name prompts. It is fed once (Vodka, 75) after its 4th needs
# tick, so that it lives through the minute.
play_game() {
  "$game" >/dev/null 2>&1 &
  local pid=$! w
  w=$(find_window '^Select your game speed')
  xdotool mousemove --window "$w" 156 200 click 1
  w=$(find_window '^Choose a Druble')
  xdotool mousemove --window "$w" 90 170 click 1
  for title in '^YOUR name$' '^Name Your Druble$'; do
    w=$(find_window "$title")
    xdotool windowfocus --sync "$w" key Return
  done
  w=$(find_window '^Drublewick - ')
  xdotool mousemove 0 0
  local t0 cpu0
  t0=$(date +%s.%N)
  cpu0=$(cpu_ms "$pid")
  sleep 30
  xdotool mousemove --window "$w" 129 233 click 1
  local d
  d=$(find_window '^Drink\.\.\.$')
  xdotool mousemove --window "$d" 120 208 click 1 mousemove --window "$d" 256 272 click 1 mousemove 0 0
  sleep "$(awk -v t0="$t0" -v now="$(date +%s.%N)" -v p="$play" 'BEGIN { print p - (now - t0) }')"
  echo "$(( $(cpu_ms "$pid") - cpu0 )) $(peak_kib "$pid")"
  xdotool search --onlyvisible --name '^Drublewick - ' >/dev/null || echo "bench: the pet died within the minute" >&2
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

play_baseline() {
  "$baseline" >/dev/null 2>&1 &
  local pid=$!
  find_window '^Baseline - ' >/dev/null
  xdotool mousemove 0 0
  local cpu0
  cpu0=$(cpu_ms "$pid")
  sleep "$play"
  echo "$(( $(cpu_ms "$pid") - cpu0 )) $(peak_kib "$pid")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

echo "warming up (one start of each) ..." >&2
"$firstpaint" "$game" >/dev/null
"$firstpaint" "$baseline" >/dev/null

echo "start-up, timed: $starts starts of each ..." >&2
for _ in $(seq "$starts"); do
  "$firstpaint" "$game" >>"$work/wall.game"
  "$firstpaint" "$baseline" >>"$work/wall.base"
done

echo "start-up, counted: $counted starts of each under callgrind ..." >&2
for _ in $(seq "$counted"); do
  instructions "$game" >>"$work/ir.game"
  instructions "$baseline" >>"$work/ir.base"
done

echo "play: $rounds rounds of $play s each ..." >&2
for _ in $(seq "$rounds"); do
  play_game >>"$work/play.game"
  play_baseline >>"$work/play.base"
done

echo "needs ticks and picture decodes ..." >&2
"$driver" decodes >"$work/decodes"
"$driver" ticks 10 >"$work/ticks"

wall_g=$(median <"$work/wall.game"); wall_b=$(median <"$work/wall.base")
ir_g=$(median <"$work/ir.game"); ir_b=$(median <"$work/ir.base")
cpu_g=$(cut -d' ' -f1 "$work/play.game" | median); cpu_b=$(cut -d' ' -f1 "$work/play.base" | median)
rss_g=$(cut -d' ' -f2 "$work/play.game" | sort -g | tail -n1); rss_b=$(cut -d' ' -f2 "$work/play.base" | sort -g | tail -n1)
decoded=$(awk '{ print $2 }' "$work/decodes")
tick1=$(awk '$2 == 1 { print $3 }' "$work/ticks"); tick10=$(awk '$2 == 10 { print $3 }' "$work/ticks")

echo
printf '%-42s %12s %12s %7s   %s\n' figure game baseline ratio target
printf '%-42s %12s %12s %7s   %s\n' "start-up to first frame, wall (ms, median)" "$wall_g" "$wall_b" "$(ratio "$wall_g" "$wall_b")" ""
printf '%-42s %12s %12s %7s   %s\n' "start-up to first frame (instructions)" "$ir_g" "$ir_b" "$(ratio "$ir_g" "$ir_b")" "<= 1.10"
printf '%-42s %12s %12s %7s   %s\n' "CPU over $play s of play (ms, median)" "$cpu_g" "$cpu_b" "$(ratio "$cpu_g" "$cpu_b")" "<= 1.20"
printf '%-42s %12s %12s %7s   %s\n' "peak RSS (KiB, highest)" "$rss_g" "$rss_b" "$(ratio "$rss_g" "$rss_b")" "<= 1.10"
printf '%-42s %12s %12s %7s   %s\n' "pictures decoded in a whole game" "$decoded" "" "" "= 30"
printf '%-42s %12s %12s %7s   %s\n' "needs tick error at the 1st tick (ms)" "$tick1" "" "" "< 2"
printf '%-42s %12s %12s %7s   %s\n' "needs tick error at the 10th tick (ms)" "$tick10" "" "" "< 2, not growing"
echo
echo "every needs tick (ms after its due time):"
awk '{ printf "  %s", $3 } END { print "" }' "$work/ticks"
