#include "gui/LazyPage.h"

GuiPage* LazyPage::Get() {
    if (!mPage && mBuild) {
        // Taken out first: a page that asks for itself while it is being built gets nullptr
        // instead of a second copy of itself.
        const std::function<GuiPage*()> build = std::move(mBuild);
        mBuild = nullptr;
        mPage = build();
    }
    return mPage;
}
