// Fuzz target: the equipment code, as the wardrobe applies it (a code typed in, saved, or carried
// by an offer) against the shipped content. The input's first byte is the global quality, the
// rest the code's text.
#include "fuzz/Check.h"
#include "planner/wardrobe/model/EquipmentContent.h"
#include "planner/wardrobe/model/EquipmentModel.h"

#include <algorithm>

namespace {

using fuzz::Check;

EquipmentModel& Model() {
    static EquipmentModel* model = [] {
        auto* loaded = new EquipmentModel;
        LoadEquipmentContent(
            *loaded, ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content")));
        loaded->Init(4);
        return loaded;
    }();
    return *model;
}

bool IsModelJewel(const EquipmentModel& model, const Jewel* jewel) {
    return std::find(model.mJewels.begin(), model.mJewels.end(), jewel) != model.mJewels.end();
}

/// What the reader hands over stays within the content and the quality ranges.
void CheckSlotsInRange(const EquipmentModel& model, const EquipmentCode::Slots& parsed) {
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const ItemFromCode& slot = parsed[k];
        Check(slot.mId >= -1 && slot.mId < static_cast<int>(model.mItemTypes[k]->mItems.size()),
              "an item id names an item of its slot, or none");
        Check(slot.mQuality >= -1 && slot.mQuality < Item::sQualityCount, "an item quality");
        for (std::size_t socket = 0; socket < slot.mJewels.size(); ++socket) {
            Check(!slot.mJewels[socket] || IsModelJewel(model, slot.mJewels[socket]),
                  "a socket names one of the jewels, or none");
            Check(slot.mJewelsQuality[socket] >= -1 &&
                      slot.mJewelsQuality[socket] < Jewel::sQualityCount,
                  "a jewel quality");
        }
    }
}

/// The wardrobe wears what the code names, at the code's qualities or the global one.
void CheckWorn(const EquipmentModel& model, const EquipmentCode::Slots& parsed, int quality) {
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const ItemType& worn = *model.mItemTypes[k];
        const ItemFromCode& slot = parsed[k];
        if (slot.mId < 0) {
            Check(!worn.mSelectedItem, "a slot the code leaves empty stays empty");
            continue;
        }
        Check(worn.mSelectedItem && worn.mSelectedItem->mId == slot.mId, "the named item is worn");
        Check(worn.mQuality == (slot.mQuality >= 0 ? slot.mQuality : quality),
              "the item has the code's quality, else the global one");
        Check(worn.mLocked == slot.mIsLock, "the item has the code's lock");
        for (std::size_t socket = 0; socket < slot.mJewels.size(); ++socket) {
            if (slot.mJewels[socket]) {
                Check(worn.mJewelSlots[socket].mSelectedJewel == slot.mJewels[socket],
                      "the named jewel is socketed");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int quality = data[0] % Item::sQualityCount;
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    EquipmentModel& model = Model();

    const std::optional<EquipmentCode::Slots> parsed = model.GetItemsFromCode(code);
    Check(parsed.has_value() ==
              (!code.isEmpty() && code.count(u':') == EquipmentCode::kSlotCount - 1),
          "only an empty code or one of other than six chunks is refused");
    const bool applied = model.CodeApply(code, quality);
    Check(applied == parsed.has_value(), "applying refuses what reading refuses");
    if (!applied) {
        Check(model.WriteCode() == QStringLiteral("FF:FF:FF:FF:FF:FF"),
              "a refused code leaves the wardrobe empty");
        return 0;
    }
    CheckSlotsInRange(model, *parsed);
    CheckWorn(model, *parsed, quality);

    // The code the wardrobe writes is its normal form: it applies to the same wardrobe and is
    // written again unchanged.
    const QString written = model.WriteCode();
    Check(model.CodeApply(written, quality), "the written code applies");
    Check(model.WriteCode() == written, "the written code reads back the same");
    return 0;
}
