# Sourced by the display tests: a private folder in $work, a virtual display of
# its own (Xvfb picks a free display number and tells it on a file descriptor),
# and the game started on it with its output in $work/game.log.
#   start_virtual_display                  sets DISPLAY, XDG_RUNTIME_DIR; $xvfb is its pid
#   start_probe BIN_DIR [--keep-open]      x11_probe watching every window with the title,
#                                          ready before it returns; $probe is its pid and
#                                          "SIZE WINDOWS" goes to $work/probe.out
#   start_game BIN_DIR PROGRAM             $game is its pid
#   lock_files                             the lock and socket files in the runtime folder
#   game_ends_within SECONDS               true when the game has ended within SECONDS
title="DRAVENTHOLM SHOOTING GAME VERSION2"
work=$(mktemp -d)
game=""
xvfb=""
probe=""
trap 'kill $game $probe $xvfb 2>/dev/null; rm -rf "$work"' EXIT

start_virtual_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
    export XDG_RUNTIME_DIR="$work"
}

start_probe() {
    local dir="$1"; shift
    "$dir/x11_probe" "$title" 20 "$@" --windows "$work/probe.ready" >"$work/probe.out" &
    probe=$!
    for _ in $(seq 50); do [ -e "$work/probe.ready" ] && break; sleep 0.1; done
}

# As from a terminal, the game may be sent SIGINT: a job started with & in a script would
# otherwise have it ignored.
start_game() {
    env --default-signal=INT "$1/$2" >"$work/game.log" 2>&1 &
    game=$!
}

lock_files() { (cd "$work" && ls -- *.lock *.sock 2>/dev/null | tr '\n' ' '); }

game_ends_within() {
    for _ in $(seq $(($1 * 10))); do kill -0 $game 2>/dev/null || return 0; sleep 0.1; done
    ! kill -0 $game 2>/dev/null
}
