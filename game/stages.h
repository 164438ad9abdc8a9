#pragma once
// The scripts of the three stages: clock rate, boss window, wave tables,
// power-up windows, bullet pools and enemy shot groups. The stage frames walk
// these tables; the calls they make are in stage_calls.h.
#include <span>

struct BossState;

// An enemy slot moved and drawn every frame: its movement pattern, body and the
// margins outside the field beyond which it is parked.
struct EnemyMove {
    int slot;
    int pattern;
    int body;
    int marginX, marginY;
};

// A spawn window of the stage clock (both ends excluded) and what it spawns.
struct EnemySpawn {
    int slot;
    float from, to;
    int width;    // passed on, never read
    int height;   // the enemy starts at y = -height
    bool aimedShot;
    bool aimedStream;
};

// A window of the stage clock with both ends included.
struct ClockWindow {
    float from, to;
};

// One update and draw of a pool kind; a repeat is a second update that runs only
// under the second game sub-mode.
struct PoolStep {
    int kind;
    bool repeatOnly = false;
};

// An enemy stream group and the style it is drawn in.
struct StreamGroup {
    int group;
    int style;
};

struct StageScript {
    int stage;              // 1, 2 or 3 in play order
    float clockRate;        // stage units per second
    void (*drawBackground)();
    float bossFrom, bossTo; // boss window, both ends excluded
    BossState* boss;
    float attackLimit;      // the timetable runs while 0 < hp < attackLimit
    float timeOut;          // from here on the boss is killed by time
    std::span<const EnemyMove> enemies;
    std::span<const EnemySpawn> spawns;
    std::span<const ClockWindow> powerUpWindows;
    std::span<const PoolStep> pools;
    std::span<const StreamGroup> streamGroups;
    bool autoFire;          // fires without keys after the hit tests while gAutoFire is 1
    bool checkGameOver;     // ends its frame with the game-over check
};

extern const StageScript kStage1Script, kStage2Script, kStage3Script;

// The style of the aimed shot of enemy slots 0 to 8, the same in every stage.
constexpr int kAimedShotSlots = 9;
extern const int kAimedShotStyles[kAimedShotSlots];
