/*
 * Drives the arena page from entering the enemy to voting. A tap on a slot opens the hero
 * selection page with the earlier heroes' bits excluded; each pick opens the next slot, and the
 * last one leads to ShowMyTeams. That uses a cached list or asks the lobby, whose answer arrives
 * in OnTeamsLoaded. An empty list opens the form for an own counter; otherwise FillColliseumMy
 * draws the record at the index of mTeams. Paging and votes change mTeams first and redraw after,
 * since the widgets do not follow the list by themselves.
 */
#include "arena/GuiPageColliseum.h"

#include "arena/GuiPageHeroSelection.h"
#include "engine/KeptParts.h"
#include "engine/Widgets.h"
#include "gui/GuiWindow.h"
#include "lobby/ConnectionLobbyClient.h"
#include "localisation/LocalizeManager.h"
#include "planner/heroes/model/Hero.h"

GuiPageColliseum::~GuiPageColliseum() {
    // Cleared only while it still names this page, so a page registered later keeps getting the
    // answers.
    if (ConnectionLobbyClient::sColliseumPage == this) {
        ConnectionLobbyClient::sColliseumPage = nullptr;
    }
}

void GuiPageColliseum::Init() {
    Register(this);
    ConnectionLobbyClient::sColliseumPage = this;
    for (const auto& slot : mEnemyHeroes) {
        slot->Disable(true);
    }
    if (!mEnemyHeroes.empty()) {
        mEnemyHeroes.front()->Disable(false);
    }
    ResetMyHeroes();
    ResetOtherHeroes();
    engine::SetShown(mMyHeroesRoot, false);
    engine::SetShown(mPreAddOther, false);
    engine::SetShown(mOther, false);
    mKeptEnemy = engine::KeptParts::Add({sEnemyKey, [this] { return EnemyText(); },
                                         [this](const QString& kept) { RestoreEnemy(kept); }});
    GuiPage::Init();
}

void GuiPageColliseum::Select(GuiPage* _prevPage) {
    GuiPage::Select(_prevPage);
    // isHidden looks at the widget's own hidden state, so the test also works before the page is
    // on screen, where isVisible would be false for both areas. An absent area counts as hidden.
    const auto hidden = [](const QWidget* area) { return !area || area->isHidden(); };
    if (mIsEnemyComplete && hidden(mMyHeroesRoot) && hidden(mOther)) {
        ShowMyTeams();
    }
}

// Writes hero numbers rather than the lineup mask, because a bit does not name one hero: 6 and 70
// share bit 6. Empty slots are skipped.
QString GuiPageColliseum::EnemyText() const {
    QStringList heroes;
    for (const auto& slot : mEnemyHeroes) {
        if (slot->mHero) {
            heroes << QString::number(slot->mHero->mId);
        }
    }
    return heroes.join(u',');
}

void GuiPageColliseum::RestoreEnemy(const QString& kept) {
    const auto& roster = mHeroSelection->GetHeroes();
    std::size_t slot = 0;
    for (const QString& number : kept.split(u',')) {
        bool ok = false;
        const int id = number.trimmed().toInt(&ok);
        const auto hero = std::find_if(roster.begin(), roster.end(), [&](const auto& entry) {
            return ok && entry->mHero && entry->mHero->mId == id;
        });
        // Stopping instead of skipping leaves no gap between filled slots: for "3,999,22" with no
        // hero 999, hero 3 stays and 22 is dropped. An empty text also ends here, as its single
        // part is not a number.
        if (hero == roster.end() || slot == mEnemyHeroes.size()) {
            return;
        }
        mEnemyHeroes[slot++]->OnSelected((*hero)->mHero);
    }
}

QString GuiPageColliseum::GetTitleText() {
    return LocalizeManager::GetText(kTitleText);
}

void GuiPageColliseum::SelectPrevPage() {
    GuiWindow::Instance->AskToLeave();
}

// The slot at `end` is left out and an empty slot adds 0. With heroes 0 and 4 in the first two
// slots, end 2 gives 1 | 16 = 17 and end 1 gives 1.
template <class Slots> qint64 GuiPageColliseum::MaskBefore(const Slots& lineup, int end) {
    qint64 mask = 0;
    for (int i = 0; i < end && i < static_cast<int>(lineup.size()); ++i) {
        mask |= lineup[static_cast<std::size_t>(i)]->mId;
    }
    return mask;
}

