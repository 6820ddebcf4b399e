/*
 * Checks the MD5 helper against known digests and the static clocks against a test clock moved by
 * hand. The clocks are refreshed once per frame, so code running within one frame sees a single
 * time.
 */
#include "shell/GameManager.h"

#include "HeadlessApp.h"
#include "shell/TimeConverter.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManagerMd5, MatchesKnownDigests) {
    struct Case {
        const char* input;
        const char* digest;
    };
    // The digest is lower-case hex, and an empty text is hashed like any other.
    for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                          Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                          Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                          // Hashed as UTF-8: the two bytes C3 A9.
                          Case{"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"}}) {
        EXPECT_EQ(GameManager::GetMd5Hash(QString::fromUtf8(c.input)), c.digest) << c.input;
    }
}

TEST(GameManagerClocks, CountFromTheFirstFrameAndFollowTheClock) {
    HeadlessApp app;
    EXPECT_EQ(GameManager::sMilliseconds, 0);
    EXPECT_EQ(GameManager::sSecondsRelative, TimeConverter::SecondsNow());

    app.AdvanceMs(1500);
    EXPECT_EQ(GameManager::sMilliseconds, 1500);
    EXPECT_FLOAT_EQ(GameManager::sSeconds, 1.5F);
    EXPECT_EQ(GameManager::sSecondsRelative, TimeConverter::SecondsNow());

    const qint32 before = GameManager::sSecondsRelative;
    app.AdvanceMs(60'000);
    EXPECT_EQ(GameManager::sMilliseconds, 61'500);
    // The clock stands at 61.5 seconds, but whole seconds advance by exactly 60.
    EXPECT_EQ(GameManager::sSecondsRelative, before + 60);
}

TEST(GameManagerClocks, StayTheSameWithinAFrame) {
    HeadlessApp app;
    app.AdvanceMs(250);
    // Moves the clock without running a frame, unlike app.AdvanceMs(). The next frame then picks
    // up the 400 ms at once: 250 + 400 = 650.
    app.Clock().AdvanceMs(400);
    EXPECT_EQ(GameManager::sMilliseconds, 250) << "refreshed only by the next frame";
    app.Frame();
    EXPECT_EQ(GameManager::sMilliseconds, 650);
}

} // namespace
