// The research correction form on the headless app and the shipped research: what it shows of a
// node's next level, its entry checks (refused, unchanged, changed), the prerequisite count, the
// button on the node's detail page, and the correction as a scripted lobby receives it.
#include "academy/research/GuiPageAcademyItemFix.h"

#include "CaseName.h"
#include "HeadlessApp.h"
#include "ScriptedLobbyTest.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "controller/Korvana.h"
#include "engine/NumberField.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "protocol/messages/AcademyItemFix.h"

#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// Opens the correction form the way a user reaches it, through the button on a node's detail page,
// then edits fields, submits and reads which page or message comes up. Without a lobby connection
// a submit ends in one of three ways: a refusal dialog, no reaction, or a dialog saying the
// correction was kept. The last test logs in to a scripted lobby instead and compares the request
// that arrives with the node's record. The expected outcomes lean on the shipped record of one
// node, the first in its section whose first level needs two research.
constexpr int kInvalidData = 83;
constexpr int kThankYou = 90;
/// The advanced wonder battles' section: its Iron Tide needs two research at its first level.
constexpr std::size_t kAdvancedWonderBattles = 13;

// These helpers are free functions because the offline fixture and the scripted lobby fixture do
// not share a base that could hold them.
GuiPageAcademy& Academy() {
    return *GuiPageAcademy::Instance;
}
GuiPageAcademyItemFix& Form() {
    return *GuiPageAcademyItemFix::Need();
}
GuiPageAcademyTree& Section(std::size_t k) {
    return *Academy().mButtons[k].mPage;
}
/// The first node of `section` whose first level needs `needs` research.
AcademyItem* NodeNeeding(std::size_t section, std::size_t needs) {
    for (AcademyItem* item : Section(section).mTree->Items()) {
        // The count must match exactly. When no node fits, the result is null.
        if (item->mLevels[0].mDependences.size() == needs) {
            return item;
        }
    }
    return nullptr;
}
// A failed assertion here leaves only this function, and the calling test runs on, so callers
// check the resulting page or message themselves. A null widget or one that is not a button fails
// the cast. The click is handled before the call returns, but a disabled button ignores it.
void Click(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr);
    button->click();
}
// Takes hidden ancestors into account up to the window, while the window itself need not be on
// screen. Null counts as not shown.
bool Shown(const QWidget* widget) {
    return widget && widget->isVisibleTo(widget->window());
}
/// Opens `item`'s detail page over its section, then the form from the detail page's button.
void OpenForm(AcademyItem* item) {
    GuiWindow::Instance->SelectPage(&Academy());
    // The section is fixed, so the item passed in has to belong to it.
    Academy().OnSelectTree(kAdvancedWonderBattles);
    GuiPageAcademyItemInfo::Need()->Select(item);
    Click(GuiPageAcademyItemInfo::Need()->mFixAcademyItemButton);
}

// Starts each test on the academy page with the section's nodes at level 0, so the form shows the
// first level unless a test raises the node.
class ResearchFixTest : public ::testing::Test {
protected:
    ResearchFixTest() {
        Korvana::Instance->ProcessInput(true, 0);
        Academy().SelectFromGui(mApp.Window().mCurPage);
        // The code has one hexadecimal digit for each node, so zeros put them all at level 0.
        Section(kAdvancedWonderBattles).CodeApply(QStringLiteral("00000000"));
        mIronTide = NodeNeeding(kAdvancedWonderBattles, 2);
    }

    GuiPage* Current() const { return mApp.Window().mCurPage; }
    // Both parts are needed: the dialog page must be in front, and its text must be the expected
    // message in the current language.
    bool DialogShows(int messageId) const {
        return Current() == GuiPageOkCancel::Need() &&
               GuiPageOkCancel::Need()->mMessage->text() == LocalizeManager::GetText(messageId);
    }

    HeadlessApp mApp;
    AcademyItem* mIronTide = nullptr;
};