void GuiPageColliseum::ResetMyHeroes() {
    for (const auto& slot : mMyHeroes) {
        slot->Reset();
    }
    engine::SetShown(mMyHeroesRoot, false);
    engine::SetShown(mPreAddOther, false);
    mTeams.ResetCurrent();
}

void GuiPageColliseum::ResetOtherHeroes() {
    for (std::size_t i = 0; i < mOtherHeroes.size(); ++i) {
        mOtherHeroes[i]->Disable(i > 0);
    }
}

void GuiPageColliseum::PreSelectEnemy(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    mEnemyHeroes[index]->Disable(false);
    for (std::size_t i = index + 1; i < mEnemyHeroes.size(); ++i) {
        mEnemyHeroes[i]->Disable(true);
    }
    GuiHeroColliseumEnemy* target = mEnemyHeroes[index].get();
    mHeroSelection->Select(
        this, [target](const Hero* hero) { target->OnSelected(hero); },
        MaskBefore(mEnemyHeroes, slot));
}

void GuiPageColliseum::OnEnemySelected(int slot) {
    mIsEnemyComplete = false;
    engine::SetShown(mOther, false);
    mEnemySelectedFlag = 0;
    const int last = static_cast<int>(mEnemyHeroes.size()) - 1;
    // Rebuilt from the slots on each pick, so a replaced hero leaves no bit behind; heroes 0 to 4
    // give 31.
    for (int i = 0; i <= slot; ++i) {
        mEnemySelectedFlag |= mEnemyHeroes[static_cast<std::size_t>(i)]->mId;
    }
    if (slot < last) {
        mEnemyHeroes[static_cast<std::size_t>(slot + 1)]->Disable(false);
        ResetMyHeroes();
        return;
    }
    ShowMyTeams();
}

void GuiPageColliseum::ShowMyTeams() {
    // Set before the offline return below, so that Select can ask again when the page is next
    // opened with a connection.
    mIsEnemyComplete = true;
    if (mTeams.ShowCached(mEnemySelectedFlag)) {
        // A cached empty list is an answer too: the server is not asked again and the entry form
        // opens.
        if (mTeams.Current().isEmpty()) {
            OnOtherShow();
        } else {
            FillColliseumMy();
        }
        return;
    }
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (!connection) {
        return;
    }
    // The overlay goes up only once there is a connection, because it comes down again in
    // OnTeamsLoaded.
    if (mProcessInput) {
        mProcessInput(false, kBusyText);
    }
    connection->SendColliseumTeams(mEnemySelectedFlag, mTeams.HideDonateItems());
}

void GuiPageColliseum::OnTeamsLoaded(qint64 enemy, QList<ColliseumTeam> teams) {
    mTeams.OnTeamsLoaded(enemy, std::move(teams));
    if (mProcessInput) {
        mProcessInput(true, kBusyText);
    }
    if (mTeams.Current().isEmpty()) {
        OnOtherShow();
    } else {
        FillColliseumMy();
    }
}

void GuiPageColliseum::FillColliseumMy() {
    if (mLike) {
        mLike->setEnabled(false);
    }
    if (mDislike) {
        mDislike->setEnabled(false);
    }
    // Shown brings the index into range, so it has to run before Index is read for the paging
    // buttons below.
    const ColliseumTeam* shown = mTeams.Shown();
    if (!shown) {
        engine::SetShown(mMyHeroesRoot, false);
        engine::SetShown(mPreAddOther, false);
        return;
    }
    const bool counts = shown->ShowsCounts();
    engine::SetShown(mLikeCount, counts);
    engine::SetShown(mDislikeCount, counts);
    if (counts) {
        mLikeCount->setText(QString::number(shown->mLikes));
        mDislikeCount->setText(QString::number(shown->mDislikes));
    }
    if (mLike) {
        mLike->setEnabled(shown->mIsNotLiked);
    }
    if (mDislike) {
        mDislike->setEnabled(shown->mIsNotLiked);
    }
    const std::vector<const Hero*> heroes = mHeroSelection->HeroesIn(shown->mTeam);
    for (std::size_t k = 0; k < mMyHeroes.size(); ++k) {
        if (k < heroes.size()) {
            mMyHeroes[k]->Init(heroes[k]);
        } else {
            mMyHeroes[k]->Reset();
        }
    }
    engine::SetShown(mMyHeroesRoot, true);
    engine::SetShown(mPreAddOther, true);
    engine::SetShown(mPrevTeam, mTeams.Index() > 0);
    engine::SetShown(mNextTeam, mTeams.Index() + 1 < mTeams.Current().size());
}

