// The familiars page and the familiar detail page in the booted app: ranking with the war bonus,
// codes applied and written, the detail page's bonus, skill and war lines, and the market mode.
#include "FamsAppFixture.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/RosterOfferEditor.h"

using namespace fams_fixture;

namespace {

// Drives the familiars page and its detail page in one booted app, on thirty made-up familiars
// whose bonuses can be added up by hand. The cases set a filter or apply a code, then read the
// outcome from the ranking's code, the shown totals and the detail page's lines. A code lists the
// included familiars in ranking order, each as a two-digit hexadecimal id and a lock flag.
// IsOnScreen looks at the widget's own hidden state, not at its parents', and counts null as not
// shown.
bool IsOnScreen(const QWidget* widget) {
    return widget && !widget->isHidden();
}

using FamsPageTest = FamsAppTest;

TEST_F(FamsPageTest, HasItsTitleSaveSlotsAndTheFilterPanelClosedAtFirst) {
    EXPECT_EQ(mApp.Window().mCurPage, mFams);
    EXPECT_EQ(mFams->GetTitleText(), LocalizeManager::GetText(74));
    EXPECT_EQ(mFams->GetSaveLoadPrefix(), QStringLiteral("SF_"));
    EXPECT_TRUE(mFams->HasFilter());
    EXPECT_FALSE(Panel().IsShown());
    // Familiar 4 is donate, so its tile wears that pact's frame and not the one its id would
    // otherwise give, 4 % 6.
    EXPECT_EQ(pictures::FrameOf(mFams->mTiles[4]->mSlot),
              pictures::PactFrame(static_cast<int>(EnumFamType::Donate)));
}

TEST_F(FamsPageTest, AnEmptyFilterIncludesEveryFamiliarButTheHiddenDonateOnesInIdOrder) {
    mFams->ApplyFilter();
    // 04 and 09 are missing because they are donate; 0A is familiar 10.
    EXPECT_TRUE(Code().startsWith(QStringLiteral("00@0:01@0:02@0:03@0:05@0:06@0:07@0:08@0:0A@0")));
    // Infantry attack 1 + 2 + ... + 30 but 5 and 10; the war bonuses give army attack 2 each.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("450%"));
    // Thirty familiars less the two donate ones make 28, at 2 each.
    EXPECT_EQ(Shown(kArmyAtk), QStringLiteral("56%"));
}

TEST_F(FamsPageTest, AFamiliarWhoseOnlyMatchIsItsWarBonusScoresByIt) {
    // Familiar 7 now gives ranged attack 6, while the others' army attack 2 counts as only 2 for
    // the same filter, so it must come first.
    FamWithId(7).mWarParam = {kRangedAtk, 6};
    Filter(kRangedAtk);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("07@0:"))) << Code().toStdString();
    // 28 included familiars are joined by 27 colons, which is 30 - 3.
    EXPECT_EQ(Code().count(u':'), kFamCount - 3) << "the others score by the army-wide war bonus";
    OpenFam(7);
    const auto& lines = InfoPage().mBonuses->Lines();
    ASSERT_GE(lines.size(), 4U);
    const auto& war = lines[3];
    EXPECT_EQ(war.mParam->text(), LocalizeManager::GetFamProperty(4) + QStringLiteral(" (") +
                                      LocalizeManager::GetItemProperty(kRangedAtk) +
                                      QStringLiteral(")"));
    EXPECT_EQ(war.mValue->text(), QStringLiteral("6%"));
    EXPECT_EQ(war.mFilter->text(), QStringLiteral("(1.0) 6.00"));
    EXPECT_EQ(war.mNameColour, InfoPage().mWarParamColor);
    // Familiar 7's own infantry attack is not in the filter, so the war bonus is the whole total.
    EXPECT_EQ(InfoPage().mBonuses->FilterTotal(), 6.0f);
}

TEST_F(FamsPageTest, TheDetailPageListsBonusesSkillsAndTheWarLine) {
    Filter(kInfantryAtk);
    OpenFam(3);
    EXPECT_EQ(mApp.Window().mCurPage, &InfoPage());
    EXPECT_EQ(InfoPage().mPact->text(), QStringLiteral("Pact 2B"));
    EXPECT_EQ(InfoPage().GetTitleText(), LocalizeManager::GetText(32, LocalizeManager::GetFam(3)));
    const auto& lines = InfoPage().mBonuses->Lines();
    ASSERT_GE(lines.size(), 4U);
    // Familiar 3 gives infantry attack 3 + 1 = 4, at a weight of 1.0.
    EXPECT_EQ(lines[0].mFilter->text(), QStringLiteral("(1.0) 4.00"));
    // A skill has a name but no number, so its line shows neither value nor contribution and keeps
    // the default colour.
    for (std::size_t skill : {1U, 2U}) {
        EXPECT_EQ(lines[skill].mParam->text(), LocalizeManager::GetFamProperty(skill == 1 ? 0 : 2));
        EXPECT_TRUE(lines[skill].mValue->text().isEmpty());
        EXPECT_FALSE(IsOnScreen(lines[skill].mFilter));
        EXPECT_FALSE(lines[skill].mNameColour.isValid());
    }
    EXPECT_EQ(lines[3].mValue->text(), QStringLiteral("2%"));
    EXPECT_EQ(lines[3].mFilter->text(), QStringLiteral("(1.0) 2.00"))
        << "army attack counts for infantry attack";
    EXPECT_EQ(InfoPage().mBonuses->FilterTotal(), 6.0f);
}

