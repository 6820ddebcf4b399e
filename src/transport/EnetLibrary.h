#pragma once
// Process-wide ENet initialisation.

namespace transport {

/// Initialises ENet while at least one instance lives; the last one to go deinitialises it.
/// Every owner of ENet hosts keeps one alive for longer than its hosts. Thread-safe.
class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;

    /// False when ENet could not be initialised; hosts cannot be created then.
    bool Ok() const { return mOk; }

private:
    bool mOk = false;
};

} // namespace transport