TEST_F(ResearchFixTest, ShowsTheNextLevelsRecordInItsFields) {
    ASSERT_NE(mIronTide, nullptr);
    // Its last level needs one research.
    mIronTide->OnLevelChanged(9);
    OpenForm(mIronTide);
    ASSERT_EQ(Current(), &Form());
    // The node is at level 9, so its next level is 10, whose record sits at index 9.
    const AcademyItemLevel& level = mIronTide->mLevels[9];
    EXPECT_EQ(Form().mNameText->text(),
              LocalizeManager::GetText(Section(kAdvancedWonderBattles).mTree->mTitleId) + "." +
                  LocalizeManager::GetAcademyItem(mIronTide->mNameId) + ", Lv. 10");
    EXPECT_EQ(engine::NumberText(Form().mOreField), QString::number(level.mOre));
    EXPECT_EQ(engine::NumberText(Form().mGoldField), QString::number(level.mGold));
    EXPECT_EQ(Form().mAcademyLevelField->text(), QString::number(level.mAcademyLevel));
    // The form splits the seconds into days, hours and minutes. For example, 93784 seconds give 1
    // day, 2 hours and 3 minutes; the 4 seconds left over have no field.
    EXPECT_EQ(Form().mTimeDayField->text(), QString::number(level.mTime / 86400));
    EXPECT_EQ(Form().mTimeHourField->text(), QString::number(level.mTime % 86400 / 3600));
    EXPECT_EQ(Form().mTimeMinuteField->text(), QString::number(level.mTime % 3600 / 60));
    EXPECT_EQ(Form().mValueField->text().toFloat(), level.mValue);
    EXPECT_EQ(Form().mValuePostfix->text(), QStringLiteral("%"));
    EXPECT_TRUE(Shown(Form().mParamText));

    ASSERT_EQ(level.mDependences.size(), 1u);
    EXPECT_EQ(Form().mDependenceCountField->text(), QStringLiteral("1"));
    const AcademyItemLevelDependence& need = level.mDependences[0];
    const int index = Form().mDependenceDropDown[0]->currentIndex();
    // The index is -1 when nothing is chosen, and the cast below would turn that into a huge
    // position.
    ASSERT_GE(index, 0);
    // The drop-down and the node list run in parallel, so an index in one names the same node in
    // the other.
    EXPECT_EQ(Form().mAllItems[static_cast<std::size_t>(index)], need.mParent);
    EXPECT_EQ(Form().mDependenceLevel[0]->text(), QString::number(need.mLevel));
    EXPECT_TRUE(Shown(Form().mDependenceRow[0]));
    EXPECT_FALSE(Shown(Form().mDependenceRow[1]));
    EXPECT_EQ(Form().mDependenceDropDown[0]->count(), 128) << "every node of the academy";
    EXPECT_EQ(Form().mAllItems.front(), Section(0).mTree->Items().front())
        << "in button order, each section in its order";
}

// Refused means the entry check rejects the form. Unchanged means the fields still equal the
// record, so nothing is sent. Changed means the correction is valid and goes on to sending.
enum class Outcome { Refused, Unchanged, Changed };

// The edit runs on the freshly opened form just before it is submitted, and the outcome tells what
// the submit must lead to.
struct EntryCase {
    const char* name;
    std::function<void(GuiPageAcademyItemFix&)> mEdit;
    Outcome mOutcome;
};

/// The level field of prerequisite slot `slot`: its node's level count plus `above`.
void NeedAbove(GuiPageAcademyItemFix& form, std::size_t slot, int above) {
    // The slot must have a node chosen, as the index is used unchecked. For a node with 10 levels,
    // an excess of 1 types 11, which is accepted, and an excess of 2 types 12, which is refused.
    const int index = form.mDependenceDropDown[slot]->currentIndex();
    const int levels = form.mAllItems[static_cast<std::size_t>(index)]->LevelCount();
    form.mDependenceLevel[slot]->setText(QString::number(levels + above));
}

