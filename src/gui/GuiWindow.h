#pragma once
// The window frame around the page shown now: title bar, help and close buttons, the left panel of
// page toggles, correction and translation buttons, the save/load panel and the totals panel. It
// knows the current page and routes close, help and back to it. Main thread only.
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <vector>

class GuiPage;
class GuiPageButtonHelper;

class GuiWindow {
public:
    static inline GuiWindow* Instance = nullptr;

    ~GuiWindow();
    void Init();
    /// A left-panel toggle changed: when it is on, opens its page (with the click sound).
    void OnSelectPageFromGui(GuiPageButtonHelper* _pageHelper);
    void LeftPanelShow(bool _show);
    /// Goes to the home page (the wardrobe).
    void SelectPageCommon();
    void SelectPage(GuiPage* _nextPage);
    void OnPageSelected(GuiPage* _curPage);
    void OnPageUnSelected(GuiPage* _curPage);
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
    /// The left-panel toggles; the one of the shown page is kept on.
    std::vector<GuiPageButtonHelper*> mPageButtons;

    GuiPage* mCurPage = nullptr;

private:
    void RefreshTitle();
    void SyncPageButtons();
};
