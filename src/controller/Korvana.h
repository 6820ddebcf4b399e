#pragma once
// The app controller: reads the stored settings, loads the texts, builds the totals rows,
// initialises every page, opens the home page and starts the lobby; once per frame it advances the
// clocks, turns the back key into a close of the current page and hides the busy overlay on
// request; and it carries out the app-wide actions widgets are bound to (language, sound, level,
// leave, exit, busy overlay, click sound, addresses). One instance, created by the scene; main
// thread only.
#include "controller/TotalsComparison.h"
#include "engine/ClickSound.h"
#include "engine/Singleton.h"
#include "engine/Widgets.h"
#include "lobby/LobbyConnections.h"
#include "lobby/LobbySession.h"
#include "lobby/UserInfoClient.h"
#include "planner/BuildKeeper.h"
#include "planner/BuildTotals.h"
#include "planner/model/Totals.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/Jewel.h"
#include "saves/BuildHistory.h"
#include "saves/model/SavedPlanners.h"
#include "shell/GameManager.h"
#include "shell/Player.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ConnectionLobbyClient;
class GuiFilterPanel;
class GuiLoadingPanel;
class GuiPage;
class GuiPageWithFilter;
class GuiWindow;
class ItemPropertyValuePrefab;
class PageRegistry;

/// The totals rows, one per bonus property (index = property).
using PropertyRows = std::array<ItemPropertyValuePrefab*, Totals::kCount>;

