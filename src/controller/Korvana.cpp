/*
 * Runs the app from start to exit and keeps the totals panel in step with the player's build.
 * Awake must come before Start: it installs the static hooks through which pages, settings and
 * panels report back here. A change of the build arrives through OnPlannerChanged or OnCodeApply,
 * goes on to a recompute that fills mTotals, and ends in SetupProperties, which draws the rows
 * with any preview or pinned build beside them. mIsInit holds that path back until Start has
 * restored the kept build. The lobby callbacks set or clear sLobbyConnection, which Update reads
 * to time the market checks.
 */
#include "controller/Korvana.h"

#include "academy/talents/TalentPoints.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "exchange/GuiOfferRow.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageHelp.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiSound.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketNews.h"
#include "lobby/NetworkableConfig.h"
#include "localisation/LocalizeManager.h"
#include "localisation/LocalizedText.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "planner/BuildPreview.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/PlannerTexts.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/model/PropertyText.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "saves/CodeClipboard.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/PlannerCodes.h"
#include "saves/model/BundleText.h"
#include "shell/BuildSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <algorithm>

LobbyConnections::Attempts Korvana::sLobbyConnections;

namespace {
// The type of a row that stands for no property. It is no valid index, so the loops over the rows
// test for it before they use mType.
constexpr int kNoneProperty = Totals::kNone;
} // namespace

// Only joins the frame loop. The hooks wait for Awake, because the scene sets mGuiWindow and the
// other references after construction.
Korvana::Korvana() {
    engine::FrameLoop::Instance().Add(this);
}

Korvana::~Korvana() {
    // The hooks point at this controller: a later scene (tests, tools) must not reach it.
    GuiSound::SetClickHandler(nullptr);
    LocalizeManager::sOnLanguageLoaded = nullptr;
    GuiPageWithFilter::sOnPlannerChanged = nullptr;
    GuiPageWithFilter::sShowTotals = nullptr;
    BuildPreview::sShow = nullptr;
    BuildPreview::sClear = nullptr;
    ItemPropertyValuePrefab::sToolTipOf = nullptr;
    Pinned().mOnChanged = nullptr;
    GuiFilterPanel::sOnCommonParams = nullptr;
    GuiFilterPanel::sOptimise = {};
    GuiPageSaveAll::sOnCodeApply = nullptr;
    GuiPageSaveAll::sOnPin = nullptr;
    // The array is static, but the rows belong to mRows and die with this controller. Emptied, it
    // makes TotalsRow build new rows for a later controller instead of handing out dangling
    // pointers.
    sItemProperties.fill(nullptr);
    sLobbyConnection = nullptr;
    for (auto& slot : sLobbyConnections) {
        slot.reset();
    }
    ConnectionLobbyClient::ReleaseAll();
}

