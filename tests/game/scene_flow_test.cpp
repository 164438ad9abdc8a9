// The scene machine through the real main loop: the title and its keys, the new
// game's transition, the key commands S, T and Esc, the stage tune and clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/game.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::GameRun;

namespace {

// Key codes as character codes: Enter, Esc and the uppercase letters K, M, O, S and T.
constexpr int kEnter = 13, kEsc = 27, kK = 75, kM = 77, kO = 79, kS = 83, kT = 84;
constexpr int kEnterFrame = 2;   // the frame on which the tests press Enter on the title

// The music commands sent so far.
std::vector<std::string> MusicCommands() {
    // Keeps only the logged calls that start with "mciSendString: " and drops that 15-character
    // prefix. rfind with position 0 works as a starts-with test.
    std::vector<std::string> out;
    for (const std::string& line : hl::Calls()) {
        if (line.rfind("mciSendString: ", 0) == 0) out.push_back(line.substr(15));
    }
    return out;
}

// Matches a substring, so a command that mentions the file anywhere counts.
bool Sent(const std::vector<std::string>& commands, const std::string& part) {
    return std::any_of(commands.begin(), commands.end(),
                       [&](const std::string& c) { return c.find(part) != std::string::npos; });
}

// Whether two surfaces hold the same picture.
bool SamePixels(const plat::Surface& a, const plat::Surface& b) {
    // Compares only Width times BytesPerPixel bytes of each row, so any row padding beyond the
    // pixels is ignored.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.Width() * a.BytesPerPixel())) != 0) return false;
    }
    return true;
}

// The scene stays 1 on every frame. The high score starts at 500. Closing at frame 5 leaves
// exactly five frames, each presented once.
TEST(SceneFlow, TitleComesFirstAndTheCloseButtonEndsTheProgram) {
    GameRun run;
    const int result = run.Play([&](GameRun& r, int frame) {
        EXPECT_EQ(gScene, 1);
        if (frame == 0) {
            EXPECT_EQ(gHighScore, 500);
        }
        if (frame == 5) r.Close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(run.RanOut());
    EXPECT_EQ(run.Frames(), 5);
    EXPECT_EQ(hl::Presents(), 5);
    // The first title after start-up is silent.
    EXPECT_TRUE(MusicCommands().empty());
}

TEST(SceneFlow, EnterStartsStageOneBehindA26StepTransition) {
    GameRun run;
    int stageStart = -1;
    int presentsAtChange = 0;
    int transitionEnd = -1;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        // Runs on the first frame in scene 2, once the new game has been set up.
        if (stageStart < 0 && gScene == 2) {
            stageStart = frame;
            presentsAtChange = hl::Presents();
            // The new game is set up after its resets; the transition breaks up the title as
            // last presented.
            EXPECT_EQ(gLevel, 1);
            EXPECT_EQ(gGameMode, 1);
            EXPECT_EQ(gGameSubMode, 0);
            EXPECT_EQ(gPlayMode, 1);
            EXPECT_EQ(gLastKey, 0);
            EXPECT_EQ(gTransitionMode, TRANSITION_JITTER_BLINDS);
            EXPECT_EQ(gTransitionSteps, 26);
            EXPECT_EQ(gTransitionStep, 26);
            EXPECT_EQ(gTransitionDirection, -1);
            // Draw object 1 must hold the same picture as the primary surface, so the transition
            // starts from the title as it was last shown.
            EXPECT_TRUE(SamePixels(*gDrawObjects[1].surface, *hl::PrimaryPixels()));
        }
        // Records the first frame on which the transition's step counter reaches 0.
        if (stageStart >= 0 && transitionEnd < 0 && gTransitionStep == 0) transitionEnd = frame;
        if (transitionEnd >= 0) r.Close();
    }, 200);
    EXPECT_EQ(stageStart, kEnterFrame + 1);   // Enter acts after the present of the frame it came in
    // The step counts down from 26 to 0, one step and one present per frame, so 26 frames and 26
    // presents separate the scene change from the end.
    EXPECT_EQ(transitionEnd - stageStart, 26);
    EXPECT_EQ(hl::Presents() - presentsAtChange, 26);
    EXPECT_EQ(gScene, 2);
}

