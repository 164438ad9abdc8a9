#pragma once
// The schedulers that count in their records (pools as arrays or spans): every record's `cycle` of a pool
// moves on together, once per call, and a group of consecutive records is
// emitted when the count reaches the group's trigger value.
// Adds 1 to every record's cycle; a cycle that reaches `wrapAt` starts again at `restart`.
template <typename Pool>
void AdvanceCycles(Pool& pool, int wrapAt, int restart) {
    for (auto& shot : pool) {
        shot.cycle = shot.cycle + 1;
        if (shot.cycle >= wrapAt) shot.cycle = restart;
    }
}

// For each group g of `size` records from record g x size, in index order: emits
// every record of it whose cycle equals trigger(g), with the group's first record.
template <typename Pool, typename Trigger>
void EmitDueGroups(Pool& pool, int groups, int size, Trigger trigger, void (*emit)(int i, int first)) {
    for (int g = 0; g < groups; ++g) {
        const int first = g * size;
        for (int i = first; i < first + size; ++i) {
            if (pool[i].cycle == trigger(g)) emit(i, first);
        }
    }
}
