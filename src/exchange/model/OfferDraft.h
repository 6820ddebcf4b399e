#pragma once
// An offer being written as text for the settings store, so an unpublished offer outlives the app:
// what the account holds and the seller asks (every field of the add form but the ids), in the add
// form's own field order and encoding, as base64. And whether two offers differ in what a seller
// writes of them, which is what "unpublished changes" means.
#include "protocol/messages/MarketOffer.h"

#include <QString>
#include <optional>

namespace OfferDraft {

/// `offer`'s account fields as a kept text.
QString ToText(const protocol::messages::MarketOffer& offer);
/// A kept text back into an offer with no ids (as a new offer has); nothing when the text is not
/// one ToText wrote.
std::optional<protocol::messages::MarketOffer> FromText(const QString& text);
/// Whether `a` and `b` hold the same account fields (ids, stamps and expiry aside).
bool SameAccount(const protocol::messages::MarketOffer& a,
                 const protocol::messages::MarketOffer& b);

} // namespace OfferDraft