TEST(SceneFlow, StageOneStartsItsTuneLoopingOnItsFirstFrame) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        // The first frame in scene 2 has not yet sent the stage tune.
        if (frame == kEnterFrame + 1) {
            EXPECT_EQ(gScene, 2);
            EXPECT_FALSE(Sent(MusicCommands(), "DRV1.MID"));   // not before the stage's first frame
        }
        if (frame == kEnterFrame + 2) {
            // By the next frame exactly three commands have gone out: the first opens the file,
            // the last plays it with notify, and the tune is marked open and looping.
            const auto commands = MusicCommands();
            ASSERT_EQ(commands.size(), 3u);
            EXPECT_NE(commands[0].find("MIDI/DRV1.MID"), std::string::npos);
            EXPECT_NE(commands[2].find("play midi notify"), std::string::npos);
            EXPECT_EQ(gMidiOpen, 1);
            EXPECT_EQ(gMidiLoop, 1);
            EXPECT_EQ(gMusicFrame, 1);
        }
        if (frame == kEnterFrame + 10) {
            // Started once only.
            EXPECT_EQ(MusicCommands().size(), 3u);
            r.Close();
        }
    });
}

// Pressing T in a stage returns to the title on the very next frame. The set score of 1234 must
// read 0 then, which shows the new-game reset ran.
TEST(SceneFlow, TInAStageReturnsToTheTitleAtOnceAndStopsTheTune) {
    GameRun run;
    int pressed = -1;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kEnterFrame + 40) {
            ASSERT_EQ(gScene, 2);
            gScore = 1234;
            r.Press(kT);
            pressed = frame;
        }
        if (pressed >= 0 && frame == pressed + 1) {
            // The frame after the key was already the title's: the music is stopped and the
            // new game's state is back.
            EXPECT_EQ(gScene, 1);
            EXPECT_EQ(gScore, 0);
            EXPECT_EQ(gLevel, 0);
            EXPECT_EQ(gPlayMode, 0);
            EXPECT_EQ(gMidiOpen, 0);
            const auto commands = MusicCommands();
            ASSERT_GE(commands.size(), 2u);
            // The last two commands must be stop and then close.
            EXPECT_NE(commands[commands.size() - 2].find("stop midi"), std::string::npos);
            EXPECT_NE(commands.back().find("close midi"), std::string::npos);
            r.Close();
        }
    });
    EXPECT_GT(pressed, 0);
}

// Saves the present count, the stage clock and the back buffer on the frame S is pressed. For ten
// frames none of them may change. A second S at pause+10 resumes, and by pause+12 two more
// presents and a later clock show the stage running again.
TEST(SceneFlow, SPausesAStageWithoutDrawingOrPresenting) {
    GameRun run;
    int presents = 0;
    float clock = 0.0f;
    std::vector<uint8_t> back;
    // Joins the rows without their padding, so two snapshots compare as plain byte vectors.
    auto backPixels = [] {
        const plat::Surface& s = *gBackSurface;
        std::vector<uint8_t> out;
        for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width() * s.BytesPerPixel());
        return out;
    };
    const int pause = kEnterFrame + 30;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == pause) {
            r.Press(kS);
            presents = hl::Presents();
            clock = gStageClock;
            back = backPixels();
        }
        if (frame > pause && frame <= pause + 10) {
            EXPECT_EQ(gPaused, 1);
            EXPECT_EQ(hl::Presents(), presents) << "frame " << frame;
            EXPECT_EQ(gStageClock, clock) << "frame " << frame;
            EXPECT_TRUE(back == backPixels()) << "frame " << frame;
        }
        if (frame == pause + 10) r.Press(kS);
        if (frame == pause + 12) {
            EXPECT_EQ(gPaused, 0);
            EXPECT_EQ(hl::Presents(), presents + 2);
            EXPECT_GT(gStageClock, clock);
            r.Close();
        }
    });
}

