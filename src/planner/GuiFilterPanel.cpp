/*
 * Holds the chosen properties with their weights and the switches, and drives the panel that edits
 * them. The choice lives in static members, so lists elsewhere can read it through CurrentFilter
 * without a panel at hand; sFilter points at entry rows that the panel owns. A property's label
 * and its entry row trade places: choosing it hides the label and shows the row, removing it does
 * the reverse. Edits change sFilter and the widgets first and then ask the current page to rank
 * again through ApplyFilter. Slides and the end of a weight drag are finished later, in Update.
 */
#include "planner/GuiFilterPanel.h"

#include "engine/Input.h"
#include "engine/KeptParts.h"
#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "planner/model/ExchangeSort.h"
#include "planner/optimizer/GoalMinimumText.h"
#include "shell/GameManager.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

using engine::SetShown;

Filter GuiFilterPanel::CurrentFilter() {
    Filter filter;
    filter.mEntries.reserve(sFilter.size());
    for (const FilterPropertyPrefab* entry : sFilter) {
        filter.mEntries.push_back({entry->mType, entry->mImportance});
    }
    // The switches are passed by position, so this order must match the one their type expects.
    filter.mSwitches = {sCommonParams, sSearchJewels, sHideDonateItems, sArmyProperties,
                        sHideItemsWithoutAllProperties};
    return filter;
}

// Entries with no minimum are left out, so the result can be shorter than the filter.
std::vector<GoalMinimum> GuiFilterPanel::CurrentMinimums() {
    std::vector<GoalMinimum> minimums;
    for (const FilterPropertyPrefab* entry : sFilter) {
        if (const std::optional<double> minimum = entry->Minimum()) {
            minimums.push_back({entry->mType, *minimum});
        }
    }
    return minimums;
}

GuiFilterPanel::GuiFilterPanel() {
    engine::FrameLoop::Instance().Add(this);
}

GuiFilterPanel::~GuiFilterPanel() {
    // sFilter points at rows that go away with this panel, so it must not outlive them. The test
    // spares the list when another panel has become the instance.
    if (Instance == this) {
        sFilter.clear();
    }
}

void GuiFilterPanel::PlaceAt(const QPoint& position) {
    // The unmirrored position is kept, so that OnLanguageChanged can place the panel again once
    // the reading direction has changed.
    mPlacedAt = position;
    // A mirrored window slides the panel in from its right edge.
    engine::MoveInReadingDirection(mObject, position);
}

void GuiFilterPanel::Init() {
    Register(this);
    // Turns the milliseconds left of a slide into the fraction left: with an mAnimateTime of 400,
    // 100 ms left give 0.25. mAnimateTime must not be zero.
    mTimeParam = 1.0f / mAnimateTime;
    mIsShow = false;
    mTime = -1;
    PlaceAt(mHidePos);
    ClearFilter();
    ShowSwitches();
    SetShown(mObject, false);
    mResultBar.Hide();
    // Put back after the filter, so each minimum finds its entry.
    mKeptMinimums = engine::KeptParts::Add(
        {sMinimumsKey, [] { return KeptMinimumsText(CurrentMinimums()); },
         [this](const QString& text) { SetMinimums(ReadKeptMinimums(text)); }});
}

// Rows are hidden and stripped of their minimum, not destroyed, so EntryOf can hand them out
// again. Null slots are labels or rows that have not been made yet. The page is not ranked again
// here; that is left to the caller.
void GuiFilterPanel::ClearFilter() {
    sFilter.clear();
    for (ItemPropertyPrefab* label : mAllProperties) {
        if (label) {
            SetShown(label->Object(), true);
        }
    }
    for (FilterPropertyPrefab* entry : mFilterProperties) {
        if (entry) {
            SetShown(entry->Object(), false);
            entry->SetMinimum(std::nullopt);
        }
    }
    ShowEmptyHint();
}

bool GuiFilterPanel::IsListed(int property) {
    return std::any_of(sFilter.begin(), sFilter.end(),
                       [property](const FilterPropertyPrefab* e) { return e->mType == property; });
}

void GuiFilterPanel::MakeLabels() {
    // The labels are made once, on the first Show or LabelOf; a filter may have been set before
    // that, so properties already listed start hidden.
    if (!mOwnedLabels.empty()) {
        return;
    }
    for (int i = 0; i < kPropertyCount; ++i) {
        mOwnedLabels.push_back(mLabelTemplate(mAllPropertiesRoot));
        mOwnedLabels.back()->SetType(i);
        mAllProperties[static_cast<std::size_t>(i)] = mOwnedLabels.back().get();
        // Shown or hidden by name: the list may show already, and a label made under a shown
        // parent stays hidden until it is shown.
        SetShown(mOwnedLabels.back()->Object(), !IsListed(i));
    }
}

