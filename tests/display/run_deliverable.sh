#!/usr/bin/env bash
# Starts one deliverable on its own virtual display with silent audio, checks that
# its window appears with the expected title and size, closes it as a user would
# and expects the program to end with status 0.
#   run_deliverable.sh BIN_DIR PROGRAM EXPECTED_SIZE   (e.g. 360x600)
set -u
bin="$1"; program="$2"; expected="$3"
title="DRAVENTHOLM SHOOTING GAME VERSION2"

work=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a free display number itself and tells it on the file descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work"
export SDL_AUDIODRIVER=dummy

"$bin/$program" >"$work/game.log" 2>&1 &
game=$!
size=$("$bin/x11_probe" "$title" 20) || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
    echo "FAIL: $program still runs after the close request"; cat "$work/game.log"; exit 1
fi
wait $game; status=$?
echo "$program: window $size, exit status $status"
[ "$size" = "$expected" ] || { echo "FAIL: expected $expected"; exit 1; }
[ $status -eq 0 ] || { echo "FAIL: status $status"; cat "$work/game.log"; exit 1; }
