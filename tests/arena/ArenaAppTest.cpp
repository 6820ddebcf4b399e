// The arena team finder on the headless app against the real korvana-lobbyd with a temporary
// database: lineups entered slot by slot, the server's answers, votes, the stored own lineups and
// the donate filter's caches.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "arena/ArenaTexts.h"
#include "arena/GuiPageColliseum.h"
#include "arena/GuiPageHeroSelection.h"
#include "arena/GuiPageOwnLineups.h"
#include "arena/model/OwnLineups.h"
#include "controller/Korvana.h"
#include "engine/Settings.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/ConnectionLobbyClient.h"
#include "planner/heroes/model/Hero.h"

#include <QLabel>
#include <initializer_list>

namespace lobbytest {
namespace {

// Each test starts its own lobby server, boots the app on that server's port, logs in and then
// drives the arena page by taps. A hero is entered by tapping a slot and then an entry on the
// selection page. The fifth enemy hero makes the page ask the server, and saving or voting changes
// the list of counters and the device settings at once. Results are read from three places: the
// page's slots and labels, its list mTeams, and the settings key made from the enemy's mask.
// Answers arrive asynchronously, so a test waits for them before it reads.
constexpr int kBusy = 11;

// ORs one bit per hero, so the order of the heroes and repeated heroes leave no trace: {0, 5} and
// {5, 0} both give 33.
qint64 Lineup(std::initializer_list<int> heroes) {
    qint64 mask = 0;
    for (const int hero : heroes) {
        mask |= HeroMask(hero);
    }
    return mask;
}

// The three masks are 31, 992 and 31744. They share no bit, so a mask read back from the page
// names exactly one of them.
const qint64 kEnemy = Lineup({0, 1, 2, 3, 4});
const qint64 kMine = Lineup({5, 6, 7, 8, 9});
const qint64 kOther = Lineup({10, 11, 12, 13, 14});

class ArenaAppTest : public LobbyAppTest {
protected:
    ArenaAppTest() : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs) {}

    // The server is started here and not in the constructor because ASSERT_TRUE needs a function
    // returning void. A failure here also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }

    /// Boots the app, logs in and opens the arena page.
    void OpenArena(const HeadlessAppOptions& options = {}) {
        Boot(mLobbyd.BasePort(), options);
        ASSERT_TRUE(WaitForLogin());
        GuiWindow::Instance->SelectPage(&Arena());
        ASSERT_EQ(GuiWindow::Instance->mCurPage, &Arena());
    }
    // Looked up on each call instead of being kept, because the restart test boots a second app
    // and goes on using this helper.
    static GuiPageColliseum& Arena() { return *GuiPageColliseum::Need(); }
    static GuiPageHeroSelection& Selection() { return *GuiPageHeroSelection::Need(); }

    /// Taps `slot` and, on the selection page it opens, the entry of hero `hero`.
    void Pick(GuiHeroColliseumEnemy& slot, int hero) {
        // The slot must be open already, with no empty slot before it; otherwise the tap leaves
        // the arena page in place and the next check fails.
        Click(slot.mSlot);
        ASSERT_EQ(GuiWindow::Instance->mCurPage, &Selection());
        Click(Selection().GetHeroes()[static_cast<std::size_t>(hero)]->mSlot);
        ASSERT_EQ(GuiWindow::Instance->mCurPage, &Arena());
    }
    // Fills from slot 0 to the right, the one order the page accepts. {0, 22} puts hero 0 in slot
    // 0 and hero 22 in slot 1.
    void PickEnemy(std::initializer_list<int> heroes) {
        int slot = 0;
        for (const int hero : heroes) {
            Pick(*Arena().mEnemyHeroes[static_cast<std::size_t>(slot++)], hero);
        }
    }
    /// Enters the enemy lineup and waits for the server's answer.
    void EnterEnemy(std::initializer_list<int> heroes) {
        PickEnemy(heroes);
        // Checked straight after the last tap, before any waiting, so the overlay must already be
        // up when the fifth pick returns. With fewer than five heroes nothing is asked and this
        // fails.
        EXPECT_TRUE(OverlayShows(kBusy)) << "the server is asked behind the busy overlay";
        ASSERT_TRUE(WaitUntil([this] { return !OverlayShown(); }, "the arena's answer"));
    }
    /// Enters and saves an own counter lineup.
    void SaveOwn(std::initializer_list<int> heroes) {
        Click(Arena().mPreAddOther);
        int slot = 0;
        for (const int hero : heroes) {
            Pick(*Arena().mOtherHeroes[static_cast<std::size_t>(slot++)], hero);
        }
        ASSERT_TRUE(Arena().mAddOther->isEnabled());
        // No wait follows: the shown counter and the stored value are updated by the tap itself,
        // without the server's answer.
        Click(Arena().mAddOther);
    }
    /// Asks the server again: the answer of the other donate-filter state is not cached.
    void AskAgainWithDonate() {
        // True means that donate items are included, contrary to the handler's name:
        // HideDonateItems() is false afterwards.
        Arena().OnHideDonateItems(true);
        ASSERT_TRUE(WaitUntil([this] { return !OverlayShown(); }, "the arena's answer"));
    }
    static bool Shown(const QWidget* widget) {
        // isVisibleTo looks at hiding up to the parent only, so the result does not depend on
        // whether the window or a farther ancestor is on screen. A null widget counts as not
        // shown.
        return widget && widget->isVisibleTo(widget->parentWidget());
    }
    static QString Text(const QLabel* label) { return label->text(); }
    /// The masks of the counter slots shown.
    static qint64 ShownCounter() {
        qint64 mask = 0;
        for (const auto& slot : Arena().mMyHeroes) {
            // mId of a slot is the hero's mask, not its number, and 0 when the slot is empty, so
            // empty slots add nothing.
            mask |= slot->mId;
        }
        return mask;
    }
    // The key ends in the enemy mask in decimal, such as t_31 for heroes 0 to 4. No value comes
    // back if nothing is stored for that enemy.
    static std::optional<QString> Stored(qint64 enemy) {
        return engine::Settings::Instance().GetString(OwnLineups::sOtherPrefName +
                                                      QString::number(enemy));
    }

