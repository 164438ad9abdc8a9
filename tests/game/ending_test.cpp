// The ending: the ranking with the best score written in, the starfield, the
// play section, Space, and the whole game from the title through the three
// bosses and the ending back to the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "game/ending.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "tests/game/support/between_frames.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::BackPixels;
using game_run::BetweenFrames;
using game_run::GameRun;

namespace {

// Key codes handed to Press and KeyDown.
constexpr int kEnter = 13, kSpace = 32, kLeft = 37;
constexpr int kEnterFrame = 2;
// The stage is entered one frame after Enter is pressed on the title.
constexpr int kStageFrame = kEnterFrame + 1;

// ---------------------------------------------------------------- ranking

struct RankingCase {
    const char* name;
    int highScore;
    int score;
    // The whole gRanking table expected after DrawRanking; rows below the written one keep their
    // old values, so the best score replaces a row and does not shift the rest down.
    std::vector<int> table;
    // Zero-padded to nine characters, so each string maps one to one onto the nine digit cells of
    // its row.
    std::vector<const char*> shown;   // the nine digits drawn for each row
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class Ranking : public ::testing::TestWithParam<RankingCase> {};

// The real drawing is captured first; the expected picture is then rebuilt by hand on a cleared
// screen and the two back buffers are compared.
TEST_P(Ranking, WritesTheBestScoreOverTheFirstRowItReaches) {
    const RankingCase c = GetParam();
    BetweenFrames([&] {
        gHighScore = c.highScore;
        gScore = c.score;
        engDraw::ClearScreen();
        DrawRanking();
        // Copied out before the second ClearScreen wipes it.
        const std::vector<uint8_t> drawn = BackPixels();
        for (int r = 0; r < kRankingRows; ++r) EXPECT_EQ(gRanking[r], c.table[r]) << "row " << r;

        // The picture, then per row its place number and nine digit cells.
        engDraw::ClearScreen();
        // The layout depends on the field height: the picture sits at y 100 on a 600-pixel field
        // and at y 40 otherwise.
        engDraw::PutObject(FIELD_X - 20, FIELD_HEIGHT == 600 ? 100 : 40, gImageRanking1, 0, 0, 400, 100);
        for (int r = 0; r < kRankingRows; ++r) {
            // Rows are 40 pixels apart; on a 600-pixel field row 3 is at 225 + 120 = 345.
            const int y = (FIELD_HEIGHT == 600 ? 225 : 165) + 40 * r;
            // The digit strip holds 20-pixel cells, so row r shows cell r + 1 as its place number;
            // row 0 takes the source span 20 to 40.
            engDraw::PutObject(FIELD_X + 10, y, gImageSuji09_2, 20 * (r + 1), 0, 20 * (r + 1) + 20, 25);
            for (int i = 0; i < 9; ++i) {
                // A character becomes its cell; '7' gives d = 7 and the span 140 to 160.
                const int d = c.shown[r][i] - '0';
                engDraw::PutObject(FIELD_X + 90 + 20 * i, y, gImageSuji09_2, 20 * d, 0, 20 * d + 20, 25);
            }
        }
        // Whole-buffer equality, so one stray or missing pixel anywhere fails the case.
        EXPECT_TRUE(drawn == BackPixels());
    });
}

// The best score takes the first row it reaches: 25000000 lands on row 3, replacing 20000000;
// 800000 lands on row 5 although the new score is only 120; 40000 is below the last row of 50000
// and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Ending, Ranking,
    ::testing::Values(
        RankingCase{"BetweenTheThirdAndFourthRows", 25000000, 0,
                    {100000000, 70000000, 30000000, 25000000, 1000000, 700000, 50000},
                    {"100000000", "070000000", "030000000", "025000000", "001000000", "000700000", "000050000"}},
        RankingCase{"BelowTheLastRowChangesNothing", 40000, 40000,
                    {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000},
                    {"100000000", "070000000", "030000000", "020000000", "001000000", "000700000", "000050000"}},
        RankingCase{"ALowNewScoreStillShowsTheHighScore", 800000, 120,
                    {100000000, 70000000, 30000000, 20000000, 1000000, 800000, 50000},
                    {"100000000", "070000000", "030000000", "020000000", "001000000", "000800000", "000050000"}},
        RankingCase{"ExactlyTheLastRow", 50000, 50000,
                    {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000},
                    {"100000000", "070000000", "030000000", "020000000", "001000000", "000700000", "000050000"}},
        // Beyond nine digits the cells show the most they can hold.
        RankingCase{"BeyondNineDigits", 1234567890, 1234567890,
                    {1234567890, 70000000, 30000000, 20000000, 1000000, 700000, 50000},
                    {"999999999", "070000000", "030000000", "020000000", "001000000", "000700000", "000050000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- stars and curls

TEST(Ending, StarsFallAndComeBackAtTheTop) {
    BetweenFrames([] {
        gFrameSeconds = 0.5f;
        // The fields run kind, x, y, vx, vy: over half a second star 0 moves from (100, 50) to
        // (115, 100), and its sideways speed is zeroed afterwards.
        for (Star& s : gStars) s = Star{2, 100.0f, 50.0f, 30.0f, 100.0f};
        // At 100 pixels per second it moves 50 in this frame and passes the bottom by 40, so it is
        // placed anew.
        gStars[7] = Star{1, 200.0f, FIELD_HEIGHT - 10.0f, 0.0f, 100.0f};   // leaves the bottom
        srand(3);
        UpdateStarfield(80, 80);
        EXPECT_EQ(gStars[0].y, 100.0f);
        EXPECT_EQ(gStars[0].x, 115.0f);
        EXPECT_EQ(gStars[0].vx, 0.0f);
        EXPECT_EQ(gStars[0].kind, 2);

        // Reseeding replays the same random sequence, so star 7's new kind, x, y and speed can be
        // predicted in that draw order; only star 7 leaves the field in that update.
        srand(3);
        const int kind = rand() % 7, x = rand() % 640, y = -(rand() % 50), vy = 80 + rand() % 80;
        EXPECT_EQ(gStars[7].kind, kind);
        EXPECT_EQ(gStars[7].x, static_cast<float>(x));
        EXPECT_EQ(gStars[7].y, static_cast<float>(y));
        EXPECT_EQ(gStars[7].vy, static_cast<float>(vy));
        // Every star is forced below the field 500 times to check the ranges of each new
        // placement: kind 0 to 6, x 0 to 639, y -49 to 0, speed 80 to 159.
        for (int i = 0; i < 500; ++i) {
            for (Star& s : gStars) s.y = FIELD_HEIGHT + 1.0f;
            UpdateStarfield(80, 80);
            for (const Star& s : gStars) {
                ASSERT_GE(s.kind, 0);
                ASSERT_LE(s.kind, 6);
                ASSERT_GE(s.x, 0.0f);
                ASSERT_LE(s.x, 639.0f);
                ASSERT_GE(s.y, -49.0f);
                ASSERT_LE(s.y, 0.0f);
                ASSERT_GE(s.vy, 80.0f);
                ASSERT_LE(s.vy, 159.0f);
            }
        }
    });
}

TEST(Ending, CurlsTurnAndStopAboveTheField) {
    // A zero frame time keeps positions still, so only the turn and the edge test act.
    gFrameSeconds = 0.0f;
    gEndingCurlsUp[0] = EndingCurl{10.0f, 100.0f, 4.8f, 50.0f, 1};
    gEndingCurlsUp[1] = EndingCurl{10.0f, 100.0f, 1.0f, 50.0f, 1};
    gEndingCurlsUp[2] = EndingCurl{10.0f, -21.0f, 1.0f, 50.0f, 1};
    gEndingCurlsUp[3] = EndingCurl{10.0f, 100.0f, 1.0f, 50.0f, 0};
    UpdateEndingCurlUp();
    // One turn step is 0.10471976, as record 1 shows, but from 4.8 the angle stops at 4.886922
    // instead of growing by a whole step.
    EXPECT_EQ(gEndingCurlsUp[0].angle, 4.886922f);
    EXPECT_EQ(gEndingCurlsUp[1].angle, 1.0f + 0.10471976f);
    EXPECT_EQ(gEndingCurlsUp[2].active, 0);
    // Record 2 sits above the field, so it is freed and its y reset to 0.
    EXPECT_EQ(gEndingCurlsUp[2].y, 0.0f);
    EXPECT_EQ(gEndingCurlsUp[3].angle, 1.0f);   // inactive: untouched

    gEndingCurlsDownBaseY = 200;
    gEndingCurlsDown[0] = EndingCurl{10.0f, 229.0f, 2.0f, 50.0f, 1};
    gEndingCurlsDown[1] = EndingCurl{10.0f, 230.0f, 2.0f, 50.0f, 1};
    UpdateEndingCurlDown();
    // The two records differ by one pixel against the base of 200: at 229 the angle is set to a
    // fixed value, at 230 it turns back by one step.
    EXPECT_EQ(gEndingCurlsDown[0].angle, 4.537856f);
    EXPECT_EQ(gEndingCurlsDown[1].angle, 2.0f - 0.10471976f);
}

TEST(Ending, CreditsAreSevenSingleByteLines) {
    const char* const* lines = CreditLines();
    for (int i = 0; i < kCreditLines; ++i) {
        ASSERT_NE(lines[i], nullptr);
        EXPECT_GT(std::string(lines[i]).size(), 0u);
        // Every byte must be below 0x80, so no multibyte characters.
        for (const char* p = lines[i]; *p; ++p) EXPECT_LT(static_cast<unsigned char>(*p), 0x80u);
    }
}

// ---------------------------------------------------------------- in play

bool EndingTuneStarted() {
    // The headless platform logs its calls as text, so the tune counts as started once any logged
    // call names its file.
    for (const std::string& line : hl::Calls())
        if (line.find("DRVEND.MID") != std::string::npos) return true;
    return false;
}

// The ending entered as the last boss's defeat enters it.
TEST(Ending, TheShipStillFliesInThePlaySection) {
    GameRun run;
    float xBefore = 0.0f;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kStageFrame) game_run::EnterStage(kSceneEnding);
        if (frame == 60) {
            ASSERT_EQ(gScene, kSceneEnding);
            EXPECT_TRUE(EndingTuneStarted());
            xBefore = gPlayerX;
            r.Press(kLeft, 20);
        }
        if (frame == 90) {
            EXPECT_LT(gPlayerX, xBefore);
            EXPECT_EQ(gScene, kSceneEnding);
            r.Close();
        }
    });
}

// Space is already down when the ending begins, and on its first frame the game goes back to the
// title through the new-game reset.
TEST(Ending, SpaceHeldFromTheLastStageEndsItOnItsFirstFrame) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == 40) {
            r.KeyDown(kSpace);
            // A nonzero score makes the reset visible on frame 42.
            gScore = 5000;
        }
        if (frame == 41) game_run::EnterStage(kSceneEnding);
        if (frame == 42) {
            EXPECT_EQ(gScene, kSceneTitle);
            EXPECT_EQ(gLastKey, kSpace);
            EXPECT_EQ(gScore, 0);   // the new-game reset ran
            EXPECT_EQ(gTransitionSteps, 60);
            r.Close();
        }
    });
}