void Korvana::InstallHooks() {
    GuiSound::SetClickHandler([this] { OnButtonClick(); });
    LocalizeManager::sOnLanguageLoaded = [this](int index) { ShowLanguage(index); };
    // Only a level the player chose re-ranks the page; other causes of a level change are ignored
    // here. The listener handle is kept in mLevelListener for as long as the controller lives.
    mLevelListener = mPlayer.Listen([this](qint32, LevelChange why) {
        if (why != LevelChange::Chosen) {
            return;
        }
        if (GuiPageWithFilter* planner = mRegistry->PlannerOf(mGuiWindow->mCurPage)) {
            planner->OnLevelChanged();
        }
    });
    GuiPageWithFilter::sOnPlannerChanged = [this](GuiPageWithFilter& planner) {
        OnPlannerChanged(planner);
    };
    // Takes the totals of one planner in place of the sum. mTotals and mShownPlanners must change
    // together, since previews and shares are worked out for the planners in that set; a prefix
    // that matches no saved planner leaves the set empty. The old preview was made for other
    // totals, so it goes before the rows are drawn.
    GuiPageWithFilter::sShowTotals = [this](GuiPageWithFilter& planner, const Totals& totals) {
        mTotals = totals;
        const std::optional<SavedPlanner> kind = SavedPlannerOfPrefix(planner.GetSaveLoadPrefix());
        mShownPlanners = kind ? OnlyPlanner(*kind) : PlannerSet();
        ForgetPreview();
        SetupProperties();
    };
    BuildPreview::sShow = [this](const BuildChange& change, const QString& candidate) {
        ShowPreview(change, candidate);
    };
    BuildPreview::sClear = [this] { ClearPreview(); };
    ItemPropertyValuePrefab::sToolTipOf = [this](int property) { return SharesText(property); };
    // Pinning changes what the totals are compared with, not the build, so the rows are drawn
    // again without a recompute.
    Pinned().mOnChanged = [this] {
        mComparison.SetPinned(Pinned().Codes());
        SetupProperties();
    };
    GuiFilterPanel::sOnCommonParams = [this] { RecalcProperties(); };
    GuiFilterPanel::sOptimise = {[this] { OnOptimise(); }, [this] { OnTakeOptimised(); },
                                 [this] { OnDiscardOptimised(); }};
    GuiPageSaveAll::sOnCodeApply = [this](const BuildCodes& codes) { OnCodeApply(codes); };
    GuiPageSaveAll::sOnPin = [this](const BuildCodes& codes) { Pinned().Pin(codes); };
    // Undo and redo run through the same path as pasted codes, so they too cause a single
    // recompute.
    mHistory.mApply = [this](const BuildCodes& codes) { OnCodeApply(codes); };
    mHistory.mOnStepsChanged = [this] { ShowUndoState(); };
    mGuiWindow->mOnLeave = [this] { OnClose(); };
    mGuiWindow->mOnPageSelected = [this](GuiPage* page) {
        // The home page shows the common totals again when the switch had left them.
        if (page == mRegistry->Home() && !GuiFilterPanel::sCommonParams) {
            RecalcProperties();
        }
        if (page->ShowsTotals()) {
            mFilterPanel->ShowTotalsBeside();
        }
    };
}

// While OnCodeApply is at work the planners' reports are dropped: otherwise each planner would
// recompute and report to the history with the build only half applied. OnCodeApply does both
// itself at the end. Outside of that, the common-totals switch decides between the sum of all
// planners and the changed planner alone.
void Korvana::OnPlannerChanged(GuiPageWithFilter& planner) {
    if (mIsApplyingCodes) {
        return;
    }
    mHistory.OnChanged();
    if (GuiFilterPanel::sCommonParams) {
        RecalcProperties();
    } else {
        planner.RecalcPropertiesPrivate();
    }
}

void Korvana::Awake() {
    Register(this);
    InstallHooks();
    if (mVersion) {
        mVersion->setText(QString::number(NetworkableConfig::Version));
    }

    engine::Settings& settings = engine::Settings::Instance();
    // Missing, unreadable or not a number all mean "as on first run": sound on.
    mIsSoundOn = settings.GetInt(sSound).value_or(1) != 0;
    ShowSoundState();
    mAudioSource.SetEnabled(mIsSoundOn);

    // The setting holds a language id, while the button needs a position in the language list. An
    // id that is not in the list gives a negative index: the button then names entry 0 and the
    // English texts are loaded.
    const int wanted = settings.GetInt(sLanguage).value_or(engine::SystemLanguage());
    const int index = LocalizeManager::IndexOfLanguage(wanted);
    ShowLanguage(index >= 0 ? index : 0);
    LocalizeManager::LoadTextAssets(
        LocalizeManager::IndexOfLanguage(wanted) >= 0 ? wanted : LocalizeManager::kEnglish);
    // Stored after loading, so the setting holds the language the manager ended up with and not an
    // id it could not serve.
    StoreLanguage();
}

