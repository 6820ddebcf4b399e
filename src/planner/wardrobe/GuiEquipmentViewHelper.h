#pragma once
// One equipment set of an exchange offer shown as six slot views, with the set's equipment code
// and a delete button while the offer is being edited. The view owns its widget (mRoot, when it
// has one): destroying the view removes it from the screen.
#include "planner/wardrobe/GuiItemTypeView.h"

#include <QPointer>
#include <QString>
#include <array>

class GuiEquipmentViewHelper {
public:
    GuiEquipmentViewHelper() = default;
    ~GuiEquipmentViewHelper();
    GuiEquipmentViewHelper(const GuiEquipmentViewHelper&) = delete;
    GuiEquipmentViewHelper& operator=(const GuiEquipmentViewHelper&) = delete;

    /// Shows `code` when the wardrobe can read it (and keeps it); false and no change when it
    /// cannot. The delete button shows exactly when `isForEdit`.
    bool CodeApply(const QString& code, bool isForEdit);

    /// The view's own widget; may be absent.
    QPointer<QWidget> mRoot;
    QPointer<QWidget> mDeleteButton;
    /// Slot view k shows kind k.
    std::array<GuiItemTypeView, 6> mItemTypes;
    /// The set's equipment code; empty until one is accepted.
    QString mCode;
};
