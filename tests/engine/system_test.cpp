// Wait timers and the error box.
#include <gtest/gtest.h>

#include "engine/system.h"
#include "platform/system.h"
#include "platform/headless/control.h"

namespace hl = plat::headless;

TEST(WaitTimers, ReadOverOnlyOnceTheirDeadlineIsReached) {
    hl::SetTime(1000000);
    engSystem::Init();
    // Wait 1 is never set after Init, so it reads as not over at the start and again after the
    // clock jumps almost 2^31 ms ahead.
    EXPECT_EQ(engSystem::IsWaitOver(1), 0) << "a wait never set is never over";
    hl::AdvanceTime(0x7FFFFFFF);
    EXPECT_EQ(engSystem::IsWaitOver(1), 0);

    struct Row {
        uint32_t ago;
        int over;
    };
    // Each row sets wait 3 to 1000 ms from the current clock and then advances by ago. 1000 and
    // 1001 ms reach the deadline while 999 and 0 do not, so the deadline counts as reached on the
    // exact millisecond.
    for (const Row row : {Row{1000, 1}, Row{999, 0}, Row{1001, 1}, Row{0, 0}}) {
        EXPECT_EQ(engSystem::SetWait(3, 1000), 1);
        hl::AdvanceTime(row.ago);
        EXPECT_EQ(engSystem::IsWaitOver(3), row.over) << "set " << row.ago << " ms ago";
    }
}

TEST(WaitTimers, DeadlinesPastTheClockWrapUseUnsignedArithmetic) {
    engSystem::Init();
    hl::SetTime(0xFFFFFF00u);
    engSystem::SetWait(10, 0x200);  // the deadline wraps to 0x100
    EXPECT_EQ(engSystem::IsWaitOver(10), 1) << "compared as unsigned numbers, the wrapped deadline lies below now";
    // At 0x100 the clock has reached the wrapped deadline itself, so the wait reads as over both
    // before and after the clock wraps.
    hl::SetTime(0x100);
    EXPECT_EQ(engSystem::IsWaitOver(10), 1);
}

TEST(WaitTimers, NumbersOutsideOneToTenShowTheBoxAndChangeNothing) {
    engSystem::Init();
    hl::SetTime(500);
    for (int number : {0, 11, -1}) {
        EXPECT_EQ(engSystem::SetWait(number, 0), 0);
    }
    // Each rejected number shows one warning box and makes one beep, and none of them starts a
    // wait.
    ASSERT_EQ(hl::MessageBoxes().size(), 3u);
    for (const auto& box : hl::MessageBoxes()) {
        EXPECT_EQ(box.text, "engSystem::SetWait : ウェイトNoが範囲外です");
        EXPECT_EQ(box.caption, "エラー発生");
        EXPECT_EQ(box.flags, plat::mb::SystemModal | plat::mb::IconWarning);
    }
    EXPECT_EQ(hl::Beeps(), 3);
    for (int number = 0; number <= 10; ++number) EXPECT_EQ(engSystem::IsWaitOver(number), 0) << number;
}

TEST(ErrorBox, TextIsBoundedByItsBuffer) {
    const std::string longMessage(400, 'x');
    EXPECT_EQ(engSystem::ErrorBox("engDraw::LoadObject", longMessage.c_str()), 0);
    ASSERT_EQ(hl::MessageBoxes().size(), 1u);
    // The 400-character message is cut so that the box text, caller name and separator included,
    // is 255 characters long.
    EXPECT_EQ(hl::MessageBoxes()[0].text.size(), 255u);
    EXPECT_EQ(hl::MessageBoxes()[0].text.rfind("engDraw::LoadObject : xxx", 0), 0u);
}
