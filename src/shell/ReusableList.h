#pragma once
// Compact pooled lists: the objects in use are always positions 0 to Count()-1. Removing one moves
// the last object in use into its place, and the removed object stays behind them, cleared, for
// the next GetFree. Main thread only.
#include "shell/ReusableObject.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace reusable {

inline void SetPosition(ReusableObject& object, std::int32_t position) {
    object.mIdInArray = position;
}
inline std::int32_t PositionOf(const ReusableObject& object) {
    return object.mIdInArray;
}
inline void SetPosition(IReusableObject& object, std::int32_t position) {
    object.SetIdInArray(position);
}
inline std::int32_t PositionOf(const IReusableObject& object) {
    return object.IdInArray();
}

/// A compact list that creates and owns its objects (of type T, with a constructor without
/// arguments), reaching their positions through `Base`.
template <typename T, typename Base>
requires std::derived_from<T, Base> && std::default_initializable<T>
class CompactList {
public:
    std::int32_t Count() const { return mObjectsCount; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(mObjects.size()); }
    /// The object at `index`, which must be below Capacity().
    T* operator[](std::int32_t index) const {
        return mObjects[static_cast<std::size_t>(index)].get();
    }

    /// A kept object when there is one (it was cleared when it left), else a new one.
    T& GetFree() {
        if (mObjectsCount < Capacity()) {
            return *mObjects[static_cast<std::size_t>(mObjectsCount++)];
        }
        auto created = std::make_unique<T>();
        SetPosition(static_cast<Base&>(*created), mObjectsCount++);
        mObjects.push_back(std::move(created));
        return *mObjects.back();
    }
    /// Clears `object` and moves the last object in use into its place; `object` stays in the list
    /// behind the ones in use.
    void Remove(T& object) {
        object.Clear();
        const std::int32_t at = PositionOf(static_cast<const Base&>(object));
        const std::int32_t last = mObjectsCount - 1;
        if (at < last) {
            auto& here = mObjects[static_cast<std::size_t>(at)];
            auto& there = mObjects[static_cast<std::size_t>(last)];
            std::swap(here, there);
            SetPosition(static_cast<Base&>(*here), at);
            SetPosition(static_cast<Base&>(*there), last);
        }
        mObjectsCount = last;
    }
    /// The last object in use, or null when none is.
    T* Last() const { return mObjectsCount > 0 ? (*this)[mObjectsCount - 1] : nullptr; }
    /// Clears every object in use, in order; all of them stay for reuse.
    void Reset() {
        for (std::int32_t i = 0; i < mObjectsCount; ++i) {
            (*this)[i]->Clear();
        }
        mObjectsCount = 0;
    }
    /// Clears every object in use, in order, then drops all objects.
    void Clear() {
        Reset();
        mObjects.clear();
    }

private:
    std::vector<std::unique_ptr<T>> mObjects;
    std::int32_t mObjectsCount = 0;
};

} // namespace reusable

/// A compact list of objects that keep their position themselves (IReusableObject).
template <typename T> using IReusableList = reusable::CompactList<T, IReusableObject>;
/// A compact list of ReusableObjects.
template <typename T> using ReusableList = reusable::CompactList<T, ReusableObject>;

/// A compact list of references to objects owned elsewhere; it never creates or clears them.
/// Each object's position here is its `mIdInSecondArray`.
template <typename T>
requires std::derived_from<T, ReusableObjectSecondHand>
class ReusableListSecondHand {
public:
    using ResetCallBack = std::function<void(T&)>;

    std::int32_t Count() const { return mFirstFreeIndex; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(mObjects.size()); }
    /// The object at `index`; null at an empty position or past the end.
    T* operator[](std::int32_t index) const {
        return index >= 0 && index < Capacity() ? mObjects[static_cast<std::size_t>(index)]
                                                : nullptr;
    }

    void Add(T& object) {
        object.mIdInSecondArray = mFirstFreeIndex;
        if (mFirstFreeIndex < Capacity()) {
            mObjects[static_cast<std::size_t>(mFirstFreeIndex)] = &object;
        } else {
            mObjects.push_back(&object);
        }
        ++mFirstFreeIndex;
    }
    /// Moves the last reference in use into the place of `object`'s. Nothing happens unless
    /// `object` is in use at its position; its own position field is left as it was.
    void Remove(T& object) {
        const std::int32_t at = object.mIdInSecondArray;
        if (at < 0 || at >= mFirstFreeIndex || (*this)[at] != &object) {
            return;
        }
        const std::int32_t last = mFirstFreeIndex - 1;
        if (at < last) {
            T* moved = mObjects[static_cast<std::size_t>(last)];
            mObjects[static_cast<std::size_t>(at)] = moved;
            moved->mIdInSecondArray = at;
        }
        mObjects[static_cast<std::size_t>(last)] = nullptr;
        mFirstFreeIndex = last;
    }
    /// Replaces the reference at `index`, when it is in use (the object's field is not touched).
    void Set(T& object, std::int32_t index) {
        if (index >= 0 && index < mFirstFreeIndex) {
            mObjects[static_cast<std::size_t>(index)] = &object;
        }
    }
    /// Empties every position in use; the list keeps its length.
    void Reset() { ResetWithNull(); }
    void ResetWithNull() {
        Reset([](T&) {});
    }
    /// The same, calling `callback` with each object, in position order, before its entry empties.
    void Reset(const ResetCallBack& callback) {
        for (std::int32_t i = 0; i < mFirstFreeIndex; ++i) {
            T*& entry = mObjects[static_cast<std::size_t>(i)];
            if (entry) {
                callback(*entry);
            }
            entry = nullptr;
        }
        mFirstFreeIndex = 0;
    }
    void Clear() {
        mObjects.clear();
        mFirstFreeIndex = 0;
    }

private:
    std::vector<T*> mObjects;
    std::int32_t mFirstFreeIndex = 0;
};
