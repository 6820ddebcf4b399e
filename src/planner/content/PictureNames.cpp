/*
 * Maps slot kinds, sets, jewels, heroes and other numbered things to the file names of their SVG
 * pictures. A number outside the known range gives an empty string, which callers can test for.
 * The functions only build names and do not look whether such a file exists.
 */
#include "planner/content/PictureNames.h"

#include "planner/content/ContentRecords.h"

#include <array>

namespace {

// Valid numbers are 0..count-1: with prefix "frame_" and number 2 the name is "frame_2.svg".
QString Numbered(const char* prefix, int number, int count) {
    if (number < 0 || number >= count) {
        return {};
    }
    return QStringLiteral("%1%2.svg").arg(QLatin1String(prefix)).arg(number);
}

// Sizes the table below. A kind added to the enum without a count there gets 0, and so has no
// picture names, while a surplus count does not compile.
constexpr int SlotCount = static_cast<int>(EnumItemType::COUNT);

// Pictures per slot kind; tools/content/pictures.py draws them in the same order.
constexpr std::array<int, SlotCount> ItemPictureCounts = {4, 4, 4, 7, 5, 4};

} // namespace

// The range test must come before the lookup, since std::array does not check its index. Kind 3
// has 7 pictures, so its last name is "item_3_6.svg".
int ItemPictureCount(EnumItemType type) {
    const int slot = static_cast<int>(type);
    return slot >= 0 && slot < SlotCount ? ItemPictureCounts[static_cast<std::size_t>(slot)] : 0;
}

QString ItemPictureName(EnumItemType type, int number) {
    if (number < 0 || number >= ItemPictureCount(type)) {
        return {};
    }
    return QStringLiteral("item_%1_%2.svg").arg(static_cast<int>(type)).arg(number);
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

// NONE is tested apart from the range, so it has no emblem whatever its number is.
QString SetEmblemPictureName(EnumItemSet set) {
    if (set == EnumItemSet::NONE) {
        return {};
    }
    return Numbered("set_", static_cast<int>(set), ItemSetCount);
}

QString JewelPictureName(EnumJewelType type) {
    return Numbered("jewel_", static_cast<int>(type), static_cast<int>(EnumJewelType::COUNT));
}

// There is no upper limit, because the number of heroes comes from the content file and not from
// an enum.
QString HeroPictureName(int id) {
    return id < 0 ? QString() : QStringLiteral("hero_%1.svg").arg(id);
}

QString FamPictureName(int id) {
    return id < 0 ? QString() : QStringLiteral("fam_%1.svg").arg(id);
}

QString PactFramePictureName(EnumFamType pact) {
    return Numbered("pact_", static_cast<int>(pact), FamTypeCount);
}

QString ExcludedPictureName() {
    return QStringLiteral("excluded.svg");
}
