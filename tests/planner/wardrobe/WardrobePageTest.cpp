// The wardrobe page in the booted app: dressing by the filter, the global quality, the level
// debounce, codes applied and written, and the market mode.
#include "WardrobeAppFixture.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/QualityHelper.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/wardrobe/EquipmentOfferEditor.h"
#include "planner/wardrobe/GuiEquipmentViewHelper.h"

#include <QCheckBox>

using namespace equipment_fixture;

namespace {

const QString kEmpty = QStringLiteral("FF:FF:FF:FF:FF:FF");
// Helmet 28 (29 is donate) and item 29 elsewhere, the two jewels that score in sockets 0 and 1.
const QString kDressedByInfantryAttack =
    QStringLiteral("1C@4.3@4@0.17@4@0..0:1D@4.3@4@0.17@4@0..0:1D@4.3@4@0.17@4@0..0:"
                   "1D@4.3@4@0.17@4@0..0:1D@4.3@4@0.17@4@0..0:1D@4.3@4@0.17@4@0..0");

using WardrobePageTest = WardrobeAppTest;

// A total with nothing to show hides its row instead of showing a zero, which Shown reports as an
// empty string.
TEST_F(WardrobePageTest, StartsEmptyAndWritesSixEmptySlots) {
    EXPECT_EQ(mApp.Window().mCurPage, mWardrobe);
    Korvana::Instance->RecalcProperties();
    EXPECT_EQ(Code(), kEmpty);
    EXPECT_EQ(Shown(kInfantryAtk), QString());
}

// Jewel 8 would win with 9 but is held back as donate, so kinds 3 and 17 fill two sockets. Kind 5
// gives only energy, scores nothing under this filter and leaves the third socket empty.
TEST_F(WardrobePageTest, TheFilterDressesEverySlotInTheBestItemsAndJewels) {
    Filter(kInfantryAtk);
    EXPECT_EQ(Code(), kDressedByInfantryAttack);
    // 28 + 4 on the helmet, 29 + 4 on five slots, 5 + 3 from the jewels of each slot.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("245%"));
    EXPECT_EQ(pictures::FrameOf(mWardrobe->mSlotViews[1].mSlot), pictures::QualityFrame(4));
}

TEST_F(WardrobePageTest, ShowingDonateContentLetsDonateItemsAndJewelsWin) {
    // Set before the filter is applied, because ranking happens at that moment. The fixture's
    // destructor puts the static switch back for the next test.
    GuiFilterPanel::sHideDonateItems = false;
    Filter(kInfantryAtk);
    EXPECT_EQ(Slot(0).mSelectedItem->mId, 29);
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel->mType, 8);
}

// The locked slot 2 keeps its item and both jewels, and its code now ends in 1 for the lock; the
// other five fall back to FF.
TEST_F(WardrobePageTest, AnEmptyFilterListUndressesUnlockedSlotsAndEmptiesTheirSockets) {
    Filter(kInfantryAtk);
    Slot(2).OnLocked(true);
    Panel().ClearFilter();
    Panel().ApplyFilter();
    EXPECT_EQ(Code(), QStringLiteral("FF:FF:1D@4.3@4@0.17@4@0..1:FF:FF:FF"));
}

TEST_F(WardrobePageTest, WithJewelSearchOffEveryUnlockedSocketIsEmptied) {
    Filter(kInfantryAtk);
    Slot(1).mJewelSlots[0].OnLocked(true);
    GuiFilterPanel::sSearchJewels = false;
    // The filter entry is still in the list here, so only the jewel switch differs from the first
    // ranking.
    mWardrobe->ApplyFilter();
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel, nullptr);
    EXPECT_EQ(Slot(0).mJewelSlots[1].mSelectedJewel, nullptr);
    EXPECT_NE(Slot(1).mJewelSlots[0].mSelectedJewel, nullptr) << "a locked socket keeps its jewel";
    EXPECT_EQ(Slot(1).mJewelSlots[1].mSelectedJewel, nullptr);
}

// Item 28 stays the best helmet at quality 1, since quality adds the same amount to every item.
// Only the quality digits of the slot and its jewels change in the code.
TEST_F(WardrobePageTest, TheGlobalQualityReachesEveryUnlockedSlotAndReRanks) {
    Filter(kInfantryAtk);
    Slot(3).OnLocked(true);
    QCheckBox toggle;
    toggle.setChecked(true);
    mWardrobe->OnGlobalQuality(QualityHelper(&toggle, 1));
    EXPECT_EQ(GuiPageWardrobe::sGlobalQuality, 1);
    EXPECT_EQ(Slot(0).mQuality, 1);
    EXPECT_EQ(Slot(3).mQuality, 4) << "a locked slot keeps its quality";
    EXPECT_EQ(Slot(0).mJewelSlots[0].mQuality, 1);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@1.3@1@0.17@1@0..0:")));

    // The handler is also called for the toggle being switched off. Quality 2 is passed so that a
    // wrongly handled call would show as a change from 1.
    toggle.setChecked(false);
    mWardrobe->OnGlobalQuality(QualityHelper(&toggle, 2));
    EXPECT_EQ(GuiPageWardrobe::sGlobalQuality, 1) << "a toggle turned off does nothing";
}

