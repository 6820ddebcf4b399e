#pragma once
// The window frame around the page shown now: title bar, help and close buttons, the left panel of
// page toggles, correction and translation buttons, the save/load panel and the totals panel. It
// knows the current page and routes close, help and back to it. While the left panel is hidden (the
// filter panel takes its place) a narrow rail stands in for it, so every page, save and load, the
// sound and the language stay one click away. Main thread only.
// Ownership: its raw pointers name pages and panels that the scene owns for the whole run; none is
// owned here.
#include "engine/Singleton.h"
#include "gui/GuiDrawer.h"
#include "gui/GuiPageHost.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class GuiFilterHost;
class GuiLoadingPanel;
class GuiPage;
class GuiPageButtonHelper;

class GuiWindow : public GuiPageHost, public Singleton<GuiWindow> {
public:
    void Init();
    /// A left-panel toggle changed: when it is on, opens its page (with the click sound).
    void OnSelectPageFromGui(GuiPageButtonHelper* _pageHelper);
    /// Shows or hides the left panel; the rail shows exactly while the panel is hidden.
    void LeftPanelShow(bool _show);
    /// Goes to the home page (the wardrobe).
    void SelectPageCommon() override;
    /// Asks whether to leave the app (the home page's back).
    void AskToLeave();
    void SelectPage(GuiPage* _nextPage);
    void OnPageShowing(GuiPage* page) override;
    void OnPageSelected(GuiPage* _curPage) override;
    void OnPageUnSelected(GuiPage* _curPage) override;
    void OnLanguageChanged();
    void OnTitleChanged();
    void UnselectCurPage();
    /// The close button and the back key: the current page goes back.
    void OnClose();
    /// The help button: opens the current page's help page over it.
    void OnHelp();
    void Hide();

    // Scene objects, set by the scene.
    QPointer<QWidget> mObject;
    QPointer<QWidget> mHelp;
    QPointer<QWidget> mClose;
    QPointer<QWidget> mTitle;
    QPointer<QLabel> mTitleText;
    QPointer<QWidget> mLeftPanel;
    QPointer<QWidget> mFixButton;
    QPointer<QWidget> mTranslateButton;
    QPointer<QWidget> mSaveLoadPanel;
    /// The whole window, laid out right to left while Arabic is loaded: the rail, the left panel,
    /// the top bar, the pages, the panels, the dialogs and the busy overlay mirror together.
    QPointer<QWidget> mMirroredForArabic;
    /// The copy and paste buttons of the shown planner's code; shown with the save/load panel.
    QPointer<QWidget> mCodeButtons;
    /// The rail that stands in for the left panel, and its save and load buttons.
    QPointer<QWidget> mLeftRail;
    QPointer<QWidget> mRailSaveLoad;
    /// On a phone's screen, the drawer the left panel opens in over the page; the rail then
    /// stands beside every page, and the drawer is put away whenever a page is chosen.
    QPointer<GuiDrawer> mLeftDrawer;
    /// The left-panel toggles; the one of the shown page is kept on.
    std::vector<GuiPageButtonHelper*> mPageButtons;
    GuiPage* mHomePage = nullptr;
    GuiFilterHost* mFilterPanel = nullptr;
    GuiLoadingPanel* mLoadingPanel = nullptr;
    /// Puts a page's object into the page area the first time it shows (the scene builds pages
    /// outside the window, so those not shown yet are never laid out, styled or painted).
    std::function<void(QWidget* pageObject)> mPlacePage;

    // Set by the controller.
    /// Runs after every page selection (the frame has been set up for `page`).
    std::function<void(GuiPage* page)> mOnPageSelected;
    /// Asks whether to leave the app.
    std::function<void()> mOnLeave;

    GuiPage* mCurPage = nullptr;

private:
    void RefreshTitle();
    /// Lays the mirrored parts out in the loaded language's direction.
    void ApplyTextDirection();
    /// The toggles of the shown page are on, every other toggle off.
    void SyncPageButtons();
};
