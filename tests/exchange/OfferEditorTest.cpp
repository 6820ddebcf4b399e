// The offer editor and its sub-pages on the headless app, offline: what the troops and resources
// pages store of what is typed, the editor's refusals (with nothing sent), the equipment sets
// built from the offer's text and edited through the wardrobe, and the planners' market mode
// writing into the offer while the player's own build stays the player's.
#include "CaseName.h"
#include "HeadlessApp.h"
#include "academy/research/GuiPageAcademy.h"
#include "controller/Korvana.h"
#include "engine/NumberField.h"
#include "engine/Settings.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketAddResources.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildKeeper.h"
#include "planner/GuiFilterPanel.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QStringList>

namespace {

using Record = std::shared_ptr<MarketItem>;
using table_cases::PrintTo;

// Numbers of localised texts. Expected messages are built from them through LocalizeManager, so
// the checks compare with the text shown and not with fixed wording.
constexpr int kInvalidData = 83;
constexpr int kMightTooLow = 98;
constexpr int kPriceTooLow = 101;
constexpr int kNoText = 104;
// Numbers of filter properties, turned into labels by LabelOf before they are added to the filter.
constexpr int kResearchSpeed = 1;
constexpr int kInfantryAtk = 12;

// Each test starts in the editor on a blank offer that the test holds too. Whatever a page stores
// can therefore be read straight from mOffer, while the widgets and the current page show what the
// seller sees. Nothing is connected, so a submit that passes the checks still sends nothing.
class OfferEditorTest : public testing::Test {
protected:
    OfferEditorTest() {
        Korvana::Instance->ProcessInput(true, 0);
        // Drops the page open at the start, so the editor is not opened on top of it.
        mApp.Window().UnselectCurPage();
        Editor().Select(mOffer);
    }

    static GuiPageMarketAdd& Editor() { return *GuiPageMarketAdd::Need(); }
    static GuiPageMarketAddArmy& Army() { return *GuiPageMarketAddArmy::Need(); }
    static GuiPageMarketAddResources& Resources() { return *GuiPageMarketAddResources::Need(); }
    static GuiPageMarketAddEquipment& Equipment() { return *GuiPageMarketAddEquipment::Need(); }
    GuiPage* Current() const { return mApp.Window().mCurPage; }
    QString DialogText() const { return GuiPageOkCancel::Need()->mMessage->text(); }
    // The tests take the loading overlay as the sign that a request was sent, so a hidden overlay
    // stands for nothing sent.
    bool OverlayShown() const { return Korvana::Instance->mLoadingPanel->IsShown(); }

    /// Types the editor's fields; the VIP level is the drop-down's index.
    void Fill(const QString& might, const QString& price, const QString& text, int vip = 0) {
        Editor().mMight->setText(might);
        Editor().mPrice->setText(price);
        Editor().mInfo->setPlainText(text);
        Editor().mVip->setCurrentIndex(vip);
    }

    /// `count` equipment sets, each dressed with item 0 of every slot at a quality of its own.
    static std::string Sets(int count) {
        QStringList sets;
        for (int k = 0; k < count; ++k) {
            // The quality runs from 0 to 5 and then starts over: k = 0 gives 00@0, k = 5 gives
            // 00@5 and k = 6 gives 00@0 again. Sets(2) is six times 00@0 joined by colons, a bar,
            // then six times 00@1.
            const QString chunk = QStringLiteral("00@%1").arg(k % 6);
            sets << QStringList(6, chunk).join(u':');
        }
        return sets.join(u'|').toStdString();
    }