// Each move restarts the one-second wait. The moves come at 0, 400 and 800 ms and the loop ends at
// 1200 ms, so the ranking is due at 1800 ms: 599 ms more is one too early, and the next
// millisecond sets it off.
TEST_F(WardrobePageTest, MovingTheLevelSliderReRanksOnceASecondAfterTheLastMove) {
    Filter(kInfantryAtk);
    for (int level : {50, 40, 30}) {
        Player::Current().SetLevel(level, LevelChange::Chosen);
        mApp.AdvanceMs(400);
    }
    mApp.AdvanceMs(599);
    EXPECT_EQ(Slot(1).mSelectedItem->mId, 29) << "still waiting for the slider to rest";
    mApp.AdvanceMs(1);
    EXPECT_EQ(Slot(1).mSelectedItem->mId, 15) << "items above level 30 no longer score";
    // -1 means that no level change is waiting to be ranked.
    EXPECT_EQ(mWardrobe->mLevelChangedTime, -1);
}

// The total is 10 + 4 for the helmet, 0 + 5 for slot 2, 27 + 3 for slot 3 and 5 + 3 for the
// jewels, which makes 57. Slot 2's code ends in 1, so it must come back locked.
TEST_F(WardrobePageTest, TheExampleCodeIsAppliedAndWrittenBackUnchanged) {
    const QString code = QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF");
    mWardrobe->CodeApply(code);
    EXPECT_EQ(Code(), code);
    // Helmet 10 at gold, legs 0 at orange, main hand 27 at red, jewels 5 and 3.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("57%"));
    EXPECT_TRUE(Slot(2).mLocked);
}

// A readable code with a locked helmet goes in first, so there are items and a lock to lose. The
// codes that follow have five slots, seven slots and no text; a wrong slot count rejects the whole
// code instead of filling the slots that could be read.
TEST_F(WardrobePageTest, ACodeThatDoesNotReadLeavesTheWardrobeEmpty) {
    mWardrobe->CodeApply(QStringLiteral("0A@4....1:FF:00@5....1:1B@3....0:FF:FF"));
    for (const char* code :
         {"0A@4....1:FF:00@5....1:1B@3....0:FF", "0A@4....1:FF:00@5....1:1B@3....0:FF:FF:FF", ""}) {
        mWardrobe->CodeApply(QString::fromLatin1(code));
        EXPECT_EQ(Code(), kEmpty) << code;
        EXPECT_FALSE(Slot(0).mLocked) << code;
    }
}

// A bad field costs only itself. Lower-case and one-digit item numbers are taken and written back
// as two upper-case digits, quality 9 comes back as 4, and jewel 40, which the fixture does not
// have, leaves its socket empty while the jewel in the next socket stays.
TEST_F(WardrobePageTest, ReadsAreLenientFieldByField) {
    mWardrobe->CodeApply(QStringLiteral("0a@9:3@2:05@1..40@1@1.3@2@1.0:FF:FF:FF"));
    EXPECT_EQ(Code(), QStringLiteral("0A@4....0:03@2....0:05@1...3@2@1.0:FF:FF:FF"));
}

// The exchange's offer page, standing in until the exchange is there.
class FakeOfferPage : public GuiPage, public EquipmentOfferEditor {
public:
    // The widget is handed to the base page and then held by mOwnedObject, which deletes it with
    // the fake.
    FakeOfferPage() : GuiPage(new QWidget, EnumPage::None), mOwnedObject(Object()) {}
    GuiPage* OfferPage() override { return this; }
    // Both callbacks record what they were given and then make this page current, so a test can
    // check the result and the page shown.
    void CancelFromEquipment(GuiEquipmentViewHelper* view) override {
        mCancelled = view;
        Select(nullptr);
    }
    void SelectFromEquipment(GuiEquipmentViewHelper* view, const QString& code) override {
        mSaved = view;
        mSavedCode = code;
        Select(nullptr);
    }

    std::unique_ptr<QWidget> mOwnedObject;
    GuiEquipmentViewHelper* mCancelled = nullptr;
    GuiEquipmentViewHelper* mSaved = nullptr;
    QString mSavedCode;
};

// Starts on the offer page rather than the wardrobe, so a test that finds the wardrobe current
// knows that SelectForMarket opened it. The base fixture's destructor clears sOfferEditor again.
class MarketModeTest : public WardrobeAppTest {
protected:
    MarketModeTest() {
        GuiPageWardrobe::sOfferEditor = &mOffer;
        mOffer.Select(mApp.Window().mCurPage);
        mView.mCode = QStringLiteral("0A@2....0:FF:FF:FF:FF:FF");
    }
    FakeOfferPage mOffer;
    GuiEquipmentViewHelper mView;
};

