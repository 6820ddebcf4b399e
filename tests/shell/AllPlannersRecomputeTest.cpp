// The all-planner recompute over the planners built so far, on the shipped content: they add into
// one table in the fixed order (wardrobe, talents, heroes, research, familiars), and each rewrites
// its code on the way.
#include "HeadlessApp.h"
#include "academy/talents/GuiPageTalents.h"
#include "controller/Korvana.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <gtest/gtest.h>

namespace {

TEST(AllPlannersRecompute, AddsEveryPlannerIntoOneTableAndRewritesEveryCode) {
    HeadlessApp app;
    const auto& planners = app.GetScene().Registry().Planners();
    const auto at = [&planners](GuiPageWithFilter* page) {
        return std::find(planners.begin(), planners.end(), page) - planners.begin();
    };
    auto* wardrobe = GuiPageWardrobe::Instance;
    auto* heroes = GuiPageHeroes::Instance;
    auto* fams = GuiPageFams::Instance;
    ASSERT_EQ(at(wardrobe), 0);
    EXPECT_LT(at(GuiPageTalents::Instance), at(heroes));
    EXPECT_LT(at(heroes), at(fams));
    ASSERT_EQ(at(fams), static_cast<long>(planners.size()) - 1);

    wardrobe->CodeApply(QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF"));
    heroes->CodeApply(QStringLiteral("0C@4@0:03@3@1"));
    fams->CodeApply(QStringLiteral("05@0:1A@1"));
    // Changes the recompute has not seen yet: its rewriting of the codes shows them.
    heroes->mModel.Find(3)->SetVisible(false);
    fams->mModel.Find(26)->SetLocked(false);
    Korvana::Instance->RecalcProperties();
    EXPECT_EQ(wardrobe->mCodeString,
              QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF"));
    EXPECT_EQ(heroes->mCodeString, QStringLiteral("0C@4@0"));
    EXPECT_EQ(fams->mCodeString, QStringLiteral("05@0:1A@0"));

    Totals expected;
    for (GuiPageWithFilter* planner : planners) {
        planner->RecalcProperties(expected);
    }
    const std::vector<int> order = expected.ShownOrder();
    ASSERT_FALSE(order.empty());
    for (int property = 0; property < Totals::kCount; ++property) {
        const ItemPropertyValuePrefab* row = Korvana::Instance->TotalsRow(property);
        const bool shown = std::find(order.begin(), order.end(), property) != order.end();
        EXPECT_EQ(row->Object()->isVisibleTo(row->Object()->parentWidget()), shown) << property;
        if (shown) {
            EXPECT_DOUBLE_EQ(row->mValue, expected.Value(property)) << property;
        }
    }
}

} // namespace
