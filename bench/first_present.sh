#!/usr/bin/env bash
# Time from starting a deliverable to its first present (the first title frame shown),
# on a virtual display of its own with silent audio, repeated N times.
#   bench/first_present.sh BIN_DIR [PROGRAM] [N]     (defaults: shooter_win600, 5)
# The clock starts in this script just before the program is started (one `date` call
# earlier) and stops when the program's first SDL_RenderPresent has returned, reported
# by first_present_probe.so, preloaded from BIN_DIR/../bench or BIN_DIR.
# The program is then ended with SIGTERM (as its close button).
set -u
bin="$1"; program="${2:-shooter_win600}"; runs="${3:-5}"
preload=""
for p in "$bin/libfirst_present_probe.so" "$bin/../bench/libfirst_present_probe.so"; do
    [ -f "$p" ] && preload=$(realpath "$p") && break
done
[ -n "$preload" ] || { echo "no libfirst_present_probe.so beside $bin"; exit 1; }
source "$(dirname "$0")/../tests/display/virtual_display.sh"
start_virtual_display
export SDL_AUDIODRIVER=dummy
for i in $(seq "$runs"); do
    : >"$work/game.log"
    SHOOTER_PROBE_T0=$(date +%s%N) LD_PRELOAD="$preload" "$bin/$program" >"$work/game.log" 2>&1 &
    game=$!
    for _ in $(seq 200); do grep -q "first present" "$work/game.log" && break; sleep 0.05; done
    line=$(grep -m1 "first present" "$work/game.log") || { echo "run $i: no present"; cat "$work/game.log"; }
    kill -TERM $game 2>/dev/null; wait $game 2>/dev/null
    echo "run $i: ${line:-none}"
done