// The filter and level 20 are set beforehand so that opening has something to reset. The shown 12%
// is item 10 at quality 2, from the offer's code alone. The second argument is false here, which
// opens the set without editing or the save button.
TEST_F(MarketModeTest, OpensOnTheOffersSetWithAnEmptyFilterAndFullLevel) {
    Filter(kInfantryAtk);
    Player::Current().SetLevel(20, LevelChange::Restored);
    mWardrobe->SelectForMarket(&mView, false, &mOffer);
    EXPECT_EQ(mApp.Window().mCurPage, mWardrobe);
    EXPECT_TRUE(GuiFilterPanel::sFilter.empty());
    EXPECT_EQ(Korvana::sLevel(), 60);
    EXPECT_EQ(Code(), mView.mCode);
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("12%"));
    EXPECT_TRUE(mWardrobe->IsNotSaveLoad()) << "read-only: no save and load";
    EXPECT_FALSE(mWardrobe->HasFilter());
    EXPECT_FALSE(Panel().mObject->isVisibleTo(Panel().mObject->parentWidget()));
    EXPECT_FALSE(mWardrobe->mSaveMarket->isVisibleTo(mWardrobe->Object()));
}

TEST_F(MarketModeTest, BackGoesToTheOfferWithoutAResult) {
    mWardrobe->SelectForMarket(&mView, true, &mOffer);
    EXPECT_TRUE(mWardrobe->mSaveMarket->isVisibleTo(mWardrobe->Object()));
    mWardrobe->SelectPrevPage();
    EXPECT_EQ(mOffer.mCancelled, &mView);
    EXPECT_EQ(mApp.Window().mCurPage, &mOffer);
}

// The refusal leaves the market mode on: after the message is closed the same session can still be
// dressed and saved. Only the successful save clears mMarketHelper and returns to the offer.
TEST_F(MarketModeTest, SavingHandsTheCodeToTheOfferButRefusesAnEmptySet) {
    mView.mCode.clear();
    mWardrobe->SelectForMarket(&mView, true, &mOffer);
    mWardrobe->OnSaveMarket();
    EXPECT_EQ(mApp.Window().mCurPage, GuiPageOkCancel::Need());
    EXPECT_EQ(GuiPageOkCancel::Need()->mMessage->text(), LocalizeManager::GetText(31));
    EXPECT_EQ(mOffer.mSaved, nullptr);
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(mApp.Window().mCurPage, mWardrobe);

    Filter(kInfantryAtk);
    mWardrobe->OnSaveMarket();
    EXPECT_EQ(mOffer.mSaved, &mView);
    EXPECT_EQ(mOffer.mSavedCode, kDressedByInfantryAttack);
    EXPECT_EQ(mWardrobe->mMarketHelper, nullptr);
    EXPECT_EQ(mApp.Window().mCurPage, &mOffer);
}

// Choosing the page from the panel drops the offer without calling back to it, so going back
// afterwards asks the normal leave question instead of cancelling to the offer.
TEST_F(MarketModeTest, TheLeftPanelBringsTheWardrobeBackToNormal) {
    mWardrobe->SelectForMarket(&mView, false, &mOffer);
    mWardrobe->SelectFromGui(mWardrobe);
    EXPECT_FALSE(mWardrobe->mIsForMarket);
    EXPECT_TRUE(mWardrobe->mIsCanEdit);
    EXPECT_TRUE(mWardrobe->HasFilter());
    mWardrobe->SelectPrevPage();
    EXPECT_EQ(mApp.Window().mCurPage, GuiPageOkCancel::Need()) << "the leave question";
}

// Only the first slot is given widgets, so the view has to cope with slots that have none. A
// parentless widget starts hidden, so the delete button being not hidden proves that CodeApply
// showed it.
TEST_F(WardrobePageTest, AViewShowsACodeOrKeepsItsStateWhenTheCodeDoesNotRead) {
    GuiEquipmentViewHelper view;
    QWidget deleteButton;
    QWidget frame;
    QLabel picture;
    view.mDeleteButton = &deleteButton;
    view.mItemTypes[0].mSlot = &frame;
    view.mItemTypes[0].mItem = &picture;
    GuiPageWardrobe::sGlobalQuality = 2;
    EXPECT_TRUE(view.CodeApply(QStringLiteral("0A:FF:FF:FF:FF:FF"), true));
    EXPECT_EQ(view.mCode, QStringLiteral("0A:FF:FF:FF:FF:FF"));
    EXPECT_EQ(pictures::FrameOf(&frame), pictures::QualityFrame(2)) << "no quality: the global one";
    EXPECT_FALSE(deleteButton.isHidden());

    // The second argument is false this time, yet the button stays: a code that does not read
    // returns before anything in the view changes.
    EXPECT_FALSE(view.CodeApply(QStringLiteral("0A:FF"), false));
    EXPECT_EQ(view.mCode, QStringLiteral("0A:FF:FF:FF:FF:FF"));
    EXPECT_FALSE(deleteButton.isHidden());
}

} // namespace
