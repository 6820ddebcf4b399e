/*
 * Builds the heroes page with its global quality block and hands the builder of the hero detail
 * page to the scene's Later. BuildHeroes returns the page pointer, which the detail page then
 * keeps as its planner.
 */
#include "planner/heroes/HeroesLayout.h"

#include "gui/PageRegistry.h"
#include "gui/QualityHelper.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/RosterLayout.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/heroes/model/HeroContent.h"

namespace {
/// The global quality: its caption and a toggle per hero quality.
QWidget* BuildGlobalQuality(SceneBuilder& scene, GuiPageHeroes* page) {
    // The block starts on the stored global quality. Its callback keeps the bare page pointer, so
    // the page must outlive the toggles.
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
    // The model has its heroes before the roster page is built around it.
    LoadHeroContent(page->mModel);
    // The quality block is an argument, so it is built first and the page already holds its
    // toggles when BuildRosterPage runs.
    BuildRosterPage(scene, page, GuiPageHeroes::kTitleText, BuildGlobalQuality(scene, page));
    scene.AddPageButton(WindowTexts::Heroes, page);
    return page;
}

GuiPage* BuildHeroInfo(SceneBuilder& scene, GuiPageHeroes* heroes) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageHeroInfo>(scene.NewPage("HeroInfoPage"), EnumPage::HeroInfo));
    page->mPlanner = heroes;
    QLabel* line = nullptr;
    // The quality count asks for the toggles that the familiars' page does without. The label
    // handed back becomes the ability and attack type line.
    BuildRosterInfoPage(scene, page, Hero::sQualityCount, &line);
    page->mAbilityLine = line;
    return page;
}
} // namespace

void BuildHeroesPages(SceneBuilder& scene) {
    GuiPageHeroes* heroes = BuildHeroes(scene);
    // The builder runs through Later with the scene held by reference and the page by pointer, so
    // both must still exist then.
    scene.Later<GuiPageHeroInfo>([&scene, heroes] { return BuildHeroInfo(scene, heroes); });
}
