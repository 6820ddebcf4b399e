#include "planner/content/PictureNames.h"

#include "planner/content/ContentRecords.h"

namespace {

QString Numbered(const char* prefix, int number, int count) {
    if (number < 0 || number >= count) {
        return {};
    }
    return QStringLiteral("%1%2.svg").arg(QLatin1String(prefix)).arg(number);
}

constexpr int SlotCount = static_cast<int>(EnumItemType::COUNT);

} // namespace

QString SlotPictureName(EnumItemType type) {
    return Numbered("slot_", static_cast<int>(type), SlotCount);
}

QString EmptySlotPictureName(EnumItemType type) {
    return Numbered("slot_empty_", static_cast<int>(type), SlotCount);
}

QString QualityFramePictureName(int quality) {
    return Numbered("frame_", quality, static_cast<int>(ItemQualityCount));
}

QString EmptySocketPictureName() {
    return QStringLiteral("socket_empty.svg");
}

QString SetEmblemPictureName(EnumItemSet set) {
    if (set == EnumItemSet::NONE) {
        return {};
    }
    return Numbered("set_", static_cast<int>(set), ItemSetCount);
}

QString JewelPictureName(EnumJewelType type) {
    return Numbered("jewel_", static_cast<int>(type), static_cast<int>(EnumJewelType::COUNT));
}
