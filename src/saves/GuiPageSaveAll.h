#pragma once
// The Builds page: the saved builds of one planner, or the load-all bundles that hold every
// planner's code at once, listed for saving (every used slot to overwrite and one free slot) or
// for loading (every used slot). Saving stores the name as typed, the current code and the time and
// writes the settings store out at once; loading applies the stored code, or a bundle's codes to
// every planner with one recompute; a used slot can be renamed and deleted (after a question).
// The same tabs wherever it opens: saving or loading, and each built planner or all of them; it
// opens on the planner it was opened over, if any. The whole build can also be copied to the
// clipboard as text and pasted back. Opened by the frame's Save and Load buttons and its
// left-panel toggle. Main thread only.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"
#include "saves/GuiSaveHelper.h"
#include "saves/model/SaveSlots.h"
#include "saves/model/SavedPlanners.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class GuiPageWithFilter;
class PageRegistry;

class GuiPageSaveAll : public GuiPage, public Singleton<GuiPageSaveAll> {
public:
    /// Slots per list: per planner and of the load-all bundles.
    static constexpr int kSlotCount = 10;
    /// Which slots the page lists.
    enum class SlotList { Save, Load, SaveAll, LoadAll };

    /// Applies a bundle's codes to every planner, then recomputes the totals once; set by the
    /// controller.
    static inline std::function<void(const BuildCodes&)> sOnCodeApply;
    /// Pins a bundle's codes for the totals to compare with; set by the controller.
    static inline std::function<void(const BuildCodes&)> sOnPin;

    using GuiPage::GuiPage;

    void Init() override;
    /// From the left panel: the load-all bundles, over any page.
    void SelectFromGui(GuiPage* _prevPage) override;

    /// The save list of `_prevPage`'s planner; nothing happens for a page without save slots (the
    /// frame's Save and Load buttons show on a planner only).
    void SelectForSave(GuiPage* _prevPage);
    /// The load list of `_prevPage`'s planner; nothing happens for a page without save slots.
    void SelectForLoad(GuiPage* _prevPage);
    /// The load-all bundles, over any page; the planner tabs start on `_prevPage`'s planner.
    void SelectForLoadAll(GuiPage* _prevPage);
    /// The bundles for saving every planner's code at once, over any page.
    void SelectForSaveAll(GuiPage* _prevPage);

    /// A row's Save button: stores the slot (or, in the bundle lists, the bundle) and goes back.
    void OnSave(GuiSaveHelper* row);
    /// A row's Load button: applies the slot's code (or the bundle's codes) and goes back.
    void OnLoad(GuiSaveHelper* row);
    void OnLoadAll(GuiSaveHelper* row);
    void OnSaveAll(GuiSaveHelper* row);
    /// A load-all row's Pin button: pins the bundle and goes back.
    void OnPin(GuiSaveHelper* row);

    /// A used row's Rename: keeps the name typed into it.
    void OnRename(GuiSaveHelper* row);
    /// A used row's Delete: asks, then deletes the slot (the later ones move up).
    void OnDelete(GuiSaveHelper* row);

    /// The tabs: saving or loading; a planner's slots (the planner last shown, with `all` false)
    /// or the bundles.
    void OnDirectionTab(bool forSave);
    void OnScopeTab(bool all);
    void OnPlannerTab(SavedPlanner planner);
    /// Puts every planner's code on the clipboard as one build text.
    void OnCopyAll();
    /// Applies the build text on the clipboard to the planners it names and goes back; a text
    /// without a build is answered with a message and changes nothing.
    void OnPasteAll();

    /// The rows, in slot order; their number is the number of slots.
    std::vector<std::unique_ptr<GuiSaveHelper>> mHelpers;
    /// True while the page lists the load-all bundles.
    bool mIsAll = false;
    /// True while the page lists slots for saving.
    bool mIsSave = false;
    /// The planner whose slots the page lists while not mIsAll.
    SavedPlanner mPlanner = SavedPlanner::Wardrobe;
    /// The registry the planners are found in; set by the scene.
    const PageRegistry* mRegistry = nullptr;
    QPointer<QAbstractButton> mSaveTab;
    QPointer<QAbstractButton> mLoadTab;
    /// The scope tabs: one per planner in load-all order (shown while the planner is built), then
    /// all planners.
    QPointer<QWidget> mScopeTabs;
    std::array<QPointer<QAbstractButton>, 5> mPlannerTabs;
    QPointer<QAbstractButton> mAllTab;
    /// Says so when a load list is empty.
    QPointer<QLabel> mNothingSaved;

private:
    /// Lists `list` over `_prevPage` and selects the page; false (and nothing shown) when the
    /// list is a planner's and `_prevPage` has no save slots.
    bool Open(GuiPage* _prevPage, SlotList list);
    /// Fills the rows and the tabs for `list`.
    void Show(SlotList list);
    /// Shows the list of the tabs chosen now again.
    void ShowAgain();
    /// The save-slot prefix of the listed slots: mPlanner's, or empty for the bundles.
    QString ListedPrefix() const;
    /// The page of mPlanner; nullptr while it is not built.
    GuiPageWithFilter* Planner() const;
    SaveSlots Slots() const;
    /// Writes were refused by the store: tells the user (the slot stays in memory).
    void TellCannotWrite();
};
