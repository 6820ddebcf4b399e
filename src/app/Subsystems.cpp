/*
 * Holds the fixed table of page builders that the scene's constructor walks from the first row to
 * the last, after the frame exists and before the filter panel is made. Each row passes on the
 * scene, and the controller too where a layout takes it. Row order is therefore build order, and
 * toggles join the left panel in that order, so moving a row can change what the user sees as well
 * as what is ready for later rows.
 */
#include "app/Subsystems.h"

#include "academy/research/AcademyLayout.h"
#include "academy/research/ResearchFixLayout.h"
#include "academy/talents/TalentsLayout.h"
#include "app/DialogLayout.h"
#include "arena/ArenaLayout.h"
#include "calculators/CalculatorsLayout.h"
#include "controller/Korvana.h"
#include "exchange/ExchangeLayout.h"
#include "gui/SceneBuilder.h"
#include "lobby/FixLayout.h"
#include "localisation/pages/TranslateLayout.h"
#include "planner/familiars/FamiliarsLayout.h"
#include "planner/heroes/HeroesLayout.h"
#include "planner/wardrobe/WardrobeLayout.h"
#include "saves/SavesLayout.h"

std::span<const Subsystem> Subsystems() {
    // Static, because the returned span only points at the rows and must stay valid after the
    // call. The lambdas capture nothing, which lets them convert to the plain function pointers in
    // `Subsystem`.
    static constexpr Subsystem kSubsystems[] = {
        {[](SceneBuilder& scene, Korvana&) { BuildWardrobePages(scene); }},
        {[](SceneBuilder& scene, Korvana&) { BuildHeroesPages(scene); }},
        {[](SceneBuilder& scene, Korvana&) { BuildFamiliarsPages(scene); }},
        {[](SceneBuilder& scene, Korvana&) { BuildTalentsPages(scene); }},
        {[](SceneBuilder& scene, Korvana& controller) { BuildAcademyPages(scene, controller); }},
        {[](SceneBuilder& scene, Korvana& controller) {
            BuildCalculatorsPages(scene, controller);
        }},
        // The seller's pages are built with the buyer's, beside which they answer.
        {[](SceneBuilder& scene, Korvana& controller) { BuildExchangePages(scene, controller); }},
        {[](SceneBuilder& scene, Korvana&) { BuildSavesPages(scene); }},
        {[](SceneBuilder& scene, Korvana& controller) { BuildArenaPages(scene, controller); }},
        {[](SceneBuilder& scene, Korvana& controller) { BuildReportForm(scene, controller); }},
        // After the academy pages, whose model the research form reads.
        {[](SceneBuilder& scene, Korvana& controller) { BuildResearchFixPage(scene, controller); }},
        // Opened over the pages above, from the frame's translate button.
        {[](SceneBuilder& scene, Korvana& controller) { BuildTranslatePages(scene, controller); }},
        {[](SceneBuilder& scene, Korvana&) { BuildDialogPages(scene); }},
    };
    return kSubsystems;
}