// The order matters: window and filter panel first, then the pages, then the kept build, and only
// then mIsInit. Until that flag is set, RecalcProperties and SetupProperties return at once, so
// nothing is totalled from pages that are half set up.
void Korvana::Start() {
    GameManager::Start();

    for (int i = 0; i < Totals::kCount; ++i) {
        sPropertyPercent[static_cast<std::size_t>(i)] = PropertyUnit(i);
    }

    GuiWindow::Instance = mGuiWindow;
    mGuiWindow->Init();
    mFilterPanel->Init();
    // By index: a page's Init may ask for a page left to its first use, which joins the list.
    const std::vector<GuiPage*>& pages = mRegistry->Pages();
    // The size is read again on each turn, so pages that join the list during the loop are
    // initialised too; a range-based loop could be left with invalid iterators when the list
    // grows.
    for (std::size_t k = 0; k < pages.size(); ++k) {
        pages[k]->Init();
    }
    // Set before the restore: pages built from here on are no longer reached by the loop above, so
    // OnPagesBuilt has to initialise them.
    mArePagesInitialised = true;
    // The player's build is back before anything shows, the lobby overlay included.
    mBuildKeeper.Restore(*mRegistry);
    if (mBackground) {
        mBackground->show();
    }
    mLoadingPanel->Show(11);
    mRegistry->Home()->SelectFromGui(nullptr);
    OnLobbyLoaded(26);
    // Must come before the recompute below, which would otherwise return without doing anything.
    mIsInit = true;
    // The kept build's totals, and its codes written as the planners write them.
    RecalcProperties();
    // Comes last, so the history starts from the restored build.
    mHistory.Reset(*mRegistry);
}

// Before the start has gone through its pages this does nothing, as the loop in Start reaches the
// new ones itself. Later, the pages are initialised first and get their kept parts back
// afterwards.
void Korvana::OnPagesBuilt(const std::vector<GuiPage*>& pages) {
    if (!mArePagesInitialised) {
        return;
    }
    for (GuiPage* page : pages) {
        page->Init();
    }
    mBuildKeeper.RestoreLateParts();
}

void Korvana::Update() {
    GameManager::Update();
    ConnectionLobbyClient::Update();
    if (engine::Input::Instance().TakeBackKey()) {
        mGuiWindow->OnClose();
    }
    // A request to hide the overlay is honoured once, on the next frame, and then cleared.
    if (mIsLoadingPanelHide) {
        mIsLoadingPanelHide = false;
        mLoadingPanel->Hide();
    }
    // mMarketTime is the clock value after which the next check is due, and 0 means none is
    // planned. After a login at 100 the first check goes out once the clock passes 100; sent at
    // 101, it sets the next to 161. If the connection is gone by then, the checks stop until
    // OnLoginComplete sets the time again.
    if (mMarketTime > 0 && mMarketTime < sSecondsRelative) {
        if (sLobbyConnection) {
            sLobbyConnection->SendCheckMarket();
            mMarketTime = sSecondsRelative + 60;
        } else {
            mMarketTime = 0;
        }
    }
}

void Korvana::StoreLanguage() {
    engine::Settings::Instance().SetInt(sLanguage, LocalizeManager::sLanguage);
}

// The new language is set first, because everything refreshed after it reads its texts from the
// manager. Calls before the end of Start, or for the language already in use, change nothing and
// store nothing.
void Korvana::OnLanguageChanged(int index) {
    if (!mIsInit || LocalizeManager::CheckCurrentLang(index)) {
        return;
    }
    LocalizeManager::SetCurrentLang(index);
    for (LocalizedText* text : LocalizedText::All()) {
        text->OnChangeLanguage();
    }
    mGuiWindow->OnLanguageChanged();
    // This page and the market page below may not exist yet, hence the null checks.
    if (GuiPageTranslate::Instance) {
        GuiPageTranslate::Instance->OnLanguageChanged();
    }
    mFilterPanel->OnLanguageChanged();
    if (GuiPageMarketBuyer::Instance) {
        GuiPageMarketBuyer::Instance->mRow->ShowAgain();
    }
    for (ItemPropertyValuePrefab* row : sItemProperties) {
        if (row && row->mType != kNoneProperty) {
            row->OnChangeLanguage();
        }
    }
    // The rows' figures in the new language's number forms, their preview and pinned marks and
    // the comparison's headings are composed texts.
    SetupProperties();
    StoreLanguage();
}

