#pragma once
// The filter panel: the user picks bonus properties into a weighted filter list; the planners rank
// their candidates by it. Five switches refine the ranking and the totals. Each chosen property
// may have a minimum, and "Optimise build" asks for the best whole build for the weights and the
// minimums (the controller runs it; the result bar shows what it found). The panel slides in and
// out beside the current page. One panel for the whole app; main thread only.
// Ownership: `mCurPage` is a planner page the scene owns and `mLastFilterProp` one of this panel's
// own rows; neither is owned by the pointer.
#include "engine/FrameLoop.h"
#include "engine/Singleton.h"
#include "gui/GuiFilterHost.h"
#include "planner/ItemPropertyPrefab.h"
#include "planner/OptimizeResultBar.h"
#include "planner/model/Filter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class GuiPageWithFilter;
class PageRegistry;

class GuiFilterPanel : public engine::Behaviour,
                       public GuiFilterHost,
                       public Singleton<GuiFilterPanel> {
public:
    static constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
    static constexpr int kPropertyCount = static_cast<int>(EnumItemProperty::COUNT);

    /// The filter list, in ranking order of weights.
    static inline std::vector<FilterPropertyPrefab*> sFilter;
    static inline bool sCommonParams = true;
    static inline bool sSearchJewels = true;
    static inline bool sHideDonateItems = true;
    static inline bool sArmyProperties = true;
    static inline bool sHideItemsWithoutAllProperties = true;

    /// The filter list and switches as the planner models take them.
    static Filter CurrentFilter();
    static int GetPropertyArmy(int id) { return Filter::GetPropertyArmy(id); }
    static bool IsPropertyArmy(int id, int myProp) { return Filter::IsPropertyArmy(id, myProp); }
    /// The minimums of the filter list's entries that have one, in list order.
    static std::vector<GoalMinimum> CurrentMinimums();
    /// The all-planner recompute, run when the common-totals switch is turned on; set by the
    /// controller.
    static inline std::function<void()> sOnCommonParams;
    /// What the optimiser's buttons do, set by the controller: run it for the filter and the
    /// minimums and show its result, take the result's build, discard it.
    struct OptimiseActions {
        std::function<void()> mRun;
        std::function<void()> mTake;
        std::function<void()> mDiscard;
    };
    static inline OptimiseActions sOptimise;
    /// The minimums are kept with the build apart from the filter's own text, which older builds
    /// kept without them.
    static inline const QString sMinimumsKey = QStringLiteral("Build_FilterMinimums");

    using LabelTemplate = std::function<std::unique_ptr<ItemPropertyPrefab>(QWidget*)>;
    using EntryTemplate = std::function<std::unique_ptr<FilterPropertyPrefab>(QWidget*)>;

    GuiFilterPanel();
    ~GuiFilterPanel() override;

    void Init();
    void ClearFilter();
    /// A tap on `label` of the list of all properties: its entry joins the filter list at the
    /// weight after the last entry's, and the filter is applied.
    void AddFilterProperty(ItemPropertyPrefab* label);
    /// The filter list and the switches become `filter`'s (entries that name no property, NONE
    /// or a listed property left out), ordered by weight; nothing is applied.
    void SetFilter(const Filter& filter);
    void RemoveFilterProperty(FilterPropertyPrefab* entry);
    /// The entry's remove button: the entry leaves the list (as a weight of 0 does) and the
    /// filter is applied again.
    void OnRemoveButton(FilterPropertyPrefab* entry);
    void ChangeFilterPropertyImportance(FilterPropertyPrefab* entry);
    /// The entry's minimum field was edited: it says whether its text counts.
    void OnMinimumEdited(FilterPropertyPrefab* entry);
    /// The minimums of `minimums` whose property is in the filter list go into their fields.
    void SetMinimums(const std::vector<GoalMinimum>& minimums);
    /// The "Optimise build" button and the result bar's two buttons (sOptimise).
    void OnOptimise() { Run(sOptimise.mRun); }
    void OnTakeOptimised() { Run(sOptimise.mTake); }
    void OnDiscardOptimised() { Run(sOptimise.mDiscard); }
    /// Re-applies the filter on the page the panel serves.
    void ApplyFilter();
    /// The panel's "Fill every planner": the filter applied to every planner in the all-planner
    /// order (wardrobe, talents, heroes, research, familiars), then the totals recomputed once
    /// more for the page served. The filter otherwise ranks only the page it is applied on.
    void FillEveryPlanner();
    void Show(bool animated) override;
    void Hide(bool animated) override;
    void SetEnable(GuiPageWithFilter* page, bool isInteractible) override;
    void SetEnableForMarket(GuiPageWithFilter* page, bool isInteractible);
    void SetDisable() override;
    /// Shows the totals panel beside a page the panel does not serve (a detail page).
    void ShowTotalsBeside();
    void OnLanguageChanged();

    void OnCommonParams(QAbstractButton* toggle);
    void OnSearchJewels(QAbstractButton* toggle);
    void OnHideDonateItems(QAbstractButton* toggle);
    void OnArmyProperties(QAbstractButton* toggle);
    void OnHideItemsWithoutAllProperties(QAbstractButton* toggle);

    /// Per-frame step: the slide, and the re-ordering once the user lets go of a weight.
    void Update() override;

    bool IsShown() const { return mIsShow; }
    bool IsSliding() const { return mTime != -1; }

    // Scene references, set by the scene before Init().
    QPointer<QWidget> mObject;
    QPointer<QWidget> mAllPropertiesRoot;
    QPointer<QWidget> mFilterPropertiesRoot;
    LabelTemplate mLabelTemplate;
    EntryTemplate mEntryTemplate;
    QPointer<QLabel> mFilterPropImportance;
    /// Says what to do while the filter list is empty.
    QPointer<QWidget> mEmptyHint;
    /// The switch toggles, in the order common totals, search jewels, show donate content (the
    /// opposite of hiding it), army-wide bonuses, only with all bonuses.
    std::array<QPointer<QAbstractButton>, 5> mSwitchToggles;
    QPointer<QWidget> mOpenButton;
    /// Fills every planner.
    QPointer<QWidget> mFillButton;
    /// The planners Fill every planner fills; set by the scene.
    const PageRegistry* mRegistry = nullptr;
    QPointer<QWidget> mCloseButton;
    QPointer<QWidget> mFilterRightProperties;
    /// The optimiser's result while its build is previewed.
    OptimizeResultBar mResultBar;
    QPoint mHidePos;
    QPoint mShowPos;
    float mAnimateTime = 250.0f;

    /// The list of all properties' label of `property` (a valid property). The list is made
    /// when the panel first shows or a label is first asked for: until then the panel stands
    /// beside the page without it.
    ItemPropertyPrefab* LabelOf(int property);
    /// The filter list's entry of `property` (a valid property), made the first time it is
    /// asked for: a start makes only the entries of the kept filter, not one per property.
    FilterPropertyPrefab* EntryOf(int property);
    FilterPropertyPrefab* mLastFilterProp = nullptr;
    float mTimeParam = 0.0f;
    bool mIsShow = false;
    bool mIsInteractible = false;
    qint64 mTime = -1;
    GuiPageWithFilter* mCurPage = nullptr;

private:
    static void Run(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }
    void SortFilterByWeight();
    void ShowEmptyHint() const;
    /// Sets the switch toggles to the flags without them reporting a change.
    void ShowSwitches() const;
    /// Appends `property`'s entry at `tenths` (1..10); false when it cannot be listed.
    bool Append(int property, int tenths);
    /// Puts the panel at its end position at once, with the frame's buttons to match.
    void Settle(bool shown);
    /// Starts sliding in (or out) unless already there or sliding.
    void StartSlide(bool shown);
    void PlaceAt(const QPoint& position);

    /// Where the panel stands, as in a left-to-right window.
    QPoint mPlacedAt;
    std::vector<std::unique_ptr<ItemPropertyPrefab>> mOwnedLabels;
    std::vector<std::unique_ptr<FilterPropertyPrefab>> mOwnedEntries;
    /// Whether `property` has an entry in the filter list.
    static bool IsListed(int property);
    /// Makes the list of all properties, the listed ones hidden, unless it is made.
    void MakeLabels();
    /// Each property's label once the list is made (index = property).
    std::array<ItemPropertyPrefab*, kPropertyCount> mAllProperties{};
    /// The entries made so far (index = property).
    std::array<FilterPropertyPrefab*, kPropertyCount> mFilterProperties{};
    /// The minimums' kept part, while the panel lives.
    std::shared_ptr<void> mKeptMinimums;
};
