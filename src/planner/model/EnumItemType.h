#pragma once
// The six equipment slot kinds. Slot k of the wardrobe holds items of kind k, and equipment codes
// list the slots in this order. The member of 1 is spelled ARNOR on purpose: the rest of the app
// knows it by that name.
#include <cstdint>

enum class EnumItemType : int32_t {
    HELMET = 0,
    ARNOR = 1,
    LEGS = 2,
    MAIN_HAND = 3,
    OFF_HAND = 4,
    ACCESSORY = 5,
    COUNT = 6,
};

/// The member name of `type`, for messages about content; "?" outside 0..5.
constexpr const char* ItemTypeName(EnumItemType type) {
    switch (type) {
    case EnumItemType::HELMET:
        return "HELMET";
    case EnumItemType::ARNOR:
        return "ARNOR";
    case EnumItemType::LEGS:
        return "LEGS";
    case EnumItemType::MAIN_HAND:
        return "MAIN_HAND";
    case EnumItemType::OFF_HAND:
        return "OFF_HAND";
    case EnumItemType::ACCESSORY:
        return "ACCESSORY";
    case EnumItemType::COUNT:
        break;
    }
    return "?";
}
