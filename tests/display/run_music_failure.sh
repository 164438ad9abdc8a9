#!/usr/bin/env bash
# Starts a deliverable on a virtual display with its music made impossible, plays the
# first seconds of a stage, closes it, and expects one line on standard error that says
# why the music is silent (not one per frame) and the exit status 0.
#   run_music_failure.sh BIN_DIR PROGRAM missing-tune|hidden-soundfont
#     missing-tune       a copy of the program and its files without the stage tune
#     hidden-soundfont   SHOOTER_SOUNDFONT names nothing, and the system's soundfont folders
#                        are hidden behind empty ones in a mount namespace of the game's own
set -u
bin="$1"; program="$2"; mode="$3"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy   # an audio device, so the music gets as far as its tune and soundfont

case "$mode" in
missing-tune)
    mkdir "$work/bin"
    cp -r "$bin/$program" "$bin/IMAGE" "$bin/SOUND" "$bin/MIDI" "$work/bin/"
    rm "$work/bin/MIDI/DRV1.MID"
    expected="music: MIDI/DRV1.MID: missing; the game goes on without music"
    start_game "$work/bin" "$program"
    ;;
hidden-soundfont)
    export SHOOTER_SOUNDFONT="$work/none.sf2"
    expected="music: no soundfont could be loaded (tried $work/none.sf2, "
    hide='for d in /usr/share/sounds/sf2 /usr/share/soundfonts; do
              [ -d "$d" ] && { mount -t tmpfs none "$d" || exit 97; }
          done
          exec "$0"'
    # As root the namespace needs nothing more; otherwise a user namespace grants the mounts.
    way=-m
    unshare -m true 2>/dev/null || way=-rm
    unshare $way true 2>/dev/null || { echo "FAIL: no mount namespace (unshare -m or -rm) to hide the soundfonts"; exit 1; }
    unshare $way sh -c "$hide" "$bin/$program" >"$work/game.log" 2>&1 &
    game=$!
    ;;
*)
    echo "usage: $0 BIN_DIR PROGRAM missing-tune|hidden-soundfont"; exit 2 ;;
esac

"$bin/x11_probe" "$title" 20 --keep-open >/dev/null || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
# The title, then two seconds of the first stage with its tune (and a shot or two).
sleep 1
xdotool keydown Return; sleep 0.3; xdotool keyup Return
sleep 2
"$bin/x11_probe" "$title" 20 >/dev/null
if ! game_ends_within 10; then
    echo "FAIL: $program still runs after the close request"; cat "$work/game.log"; exit 1
fi
wait $game; status=$?
lines=$(grep -c '^music: ' "$work/game.log")
echo "$program, $mode: exit status $status; its music lines:"
grep '^music: ' "$work/game.log"
[ $status -eq 0 ] || { echo "FAIL: status $status"; cat "$work/game.log"; exit 1; }
[ "$lines" -eq 1 ] || { echo "FAIL: expected one music line, saw $lines"; cat "$work/game.log"; exit 1; }
grep -qF -- "$expected" "$work/game.log" || { echo "FAIL: expected a line beginning: $expected"; exit 1; }
