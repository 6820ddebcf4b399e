#include "planner/ItemPropertyValuePrefab.h"

#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "shell/Korvana.h"

#include <algorithm>

ItemPropertyValuePrefab::ItemPropertyValuePrefab(QLabel* label, QLabel* valueText)
    : mLabel(label), mValueText(valueText) {}

void ItemPropertyValuePrefab::SetType(int type) {
    mType = type;
    OnChangeLanguage();
}

void ItemPropertyValuePrefab::OnChangeLanguage() {
    LocalizeManager::FixArabic(mLabel, LocalizeManager::GetItemProperty(mType) + ": ");
}

void ItemPropertyValuePrefab::Clear() {
    mValue = 0.0f;
    if (QWidget* row = Object()) {
        row->hide();
    }
}

bool ItemPropertyValuePrefab::Show() {
    if (!(mValue > 0.0f)) {
        return false;
    }
    mValueText->setText(engine::FormatGeneral(mValue) +
                        Korvana::sPropertyPercent[static_cast<std::size_t>(mType)]);
    Object()->show();
    const bool filtered =
        std::any_of(GuiFilterPanel::sFilter.begin(), GuiFilterPanel::sFilter.end(),
                    [this](const FilterPropertyPrefab* entry) { return entry->mType == mType; });
    for (QLabel* text : {mLabel.data(), mValueText.data()}) {
        QFont font = text->font();
        font.setBold(filtered);
        text->setFont(font);
    }
    return true;
}
