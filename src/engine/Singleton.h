#pragma once
// The class-wide `Instance` of the app's one-of-a-kind objects (the controller, the page host,
// the panels and the pages). An object becomes the instance when it registers (pages do in their
// Init) and stops being it when it is destroyed, so a later test or scene never reaches a dead
// one. An instance the scene makes only on first use (a page not shown at start) is asked for
// through Need(), which makes it then.
#include <functional>
#include <utility>

template <class T> class Singleton {
public:
    static inline T* Instance = nullptr;

    /// The instance, made now when it is one left to its first use and not made yet; nullptr when
    /// there is none.
    static T* Need() {
        if (!Instance && sMakeOnFirstUse) {
            sMakeOnFirstUse();
        }
        return Instance;
    }
    /// How Need() makes the instance the first time it finds none; empty: Need() only reads it.
    static void MakeOnFirstUse(std::function<void()> make) { sMakeOnFirstUse = std::move(make); }

protected:
    Singleton() = default;
    ~Singleton() {
        if (sRegistered == this) {
            Instance = nullptr;
            sRegistered = nullptr;
        }
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    void Register(T* self) {
        Instance = self;
        sRegistered = this;
    }

private:
    // Compared instead of Instance: once T's part is destroyed, `this` no longer converts to T*.
    static inline const Singleton* sRegistered = nullptr;
    static inline std::function<void()> sMakeOnFirstUse;
};
