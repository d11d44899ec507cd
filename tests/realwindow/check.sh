#!/usr/bin/env bash
# The shipped program in a real X server, driven as a player would: the
# splash, the speed window after 5 s, "Fast (Hard)", the female pet, both
# name prompts accepted with Return, then the main and the needs window,
# their places, and the pet moving. Screenshots go to the screenshot folder.
#
#   check.sh DRUBLEWICK_BINARY SCREENSHOT_DIR [none|openbox|icewm]
#
# It runs its own Xvfb (a free display found by Xvfb itself), with no window
# manager or under the one named, on the xcb platform, and needs Xvfb, xdotool,
# xwininfo and xprop, and the window manager (scripts/setup.sh installs them).
# Places are outer rectangles, frame included, read from the client window and
# the frame extents the manager sets. Screenshots are taken by the screengrab helper built next to
# the tests ($SCREENGRAB, or tests/realwindow_screengrab beside the binary).
#
# More steps: every tests/realwindow/steps/*.sh is sourced, in name order,
# once the game runs (main window $MAIN_WIN and needs window $STATS_WIN up,
# Fast, female pet, the default names "Vennick" and "Tamsel"). A step may use
# the helpers below (wait_window, wait_gone, geometry, click_control, shot (of a window too),
# differ, colour, fail, log) and may end the program (say, by "&Quit"); if it is still
# running after the last step, the check closes it by "X" and expects it to end.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
unset DISPLAY # only our own X server, also for the screenshot taken at a failure
bin=${1:?usage: check.sh DRUBLEWICK_BINARY SCREENSHOT_DIR}
shots=${2:?usage: check.sh DRUBLEWICK_BINARY SCREENSHOT_DIR}
WM=${3:-none}
grabber=${SCREENGRAB:-$(dirname "$bin")/tests/realwindow_screengrab}
started_at=$(date +%s%N)

log() { printf '[%6d ms] %s\n' $(( ($(date +%s%N) - started_at) / 1000000 )) "$*" >&2; }
fail() {
  log "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && [ -x "$grabber" ] && "$grabber" grab "$shots/failure.png" 2>/dev/null \
    && log "the screen at the failure: $shots/failure.png"
  exit 1
}
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

case $WM in none | openbox | icewm) ;; *) fail "unknown window manager $WM" ;; esac
for tool in Xvfb xdotool xwininfo xprop $([ "$WM" = none ] || echo "$WM"); do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x "$bin" ] || fail "no program at $bin"
[ -x "$grabber" ] || fail "no screengrab helper at $grabber (build the tests first)"
mkdir -p "$shots" || fail "cannot make $shots"
rm -f "$shots"/*.png

xvfb_pid="" app_pid="" wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${dpyfile:-}" ] && rm -f "$dpyfile"
}
trap cleanup EXIT

# ---- the X server ------------------------------------------------------------
dpyfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$dpyfile" 2>"$shots/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$dpyfile" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start (see $shots/xvfb.log)"
  sleep 0.05
done
[ -s "$dpyfile" ] || fail "Xvfb gave no display number within 5 s"
DISPLAY=":$(head -n1 "$dpyfile" | tr -d '[:space:]')"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$shots/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
log "Xvfb on $DISPLAY"

# ---- the window manager --------------------------------------------------------
if [ "$WM" != none ]; then
  export HOME="$shots/home" # the manager's own settings, none of the user's
  mkdir -p "$HOME"
  case $WM in
    openbox) openbox --sm-disable >"$shots/wm.log" 2>&1 & ;;
    icewm) icewm >"$shots/wm.log" 2>&1 & ;;
  esac
  wm_pid=$!
  # Ready once it names its check window on the root (EWMH).
  for _ in $(seq 100); do
    timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "$WM did not start (see $shots/wm.log)"
    sleep 0.05
  done
  timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "$WM did not come up within 5 s"
  log "$WM runs"
fi

# ---- helpers -------------------------------------------------------------------

# title_pattern TITLE: a pattern for xdotool that matches exactly that title.
title_pattern() {
  # shellcheck disable=SC2016 # the sed expression is meant literally
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|]/\\&/g')"
}

# wait_window TITLE [SECONDS]: the id of the shown window with exactly that title.
wait_window() {
  local title=$1 limit=${2:-5} deadline id pattern
  deadline=$(( $(now_ms) + limit * 1000 ))
  pattern=$(title_pattern "$title")
  while [ "$(now_ms)" -lt "$deadline" ]; do
    id=$(timeout 5 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    app_running || fail "the program ended while waiting for \"$title\" (see $shots/app-*.log)"
    sleep 0.05
  done
  fail "no window \"$title\" within $limit s"
}

# wait_gone TITLE [SECONDS]: no shown window with that title is left.
wait_gone() {
  local title=$1 limit=${2:-5} deadline pattern
  pattern=$(title_pattern "$title")
  deadline=$(( $(now_ms) + limit * 1000 ))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    [ -z "$(timeout 5 xdotool search --onlyvisible --name "$pattern" 2>/dev/null)" ] && return 0
    sleep 0.05
  done
  fail "the window \"$title\" is still shown after $limit s"
}

# geometry ID: sets X, Y, WIDTH, HEIGHT (pixels, on the screen) of the client area.
geometry() {
  local out
  out=$(timeout 5 xwininfo -id "$1") || fail "cannot read the geometry of window $1"
  X=$(printf '%s\n' "$out" | sed -n 's/^ *Absolute upper-left X: *//p')
  Y=$(printf '%s\n' "$out" | sed -n 's/^ *Absolute upper-left Y: *//p')
  WIDTH=$(printf '%s\n' "$out" | sed -n 's/^ *Width: *//p')
  HEIGHT=$(printf '%s\n' "$out" | sed -n 's/^ *Height: *//p')
  [ -n "$X" ] && [ -n "$Y" ] && [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || fail "no geometry for window $1"
}