// Each row changes at most one field of the first level's record, and several limits are covered
// from both sides, such as academy level 25 and 26 or hour 23 and 24. The Unchanged rows depend on
// the shipped values: an empty wood field reads as 0, a food entry of +0 with spaces is still 0,
// and 16e-1 is 1.6. If that record changes, these rows have to follow.
const EntryCase kEntries[] = {
    {"NothingTyped", [](GuiPageAcademyItemFix&) {}, Outcome::Unchanged},
    {"EmptyWoodIsNone", [](GuiPageAcademyItemFix& f) { f.mWoodField->clear(); },
     Outcome::Unchanged},
    {"EmptyStone", [](GuiPageAcademyItemFix& f) { f.mStoneField->clear(); }, Outcome::Refused},
    {"WhiteSpaceAndSign", [](GuiPageAcademyItemFix& f) { f.mFoodField->setText(" +0 "); },
     Outcome::Unchanged},
    {"NegativeGold", [](GuiPageAcademyItemFix& f) { f.mGoldField->setText("-1"); },
     Outcome::Refused},
    {"OreAboveTheLimit", [](GuiPageAcademyItemFix& f) { f.mOreField->setText("1000000000"); },
     Outcome::Refused},
    {"OreAtTheLimit", [](GuiPageAcademyItemFix& f) { f.mOreField->setText("999999999"); },
     Outcome::Changed},
    {"MightNotANumber", [](GuiPageAcademyItemFix& f) { f.mMightField->setText("3k"); },
     Outcome::Refused},
    {"AcademyLevel25", [](GuiPageAcademyItemFix& f) { f.mAcademyLevelField->setText("25"); },
     Outcome::Changed},
    {"AcademyLevel26", [](GuiPageAcademyItemFix& f) { f.mAcademyLevelField->setText("26"); },
     Outcome::Refused},
    {"Hours23", [](GuiPageAcademyItemFix& f) { f.mTimeHourField->setText("23"); },
     Outcome::Changed},
    {"Hours24", [](GuiPageAcademyItemFix& f) { f.mTimeHourField->setText("24"); },
     Outcome::Refused},
    {"Minutes60", [](GuiPageAcademyItemFix& f) { f.mTimeMinuteField->setText("60"); },
     Outcome::Refused},
    {"Days9999", [](GuiPageAcademyItemFix& f) { f.mTimeDayField->setText("9999"); },
     Outcome::Changed},
    {"ValueWithAnExponent", [](GuiPageAcademyItemFix& f) { f.mValueField->setText("16e-1"); },
     Outcome::Unchanged},
    {"ValueWithAComma", [](GuiPageAcademyItemFix& f) { f.mValueField->setText("1,6"); },
     Outcome::Refused},
    {"ValueAboveTheLimit", [](GuiPageAcademyItemFix& f) { f.mValueField->setText("1e10"); },
     Outcome::Refused},
    {"PrerequisiteOneAboveItsLevels", [](GuiPageAcademyItemFix& f) { NeedAbove(f, 1, 1); },
     Outcome::Changed},
    {"PrerequisiteTwoAboveItsLevels", [](GuiPageAcademyItemFix& f) { NeedAbove(f, 1, 2); },
     Outcome::Refused},
    {"PrerequisiteLevelEmpty", [](GuiPageAcademyItemFix& f) { f.mDependenceLevel[0]->clear(); },
     Outcome::Refused},
    {"AnotherPrerequisite",
     [](GuiPageAcademyItemFix& f) { f.mDependenceDropDown[0]->setCurrentIndex(0); },
     Outcome::Changed},
    {"OnePrerequisiteFewer",
     [](GuiPageAcademyItemFix& f) { f.mDependenceCountField->setText("1"); }, Outcome::Changed},
};

