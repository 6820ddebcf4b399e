#pragma once
// Static pooled lists: an object keeps its position for its whole stay in the list; removed
// positions go to a stack of free ones, which is handed out again first. Main thread only.
#include "shell/ReusableObject.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace reusable {

/// Pushes `value` on a stack kept in `stack` with its top at `top` (-1 when empty): written at the
/// new top, or appended when the stack was never that high.
template <typename Value> void Push(std::vector<Value>& stack, std::int32_t& top, Value value) {
    ++top;
    if (top < static_cast<std::int32_t>(stack.size())) {
        stack[static_cast<std::size_t>(top)] = value;
    } else {
        stack.push_back(value);
    }
}

} // namespace reusable

/// A static list that creates and owns its objects (of type T, with a constructor without
/// arguments).
template <typename T>
requires std::derived_from<T, ReusableObject> && std::default_initializable<T>
class ReusableStaticList {
public:
    std::int32_t Capacity() const { return static_cast<std::int32_t>(mObjects.size()); }
    /// The object at `index`; null past the end.
    T* operator[](std::int32_t index) const {
        return index >= 0 && index < Capacity() ? mObjects[static_cast<std::size_t>(index)].get()
                                                : nullptr;
    }

    /// The object at the top of the free stack, or a new one at the end of the list.
    T& GetFree() {
        T* object = nullptr;
        if (mLastFreeObjectId < 0) {
            mObjects.push_back(std::make_unique<T>());
            object = mObjects.back().get();
            object->mIdInArray = Capacity() - 1;
        } else {
            object = mFreeObjects[static_cast<std::size_t>(mLastFreeObjectId--)];
        }
        object->mIsUsed = true;
        return *object;
    }
    /// Clears `object` and puts it on the free stack; it keeps its position.
    void Remove(T& object) {
        object.Clear();
        object.mIsUsed = false;
        reusable::Push(mFreeObjects, mLastFreeObjectId, &object);
    }
    /// Clears every object in use and drops all objects.
    void Clear() {
        ClearUsed();
        mObjects.clear();
        mFreeObjects.clear();
        mLastFreeObjectId = -1;
    }
    /// Clears every object in use and puts every object on the free stack, the first position on
    /// top, so the objects are handed out again in position order.
    void Reset() {
        ClearUsed();
        mLastFreeObjectId = -1;
        for (auto object = mObjects.rbegin(); object != mObjects.rend(); ++object) {
            reusable::Push(mFreeObjects, mLastFreeObjectId, object->get());
        }
    }

private:
    void ClearUsed() {
        for (const auto& object : mObjects) {
            if (object->mIsUsed) {
                object->Clear();
                object->mIsUsed = false;
            }
        }
    }

    std::vector<std::unique_ptr<T>> mObjects;
    std::vector<T*> mFreeObjects;
    std::int32_t mLastFreeObjectId = -1;
};

/// A static list of references to objects owned elsewhere; it never creates or clears them. Each
/// object's position here is its `mIdInSecondArray`; removed positions are empty until taken again.
template <typename T>
requires std::derived_from<T, ReusableObjectSecondHand>
class ReusableStaticListSecondHand {
public:
    using ResetCallBack = std::function<void(T&)>;

    std::int32_t Capacity() const { return static_cast<std::int32_t>(mObjects.size()); }
    /// The object at `index`; null at an empty position or past the end.
    T* operator[](std::int32_t index) const {
        return index >= 0 && index < Capacity() ? mObjects[static_cast<std::size_t>(index)]
                                                : nullptr;
    }

    /// Puts `object` at the top free position, or at the end when none is free.
    void Add(T& object) {
        if (mLastFreeObjectId < 0) {
            object.mIdInSecondArray = Capacity();
            mObjects.push_back(&object);
            return;
        }
        object.mIdInSecondArray = mFreeObjects[static_cast<std::size_t>(mLastFreeObjectId--)];
        mObjects[static_cast<std::size_t>(object.mIdInSecondArray)] = &object;
    }
    /// Empties `object`'s position and puts it on the free stack. Nothing happens for a position
    /// that does not hold `object`.
    void Remove(T& object) {
        if ((*this)[object.mIdInSecondArray] != &object) {
            return;
        }
        mObjects[static_cast<std::size_t>(object.mIdInSecondArray)] = nullptr;
        reusable::Push(mFreeObjects, mLastFreeObjectId, object.mIdInSecondArray);
    }
    void Clear() {
        mObjects.clear();
        mFreeObjects.clear();
        mLastFreeObjectId = -1;
    }
    /// Calls `callback` with every object, in position order, then as Clear().
    void Clear(const ResetCallBack& callback) {
        for (T* object : mObjects) {
            if (object) {
                callback(*object);
            }
        }
        Clear();
    }

private:
    std::vector<T*> mObjects;
    std::vector<std::int32_t> mFreeObjects;
    std::int32_t mLastFreeObjectId = -1;
};
