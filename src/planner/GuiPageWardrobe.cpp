#include "planner/GuiPageWardrobe.h"

#include "gui/GuiLevelSlider.h"
#include "localisation/LocalizeManager.h"
#include "shell/Korvana.h"

GuiPageWardrobe::~GuiPageWardrobe() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GuiPageWardrobe::Init() {
    Instance = this;
    GuiPageWithFilter::Init();
}

QString GuiPageWardrobe::GetTitleText() {
    return LocalizeManager::GetText(96);
}

void GuiPageWardrobe::SelectFromGui(GuiPage* _prevPage) {
    if (mLevelSlider) {
        mLevelSlider->Init();
    }
    GuiPageWithFilter::SelectFromGui(_prevPage);
}

void GuiPageWardrobe::SelectPrevPage() {
    Korvana::Instance->OnClose();
}

void GuiPageWardrobe::ApplyFilter() {}

void GuiPageWardrobe::RecalcProperties(PropertyRows&) {
    mCodeString.clear();
}

void GuiPageWardrobe::OnLevelChanged() {}
