// The score panel, the continue prompt and its check, and the game-over countdown.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/score_panel.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"
#include "tests/game/support/sprites.h"

namespace hl = plat::headless;

namespace {

constexpr int kKeyY = 89;

// The 7x10 cell of digit d in the small digit row.
::testing::AssertionResult SmallDigitAt(int d, int x) { return sprites::CellAt(gImageMymy, 8 + 7 * d, 70, 7, 10, x, 6); }

// The main score uses 20x25 cells from gImageSuji09_2; the high score and energy use 7x10 cells of
// the small digit row of gImageMymy.
TEST(ScorePanel, ShowsTheLowerEightDigitsTheHighScoreAndTheEnergy) {
    sprites::WithScreen([] {
        gScore = 123456789;
        gHighScore = 987654321;
        gEnergy = 42;
        engDraw::ClearScreen();
        DrawScorePanel();
        const char* score = "123456789";
        // The loop starts at 1, so the leading digit of the nine-digit score is not drawn: digit i
        // lands at x = 20 * (i - 1), putting '2' at 0 and '9' at 140.
        for (int i = 1; i < 9; ++i) {
            const int d = score[i] - '0';
            EXPECT_TRUE(sprites::CellAt(gImageSuji09_2, 20 * d, 0, 20, 25, 20 * i - 20, 0)) << i;
        }
        const char* high = "987654321";
        // The high score keeps all nine digits, 10 pixels apart from x = 160.
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(SmallDigitAt(high[i] - '0', 160 + 10 * i)) << i;
        // Energy 42 is drawn as three zero-padded digits: 0 at 280, 4 at 290 and 2 at 300.
        EXPECT_TRUE(SmallDigitAt(0, 280));
        EXPECT_TRUE(SmallDigitAt(4, 290));
        EXPECT_TRUE(SmallDigitAt(2, 300));
        // The energy label is the 24x10 cell at 200, 70 of the sheet, drawn at 255, 6.
        EXPECT_TRUE(sprites::CellAt(gImageMymy, 200, 70, 24, 10, 255, 6));

        // Energy below 0 shows no digits, only the label.
        gEnergy = -11;
        engDraw::ClearScreen();
        DrawScorePanel();
        // The box from 280, 0 to 360, 30 covers all three energy digits, so an empty box means no
        // digits were drawn.
        EXPECT_EQ(sprites::LitPixels(280, 0, 80, 30), 0);
        EXPECT_GT(sprites::LitPixels(255, 6, 24, 10), 0);
    });
}

TEST(ContinuePrompt, RaisedWhenTheEnergyIsGoneFreezesTheStageAndFreesHalfTheForwardShots) {
    sprites::WithScreen([] {
        // Every forward shot starts in flight at y 100, so the checks below can tell which records
        // the prompt parks.
        for (PlayerShot& s : gForwardShots) s = PlayerShot{100, 100, 0, -5, 1};
        gEnergy = 1;
        gContinuePrompt = 0;
        gPaused = 0;
        engDraw::ClearScreen();
        ShowContinuePrompt();
        // With energy still at 1 the prompt neither sets its flag nor draws anything.
        EXPECT_EQ(gContinuePrompt, 0);
        EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);

        gEnergy = 0;
        gPlayerAlive = 1;
        gPlayerVX = 3;
        gPlayerVY = 4;
        ShowContinuePrompt();
        // The prompt picture is a 200x100 cell drawn at 80, 190.
        EXPECT_TRUE(sprites::CellAt(gImageContinu1, 0, 0, 200, 100, 80, 190));
        EXPECT_EQ(gContinuePrompt, 1);
        EXPECT_EQ(gPaused, 1);
        EXPECT_EQ(gPlayerAlive, 0);
        EXPECT_EQ(gPlayerVX, 0.0f);
        EXPECT_EQ(gPlayerVY, 0.0f);
        // Records 0 to 38 come back inactive and parked at PARK_Y_INT; every later record keeps
        // flying at y 100.
        for (int i = 0; i < kForwardShots; ++i) {
            EXPECT_EQ(gForwardShots[i].active, i < 39 ? 0 : 1) << i;
            EXPECT_EQ(gForwardShots[i].y, i < 39 ? PARK_Y_INT : 100) << i;
        }

        // Up already: not drawn again.
        engDraw::ClearScreen();
        // The flag is already 1, so a second call draws nothing on the cleared screen.
        ShowContinuePrompt();
        EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);
    });
}

