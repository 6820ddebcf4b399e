// Fuzz target: items.json as the item loader reads it. A file is either refused with a message
// naming it, or every item it yields keeps the loader's promises.
#include "fuzz/planner/content/RecordChecks.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/PictureNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Check;
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fileName = QStringLiteral("items.json");
    const ContentResult<ItemCatalogue> result = ParseItemCatalogue(json, fileName);
    fuzz::CheckOutcome(result, ParseItemCatalogue(json, fileName), fileName);
    if (!result.IsOk()) {
        return 0;
    }
    for (std::size_t kind = 0; kind < result.Value().mSlots.size(); ++kind) {
        const std::vector<ItemRecord>& items = result.Value().mSlots[kind];
        // An equipment code writes an empty slot as FF.
        Check(items.size() <= 255, "a slot holds no more items than a code can name");
        for (std::size_t position = 0; position < items.size(); ++position) {
            const ItemRecord& item = items[position];
            Check(item.mId == static_cast<int32_t>(position), "an item's id is its position");
            Check(static_cast<std::size_t>(item.mType) == kind, "an item is in its kind's slot");
            Check(item.mLevel >= 1 && item.mLevel <= 60, "an item's level is 1 to 60");
            Check(static_cast<int>(item.mSet) >= 0 && static_cast<int>(item.mSet) < ItemSetCount,
                  "an item's set is a known set");
            Check(item.mPicture >= 0 && item.mPicture < ItemPictureCount(item.mType),
                  "an item's picture is one its slot kind has (else the plain one)");
            fuzz::CheckBonusLists(item.mParams);
        }
    }
    return 0;
}