void Korvana::ShowLanguage(int index) {
    if (mLanguageButton && index >= 0 && index < LocalizeManager::kLanguageCount) {
        mLanguageButton->setText(LocalizeManager::sLanguageNames[static_cast<std::size_t>(index)]);
    }
}

// Serves all the switches without knowing which one was used: the one that differs from mIsSoundOn
// is the one the player moved. With sound on and two switches checked, unchecking one makes it
// differ, so the state turns to off and ShowSoundState unchecks the other. If none differs there
// is nothing to do.
void Korvana::OnSoundSwitch() {
    const bool changed =
        std::any_of(mSoundToggles.begin(), mSoundToggles.end(), [this](const auto& toggle) {
            return toggle && toggle->isChecked() != mIsSoundOn;
        });
    if (!changed) {
        return;
    }
    mIsSoundOn = !mIsSoundOn;
    ShowSoundState();
    mAudioSource.SetEnabled(mIsSoundOn);
    engine::Settings& settings = engine::Settings::Instance();
    settings.SetInt(sSound, mIsSoundOn ? 1 : 0);
    settings.Save();
}

void Korvana::ShowSoundState() {
    for (const QPointer<QAbstractButton>& toggle : mSoundToggles) {
        if (toggle) {
            // Without the blocker, setChecked would emit the switch's signal and could lead back
            // into OnSoundSwitch while the switches are being brought into line.
            const QSignalBlocker blocker(toggle);
            toggle->setChecked(mIsSoundOn);
        }
    }
}

void Korvana::ShowUndoState() {
    if (mUndoButton) {
        mUndoButton->setEnabled(mHistory.CanUndo());
    }
    if (mRedoButton) {
        mRedoButton->setEnabled(mHistory.CanRedo());
    }
}

// Leaving needs a yes: RealClose is only passed on as the action of the dialog.
void Korvana::OnClose() {
    GuiPageOkCancel::Need()->Confirm(
        mGuiWindow->mCurPage, 65, [this] { RealClose(); }, GuiPageOkCancel::kOkText, nullptr, 40);
}

void Korvana::RealClose() {
    // The kept build is written out before quitting, as in the other ways out of the app.
    mBuildKeeper.Flush();
    engine::Quit();
}

// Leaves without asking, for dialogs that have already had their answer. Unlike RealClose, it
// covers the window with the overlay and unselects the current page before it quits.
void Korvana::OnExit() {
    mBuildKeeper.Flush();
    mLoadingPanel->Show(11);
    mGuiWindow->UnselectCurPage();
    engine::Quit();
}

void Korvana::GotoPlayMarket() {
    engine::OpenUrl(BuildSettings::Current().mStoreUrl);
}

// The app does not quit here; the overlay stays up over the pages while the store address opens.
void Korvana::OnExitGotoPlayMarket() {
    mBuildKeeper.Flush();
    mLoadingPanel->Show(11);
    GotoPlayMarket();
}

void Korvana::OpenUrl(const QString& address) {
    engine::OpenUrl(address);
}

void Korvana::ProcessInput(bool _isProccess, int _textId) {
    if (_isProccess) {
        mLoadingPanel->Hide();
    } else {
        mLoadingPanel->Show(_textId);
    }
}

void Korvana::OnButtonClick() {
    mAudioSource.Play();
}

void Korvana::OnLobbyLoaded(int textId) {
    mLoadingPanel->Show(textId);
    // Cleared before the restart, so nothing sends through the old attempt while the new ones are
    // under way.
    sLobbyConnection = nullptr;
    mLobbyRules.Restart();
}

void Korvana::StayOffline() {
    sLobbyConnection = nullptr;
    mLobbyRules.Drop(0);
    mLobbyRules.Drop(1);
}

