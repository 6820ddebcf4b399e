// The offer being written is never lost: it is there again after the editor was left for any page
// (a sub-page, a planner, the left panel), after a restart, until it is published or discarded;
// going back with changes not published asks first, and discarding asks too.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "engine/NumberField.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketSeller.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Six chunks joined by colons, the form CodeApply is given for a set. The tests compare the offer
// with the code the wardrobe shows after applying this one, so they do not depend on the wardrobe
// writing it back letter for letter.
const QString kSet = QStringLiteral("01@5:FF:FF:FF:FF:FF");

// Each test begins in the editor on a new offer, opened the way a seller opens it. Pages are
// looked up afresh at each call instead of being kept in members, because a test may replace the
// whole app halfway and a stored page pointer would then belong to the old one.
class OfferDraftTest : public ::testing::Test {
protected:
    // The app exists by now, since its default initialiser runs before this body. The ASSERT sits
    // in NewOffer because a constructor cannot hold one; when it fails it ends NewOffer, and the
    // test body still runs.
    OfferDraftTest() { NewOffer(); }

    static GuiPageMarketAdd& Editor() { return *GuiPageMarketAdd::Need(); }
    GuiPage* Current() const { return mApp->Window().mCurPage; }
    /// The seller list's "New offer".
    void NewOffer() {
        Korvana::Instance->ProcessInput(true, 0);
        // Goes through the list's own handler, the same path that has to bring a kept draft back,
        // so calling NewOffer a second time is how the tests look for the draft.
        GuiPageMarketSeller::Need()->OnAdd();
        ASSERT_EQ(Current(), &Editor());
    }
    /// The form, troops and an equipment set, as a seller writes them; the set's code as the
    /// wardrobe wrote it.
    QString WriteAnOffer() {
        // The form is filled before the sub-pages are opened, so finding these values later also
        // shows that they outlast each trip to a sub-page or planner.
        Editor().mMight->setText(QStringLiteral("125000"));
        Editor().mPrice->setText(QStringLiteral("40"));
        Editor().mInfo->setPlainText(QStringLiteral("Old castle, \"good\" troops"));
        Editor().mVip->setCurrentIndex(7);
        Editor().OnArmy();
        // Input 3 is the one that ends up in mArmyT1SiegeEngine, which ExpectTheOfferWritten
        // reads.
        GuiPageMarketAddArmy::Need()->mInputs[3]->setText(QStringLiteral("5000"));
        GuiPageMarketAddArmy::Need()->OnSubmit();
        Editor().OnEquipment();
        GuiPageMarketAddEquipment::Need()->OnAddSet();
        GuiPageWardrobe::Instance->CodeApply(kSet);
        // Read before OnSaveMarket, while the wardrobe still shows the offer's set; leaving market
        // mode can bring another build back into the page.
        const QString set = GuiPageWardrobe::Instance->mCodeString;
        GuiPageWardrobe::Instance->OnSaveMarket();
        // Saving in the wardrobe hands the set to the equipment page; the offer's text takes it on
        // this submit. The heroes below need no such second step.
        GuiPageMarketAddEquipment::Need()->OnSubmit();
        Editor().OnHeroes();
        GuiPageHeroes::Instance->CodeApply(QStringLiteral("00@4"));
        GuiPageHeroes::Instance->OnSaveMarket();
        return set;
    }
    // A page can have more than one toggle, and each match is clicked. The page may also be
    // current already, as a planner in market mode is: the click then leaves the offer although
    // the same page stays on top.
    void OpenFromTheLeftPanel(GuiPage* page) {
        for (GuiPageButtonHelper* button : mApp->Window().mPageButtons) {
            if (button->mPage->IfBuilt() == page) {
                button->mToggle->click();
            }
        }
        ASSERT_EQ(Current(), page);
    }
    // Form values are read from the widgets, the sub-pages' values from the item. NumberText gives
    // the plain digits, so the grouping shown in the field does not matter.
    static void ExpectTheOfferWritten(const QString& set) {
        EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("125000"));
        EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("40"));
        EXPECT_EQ(Editor().mInfo->toPlainText(), QStringLiteral("Old castle, \"good\" troops"));
        EXPECT_EQ(Editor().mVip->currentIndex(), 7);
        EXPECT_EQ(Editor().mItem->mArmyT1SiegeEngine, 5000);
        EXPECT_EQ(QString::fromStdString(Editor().mItem->mEquipment), set);
        // Asks whether the stored code holds heroes instead of comparing text, as the planner may
        // write the code out differently from the short one applied.
        EXPECT_TRUE(
            GuiPageHeroes::Instance->HasItems(QString::fromStdString(Editor().mItem->mHeroes)));
        EXPECT_TRUE(Editor().HasUnpublishedChanges());
        EXPECT_FALSE(Editor().mDraftNote->isHidden());
    }

    // A pointer, so that a test can put a new app in its place.
    std::unique_ptr<HeadlessApp> mApp = std::make_unique<HeadlessApp>();
};

