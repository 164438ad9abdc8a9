#!/usr/bin/env bash
# Processor time of the real deliverables while they have little to do: on the title
# and in a paused stage (Enter, then S), each for SECONDS, on a virtual display with
# SDL's dummy audio driver. Prints, per program and state, the CPU time of the game's
# main thread and of the whole process (all threads: the audio thread mixes the music)
# as a share of one core, and the presents per second (SDL_RenderPresent calls, counted
# by bench/present_counter.c preloaded into the program).
#   bench/cpu_while_waiting.sh BIN_DIR [SECONDS] [PROGRAM...]
#   (default: 20 seconds, shooter_win600 and shooter60_win600)
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
seconds=${2:-20}
shift $(( $# >= 2 ? 2 : $# ))
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(shooter_win600 shooter60_win600)

source "$here/../tests/display/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy
cc -shared -fPIC -O2 -o "$work/present_counter.so" "$here/present_counter.c" -ldl || exit 1
export PRESENT_COUNT_FILE="$work/presents"
tick=$(getconf CLK_TCK)

# utime + stime in clock ticks from a stat file (the fields after the command's closing parenthesis).
cpu_ticks() { sed 's/^.*) //' "$1" | awk '{print $12 + $13}'; }
presents() { od -An -tu8 -N8 "$PRESENT_COUNT_FILE" 2>/dev/null | tr -d ' ' || echo 0; }

measure() {
    local program=$1 state=$2
    local t0 p0 n0 s0 t1 p1 n1 s1
    t0=$(cpu_ticks /proc/$game/task/$game/stat); p0=$(cpu_ticks /proc/$game/stat); n0=$(presents); s0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(cpu_ticks /proc/$game/task/$game/stat); p1=$(cpu_ticks /proc/$game/stat); n1=$(presents); s1=$(date +%s.%N)
    awk -v prog="$program" -v state="$state" -v tick="$tick" -v t="$((t1 - t0))" -v p="$((p1 - p0))" \
        -v n="$((${n1:-0} - ${n0:-0}))" -v s0="$s0" -v s1="$s1" 'BEGIN {
        d = s1 - s0
        printf "%-18s %-7s main thread %5.1f %%  process %5.1f %%  presents %5.1f/s  (%.1f s)\n",
               prog, state, 100 * t / tick / d, 100 * p / tick / d, n / d, d }'
}

for program in "${programs[@]}"; do
    : >"$PRESENT_COUNT_FILE"
    LD_PRELOAD="$work/present_counter.so" "$bin/$program" >"$work/game.log" 2>&1 &
    game=$!
    timeout 20 xdotool search --sync --name "$title" >/dev/null ||
        { echo "$program: no window"; cat "$work/game.log"; exit 1; }
    sleep 3
    measure "$program" title
    xdotool keydown Return; sleep 0.3; xdotool keyup Return
    sleep 3
    xdotool key s
    sleep 1
    measure "$program" paused
    xdotool key Escape
    game_ends_within 10
    kill $game 2>/dev/null
    wait $game 2>/dev/null
done
