# shellcheck shell=bash
# Under a window manager, sourced by check.sh in a second game ($MAIN_WIN and
# $STATS_WIN up): the main window's client is covered by its background, the
# care dialogs not opened in the first game, "-" minimising both windows (and
# each coming back by activation, as a taskbar click asks, where it was), a
# move by the title bar that minimise and restore keep, and the manager's
# close request on the main window.

# The frame takes its share of the 300 x 320 outer size: the client is no
# larger than the 300 x 300 background, so no strip of button face shows.
geometry "$MAIN_WIN"
[ "$WIDTH" -le 300 ] && [ "$HEIGHT" -le 300 ] ||
  fail "the main window's client is ${WIDTH}x$HEIGHT, larger than its 300 x 300 background"
sleep 1.2 # the pet comes with the first animation step
shot b-main
log "the main window's client is ${WIDTH}x$HEIGHT, inside its background"

# The two care dialogs the first game does not open: centred, and closed by "&Cancel".
for dialog in "720 3120 750 750|Food...|2400 3840 975 495|$HINTS_SIZABLE" \
  "2400 3120 750 750|Drugs...|2400 3840 975 495|$HINTS_SIZABLE" \
  "3120 3120 750 750|Play...|2400 3840 975 495|$HINTS_FIXED"; do
  IFS='|' read -r button title cancel hints <<<"$dialog"
  # shellcheck disable=SC2086 # places are four numbers
  click_control "$MAIN_WIN" $button
  win=$(wait_window "$title" 5) || exit 1
  expect_centred "$win" "the window \"$title\""
  # shellcheck disable=SC2086
  expect_hints "$win" "the window \"$title\"" $hints
  sleep 0.2
  shot "b-${title%...}" "$win"
  # shellcheck disable=SC2086
  click_control "$win" $cancel
  wait_gone "$title" 2
done

# wait_state ID STATE WHAT: the manager gives the window that state within 3 s.
wait_state() {
  for _ in $(seq 60); do
    [ "$(wm_state "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$3 is $(wm_state "$1"), not $2, 3 s on"
}

# minimise_and_restore WHAT: "-", both windows minimised and staying so; then
# each activated and back where it stood.
minimise_and_restore() {
  local main_at stats_at
  outer "$MAIN_WIN"; main_at="$X,$Y ${WIDTH}x$HEIGHT"
  outer "$STATS_WIN"; stats_at="$X,$Y ${WIDTH}x$HEIGHT"
  click_control "$MAIN_WIN" 3600 0 375 495 # "-"
  wait_state "$MAIN_WIN" Iconic "the main window ($1)"
  wait_state "$STATS_WIN" Iconic "the needs window ($1)"
  sleep 1 # and they stay minimised
  [ "$(wm_state "$MAIN_WIN")" = Iconic ] || fail "the main window did not stay minimised ($1)"
  [ "$(wm_state "$STATS_WIN")" = Iconic ] || fail "the needs window did not stay minimised ($1)"
  timeout 5 xdotool windowactivate "$MAIN_WIN" 2>/dev/null
  wait_state "$MAIN_WIN" Normal "the main window, activated ($1),"
  timeout 5 xdotool windowactivate "$STATS_WIN" 2>/dev/null
  wait_state "$STATS_WIN" Normal "the needs window, activated ($1),"
  sleep 0.3
  outer "$MAIN_WIN"
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "$main_at" ] || fail "the main window came back at $X,$Y ${WIDTH}x$HEIGHT, not at $main_at ($1)"
  outer "$STATS_WIN"
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "$stats_at" ] || fail "the needs window came back at $X,$Y ${WIDTH}x$HEIGHT, not at $stats_at ($1)"
  log "minimised by \"-\" and restored by activation ($1): main at $main_at, needs at $stats_at"
}

minimise_and_restore "first press"
minimise_and_restore "second press"

# The player drags the main window by its title bar; it stays there.
outer "$MAIN_WIN"
from_x=$(( X + 60 )) from_y=$(( Y + FT / 2 ))
point_to "$from_x" "$from_y"
timeout 5 xdotool mousedown 1 || fail "cannot press on the title bar"
for step in 1 2 3 4 5 6 7 8 9 10; do
  timeout 5 xdotool mousemove --sync $(( from_x - 15 * step )) $(( from_y + 10 * step )) || fail "cannot drag"
  sleep 0.02
done
timeout 5 xdotool mouseup 1 || fail "cannot release the title bar"
sleep 0.3
outer "$MAIN_WIN"
[ "$X" -ne 362 ] && [ "$Y" -ne 224 ] || fail "the main window did not move with its title bar (at $X,$Y)"
log "dragged the main window to $X,$Y"
minimise_and_restore "after a move"
shot b-moved

# The manager's close request on the main window acts as "X": the program
# ends with status 0. openbox draws a close box whatever the hints say: click
# it. icewm draws none and, the hints giving no close function, refuses Alt+F4:
# the game goes on, and "X" ends it.
outer "$MAIN_WIN"
case $WM in
  openbox)
    point_to $(( X + WIDTH - 10 )) $(( Y + FT / 2 ))
    timeout 5 xdotool click 1 || fail "cannot click the close box"
    how="the close box" ;;
  icewm)
    press_key "$MAIN_WIN" alt+F4
    sleep 1
    app_running && [ "$(wm_state "$MAIN_WIN")" = Normal ] || fail "icewm closed the main window, which has no close function"
    log "icewm refuses Alt+F4 on the main window, as its hints ask"
    click_control "$MAIN_WIN" 3960 120 375 375 # "X"
    how="\"X\"" ;;
esac
wait_gone "Stats for Tamsel..." 3
end_program "$how on the main window"
