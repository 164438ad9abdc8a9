// The three stage bosses. The bosses share one shape: a script of clock windows,
// a draw by damage band with bursts and fire cells, and a defeat of explosions
// that ends in the next scene. Each boss's constants are one row of the tables
// below; the routines are written once.
#include "game/bosses.h"

#include <cstdlib>
#include <limits>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/scenes.h"
#include "layouts/layout.h"

namespace {

constexpr float kClockRate = 10.0f;   // script and defeat clocks, units per second
constexpr float kNever = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------- scripts

enum class Act {
    ShowIntro,   // draw the intro picture where it stands, then put it at its start below the screen
    RaiseIntro,  // draw the intro picture, then raise it; parked once its top passes -480
    Place,       // boss at (a, b)
    Move,        // x += a dt, y += b dt
    Rewind,      // script time becomes a
};

// One window of a script's clock and what the boss does inside it.
struct ScriptStep {
    float from, to;
    bool fromOpen, toOpen;   // an open end excludes its bound
    Act act;
    float a = 0.0f, b = 0.0f;
};

constexpr ScriptStep Closed(float from, float to, Act act, float a = 0.0f, float b = 0.0f) {
    return {from, to, false, false, act, a, b};
}
constexpr ScriptStep OpenFrom(float from, float to, Act act, float a = 0.0f, float b = 0.0f) {
    return {from, to, true, false, act, a, b};
}
constexpr ScriptStep From(float from, float rewindTo) { return {from, kNever, false, false, Act::Rewind, rewindTo}; }

bool Holds(const ScriptStep& s, float t) {
    const bool afterFrom = s.fromOpen ? t > s.from : t >= s.from;
    const bool beforeTo = s.toOpen ? t < s.to : t <= s.to;
    return afterFrom && beforeTo;
}

// The rising picture that announces the boss.
struct IntroPicture {
    float* x;
    float* y;
    float* speed;
    const int* image;
    int width, height;
    float startX;       // windowed layouts; the full-screen ones add FIELD_X
    float riseSpeed;    // pixels per second
};

constexpr float kIntroParkAbove = -480.0f;

constexpr ScriptStep kStage1Script[] = {
    Closed(0, 20, Act::ShowIntro),
    OpenFrom(21, 59, Act::RaiseIntro),
    OpenFrom(60, 90, Act::Place, -40, -360),
    Closed(91, 135, Act::Move, 0, 80),
    Closed(135, 162, Act::Place, -40, 0),
    From(160, 138),
};

constexpr ScriptStep kStage2Script[] = {
    Closed(0, 13, Act::ShowIntro),
    OpenFrom(14, 59, Act::RaiseIntro),
    OpenFrom(60, 90, Act::Place, -70, -400),
    Closed(91, 135, Act::Move, 0, 93),
    Closed(135, 162, Act::Place, -70, 0),
    Closed(162, 171, Act::Move, 80, 0),
    Closed(172, 190, Act::Move, -80, 0),
    Closed(191, 200, Act::Move, 80, 0),
    Closed(201, 210, Act::Move, 100, 0),
    Closed(211, 220, Act::Move, -100, 0),
    Closed(221, 230, Act::Move, -100, 0),
    Closed(231, 240, Act::Move, 100, 0),
    Closed(241, 250, Act::Place, -70, 0),
    Closed(251, 270, Act::Move, 100, 0),
    Closed(271, 290, Act::Move, -100, 0),
    Closed(291, 310, Act::Move, -100, 0),
    Closed(311, 330, Act::Move, 100, 0),
    From(331, 145),
};

constexpr ScriptStep kStage3Script[] = {
    OpenFrom(0, 30, Act::Place, -40, -480),
    Closed(31, 75, Act::Move, 0, 104),
    Closed(75, 90, Act::Place, -40, 0),
    Closed(91, 115, Act::Move, 0, 60),
    Closed(116, 140, Act::Move, 0, -60),
    Closed(141, 162, Act::Place, -40, 0),
    Closed(162, 171, Act::Move, 80, 0),
    Closed(172, 190, Act::Move, -80, 0),
    Closed(191, 200, Act::Move, 80, 0),
    Closed(201, 210, Act::Move, 100, 50),
    Closed(211, 220, Act::Move, -100, -50),
    Closed(221, 230, Act::Move, -100, 50),
    Closed(231, 240, Act::Move, 100, -50),
    Closed(240, 250, Act::Place, -40, 0),
    Closed(250, 260, Act::Move, 150, 0),
    Closed(261, 280, Act::Move, -150, 0),
    Closed(281, 290, Act::Move, 150, 0),
    Closed(291, 300, Act::Move, 200, 100),
    Closed(301, 310, Act::Move, -200, -100),
    Closed(311, 320, Act::Move, -200, 100),
    Closed(321, 330, Act::Move, 200, -100),
    From(331, 80),
};

void DrawIntro(const IntroPicture& intro) {
    engDraw::PutObject(static_cast<int>(*intro.x), static_cast<int>(*intro.y), *intro.image, 0, 0, intro.width,
                       intro.height);
}

void ApplyStep(const ScriptStep& s, BossState& boss, const IntroPicture* intro, float dt) {
    switch (s.act) {
    case Act::ShowIntro:
        DrawIntro(*intro);
        *intro->x = intro->startX + FIELD_X;
        *intro->y = static_cast<float>(FIELD_HEIGHT);
        *intro->speed = intro->riseSpeed;
        break;
    case Act::RaiseIntro:
        DrawIntro(*intro);
        *intro->x = intro->startX + FIELD_X;
        *intro->y -= *intro->speed * dt;
        if (*intro->y < kIntroParkAbove) {
            *intro->x = PARK_X;
            *intro->y = PARK_Y;
            *intro->speed = 0.0f;
        }
        break;
    case Act::Place:
        boss.x = s.a + FIELD_X;
        boss.y = s.b;
        break;
    case Act::Move:
        boss.x += s.a * dt;
        boss.y += s.b * dt;
        break;
    case Act::Rewind:
        boss.scriptTime = s.a;
        break;
    }
}

// Every window is tested in order against the clock after this call's advance.
template <int N>
void RunScript(BossState& boss, const ScriptStep (&script)[N], const IntroPicture* intro) {
    const float dt = gFrameSeconds;
    boss.scriptTime += kClockRate * gFrameSeconds;
    const float t = boss.scriptTime;
    for (const ScriptStep& s : script) {
        if (Holds(s, t)) ApplyStep(s, boss, intro, dt);
    }
}

// ---------------------------------------------------------------- draws and defeats

// Two fire cells, left and right, at y = BY + yBase + yPerFrame x F.
struct FirePair {
    int leftX, rightX;
    int yBase, yPerFrame;
};

struct DefeatRow {
    Explosion* big;
    Explosion* small;
    int width;         // W: spread of both explosion kinds across the boss
    int height;        // H: spread of the big explosions down the boss
    int smallHeight;   // Hs: the same for the small ones
    int steps;         // transition steps of the scene change
    int nextScene;
    bool stopsMusic;   // the last boss stops the stage tune between 5 and 6 seconds
};

struct BossRow {
    BossState* boss;
    int* fireFrame;
    const int* pictures[4];   // by damage band: (500, 1000], (300, 500], (150, 300], (-100, 150]
    bool banded;              // false: the first picture always, whatever the hit points
    int width, height;
    FirePair fireA, fireB;
    bool clearsHitFlag;
    DefeatRow defeat;
};

const BossRow kBosses[3] = {
    {&gStage1Boss, &gStage1BossFireFrame, {&gImageBoss11, &gImageBoss11, &gImageBoss11, &gImageBoss11}, false,
     440, 360, {140, 220, 50, 28}, {60, 300, 100, 28}, true,
     {gStage1BigExplosions, gStage1SmallExplosions, 440, 360, 360, 30, kSceneStage2, false}},
    {&gStage2Boss, &gStage2BossFireFrame, {&gImageBoss71, &gImageBoss71_1, &gImageBoss71_2, &gImageBoss71_3}, true,
     500, 400, {150, 270, 70, 28}, {90, 330, 0, 28}, false,
     {gStage2BigExplosions, gStage2SmallExplosions, 500, 350, 350, 60, kSceneStage3, false}},
    {&gStage3Boss, &gStage3BossFireFrame, {&gImageBoss41, &gImageBoss41_1, &gImageBoss41_2, &gImageBoss41_3}, true,
     440, 380, {140, 220, 70, 28}, {60, 300, 150, 19}, false,
     {gStage3BigExplosions, gStage3SmallExplosions, 440, 320, 310, 60, kSceneEnding, true}},
};

constexpr int kBigCellSize = 160, kBigCells = 4;
constexpr int kSmallCellSize = 60, kSmallCells = 10;
constexpr int kFireCellSize = 80, kFireCells = 10;

// The damage band of the hit points, or -1 outside every band (no picture).
int DamageBand(float hp) {
    if (hp > 500.0f && hp <= 1000.0f) return 0;
    if (hp > 300.0f && hp <= 500.0f) return 1;
    if (hp > 150.0f && hp <= 300.0f) return 2;
    if (hp > -100.0f && hp <= 150.0f) return 3;
    return -1;
}

// The hit points at which the boss throws out damage bursts.
bool InBurstBand(float hp) {
    return (hp > 470.0f && hp <= 530.0f) || (hp > 270.0f && hp <= 330.0f) || (hp > 120.0f && hp <= 180.0f);
}

void DrawBigExplosion(Explosion& e) {
    engDraw::PutObject(static_cast<int>(e.x), static_cast<int>(e.y), gImageBbak1b, kBigCellSize * e.frame, 0,
                       kBigCellSize * e.frame + kBigCellSize, kBigCellSize);
    e.frame += 1;
    if (e.frame >= kBigCells) e.frame = 0;
}

void DrawSmallExplosion(Explosion& e) {
    engDraw::PutObject(static_cast<int>(e.x), static_cast<int>(e.y), gImageZbak1b, kSmallCellSize * e.frame, 0,
                       kSmallCellSize * e.frame + kSmallCellSize, kSmallCellSize);
    e.frame += 1;
    if (e.frame >= kSmallCells) e.frame = 0;
}

// Damage bursts: the eight big explosions of stage 1 jump to new spots around the boss every frame.
void DrawDamageBursts(const BossState& boss) {
    for (Explosion& e : gStage1BigExplosions) {
        DrawBigExplosion(e);
        e.x = boss.x + rand() % 440 - 100;
        e.y = boss.y + rand() % 360 - 100;
        engSound::Play(gBombSound, -1);
    }
}

void DrawFirePair(const FirePair& pair, int bx, int by, int frame) {
    const int y = by + pair.yPerFrame * frame + pair.yBase;
    const int left = kFireCellSize * frame;
    engDraw::PutObject(bx + pair.leftX, y, gImageZbak3b, left, 0, left + kFireCellSize, kFireCellSize);
    engDraw::PutObject(bx + pair.rightX, y, gImageZbak3b, left, 0, left + kFireCellSize, kFireCellSize);
}

void RunDefeat(const BossRow& row) {
    BossState& boss = *row.boss;
    if (boss.hp > 0.0f) return;
    const DefeatRow& d = row.defeat;
    for (int i = 0; i < kBigExplosions; ++i) {
        Explosion& e = d.big[i];
        DrawBigExplosion(e);
        e.x = boss.x + rand() % d.width - 100;
        e.y = boss.y + rand() % d.height;
    }
    for (int i = 0; i < kSmallExplosions; ++i) {
        Explosion& e = d.small[i];
        DrawSmallExplosion(e);
        e.x = boss.x + rand() % d.width - 40;
        e.y = boss.y + rand() % d.smallHeight;
    }
    engSound::Play(gBombSound, -1);
    boss.defeatTimer += kClockRate * gFrameSeconds;
    if (d.stopsMusic && boss.defeatTimer > 50.0f && boss.defeatTimer < 60.0f) engSound::StopMidi();
    if (boss.defeatTimer > 70.0f) {
        ResetStageState();
        ResetObjectPools();
        ChangeSceneWithTransition(d.nextScene, d.steps);
    }
}

void DrawBoss(const BossRow& row) {
    BossState& boss = *row.boss;
    const int bx = static_cast<int>(boss.x);
    const int by = static_cast<int>(boss.y);
    if (InBurstBand(boss.hp)) DrawDamageBursts(boss);

    const int band = row.banded ? DamageBand(boss.hp) : 0;
    if (band >= 0) engDraw::PutObject(bx, by, *row.pictures[band], 0, 0, row.width, row.height);
    if (row.clearsHitFlag && boss.hitFlag != 0) {
        boss.hitFlag = 0;
        boss.hitShown = 1;
    }

    int& frame = *row.fireFrame;
    if (boss.hp > 0.0f && boss.hp <= 90.0f) DrawFirePair(row.fireA, bx, by, frame);
    if (boss.hp > 0.0f && boss.hp <= 70.0f) DrawFirePair(row.fireB, bx, by, frame);
    frame += 1;
    if (frame >= kFireCells) frame = 0;

    RunDefeat(row);
}

const IntroPicture kStage1Intro{&gBossIntroX, &gBossIntroY, &gBossIntroSpeed, &gImageBos111, 480, 480, -60, 400};
const IntroPicture kStage2Intro{&gStage2BossIntroX, &gStage2BossIntroY, &gStage2BossIntroSpeed, &gImageBoss71,
                                500, 400, -70, 500};

}  // namespace

void MoveStage1Boss() { RunScript(gStage1Boss, kStage1Script, &kStage1Intro); }
void MoveStage2Boss() { RunScript(gStage2Boss, kStage2Script, &kStage2Intro); }
void MoveStage3Boss() { RunScript(gStage3Boss, kStage3Script, nullptr); }

void DrawStage1Boss() { DrawBoss(kBosses[0]); }
void DrawStage2Boss() { DrawBoss(kBosses[1]); }
void DrawStage3Boss() { DrawBoss(kBosses[2]); }

void RunStage1BossDefeat() { RunDefeat(kBosses[0]); }
void RunStage2BossDefeat() { RunDefeat(kBosses[1]); }
void RunStage3BossDefeat() { RunDefeat(kBosses[2]); }
