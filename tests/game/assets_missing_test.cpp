// A picture missing from the game's folder: one error box while loading, its handle 0,
// the rest loaded, and the title drawn from internal object 0.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "game/assets.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::GameRun;

namespace {
constexpr const char* kMissing = "IMAGE/TITLEC.BMP";
}

// This program's files, as the game sees them: the title picture is not there.
extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    const size_t n = std::strlen(path);
    const size_t m = std::strlen(kMissing);
    if (n >= m && std::strcmp(path + n - m, kMissing) == 0) {
        errno = ENOENT;
        return -1;
    }
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list more;
        va_start(more, flags);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    return realOpen(path, flags, mode);
}

namespace {

TEST(Assets, AMissingTitlePictureShowsOneBoxAndTheTitleDrawsObjectZero) {
    GameRun run;
    constexpr uint32_t kMark = 0x1234;
    uint32_t seen = 0;
    run.Play([&](GameRun& r, int frame) {
        if (frame == 0) {
            // A mark in object 0 where the title's picture starts.
            gDrawObjects[0].surface->SetPixelAt(10, 20, kMark);
        }
        if (frame == 1) {
            seen = hl::PrimaryPixels()->PixelAt(10, 20 + 60);
            r.Close();
        }
    });
    ASSERT_EQ(hl::MessageBoxes().size(), 1u);
    EXPECT_EQ(hl::MessageBoxes()[0].text, "engDraw::LoadObject : BMPファイルを読み込めません");
    EXPECT_EQ(gImageTitlec, 0);
    EXPECT_NE(gImageKiti01, 0);
    EXPECT_NE(gImagePfcg1, 0);
    EXPECT_NE(gImageContinu1, 0);
    EXPECT_EQ(seen, kMark);
}

}  // namespace
