#include "gui/GuiLevelSlider.h"

#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <gtest/gtest.h>

namespace {

TEST(GuiLevelSlider, CutsSliderValuesToALevelFromOneToSixty) {
    struct Case {
        double value;
        int level;
    };
    // The fraction is dropped and the result held within 1 to 60: 2.99 gives 2, 61 gives 60 and -3
    // gives 1.
    for (const Case& c : {Case{0, 1}, Case{1.9, 1}, Case{2, 2}, Case{2.99, 2}, Case{30.5, 30},
                          Case{60, 60}, Case{61, 60}, Case{-3, 1}}) {
        EXPECT_EQ(GuiLevelSlider::LevelFromSliderValue(c.value), c.level) << c.value;
    }
}

class WardrobeSliderTest : public ::testing::Test {
protected:
    GuiLevelSlider& Slider() const { return *GuiPageWardrobe::Instance->mLevelSlider; }

    HeadlessApp mApp;
};

TEST_F(WardrobeSliderTest, ShowsTheControllersLevelWhenOpened) {
    EXPECT_EQ(Slider().GetValue(), 60);
    EXPECT_EQ(Slider().mLevelText->text(), "60");
}

TEST_F(WardrobeSliderTest, MovingTheSliderSetsThePlayerLevel) {
    Slider().mSlider->setValue(25);
    EXPECT_EQ(Korvana::sLevel(), 25);
    EXPECT_EQ(Slider().mLevelText->text(), "25");
}

TEST_F(WardrobeSliderTest, ALevelChangedElsewhereShowsAtOnceAndOnOpening) {
    Player::Current().SetLevel(12, LevelChange::Restored);
    EXPECT_EQ(Slider().GetValue(), 12) << "shown without opening the page again";
    EXPECT_EQ(Slider().mLevelText->text(), "12");
    Player::Current().SetLevel(30, LevelChange::Restored);

    GuiPageWardrobe::Instance->SelectFromGui(nullptr);
    EXPECT_EQ(Slider().GetValue(), 30);
    EXPECT_EQ(Slider().mLevelText->text(), "30");
    EXPECT_EQ(Korvana::sLevel(), 30);
}

} // namespace