    // Held by value, as no test here restarts the app. It is declared before mOffer, so it is
    // destroyed after it.
    HeadlessApp mApp;
    // Shared with the editor, so the item stays alive for as long as a page still holds it, even
    // after this member is gone.
    Record mOffer = std::make_shared<MarketItem>();
};

// --- Troops and resources ---------------------------------------------------------------------

struct CountCase {
    std::string name;
    QString typed;
    // Kept apart from the resource value because the limits differ: troops stop at 999999999,
    // resources at 999999999999.
    qint64 troops;
    qint64 resource;
};

class OfferCountsTest : public OfferEditorTest, public testing::WithParamInterface<CountCase> {};

// The same text goes into every input of a page, and then every field of the offer is read through
// pointers to members. For a text with a count in it, a field that no input reached would still
// hold 0. Both submits must return to the editor, whatever was typed.
TEST_P(OfferCountsTest, StoresWhatIsTypedClampedAndNeverFails) {
    const CountCase& c = GetParam();
    Editor().OnArmy();
    ASSERT_EQ(Current(), &Army());
    for (QLineEdit* field : Army().mInputs) {
        field->setText(c.typed);
    }
    Army().OnSubmit();
    EXPECT_EQ(Current(), &Editor());
    for (const auto field : protocol::messages::ArmyFields) {
        EXPECT_EQ((*mOffer).*field, c.troops);
    }
    Editor().OnResources();
    ASSERT_EQ(Current(), &Resources());
    for (QLineEdit* field : Resources().mInputs) {
        field->setText(c.typed);
    }
    Resources().OnSubmit();
    EXPECT_EQ(Current(), &Editor());
    for (const auto field : SellerResources::Fields) {
        EXPECT_EQ((*mOffer).*field, c.resource);
    }
}

// The two limits meet in the last rows. 1000000000 is one past the troop limit and becomes
// 999999999, while a resource keeps it. 5000000000 fits the ten characters of a troop field but
// not 32 bits, so it counts as 0 and is not clamped. Of 1000000000000 a troop field keeps the
// first ten characters, 1000000000, which is clamped to 999999999; as a resource it is one past
// the limit and becomes 999999999999.
INSTANTIATE_TEST_SUITE_P(
    Fields, OfferCountsTest,
    testing::Values(
        CountCase{"Plain", QStringLiteral("1500"), 1500, 1500},
        CountCase{"WithSpaces", QStringLiteral(" 42 "), 42, 42},
        CountCase{"Empty", QString(), 0, 0},
        CountCase{"NegativeIsZero", QStringLiteral("-5"), 0, 0},
        CountCase{"LettersAreZero", QStringLiteral("12ab"), 0, 0},
        CountCase{"TroopsStopAt999999999", QStringLiteral("1000000000"), 999999999, 1000000000},
        CountCase{"PastThirtyTwoBitsIsNoTroopCount", QStringLiteral("5000000000"), 0, 5000000000},
        // A troop field takes ten characters.
        CountCase{"ResourcesStopAt999999999999", QStringLiteral("1000000000000"), 999999999,
                  999999999999}),
    CaseName());

// Sets the last troop field and the last resource, and reads the first troop field as well, so the
// order of the inputs is checked against the order of the offer's fields. The gold is too large
// for 32 bits, so a narrowing on the way to the page would show.
TEST_F(OfferEditorTest, TheSubPagesShowTheOffersCounts) {
    mOffer->mArmyT5SiegeEngine = 77;
    mOffer->mGold = 123456789012;
    Editor().OnArmy();
    EXPECT_EQ(engine::NumberText(Army().mInputs.back()), QStringLiteral("77"));
    EXPECT_EQ(engine::NumberText(Army().mInputs.front()), QStringLiteral("0"));
    mApp.PressBack();
    EXPECT_EQ(Current(), &Editor()) << "back leaves without storing";
    Editor().OnResources();
    EXPECT_EQ(engine::NumberText(Resources().mInputs.back()), QStringLiteral("123456789012"));
}

// --- Submitting ---------------------------------------------------------------------------------

struct RefusalCase {
    std::string name;
    QString might;
    QString price;
    QString text;
    /// What follows "Invalid data." in the message; 0: the message is text 104 alone.
    int reason;
    // Tells how far the submit got. A might that is too low is refused before it is stored, so 0
    // stays; a refusal over the price or the text comes later, when the might is already in the
    // offer.
    qint64 mightStored;
};

// Joins the general text and the reason with one space, as the editor's message does.
QString Refusal(int reason) {
    return LocalizeManager::GetText(kInvalidData) + u' ' + LocalizeManager::GetText(reason);
}

class OfferRefusalTest : public OfferEditorTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(OfferRefusalTest, OpensItsMessageAndSendsNothing) {
    const RefusalCase& c = GetParam();
    Fill(c.might, c.price, c.text);
    Editor().OnSubmit();
    EXPECT_EQ(Current(), GuiPageOkCancel::Need());
    // Reason 0 marks the missing text, whose message stands alone without the general text in
    // front.
    EXPECT_EQ(DialogText(), c.reason ? Refusal(c.reason) : LocalizeManager::GetText(kNoText));
    EXPECT_FALSE(OverlayShown()) << "nothing sent";
    EXPECT_EQ(mOffer->mMight, c.mightStored);
    EXPECT_EQ(Editor().mItem, mOffer) << "the editor keeps its offer";
    // Closing the message must lead back to the editor, so the seller can correct the form.
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Current(), &Editor());
}