// Esc ends the run on the frame it goes down, with status 0 and the close state at 2. The tune is
// closed, and the last command sent is the close.
TEST(SceneFlow, EscStopsTheMusicAndEndsTheProgramWithStatusZero) {
    GameRun run;
    const int result = run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kEnterFrame + 20) {
            ASSERT_EQ(gMidiOpen, 1);
            r.KeyDown(kEsc);
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(run.RanOut());
    EXPECT_EQ(run.Frames(), kEnterFrame + 20);
    EXPECT_EQ(gMidiOpen, 0);
    EXPECT_EQ(gCloseState, 2);
    const auto commands = MusicCommands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_NE(commands.back().find("close midi"), std::string::npos);
}

// Title option keys: each case presses its keys on the title, one a frame, and then
// reads the switches.
struct OptionCase {
    // Used as the case name in the test's name and in failure reports.
    const char* name;
    // Pressed on the title one per frame, starting at frame 1.
    std::vector<int> keys;
    // The values the three switches must hold afterwards.
    int keyboard, mouse, noDamage;
};

// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class TitleOptionKeys : public ::testing::TestWithParam<OptionCase> {};

// Presses the keys on frames 1 through n, then checks on frame n + 2 that the title is still shown
// and reads the switches.
TEST_P(TitleOptionKeys, SetTheSwitches) {
    const OptionCase& c = GetParam();
    GameRun run;
    const int keys = static_cast<int>(c.keys.size());
    run.Play([&](GameRun& r, int frame) {
        if (frame >= 1 && frame <= keys) r.Press(c.keys[frame - 1]);
        if (frame == keys + 2) {
            EXPECT_EQ(gScene, 1);
            EXPECT_EQ(gKeyboardControl, c.keyboard);
            EXPECT_EQ(gMouseControl, c.mouse);
            EXPECT_EQ(gNoDamage, c.noDamage);
            r.Close();
        }
    });
}

// M selects mouse control and K keyboard control, each clearing the other. O selects keyboard
// control with no damage. T after O or M returns to keyboard control with no damage off.
INSTANTIATE_TEST_SUITE_P(SceneFlow, TitleOptionKeys,
                         ::testing::Values(OptionCase{"M", {kM}, 0, 1, 0}, OptionCase{"MThenK", {kM, kK}, 1, 0, 0},
                                           OptionCase{"KThenM", {kK, kM}, 0, 1, 0}, OptionCase{"O", {kO}, 1, 0, 1},
                                           OptionCase{"OThenT", {kO, kT}, 1, 0, 0},
                                           OptionCase{"MThenT", {kM, kT}, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stage clock of each stage, by its scene: the title's Enter leads into stage 1; the
// later stages are entered as a boss defeat enters them, by their resets and the scene change.
struct ClockCase {
    // The scene in which the clock is measured.
    int scene;
    // Clock units added per second of frame time.
    float rate;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << "scene " << c.scene; }

class StageClock : public ::testing::TestWithParam<ClockCase> {};

// The stage clock must equal, exactly, a float sum of rate times gFrameSeconds built in the same
// order frame by frame. Over 125 frames the elapsed time must exceed 1.9 seconds. At rate 20 and
// about 2 seconds, the clock ends near 40.
TEST_P(StageClock, AdvancesByTheStageRate) {
    const ClockCase c = GetParam();
    GameRun run;
    const int started = kEnterFrame + 1;
    float expected = 0.0f;
    float elapsed = 0.0f;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        // Scene 2 comes from the title's Enter. For the other scenes, EnterStage moves into them
        // on the first frame after Enter.
        if (frame == started && c.scene != 2) game_run::EnterStage(c.scene);
        if (frame > started) {
            ASSERT_EQ(gScene, c.scene);
            expected += c.rate * gFrameSeconds;
            elapsed += gFrameSeconds;
            EXPECT_EQ(gStageClock, expected) << "frame " << frame;
        }
        if (frame == started + 125) r.Close();
    });
    EXPECT_GT(elapsed, 1.9f);
    EXPECT_NEAR(gStageClock, c.rate * elapsed, 0.01f);
}

// Each stage's clock rate: scene 2 runs at 20, scene 3 at 18 and scene 6 at 16.
INSTANTIATE_TEST_SUITE_P(SceneFlow, StageClock,
                         ::testing::Values(ClockCase{2, 20.0f}, ClockCase{3, 18.0f}, ClockCase{6, 16.0f}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
