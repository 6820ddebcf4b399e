#pragma once
// The class-wide `Instance` of the app's one-of-a-kind objects (the controller, the page host,
// the panels and the pages). An object becomes the instance when it registers (pages do in their
// Init) and stops being it when it is destroyed, so a later test or scene never reaches a dead
// one.
template <class T> class Singleton {
public:
    static inline T* Instance = nullptr;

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
};
