#pragma once
// The scene: builds the window frame and every page's widgets in the controller's page order, from
// layout code here and content files under assets/, and owns them for the whole run. Creating a
// Scene runs the controller's creation steps; the first frame (FrameLoop::Frame) runs the rest.
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class GuiLevelSlider;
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
    GuiLevelSlider& LevelSlider() const { return *mLevelSlider; }
    /// Left-panel toggles, in panel order.
    const std::vector<std::unique_ptr<GuiPageButtonHelper>>& PageButtons() const {
        return mPageButtons;
    }

private:
    QWidget* BuildFrame(QWidget* root);
    QWidget* BuildLeftPanel(QWidget* parent);
    QWidget* BuildTopBar(QWidget* parent);
    QWidget* BuildTotalsPanel(QWidget* parent);
    void BuildPages(QWidget* pageArea);
    void BuildLoadingPanel(QWidget* root);
    void BuildFilterPanel(QWidget* frame);
    QWidget* BuildFilterSwitches(QWidget* parent);
    void AddPageButton(int textId, GuiPage* page);
    /// A label whose text is words entry `textId`, following language changes.
    QWidget* Localised(QWidget* widget, int textId);
    template <class Page> Page* AddPage(std::unique_ptr<Page> page);

    std::unique_ptr<Korvana> mKorvana;
    std::unique_ptr<QWidget> mRoot;
    std::unique_ptr<GuiWindow> mWindow;
    std::unique_ptr<GuiLoadingPanel> mLoadingPanel;
    std::unique_ptr<class GuiFilterPanel> mFilterPanel;
    std::unique_ptr<GuiLevelSlider> mLevelSlider;
    std::vector<std::unique_ptr<GuiPage>> mPages;
    std::vector<std::unique_ptr<LocalizedText>> mTexts;
    std::vector<std::unique_ptr<GuiPageButtonHelper>> mPageButtons;
    QWidget* mPageButtonBox = nullptr;
    QWidget* mTotalsPanel = nullptr;
    QWidget* mFilterOpenButton = nullptr;
    class QButtonGroup* mPageButtonGroup = nullptr;
};
