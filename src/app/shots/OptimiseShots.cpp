/*
 * Drives the filter panel's optimiser on the wardrobe page in two states. The first builds a
 * filter of three properties, gives two of them minimums and runs the optimiser. The second
 * changes one minimum and runs it again on the same filter, so it depends on the first.
 */
#include "app/shots/OptimiseShots.h"

#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QLineEdit>

namespace {
/// Types `text` into the minimum field of `property`'s filter entry, as the player does.
void TypeMinimum(int property, const QString& text) {
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    // The property must already be in the filter, as its entry is written to at once.
    FilterPropertyPrefab* entry = panel.EntryOf(property);
    entry->mMinimumField->setText(text);
    // Setting the text from code does not emit QLineEdit's textEdited signal, so the panel's
    // handler is called directly.
    panel.OnMinimumEdited(entry);
}
} // namespace

void AddOptimiseShots(ShotList& shots) {
    shots.push_back({QStringLiteral("filter_optimised"), [] {
                         GuiWindow::Instance->SelectPage(GuiPageWardrobe::Instance);
                         GuiFilterPanel& panel = *GuiFilterPanel::Instance;
                         panel.Show(false);
                         // Drops the properties earlier states left, so the filter holds just the
                         // three added below.
                         panel.ClearFilter();
                         for (int property : {27, 12, 9}) {
                             panel.AddFilterProperty(panel.LabelOf(property));
                         }
                         TypeMinimum(12, QStringLiteral("15 %"));
                         // The minimum that does not read as a number; 27 gets none at all.
                         TypeMinimum(9, QStringLiteral("lots"));
                         panel.OnOptimise();
                         SettleFrame();
                     }});
    shots.push_back({QStringLiteral("filter_optimised_unmet"), [] {
                         // Replaces "lots" with a number, while property 12 keeps its "15 %".
                         TypeMinimum(9, QStringLiteral("900"));
                         GuiFilterPanel::Instance->OnOptimise();
                         SettleFrame();
                     }});
}