// The rows sit on the edges of the checks. A might of 999 is refused, while 1000 gets through to
// the price check; a price of 0 is refused, while 1 gets through to the text check. Empty or
// unreadable figures count as too low.
INSTANTIATE_TEST_SUITE_P(
    Editor, OfferRefusalTest,
    testing::Values(RefusalCase{"Might999", QStringLiteral("999"), QStringLiteral("1"),
                                QStringLiteral("x"), kMightTooLow, 0},
                    RefusalCase{"MightEmpty", QString(), QStringLiteral("1"), QStringLiteral("x"),
                                kMightTooLow, 0},
                    RefusalCase{"MightNotANumber", QStringLiteral("lots"), QStringLiteral("1"),
                                QStringLiteral("x"), kMightTooLow, 0},
                    RefusalCase{"PriceZero", QStringLiteral("1000"), QStringLiteral("0"),
                                QStringLiteral("x"), kPriceTooLow, 1000},
                    RefusalCase{"PriceNegative", QStringLiteral("5000"), QStringLiteral("-3"),
                                QStringLiteral("x"), kPriceTooLow, 5000},
                    RefusalCase{"TextEmpty", QStringLiteral("1000"), QStringLiteral("1"), QString(),
                                0, 1000}),
    CaseName());

TEST_F(OfferEditorTest, OfflineASubmitStoresTheFormAndSendsNothing) {
    // 1000 and 1 are the lowest might and price that pass, so this submit gets through all the
    // checks and stops just because the app is offline.
    Fill(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("say \"hi\""), 3);
    // The smaller price fields are never a reason for refusal: an empty one and a negative one are
    // both stored as 0.
    Editor().mGem->clear();
    Editor().mStar->setText(QStringLiteral("-4"));
    Editor().mArchaicTome->setText(QStringLiteral("12"));
    Editor().mGarant->setChecked(true);
    Editor().OnSubmit();
    EXPECT_FALSE(OverlayShown()) << "offline: nothing sent";
    EXPECT_EQ(Current(), &Editor());
    EXPECT_EQ(mOffer->mMight, 1000);
    EXPECT_EQ(mOffer->mPrice, 1);
    EXPECT_EQ(mOffer->mGem, 0);
    EXPECT_EQ(mOffer->mStar, 0);
    EXPECT_EQ(mOffer->mArchaicTome, 12);
    EXPECT_EQ(mOffer->mVip, 3);
    EXPECT_TRUE(mOffer->mIsGuarantor);
    // Double quotes are turned into single ones when the text is stored in the offer.
    EXPECT_EQ(mOffer->mInfo, "say 'hi'");
}

// The seller sees the figures grouped as the language shown groups them, pasted in any style;
// the offer takes the numbers.
TEST_F(OfferEditorTest, FiguresShowGroupedAndTheOfferTakesTheNumbers) {
    // This language groups digits with dots, so the comma and space styles typed below must both
    // come out changed.
    Korvana::Instance->OnLanguageChanged(LocalizeManager::IndexOfLanguage(15));
    Fill(QStringLiteral("48,500,000,000"), QStringLiteral("1 250"), QString(), 0);
    Editor().mGem->setText(QStringLiteral("25000"));
    EXPECT_EQ(Editor().mMight->text(), QStringLiteral("48.500.000.000"));
    EXPECT_EQ(Editor().mPrice->text(), QStringLiteral("1.250"));
    EXPECT_EQ(Editor().mGem->text(), QStringLiteral("25.000"));
    // The text is empty, so this submit is refused, but the figures are stored before that check
    // and can be read from the offer.
    Editor().OnSubmit();
    EXPECT_EQ(mOffer->mMight, 48500000000);
    EXPECT_EQ(mOffer->mPrice, 1250);
    EXPECT_EQ(mOffer->mGem, 25000);
    // Back to English, so the language chosen for this test does not stay set behind it.
    Korvana::Instance->OnLanguageChanged(
        LocalizeManager::IndexOfLanguage(LocalizeManager::kEnglish));
}

