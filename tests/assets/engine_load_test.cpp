// The generated files through the engine's own readers: every picture through the
// bitmap loader, both waves through the wave reader, both tunes through the music
// layer to their end.
#include "tests/engine/draw_fixture.h"

#include "assets/asset_table.h"
#include "platform/headless/audio_control.h"
#include "platform/mci.h"

using namespace drawtest;

TEST(GeneratedAssets, EveryPictureLoadsThroughTheEngineAtItsSize) {
    ASSERT_EQ(SetUpScreen(), 1);
    for (const assets::Picture& picture : assets::Pictures()) {
        const int index = engDraw::LoadObject(picture.path, 2);
        ASSERT_GT(index, 0) << picture.path;
        EXPECT_EQ(gDrawObjects[index].width, picture.width) << picture.path;
        EXPECT_EQ(gDrawObjects[index].height, picture.height) << picture.path;
        engDraw::ReleaseObject(index);
    }
    EXPECT_TRUE(hl::MessageBoxes().empty()) << hl::MessageBoxes().front().text;
}

TEST(GeneratedAssets, BothWavesLoadThroughTheWaveReader) {
    ASSERT_EQ(SetUpScreen(), 1);
    EXPECT_EQ(engSound::LoadObject(assets::kShotSound, 1), 0);
    EXPECT_EQ(engSound::LoadObject(assets::kBombSound, 1), 1);
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST(GeneratedAssets, BothTunesPlayThroughTheMusicLayerToTheirEnd) {
    ASSERT_EQ(SetUpScreen(), 1);
    for (const char* tune : {assets::kStageTune, assets::kEndingTune}) {
        SCOPED_TRACE(tune);
        engSound::PlayMidi(tune, 0);
        ASSERT_EQ(gMidiOpen, 1);
        // Render the output a second at a time until the tune reports its end (at most 90 s).
        char mode[32] = "";
        int seconds = 0;
        int loudest = 0;
        for (; seconds < 90; ++seconds) {
            for (int16_t s : hl::RenderAudio(hl::kAudioRate)) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
            plat::mciSendString("status midi mode", mode, sizeof mode, nullptr);
            if (std::strncmp(mode, "st", 2) == 0) break;
        }
        EXPECT_STREQ(mode, "stopped");
        EXPECT_GE(seconds, 40) << "a tune of about a minute";
        EXPECT_GT(loudest, 1000) << "the tune is audible";
        engSound::StopMidi();
    }
}
