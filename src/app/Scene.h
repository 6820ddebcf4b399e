#pragma once
// The scene: builds the window frame, every subsystem's pages (the table in Subsystems.cpp) and
// the filter panel, and owns them for the whole run. Pages not shown at start are built when they
// are first needed (LazyPage). Creating a Scene runs the controller's creation steps; the first
// frame (FrameLoop::Frame) runs the rest.
#include "app/FrameLayout.h"
#include "gui/PageRegistry.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class GuiFilterPanel;
class GuiLoadingPanel;
class GuiToast;
class GuiPageButtonHelper;
class GuiWindow;
class Korvana;
class LocalizedText;

class Scene : public SceneBuilder {
public:
    /// Lays the window out with `metrics` (they are the current ones while the scene lives).
    explicit Scene(const ScreenMetrics& metrics = {});
    ~Scene() override;

    /// The root widget, laid out at the metrics' scene size.
    QWidget* Root() const { return mRoot.get(); }
    Korvana& Controller() const { return *mKorvana; }
    const FrameParts& Frame() const { return mFrame; }
    /// Left-panel toggles, in panel order.
    const std::vector<std::unique_ptr<GuiPageButtonHelper>>& PageButtons() const {
        return mPageButtons;
    }

    QWidget* NewPage(const char* objectName, PagePlacement placement) override;
    QWidget* Window() override { return mRoot.get(); }
    QWidget* PageArea() override { return mFrame.mPageBox; }
    PageRegistry& Registry() override { return mRegistry; }
    QWidget* Localised(QWidget* widget, int textId) override;
    QWidget* LocalisedToolTip(QWidget* widget, int textId) override;
    using SceneBuilder::AddPageButton;
    void AddPageButton(int textId, LazyPage* page) override;
    LazyPage* Built(GuiPage* page) override;

protected:
    void RegisterPage(std::unique_ptr<GuiPage> page) override;
    void KeepAlive(std::shared_ptr<void> object) override { mKept.push_back(std::move(object)); }
    LazyPage* NewLazyPage(std::function<GuiPage*()> build) override;

private:
    /// Puts `page` into the page area if it is still outside the window.
    void PlacePage(QWidget* page);

    // First: every layout below reads it.
    CurrentScreenMetrics mMetrics;
    PageRegistry mRegistry;
    std::unique_ptr<Korvana> mKorvana;
    std::unique_ptr<QWidget> mRoot;
    std::unique_ptr<GuiWindow> mWindow;
    std::unique_ptr<GuiLoadingPanel> mLoadingPanel;
    std::unique_ptr<GuiToast> mToast;
    std::unique_ptr<GuiFilterPanel> mFilterPanel;
    std::vector<std::shared_ptr<void>> mKept;
    std::vector<std::unique_ptr<GuiPage>> mPages;
    std::vector<std::unique_ptr<LazyPage>> mLazyPages;
    /// Page objects not shown yet, owned here until the page area takes them.
    std::vector<std::unique_ptr<QWidget>> mUnplacedPages;
    std::vector<std::unique_ptr<LocalizedText>> mTexts;
    std::vector<std::unique_ptr<GuiPageButtonHelper>> mPageButtons;
    FrameParts mFrame;
};
