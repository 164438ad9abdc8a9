#!/usr/bin/env bash
# Plays the first seconds of a game in a deliverable on a virtual display, with SDL's
# disk audio driver writing what the game plays to a file, and checks what a player
# would hear: silence on the first title, then the stage tune alone, then the tune with
# every weapon held, which stays under twice the tune's RMS and never reaches full scale.
#   run_sound.sh BIN_DIR PROGRAM
set -u
bin="$1"; program="$2"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw"
start_game "$bin" "$program"
"$bin/x11_probe" "$title" 20 --keep-open >/dev/null || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
sleep 1
title_bytes=$(stat -c %s "$work/out.raw")
xdotool keydown Return; sleep 0.3; xdotool keyup Return
sleep 2
# Two comparable stretches of the stage: the tune alone, then every weapon key held.
tune_from=$(stat -c %s "$work/out.raw")
sleep 8
tune_to=$(stat -c %s "$work/out.raw")
weapons="shift c v ctrl b n m"
xdotool keydown $weapons
sleep 8
fire_to=$(stat -c %s "$work/out.raw")
xdotool keyup $weapons
"$bin/x11_probe" "$title" 20 >/dev/null
game_ends_within 10

# The output is 44.1 kHz stereo signed 16-bit (4 bytes a frame).
raw="-t raw -r 44100 -e signed -b 16 -c 2"
# stat_of FROM TO FIELD: a field of sox's statistics of the bytes FROM..TO of the output.
stat_of() {
    tail -c +"$(($1 / 4 * 4 + 1))" "$work/out.raw" | head -c "$((($2 - $1) / 4 * 4))" |
        sox $raw - -n stat 2>&1 | awk -v f="$3" '$0 ~ "^" f {print $NF}'
}
title_max=$(stat_of 0 "$title_bytes" "Maximum amplitude")
tune_rms=$(stat_of "$tune_from" "$tune_to" "RMS +amplitude")
fire_rms=$(stat_of "$tune_to" "$fire_to" "RMS +amplitude")
fire_max=$(stat_of "$tune_to" "$fire_to" "Maximum amplitude")
fire_min=$(stat_of "$tune_to" "$fire_to" "Minimum amplitude")
echo "$program: title peak $title_max; tune alone RMS $tune_rms; every weapon held: RMS $fire_rms," \
     "samples $fire_min to $fire_max"
awk -v t="$title_max" -v p="$tune_rms" 'BEGIN { exit !(t != "" && p != "" && t + 0 == 0 && p + 0 > 0.01) }' ||
    { echo "FAIL: expected a silent title and the stage tune"; cat "$work/game.log"; exit 1; }
awk -v p="$tune_rms" -v f="$fire_rms" 'BEGIN { exit !(f != "" && f + 0 > 0.01 && f + 0 <= 2 * p) }' ||
    { echo "FAIL: expected the tune and the firing, at most twice the tune's RMS"; cat "$work/game.log"; exit 1; }
# Full scale is 32767/32768 (0.999969) up and -1 down.
awk -v hi="$fire_max" -v lo="$fire_min" 'BEGIN { exit !(hi != "" && lo != "" && hi + 0 < 0.99996 && lo + 0 > -0.99996) }' ||
    { echo "FAIL: a sample reached full scale"; cat "$work/game.log"; exit 1; }
