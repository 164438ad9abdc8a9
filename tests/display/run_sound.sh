#!/usr/bin/env bash
# Plays the first seconds of a game in a deliverable on a virtual display, with SDL's
# disk audio driver writing what the game plays to a file, and checks what a player
# would hear: silence on the first title, then the stage tune and the shots.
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
xdotool keydown shift; sleep 2; xdotool keyup shift
"$bin/x11_probe" "$title" 20 >/dev/null
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done

# The output is 44.1 kHz stereo signed 16-bit: the title part must be silent, the rest loud.
raw="-t raw -r 44100 -e signed -b 16 -c 2"
title_max=$(head -c "$title_bytes" "$work/out.raw" | sox $raw - -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
play_rms=$(tail -c +"$((title_bytes + 1))" "$work/out.raw" | sox $raw - -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "$program: title peak $title_max, play RMS $play_rms"
awk -v t="$title_max" -v p="$play_rms" 'BEGIN { exit !(t != "" && p != "" && t + 0 == 0 && p + 0 > 0.01) }' ||
    { echo "FAIL: expected a silent title and a loud game"; cat "$work/game.log"; exit 1; }
