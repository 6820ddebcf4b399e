#pragma once
// The scene: builds the window frame and every page's widgets in the controller's page order, from
// layout code here and content files under assets/, and owns them for the whole run. Creating a
// Scene runs the controller's creation steps; the first frame (FrameLoop::Frame) runs the rest.
#include "gui/GuiPage.h"
#include "gui/PageRegistry.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class GuiLoadingPanel;
class GuiPage;
class GuiPageButtonHelper;
class GuiWindow;
class Korvana;
class LocalizedText;

class Scene {
public:
    Scene();
    ~Scene();

    /// The root widget, laid out at the design size.
    QWidget* Root() const { return mRoot.get(); }
    Korvana& Controller() const { return *mKorvana; }
    /// Left-panel toggles, in panel order.
    const std::vector<std::unique_ptr<GuiPageButtonHelper>>& PageButtons() const {
        return mPageButtons;
    }

    // For the page layouts (src/app/*Layout.cpp).

    /// A new page object in the page area (every page takes the same place; one is shown).
    QWidget* NewPage(const char* objectName);
    /// Adds `page` to the registry's page list (the order pages are initialised in).
    template <class Page> Page* AddPage(std::unique_ptr<Page> page) {
        Page* raw = page.get();
        RegisterPage(std::move(page));
        return raw;
    }
    PageRegistry& Registry() { return mRegistry; }
    /// Makes `widget` show words entry `textId`, following language changes.
    QWidget* Localised(QWidget* widget, int textId);
    /// Adds a toggle for `page` to the left panel.
    void AddPageButton(int textId, GuiPage* page);
    /// Keeps `object` alive as long as the scene.
    template <class T> T* Keep(std::unique_ptr<T> object) {
        T* raw = object.get();
        mKept.push_back(std::shared_ptr<T>(std::move(object)));
        return raw;
    }

private:
    void RegisterPage(std::unique_ptr<GuiPage> page);
    QWidget* BuildFrame(QWidget* root);
    QWidget* BuildLeftPanel(QWidget* parent);
    QWidget* BuildTopBar(QWidget* parent);
    QWidget* BuildTotalsPanel(QWidget* parent);
    void BuildPages(QWidget* pageArea);
    void BuildLoadingPanel(QWidget* root);
    void BuildFilterPanel(QWidget* frame);
    QWidget* BuildFilterSwitches(QWidget* parent);

    PageRegistry mRegistry;
    std::unique_ptr<Korvana> mKorvana;
    std::unique_ptr<QWidget> mRoot;
    std::unique_ptr<GuiWindow> mWindow;
    std::unique_ptr<GuiLoadingPanel> mLoadingPanel;
    std::unique_ptr<class GuiFilterPanel> mFilterPanel;
    std::vector<std::shared_ptr<void>> mKept;
    std::vector<std::unique_ptr<GuiPage>> mPages;
    std::vector<std::unique_ptr<LocalizedText>> mTexts;
    std::vector<std::unique_ptr<GuiPageButtonHelper>> mPageButtons;
    QWidget* mPageArea = nullptr;
    QWidget* mPageButtonBox = nullptr;
    QWidget* mTotalsPanel = nullptr;
    QWidget* mFilterOpenButton = nullptr;
    class QButtonGroup* mPageButtonGroup = nullptr;
};