TEST_F(OfferEditorTest, AnOfferOpensWithItsValuesAndANewOneWithZeros) {
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("0"));
    EXPECT_EQ(Editor().mInfo->toPlainText(), QString());
    EXPECT_EQ(Editor().mVip->currentIndex(), 0);
    EXPECT_FALSE(Editor().mUpButton->isEnabled()) << "a new offer cannot be bumped";
    auto listed = std::make_shared<MarketItem>();
    // An index makes the offer a listed one, which is what enables its delete button; the default
    // item opened by the fixture counts as new.
    listed->mIdInArray = 3;
    listed->mMight = 48500000000;
    listed->mVip = 25;
    listed->mInfo = "Castle";
    Editor().Select(listed);
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("48500000000"));
    EXPECT_EQ(Editor().mVip->currentIndex(), 25) << "a level past the usual entries";
    EXPECT_EQ(Editor().mInfo->toPlainText(), QStringLiteral("Castle"));
    EXPECT_TRUE(Editor().mDeleteButton->isEnabled());
}

TEST_F(OfferEditorTest, ShowsWhatTheOfferHoldsBesideTheButtonsThatOpenIt) {
    // Reads the label beside a button; a dash stands for nothing held.
    const auto shown = [](GuiPageMarketAdd::Contents k) { return Editor().mContents[k]->text(); };
    EXPECT_EQ(shown(GuiPageMarketAdd::Troops), QStringLiteral("-"));
    mOffer->mArmyT1Infantry = 1000;
    mOffer->mArmyT5SiegeEngine = 500;
    mOffer->mGold = 2500000;
    mOffer->mEquipment = Sets(3);
    mOffer->mHeroes = "00@4@0:nobody:01@2@0";
    // The item was changed behind the editor's back, so it is selected again to refresh the
    // labels. Troops are a sum, 1000 + 500 = 1500, shown as 1.5k; 2500000 gold is shown as 2.5M.
    // Of the three hero chunks the middle one names no hero, so the label says 2.
    Editor().Select(mOffer);
    EXPECT_EQ(shown(GuiPageMarketAdd::Troops), QStringLiteral("1.5k"));
    EXPECT_EQ(shown(GuiPageMarketAdd::Resources), QStringLiteral("2.5M"));
    EXPECT_EQ(shown(GuiPageMarketAdd::Sets), QStringLiteral("3"));
    EXPECT_EQ(shown(GuiPageMarketAdd::Heroes), QStringLiteral("2")) << "the chunks naming a hero";
    EXPECT_EQ(shown(GuiPageMarketAdd::Fams), QStringLiteral("-"));
    EXPECT_EQ(shown(GuiPageMarketAdd::Research), QStringLiteral("-"));
    Editor().OnArmy();
    // Taking away the 1000 infantry leaves the 500 siege engines, a number small enough to be
    // shown without a suffix.
    Army().mInputs[0]->setText(QStringLiteral("0"));
    Army().OnSubmit();
    EXPECT_EQ(shown(GuiPageMarketAdd::Troops), QStringLiteral("500")) << "after the sub-page too";
}

TEST_F(OfferEditorTest, ANeverListedOffersDeleteDoesNothing) {
    // The page must stay the editor, so not even a question is opened for an offer that was never
    // listed.
    Editor().OnDelete();
    EXPECT_EQ(Current(), &Editor());
}

// --- Equipment sets ------------------------------------------------------------------------------

TEST_F(OfferEditorTest, TenSetsHideTheAddTileAndDeletingOneShowsIt) {
    // Ten is the most an offer can hold. The add tile goes at the limit, but submit stays, since
    // sets can still be edited or deleted.
    mOffer->mEquipment = Sets(10);
    Editor().OnEquipment();
    ASSERT_EQ(Current(), &Equipment());
    EXPECT_EQ(Equipment().Views().size(), 10u);
    EXPECT_TRUE(Equipment().mEquipmentAdd->isHidden());
    EXPECT_FALSE(Equipment().mSubmitButton->isHidden());
    // The page owns its views, so the pointer is used for this one call and Views() is asked again
    // afterwards.
    Equipment().OnDelete(Equipment().Views()[4].get());
    EXPECT_EQ(Equipment().Views().size(), 9u);
    EXPECT_FALSE(Equipment().mEquipmentAdd->isHidden());
}