void Korvana::OnLoginComplete(ConnectionLobbyClient* c) {
    // Makes the first market check due as soon as the clock moves on.
    mMarketTime = sSecondsRelative;
    sUserInfo = c->mUserInfo;
    GuiPageHelpWardrobe::sUserId = sUserInfo.mUserId;
    sLobbyConnection = c;
    mLoadingPanel->Hide();
    // At a first login a page may already be open and is left alone; the common page is selected
    // only when there is none.
    if (!mGuiWindow->mCurPage) {
        mGuiWindow->SelectPageCommon();
    }
    // Asked at most once per run, so a reconnect does not bring the question back. Declining has
    // no action attached and the player goes on.
    if (mIsCheckVersion && sUserInfo.mServerVersion >= NetworkableConfig::NextCriticalVersion) {
        mIsCheckVersion = false;
        GuiPageOkCancel::Need()->Confirm(
            mGuiWindow->mCurPage, 15, [this] { GotoPlayMarket(); }, 16, nullptr, 40);
    }
}

// Here the old version cannot go on: one answer leads to the store and the other to OnExit, where
// the question after a login passes no second action.
void Korvana::OnUpdateRequired() {
    sLobbyConnection = nullptr;
    GuiPageOkCancel::Need()->Confirm(
        mGuiWindow->mCurPage, 15, [this] { OnExitGotoPlayMarket(); }, 16, [this] { OnExit(); }, 80);
}

void Korvana::OnNoConnection() {
    sLobbyConnection = nullptr;
    GuiPageOkCancel::Need()->Inform(
        mGuiWindow->mCurPage, 27, [this] { OnExit(); }, 80);
}

void Korvana::OnCheckMarket(qint32 newestStamp) {
    MarketNews::OnCheckMarket(sUserInfo, newestStamp);
}

void Korvana::OnServerError(int messageId) {
    // The page shown gets the first chance to explain the refusal in its own place; the general
    // message appears only when it does not.
    if (mGuiWindow->mCurPage && mGuiWindow->mCurPage->ExplainRefusal(messageId)) {
        return;
    }
    GuiPageOkCancel::Need()->Inform(mGuiWindow->mCurPage, messageId);
}

void Korvana::OnSave() {
    if (GuiPageSaveAll* saves = GuiPageSaveAll::Need()) {
        saves->SelectForSave(mGuiWindow->mCurPage);
    }
}

void Korvana::OnLoad() {
    if (GuiPageSaveAll* saves = GuiPageSaveAll::Need()) {
        saves->SelectForLoad(mGuiWindow->mCurPage);
    }
}

// The flag keeps the planners' own reports out while the codes go in one after another. One
// recompute follows for the whole build, and the history hears of one change, so a pasted or
// optimised build is a single step to undo.
void Korvana::OnCodeApply(const BuildCodes& codes) {
    mIsApplyingCodes = true;
    PlannerCodes::ApplyAll(*mRegistry, codes);
    mIsApplyingCodes = false;
    RecalcProperties();
    mHistory.OnChanged();
}

void Korvana::OnCopyCode() {
    CodeClipboard::CopyCode(*mRegistry, mGuiWindow->mCurPage);
}

void Korvana::OnPasteCode() {
    CodeClipboard::PasteCode(*mRegistry, mGuiWindow->mCurPage);
}

void Korvana::RecalcProperties() {
    if (!mIsInit) {
        return;
    }
    // The planners add to the totals they are given, so the sum has to start from empty.
    mTotals.Clear();
    for (GuiPageWithFilter* planner : mRegistry->Planners()) {
        planner->RecalcProperties(mTotals);
    }
    mShownPlanners = kEveryPlanner;
    // A preview shows a change of the build before it: the build changed, so it is gone.
    ForgetPreview();
    SetupProperties();
}