    LobbydProcess mLobbyd;
};

TEST_F(ArenaAppTest, SlotsFillFromTheLeftAndPickedHeroesAreMarked) {
    OpenArena();
    GuiPageColliseum& arena = Arena();
    Click(arena.mEnemyHeroes[2]->mSlot);
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &arena) << "only the first empty slot is open";

    PickEnemy({0, 22});
    Click(arena.mEnemyHeroes[2]->mSlot);
    ASSERT_EQ(GuiWindow::Instance->mCurPage, &Selection());
    const auto& heroes = Selection().GetHeroes();
    EXPECT_TRUE(heroes[0]->mIsSelected);
    EXPECT_TRUE(heroes[22]->mIsSelected);
    EXPECT_FALSE(heroes[1]->mIsSelected);
    Click(heroes[0]->mSlot);
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &Selection()) << "a picked hero cannot be picked";
    Click(heroes[1]->mSlot);
    EXPECT_EQ(arena.mEnemyHeroes[2]->mId, HeroMask(1));
    EXPECT_FALSE(Shown(arena.mEnemyHeroes[3]->mDisabled)) << "the next slot opens";
    EXPECT_TRUE(Shown(arena.mEnemyHeroes[4]->mDisabled));

    // Picking an earlier slot again empties the ones after it.
    Pick(*arena.mEnemyHeroes[1], 5);
    EXPECT_EQ(arena.mEnemyHeroes[2]->mId, 0);
    EXPECT_TRUE(Shown(arena.mEnemyHeroes[3]->mDisabled));
    // Slots 0 and 1 remain, giving 1 + 32 = 33; the bits of heroes 22 and 1 went with the picks
    // that were replaced or emptied.
    EXPECT_EQ(arena.mEnemySelectedFlag, Lineup({0, 5}));
}

TEST_F(ArenaAppTest, AnEnemyWithoutCountersOpensTheEntryArea) {
    OpenArena();
    EnterEnemy({0, 1, 2, 3, 4});
    EXPECT_EQ(Arena().mEnemySelectedFlag, 31);
    EXPECT_TRUE(Shown(Arena().mOther));
    EXPECT_FALSE(Shown(Arena().mMyHeroesRoot));
    EXPECT_FALSE(Arena().mAddOther->isEnabled()) << "saved only once every slot is filled";
}

TEST_F(ArenaAppTest, ASavedLineupShowsFirstWithOneLikeAndReachesTheServer) {
    OpenArena();
    EnterEnemy({0, 1, 2, 3, 4});
    SaveOwn({5, 6, 7, 8, 9});
    EXPECT_EQ(ShownCounter(), kMine);
    EXPECT_EQ(Text(Arena().mLikeCount), QStringLiteral("1"));
    // Saving already counts as the like, so neither vote is offered on the lineup until a new
    // answer arrives.
    EXPECT_FALSE(Arena().mLike->isEnabled());
    EXPECT_FALSE(Arena().mDislike->isEnabled());
    EXPECT_FALSE(Shown(Arena().mOther));
    EXPECT_EQ(Stored(kEnemy), QString::number(kMine)) << "stored as t_31";

    // The server's answer holds the stored lineup: it comes first, with the server's counts.
    AskAgainWithDonate();
    ASSERT_FALSE(Arena().mTeams.Current().isEmpty());
    EXPECT_EQ(ShownCounter(), kMine);
    EXPECT_TRUE(Shown(Arena().mLikeCount));
    EXPECT_EQ(Text(Arena().mLikeCount), QStringLiteral("1"));
    EXPECT_EQ(Text(Arena().mDislikeCount), QStringLiteral("0"));
    EXPECT_TRUE(Arena().mLike->isEnabled()) << "a new answer is open to votes again";
}