ItemPropertyPrefab* GuiFilterPanel::LabelOf(int property) {
    MakeLabels();
    return mAllProperties[static_cast<std::size_t>(property)];
}

// Makes a property's row the first time it is needed; the reference into mFilterProperties lets
// the assignment fill the slot. The property is used as an index unchecked, so callers must have
// checked its range, as Append does, or that it is listed, as SetMinimums does.
FilterPropertyPrefab* GuiFilterPanel::EntryOf(int property) {
    FilterPropertyPrefab*& entry = mFilterProperties[static_cast<std::size_t>(property)];
    if (!entry) {
        mOwnedEntries.push_back(mEntryTemplate(mFilterPropertiesRoot));
        entry = mOwnedEntries.back().get();
        entry->SetType(property);
        // Hidden by name: a row left to its parent would show whenever the list shows.
        SetShown(entry->Object(), false);
        entry->SetMinimum(std::nullopt);
    }
    return entry;
}

void GuiFilterPanel::ShowEmptyHint() const {
    SetShown(mEmptyHint, sFilter.empty());
}

void GuiFilterPanel::AddFilterProperty(ItemPropertyPrefab* label) {
    FilterEntry last;
    if (!sFilter.empty()) {
        last = {sFilter.back()->mType, sFilter.back()->mImportance};
    }
    if (Append(label->mType, Filter::DefaultTenthsAfter(sFilter.empty() ? nullptr : &last))) {
        ApplyFilter();
    }
}

// Refuses properties out of range, NONE and duplicates, so sFilter holds a property at most once.
// The weight comes in tenths, the slider's unit: 7 sets the slider to 7 and the importance to 0.7.
// Neither sorting nor ranking happens here.
bool GuiFilterPanel::Append(int property, int tenths) {
    if (property < 0 || property >= kPropertyCount || property == kNone || IsListed(property)) {
        return false;
    }
    FilterPropertyPrefab* entry = EntryOf(property);
    // Listed rows take the first places of the layout in list order, so the current size is the
    // place right after the last of them.
    engine::SetSiblingIndex(entry->Object(), static_cast<int>(sFilter.size()));
    SetShown(entry->Object(), true);
    entry->SetImportance(static_cast<float>(tenths) * 0.1f);
    entry->SetSliderValue(tenths);
    sFilter.push_back(entry);
    if (ItemPropertyPrefab* label = mAllProperties[static_cast<std::size_t>(property)]) {
        SetShown(label->Object(), false);
    }
    ShowEmptyHint();
    return true;
}

// Replaces the list and the switches but does not rank the page. Clearing also drops the minimums,
// so SetMinimums has to come after this call.
void GuiFilterPanel::SetFilter(const Filter& filter) {
    ClearFilter();
    for (const FilterEntry& entry : filter.mEntries) {
        // Weights are rounded to the slider's steps: 0.25 becomes 3 tenths, 0.04 rounds to 0 and
        // is raised to 1, and 1.5 is cut to 10. The lower bound keeps a loaded weight off zero,
        // which Update treats as a removal after a drag.
        const int tenths = static_cast<int>(std::lround(entry.mImportance * 10.0f));
        Append(entry.mType, std::clamp(tenths, 1, 10));
    }
    SortFilterByWeight();
    sCommonParams = filter.mSwitches.mCommonParams;
    sSearchJewels = filter.mSwitches.mSearchJewels;
    sHideDonateItems = filter.mSwitches.mHideDonateItems;
    sArmyProperties = filter.mSwitches.mArmyProperties;
    sHideItemsWithoutAllProperties = filter.mSwitches.mHideItemsWithoutAllProperties;
    ShowSwitches();
}

void GuiFilterPanel::ShowSwitches() const {
    // The order must match mSwitchToggles. The third value is inverted because that toggle shows
    // donate items while the stored switch hides them.
    const bool shown[] = {sCommonParams, sSearchJewels, !sHideDonateItems, sArmyProperties,
                          sHideItemsWithoutAllProperties};
    for (std::size_t k = 0; k < mSwitchToggles.size(); ++k) {
        if (QAbstractButton* toggle = mSwitchToggles[k]) {
            const QSignalBlocker blocker(toggle);
            toggle->setChecked(shown[k]);
        }
    }
}

void GuiFilterPanel::RemoveFilterProperty(FilterPropertyPrefab* entry) {
    std::erase(sFilter, entry);
    // The row goes behind the others, so the rows still listed keep the first places that Append
    // and the sort count on.
    if (auto* box = mFilterPropertiesRoot ? mFilterPropertiesRoot->layout() : nullptr) {
        engine::SetSiblingIndex(entry->Object(), box->count() - 1);
    }
    SetShown(entry->Object(), false);
    // A property chosen again starts without the minimum it had.
    entry->SetMinimum(std::nullopt);
    if (ItemPropertyPrefab* label = mAllProperties[static_cast<std::size_t>(entry->mType)]) {
        SetShown(label->Object(), true);
    }
    ShowEmptyHint();
}