// The war bonus's army attack covers both entries: the detail page's total and the war line count
// it once per entry, as the candidate list's row of the same familiar does.
TEST_F(FamsPageTest, TheDetailPagesFilterTotalIsTheCandidateListsScore) {
    Filter(kInfantryAtk);
    Filter(kRangedAtk);
    OpenFam(3);
    const auto& lines = InfoPage().mBonuses->Lines();
    ASSERT_GE(lines.size(), 4U);
    // The two weights are added before they multiply the bonus: 2 * (1.0 + 0.9) = 3.80.
    EXPECT_EQ(lines[3].mFilter->text(), QStringLiteral("(1.0 + 0.9) 3.80"));
    // Own infantry attack at 1.0, then army attack once for each entry: 4 + 2 + 1.8 = 7.8.
    const float total = 4.0f + 2.0f + 2.0f * 0.9f;
    EXPECT_FLOAT_EQ(InfoPage().mBonuses->FilterTotal(), total);
    const CandidateList& list = InfoPage().mCandidates->Model();
    const int row = list.RowOf(InfoPage().mCandidates->Highlighted());
    // A negative row means the familiar is not listed, and the cast below would turn it into a
    // huge index.
    ASSERT_GE(row, 0);
    EXPECT_FLOAT_EQ(list.Rows()[static_cast<std::size_t>(row)].mScore, total);
}

TEST_F(FamsPageTest, WithoutAWarSkillThereIsNoWarLineAndNoContributionIsLeftOver) {
    Filter(kInfantryAtk);
    // Only the skill is cleared. mWarParam still holds army attack 2, so the page must go by the
    // skill when it decides on a war line.
    FamWithId(3).mWarFamParam = EnumFamProperty::None;
    FamWithId(3).mParams.clear();
    mFams->ApplyFilter();
    // Opens the neighbour ranked just before familiar 3, whose lines do have contributions, so
    // that OnNext shows whether they are cleared. Familiar 3 no longer scores and ranks behind
    // those that do, so the position before it exists.
    OpenFam(mFams->mModel.At(FamWithId(3).mIdInArray - 1)->mId);
    EXPECT_TRUE(IsOnScreen(InfoPage().mBonuses->mFilterRoot));
    InfoPage().OnNext(); // to familiar 3: skills only
    ASSERT_EQ(InfoPage().mEntry->mId, 3);
    int shown = 0;
    for (const auto& line : InfoPage().mBonuses->Lines()) {
        // Lines may include rows that are not in use, so only the visible ones are counted.
        if (IsOnScreen(line.mRoot)) {
            ++shown;
            EXPECT_FALSE(IsOnScreen(line.mFilter));
            EXPECT_FALSE(line.mNameColour.isValid());
        }
    }
    EXPECT_EQ(shown, 2) << "the two skills";
    EXPECT_FALSE(IsOnScreen(InfoPage().mBonuses->mFilterRoot));
}

TEST_F(FamsPageTest, TheExampleCodeIncludesTwoFamiliarsTheSecondLocked) {
    mFams->CodeApply(QStringLiteral("05@0:1A@1"));
    EXPECT_EQ(Code(), QStringLiteral("05@0:1A@1"));
    EXPECT_EQ(mFams->mModel.At(0)->mId, 5);
    EXPECT_EQ(mFams->mModel.At(1)->mId, 26);
    EXPECT_TRUE(IsOnScreen(mFams->mTiles[26]->mLock));
    // 1A is familiar 26, so the sum is 6 + 27; army attack is 2 from each of the two.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("33%"));
    EXPECT_EQ(Shown(kArmyAtk), QStringLiteral("4%"));
}

// The exchange's offer page, standing in until the exchange is there.
class FakeOfferPage : public GuiPage, public RosterOfferEditor {
public:
    // The base is constructed before the members, so Object() already returns the new widget, and
    // the pointer deletes it together with this page.
    FakeOfferPage() : GuiPage(new QWidget, EnumPage::None), mOwnedObject(Object()) {}
    GuiPage* OfferPage() override { return this; }
    void SelectFromHeroes(const QString&) override {}
    void SelectFromFams(const QString& code) override {
        mSavedFams = code;
        // Brings this page back up, as the market test expects after a save.
        Select(nullptr);
    }

    std::unique_ptr<QWidget> mOwnedObject;
    QString mSavedFams;
};

TEST_F(FamsPageTest, InMarketModeTheOffersFamiliarsShowUnlockedAndSaveToTheOffer) {
    FakeOfferPage offer;
    GuiPageFams::sOfferEditor = &offer;
    offer.Select(mApp.Window().mCurPage);
    // Gives market mode a filter to clear.
    Filter(kInfantryAtk);
    mFams->SelectForMarket(QStringLiteral("05@0:1A@1"), true, &offer);
    EXPECT_TRUE(GuiFilterPanel::sFilter.empty());
    // The offer's code locks 1A, but market mode drops the lock and keeps the order.
    EXPECT_EQ(Code(), QStringLiteral("05@0:1A@0"));
    EXPECT_FALSE(IsOnScreen(Panel().mObject)) << "the panel in its market form";
    EXPECT_TRUE(IsOnScreen(mFams->mSaveMarket));
    OpenFam(26);
    EXPECT_FALSE(IsOnScreen(InfoPage().mLock));
    EXPECT_TRUE(IsOnScreen(InfoPage().mExcludeButton));
    // Excludes familiar 26, so the saved code below must hold familiar 5 alone.
    InfoPage().OnVisible(false);
    mApp.Window().OnClose();
    EXPECT_EQ(mFams->mModel.At(0)->mId, 5);
    mFams->OnSaveMarket();
    EXPECT_EQ(offer.mSavedFams, QStringLiteral("05@0"));
    EXPECT_EQ(mApp.Window().mCurPage, &offer);
}

} // namespace
