// The three stage frames. Each frame advances the stage clock, draws the
// background, runs the boss inside its window, the enemies, pick-ups, ship and
// bullet pools in a fixed order, presents, and only then moves the ship and
// runs the hit tests, so a frame's input shows in the next frame's picture.
#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/backgrounds.h"
#include "game/game.h"
#include "game/stage_calls.h"
#include "game/stages.h"

namespace {

constexpr const char* kStageTune = "MIDI/DRV1.MID";
constexpr int kMusicFrameWrap = 100999999;
constexpr float kStage1MoveFrom = 150.0f;   // stage 1 moves the ship from this clock on
constexpr int kDroppedCoinsInPlay = 15;

const StageCalls& CallsOf(const StageScript& s) { return kStageCalls[s.stage - 1]; }

// A paused frame only runs the continue check; it neither draws nor presents.
bool RunPausedFrame() {
    if (gPaused == 0) return false;
    Call(kPlayCalls.runContinueCheck);
    return true;
}

// Stage 1 counts its unpaused frames; the stage tune starts when the count becomes 1.
void CountMusicFrame() {
    gMusicFrame += 1;
    if (gMusicFrame == 1) engSound::PlayMidi(kStageTune, 1);
    if (gMusicFrame >= kMusicFrameWrap) gMusicFrame = 0;
}

void ClearAndAdvanceClock(const StageScript& s) {
    engDraw::ClearScreen();
    gStageClock += s.clockRate * gFrameSeconds;
}

// The boss, its attack timetable and the time-out, while the clock is inside the boss window.
void RunBoss(const StageScript& s) {
    if (!(gStageClock > s.bossFrom && gStageClock < s.bossTo)) return;
    const StageCalls& calls = CallsOf(s);
    Call(calls.moveBoss);
    Call(calls.drawBoss);
    if (s.boss->hp > 0.0f && s.boss->hp < s.attackLimit) Call(calls.runAttackTimetable);
    if (gStageClock >= s.timeOut) {
        s.boss->hp = 0.0f;
        Call(calls.runBossDefeat);
    }
}

void MoveAndDrawEnemies(const StageScript& s) {
    for (const EnemyMove& e : s.enemies) {
        Call(kPlayCalls.moveEnemy, e.slot, e.pattern, e.marginX, e.marginY);
        Call(kPlayCalls.drawEnemy, e.slot, e.body);
    }
}

void SpawnEnemies(const StageScript& s) {
    for (const EnemySpawn& w : s.spawns) {
        if (!(gStageClock > w.from && gStageClock < w.to)) continue;
        Call(kPlayCalls.spawnEnemy, w.slot, w.width, w.height);
        if (w.aimedShot) Call(kPlayCalls.spawnEnemyAimedShot, w.slot);
        if (w.aimedStream) Call(kPlayCalls.spawnEnemyAimedStream, w.slot);
    }
}

void RunPowerUpItem(const StageScript& s) {
    Call(kPlayCalls.updatePowerUpItem);
    Call(kPlayCalls.movePowerUpItem);
    for (const ClockWindow& w : s.powerUpWindows) {
        if (gStageClock >= w.from && gStageClock <= w.to) Call(kPlayCalls.spawnPowerUpItem, 0);
    }
}

void RunCoins(const StageScript& s) {
    for (int i = 0; i < kDroppedCoinsInPlay; ++i) {
        Call(kPlayCalls.drawDroppedCoin, i);
        Call(kPlayCalls.moveDroppedCoin, i);
    }
    Call(CallsOf(s).drawCoins);
    Call(CallsOf(s).moveCoins);
}

void RunPools(const StageScript& s) {
    for (const PoolStep& p : s.pools) {
        const KindCalls& calls = kKindCalls[p.kind];
        if (p.repeatOnly) {
            if (gGameSubMode == 1) Call(calls.update);
            continue;
        }
        Call(calls.update);
        Call(calls.draw);
    }
}

void RunEnemyShots(const StageScript& s) {
    for (int i = 0; i < kAimedShotSlots; ++i) {
        Call(kPlayCalls.updateEnemyAimedShot, i);
        Call(kPlayCalls.drawEnemyAimedShot, i, kAimedShotStyles[i]);
    }
    for (const StreamGroup& g : s.streamGroups) {
        Call(kPlayCalls.updateEnemyAimedStream, g.group);
        Call(kPlayCalls.drawEnemyAimedStream, g.group, g.style);
    }
}

void RunFragments(const StageScript& s) {
    const StageCalls& calls = CallsOf(s);
    Call(calls.drawFragmentsA);
    Call(calls.moveFragmentsA);
    Call(calls.drawFragmentsB);
    Call(calls.moveFragmentsB);
    Call(calls.drawFragmentsC);
    Call(calls.moveFragmentsC);
}

// The end of every drawn stage frame: lasers, panel, overlay, continue prompt, present.
void PresentFrame() {
    Call(kPlayCalls.updateLaserColumns);
    Call(kPlayCalls.drawScorePanel);
    if (gOverlayLayer == 1) DrawOverlayBackground();
    Call(kPlayCalls.showContinuePrompt);
    engDraw::SetVSync(1);
    engDraw::Flip();
}

// After the present: the spiral shots and the hit tests.
void RunSpiralsAndHits() {
    Call(kPlayCalls.updateSpiralShots, 0);
    Call(kPlayCalls.updateShotsAndHits);
}

void RunAutoFire() {
    if (gAutoFire != 1) return;
    if (gPlayMode == 1) Call(kPlayCalls.fireForwardShots);
    if (gPlayMode == 2) Call(kPlayCalls.fireSpreadShots);
}

}  // namespace

