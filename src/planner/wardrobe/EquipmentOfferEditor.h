#pragma once
// The exchange's side of the wardrobe's market mode: the offer page that opens the wardrobe on one
// equipment set of an offer and takes the edited set back. The exchange registers its page in
// GuiPageWardrobe::sOfferEditor; until it does, the wardrobe's market mode only shows and edits.
#include <QString>

class GuiEquipmentViewHelper;
class GuiPage;

class EquipmentOfferEditor {
public:
    virtual ~EquipmentOfferEditor() = default;
    /// The offer page itself (the wardrobe's previous page while it edits a set of the offer).
    virtual GuiPage* OfferPage() = 0;
    /// The user went back without a result.
    virtual void CancelFromEquipment(GuiEquipmentViewHelper* view) = 0;
    /// The user saved `code` (at least one item) into the set shown by `view`.
    virtual void SelectFromEquipment(GuiEquipmentViewHelper* view, const QString& code) = 0;
};
