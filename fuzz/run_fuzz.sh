#!/bin/sh
# Runs one fuzz target as a person runs it: from a scratch folder of its own, with the corpus
# named by a relative path ("corpus") and filled with the committed seeds. Fails when the target
# crashes or exits with an error, when libFuzzer could not read the seeds or found nothing it
# could keep, when it made fewer runs than asked, when no kept input landed in the corpus, or
# when anything else was written to the scratch folder.
# Usage: run_fuzz.sh <target> <seed folder> <scratch folder> <runs>
target=$1 seeds=$2 scratch=$3 runs=$4

fail() {
    echo "run_fuzz.sh: $*" >&2
    exit 1
}
count() { ls -A "$1" | wc -l; }

rm -rf "$scratch" && mkdir -p "$scratch/corpus" && cp "$seeds"/* "$scratch/corpus/" || fail "no scratch corpus"
cd "$scratch" || fail "no scratch folder"
seeded=$(count corpus)

"$target" -runs="$runs" -seed=1 -max_len=4096 corpus >fuzz.log 2>&1
status=$?
cat fuzz.log

for message in "INFO: A corpus is not provided" "ERROR: no interesting inputs were found"; do
    ! grep -q "$message" fuzz.log || fail "the $seeded seeds were not read: libFuzzer says \"$message\""
done
[ "$status" -eq 0 ] || fail "the target ended with status $status"
done=$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' fuzz.log | tail -n 1)
[ -n "$done" ] || fail "libFuzzer reported no \"Done N runs\""
[ "$done" -ge "$runs" ] || fail "$done runs of the $runs asked"
kept=$(($(count corpus) - seeded))
[ "$kept" -gt 0 ] || fail "no kept input in corpus"
others=$(ls -A | grep -v -x -e corpus -e fuzz.log)
[ -z "$others" ] || fail "written beside the corpus:" $others
echo "run_fuzz.sh: $done runs, $kept inputs kept in corpus"
