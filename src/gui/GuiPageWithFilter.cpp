#include "gui/GuiPageWithFilter.h"

#include "planner/ItemPropertyValuePrefab.h"
#include "shell/Korvana.h"

void GuiPageWithFilter::RecalcPropertiesPrivate() {
    for (ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
        if (row) {
            row->Clear();
        }
    }
    RecalcProperties(Korvana::sItemProperties);
    Korvana::Instance->SetupProperties();
}