class ResearchFixEntryTest : public ResearchFixTest,
                             public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ResearchFixEntryTest, IsRefusedUnchangedOrKeptForWantOfAConnection) {
    // The Changed cases expect the message about a missing connection, so a live one would alter
    // their result.
    ASSERT_EQ(Korvana::sLobbyConnection, nullptr);
    OpenForm(mIronTide);
    ASSERT_EQ(Current(), &Form());
    GetParam().mEdit(Form());
    // Read after the edit, so the last check compares with what was typed and not with the record.
    const QString food = Form().mFoodField->text();
    Click(Form().mSubmitButton);
    switch (GetParam().mOutcome) {
    case Outcome::Unchanged:
        EXPECT_EQ(Current(), &Form()) << "nothing to send, no message";
        // Leaves early because no dialog opens in this case, and the checks below are about the
        // dialog.
        return;
    case Outcome::Refused:
        // Fatal on purpose: pressing Ok below makes sense only while the dialog is in front.
        ASSERT_TRUE(DialogShows(kInvalidData));
        break;
    case Outcome::Changed:
        ASSERT_TRUE(DialogShows(LobbyTexts::NoConnectionKept)) << "not thanks for nothing sent";
        break;
    }
    EXPECT_TRUE(GuiPageOkCancel::Need()->mCancelButton->isHidden());
    // Confirming must lead back to the same form with its entries intact, so that a wrong value
    // can be corrected without typing the rest again.
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Current(), &Form()) << "the form stays";
    EXPECT_EQ(Form().mFoodField->text(), food) << "with what was typed";
}

INSTANTIATE_TEST_SUITE_P(Entries, ResearchFixEntryTest, ::testing::ValuesIn(kEntries), CaseName());

// Pairs a typed count with the text the field shows afterwards and the number of slots in use.
struct CountCase {
    const char* name;
    const char* mTyped;
    const char* mShown;
    int mSlots;
};

// A count in range keeps its text as typed, spaces included. Above the range, 9 becomes 4;
// negative, empty or unreadable text becomes 0.
const CountCase kCounts[] = {
    {"WithinTheSlots", " 3 ", " 3 ", 3}, {"AboveTheSlots", "9", "4", 4},
    {"Negative", "-2", "0", 0},          {"Empty", "", "0", 0},
    {"NotANumber", "two", "0", 0},
};

class ResearchFixCountTest : public ResearchFixTest,
                             public ::testing::WithParamInterface<CountCase> {};

