# shellcheck shell=bash
# Pause, and while paused (so that the needs stand still for the steps after
# this one) open and close the profile card, the about box and a care dialog,
# each photographed on its own. Then continue.

geometry "$MAIN_WIN"
pet_x=$(( X + 104 )) pet_y=$(( Y + 104 ))
shot 10-running
click_control "$MAIN_WIN" 1920 4080 855 375 # "&Pause"
sleep 0.3
shot 10-paused
# The overlay's one large black word lies across the pet.
differ 10-running 10-paused "$pet_x" "$pet_y" 100 100 || fail "the pause overlay does not show over the pet"
# The overlay (600, 1560 twips; 233 x 73 pixels) shows its word in black.
before=$(dark 10-running $(( X + 40 )) $(( Y + 104 )) 233 73)
after=$(dark 10-paused $(( X + 40 )) $(( Y + 104 )) 233 73)
[ "$after" -ge $(( before + 300 )) ] || fail "no large black word over the pet ($before dark pixels before, $after after)"
log "paused: the overlay's word shows ($after dark pixels, $before before)"

# open_and_close BUTTON_PLACE TITLE CLOSE_PLACE SHOT HINTS: a window opened by a
# button of the main window, photographed, then closed by its own button.
open_and_close() {
  local title=$2 shotname=$4 win
  # shellcheck disable=SC2086 # places are four numbers
  click_control "$MAIN_WIN" $1
  win=$(wait_window "$title" 5) || exit 1
  expect_centred "$win" "the window \"$title\""
  # shellcheck disable=SC2086 # two numbers
  expect_hints "$win" "the window \"$title\"" $5
  sleep 0.3
  shot "$shotname" "$win"
  # shellcheck disable=SC2086
  click_control "$win" $3
  wait_gone "$title" 2
  log "\"$title\" opened and closed"
}
# The lower halves of the profile and about buttons: the overlay covers the upper ones.
open_and_close "3120 2655 750 375" "Official Drublewick profile" "3720 3960 735 495" 11-profile "$HINTS_FIXED"
open_and_close "720 2655 750 375" "About..." "1680 3720 1215 495" 12-about "$HINTS_FIXED"
open_and_close "720 3120 750 750" "Food..." "2400 3840 975 495" 13-food "$HINTS_SIZABLE" # closed by "&Cancel"

click_control "$MAIN_WIN" 1920 4080 975 375 # "&Continue"
sleep 0.2
shot 14-continued
log "continued"
