#!/usr/bin/env bash
# Starts a deliverable where it cannot show a window, and expects it to say so in one line on
# standard error and end with a non-zero status within 5 seconds, leaving no lock or socket
# file; or, with the invisible driver named by the user, to run as asked.
#   run_no_display.sh BIN_DIR PROGRAM unset|unanswered|offscreen
#     unset        DISPLAY and WAYLAND_DISPLAY unset
#     unanswered   DISPLAY names a display that no server answers
#     offscreen    DISPLAY unset, SDL_VIDEODRIVER=offscreen: the game runs until SIGTERM
set -u
bin="$1"; program="$2"; mode="$3"
work=$(mktemp -d)
game=""
trap 'kill $game 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
lock_files() { (cd "$work/run" && ls -- *.lock *.sock 2>/dev/null | tr '\n' ' '); }

case "$mode" in
unset)
    unset DISPLAY
    expected="display: no display could be opened (DISPLAY is not set); the game cannot show its window and ends"
    ;;
unanswered)
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    export DISPLAY=":$n"
    expected="display: no display could be opened (DISPLAY=:$n); the game cannot show its window and ends"
    ;;
offscreen)
    unset DISPLAY
    export SDL_VIDEODRIVER=offscreen
    "$bin/$program" >"$work/game.log" 2>&1 &
    game=$!
    for _ in $(seq 30); do [ -n "$(lock_files)" ] && break; sleep 0.1; done
    sleep 2
    kill -0 $game 2>/dev/null || { echo "FAIL: $program ended on the driver the user named"; cat "$work/game.log"; exit 1; }
    held=$(lock_files)
    kill -TERM $game
    for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
    wait $game; status=$?
    left=$(lock_files)
    echo "$program on the offscreen driver it was given: ran, lock files ${held:-none}; SIGTERM: status $status, left ${left:-none}"
    [ -n "$held" ] || { echo "FAIL: no lock while it ran"; cat "$work/game.log"; exit 1; }
    [ $status -eq 0 ] && [ -z "$left" ] || { echo "FAIL"; cat "$work/game.log"; exit 1; }
    exit 0
    ;;
*)
    echo "usage: $0 BIN_DIR PROGRAM unset|unanswered|offscreen"; exit 2 ;;
esac

start=$(date +%s%N)
timeout 5 "$bin/$program" >"$work/out.log" 2>"$work/err.log"; status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
left=$(lock_files)
echo "$program, $mode: status $status after $ms ms; it said:"
cat "$work/err.log"
[ $status -ne 124 ] || { echo "FAIL: still running after 5 s"; exit 1; }
[ $status -ne 0 ] || { echo "FAIL: status 0"; exit 1; }
[ "$(cat "$work/err.log")" = "$expected" ] || { echo "FAIL: expected the one line: $expected"; exit 1; }
[ ! -s "$work/out.log" ] || { echo "FAIL: it wrote on standard output"; cat "$work/out.log"; exit 1; }
[ -z "$left" ] || { echo "FAIL: left behind: $left"; exit 1; }
