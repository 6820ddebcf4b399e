#pragma once
// The page of a planner that takes any number of its entries into the build (heroes, familiars):
// every entry as a tile in ranking order, the filter ranking the scoring ones to the front, a tap
// on a tile opening its detail page, the included entries added into the totals and written as
// the planner's code (mCodeString) on every recompute. In market mode it shows or edits the code
// of one exchange offer. The rules are those of the planner's model (a Roster) the page owns; the
// page renders it and forwards taps. The heroes and familiars pages derive from it.
#include "engine/Widgets.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiWindow.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiTileGrid.h"
#include "planner/OwnBuild.h"
#include "planner/RosterOfferEditor.h"
#include "planner/RosterPlanner.h"
#include "planner/RosterTile.h"
#include "planner/model/Roster.h"

#include <QPointer>
#include <memory>
#include <unordered_map>
#include <vector>

class GuiPageRosterInfo;

template <class Model> class GuiPageRoster : public GuiPageWithFilter, public RosterPlanner {
public:
    using Entry = typename Model::EntryType;

    /// The exchange's offer page, once the exchange is there.
    static inline RosterOfferEditor* sOfferEditor = nullptr;

    using GuiPageWithFilter::GuiPageWithFilter;

    /// Sets the entries up (all excluded, in content order) and binds the tiles, tile k to the
    /// entry at position k.
    void Init() override {
        const Filter filter = GuiFilterPanel::CurrentFilter();
        mModel.Init({filter, GlobalQuality()});
        for (std::size_t k = 0; k < mTiles.size() && k < mModel.mEntries.size(); ++k) {
            Entry& entry = *mModel.mEntries[k];
            RosterTile& tile = *mTiles[k];
            tile.Bind(
                entry, EntryPicture(entry), [this, &entry] { return TileFrame(entry); },
                [this, &entry] { return EntryName(entry); });
            mTileOf[&entry] = tile.mRoot;
        }
        GuiPageWithFilter::Init();
    }
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
    bool HasFixButton() override { return true; }
    /// A read-only offer cannot be saved or loaded.
    bool IsNotSaveLoad() override { return mIsForMarket && !mIsCanEdit; }
    bool ShowsOffer() const override { return mIsForMarket; }

    /// Opened from the left panel: normal mode with the player's own build, editing allowed.
    void SelectFromGui(GuiPage* _prevPage) override {
        LeaveMarket();
        mIsCanEdit = true;
        Select(_prevPage);
    }
    /// After the user included or excluded entries on the detail page, the included ones move to
    /// the front. In market mode the filter panel only shows its switches, the save-to-offer
    /// button shows while editing is allowed and the totals are this page's; otherwise the panel
    /// serves the page, hidden at first.
    void Select(GuiPage* _prevPage) override {
        if (isVisibleChanged) {
            isVisibleChanged = false;
            mModel.MoveIncludedToFront();
            ShowOrder();
        }
        GuiPageWithFilter::Select(_prevPage);
        ShowMode();
        if (mIsForMarket) {
            engine::SetShown(mSaveMarket, mIsCanEdit);
            GuiFilterPanel::Instance->SetEnableForMarket(this, false);
            RecalcPropertiesPrivate();
            return;
        }
        engine::SetShown(mSaveMarket, false);
        if (!GuiFilterPanel::sCommonParams) {
            RecalcPropertiesPrivate();
        }
    }
    /// In market mode back to the offer, with the player's own build back in the planner;
    /// otherwise the question whether to leave the app.
    void SelectPrevPage() override {
        if (!mIsForMarket || !mPrevPage) {
            GuiWindow::Instance->AskToLeave();
            return;
        }
        Unselect(true);
        LeaveMarket();
        mPrevPage->Select(nullptr);
    }

    /// Ranks by the filter panel's filter and recomputes.
    void ApplyFilter() override {
        const Filter filter = GuiFilterPanel::CurrentFilter();
        mModel.ApplyFilter({filter, GlobalQuality()});
        ShowOrder();
        RecalcTotals();
    }
    void RecalcProperties(Totals& totals) override {
        mCodeString = mModel.WriteCode();
        mModel.AddBonuses(totals);
    }
    /// Excludes and unlocks every entry, then includes those `_codeStr` names at the front;
    /// recomputes once (this page alone in market mode, which takes no locks).
    void CodeApply(const QString& _codeStr) override {
        const Filter filter = GuiFilterPanel::CurrentFilter();
        mModel.CodeApply(_codeStr, mIsForMarket ? CodeMode::Market : CodeMode::Planner,
                         {filter, GlobalQuality()});
        ShowOrder();
        if (mIsForMarket) {
            RecalcPropertiesPrivate();
        } else {
            RecalcTotals();
        }
    }
    /// Whether some chunk of `code` names an entry (the offer view shows the planner only then).
    bool HasItems(const QString& code) const { return mModel.HasItems(code); }

    /// Opens the planner on an offer's `code` for the exchange: the filter list emptied, only the
    /// offer's entries included, no locks; read-only unless `canEdit`. The player's own build is
    /// set aside until the planner leaves market mode.
    void SelectForMarket(const QString& code, bool canEdit, GuiPage* prevPage) {
        OwnBuild::Keep(*this);
        mPrevPage = prevPage;
        mIsForMarket = true;
        mIsCanEdit = canEdit;
        Select(prevPage);
        GuiFilterPanel::Instance->ClearFilter();
        PrepareMarket();
        CodeApply(code);
    }
    /// The save-to-offer button: over the offer page, hands the code to it; the player's own
    /// build is back in the planner.
    void OnSaveMarket() {
        if (!sOfferEditor || !mPrevPage || mPrevPage != sOfferEditor->OfferPage()) {
            return;
        }
        Unselect(true);
        const QString code = mCodeString;
        LeaveMarket();
        SaveToOffer(*sOfferEditor, code);
    }

    /// A tap on `tile`: its entry's detail page.
    virtual void OnTileSelected(RosterTile& tile) = 0;

    RosterEntry* EntryAt(int position) const override { return mModel.At(position); }
    void OnEntryVisible(RosterEntry& entry, bool isVisible) override {
        isVisibleChanged = true;
        entry.SetVisible(isVisible);
        RecalcTotals();
    }
    void OnEntryEdited() override { RecalcTotals(); }
    GuiPage* PlannerPage() override { return this; }

    /// The back key; the tiles' names follow the language.
    void Update() override {
        GuiPageWithFilter::Update();
        if (mNameLanguage != LocalizeManager::sLanguage) {
            mNameLanguage = LocalizeManager::sLanguage;
            for (const std::unique_ptr<RosterTile>& tile : mTiles) {
                if (tile->mEntry) {
                    tile->RefreshName();
                }
            }
        }
    }

    Model mModel;
    /// One tile per entry, made by the scene; bound in content order at Init.
    std::vector<std::unique_ptr<RosterTile>> mTiles;
    QPointer<GuiTileGrid> mGrid;
    QPointer<QWidget> mSaveMarket;
    bool mIsForMarket = false;
    bool mIsCanEdit = true;
    /// An entry was included or excluded on the detail page since the page was last selected.
    bool isVisibleChanged = false;

protected:
    /// The quality the entries take (heroes; familiars have none).
    virtual int GlobalQuality() const { return 0; }
    virtual QString TileFrame(const Entry& entry) const = 0;
    virtual QString EntryPicture(const Entry& entry) const = 0;
    virtual QString EntryName(const Entry& entry) const = 0;
    /// What the page shows of its own in either mode (heroes: the global quality outside it).
    virtual void ShowMode() {}
    /// What the page does on entering market mode before the offer's code is applied.
    virtual void PrepareMarket() {}
    virtual void SaveToOffer(RosterOfferEditor& editor, const QString& code) = 0;

    /// Normal mode again, with the player's own build back.
    void LeaveMarket() override {
        mIsForMarket = false;
        OwnBuild::Restore(*this);
    }

private:
    /// The tiles in ranking order.
    void ShowOrder() {
        if (!mGrid) {
            return;
        }
        std::vector<QWidget*> order;
        order.reserve(mModel.mEntries.size());
        for (Entry* entry : mModel.mEntries) {
            const auto tile = mTileOf.find(entry);
            if (tile != mTileOf.end() && tile->second) {
                order.push_back(tile->second);
            }
        }
        mGrid->SetOrder(order);
    }

    std::unordered_map<const RosterEntry*, QPointer<QWidget>> mTileOf;
    int mNameLanguage = -1;
};
