#!/usr/bin/env bash
# Starts one deliverable on its own virtual display with silent audio and checks that it
# makes one window only, with the expected title and size, and that a second copy ends at
# once saying why; then ends it as a user would (the window's close button, the Esc key, or
# SIGTERM or SIGINT as from a terminal) and expects the program to end with status 0 after
# its shut-down: the lock and its socket, there while it ran, are gone.
#   run_deliverable.sh BIN_DIR PROGRAM EXPECTED_SIZE [close|esc|TERM|INT]   (e.g. 360x600)
set -u
bin="$1"; program="$2"; expected="$3"; way="${4:-close}"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy
start_probe "$bin" --keep-open
start_game "$bin" "$program"
wait $probe || { echo "FAIL: no window"; cat "$work/game.log"; exit 1; }
read -r size windows <"$work/probe.out"
held=$(lock_files)
# A second copy ends at once with status 0, saying in one line why and that it asked the first
# to come to the front.
timeout 10 "$bin/$program" >"$work/second.log" 2>&1; second=$?
case "$way" in
    close) "$bin/x11_probe" "$title" 20 >/dev/null ;;
    esc) xdotool key Escape ;;
    TERM | INT) kill -s "$way" $game ;;
esac
if ! game_ends_within 10; then
    echo "FAIL: $program still runs after the $way request"; cat "$work/game.log"; exit 1
fi
wait $game; status=$?
left=$(lock_files)
echo "$program: $windows window(s) with the title, $size, ended by $way, exit status $status;" \
     "lock files while it ran: ${held:-none}; after: ${left:-none}"
said="Another copy of the game is already running: it was asked to bring its window to the front. This copy ends."
[ $second -eq 0 ] && [ "$(cat "$work/second.log")" = "$said" ] ||
    { echo "FAIL: the second copy ended with $second, saying:"; cat "$work/second.log"; exit 1; }
[ "$windows" = 1 ] || { echo "FAIL: expected one window from the start to the title"; exit 1; }
[ "$size" = "$expected" ] || { echo "FAIL: expected $expected"; exit 1; }
[ $status -eq 0 ] || { echo "FAIL: status $status"; cat "$work/game.log"; exit 1; }
[ -n "$held" ] || { echo "FAIL: no lock while it ran"; exit 1; }
[ -z "$left" ] || { echo "FAIL: left behind: $left"; cat "$work/game.log"; exit 1; }