class Korvana : public GameManager,
                public LobbyEvents,
                public LobbySession,
                public BuildTotals,
                public Singleton<Korvana> {
public:
    /// The player level (the player is `mPlayer`; it changes through Player::SetLevel).
    static qint32 sLevel() { return Player::Current().Level(); }
    static inline QString sSessionHash;
    static inline UserInfoClient sUserInfo;
    /// The totals rows made so far (TotalsRow); nullptr for a property never shown.
    static inline PropertyRows sItemProperties{};
    /// Talent points available at player level n.
    static inline const std::array<qint32, Player::kMaxLevel + 1>& sLevelPoints =
        Player::sLevelPoints;
    /// Unit suffix behind each property's value: "%" or empty for the 20 flat properties.
    static inline std::array<QString, Totals::kCount> sPropertyPercent;
    static constexpr qint32 sQualityCountEquipment = Item::sQualityCount;
    static constexpr qint32 sQualityCountJewel = Jewel::sQualityCount;
    static inline const QString sLanguage = QStringLiteral("Language");
    static inline const QString sSound = QStringLiteral("Sound");
    /// The two lobby connection attempts (index = attempt id); owned here until dropped.
    static LobbyConnections::Attempts sLobbyConnections;
    /// The attempt that completed the login; empty while offline.
    static inline ConnectionLobbyClient* sLobbyConnection = nullptr;

    /// Builds one totals row under `parent`.
    using PropertyRowTemplate = std::function<std::unique_ptr<ItemPropertyValuePrefab>(QWidget*)>;

    /// Registers the controller with the frame loop; the scene then sets the references below and
    /// calls Awake().
    Korvana();
    ~Korvana() override;

    /// Creation steps: settings read, language chosen, texts loaded.
    void Awake();
    /// First-frame steps: rows built, pages initialised, the home page opened, the lobby started.
    void Start() override;
    /// Per-frame steps.
    void Update() override;
    /// The scene built `pages` on their first use: once the start has initialised its pages,
    /// they are initialised and their kept parts put back as the start's were.
    void OnPagesBuilt(const std::vector<GuiPage*>& pages);

    void OnLanguageChanged(int index);
    /// The language button names the language at `index` of the list.
    void ShowLanguage(int index);
    /// A sound switch changed: sound follows it, every switch shows it, and it is stored.
    void OnSoundSwitch();
    /// Asks whether to leave the app.
    void OnClose();
    void RealClose();
    void OnExit();
    void GotoPlayMarket();
    void OnExitGotoPlayMarket();
    void OpenUrl(const QString& address);
    /// true hides the busy overlay; false shows it with words entry `_textId`.
    void ProcessInput(bool _isProccess, int _textId) override;
    ConnectionLobbyClient* Connection() const override { return sLobbyConnection; }
    UserInfoClient& UserInfo() override { return sUserInfo; }
    void OnButtonClick();
    /// (Re)starts the lobby connections under the busy overlay with words entry `textId`.
    void OnLobbyLoaded(int textId);
    /// Drops both lobby attempts without a word to the user and stays offline: the review shots
    /// show the pages without a lobby, and an attempt's timeout must not open its dialog over them.
    void StayOffline();

    // What the lobby tells the app (the connection rules are LobbyConnections').
    const UserInfoClient& StoredUser() const override { return sUserInfo; }
    QString StoredToken() const override { return sSessionHash; }
    void OnLoginToken(const QString& token) override { sSessionHash = token; }
    void OnLoginComplete(ConnectionLobbyClient* client) override;
    void OnUpdateRequired() override;
    void OnNoConnection() override;
    void OnConnectionLost() override { OnLobbyLoaded(26); }
    void OnCheckMarket(qint32 newestStamp) override;
    void OnServerError(int messageId) override;

    /// The frame's save and load buttons: the slot page with the slots of the planner shown now.
    void OnSave();
    void OnLoad();
    /// Applies each code of `codes` to its planner, in the order wardrobe, talents, heroes,
    /// academy, familiars, then recomputes the totals once.
    void OnCodeApply(const BuildCodes& codes);
    /// The frame's undo and redo of the build (buttons and Ctrl+Z, Ctrl+Shift+Z).
    void OnUndo() { mHistory.Undo(); }
    void OnRedo() { mHistory.Redo(); }
    /// The frame's copy and paste buttons: the shown planner's code through the clipboard.
    void OnCopyCode();
    void OnPasteCode();

    /// The all-planner recompute of the totals.
    void RecalcProperties();
    const Totals& LastTotals() const override { return mTotals; }
    const Totals& RecomputedTotals() override {
        RecalcProperties();
        return mTotals;
    }
    /// Shows the rows of `mTotals` above zero, largest first, filtered ones in bold, with the
    /// preview and the pinned build beside them (TotalsComparison).
    void SetupProperties();
    /// The totals row of `property` (a valid property), made hidden the first time it is asked
    /// for after the start: most properties never have a total, and their rows are never made.
    ItemPropertyValuePrefab* TotalsRow(int property);

    /// Every planner's code as it is now (the build a preview copies and "Pin this build" pins).
    BuildCodes CurrentCodes() const;
    /// The totals the panel would show with `change` taken; the build does not change.
    Totals PreviewTotals(const BuildChange& change);
    /// Shows PreviewTotals(change) beside the totals, headed by `candidate`.
    void ShowPreview(const BuildChange& change, const QString& candidate);
    void ClearPreview();
    /// The filter panel's "Optimise build": the optimiser, on the copy of the build, for the
    /// filter, its minimums, the player level and the planners' locks, within the time limit
    /// setting; its build is previewed beside the totals and the panel's result bar tells how it
    /// stands, until it is taken or discarded or the build changes.
    void OnOptimise();
    /// Applies the optimised build's codes (one step to undo) and ends the preview.
    void OnTakeOptimised();
    void OnDiscardOptimised();
    /// The optimiser's result while its build is previewed.
    const std::optional<OptimizeResult>& Optimised() const { return mOptimised; }
    /// What OnOptimise asks the optimiser for.
    BuildGoals OptimiseGoals() const;
    /// The optimiser's time limit in milliseconds (default 1000).
    static inline const QString sOptimiseTimeLimitKey = QStringLiteral("OptimiseTimeLimitMs");
    /// The preview and the pinned build the panel shows.
    const TotalsComparison& Comparison() const { return mComparison; }
    /// The pinned build the totals are compared with (kept with the build).
    PinnedBuild& Pinned() { return mBuildKeeper.mPinned; }
    /// The totals panel's pin buttons: the current build, or the build text on the clipboard (a
    /// message says so when it holds none).
    void OnPinBuild();
    void OnPinCopiedBuild();
    /// Each planner's share of the total of `property` in the totals shown, the planners that
    /// add nothing left out.
    std::vector<std::pair<SavedPlanner, double>> SharesOf(int property);
    /// A total row's tooltip: the property's name and each contributing planner's share.
    QString SharesText(int property);

    /// The app's player: every page reads its level through Player::Current().
    Player mPlayer;

    // Scene references, set by the scene before Awake().
    GuiWindow* mGuiWindow = nullptr;
    GuiFilterPanel* mFilterPanel = nullptr;
    const PageRegistry* mRegistry = nullptr;
    GuiLoadingPanel* mLoadingPanel = nullptr;
    /// The left panel's language button, showing the loaded language's name.
    QPointer<QAbstractButton> mLanguageButton;
    QPointer<QWidget> mItemPropertiesRoot;
    /// Says what to do while no total is above zero.
    QPointer<QWidget> mItemPropertiesHint;
    PropertyRowTemplate mItemPropertiesPrefab;
    /// The totals panel's heading of a preview, the pinned column's heading, the pin buttons
    /// (shown while nothing is pinned), the controls of a pinned build and its switch.
    struct ComparisonParts {
        QPointer<QLabel> mPreviewHeading;
        QPointer<QWidget> mPinnedHeading;
        QPointer<QWidget> mPinButtons;
        QPointer<QWidget> mPinnedControls;
        QPointer<QCheckBox> mOnlyDifferences;
    };
    ComparisonParts mComparisonParts;
    QPointer<QLabel> mVersion;
    QPointer<QWidget> mBackground;
    /// The sound switches (the left panel's and the rail's); each shows the one state.
    std::vector<QPointer<QAbstractButton>> mSoundToggles;
    /// Usable while there is a step to undo or redo.
    QPointer<QWidget> mUndoButton;
    QPointer<QWidget> mRedoButton;

    /// The click sound and its player; enabled only while sound is on.
    engine::ClickSound mAudioSource;
    /// The totals of the last recompute.
    Totals mTotals;
    /// The player's build, kept in the settings store between runs.
    BuildKeeper mBuildKeeper;
    /// The steps of the build that can be undone and redone.
    BuildHistory mHistory;
    bool mIsLoadingPanelHide = false;
    /// The start has initialised the pages it found.
    bool mArePagesInitialised = false;
    bool mIsInit = false;
    bool mIsSoundOn = true;
    bool mIsCheckVersion = true;
    qint32 mMarketTime = 0;
    /// True while OnCodeApply applies codes: the planners' own recomputes wait for its one.
    bool mIsApplyingCodes = false;

private:
    void StoreLanguage();
    void ShowSoundState();
    void ShowUndoState();
    /// Wires the lower layers' events to the controller's actions.
    void InstallHooks();
    /// The totals panel's heading, pin buttons and switch as the comparison now is.
    void ShowComparisonParts();
    /// The recompute after a change of `planner`.
    void OnPlannerChanged(GuiPageWithFilter& planner);
    /// The preview ends (the optimiser's result with it).
    void ForgetPreview();
    /// The planners whose bonuses the shown totals hold (one page's while the common-totals switch
    /// is off).
    PlannerSet mShownPlanners = kEveryPlanner;
    TotalsComparison mComparison;
    std::optional<OptimizeResult> mOptimised;
    std::vector<std::unique_ptr<ItemPropertyValuePrefab>> mRows;
    /// Re-ranks the planner shown when the player chooses another level.
    std::shared_ptr<void> mLevelListener;
    LobbyConnections mLobbyRules{sLobbyConnections, *this};
};