TEST_F(ArenaAppTest, AStoredLineupTheServerLacksShowsWithoutCounts) {
    // The settings line puts 992 under t_31 before the boot, while the server's database knows no
    // counter for that enemy.
    OpenArena({.mSettingsLines = {QStringLiteral("t_31=%1").arg(kMine)}});
    EnterEnemy({0, 1, 2, 3, 4});
    ASSERT_EQ(Arena().mTeams.Current().size(), 1);
    EXPECT_EQ(ShownCounter(), kMine);
    EXPECT_FALSE(Shown(Arena().mLikeCount));
    EXPECT_FALSE(Shown(Arena().mDislikeCount));
    EXPECT_TRUE(Shown(Arena().mPreAddOther));
}

TEST_F(ArenaAppTest, ADislikeMovesTheLineupToTheEndAndForgetsIt) {
    OpenArena();
    EnterEnemy({0, 1, 2, 3, 4});
    SaveOwn({10, 11, 12, 13, 14});
    // Both saves use the key t_31, so the second replaces the first on the device. The server
    // keeps both, which is why its answer below has two lineups.
    SaveOwn({5, 6, 7, 8, 9});
    ASSERT_EQ(Stored(kEnemy), QString::number(kMine));
    AskAgainWithDonate();
    ASSERT_EQ(Arena().mTeams.Current().size(), 2);
    EXPECT_EQ(ShownCounter(), kMine);

    Click(Arena().mDislike);
    EXPECT_EQ(Arena().mTeams.Current().back().mTeam, kMine);
    EXPECT_EQ(ShownCounter(), kOther);
    EXPECT_FALSE(Stored(kEnemy));

    // On the server the vote moved: a new answer has the lineup behind the other, disliked once.
    ASSERT_TRUE(Korvana::sLobbyConnection->SendColliseumTeams(kEnemy, false));
    // The size alone would not do, since the list has two entries before the answer too. A dislike
    // on the device leaves mIsNotLiked unset, so the flag marks the server's new answer.
    ASSERT_TRUE(WaitUntil(
        [] {
            const QList<ColliseumTeam>& teams = Arena().mTeams.Current();
            return teams.size() == 2 && teams.back().mIsNotLiked;
        },
        "the new answer"));
    const QList<ColliseumTeam>& answer = Arena().mTeams.Current();
    EXPECT_EQ(answer.front().mTeam, kOther);
    EXPECT_EQ(answer.back().mTeam, kMine);
    // The dislike replaces the like that came with saving: 1 and 0 become 0 and 1, not 1 and 1.
    EXPECT_EQ(answer.back().mLikes, 0);
    EXPECT_EQ(answer.back().mDislikes, 1);
}

TEST_F(ArenaAppTest, EqualMasksSendNoVote) {
    OpenArena();
    // Remembers the log's length so that the search below covers just what is written from here
    // on.
    const qsizetype mark = mLobbyd.Log().size();
    EXPECT_FALSE(Korvana::sLobbyConnection->SendTeamsLike(kEnemy, kEnemy, false, true));
    EXPECT_TRUE(Korvana::sLobbyConnection->SendColliseumTeams(kEnemy, true));
    // Waiting for a later question's answer gives a wrongly sent vote time to reach the log.
    // Searching at once could pass while it was still on its way.
    ASSERT_TRUE(WaitUntil([this] { return Arena().mTeams.ShowCached(kEnemy); }, "the answer"));
    EXPECT_FALSE(mLobbyd.Log().mid(mark).contains(QStringLiteral("type 108")));
    EXPECT_FALSE(DialogOpen()) << "no BadData came back";
}

TEST_F(ArenaAppTest, TheDonateFilterWithAnIncompleteEnemyOnlySwitchesTheCache) {
    OpenArena();
    PickEnemy({0, 1, 2});
    // Opens the first slot again. With three heroes at the most the lineup stays incomplete, so
    // switching the filter has no enemy to ask about.
    Click(Arena().mEnemyHeroes[0]->mSlot);
    Click(Selection().GetHeroes()[0]->mSlot);
    Arena().OnHideDonateItems(true);
    EXPECT_FALSE(Arena().mTeams.HideDonateItems());
    EXPECT_FALSE(OverlayShown()) << "nothing is asked";
    EXPECT_FALSE(Arena().mIsEnemyComplete);
}

