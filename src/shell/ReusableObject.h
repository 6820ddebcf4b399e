#pragma once
// What an object needs to live in a pooled list (ReusableList.h, ReusableStaticList.h): its place
// in the list and a way back to an empty state, so the list can hand it out again instead of
// making a new one.
#include <cstdint>

/// An object of an interface-based compact list (IReusableList): it keeps its own position.
class IReusableObject {
public:
    virtual ~IReusableObject() = default;
    virtual std::int32_t IdInArray() const = 0;
    virtual void SetIdInArray(std::int32_t id) = 0;
    /// Returns the object to an empty state.
    virtual void Clear() = 0;
};

/// An object of a compact or static list: its position there, and whether a static list has
/// handed it out.
class ReusableObject {
public:
    virtual ~ReusableObject() = default;
    /// Returns the object to an empty state; the lists call it when an object is removed or reset.
    virtual void Clear() = 0;

    std::int32_t mIdInArray = -1;
    bool mIsUsed = false;
};

/// An object that is also referred to from a second-hand list, with its position there.
class ReusableObjectSecondHand : public ReusableObject {
public:
    std::int32_t mIdInSecondArray = -1;
};