# frame ID: sets FL, FR, FT, FB, the frame the manager gives the window (0 without one).
frame() {
  local ext
  ext=$(timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
  if [ -n "$ext" ]; then
    IFS=', ' read -r FL FR FT FB <<<"$ext"
  else
    FL=0 FR=0 FT=0 FB=0
  fi
}

# outer ID: X, Y, WIDTH, HEIGHT of the whole window, frame included.
outer() {
  geometry "$1"
  frame "$1"
  X=$(( X - FL )) Y=$(( Y - FT )) WIDTH=$(( WIDTH + FL + FR )) HEIGHT=$(( HEIGHT + FT + FB ))
}

# near A B: the two differ by at most one pixel.
near() { local d=$(( $1 - $2 )); [ "${d#-}" -le 1 ]; }

# expect_geometry ID WHAT X Y WIDTH HEIGHT: the outer rectangle, to a pixel (a "-" skips a value)
expect_geometry() {
  local id=$1 what=$2
  outer "$id"
  local got="$X,$Y ${WIDTH}x$HEIGHT" want_x=$3 want_y=$4 want_w=$5 want_h=$6
  { [ "$want_x" = - ] || near "$X" "$want_x"; } && { [ "$want_y" = - ] || near "$Y" "$want_y"; } &&
    { [ "$want_w" = - ] || near "$WIDTH" "$want_w"; } && { [ "$want_h" = - ] || near "$HEIGHT" "$want_h"; } ||
    fail "$what is at $got, not at $want_x,$want_y ${want_w}x$want_h"
  log "$what at $got"
}

# expect_centred ID WHAT: the outer rectangle centred on the 1024 x 768 screen, to a pixel.
expect_centred() {
  outer "$1"
  local dx=$(( 2 * X + WIDTH - 1024 )) dy=$(( 2 * Y + HEIGHT - 768 ))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$2 at $X,$Y ${WIDTH}x$HEIGHT is not centred"
  log "$2 centred at $X,$Y ${WIDTH}x$HEIGHT"
}

# point_to X Y: the pointer there (a move with --sync would wait forever for
# a pointer that stands there already).
point_to() {
  local at
  at=$(timeout 5 xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1,\2/p')
  [ "$at" = "$1,$2" ] && return 0
  timeout 5 xdotool mousemove --sync "$1" "$2" || fail "cannot move the pointer to $1,$2"
}

# click_control ID LEFT TOP WIDTH HEIGHT: a left click in the middle of a
# control, given by its place in the window's client area in twips.
click_control() {
  geometry "$1"
  local x=$(( X + ($2 + $4 / 2) / 15 )) y=$(( Y + ($3 + $5 / 2) / 15 ))
  point_to "$x" "$y"
  sleep 0.05 # let the move arrive on its own, as a player's would
  timeout 5 xdotool click 1 || fail "cannot click at $x,$y"
}

# press_key ID KEY: a key to the window, which takes the focus first.
press_key() {
  timeout 3 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 3 xdotool windowfocus "$1" ||
    fail "cannot focus window $1"
  timeout 5 xdotool key "$2" || fail "cannot press $2"
}

# shot NAME [WINDOW]: the whole screen (or that window alone) into $shots/NAME.png
shot() { timeout 10 "$grabber" grab "$shots/$1.png" ${2:+"$2"} || fail "cannot take the screenshot $1"; }

# differ A B X Y WIDTH HEIGHT: true when the two screenshots differ there.
differ() { "$grabber" differ "$shots/$1.png" "$shots/$2.png" "$3" "$4" "$5" "$6" >/dev/null; }

# dark NAME X Y WIDTH HEIGHT: how many near-black pixels the screenshot has there.
dark() { "$grabber" dark "$shots/$1.png" "$2" "$3" "$4" "$5" || fail "cannot read $1.png"; }

# colour NAME X Y: the screenshot's pixel there, as #rrggbb.
colour() { "$grabber" colour "$shots/$1.png" "$2" "$3" || fail "cannot read $1.png at $2,$3"; }

# app_running: the program's process is alive (an ended one waiting to be reaped is not).
app_running() { [ -n "$app_pid" ] && [ -e "/proc/$app_pid" ] && [ "$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null)" != Z ]; }

# expect_hints ID WHAT FUNCTIONS DECORATIONS: the window's _MOTIF_WM_HINTS (numbers).
expect_hints() {
  local got
  got=$(timeout 5 xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p')
  IFS=', ' read -r flags functions decorations _ <<<"$got"
  [ -n "$got" ] && [ $(( flags & 3 )) -eq 3 ] && [ $(( functions )) -eq "$3" ] && [ $(( decorations )) -eq "$4" ] ||
    fail "$2 has the title-bar hints \"$got\", not functions $3 and decorations $4"
}

# The title-bar hints: every window may be moved; a sizable one resized; only
# the speed window, the one with a control box, closed; the main and the
# needs window minimised (by "-"); decorations are border and title (and the
# resize handles of a sizable window): no box but the speed window's close box.
HINTS_FIXED="4 10" HINTS_SIZABLE="6 14" HINTS_CLOSABLE="36 10" HINTS_MINIMISED="12 10"

# wm_state ID: the ICCCM state the window manager gives the window (Normal, Iconic, ...).
wm_state() { timeout 5 xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'; }

# ---- the start road --------------------------------------------------------------
# start_game RUN: starts the program and takes it into a game (Fast, the female
# pet, the default names), checking every window on the way.
start_game() {
  local run=$1
  "$bin" >"$shots/app-$run.log" 2>&1 &
  app_pid=$!
  log "started $bin (pid $app_pid)"

  splash=$(wait_window "Splash..." 10) || exit 1
  splash_seen=$(now_ms)
  expect_geometry "$splash" "the splash" - - 300 99
  expect_centred "$splash" "the splash"
  shot "$run-1-splash"

  speed=$(wait_window "Select your game speed..." 10) || exit 1
  waited=$(( $(now_ms) - splash_seen ))
  [ "$waited" -ge 4000 ] || fail "the speed window came ${waited} ms after the splash, before its 5 s"
  wait_gone "Splash..." 1
  log "the speed window came ${waited} ms after the splash was seen"
  expect_centred "$speed" "the speed window"
  # shellcheck disable=SC2086 # two numbers
  expect_hints "$speed" "the speed window" $HINTS_CLOSABLE
  sleep 0.2 # painted
  shot "$run-2-speed"
  click_control "$speed" 1320 2760 2055 495 # "Fast (Hard)"

  chooser=$(wait_window "Choose a Druble..." 5) || exit 1
  wait_gone "Select your game speed..." 2
  expect_centred "$chooser" "the pet chooser"
  # shellcheck disable=SC2086
  expect_hints "$chooser" "the pet chooser" $HINTS_FIXED
  sleep 0.2
  shot "$run-3-chooser"
  click_control "$chooser" 600 1800 1500 1500 # the female pet

  prompt=$(wait_window "YOUR name" 5) || exit 1
  expect_geometry "$prompt" "the first name prompt" 312 251 - -
  shot "$run-4-first-prompt"
  wait_gone "Choose a Druble..." 1
  press_key "$prompt" Return
  prompt=$(wait_window "Name Your Druble" 5) || exit 1
  expect_geometry "$prompt" "the second name prompt" 312 251 - -
  press_key "$prompt" Return

  STATS_WIN=$(wait_window "Stats for Tamsel..." 5) || exit 1
  MAIN_WIN=$(wait_window "Drublewick - Tamsel" 5) || exit 1
  wait_gone "Name Your Druble" 1
  # The needs window's title bar stands on the screen: its outer top is 0.
  expect_geometry "$STATS_WIN" "the needs window" 362 0 300 -
  expect_geometry "$MAIN_WIN" "the main window" 362 224 300 320
  # shellcheck disable=SC2086
  expect_hints "$MAIN_WIN" "the main window" $HINTS_MINIMISED
  # shellcheck disable=SC2086
  expect_hints "$STATS_WIN" "the needs window" $HINTS_MINIMISED
  export MAIN_WIN STATS_WIN
}

# end_program HOW: waits for the program to end with status 0.
end_program() {
  for _ in $(seq 100); do
    app_running || break
    sleep 0.05
  done
  app_running && fail "the program is still running 5 s after $1"
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "the program ended with code $rc after $1"
  log "the program ended with code 0 after $1"
}

start_game a

# ---- the game ------------------------------------------------------------------
# The pet (1560, 1560 twips, 100 x 100 pixels) shows within a second (its
# frame's own light ground differs from the window's green beside it), and
# then moves: two screenshots some hundred ms apart differ where it stands.
# Frame 1 rests a second, so a few pairs are tried.
geometry "$MAIN_WIN"
pet_x=$(( X + 104 )) pet_y=$(( Y + 104 ))
shown=""
for _ in $(seq 40); do
  shot a-5-main-first
  if [ "$(colour a-5-main-first "$pet_x" "$pet_y")" != "$(colour a-5-main-first $(( pet_x - 4 )) "$pet_y")" ]; then
    shown=yes
    break
  fi
  sleep 0.05
done
[ -n "$shown" ] || fail "the pet is not shown in the main window"
moved=""
for try in 1 2 3 4 5 6 7 8; do
  shot a-5-main-a
  sleep 0.3
  shot a-5-main-b
  if differ a-5-main-a a-5-main-b "$pet_x" "$pet_y" 100 100; then moved=$try; break; fi
done
[ -n "$moved" ] || fail "the pet did not move in 8 pairs of screenshots 300 ms apart"
log "the pet moves (pair $moved)"

# ---- later steps -------------------------------------------------------------------
for step in "$here"/steps/*.sh; do
  [ -e "$step" ] || continue
  log "step $(basename "$step")"
  # shellcheck source=/dev/null
  source "$step"
done

if app_running; then
  click_control "$MAIN_WIN" 3960 120 375 375 # "X"
  end_program "\"X\""
else
  end_program "the last step"
fi

# ---- under a window manager: minimise, restore, move, close ----------------------------
if [ "$WM" != none ]; then
  start_game b
  # shellcheck source=/dev/null
  source "$here/manager.sh"
fi
log "screenshots in $shots"
log "real_window ($WM): all checks passed"