void GuiFilterPanel::OnRemoveButton(FilterPropertyPrefab* entry) {
    // Forgetting a row that was being dragged keeps Update from handling it again after its
    // removal.
    if (mLastFilterProp == entry) {
        mLastFilterProp = nullptr;
        SetShown(mFilterPropImportance, false);
    }
    RemoveFilterProperty(entry);
    ApplyFilter();
}

// Runs while the slider moves, so it only stores and shows the weight. Sorting, removal at zero
// and ranking wait for Update to see the pointer released, which keeps the row from moving away
// during the drag.
void GuiFilterPanel::ChangeFilterPropertyImportance(FilterPropertyPrefab* entry) {
    entry->SetImportance(static_cast<float>(entry->SliderValue()) * 0.1f);
    mLastFilterProp = entry;
    if (mFilterPropImportance) {
        mFilterPropImportance->setText(engine::FormatGeneral(entry->mImportance));
        mFilterPropImportance->show();
    }
}

// Only the row's look is refreshed; CurrentMinimums reads the value from the row when it is asked
// for.
void GuiFilterPanel::OnMinimumEdited(FilterPropertyPrefab* entry) {
    entry->ShowMinimumState();
}

void GuiFilterPanel::SetMinimums(const std::vector<GoalMinimum>& minimums) {
    for (const GoalMinimum& minimum : minimums) {
        // A minimum whose property is not in the filter is dropped, and the test also keeps
        // EntryOf from getting an index out of range.
        if (IsListed(minimum.mProperty)) {
            EntryOf(minimum.mProperty)->SetMinimum(minimum.mValue);
        }
    }
}

void GuiFilterPanel::ApplyFilter() {
    if (mCurPage) {
        mCurPage->ApplyFilter();
    }
}

// Ranks each planner in the registry, not just the current page as ApplyFilter does, and then
// recalculates the current page's totals. Without a registry or a current page it does nothing.
void GuiFilterPanel::FillEveryPlanner() {
    if (!mRegistry || !mCurPage) {
        return;
    }
    for (GuiPageWithFilter* planner : mRegistry->Planners()) {
        planner->ApplyFilter();
    }
    if (mCurPage) {
        mCurPage->RecalcTotals();
    }
}

void GuiFilterPanel::SortFilterByWeight() {
    ExchangeSort(
        sFilter, [](const FilterPropertyPrefab* entry) { return entry->mImportance; },
        [](std::size_t i) { engine::SetSiblingIndex(sFilter[i]->Object(), static_cast<int>(i)); });
}

// Puts the panel at one end of its slide at once. An mTime of -1 means that no slide is running,
// so this also ends one under way. The window's left panel shows only while this panel is away,
// and the close button only on pages that allow interaction.
void GuiFilterPanel::Settle(bool shown) {
    mIsShow = shown;
    mTime = -1;
    PlaceAt(shown ? mShowPos : mHidePos);
    if (GuiWindow::Instance) {
        GuiWindow::Instance->LeftPanelShow(!shown);
    }
    SetShown(mOpenButton, !shown);
    SetShown(mCloseButton, shown && mIsInteractible);
}

// A request for the state already set, or one made during a slide, is dropped: hiding while the
// panel is still opening has no effect. mIsShow takes the target at the start, mTime is the moment
// the slide ends, and both buttons stay hidden until Settle.
void GuiFilterPanel::StartSlide(bool shown) {
    if (mIsShow == shown || mTime != -1) {
        return;
    }
    if (GuiWindow::Instance) {
        GuiWindow::Instance->LeftPanelShow(false);
    }
    SetShown(mOpenButton, false);
    SetShown(mCloseButton, false);
    mIsShow = shown;
    mTime = GameManager::sMilliseconds + static_cast<qint64>(mAnimateTime);
}

void GuiFilterPanel::Show(bool animated) {
    MakeLabels();
    if (animated) {
        StartSlide(true);
    } else {
        Settle(true);
    }
}

void GuiFilterPanel::Hide(bool animated) {
    if (animated) {
        StartSlide(false);
    } else {
        Settle(false);
    }
}

void GuiFilterPanel::SetEnable(GuiPageWithFilter* page, bool isInteractible) {
    mCurPage = page;
    mIsInteractible = isInteractible;
    SetShown(mObject, true);
    if (mObject) {
        mObject->raise();
    }
    SetShown(mFilterRightProperties, true);
}

