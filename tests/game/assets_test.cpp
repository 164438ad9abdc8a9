// The asset loader at start-up: every picture and sound in list order into its handle,
// the screen and clip set-up, and what a missing sound device leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "game/game.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::GameRun;

namespace {

// Starts the game, looks at it before its first frame, when only the loading has run,
// and ends it.
void LoadOnly(const std::function<void()>& look = [] {}) {
    GameRun run;
    EXPECT_EQ(run.Play([&](GameRun& r, int) {
        look();
        r.Close();
    }),
              0);
}

TEST(Assets, EveryFileLoadsIntoItsOwnSlotInListOrder) {
    LoadOnly();
    EXPECT_TRUE(hl::MessageBoxes().empty());
    EXPECT_EQ(gImageCoin1, 4);
    EXPECT_EQ(gImageCoin2, 5);
    EXPECT_EQ(gImageVal402b, gImageVal402 + 1);
    EXPECT_EQ(gImageContinu1, 241);
    EXPECT_EQ(gShotSound, 0);
    EXPECT_EQ(gBombSound, 1);
}

TEST(Assets, EachDrawObjectHoldsItsFile) {
    // Every picture in list order: the k-th load (from 1) into draw object 3 + k, named by its path.
    int k = 0;
    LoadOnly([&] {
#define SHOOTER_CHECK_IMAGE(handle, path)                                   \
    ++k;                                                                    \
    EXPECT_EQ(handle, 3 + k) << #handle;                                    \
    EXPECT_STREQ(gDrawObjects[3 + k].name, path) << #handle;               \
    EXPECT_NE(gDrawObjects[3 + k].surface, nullptr) << #handle;
#define SHOOTER_SKIP_SOUND(handle, path)
        SHOOTER_ASSETS(SHOOTER_CHECK_IMAGE, SHOOTER_SKIP_SOUND)
    });
#undef SHOOTER_CHECK_IMAGE
#undef SHOOTER_SKIP_SOUND
    EXPECT_EQ(k, 238);
}

TEST(Assets, ScreenAndClipCoverThePlayField) {
    LoadOnly();
    EXPECT_EQ(gScreenWidth, 360);
    EXPECT_EQ(gScreenHeight, 600);
    EXPECT_EQ(gClipLeft, 0);
    EXPECT_EQ(gClipTop, 0);
    EXPECT_EQ(gClipRight, 360);
    EXPECT_EQ(gClipBottom, 600);
}

TEST(Assets, LoadingEndsAtTheTitleWithANewGame) {
    LoadOnly();
    EXPECT_EQ(gHighScore, 500);
    EXPECT_EQ(gEnergy, 999);
    EXPECT_EQ(gPlayerX, 150.0f);
    EXPECT_EQ(gPlayerY, 520.0f);
    EXPECT_EQ(gScene, 1);
}

TEST(Assets, WithoutASoundDeviceBothSoundsAreOffWithoutABox) {
    hl::SetAudioDevice(false);
    LoadOnly();
    EXPECT_EQ(gShotSound, -1);
    EXPECT_EQ(gBombSound, -1);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    EXPECT_EQ(gImageContinu1, 241);   // the pictures load as before
}

}  // namespace