// One set past the limit makes the page drop the whole text, not just the eleventh set. A submit
// from there then writes the empty list over the offer's text.
TEST_F(OfferEditorTest, AnEquipmentTextOfElevenSetsOpensWithNone) {
    mOffer->mEquipment = Sets(11);
    Editor().OnEquipment();
    EXPECT_TRUE(Equipment().Views().empty());
    Equipment().OnSubmit();
    EXPECT_EQ(mOffer->mEquipment, "") << "no sets: an empty equipment text";
}

// The unreadable chunk costs just itself: the sets on both sides of it are kept, and the submit
// writes them back joined without a gap.
TEST_F(OfferEditorTest, ASetTheWardrobeCannotReadIsSkipped) {
    mOffer->mEquipment = Sets(1) + "|not a set|" + Sets(1);
    Editor().OnEquipment();
    EXPECT_EQ(Equipment().Views().size(), 2u);
    Equipment().OnSubmit();
    EXPECT_EQ(mOffer->mEquipment, Sets(1) + "|" + Sets(1));
    EXPECT_EQ(Current(), &Editor());
}

// Back from the wardrobe means two things. For a set just added it removes the view that OnAddSet
// had already put in the list; for a set that was there before it drops the edit and keeps the old
// code.
TEST_F(OfferEditorTest, CancellingAnUnsavedSetRemovesItAndASavedOneStays) {
    mOffer->mEquipment = Sets(1);
    Editor().OnEquipment();
    Equipment().OnAddSet();
    ASSERT_EQ(Current(), GuiPageWardrobe::Instance);
    EXPECT_EQ(Equipment().Views().size(), 2u);
    mApp.PressBack();
    EXPECT_EQ(Current(), &Equipment());
    EXPECT_EQ(Equipment().Views().size(), 1u) << "the set added and never saved is gone";

    Equipment().OnEditSet(Equipment().Views()[0].get());
    ASSERT_EQ(Current(), GuiPageWardrobe::Instance);
    // Gives the wardrobe a different code without OnSaveMarket, so Back has a change to drop.
    GuiPageWardrobe::Instance->CodeApply(QStringLiteral("01@5:FF:FF:FF:FF:FF"));
    mApp.PressBack();
    ASSERT_EQ(Equipment().Views().size(), 1u);
    EXPECT_EQ(Equipment().Views()[0]->mCode.toStdString(), Sets(1)) << "unchanged";
}

TEST_F(OfferEditorTest, ASetSavedInTheWardrobeIsStoredOnSubmit) {
    Editor().OnEquipment();
    Equipment().OnAddSet();
    GuiPageWardrobe::Instance->CodeApply(QStringLiteral("01@5:FF:FF:FF:FF:FF"));
    // The wardrobe's own writing of the code is what must reach the offer, so it is taken from the
    // page and not from the literal above.
    const QString saved = GuiPageWardrobe::Instance->mCodeString;
    GuiPageWardrobe::Instance->OnSaveMarket();
    EXPECT_EQ(Current(), &Equipment());
    ASSERT_EQ(Equipment().Views().size(), 1u);
    EXPECT_EQ(mOffer->mEquipment, "") << "stored only on submit";
    Equipment().OnSubmit();
    EXPECT_EQ(mOffer->mEquipment, saved.toStdString());
}

TEST_F(OfferEditorTest, ReadOnlySetsHaveNoAddTileNoSubmitAndNoDelete) {
    mOffer->mEquipment = Sets(2);
    // The false opens the page read-only. The editor's own button opens it for editing, so the
    // page is selected directly here.
    Equipment().Select(mOffer, false);
    EXPECT_TRUE(Equipment().mEquipmentAdd->isHidden());
    EXPECT_TRUE(Equipment().mSubmitButton->isHidden());
    EXPECT_TRUE(Equipment().Views()[0]->mDeleteButton->isHidden());
    // The button is hidden, but the handler is called all the same: it must refuse by itself, and
    // both sets stay.
    Equipment().OnDelete(Equipment().Views()[0].get());
    EXPECT_EQ(Equipment().Views().size(), 2u);
    // A read-only set can still be opened to look at it, and the wardrobe has to take over the
    // read-only state.
    Equipment().OnEditSet(Equipment().Views()[1].get());
    EXPECT_FALSE(GuiPageWardrobe::Instance->mIsCanEdit);
    EXPECT_TRUE(GuiPageWardrobe::Instance->IsNotSaveLoad());
}

// --- The planners' market mode
// --------------------------------------------------------------------