void UpdateStage1Scene() {
    const StageScript& s = kStage1Script;
    if (gSceneStart == 1) {
        gPaused = 0;
        gContinuePrompt = 0;
        gCountdownOn = 0;
    } else if (RunPausedFrame()) {
        return;
    }
    CountMusicFrame();
    ClearAndAdvanceClock(s);
    s.drawBackground();
    UpdateStage1Backdrop();
    Call(kPlayCalls.drawSpiralShots, 0);
    RunBoss(s);
    Call(kPlayCalls.drawPlayerShots);
    MoveAndDrawEnemies(s);
    SpawnEnemies(s);
    RunPowerUpItem(s);
    RunCoins(s);
    Call(kPlayCalls.updatePlayerShip);
    RunPools(s);
    RunEnemyShots(s);
    RunFragments(s);
    PresentFrame();

    if (gStageClock >= kStage1MoveFrom) Call(kPlayCalls.movePlayer);
    RunSpiralsAndHits();
    if (s.autoFire) RunAutoFire();
    if (s.checkGameOver) Call(kPlayCalls.checkGameOver);
}

namespace {

// Stages 2 and 3: no first-frame work and no tune; the power-up item comes before the
// boss and the ship before the coins. Stage 3 has no enemies.
void RunLaterStageFrame(const StageScript& s) {
    if (RunPausedFrame()) return;
    ClearAndAdvanceClock(s);
    s.drawBackground();
    Call(kPlayCalls.drawSpiralShots, 0);
    RunPowerUpItem(s);
    RunBoss(s);
    Call(kPlayCalls.drawPlayerShots);
    MoveAndDrawEnemies(s);
    SpawnEnemies(s);
    Call(kPlayCalls.updatePlayerShip);
    RunCoins(s);
    RunPools(s);
    RunEnemyShots(s);
    RunFragments(s);
    PresentFrame();

    Call(kPlayCalls.movePlayer);
    RunSpiralsAndHits();
    if (s.autoFire) RunAutoFire();
    if (s.checkGameOver) Call(kPlayCalls.checkGameOver);
}

}  // namespace

void UpdateStage2Scene() { RunLaterStageFrame(kStage2Script); }
void UpdateStage3Scene() { RunLaterStageFrame(kStage3Script); }
