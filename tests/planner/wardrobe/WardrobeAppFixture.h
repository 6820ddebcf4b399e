#pragma once
// The whole app booted headless with a small made-up wardrobe in place of the content: in every
// slot 30 items, item i giving infantry attack i + quality and needing level 2i (helmet 29 is of
// donate set 1); jewels of kinds 3 (infantry attack 5), 17 (infantry attack 3), 5 (maximum energy
// 2) and 8 (infantry attack 9, donate).
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "model/EquipmentFixture.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/ItemType.h"

#include <gtest/gtest.h>

class WardrobeAppTest : public ::testing::Test {
protected:
    static constexpr int kItemsPerSlot = 30;

    WardrobeAppTest() : mApp(HeadlessAppOptions{{}, 10, false}) {
        mWardrobe = dynamic_cast<GuiPageWardrobe*>(mApp.GetScene().Registry().Home());
        for (int kind = 0; kind < GuiPageWardrobe::kSlotCount; ++kind) {
            std::vector<std::unique_ptr<Item>> items;
            for (int i = 0; i < kItemsPerSlot; ++i) {
                auto item =
                    equipment_fixture::MakeItem(kind, {}, i, 2 * i, kind == 0 && i == 29 ? 1 : 0);
                for (int q = 0; q < Item::sQualityCount; ++q) {
                    item->mColoredParams[static_cast<std::size_t>(q)] = {
                        {equipment_fixture::kInfantryAtk, static_cast<float>(i + q)}};
                }
                items.push_back(std::move(item));
            }
            mWardrobe->mItemTypes[static_cast<std::size_t>(kind)]->SetItems(std::move(items));
        }
        std::vector<std::unique_ptr<Jewel>> jewels;
        jewels.push_back(equipment_fixture::MakeJewel(3, {{equipment_fixture::kInfantryAtk, 5}}));
        jewels.push_back(equipment_fixture::MakeJewel(17, {{equipment_fixture::kInfantryAtk, 3}}));
        jewels.push_back(equipment_fixture::MakeJewel(5, {{equipment_fixture::kMaxEnergy, 2}}));
        jewels.push_back(
            equipment_fixture::MakeJewel(8, {{equipment_fixture::kInfantryAtk, 9}}, true));
        mWardrobe->mModel.SetJewels(std::move(jewels));
        mApp.Frame();
        Korvana::Instance->ProcessInput(true, 0);
    }

    ~WardrobeAppTest() override {
        GuiPageWardrobe::sGlobalQuality = 4;
        GuiPageWardrobe::sOfferEditor = nullptr;
        GuiFilterPanel::sCommonParams = true;
        GuiFilterPanel::sSearchJewels = true;
        GuiFilterPanel::sHideDonateItems = true;
        GuiFilterPanel::sArmyProperties = true;
    }

    GuiFilterPanel& Panel() const { return *GuiFilterPanel::Instance; }
    ItemType& Slot(int kind) const {
        return *mWardrobe->mItemTypes[static_cast<std::size_t>(kind)];
    }
    /// Adds `property` to the filter list as a tap on its label does, and applies the filter.
    void Filter(int property) {
        Panel().AddFilterProperty(Panel().LabelOf(property));
        Panel().ApplyFilter();
    }
    /// The totals row of `property` as shown: its value text, or empty while hidden.
    static QString Shown(int property) {
        const ItemPropertyValuePrefab* row = Korvana::Instance->TotalsRow(property);
        return row->Object()->isVisibleTo(row->Object()->parentWidget()) ? row->mValueText->text()
                                                                         : QString();
    }
    const QString& Code() const { return mWardrobe->mCodeString; }

    HeadlessApp mApp;
    GuiPageWardrobe* mWardrobe = nullptr;
};
