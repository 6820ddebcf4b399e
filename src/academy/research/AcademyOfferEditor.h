#pragma once
// The exchange's side of the academy's market mode: the offer page that opens the academy on an
// offer's research and takes the edited code back. The exchange registers its page in
// GuiPageAcademy::sOfferEditor; until it does, the market mode only shows and edits.
#include <QString>

class GuiPage;

class AcademyOfferEditor {
public:
    virtual ~AcademyOfferEditor() = default;
    /// The offer page itself (the academy's previous page while it edits an offer's research).
    virtual GuiPage* OfferPage() = 0;
    /// The user saved `code` into the offer.
    virtual void SelectFromAcademy(const QString& code) = 0;
};
