#!/usr/bin/env bash
# Starts one deliverable on its own virtual display with silent audio, checks that
# its window appears with the expected title and size, ends it as a user would (the
# window's close button, or the Esc key) and expects the program to end with status 0.
#   run_deliverable.sh BIN_DIR PROGRAM EXPECTED_SIZE [close|esc]   (e.g. 360x600)
set -u
bin="$1"; program="$2"; expected="$3"; way="${4:-close}"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy
start_game "$bin" "$program"
if [ "$way" = esc ]; then
    size=$("$bin/x11_probe" "$title" 20 --keep-open) || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
    xdotool key Escape
else
    size=$("$bin/x11_probe" "$title" 20) || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
fi
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
    echo "FAIL: $program still runs after the $way request"; cat "$work/game.log"; exit 1
fi
wait $game; status=$?
echo "$program: window $size, ended by $way, exit status $status"
[ "$size" = "$expected" ] || { echo "FAIL: expected $expected"; exit 1; }
[ $status -eq 0 ] || { echo "FAIL: status $status"; cat "$work/game.log"; exit 1; }