void GuiPageColliseum::OnOtherShow() {
    engine::SetShown(mMyHeroesRoot, false);
    engine::SetShown(mPreAddOther, false);
    ResetOtherHeroes();
    if (mAddOther) {
        mAddOther->setEnabled(false);
    }
    engine::SetShown(mOther, true);
}

void GuiPageColliseum::OnOtherClose() {
    // Without counters the hero row stays hidden, but mPreAddOther is shown either way.
    engine::SetShown(mMyHeroesRoot, !mTeams.Current().isEmpty());
    engine::SetShown(mPreAddOther, true);
    engine::SetShown(mOther, false);
}

void GuiPageColliseum::PreSelectOther(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    for (std::size_t i = index; i < mOtherHeroes.size(); ++i) {
        mOtherHeroes[i]->Reset();
    }
    GuiHeroColliseumEnemy* target = mOtherHeroes[index].get();
    mHeroSelection->Select(
        this, [target](const Hero* hero) { target->OnSelectedOther(hero); },
        MaskBefore(mOtherHeroes, slot));
}

void GuiPageColliseum::OnOtherSelected(int slot) {
    mOtherSelectedFlag = MaskBefore(mOtherHeroes, slot);
    const int last = static_cast<int>(mOtherHeroes.size()) - 1;
    if (slot < last) {
        const auto next = static_cast<std::size_t>(slot + 1);
        mOtherHeroes[next]->Disable(false);
        for (std::size_t i = next + 1; i < mOtherHeroes.size(); ++i) {
            mOtherHeroes[i]->Disable(true);
        }
        return;
    }
    // MaskBefore stops short of `slot`, so the last hero is added here: heroes 0 to 4 give 15 and
    // then 31.
    mOtherSelectedFlag |= mOtherHeroes[static_cast<std::size_t>(slot)]->mId;
    if (mAddOther) {
        mAddOther->setEnabled(true);
    }
}

void GuiPageColliseum::OnSaveOther() {
    // SaveOther puts the record at the front, so the redraw shows it. Offline the vote is dropped
    // while the saved lineup stays.
    SendTeamsLike(mTeams.SaveOther(mEnemySelectedFlag, mOtherSelectedFlag), true);
    FillColliseumMy();
    engine::SetShown(mOther, false);
    ResetOtherHeroes();
}

void GuiPageColliseum::OnPrev() {
    mTeams.Prev();
    FillColliseumMy();
}

void GuiPageColliseum::OnNext() {
    mTeams.Next();
    FillColliseumMy();
}

void GuiPageColliseum::OnLike() {
    const std::optional<ColliseumTeam> liked = mTeams.Like();
    if (liked) {
        FillColliseumMy();
    }
    SendTeamsLike(liked, true);
}

void GuiPageColliseum::OnDislike() {
    // The list moves the record to the end and the index to 0, so the redraw shows the new first
    // record while the returned copy still names the one voted on.
    const std::optional<ColliseumTeam> disliked = mTeams.Dislike();
    if (disliked) {
        FillColliseumMy();
    }
    SendTeamsLike(disliked, false);
}

void GuiPageColliseum::SendTeamsLike(const std::optional<ColliseumTeam>& team, bool isLike) {
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (team && connection) {
        connection->SendTeamsLike(team->mEnemy, team->mTeam, team->mIsDonate, isLike);
    }
}

void GuiPageColliseum::OnHideDonateItems(bool _isOn) {
    // SetDonateIncluded stands first because the filter must switch even while the enemy lineup is
    // incomplete. A complete one is then looked up in the other cache.
    if (mTeams.SetDonateIncluded(_isOn) && mIsEnemyComplete) {
        ShowMyTeams();
    }
}