// Leaves the offer from a planner in market mode, without Back and without saving, which is the
// exit where no editor handler is called by the test.
TEST_F(OfferDraftTest, TheDraftIsThereAgainAfterAPlannerAndTheLeftPanel) {
    const QString set = WriteAnOffer();
    Editor().OnHeroes();
    ASSERT_EQ(Current(), GuiPageHeroes::Instance);
    OpenFromTheLeftPanel(GuiPageHeroes::Instance);
    NewOffer();
    ExpectTheOfferWritten(set);
}

TEST_F(OfferDraftTest, TheDraftSurvivesARestart) {
    const QString set = WriteAnOffer();
    // The set's code was copied into a local string before this, so it can be compared with what
    // the new app reads.
    HeadlessApp::Restart(mApp);
    NewOffer();
    ExpectTheOfferWritten(set);
}

TEST_F(OfferDraftTest, GoingBackWithChangesAsksAndTheDraftStaysEitherWay) {
    // The new offer is untouched here, so Back goes straight to the list; the same call after a
    // price is typed must stop at the question.
    Editor().SelectPrevPage();
    EXPECT_EQ(Current(), GuiPageMarketSeller::Need()) << "nothing written: no question";
    NewOffer();
    Editor().mPrice->setText(QStringLiteral("12"));
    Editor().SelectPrevPage();
    ASSERT_EQ(Current(), GuiPageOkCancel::Need());
    GuiPageOkCancel::Need()->Cancel();
    EXPECT_EQ(Current(), &Editor());
    Editor().SelectPrevPage();
    // Ok agrees to leave, not to discard: the price typed is there again when the new offer is
    // opened below.
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Current(), GuiPageMarketSeller::Need());
    NewOffer();
    EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("12"));
}

TEST_F(OfferDraftTest, LeavingThroughAPageToggleWithChangesAsksAndTheDraftStaysEitherWay) {
    struct Case {
        const char* name;
        std::size_t toggle; // of the page's toggles: 0 on the left panel, 1 on the rail
        bool confirmed;
    };
    const Case cases[] = {
        {"left panel, cancelled", 0, false},
        {"left panel, confirmed", 0, true},
        {"rail, cancelled", 1, false},
        {"rail, confirmed", 1, true},
    };
    // The home page is taken because it has a toggle in both places, so one page serves all four
    // cases.
    GuiPage* chosen = mApp->Window().mHomePage;
    std::vector<GuiPageButtonHelper*> toggles;
    for (GuiPageButtonHelper* button : mApp->Window().mPageButtons) {
        if (button->mPage->IfBuilt() == chosen) {
            toggles.push_back(button);
        }
    }
    // Guards the indexing by c.toggle below. The cases also rely on the order of mPageButtons,
    // where the left panel's toggle comes before the rail's.
    ASSERT_EQ(toggles.size(), 2u);
    for (const Case& c : cases) {
        // From the second case on, this brings back the draft of the case before, already priced
        // 12. The question comes because the offer has changes not published, not because the text
        // has just changed.
        NewOffer();
        Editor().mPrice->setText(QStringLiteral("12"));
        toggles[c.toggle]->mToggle->click();
        ASSERT_EQ(Current(), GuiPageOkCancel::Need()) << c.name;
        EXPECT_EQ(Current()->mPrevPage, &Editor()) << c.name;
        if (c.confirmed) {
            GuiPageOkCancel::Need()->Ok();
            EXPECT_EQ(Current(), chosen) << c.name;
            EXPECT_TRUE(toggles[c.toggle]->IsOn()) << c.name;
        } else {
            GuiPageOkCancel::Need()->Cancel();
            EXPECT_EQ(Current(), &Editor()) << c.name;
            // The click itself may switch the toggle on, so a cancelled leave has to put it back,
            // or the panel would mark a page that is not shown.
            EXPECT_FALSE(toggles[c.toggle]->IsOn()) << c.name;
        }
        EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("12")) << c.name;
    }
    // With the draft discarded, the same toggles must lead to the page with no question.
    Editor().OnDiscard();
    GuiPageOkCancel::Need()->Ok();
    OpenFromTheLeftPanel(chosen);
    EXPECT_EQ(Current(), chosen) << "nothing written: no question";
}

