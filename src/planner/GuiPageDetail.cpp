/*
 * Refreshes a detail page when the loaded language differs from the one its texts were marked
 * with.
 */
#include "planner/GuiPageDetail.h"

#include "localisation/LocalizeManager.h"

void GuiPageDetail::Update() {
    GuiPage::Update();
    if (HasSubject() && mTextLanguage != LocalizeManager::sLanguage) {
        Refresh();
    }
}

void GuiPageDetail::MarkTextsCurrent() {
    mTextLanguage = LocalizeManager::sLanguage;
}
