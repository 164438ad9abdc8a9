#!/usr/bin/env bash
# Starts a deliverable on a virtual display at the edges of how a program can be started:
#   run_start_edges.sh BIN_DIR PROGRAM closed-stderr|closed-descriptors|term-under-box
#     closed-stderr       standard error is a pipe nobody reads: the game shows its window,
#                         plays on, and ends on Esc with status 0
#     closed-descriptors  descriptors 0, 1 and 2 closed: the game runs with them on /dev/null,
#                         and nothing it says lands in its lock file
#     term-under-box      no picture folder, so an error box comes up for each picture: SIGTERM
#                         under the first box ends the game within 3 s, with status 0 and no
#                         lock or socket file left
set -u
bin="$1"; program="$2"; mode="$3"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }

# Esc, then the status the game ended with, within 10 s.
end_by_esc() {
    xdotool key Escape
    game_ends_within 10 || fail "$program still runs after Esc"
    wait $game
}

case "$mode" in
closed-stderr)
    # The game's first present writes a line on standard error under the virtual display.
    mkfifo "$work/stderr"
    exec 4<>"$work/stderr"
    env --default-signal=PIPE "$bin/$program" >/dev/null 2>"$work/stderr" 4<&- &
    game=$!
    exec 4<&-   # the pipe's last reader is gone
    "$bin/x11_probe" "$title" 20 --keep-open >/dev/null || fail "no window"
    sleep 1
    xdotool keydown Return; sleep 0.3; xdotool keyup Return   # into the first stage, which writes more
    sleep 2
    kill -0 $game 2>/dev/null || { wait $game; fail "$program ended with status $? while playing"; }
    end_by_esc; status=$?
    echo "$program with standard error into a closed pipe: showed its window, played, Esc: status $status"
    [ $status -eq 0 ] || fail "status $status"
    ;;
closed-descriptors)
    "$bin/$program" <&- >&- 2>&- &
    game=$!
    "$bin/x11_probe" "$title" 20 --keep-open >/dev/null || fail "no window"
    sleep 1
    std=$(for fd in 0 1 2; do readlink "/proc/$game/fd/$fd" || echo closed; done | tr '\n' ' ')
    lock=$(ls "$work"/*.lock)
    lock_bytes=$(stat -c %s "$lock")
    end_by_esc; status=$?
    echo "$program started with 0, 1 and 2 closed: they are $std; lock file $lock_bytes bytes; Esc: status $status"
    [ "$std" = "/dev/null /dev/null /dev/null " ] || fail "standard descriptors: $std"
    [ "$lock_bytes" -eq 0 ] || fail "the lock file holds: $(cat "$lock")"
    [ $status -eq 0 ] || fail "status $status"
    ;;
term-under-box)
    mkdir "$work/bin"
    cp "$bin/$program" "$work/bin/"
    start_game "$work/bin" "$program"
    for _ in $(seq 100); do grep -q '^cannot load ' "$work/game.log" && break; sleep 0.1; done
    grep -q '^cannot load ' "$work/game.log" || fail "no failed load reported"
    sleep 1   # the box is up
    held=$(lock_files)
    start=$(date +%s%N)
    kill -TERM $game
    game_ends_within 3 || fail "$program still runs 3 s after SIGTERM under its error box"
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    wait $game; status=$?
    left=$(lock_files)
    boxes=$(grep -c 'エラー発生: ' "$work/game.log")
    echo "$program, SIGTERM under its first error box: ended after $ms ms with status $status;" \
         "boxes shown: $boxes; lock files before: ${held:-none}; after: ${left:-none}"
    [ -n "$held" ] || fail "no lock while it ran"
    [ $status -eq 0 ] || fail "status $status"
    [ "$boxes" -eq 1 ] || fail "$boxes boxes"
    [ -z "$left" ] || fail "left behind: $left"
    ;;
*)
    echo "usage: $0 BIN_DIR PROGRAM closed-stderr|closed-descriptors|term-under-box"; exit 2 ;;
esac
