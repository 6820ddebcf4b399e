#pragma once
// The exchange's side of the market mode of the heroes and familiars planners: the offer page that
// opens a planner on an offer's code and takes the edited code back. The exchange registers its
// page in the planner pages' sOfferEditor; until it does, the save-to-offer button does nothing.
#include <QString>

class GuiPage;

class RosterOfferEditor {
public:
    virtual ~RosterOfferEditor() = default;
    /// The offer page itself (the planner's previous page while it edits the offer's code).
    virtual GuiPage* OfferPage() = 0;
    /// The user saved `code` from the heroes planner into the offer.
    virtual void SelectFromHeroes(const QString& code) = 0;
    /// The user saved `code` from the familiars planner into the offer.
    virtual void SelectFromFams(const QString& code) = 0;
};
