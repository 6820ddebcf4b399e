#include "planner/wardrobe/GuiEquipmentViewHelper.h"

#include "planner/wardrobe/EquipmentPlanner.h"

GuiEquipmentViewHelper::~GuiEquipmentViewHelper() {
    // Later, not now: the view may be destroyed from a click on one of its own buttons.
    if (mRoot) {
        mRoot->hide();
        mRoot->deleteLater();
    }
}

bool GuiEquipmentViewHelper::CodeApply(const QString& code, bool isForEdit) {
    const std::optional<EquipmentCode::Slots> parsed =
        EquipmentPlanner::sCurrent->Model().GetItemsFromCode(code);
    if (!parsed) {
        return false;
    }
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        mItemTypes[k].OnItemsChangedFromCode((*parsed)[k]);
    }
    mCode = code;
    if (mDeleteButton) {
        mDeleteButton->setVisible(isForEdit);
    }
    return true;
}
