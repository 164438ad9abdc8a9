#pragma once
// The bosses' attack timetables: an attack clock per boss that counts the frames
// in which the boss may attack, and the windows of that clock (both bounds
// included) that call the bullet schedulers and launchers. The stage frames run
// a timetable once per frame while the boss may attack.
#include <span>

struct BossState;

void RunStage1AttackTimetable();
void RunStage2AttackTimetable();
void RunStage3AttackTimetable();

// Which of the mode switches a row waits for.
enum class RowCondition {
    Always,
    Level2Or3,              // gLevel 2 or 3
    Level3,                 // gLevel 3
    GameMode2OrSubMode1,    // gGameMode 2 or gGameSubMode 1
    SubMode1,               // gGameSubMode 1
    GameModeNot1,           // gGameMode other than 1
};

using AttackCall = void (*)();

// A window of the attack clock (or, for a band, of the boss's hit points), both bounds
// included, and the calls it makes in order on every frame it holds.
struct TimetableRow {
    float from, to;
    RowCondition condition;
    std::span<const AttackCall> calls;
};

struct Timetable {
    int* clock;
    const BossState* boss;
    std::span<const TimetableRow> clockRows;   // tested against the clock, in order
    std::span<const TimetableRow> hpBands;     // then these, against the hit points
    int (*cycleLength)();                      // the clock returns to 0 from here; 0: never
};

// The three timetables, stages 1 to 3 in play order.
extern const Timetable kTimetables[3];

bool ConditionHolds(RowCondition condition);
// Whether a row runs at this clock value (or hit points, for a band).
bool RowHolds(const TimetableRow& row, float value);