/// A planner the editor opens in market mode, with the player's own build in it first.
struct PlannerCase {
    std::string name;
    // A function and not the page itself: the list of cases is made before a fixture has built its
    // app, when there is no page to point to yet.
    GuiPageWithFilter* (*planner)();
    void (GuiPageMarketAdd::*open)();
    // The text of the offer that this planner writes, read from any item through the member
    // pointer.
    std::string MarketItem::*code;
    void (*save)();
};

GuiPageWithFilter* Heroes() {
    return GuiPageHeroes::Instance;
}
GuiPageWithFilter* Fams() {
    return GuiPageFams::Instance;
}
GuiPageWithFilter* Academy() {
    return GuiPageAcademy::Instance;
}

class OfferPlannerTest : public OfferEditorTest, public testing::WithParamInterface<PlannerCase> {
protected:
    /// Fills every planner from a filter, as the player's own build.
    QString OwnBuild() {
        GuiFilterPanel& filter = *GuiFilterPanel::Instance;
        // Two properties, so the tests can tell that the filter list came back whole by its size
        // of 2.
        filter.AddFilterProperty(filter.LabelOf(kResearchSpeed));
        filter.AddFilterProperty(filter.LabelOf(kInfantryAtk));
        GuiPageWithFilter& planner = *GetParam().planner();
        planner.ApplyFilter();
        return planner.mCodeString;
    }
    BuildKeeper& Keeper() { return Korvana::Instance->mBuildKeeper; }
    // What a restart would find for this planner. The flush comes first because the keeper may
    // hold changes not yet written; a missing key gives an empty text, which cannot pass for the
    // player's build.
    QString KeptCode() {
        Keeper().Flush();
        return engine::Settings::Instance()
            .GetString(BuildKeeper::CodeKey(GetParam().planner()->GetSaveLoadPrefix()))
            .value_or(QString());
    }
};

// The planner page is shared between the player's build and the offer. Opening it in market mode
// must put the player's code and filter aside, and Back must restore both and leave the offer
// alone.
TEST_P(OfferPlannerTest, ShowsTheOffersCodeAndBackBringsTheOwnBuildBack) {
    const PlannerCase& c = GetParam();
    const QString own = OwnBuild();
    // An empty build would make the comparisons below meaningless, as the offer's code is empty
    // too.
    ASSERT_FALSE(own.isEmpty());
    (Editor().*c.open)();
    GuiPageWithFilter& planner = *c.planner();
    ASSERT_EQ(Current(), &planner);
    EXPECT_NE(planner.mCodeString, own) << "the offer's (empty) code";
    EXPECT_TRUE(GuiFilterPanel::sFilter.empty());
    // Asked while the offer is still on show, since this is when the keeper could take the offer's
    // code for the player's.
    EXPECT_EQ(KeptCode(), own) << "the offer is not kept as the player's build";
    EXPECT_FALSE(planner.IsNotSaveLoad()) << "an offer being written can be saved and loaded";
    mApp.PressBack();
    EXPECT_EQ(Current(), &Editor());
    EXPECT_EQ(planner.mCodeString, own);
    EXPECT_EQ(GuiFilterPanel::sFilter.size(), 2u) << "the filter list is back";
    EXPECT_EQ((*mOffer).*c.code, "") << "back leaves the offer as it was";
}

TEST_P(OfferPlannerTest, SaveToOfferWritesTheOfferAndTheOwnBuildComesBack) {
    const PlannerCase& c = GetParam();
    const QString own = OwnBuild();
    (Editor().*c.open)();
    GuiPageWithFilter& planner = *c.planner();
    // Gives the offer a code that is known to be readable by this planner. It must end up in the
    // offer, and the player's build must be back in the page and in the settings.
    planner.CodeApply(own);
    GuiFilterPanel::Instance->ClearFilter();
    c.save();
    EXPECT_EQ(Current(), &Editor());
    EXPECT_EQ(QString::fromStdString((*mOffer).*c.code), own) << "the planner's code";
    EXPECT_EQ(planner.mCodeString, own);
    EXPECT_EQ(KeptCode(), own);
}

