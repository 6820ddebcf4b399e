#pragma once
// The whole app booted headless with made-up entries in place of the content of a planner that
// takes any number of entries (the heroes page, the familiars page), that page shown.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/RosterTile.h"
#include "planner/model/RosterEntry.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

template <class Page> class RosterAppTest : public ::testing::Test {
protected:
    using Entry = typename Page::Entry;

    /// `count` entries made by `make(id)`, ids 0..count-1, in place of the page's content.
    template <class Make>
    RosterAppTest(int count, Make make) : mApp(HeadlessAppOptions{{}, 10, false}) {
        for (GuiPageWithFilter* planner : mApp.GetScene().Registry().Planners()) {
            if (auto* page = dynamic_cast<Page*>(planner)) {
                mPage = page;
            }
        }
        std::vector<std::unique_ptr<Entry>> entries;
        for (int id = 0; id < count; ++id) {
            entries.push_back(make(id));
        }
        mPage->mModel.SetEntries(std::move(entries));
        mApp.Frame();
        Korvana::Instance->ProcessInput(true, 0);
        mPage->SelectFromGui(mApp.Window().mCurPage);
    }

    ~RosterAppTest() override {
        Page::sOfferEditor = nullptr;
        GuiFilterPanel::sCommonParams = true;
        GuiFilterPanel::sHideDonateItems = true;
    }

    GuiFilterPanel& Panel() const { return *GuiFilterPanel::Instance; }
    Entry& EntryWithId(int id) const { return *mPage->mModel.Find(id); }
    /// Adds `property` to the filter list as a tap on its label does (which applies the filter).
    void Filter(int property) { Panel().AddFilterProperty(Panel().LabelOf(property)); }
    /// The totals row of `property` as shown: its value text, or empty while hidden.
    static QString Shown(int property) {
        const ItemPropertyValuePrefab* row = Korvana::Instance->TotalsRow(property);
        return row->Object()->isVisibleTo(row->Object()->parentWidget()) ? row->mValueText->text()
                                                                         : QString();
    }
    const QString& Code() const { return mPage->mCodeString; }
    /// The tile of `entry`.
    RosterTile* TileOf(const RosterEntry* entry) const {
        for (const std::unique_ptr<RosterTile>& tile : mPage->mTiles) {
            if (tile->mEntry == entry) {
                return tile.get();
            }
        }
        return nullptr;
    }
    /// Opens the detail page of `entry`, as a tap on its tile.
    void Open(const RosterEntry* entry) { mPage->OnTileSelected(*TileOf(entry)); }

    HeadlessApp mApp;
    Page* mPage = nullptr;
};