// The whole game: each boss is shot down to 0 (its stage clock set into its boss window),
// the stages follow in order, and the ending runs its sections and returns to the title.
TEST(Ending, TheWholeGameEndsAtTheTitleAfterTheEnding) {
    GameRun run;
    std::vector<int> scenes;
    int endingFrames = 0;
    bool rankingBefore = false, rankingDuring = false;
    run.Play(
        [&](GameRun& r, int frame) {
            if (frame == kEnterFrame) r.Press(kEnter);
            if (frame <= kEnterFrame) return;
            // Acts once per scene change: the scene is recorded and the stage clock is moved into
            // that boss's window.
            if (scenes.empty() || scenes.back() != gScene) {
                scenes.push_back(gScene);
                if (gScene == kSceneStage1) gStageClock = 1500.0f;
                if (gScene == kSceneStage2) gStageClock = 400.0f;
                if (gScene == kSceneStage3) gStageClock = 20.0f;
                if (gScene == kSceneEnding) gHighScore = 25000000;
            }
            BossState* boss = gScene == kSceneStage1   ? &gStage1Boss
                              : gScene == kSceneStage2 ? &gStage2Boss
                              : gScene == kSceneStage3 ? &gStage3Boss
                                                       : nullptr;
            // The boss is shot down only after the clock passes 30, so each stage runs a little
            // before its defeat.
            if (boss && boss->hp > 0.0f && gStageClock > 30.0f) boss->hp = 0.0f;
            if (gScene == kSceneEnding) {
                ++endingFrames;
                // Row 3 must still be 0 while the ending's clock runs from 100 to 300, and must
                // hold the best score after 302, so the table is filled in between.
                if (gStageClock > 100.0f && gStageClock < 300.0f && gRanking[3] != 0) rankingBefore = true;
                if (gStageClock > 302.0f && gStageClock < 500.0f && gRanking[3] == 25000000) rankingDuring = true;
            }
            // The size check skips the title seen at the start and only stops on the return after
            // the ending.
            if (gScene == kSceneTitle && scenes.size() > 1) {
                EXPECT_EQ(gScore, 0);
                EXPECT_EQ(gEnergy, 999);
                EXPECT_EQ(gTransitionSteps, 60);
                r.Close();
            }
        },
        12000);
    // RanOut would mean the 12000-frame cap was reached before Close ran.
    EXPECT_FALSE(run.RanOut());
    const std::vector<int> expected = {kSceneStage1, kSceneStage2, kSceneStage3, kSceneEnding, kSceneTitle};
    EXPECT_EQ(scenes, expected);
    // 1101 units at 18 per second, frames of 16 ms: 0.288 units a frame.
    EXPECT_EQ(endingFrames, 3823);
    EXPECT_FALSE(rankingBefore);
    EXPECT_TRUE(rankingDuring);
}

}  // namespace
