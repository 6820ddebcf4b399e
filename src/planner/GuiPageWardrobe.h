#pragma once
// The wardrobe: the equipment planner and the app's home page.
#include "gui/GuiPageWithFilter.h"

class GuiLevelSlider;

class GuiPageWardrobe : public GuiPageWithFilter {
public:
    static inline GuiPageWardrobe* Instance = nullptr;

    using GuiPageWithFilter::GuiPageWithFilter;
    ~GuiPageWardrobe() override;

    void Init() override;
    QString GetTitleText() override;
    bool HasHelp() override { return true; }
    /// Opened from the left panel: the level slider shows the controller's level.
    void SelectFromGui(GuiPage* _prevPage) override;
    /// The home page has nothing to go back to: leaving it asks whether to leave the app.
    void SelectPrevPage() override;
    void ApplyFilter() override;
    void RecalcProperties(PropertyRows& properties) override;
    /// The controller's level changed while the wardrobe is shown.
    void OnLevelChanged();

    GuiLevelSlider* mLevelSlider = nullptr;
};