// The page still receives filter changes through mCurPage, although the panel and its opener stay
// hidden.
void GuiFilterPanel::SetEnableForMarket(GuiPageWithFilter* page, bool isInteractible) {
    mCurPage = page;
    mIsInteractible = isInteractible;
    SetShown(mObject, false);
    SetShown(mFilterRightProperties, true);
    SetShown(mOpenButton, false);
}

void GuiFilterPanel::SetDisable() {
    // With no page, ApplyFilter does nothing; the filter itself is kept for the next page.
    mCurPage = nullptr;
    SetShown(mOpenButton, false);
    SetShown(mObject, false);
    SetShown(mFilterRightProperties, false);
}

void GuiFilterPanel::ShowTotalsBeside() {
    SetShown(mFilterRightProperties, true);
}

void GuiFilterPanel::OnLanguageChanged() {
    // The window may have turned its direction.
    PlaceAt(mPlacedAt);
    for (ItemPropertyPrefab* label : mAllProperties) {
        if (label) {
            label->OnChangeLanguage();
        }
    }
    for (FilterPropertyPrefab* entry : mFilterProperties) {
        if (entry) {
            entry->OnChangeLanguage();
            entry->ShowMinimumState();
        }
    }
    mResultBar.OnLanguageChanged();
}

void GuiFilterPanel::OnCommonParams(QAbstractButton* toggle) {
    if (toggle->isChecked() == sCommonParams) {
        return;
    }
    sCommonParams = toggle->isChecked();
    // Switching on runs the shared callback if one is set, while switching off has the current
    // page recalculate its own properties.
    if (sCommonParams) {
        if (sOnCommonParams) {
            sOnCommonParams();
        }
    } else if (mCurPage) {
        mCurPage->RecalcPropertiesPrivate();
    }
}

void GuiFilterPanel::OnSearchJewels(QAbstractButton* toggle) {
    if (toggle->isChecked() == sSearchJewels) {
        return;
    }
    sSearchJewels = toggle->isChecked();
    // Only a planner that fills jewel sockets ranks differently, and only while it shows.
    if (mCurPage && mCurPage->SearchesJewels() && GuiWindow::Instance &&
        GuiWindow::Instance->mCurPage == mCurPage) {
        mCurPage->ApplyFilter();
    }
}

void GuiFilterPanel::OnHideDonateItems(QAbstractButton* toggle) {
    // The toggle reads "show donate content".
    if (toggle->isChecked() == sHideDonateItems) {
        sHideDonateItems = !toggle->isChecked();
        ApplyFilter();
    }
}

void GuiFilterPanel::OnArmyProperties(QAbstractButton* toggle) {
    if (toggle->isChecked() != sArmyProperties) {
        sArmyProperties = toggle->isChecked();
        ApplyFilter();
    }
}

void GuiFilterPanel::OnHideItemsWithoutAllProperties(QAbstractButton* toggle) {
    if (toggle->isChecked() != sHideItemsWithoutAllProperties) {
        sHideItemsWithoutAllProperties = toggle->isChecked();
        ApplyFilter();
    }
}

void GuiFilterPanel::Update() {
    if (mTime != -1) {
        const qint64 now = GameManager::sMilliseconds;
        if (now <= mTime) {
            // t is the part of the slide still to go, from 1 down to 0, so `from` is the target
            // and `to` the starting point. Opening from x = -340 to x = 60 with a quarter left
            // gives 60 + (-340 - 60) * 0.25 = -40.
            const float t = std::clamp(mTimeParam * static_cast<float>(mTime - now), 0.0f, 1.0f);
            const QPoint from = mIsShow ? mShowPos : mHidePos;
            const QPoint to = mIsShow ? mHidePos : mShowPos;
            PlaceAt(QPoint(static_cast<int>(std::lround(from.x() + (to.x() - from.x()) * t)),
                           static_cast<int>(std::lround(from.y() + (to.y() - from.y()) * t))));
        } else {
            // The last frame rarely falls on the exact end, so Settle sets the final position and
            // brings the buttons back.
            Settle(mIsShow);
        }
    }
    // Finishes a weight drag once the pointer is up: a weight of zero removes the entry, any
    // higher one sorts the list. Clearing mLastFilterProp makes this run once per drag.
    if (mLastFilterProp && !engine::Input::Instance().PointerHeld()) {
        if (mLastFilterProp->mImportance > 0.0f) {
            SortFilterByWeight();
        } else {
            RemoveFilterProperty(mLastFilterProp);
        }
        mLastFilterProp = nullptr;
        SetShown(mFilterPropImportance, false);
        // Re-ranking follows each change of the list once the user has let go.
        ApplyFilter();
    }
}