// The prompt flag, pause flag and last key before the check, and whether the game is expected to
// go on.
struct CheckCase {
    int prompt, paused, key;
    bool goesOn;
};

TEST(ContinueCheck, OnlyYAtThePromptGoesOnWithFreshEnergyAndNoScore) {
    const CheckCase cases[] = {
        {1, 1, kKeyY, true}, {0, 1, kKeyY, false}, {1, 0, kKeyY, false}, {1, 1, 'N', false}, {0, 0, kKeyY, false},
    };
    for (const CheckCase& c : cases) {
        gContinuePrompt = c.prompt;
        gPaused = c.paused;
        gLastKey = c.key;
        // Each field starts at a distinct value, so any field the check touches shows up in the
        // expectations.
        gEnergy = -20;
        gScore = 777;
        gHighScore = 900;
        gInvulnerable = 0;
        gPlayerAlive = 0;
        RunContinueCheck();
        // Without Y, or with either flag at 0, the check changes no field.
        EXPECT_EQ(gPaused, c.goesOn ? 0 : c.paused);
        EXPECT_EQ(gContinuePrompt, c.goesOn ? 0 : c.prompt);
        EXPECT_EQ(gEnergy, c.goesOn ? 111 : -20);
        EXPECT_EQ(gScore, c.goesOn ? 0 : 777);
        EXPECT_EQ(gHighScore, 900);
        EXPECT_EQ(gInvulnerable, c.goesOn ? 1 : 0);
        EXPECT_EQ(gPlayerAlive, c.goesOn ? 1 : 0);
        // The check reads gLastKey but leaves it set.
        EXPECT_EQ(gLastKey, c.key);   // kept
    }
}

// Stage 1 running at time 1000 with the given switches.
void StartGameOverCheck(int countdownOn, int energy, int countdown) {
    // The headless clock counts milliseconds: the nine-second test advances 8999 and then 1.
    hl::SetTime(1000);
    gScene = kSceneStage1;
    gPreviousScene = kSceneStage1;
    gCountdownOn = countdownOn;
    gGameOver = 0;
    gGameOverTime = 0;
    gEnergy = energy;
    gCountdown = countdown;
}

// With the countdown off (as in every game) nothing happens, even with the energy gone.
TEST(CheckGameOver, WithTheCountdownOffChangesNothing) {
    StartGameOverCheck(0, 0, 800);
    for (int i = 0; i < 10; ++i) {
        CheckGameOver();
        hl::AdvanceTime(5000);
    }
    EXPECT_EQ(gScene, kSceneStage1);
    EXPECT_EQ(gGameOver, 0);
    EXPECT_EQ(gCountdown, 800);
}

TEST(CheckGameOver, EnergyGameOverReturnsToTheTitleNineSecondsLater) {
    StartGameOverCheck(1, 0, 800);
    gFrameSeconds = 0.016f;
    CheckGameOver();
    EXPECT_EQ(gGameOver, 1);
    // On its first pass, game over copies the frame time into gGameOverTime.
    EXPECT_EQ(gGameOverTime, 0.016f);
    hl::AdvanceTime(8999);
    CheckGameOver();
    // At 8999 ms after game over the stage is still running; one more millisecond sends it to the
    // title and resets gPreviousScene to 0.
    EXPECT_EQ(gScene, kSceneStage1);
    hl::AdvanceTime(1);
    CheckGameOver();
    EXPECT_EQ(gScene, kSceneTitle);
    EXPECT_EQ(gPreviousScene, 0);
}

TEST(CheckGameOver, CountdownTicksOncePerSecondAndEndsTheGameAtZero) {
    StartGameOverCheck(1, 500, 2);
    engSystem::SetWait(1, 0);
    // The first call already takes one tick, from 2 to 1; the next tick needs a full 1000 ms.
    CheckGameOver();
    EXPECT_EQ(gCountdown, 1);
    hl::AdvanceTime(999);
    CheckGameOver();
    EXPECT_EQ(gCountdown, 1);
    hl::AdvanceTime(1);
    CheckGameOver();
    // When the countdown reaches zero the game is over even with 500 energy left.
    EXPECT_EQ(gCountdown, 0);
    EXPECT_EQ(gGameOver, 1);
    hl::AdvanceTime(3000);
    CheckGameOver();
    EXPECT_EQ(gScene, kSceneTitle);
}

