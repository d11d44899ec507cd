# shellcheck shell=bash
# A double click on "&Pause" pauses once, and one on "&Continue" continues
# once: the X server's own double click, not two clicks of ours.

# double_click_control ID LEFT TOP WIDTH HEIGHT: as click_control, twice
# within the double-click time.
double_click_control() {
  geometry "$1"
  local x=$(( X + ($2 + $4 / 2) / 15 )) y=$(( Y + ($3 + $5 / 2) / 15 ))
  point_to "$x" "$y"
  sleep 0.05
  timeout 5 xdotool click --repeat 2 --delay 80 1 || fail "cannot double-click at $x,$y"
}

geometry "$MAIN_WIN"
overlay() { dark "$1" $(( X + 40 )) $(( Y + 104 )) 233 73; } # where the pause overlay's word stands
shot 30-running
running=$(overlay 30-running)

double_click_control "$MAIN_WIN" 1920 4080 855 375 # "&Pause"
sleep 0.3
shot 30-paused
paused=$(overlay 30-paused)
[ "$paused" -ge $(( running + 300 )) ] ||
  fail "a double click on \"&Pause\" did not leave the game paused ($paused dark pixels, $running running)"
log "a double click paused ($paused dark pixels, $running running)"

double_click_control "$MAIN_WIN" 1920 4080 975 375 # "&Continue"
sleep 0.3
shot 30-continued
continued=$(overlay 30-continued)
[ "$continued" -lt $(( paused - 300 )) ] ||
  fail "a double click on \"&Continue\" did not leave the game running ($continued dark pixels, $paused paused)"
log "a double click continued ($continued dark pixels)"