// The third way out, with neither Back nor a save: a click on another page's toggle. Leaving by
// itself has to end market mode, or the planner would show the offer the next time the player
// opens it.
TEST_P(OfferPlannerTest, AnotherPageFromTheLeftPanelBringsTheOwnBuildBack) {
    const PlannerCase& c = GetParam();
    const QString own = OwnBuild();
    (Editor().*c.open)();
    GuiPageWithFilter& planner = *c.planner();
    ASSERT_NE(planner.mCodeString, own);
    for (GuiPageButtonHelper* button : mApp.Window().mPageButtons) {
        // The wardrobe is the target because none of the three planners tested is the wardrobe, so
        // the click leads to a different page in each case.
        if (button->mPage->IfBuilt() == GuiPageWardrobe::Instance) {
            button->mToggle->click();
        }
    }
    EXPECT_EQ(Current(), GuiPageWardrobe::Instance);
    EXPECT_EQ(planner.mCodeString, own) << "not left showing the offer";
    EXPECT_EQ(GuiFilterPanel::sFilter.size(), 2u);
}

TEST_P(OfferPlannerTest, AReadOnlyOfferHasNoSaveAndLoad) {
    const PlannerCase& c = GetParam();
    GuiPageWithFilter& planner = *c.planner();
    // SelectForMarket is called on the concrete page, so the planner has to be told apart here. A
    // planner added to the cases needs a branch of its own, or it falls through to the academy's.
    if (&planner == Heroes()) {
        GuiPageHeroes::Instance->SelectForMarket(QString(), false, &Editor());
    } else if (&planner == Fams()) {
        GuiPageFams::Instance->SelectForMarket(QString(), false, &Editor());
    } else {
        GuiPageAcademy::Instance->SelectForMarket(QString(), false, &Editor());
    }
    EXPECT_TRUE(planner.IsNotSaveLoad());
    // Opening the page in the ordinary way must lift the read-only state, or the player could no
    // longer save and load their own builds.
    planner.SelectFromGui(nullptr);
    EXPECT_FALSE(planner.IsNotSaveLoad());
}

// Each row ties together a planner, the editor handler that opens it, the offer text it writes and
// its save. The four must belong to the same planner, as the tests open with one and read the
// result through another.
INSTANTIATE_TEST_SUITE_P(
    Planners, OfferPlannerTest,
    testing::Values(PlannerCase{"Heroes", Heroes, &GuiPageMarketAdd::OnHeroes, &MarketItem::mHeroes,
                                [] { GuiPageHeroes::Instance->OnSaveMarket(); }},
                    PlannerCase{"Familiars", Fams, &GuiPageMarketAdd::OnFams, &MarketItem::mFams,
                                [] { GuiPageFams::Instance->OnSaveMarket(); }},
                    PlannerCase{"Academy", Academy, &GuiPageMarketAdd::OnAcademy,
                                &MarketItem::mAcademy,
                                [] { GuiPageAcademy::Instance->OnSaveMarket(); }}),
    CaseName());

TEST_F(OfferEditorTest, TheWardrobesOwnEquipmentLevelAndFilterComeBackAfterASet) {
    GuiFilterPanel& filter = *GuiFilterPanel::Instance;
    filter.AddFilterProperty(filter.LabelOf(kInfantryAtk));
    // The level is set before the filter is applied, so the player's own set is built at 20, a
    // level that differs from the 60 at which the offer's set is shown.
    Player::Current().SetLevel(20, LevelChange::Chosen);
    GuiPageWardrobe& wardrobe = *GuiPageWardrobe::Instance;
    wardrobe.ApplyFilter();
    const QString own = wardrobe.mCodeString;
    mOffer->mEquipment = Sets(1);
    Editor().OnEquipment();
    Equipment().OnEditSet(Equipment().Views()[0].get());
    // Opening an offer's set changes the level for the whole app, not just for the page, which is
    // why it has to be put back as well.
    EXPECT_EQ(Korvana::sLevel(), 60);
    EXPECT_TRUE(wardrobe.mCodeString.startsWith(QStringLiteral("00@0"))) << "the offer's set";
    // Writes out what the keeper holds while the offer's set is on show; the wardrobe's stored
    // code must still be the player's.
    Korvana::Instance->mBuildKeeper.Flush();
    EXPECT_EQ(engine::Settings::Instance().GetString(BuildKeeper::CodeKey(QStringLiteral("SW_"))),
              own);
    // Back leads to the list of sets, one step short of the editor, and the player's equipment,
    // level 20 and one filter entry must already be restored there.
    mApp.PressBack();
    EXPECT_EQ(Current(), &Equipment());
    EXPECT_EQ(wardrobe.mCodeString, own);
    EXPECT_EQ(Korvana::sLevel(), 20);
    EXPECT_EQ(GuiFilterPanel::sFilter.size(), 1u);
}

} // namespace