TEST_P(ResearchFixCountTest, IsClampedToTheSlotsAndShowsThatManySlots) {
    OpenForm(mIronTide);
    // The number of rows is the upper bound of the clamp, so the expected 4 for a typed 9 rests on
    // it.
    ASSERT_EQ(Form().mDependenceRow.size(), 4u);
    Form().mDependenceCountField->setText(QString::fromUtf8(GetParam().mTyped));
    // Called directly, so the check does not depend on which signal the field sends when its text
    // is set.
    Form().OnDependenceCountChanged();
    EXPECT_EQ(Form().mDependenceCountField->text(), QString::fromUtf8(GetParam().mShown));
    EXPECT_EQ(Form().mDependenceCount, GetParam().mSlots);
    for (std::size_t k = 0; k < Form().mDependenceRow.size(); ++k) {
        // Slots fill from the front: a count of 3 shows rows 0 to 2 and hides row 3.
        EXPECT_EQ(Shown(Form().mDependenceRow[k]), static_cast<int>(k) < GetParam().mSlots) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ResearchFixCountTest, ::testing::ValuesIn(kCounts), CaseName());

TEST_F(ResearchFixTest, GoingBackShowsTheNodeWithItsTotalsPanelOfferedAgain) {
    OpenForm(mIronTide);
    ASSERT_EQ(Current(), &Form());
    mApp.Window().OnClose();
    ASSERT_EQ(Current(), GuiPageAcademyItemInfo::Need());
    GuiAcademyTotalPanel& panel = *GuiAcademyTotalPanel::Instance;
    // The close button is checked right after this call, with no time advanced in between.
    panel.Show(false);
    EXPECT_TRUE(Shown(panel.mCloseButton)) << "the panel can be closed again";
}

TEST_F(ResearchFixTest, ANodeAtItsTopLevelHasNoCorrectionButtonAndOpensNoForm) {
    GuiWindow::Instance->SelectPage(&Academy());
    Academy().OnSelectTree(kAdvancedWonderBattles);
    GuiPageAcademyItemInfo& info = *GuiPageAcademyItemInfo::Need();
    info.Select(mIronTide);
    EXPECT_TRUE(Shown(info.mFixAcademyItemButton));

    mIronTide->OnLevelChanged(mIronTide->LevelCount());
    // The level was changed on the node itself, so the page has to be told before it hides the
    // button.
    info.OnLevelChanged(true);
    EXPECT_FALSE(Shown(info.mFixAcademyItemButton));
    // Tries to open the form without the button. The node has no next record to correct, so the
    // detail page must stay in front.
    Form().Select(mIronTide, &info);
    EXPECT_EQ(Current(), &info);
}

/// The form against a scripted lobby that logs the app in and records what it sends.
class ResearchFixOnlineTest : public lobbytest::ScriptedLobbyTest {};

TEST_F(ResearchFixOnlineTest, SendsTheCorrectedRecordAndThanks) {
    BootAgainst(true, false);
    // The reply is set up before waiting, as the login can complete only once the lobby answers
    // it.
    Server(0).AnswerLogins(lobbytest::LoginReply());
    ASSERT_TRUE(WaitForLogin());
    Academy().SelectFromGui(App().Window().mCurPage);
    AcademyItem* ironTide = NodeNeeding(kAdvancedWonderBattles, 2);
    ASSERT_NE(ironTide, nullptr);
    OpenForm(ironTide);
    ASSERT_EQ(App().Window().mCurPage, &Form());
    Form().mFoodField->setText(QStringLiteral("5000"));
    // Cuts the two prerequisites down to the first one, which is why the expected request lists a
    // single entry.
    Form().mDependenceCountField->setText(QStringLiteral("1"));
    Click(Form().mSubmitButton);
    // With a connection the thanks appear as a toast and the form closes, unlike the offline case
    // where a dialog leads back to the form.
    ASSERT_TRUE(GuiToast::Instance->IsShown());
    EXPECT_EQ(GuiToast::Instance->Text(), LocalizeManager::GetText(kThankYou));
    EXPECT_EQ(App().Window().mCurPage, GuiPageAcademyItemInfo::Need()) << "back on the node";

    // The lobby records other frames as well, such as the login, so only those of the correction's
    // type are kept. Each call filters the current list anew, which lets the wait below poll it.
    const auto corrections = [this] {
        std::vector<lobbytest::ReceivedFrame> frames;
        for (const lobbytest::ReceivedFrame& frame : Server(0).Received()) {
            if (frame.type == static_cast<std::int16_t>(protocol::EnumRpc::AcademyItemFix)) {
                frames.push_back(frame);
            }
        }
        return frames;
    };
    // The toast appears as soon as the app has submitted, while the frame still has to reach the
    // lobby.
    ASSERT_TRUE(WaitUntil([&] { return !corrections().empty(); }, "the correction"));
    // Copied out of the temporary list, so the frame outlives the reader built on it.
    const lobbytest::ReceivedFrame correction = corrections().front();
    protocol::Reader reader = correction.Reader();
    const auto sent = protocol::messages::AcademyItemFixRequest::Read(reader);
    // Checked before the value is dereferenced, since reading fails on a frame that does not
    // parse.
    ASSERT_TRUE(sent);
    const AcademyItemLevel& level = ironTide->mLevels[0];
    const AcademyItem& firstNeed = *level.mDependences[0].mParent;
    // Built from the node's record with only the two edits applied. Fields not assigned here keep
    // the request's defaults, and the sent request must agree with those too.
    protocol::messages::AcademyItemFixRequest expected;
    expected.pageType = 29;
    expected.nameId = ironTide->mNameId;
    // Counts from zero, so 0 stands for the level the form shows as 1.
    expected.levelIndex = 0;
    expected.value = level.mValue;
    expected.academyLevel = level.mAcademyLevel;
    expected.food = 5000;
    expected.ore = level.mOre;
    expected.gold = level.mGold;
    expected.might = level.mMight;
    // The form has no field for seconds, yet the full time must arrive. A record of 3725 seconds
    // shows 1 hour and 2 minutes and is still sent as 3725, not 3720.
    expected.timeSeconds = level.mTime;
    expected.prerequisites = {
        {firstNeed.Page()->mType, firstNeed.mNameId, level.mDependences[0].mLevel}};
    expected.technolabes = level.mTechnolabes;
    EXPECT_EQ(*sent, expected) << "the seconds of the record's time are kept";
    EXPECT_EQ(ironTide->mLevels[0].mFood, level.mFood) << "the app's own data stays";
}

} // namespace
