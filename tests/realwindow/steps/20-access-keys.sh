# shellcheck shell=bash
# The access keys, pressed for real (Alt+O and Alt+C once each) on the play
# dialog, the profile card and the about box. On the dialog Alt+C is
# "&Cancel" (it closes, happiness stays) and Alt+O is "&Okay" (it closes and
# happiness falls by the chosen 20). The card and the box have "&Okay" alone:
# Alt+C leaves them open and Alt+O closes them.
#
# The step first lets one needs tick pass, so that happiness is at least 10
# and the -20 cannot take it below 0 at the next tick, then pauses, so that the
# needs stand still between the screenshots. It continues at the end: the game
# runs on as the step found it, with hunger and thirst untouched.

geometry "$STATS_WIN"
play_x=$(( X + 1680 / 15 )) play_y=$(( Y + 1920 / 15 )) # lblPlay: 1680, 1920 twips; 153 x 33 pixels
play_w=153 play_h=33
geometry "$MAIN_WIN"
main_x=$X main_y=$Y

ms_now() { echo $(( $(date +%s%N) / 1000000 )); }

# overlay_dark NAME: the near-black pixels where the pause overlay's word lies
# (600, 1560 twips; 233 x 73 pixels).
overlay_dark() { dark "$1" $(( main_x + 40 )) $(( main_y + 104 )) 233 73; }

# overlay_shown BEFORE NAME YES|NO: screenshots NAME until the overlay's word
# is there (or gone), against BEFORE taken without it; false after 2 s.
overlay_shown() {
  local without deadline=$(( $(ms_now) + 2000 ))
  without=$(overlay_dark "$1")
  while [ "$(ms_now)" -lt "$deadline" ]; do
    shot "$2"
    if [ "$(overlay_dark "$2")" -ge $(( without + 300 )) ]; then [ "$3" = yes ] && return 0
    else [ "$3" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# changed_within BEFORE NAME MS: screenshots NAME until happiness differs
# from BEFORE there; false when it did not within that time.
changed_within() {
  local deadline=$(( $(ms_now) + $3 ))
  while [ "$(ms_now)" -lt "$deadline" ]; do
    shot "$2"
    differ "$1" "$2" "$play_x" "$play_y" "$play_w" "$play_h" && return 0
    sleep 0.1
  done
  return 1
}

# stays_shown TITLE: a key meant to do nothing leaves the window up. Nothing
# on the screen marks that the key has been handled, so the window is watched
# for half a second, five times what a button takes to click itself.
stays_shown() {
  local deadline=$(( $(ms_now) + 500 ))
  while [ "$(ms_now)" -lt "$deadline" ]; do
    wait_window "$1" 1 >/dev/null || exit 1
    sleep 0.05
  done
}

shot 20-before-tick
changed_within 20-before-tick 20-after-tick 10000 || fail "no needs tick within 10 s"
log "a needs tick has passed"
click_control "$MAIN_WIN" 1920 4080 855 375 # "&Pause"
overlay_shown 20-after-tick 20-paused yes || fail "no pause overlay 2 s after \"&Pause\""

# The play dialog: "Hand Wrestle (20)", then Alt+C.
click_control "$MAIN_WIN" 3120 3120 750 750 # imgPlay
dialog=$(wait_window "Play..." 5) || exit 1
click_control "$dialog" 240 1200 3015 495 # "Hand Wrestle (20)"
press_key "$dialog" alt+c
wait_gone "Play..." 2
changed_within 20-paused 20-cancelled 500 && fail "Alt+C on the play dialog changed happiness"
log "Alt+C on the play dialog: closed, happiness unchanged"

# Again, "Hand Wrestle (20)", then Alt+O.
click_control "$MAIN_WIN" 3120 3120 750 750
dialog=$(wait_window "Play..." 5) || exit 1
click_control "$dialog" 240 1200 3015 495
press_key "$dialog" alt+o
wait_gone "Play..." 2
changed_within 20-paused 20-okay 2000 || fail "Alt+O on the play dialog left happiness as it was"
log "Alt+O on the play dialog: closed, happiness lowered"

# The profile card and the about box, by the lower halves of their buttons
# (the pause overlay covers the upper ones).
for window in "3120 2655 750 375|Official Drublewick profile" "720 2655 750 375|About..."; do
  title=${window#*|}
  # shellcheck disable=SC2086 # a place is four numbers
  click_control "$MAIN_WIN" ${window%%|*}
  win=$(wait_window "$title" 5) || exit 1
  press_key "$win" alt+c
  log "Alt+C on \"$title\": it must stay up"
  stays_shown "$title"
  press_key "$win" alt+o
  wait_gone "$title" 2
  log "\"$title\": Alt+C does nothing, Alt+O closes it"
done

click_control "$MAIN_WIN" 1920 4080 975 375 # "&Continue"
overlay_shown 20-after-tick 20-continued no || fail "the pause overlay is still up 2 s after \"&Continue\""
log "continued"