TEST_F(OfferDraftTest, DiscardAsksAndThenStartsAgainEmpty) {
    WriteAnOffer();
    Editor().OnDiscard();
    // Cancelling must leave the form as it was, so the might is checked before the second,
    // confirmed discard.
    GuiPageOkCancel::Need()->Cancel();
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("125000"));
    Editor().OnDiscard();
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Current(), &Editor());
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("0"));
    EXPECT_EQ(Editor().mItem->mEquipment, "");
    EXPECT_FALSE(Editor().HasUnpublishedChanges());
    EXPECT_TRUE(Editor().mDraftNote->isHidden());
    // The settings text is read after a restart, so a draft written while the app closes would be
    // found as well.
    HeadlessApp::Restart(mApp);
    EXPECT_FALSE(mApp->SettingsFileText().contains(GuiPageMarketAdd::sDraftKey));
}

TEST_F(OfferDraftTest, APublishedDraftIsNoLongerTheNewOffer) {
    WriteAnOffer();
    // Called directly, since no answer arrives offline. The next new offer must be a fresh item:
    // index -1, not that of the one just published.
    Editor().AddingComplete(3, 77, 1000);
    NewOffer();
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("0"));
    EXPECT_EQ(Editor().mItem->mIdInArray, -1);
}

TEST_F(OfferDraftTest, AListedOffersChangesAreDiscardedBackToWhatIsPublished) {
    auto listed = std::make_shared<MarketItem>();
    listed->mIdInArray = 2;
    listed->mMight = 5000;
    listed->mPrice = 9;
    listed->mInfo = "listed";
    // An item with an index is a listed one, and its published values are what a discard goes back
    // to, instead of zeros.
    Editor().Select(listed);
    EXPECT_FALSE(Editor().HasUnpublishedChanges());
    Editor().mPrice->setText(QStringLiteral("10"));
    Editor().OnArmy();
    GuiPageMarketAddArmy::Need()->mInputs[0]->setText(QStringLiteral("8"));
    GuiPageMarketAddArmy::Need()->OnSubmit();
    // Returning from the sub-page must not reload the form from the item, which would bring the
    // published 9 back over the typed 10.
    EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("10"))
        << "as typed after the sub-page";
    Editor().OnDiscard();
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("9"));
    // The 8 submitted on the troops page is undone along with the price, though it had been stored
    // and was no longer just text in a field.
    EXPECT_EQ(listed->mArmyT1Infantry, 0);
    EXPECT_FALSE(Editor().HasUnpublishedChanges());
}

TEST_F(OfferDraftTest, AKeptDraftThatDoesNotReadIsNoDraft) {
    HeadlessAppOptions options;
    options.mSettingsLines = {GuiPageMarketAdd::sDraftKey + QStringLiteral("=AAAA")};
    // The old app is destroyed first. Assigning alone would build the new one while the old still
    // lives, and both are reached through the same static instances.
    mApp.reset();
    mApp = std::make_unique<HeadlessApp>(options);
    NewOffer();
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("0"));
    EXPECT_FALSE(Editor().HasUnpublishedChanges());
}

} // namespace
