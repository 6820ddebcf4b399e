#include "app/Scene.h"

#include "app/Subsystems.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/net/NetworkClient.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizedText.h"
#include "planner/FilterPanelLayout.h"
#include "planner/GuiFilterPanel.h"

#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

namespace {
QString StyleSheetFile(const QString& name) {
    QFile file(QStringLiteral(":/style/%1.qss").arg(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The app's looks, and on a compact screen the finger-sized rules after them.
QString StyleSheet(const ScreenMetrics& metrics) {
    QString sheet = StyleSheetFile(QStringLiteral("korvana"));
    if (metrics.mCompact) {
        sheet += StyleSheetFile(QStringLiteral("compact"));
    }
    return metrics.Scaled(sheet);
}

// The network layer delivers lobby events from the frame loop's network step.
void InstallNetworkStep() {
    // The flag lasts for the whole process, so a second Scene does not add a second polling step.
    static bool installed = false;
    if (!installed) {
        engine::FrameLoop::Instance().AddNetworkStep([] { engine::NetworkClient::PollAll(); });
        installed = true;
    }
}
} // namespace

Scene::Scene(const ScreenMetrics& metrics)
    : mMetrics(metrics), mKorvana(std::make_unique<Korvana>()), mRoot(std::make_unique<QWidget>()) {
    InstallNetworkStep();
    mRoot->setObjectName("Root");
    mRoot->setStyleSheet(StyleSheet(metrics));
    mRoot->setFixedSize(metrics.mSceneSize);

    auto* background = new QWidget(mRoot.get());
    background->setObjectName("Background");
    background->setGeometry(mRoot->rect());
    background->hide();
    mKorvana->mBackground = background;

    mKorvana->mRegistry = &mRegistry;
    mWindow = std::make_unique<GuiWindow>();
    mKorvana->mGuiWindow = mWindow.get();
    mFrame =
        BuildFrame(*this, mRoot.get(), *mWindow, *mKorvana, [this] { mFilterPanel->Show(true); });
    for (const Subsystem& subsystem : Subsystems()) {
        subsystem.mBuildPages(*this, *mKorvana);
    }
    // The panel is made after the pages, so it takes its per-frame step after theirs.
    mFilterPanel = std::make_unique<GuiFilterPanel>();
    mKorvana->mFilterPanel = mFilterPanel.get();
    BuildFilterPanel(*this, mFrame.mFrame, *mFilterPanel, mFrame.mFilterOpenButton,
                     mFrame.mTotalsPanel, metrics.mRailWidth);
    mWindow->mHomePage = mRegistry.Home();
    mWindow->mFilterPanel = mFilterPanel.get();

    mLoadingPanel = BuildLoadingPanel(mRoot.get());
    mKorvana->mLoadingPanel = mLoadingPanel.get();
    mWindow->mLoadingPanel = mLoadingPanel.get();
    mWindow->mPlacePage = [this](QWidget* page) { PlacePage(page); };
    mToast = BuildToast(mRoot.get());

    mKorvana->Awake();
}

Scene::~Scene() {
    // Behaviours first, while the widgets they point at still exist.
    mPageButtons.clear();
    mTexts.clear();
    mKept.clear();
    mLazyPages.clear();
    mPages.clear();
    mToast.reset();
    mLoadingPanel.reset();
    mFilterPanel.reset();
    mKorvana.reset();
    mUnplacedPages.clear();
}

void Scene::RegisterPage(std::unique_ptr<GuiPage> page) {
    // The registry takes the plain pointer first, as the move on the next line empties `page`.
    mRegistry.AddPage(page.get());
    mPages.push_back(std::move(page));
}

QWidget* Scene::Localised(QWidget* widget, int textId) {
    mTexts.push_back(std::make_unique<LocalizedText>(widget, textId));
    return widget;
}

QWidget* Scene::LocalisedToolTip(QWidget* widget, int textId) {
    mTexts.push_back(
        std::make_unique<LocalizedText>(widget, textId, LocalizedText::Target::ToolTip));
    return widget;
}

QWidget* Scene::NewPage(const char* objectName, PagePlacement placement) {
    // Outside the window until it first shows (PlacePage): a page not shown yet is never laid
    // out, styled or painted, which is most of what building every page at start would cost.
    mUnplacedPages.push_back(std::make_unique<QWidget>());
    QWidget* page = mUnplacedPages.back().get();
    page->setObjectName(objectName);
    page->hide();
    if (placement == PagePlacement::AtOnce) {
        PlacePage(page);
    }
    return page;
}

void Scene::PlacePage(QWidget* page) {
    const auto unplaced = std::find_if(mUnplacedPages.begin(), mUnplacedPages.end(),
                                       [page](const auto& held) { return held.get() == page; });
    if (unplaced == mUnplacedPages.end()) {
        return;
    }
    // The page area owns it from now on, as it owns the pages placed before.
    static_cast<QGridLayout*>(mFrame.mPageArea->layout())->addWidget(unplaced->release(), 0, 0);
    mUnplacedPages.erase(unplaced);
}

LazyPage* Scene::NewLazyPage(std::function<GuiPage*()> build) {
    mLazyPages.push_back(std::make_unique<LazyPage>([this, build = std::move(build)] {
        // Laid out for this scene's screen, also while another scene's metrics are the current.
        const CurrentScreenMetrics metrics(mMetrics.Metrics());
        const auto first = static_cast<std::ptrdiff_t>(mRegistry.Pages().size());
        GuiPage* page = build();
        // A copy: a page's Init may build more pages, which join the registry's list.
        mKorvana->OnPagesBuilt({mRegistry.Pages().begin() + first, mRegistry.Pages().end()});
        return page;
    }));
    return mLazyPages.back().get();
}

LazyPage* Scene::Built(GuiPage* page) {
    mLazyPages.push_back(std::make_unique<LazyPage>(page));
    return mLazyPages.back().get();
}

void Scene::AddPageButton(int textId, LazyPage* page) {
    const PageToggles toggles = NewPageToggles(*this, mFrame, textId);
    GuiWindow* window = mWindow.get();
    for (QAbstractButton* toggle : {toggles.mPanel, toggles.mRail}) {
        mPageButtons.push_back(std::make_unique<GuiPageButtonHelper>(
            toggle, page,
            [window](GuiPageButtonHelper* helper) { window->OnSelectPageFromGui(helper); }));
        mWindow->mPageButtons.push_back(mPageButtons.back().get());
    }
}
