// What the player typed into the calculators comes back after a restart: the troop counts and the
// training boost with the sums they give, and the speed-up and energy counts, also after a run
// that never built the calculators' pages.
#include "HeadlessApp.h"
#include "calculators/GuiPageCalcArmy.h"
#include "calculators/GuiPageCalcSpeed.h"
#include "controller/Korvana.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildKeeper.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class CalculatorsKeptTest : public ::testing::Test {
protected:
    static GuiPageCalcArmy& Army() { return *GuiPageCalcArmy::Need(); }
    static GuiPageCalcSpeed& Speed() { return *GuiPageCalcSpeed::Need(); }
    static QLineEdit* Count(int kind, int tier) {
        return Army()
            .mArmyCalculators[static_cast<std::size_t>(kind)]
            ->mElements[static_cast<std::size_t>(tier)]
            ->mCount;
    }
    static QLineEdit* Items(std::size_t block, std::size_t row) {
        return Speed().mCalculators[block]->mElements[row]->mTimeSum;
    }
    /// What the pages show: every field typed into and every sum.
    static QStringList Shown() {
        QStringList shown{Army().mTrainingBoostField->text()};
        for (const QPointer<QLabel>& field : Army().mFields) {
            shown << field->text();
        }
        for (const auto& block : Army().mArmyCalculators) {
            for (const auto& row : block->mElements) {
                shown << row->mCount->text();
            }
        }
        for (const auto& block : Speed().mCalculators) {
            for (const auto& row : block->mElements) {
                shown << row->mTimeSum->text();
            }
            shown << block->mTimeSum->text();
        }
        return shown;
    }

    std::unique_ptr<HeadlessApp> mApp = std::make_unique<HeadlessApp>();
};

TEST_F(CalculatorsKeptTest, CountsBoostAndSumsComeBackAfterARestart) {
    Count(0, 0)->setText(QStringLiteral("250"));
    Count(1, 2)->setText(QStringLiteral("12"));
    Army().mTrainingBoostField->setText(QStringLiteral("25"));
    Items(0, 0)->setText(QStringLiteral("90"));
    Items(Speed().mCalculators.size() - 1, 0)->setText(QStringLiteral("3"));
    const QStringList typed = Shown();
    ASSERT_NE(Army().mFields[0]->text(), QString());

    HeadlessApp::Restart(mApp);
    EXPECT_EQ(Shown(), typed);
    EXPECT_EQ(Army().mTrainingBoost, 25.0f);
}

// The player reads the counts grouped in the language shown; the settings keep the number alone,
// whatever the language, and a start in another language shows it grouped in that one.
TEST_F(CalculatorsKeptTest, CountsShowGroupedAndAreKeptInvariant) {
    const auto language = [](int id) {
        Korvana::Instance->OnLanguageChanged(LocalizeManager::IndexOfLanguage(id));
    };
    language(15);
    Count(0, 0)->setText(QStringLiteral("1250000"));
    Items(0, 0)->setText(QStringLiteral("25000"));
    EXPECT_EQ(Count(0, 0)->text(), QStringLiteral("1.250.000"));
    EXPECT_EQ(Items(0, 0)->text(), QStringLiteral("25.000"));
    language(14);
    EXPECT_EQ(Count(0, 0)->text(), QStringLiteral("1\u202f250\u202f000")) << "regrouped";

    const HeadlessAppOptions next = mApp->CloseForRestart();
    const QString kept = mApp->SettingsFileText();
    EXPECT_TRUE(kept.contains(QStringLiteral("1250000"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("25000"))) << kept.toStdString();
    mApp.reset();
    mApp = std::make_unique<HeadlessApp>(next);
    language(LocalizeManager::kEnglish);
    EXPECT_EQ(Count(0, 0)->text(), QStringLiteral("1,250,000"));
    EXPECT_EQ(GuiPageCalcArmy::Need()->mArmyCalculators[0]->mElements[0]->GetCount(), 1250000);
}

TEST_F(CalculatorsKeptTest, CountsSurviveARunThatNeverOpensTheCalculators) {
    Count(0, 0)->setText(QStringLiteral("250"));
    Items(0, 0)->setText(QStringLiteral("90"));
    const QStringList typed = Shown();

    HeadlessApp::Restart(mApp);
    mApp->AdvanceMs(4 * BuildKeeper::kSettleMs);
    ASSERT_EQ(GuiPageCalcArmy::Instance, nullptr) << "this run builds no calculator";
    ASSERT_EQ(GuiPageCalcSpeed::Instance, nullptr);
    HeadlessApp::Restart(mApp);
    EXPECT_EQ(Shown(), typed);
}

TEST_F(CalculatorsKeptTest, AKeptTextThatIsNoListLeavesTheFieldsAsAtAFirstStart) {
    const QStringList first = Shown();
    HeadlessAppOptions options;
    options.mSettingsLines = {GuiPageCalcArmy::sKeptKey + QStringLiteral("=nonsense"),
                              GuiPageCalcSpeed::sKeptKey + QStringLiteral("=\"[1,2]\"")};
    mApp.reset();
    mApp = std::make_unique<HeadlessApp>(options);
    EXPECT_EQ(Shown(), first);
}

} // namespace
