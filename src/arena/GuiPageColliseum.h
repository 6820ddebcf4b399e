#pragma once
// The arena team finder: the player enters the enemy's arena lineup slot by slot (only the first
// empty slot is open), then pages through the counter lineups other players found against it,
// likes or dislikes one (once a record a run), and enters a counter of their own, which is stored
// on the device for that enemy and liked on the server. The answers stay cached for the run per
// enemy lineup and donate-filter state (ColliseumTeamList). Offline, nothing is asked and votes
// change only the list and the stored lineup.
// Ownership: its raw pointers name the hero selection page that the scene owns for the whole run;
// none is owned here.
#include "arena/ArenaTexts.h"
#include "arena/GuiHeroSelected.h"
#include "arena/model/ColliseumTeamList.h"
#include "engine/Singleton.h"
#include "gui/GuiPage.h"
#include "lobby/ColliseumPage.h"
#include "lobby/GuiPageFix.h"

#include <QAbstractButton>
#include <functional>
#include <memory>
#include <vector>

class ConnectionLobbyClient;
class GuiPageHeroSelection;

class GuiPageColliseum : public GuiPage,
                         public ColliseumPage,
                         public ColliseumSlotHost,
                         public Singleton<GuiPageColliseum> {
public:
    /// Words-table line of the page's title.
    static constexpr int kTitleText = ArenaTexts::Title;
    /// The busy overlay's words-table line while the server is asked.
    static constexpr int kBusyText = 11;

    using GuiPage::GuiPage;
    /// The lobby's answers stop coming here.
    ~GuiPageColliseum() override;

    /// The settings key the enemy lineup entered last is kept under between runs.
    static inline const QString sEnemyKey = QStringLiteral("Build_ArenaEnemy");

    /// Becomes the page the lobby's arena answers go to; the enemy lineup is kept with the build.
    void Init() override;
    /// A complete enemy lineup whose counters are not shown yet (one that came back with the
    /// build while offline) asks for them.
    void Select(GuiPage* _prevPage) override;
    QString GetTitleText() override;
    bool HasFixButton() override { return true; }
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
    /// The question whether to leave the app.
    void SelectPrevPage() override;

    void OnTeamsLoaded(qint64 enemy, QList<ColliseumTeam> teams) override;

    // The enemy lineup.
    /// Empties slot `slot` and those after it and asks for its hero, those before it excluded.
    void PreSelectEnemy(int slot) override;
    /// Slot `slot` got its hero: the next slot opens, or with the last the counters are shown.
    void OnEnemySelected(int slot) override;
    /// The counters of the complete enemy lineup: from the cache, else asked of the server.
    void ShowMyTeams();
    /// The counter at the index, its counts and buttons.
    void FillColliseumMy();

    // The player's own counter lineup.
    void OnOtherShow();
    void OnOtherClose();
    void PreSelectOther(int slot) override;
    void OnOtherSelected(int slot) override;
    void OnSaveOther();

    void OnPrev();
    void OnNext();
    void OnLike();
    void OnDislike();
    /// The donate filter's toggle, on when lineups with donate heroes are included.
    void OnHideDonateItems(bool _isOn);

    std::vector<std::unique_ptr<GuiHeroColliseumEnemy>> mEnemyHeroes;
    std::vector<std::unique_ptr<GuiHeroColliseumMy>> mMyHeroes;
    std::vector<std::unique_ptr<GuiHeroColliseumEnemy>> mOtherHeroes;
    QPointer<QWidget> mMyHeroesRoot;
    QPointer<QWidget> mPrevTeam;
    QPointer<QWidget> mNextTeam;
    QPointer<QWidget> mPreAddOther;
    QPointer<QWidget> mOther;
    QPointer<QAbstractButton> mAddOther;
    QPointer<QLabel> mLikeCount;
    QPointer<QLabel> mDislikeCount;
    QPointer<QAbstractButton> mLike;
    QPointer<QAbstractButton> mDislike;
    GuiPageHeroSelection* mHeroSelection = nullptr;

    /// The logged-in lobby connection, null while offline; set by the scene.
    std::function<ConnectionLobbyClient*()> mConnection;
    /// Shows (false) or hides (true) the busy overlay with a words-table line; set by the scene.
    std::function<void(bool, int)> mProcessInput;

    ColliseumTeamList mTeams;
    qint64 mEnemySelectedFlag = 0;
    qint64 mOtherSelectedFlag = 0;
    bool mIsEnemyComplete = false;
    std::shared_ptr<void> mKeptEnemy;

private:
    /// The enemy heroes as kept: their hero numbers in slot order, "3,17,22".
    QString EnemyText() const;
    /// Fills the enemy slots from a kept text, as picking the heroes one by one does; the walk
    /// stops at a number no hero has.
    void RestoreEnemy(const QString& kept);
    void ResetMyHeroes();
    void ResetOtherHeroes();
    /// The OR of the masks of the slots of `lineup` before `end`.
    template <class Slots> static qint64 MaskBefore(const Slots& lineup, int end);
    void SendTeamsLike(const std::optional<ColliseumTeam>& team, bool isLike);
};
