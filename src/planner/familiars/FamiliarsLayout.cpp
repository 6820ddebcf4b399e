/*
 * Builds the familiars page at once and hands the builder of its detail page to the scene's Later.
 * The two are tied together by the page pointer that BuildFams returns, which becomes the detail
 * page's planner.
 */
#include "planner/familiars/FamiliarsLayout.h"

#include "gui/PageRegistry.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "planner/RosterLayout.h"
#include "planner/familiars/GuiPageFamInfo.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/familiars/model/FamContent.h"

namespace {
// The war skill's name stands out from the bonuses and skills in the colour of a war banner.
const QColor kWarSkillColour(0xff, 0x8a, 0x5c);

GuiPageFams* BuildFams(SceneBuilder& scene) {
    auto* page =
        scene.AddPage(std::make_unique<GuiPageFams>(scene.NewPage("FamsPage"), EnumPage::Fams));
    scene.Registry().AddPlanner(page, PlannerOrder::Familiars);
    // The model has its familiars before the roster page is built around it.
    LoadFamContent(page->mModel);
    BuildRosterPage(scene, page, GuiPageFams::kTitleText, nullptr);
    scene.AddPageButton(WindowTexts::Familiars, page);
    return page;
}

GuiPage* BuildFamInfo(SceneBuilder& scene, GuiPageFams* fams) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageFamInfo>(scene.NewPage("FamInfoPage"), EnumPage::FamInfo));
    page->mPlanner = fams;
    page->mWarParamColor = kWarSkillColour;
    QLabel* line = nullptr;
    // Familiars have no quality, hence 0 where the heroes pass their quality count. The call hands
    // back the label that becomes the pact line.
    BuildRosterInfoPage(scene, page, 0, &line);
    page->mPact = line;
    return page;
}
} // namespace

void BuildFamiliarsPages(SceneBuilder& scene) {
    GuiPageFams* fams = BuildFams(scene);
    // The builder holds the scene by reference and the page by pointer, so both must still exist
    // when it runs.
    scene.Later<GuiPageFamInfo>([&scene, fams] { return BuildFamInfo(scene, fams); });
}
