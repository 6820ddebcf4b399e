// Every page on a phone held in landscape (915 x 412 logical pixels), walked as the review shots
// bring it, in English, in German's long words and in Arabic's mirrored layout: every tap target a
// finger's size, every fixed text whole in its widget, every widget inside the window or a list
// that scrolls to it.
#include "HeadlessApp.h"
#include "LayoutChecks.h"
#include "app/shots/Shots.h"
#include "controller/Korvana.h"
#include "gui/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(PhoneLayout, EveryPageFitsAPhonesScreenWithFingerSizedTargets) {
    HeadlessAppOptions options;
    options.mWindowSize = Shots::kPhoneSize;
    HeadlessApp app(options);
    Scene& scene = app.GetScene();
    ASSERT_EQ(scene.Root()->size(), Shots::kPhoneSize) << "laid out at the phone's own size";
    app.Controller().StayOffline();
    QStringList wrong;
    const QString failed =
        Shots::Walk(scene, Shots::PhoneReviewLanguages(), [&](const Shot& state) {
            FindCut(scene, state, wrong);
            FindUnreachable(scene, state, ScreenMetrics::kFingerSize, wrong);
        });
    ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    wrong.removeDuplicates();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong:\n" << wrong.join(u'\n').toStdString();
}

} // namespace
