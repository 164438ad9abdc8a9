// The window shell: start-up, main loop, first-frame flag, frame seconds, window procedure.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;

TEST(Shell, OpensWindowAndQuitsOnClose) {
    fake_game::hooks().scene = [](int) {
        if (fake_game::sceneCalls(1) == 3) hl::PostToMain(plat::Msg::Close);
    };
    EXPECT_EQ(WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal), 0);
    EXPECT_EQ(hl::WindowsCreated(), 1);
    EXPECT_EQ(fake_game::sceneCalls(1), 3);
    EXPECT_EQ(gCloseState, 2);
}
