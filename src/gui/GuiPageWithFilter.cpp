/*
 * Recomputes totals after a planner changes, through the installed handler or, without one, for
 * that page alone.
 */
#include "gui/GuiPageWithFilter.h"

void GuiPageWithFilter::RecalcPropertiesPrivate() {
    Totals totals;
    RecalcProperties(totals);
    if (sShowTotals) {
        sShowTotals(*this, totals);
    }
}

void GuiPageWithFilter::RecalcTotals() {
    if (sOnPlannerChanged) {
        sOnPlannerChanged(*this);
    } else {
        RecalcPropertiesPrivate();
    }
}
