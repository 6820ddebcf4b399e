/*
 * Assembles the heroes planner's list page and its detail page and joins the two. The list page
 * comes first: it is registered as a planner, its model is filled, and it is then handed on so
 * that each page ends up holding a pointer to the other. The detail shots look the page up through
 * its static instance when they run, so no page pointer is captured while the list is being
 * filled.
 */
#include "app/HeroesLayout.h"

#include "app/layout/LayoutWidgets.h"
#include "app/layout/RosterLayout.h"
#include "app/layout/SceneBuilder.h"
#include "app/layout/WindowTexts.h"
#include "gui/PageRegistry.h"
#include "gui/QualityHelper.h"
#include "planner/GuiFilterPanel.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/heroes/model/HeroContent.h"

namespace {
/// The global quality: its caption and a toggle per hero quality.
QWidget* BuildGlobalQuality(SceneBuilder& scene, GuiPageHeroes* page) {
    const QualityBlock quality = NewQualityBlock(
        scene, nullptr, Hero::sQualityCount, GuiPageHeroes::sGlobalQuality,
        [page](const QualityHelper& helper) { page->OnGlobalQuality(helper); },
        QualityToggles::AtTheEnd);
    page->mQualityRoot = quality.mRoot;
    page->mQualityToggles = quality.mToggles;
    return quality.mRoot;
}

GuiPageHeroes* BuildHeroes(SceneBuilder& scene) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageHeroes>(scene.NewPage("HeroesPage"), EnumPage::Heroes));
    scene.Registry().AddPlanner(page, PlannerOrder::Heroes);
    LoadHeroContent(page->mModel);
    // BuildGlobalQuality is an argument of this call, so the page's quality fields are already set
    // when the roster builder starts.
    BuildRosterPage(scene, page, GuiPageHeroes::kTitleText, BuildGlobalQuality(scene, page));
    scene.AddPageButton(WindowTexts::Heroes, page);
    return page;
}

void BuildHeroInfo(SceneBuilder& scene, GuiPageHeroes* heroes) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageHeroInfo>(scene.NewPage("HeroInfoPage"), EnumPage::HeroInfo));
    page->mPlanner = heroes;
    heroes->mInfoPage = page;
    QLabel* line = nullptr;
    // The builder hands a label back through its last argument; the page then keeps it as its
    // ability line.
    BuildRosterInfoPage(scene, page, Hero::sQualityCount, &line);
    page->mAbilityLine = line;
}
} // namespace

void BuildHeroesPages(SceneBuilder& scene) {
    BuildHeroInfo(scene, BuildHeroes(scene));
}

void AddHeroesShots(ShotList& shots) {
    const auto heroes = [] { return GuiPageHeroes::Instance; };
    AddRosterPageShots(shots, QStringLiteral("heroes"),
                       []() -> GuiPageWithFilter* { return GuiPageHeroes::Instance; },
                       {27, 12, 53});
    shots.push_back({QStringLiteral("hero_info"), [heroes] {
                         GuiFilterPanel::Instance->Hide(false);
                         heroes()->OnGlobalQuality(4);
                         heroes()->mInfoPage->Select(heroes()->mModel.At(0), true, false);
                     }});
    // Touches neither the filter panel nor the global quality, so in list order it keeps what the
    // shot before left. The last index is the entry count less one: 40 entries give 39.
    shots.push_back({QStringLiteral("hero_info_excluded"), [heroes] {
                         const auto last = static_cast<int>(heroes()->mModel.mEntries.size()) - 1;
                         heroes()->mInfoPage->Select(heroes()->mModel.At(last), true, false);
                     }});
}