// Draws what mTotals and mComparison hold now and computes no totals of the build itself, so
// callers must have updated both. It first hides the rows that no longer belong, then shows the
// others in the order the comparison gave.
void Korvana::SetupProperties() {
    if (!mIsInit) {
        return;
    }
    const Filter filter = GuiFilterPanel::CurrentFilter();
    const std::vector<TotalsTableRow> shown =
        mComparison.Rows(mTotals, mShownPlanners, Pinned().OnlyDifferences());
    // A row shown again is not hidden first: every hide and show lays the whole list out again.
    std::array<bool, Totals::kCount> stays{};
    for (const TotalsTableRow& row : shown) {
        stays[static_cast<std::size_t>(row.mProperty)] = true;
    }
    for (ItemPropertyValuePrefab* row : sItemProperties) {
        if (row && row->mType != kNoneProperty && !stays[static_cast<std::size_t>(row->mType)]) {
            row->Clear();
        }
    }
    engine::SetShown(mItemPropertiesHint, shown.empty());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        ItemPropertyValuePrefab* row = TotalsRow(shown[k].mProperty);
        row->Show(shown[k], filter.Contains(row->mType));
        // Moves each row to its rank in the list. If the properties shown are 7, 2 and 5, their
        // rows take places 0, 1 and 2, whatever order they were made in.
        engine::SetSiblingIndex(row->Object(), static_cast<int>(k));
    }
    ShowComparisonParts();
}

ItemPropertyValuePrefab* Korvana::TotalsRow(int property) {
    // A reference to the slot, so that the assignment below also fills sItemProperties. mRows owns
    // the row; when that vector grows it moves the owning pointers and not the rows, so the plain
    // pointers in the slots stay valid.
    ItemPropertyValuePrefab*& row = sItemProperties[static_cast<std::size_t>(property)];
    if (!row) {
        mRows.push_back(mItemPropertiesPrefab(mItemPropertiesRoot));
        row = mRows.back().get();
        row->SetType(property);
        row->Object()->hide();
    }
    return row;
}

void Korvana::ShowComparisonParts() {
    const ComparisonParts& parts = mComparisonParts;
    const bool pinned = mComparison.IsPinned();
    engine::SetShown(parts.mPinButtons, !pinned);
    engine::SetShown(parts.mPinnedControls, pinned);
    engine::SetShown(parts.mPinnedHeading, pinned);
    if (parts.mOnlyDifferences) {
        // Setting the box from code must not count as the player using the switch.
        const QSignalBlocker blocker(parts.mOnlyDifferences);
        parts.mOnlyDifferences->setChecked(Pinned().OnlyDifferences());
    }
    const bool previewing = mComparison.Preview().has_value();
    engine::SetShown(parts.mPreviewHeading, previewing);
    if (previewing && parts.mPreviewHeading) {
        LocalizeManager::FixArabic(
            parts.mPreviewHeading,
            LocalizeManager::GetText(PlannerTexts::PreviewHeading, mComparison.PreviewCandidate()));
    }
}

BuildCodes Korvana::CurrentCodes() const {
    return PlannerCodes::CurrentAll(*mRegistry);
}

// Limited to mShownPlanners, so the preview and the totals beside it cover the same planners.
Totals Korvana::PreviewTotals(const BuildChange& change) {
    return mComparison.PreviewTotals(CurrentCodes(), change, mShownPlanners);
}

void Korvana::ShowPreview(const BuildChange& change, const QString& candidate) {
    if (!mIsInit) {
        return;
    }
    const Totals preview = PreviewTotals(change);
    // Also drops an optimiser result, so OnTakeOptimised cannot apply a build that is no longer
    // the one previewed.
    ForgetPreview();
    mComparison.SetPreview(preview, candidate);
    SetupProperties();
}

void Korvana::ClearPreview() {
    // Without a preview the rows are left as they are. An optimiser result that found no build has
    // no preview, so it stays in the result bar through this call.
    if (mComparison.Preview()) {
        ForgetPreview();
        SetupProperties();
    }
}

// Changes the state only; the callers draw the rows afterwards with SetupProperties.
void Korvana::ForgetPreview() {
    mComparison.ClearPreview();
    if (mOptimised) {
        mOptimised.reset();
        mFilterPanel->mResultBar.Hide();
    }
}

