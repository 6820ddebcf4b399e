#pragma once
// A page the scene makes the first time it is needed instead of at start: when its left-panel
// toggle opens it, or when code asks its class for it (Singleton::Need). Until then none of its
// widgets exist, so the start neither builds, styles nor tears them down. A page made at start is
// held the same way, already built. Owned by the scene; main thread only.
// Ownership: the page it names is owned by the scene; none is owned here.
#include <functional>

class GuiPage;

class LazyPage {
public:
    /// `build` makes the page (with the pages made beside it) and returns it.
    explicit LazyPage(std::function<GuiPage*()> build) : mBuild(std::move(build)) {}
    /// A page made already.
    explicit LazyPage(GuiPage* built) : mPage(built) {}

    /// The page, built now when it is not yet.
    GuiPage* Get();
    /// The page when it has been built, else nullptr; builds nothing.
    GuiPage* IfBuilt() const { return mPage; }

private:
    std::function<GuiPage*()> mBuild;
    GuiPage* mPage = nullptr;
};