// In play: the energy runs out, the stage freezes on the prompt's picture, and Y goes on.
TEST(ContinuePrompt, InPlayFreezesTheStageUntilYIsPressed) {
    game_run::GameRun run;
    int promptFrame = -1;
    float frozenClock = 0;
    int presentsAtPrompt = 0;
    bool resumed = false;
    int highBefore = 0;
    run.Play([&](game_run::GameRun& r, int frame) {
        // Enter (13) on frame 2 leaves the title for stage 1.
        if (frame == 2) r.Press(13);
        if (gScene != kSceneStage1) return;
        if (frame == 150) {   // after the stage's opening transition
            gScore = 4000;
            gEnergy = 0;
            highBefore = gHighScore;
        }
        // Records the first frame the prompt is up, with the stage clock and the present count at
        // that moment, and checks the picture on the presented pixels.
        if (promptFrame < 0 && gContinuePrompt == 1) {
            promptFrame = frame;
            frozenClock = gStageClock;
            presentsAtPrompt = hl::Presents();
            EXPECT_TRUE(sprites::CellAt(gImageContinu1, 0, 0, 200, 100, 80, 190, hl::PrimaryPixels()));
        }
        // For 20 frames at the prompt the stage clock does not move and no frame is presented.
        if (promptFrame > 0 && frame < promptFrame + 20) {
            EXPECT_EQ(gStageClock, frozenClock);
            EXPECT_EQ(hl::Presents(), presentsAtPrompt);
        }
        // Y is pressed for 3 frames; by 10 frames later the stage has to be running again with 111
        // energy, a zero score and an unchanged high score.
        if (promptFrame > 0 && frame == promptFrame + 20) r.Press(kKeyY, 3);
        if (promptFrame > 0 && frame == promptFrame + 30) {
            EXPECT_EQ(gContinuePrompt, 0);
            EXPECT_EQ(gEnergy, 111);
            EXPECT_EQ(gScore, 0);
            EXPECT_EQ(gHighScore, highBefore);
            EXPECT_GT(gStageClock, frozenClock);
            resumed = true;
            r.Close();
        }
        if (frame > 600) r.Close();
    });
    EXPECT_GT(promptFrame, 0);
    EXPECT_TRUE(resumed);
}

// Y pressed once at the prompt, and no message after it: the pass that takes the key leaves the
// pause without presenting, and the next frame is presented at once, not after a wait for a
// message that may never come.
TEST(ContinuePrompt, YAloneBringsTheNextFrameWithinOneRefresh) {
    // Integer division gives 16666 microseconds for one 60 Hz refresh.
    constexpr uint64_t kRefreshMicroseconds = 1000000 / 60;
    game_run::GameRun run;
    int promptFrame = -1, yFrame = -1, presentsAtY = 0;
    uint64_t waitedAfterY = 0;
    int waitsAfterY = 0;
    hl::SetWaitHook([&](uint32_t us) {
        // Only waits made after Y and before the next present are counted.
        if (yFrame < 0 || hl::Presents() != presentsAtY) return;
        waitedAfterY += us;
        ++waitsAfterY;
    });
    run.Play([&](game_run::GameRun& r, int frame) {
        if (frame == 2) r.Press(13);
        if (gScene != kSceneStage1) return;
        if (frame == 150) gEnergy = 0;
        if (promptFrame < 0 && gContinuePrompt == 1) promptFrame = frame;
        if (promptFrame > 0 && frame == promptFrame + 20) {
            // KeyDown gives a single key-down with no key-up and no repeat, so only one pass sees
            // the key.
            r.KeyDown(kKeyY);   // held: no key-up, no repeat
            yFrame = frame;
            presentsAtY = hl::Presents();
        }
        if (yFrame > 0 && frame == yFrame + 3) {
            EXPECT_EQ(gPaused, 0);
            EXPECT_GT(hl::Presents(), presentsAtY);
            r.Close();
        }
        if (frame > 600) r.Close();
    });
    hl::SetWaitHook(nullptr);
    ASSERT_GT(yFrame, 0);
    // The waits summed between Y and the next present must fit in one refresh.
    EXPECT_LE(waitedAfterY, kRefreshMicroseconds) << waitsAfterY << " wait(s) before the next frame";
}

}  // namespace
