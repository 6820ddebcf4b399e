/*
 * Redraws a detail page that has a subject after a language change; Refresh must call
 * MarkTextsCurrent, or each Update would redraw.
 */
#include "planner/wardrobe/GuiPageEquipmentInfo.h"

#include "localisation/LocalizeManager.h"

void GuiPageEquipmentInfo::Update() {
    GuiPage::Update();
    if (HasSubject() && mTextLanguage != LocalizeManager::sLanguage) {
        Refresh();
    }
}

void GuiPageEquipmentInfo::MarkTextsCurrent() {
    mTextLanguage = LocalizeManager::sLanguage;
}
