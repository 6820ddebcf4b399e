/*
 * Turns the loaded content records into items and jewels that the equipment model then owns. Items
 * and jewels load independently: a failure in one is reported and the other is still filled in.
 * Positions are kept as loaded, because the model numbers both later from where they stand.
 */
#include "planner/wardrobe/model/EquipmentContent.h"

#include "planner/content/ContentToModel.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/JewelContentLoader.h"
#include "planner/wardrobe/model/EquipmentModel.h"

namespace {
// The id, slot pointer and score keep their defaults; they are set once the item has joined its
// slot and been ranked.
std::unique_ptr<Item> MakeItem(const ItemRecord& record) {
    auto item = std::make_unique<Item>();
    item->mType = static_cast<int>(record.mType);
    item->mSet = static_cast<int>(record.mSet);
    item->mLevel = record.mLevel;
    item->mNameId = record.mNameId;
    item->mIsDonate = record.mIsDonate;
    item->mPicture = record.mPicture;
    item->mColoredParams = ToQualityLists(record.mParams);
    return item;
}

std::unique_ptr<Jewel> MakeJewel(const JewelRecord& record) {
    auto jewel = std::make_unique<Jewel>();
    jewel->mType = static_cast<int>(record.mType);
    jewel->mNameId = record.mNameId;
    jewel->mIsDonate = record.mIsDonate;
    jewel->mColoredParams = ToQualityLists(record.mParams);
    return jewel;
}
} // namespace

void LoadEquipmentContent(EquipmentModel& model, const ContentSource& source) {
    ContentResult<ItemCatalogue> items = source.Load(kItemsFile);
    if (items.IsOk()) {
        const ItemCatalogue& catalogue = items.Value();
        // Catalogue list k fills slot k, so both must use the same kind order. A reordered list
        // would change the item ids that equipment codes store.
        for (std::size_t kind = 0; kind < model.mItemTypes.size(); ++kind) {
            std::vector<std::unique_ptr<Item>> slotItems;
            for (const ItemRecord& record : catalogue.mSlots[kind]) {
                slotItems.push_back(MakeItem(record));
            }
            model.mItemTypes[kind]->SetItems(std::move(slotItems));
        }
    } else {
        ReportContentError(items.Error());
    }
    ContentResult<std::vector<JewelRecord>> jewels = source.Load(kJewelsFile);
    if (jewels.IsOk()) {
        std::vector<std::unique_ptr<Jewel>> array;
        for (const JewelRecord& record : jewels.Value()) {
            array.push_back(MakeJewel(record));
        }
        // Ownership passes to the model, which keeps its own list of plain pointers for ranking.
        model.SetJewels(std::move(array));
    } else {
        ReportContentError(jewels.Error());
    }
}
