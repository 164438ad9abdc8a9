// The scene machine in the 60-frames edition: the title's Enter still starts stage 1 with
// its first-frame work, and Esc ends the program through the close request alone.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "engine/sound.h"
#include "game/game.h"
#include "tests/game/support/game_run.h"

using game_run::GameRun;

namespace {

constexpr int kEnter = 13, kEsc = 27;

TEST(SceneFlow60, EnterStartsStageOneAndEscEndsTheProgram) {
    GameRun run;
    bool tuneStarted = false;
    const int result = run.Play([&](GameRun& r, int frame) {
        if (frame == 5) r.Press(kEnter, 40);   // held over a few due frames
        if (gScene == 2 && gMidiOpen == 1 && !tuneStarted) {
            tuneStarted = true;
            EXPECT_EQ(gMusicFrame, 1);
            EXPECT_EQ(gLevel, 1);
            r.KeyDown(kEsc);
        }
    }, 2000);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(run.RanOut());
    EXPECT_TRUE(tuneStarted);
    EXPECT_EQ(gMidiOpen, 0);
    EXPECT_EQ(gCloseState, 2);
}

}  // namespace
