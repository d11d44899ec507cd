# shellcheck shell=bash
# One whole game to its end, as a player who feeds the pet once: as soon as
# the thought bubble shows it thirsty (thirst at 50 or more), "Vodka (75)" in
# the drink dialog, which takes thirst back below 50; then it is left alone
# until it dies of hunger, and "&Quit" ends the program. The check then wants
# the program's exit status to be 0. This step ends the program, so it comes
# last.

geometry "$MAIN_WIN"
thirst_x=$(( X + 136 )) thirst_y=$(( Y + 40 )) # imgThinkingDrink: 2040, 600 twips, 25 x 25 pixels
shot 6-not-thirsty
thirsty=""
for _ in $(seq 400); do
  shot 6-thirst
  if differ 6-not-thirsty 6-thirst "$thirst_x" "$thirst_y" 25 25; then thirsty=yes; break; fi
  sleep 0.1
done
[ -n "$thirsty" ] || fail "the thought bubble never showed thirst"
log "the thought bubble shows thirst"

click_control "$MAIN_WIN" 1560 3120 750 750 # imgDrink
drink=$(wait_window "Drink..." 5) || exit 1
expect_centred "$drink" "the drink dialog"
# shellcheck disable=SC2086 # two numbers
expect_hints "$drink" "the drink dialog" $HINTS_FIXED
sleep 0.2
shot 6-drink
click_control "$drink" 360 2880 2895 495 # "Vodka (75)"
click_control "$drink" 3360 3840 975 495 # "&Okay"
wait_gone "Drink..." 2
fed_at=$(now_ms)
quenched=""
for _ in $(seq 30); do
  shot 6-fed
  if ! differ 6-not-thirsty 6-fed "$thirst_x" "$thirst_y" 25 25; then quenched=yes; break; fi
  sleep 0.1
done
[ -n "$quenched" ] || fail "the thought bubble still shows thirst after the drink"
log "fed once: Vodka (75); the thought bubble no longer shows thirst"

# Hunger, 50 or more by now, reaches 100 within six needs ticks (42 s); unfed,
# thirst would have killed the pet within three (21 s).
die=$(wait_window "Tamsel died!" 60) || exit 1
lived=$(( $(now_ms) - fed_at ))
[ "$lived" -ge 25000 ] || fail "the pet died ${lived} ms after it was fed: the drink did not count"
wait_gone "Drublewick - Tamsel" 2
wait_gone "Stats for Tamsel..." 2
log "the pet died ${lived} ms after it was fed; the game-over window alone is left"
expect_centred "$die" "the game-over window"
# shellcheck disable=SC2086
expect_hints "$die" "the game-over window" $HINTS_FIXED
sleep 0.2
shot 7-game-over
click_control "$die" 1080 3600 2535 495 # "&Quit"
for _ in $(seq 100); do
  app_running || break
  sleep 0.05
done
app_running && fail "the program still runs 5 s after \"&Quit\""
log "ended by \"&Quit\""