BuildGoals Korvana::OptimiseGoals() const {
    BuildGoals goals;
    goals.mFilter = GuiFilterPanel::CurrentFilter();
    goals.mMinimums = GuiFilterPanel::CurrentMinimums();
    goals.mPlayerLevel = mPlayer.Level();
    goals.mTalentPoints = TalentPointsLimit();
    goals.mWardrobeQuality = GuiPageWardrobe::sGlobalQuality;
    goals.mHeroesQuality = GuiPageHeroes::sGlobalQuality;
    // Unreadable or out of reason: the default; the search holds the main thread all along.
    constexpr int kDefaultMs = 1000;
    constexpr int kLongestMs = 60000;
    int limitMs = engine::Settings::Instance().GetInt(sOptimiseTimeLimitKey).value_or(kDefaultMs);
    // A setting of 2500 gives 2.5 seconds, while 0, -5 or 90000 fall back to 1000 and give 1
    // second.
    if (limitMs <= 0 || limitMs > kLongestMs) {
        limitMs = kDefaultMs;
    }
    goals.mTimeLimitSeconds = limitMs / 1000.0;
    return goals;
}

void Korvana::OnOptimise() {
    if (!mIsInit) {
        return;
    }
    // The result is previewed against every planner's totals of the build as it is now.
    RecalcProperties();
    OptimizeResultBar& bar = mFilterPanel->mResultBar;
    bar.ShowBusy();
    // The search blocks the main thread, so the wait cursor is set before it. Override cursors
    // stack, so each one set needs its restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    OptimizeResult result = mComparison.Optimize(CurrentCodes(), OptimiseGoals());
    QGuiApplication::restoreOverrideCursor();
    // When no build was found there are no totals to preview, and only the result bar reports it.
    if (result.mStatus != OptimizeStatus::NoBuild) {
        mComparison.SetPreview(result.mTotals,
                               LocalizeManager::GetText(PlannerTexts::OptimisedBuild));
    }
    bar.Show(result);
    // Moved last, because the preview and the bar read the result first. From here on
    // ForgetPreview ends both together.
    mOptimised = std::move(result);
    SetupProperties();
}

// The codes are copied out because OnCodeApply leads to ForgetPreview, which resets mOptimised; a
// reference into it would dangle before the apply is over. With no build to take, the call just
// closes the result.
void Korvana::OnTakeOptimised() {
    if (mOptimised && mOptimised->mStatus != OptimizeStatus::NoBuild) {
        // The apply's recompute ends the preview and the result with it.
        const BuildCodes codes = mOptimised->mCodes;
        OnCodeApply(codes);
    } else {
        OnDiscardOptimised();
    }
}

void Korvana::OnDiscardOptimised() {
    ForgetPreview();
    // ForgetPreview hides the bar only when a result is held, so it is hidden here for the other
    // case.
    mFilterPanel->mResultBar.Hide();
    SetupProperties();
}

void Korvana::OnPinBuild() {
    Pinned().Pin(CurrentCodes());
}

// The clipboard can hold any text. Only one that reads as a build is pinned; otherwise the earlier
// pin stays and a message is shown.
void Korvana::OnPinCopiedBuild() {
    if (const std::optional<BuildCodes> codes =
            BundleText::Read(QGuiApplication::clipboard()->text())) {
        Pinned().Pin(*codes);
    } else {
        GuiPageOkCancel::Need()->Inform(mGuiWindow->mCurPage, PlannerTexts::NoBuildToPin);
    }
}

std::vector<std::pair<SavedPlanner, double>> Korvana::SharesOf(int property) {
    std::vector<std::pair<SavedPlanner, double>> shares;
    for (const auto& [planner, share] : mComparison.SharesOf(CurrentCodes(), mShownPlanners)) {
        // Only a share of exactly 0 is left out; a negative one would still be listed.
        if (share.Value(property) != 0.0) {
            shares.emplace_back(planner, share.Value(property));
        }
    }
    return shares;
}

// Builds one line for the name and one per share. A planner whose page is not found keeps its
// line, with an empty title before the colon.
QString Korvana::SharesText(int property) {
    QStringList lines{LocalizeManager::GetItemProperty(property)};
    for (const auto& [planner, value] : SharesOf(property)) {
        GuiPageWithFilter* page = PlannerCodes::Find(*mRegistry, planner);
        lines.push_back(
            LocalizeManager::Compose({page ? page->GetTitleText() : QString(), QStringLiteral(": "),
                                      FormatPropertyValue(property, value)}));
    }
    return lines.join(u'\n');
}