TEST_F(ArenaAppTest, OfflineNothingIsAskedAndVotesStayOnTheDevice) {
    OpenArena();
    // The page gets its connection through this function, so a null result makes it act as offline
    // although the login still stands.
    Arena().mConnection = [] { return nullptr; };
    PickEnemy({0, 1, 2, 3, 4});
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Shown(Arena().mOther)) << "nothing new is shown";
    // Opened by hand, because without an answer the page does not bring up the entry area itself.
    Arena().OnOtherShow();
    for (int slot = 0; slot < 5; ++slot) {
        Pick(*Arena().mOtherHeroes[static_cast<std::size_t>(slot)], 5 + slot);
    }
    Click(Arena().mAddOther);
    EXPECT_EQ(ShownCounter(), kMine);
    EXPECT_EQ(Stored(kEnemy), QString::number(kMine));
}

TEST_F(ArenaAppTest, TheEnemyLineupComesBackAfterARestartWithItsCounters) {
    OpenArena();
    EnterEnemy({0, 1, 2, 3, 4});
    SaveOwn({5, 6, 7, 8, 9});

    // The argument is evaluated first, so the old app is closed before the new one boots with the
    // options it hands over. The server keeps running and still has the saved lineup.
    OpenArena(App().CloseForRestart());
    EXPECT_EQ(Arena().mEnemySelectedFlag, kEnemy);
    for (std::size_t k = 0; k < Arena().mEnemyHeroes.size(); ++k) {
        // Heroes 0 to 4 were entered in ascending order, so slot k must hold hero k. mHero->mId is
        // the hero's number, unlike the slot's own mId, which is a mask.
        EXPECT_EQ(Arena().mEnemyHeroes[k]->mHero->mId, static_cast<int>(k));
    }
    ASSERT_TRUE(WaitUntil([this] { return !OverlayShown(); }, "the arena's answer"));
    EXPECT_EQ(ShownCounter(), kMine) << "the counters are asked for as the page opens";
}

TEST_F(ArenaAppTest, TheOwnLineupsAreListedAndOneCanBeDeletedAfterAQuestion) {
    OpenArena({.mSettingsLines = {QStringLiteral("t_31=%1").arg(kMine),
                                  QStringLiteral("t_992=%1").arg(kMine), QStringLiteral("t_7=x")}});
    GuiPageOwnLineups& page = *GuiPageOwnLineups::Need();
    Click(Arena().Object()->findChild<QWidget*>(QStringLiteral("MyLineupsButton")));
    ASSERT_EQ(GuiWindow::Instance->mCurPage, &page);
    // Searches anew on each call because deleting changes the rows, and takes direct children only
    // so that nothing nested inside a row is counted.
    const auto rows = [&page] {
        return page.mRows->findChildren<QWidget*>(QStringLiteral("OwnLineupRow"),
                                                  Qt::FindDirectChildrenOnly);
    };
    ASSERT_EQ(rows().size(), 2) << "the unreadable t_7 is no lineup";
    EXPECT_FALSE(Shown(page.mNothingSaved));
    // Five slots for the enemy and five for its counter.
    EXPECT_EQ(rows()[0]->findChildren<QWidget*>(QStringLiteral("ArenaSlot")).size(), 10);

    Click(rows()[0]->findChild<QWidget*>(QStringLiteral("OfferDelete")));
    ASSERT_TRUE(DialogShows(ArenaTexts::DeleteLineupQuestion));
    // Cancelling must leave both rows in place; the same button is then tapped again and
    // confirmed.
    Click(Dialog().mCancelButton);
    EXPECT_EQ(rows().size(), 2);
    Click(rows()[0]->findChild<QWidget*>(QStringLiteral("OfferDelete")));
    Click(Dialog().mOkButton);
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &page);
    ASSERT_EQ(rows().size(), 1);
    // The store is checked as well as the page, so the row is not merely hidden. All() skips t_7
    // too, which leaves one of the two readable lineups.
    EXPECT_EQ(OwnLineups::All().size(), 1u);
    Click(rows()[0]->findChild<QWidget*>(QStringLiteral("OfferDelete")));
    Click(Dialog().mOkButton);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(Shown(page.mNothingSaved));
    App().PressBack();
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &Arena());
}

} // namespace
} // namespace lobbytest
