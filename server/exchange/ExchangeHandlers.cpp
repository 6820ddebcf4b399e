/*
 * Answers the exchange's requests through one shared Exchange object, which adds the rules of who
 * may see or change an offer to the store's reads and writes. A handler given an offer's address
 * looks it up by slot and unique id, tests its age and, for a seller's action, its owner, and then
 * writes the reply. Limits that another writer could upset are tested in a callback inside the
 * store's transaction. Store pointers last only until the next write, so whatever a handler still
 * needs is copied before it. A periodic sweep removes offers past their keeping time.
 */
#include "server/exchange/ExchangeHandlers.h"

#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"
#include "server/HandlerOutcomes.h"
#include "server/exchange/ExchangeRules.h"

#include <memory>

namespace server {

namespace {

using namespace protocol::messages;
using protocol::EnumBadCommand;
using protocol::EnumRpc;

// 64 bits wide, so the days from the config are multiplied without a 32-bit overflow: 30 days give
// 2,592,000 seconds.
constexpr std::int64_t SecondsPerDay = 86400;
/// How often the sweep runs, and the most it removes in one run (one commit).
constexpr std::int64_t SweepEveryMs = 1000;
// A backlog of 200 offers takes four runs: 64, 64, 64 and 8.
constexpr std::size_t SweepBatch = 64;

/// The exchange's requests over its store: the rules of who sees and may change what.
class Exchange {
public:
    // Copies the services but only refers to the store, which must outlive every handler
    // registered below.
    explicit Exchange(const FeatureServices& services)
        : mServices(services), mStore(services.exchange),
          mLifetime(services.config.offerLifetimeDays * SecondsPerDay,
                    services.config.expiredOfferDays * SecondsPerDay) {}

    // Replies with one number that rises with each listing or bump. A change or a removal leaves
    // it as it was, so a peer comparing stamps does not notice those.
    Outcome CheckMarket(Request& request) {
        if (!request.Read<CheckMarketRequest>()) {
            return Outcome::Malformed();
        }
        CheckMarketReply{mStore.NewestUpdateStamp()}.Write(request.reply);
        return Outcome::Reply();
    }

    // Testing the newest offer is enough: offers expire in stamp order, so when this one has
    // expired, so has every other, and the default reply goes out.
    Outcome First(Request& request) {
        if (!request.Read<MarketItemFirstRequest>()) {
            return Outcome::Malformed();
        }
        const StoredOffer* newest = mStore.Newest();
        MarketItemFirstReply reply;
        if (newest && mLifetime.Live(*newest, mServices.nowSeconds())) {
            reply = {newest->slot, newest->offer.mUniqueId, newest->offer.mUpdateTime};
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // One step of the buyers' walk from newest to oldest: confirms the offer asked about and names
    // its successor, whose address the next request can carry. The walk follows current stamps, so
    // an offer bumped between two requests continues from its new place at the head.
    Outcome Next(Request& request) {
        const auto asked = request.Read<MarketItemNextRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        // Read once, so the offer and its successor are judged at the same second.
        const std::int32_t now = mServices.nowSeconds();
        const StoredOffer* offer = LiveAt(asked->slot, asked->uniqueId, now);
        MarketItemNextReply reply{.uniqueId = asked->uniqueId};
        if (offer) {
            reply.slot = offer->slot;
            reply.stamp = offer->offer.mUpdateTime;
            // Offers expire in stamp order: an expired successor ends the list.
            const StoredOffer* older = mStore.Older(*offer);
            if (older && mLifetime.Live(*older, now)) {
                reply.nextSlot = older->slot;
                reply.nextUniqueId = older->offer.mUniqueId;
                reply.nextStamp = older->offer.mUpdateTime;
            }
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // Answered from memory alone. The texts and codes in the reply's offer are therefore empty;
    // View is the request that fetches them.
    Outcome Info(Request& request) {
        const auto asked = request.Read<MarketItemInfoRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        const std::int32_t now = mServices.nowSeconds();
        MarketItemInfoReply reply;
        if (const StoredOffer* offer = LiveAt(asked->slot, asked->uniqueId, now)) {
            reply.slot = offer->slot;
            reply.offer = Reported(*offer, now);
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // Unlike Info this reads the database, so it can fail even though the offer was found in
    // memory.
    Outcome View(Request& request) {
        const auto asked = request.Read<MarketItemRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        MarketItemReply reply;
        if (const StoredOffer* offer =
                LiveAt(asked->slot, asked->uniqueId, mServices.nowSeconds())) {
            auto whole = mStore.Whole(*offer);
            if (!whole) {
                return StoreFailed("MarketItem", request, mServices, whole.Error());
            }
            reply.offer = std::move(*whole);
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // The seller's counterpart of View: it also reaches expired offers still kept, but only the
    // user's own. A missing offer gets the default form, while another user's is refused.
    Outcome Edit(Request& request) {
        const auto asked = request.Read<MarketItemEditRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        MarketItemEditReply reply;
        if (const StoredOffer* offer =
                KeptAt(asked->slot, asked->uniqueId, mServices.nowSeconds())) {
            if (!OwnedBy(*offer, request, "edit")) {
                return Outcome::Refuse(EnumBadCommand::BadData);
            }
            auto whole = mStore.Whole(*offer);
            if (!whole) {
                return StoreFailed("MarketItemEdit", request, mServices, whole.Error());
            }
            reply.offer = std::move(*whole);
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // One form serves two requests: both ids negative lists a new offer, anything else changes an
    // existing one. Slot -1 with unique id 7, for example, is treated as a change and has to pass
    // the lookup.
    Outcome Add(Request& request) {
        const auto sent = request.Read<MarketItemAddRequest>();
        if (!sent) {
            return Outcome::Malformed();
        }
        // Runs before the listing and the change part ways, so both obey the same limits. The
        // reason goes to the log only; the peer just gets BadData.
        if (const std::string refusal = RefusalOf(sent->offer); !refusal.empty()) {
            Note(request, "offer refused: " + refusal);
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        const std::int32_t now = mServices.nowSeconds();
        // The seller is the logged-in user, whatever user id the form carries.
        const std::int32_t seller = request.session.userId;
        if (sent->slot < 0 && sent->offer.mUniqueId < 0) {
            return List(request, sent->offer, seller, now);
        }
        const StoredOffer* offer = KeptAt(sent->slot, sent->offer.mUniqueId, now);
        if (!offer) {
            Note(request, "change of an offer that is gone");
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        if (!OwnedBy(*offer, request, "change")) {
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        // Keeps the offer's stamp and changedAt, so editing neither extends its life nor moves it
        // up the list; only a bump does that.
        const auto changed = mStore.Change(*offer, sent->offer);
        if (!changed) {
            return StoreFailed("MarketItemAdd", request, mServices, changed.Error());
        }
        // Two layers of result: the test above catches a failed statement, this one an offer that
        // another writer removed after the lookup.
        if (!*changed) {
            Note(request, "change of an offer removed meanwhile");
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        // Built from the seller and the time alone, since `offer` may not be used after the write.
        MarketItemAddReply{.liveOffers = LiveOffersOf(seller, now)}.Write(request.reply);
        return Outcome::Reply();
    }

    // Hands a seller their offers one per request, newest stamp first, with the last stamp
    // received as the cursor. With stamps 10, 30 and 20, cursor -1 yields 30, cursor 30 yields 20,
    // cursor 20 yields 10, and cursor 10 yields the default reply that ends the list.
    Outcome Seller(Request& request) {
        const auto asked = request.Read<MarketItemSellerRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        const std::int32_t now = mServices.nowSeconds();
        // Stamps are unique, so the offer at the cursor is the one the app received last.
        const StoredOffer* next = nullptr;
        // The store returns these in no particular order, so the whole span is searched for the
        // highest stamp below the cursor.
        for (const StoredOffer* offer : mStore.OffersOf(request.session.userId)) {
            const std::int32_t stamp = offer->offer.mUpdateTime;
            if (mLifetime.Kept(*offer, now) && (asked->cursor < 0 || stamp < asked->cursor) &&
                (!next || stamp > next->offer.mUpdateTime)) {
                next = offer;
            }
        }
        MarketItemSellerInfo reply;
        if (next) {
            reply.slot = next->slot;
            reply.offer = Reported(*next, now);
        }
        reply.Write(request.reply);
        return Outcome::Reply();
    }

    // Checks the offer twice: here against memory, for a quick refusal and the owner test, and
    // again in MayBump against the offer as the transaction sees it.
    Outcome Up(Request& request) {
        const auto asked = request.Read<MarketItemSellerUpRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        const std::int32_t now = mServices.nowSeconds();
        const StoredOffer* offer = KeptAt(asked->slot, asked->uniqueId, now);
        if (!offer) {
            Note(request, "bump of an offer that is gone");
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        if (!OwnedBy(*offer, request, "bump")) {
            return Outcome::Refuse(EnumBadCommand::BadData);
        }
        // Copied now because the bump ends the life of the `offer` pointer, and the reply still
        // needs the id.
        const std::int32_t uniqueId = offer->offer.mUniqueId;
        // The answer unless MayBump replaces it, which it does for the cooldown. It also covers a
        // bump refused without the check setting anything.
        Outcome refusal = Outcome::Refuse(EnumBadCommand::BadData);
        const auto bumped = mStore.Bump(*offer, now, [&](const StoredOffer* current) {
            return MayBump(request, current, now, refusal);
        });
        if (!bumped) {
            return StoreFailed("MarketItemSellerUp", request, mServices, bumped.Error());
        }
        if (!*bumped) {
            return refusal;
        }
        // Counted after the write, with the offer's new changedAt in place.
        MarketItemSellerUpReply{LiveOffersOf(request.session.userId, now), uniqueId}.Write(
            request.reply);
        return Outcome::Reply();
    }

    // Deleting an offer that is already gone succeeds with the same reply, so a repeated request
    // does no harm. Only another user's offer is refused.
    Outcome Delete(Request& request) {
        const auto asked = request.Read<MarketItemSellerDeleteRequest>();
        if (!asked) {
            return Outcome::Malformed();
        }
        if (const StoredOffer* offer =
                KeptAt(asked->slot, asked->uniqueId, mServices.nowSeconds())) {
            if (!OwnedBy(*offer, request, "delete")) {
                return Outcome::Refuse(EnumBadCommand::BadData);
            }
            if (const auto removed = mStore.Remove(*offer); !removed) {
                return StoreFailed("MarketItemSellerDelete", request, mServices, removed.Error());
            }
        }
        MarketItemSellerDeleteReply{asked->uniqueId}.Write(request.reply);
        return Outcome::Reply();
    }

    /// Removes a batch of the offers no longer kept, oldest first.
    void Sweep() {
        // Works by changedAt alone. Offers beyond the batch wait for the next run, and until then
        // Live and Kept already hide them from the handlers.
        const auto removed =
            mStore.RemoveChangedBefore(mLifetime.KeptSince(mServices.nowSeconds()), SweepBatch);
        if (!removed && removed.Error().kind == StoreError::Kind::Unavailable) {
            // The lost connection is logged once by itself; the sweep runs again once it is back.
            mServices.logger.Debug("exchange sweep waits for the database: " + removed.Error().why);
        } else if (!removed) {
            mServices.logger.Error("exchange sweep failed: " + removed.Error().why);
        } else if (*removed > 0) {
            mServices.logger.Info("exchange sweep removed " + std::to_string(*removed) +
                                  " expired offers");
        }
    }

private:
    // Lists a new offer in the seller's name, provided that both the seller and the exchange have
    // room.
    Outcome List(Request& request, const MarketOffer& sent, std::int32_t seller, std::int32_t now) {
        std::int32_t live = 0;
        Outcome refusal = Outcome::Refuse(EnumBadCommand::BadData);
        MarketOffer offer = sent;
        offer.mUserId = seller;
        // The limits are checked inside the write's transaction, so no other writer can take the
        // last place between the count and the insert.
        const auto listed = mStore.List(offer, now, [&] {
            live = LiveOffersOf(seller, now);
            if (AtSellerLimit(request, live, "listing")) {
                return false;
            }
            // Size counts expired offers too, so they take up room until they are deleted or
            // swept.
            if (mStore.Size() >= mServices.config.maxOffers) {
                refusal =
                    OverLimit("offers on the exchange",
                              std::to_string(mServices.config.maxOffers) + " kept", mServices);
                return false;
            }
            return true;
        });
        if (!listed) {
            return StoreFailed("MarketItemAdd", request, mServices, listed.Error());
        }
        if (!*listed) {
            return refusal;
        }
        const StoredOffer& kept = **listed;
        // `live` was counted before the insert, so the new offer is added here: a seller who had 2
        // is told 3.
        MarketItemAddReply{live + 1, kept.slot, kept.offer.mUniqueId, kept.offer.mUpdateTime}.Write(
            request.reply);
        return Outcome::Reply();
    }

    /// Whether `current`, the offer as it is inside the bump's transaction, may be bumped at `now`:
    /// still kept, past its cooldown, and within its seller's limit when the bump makes it live
    /// again. `refusal` is set to the answer when not.
    bool MayBump(const Request& request, const StoredOffer* current, std::int32_t now,
                 Outcome& refusal) const {
        if (!current || !mLifetime.Kept(*current, now)) {
            Note(request, "bump of an offer that is gone");
            return false;
        }
        // With a cooldown of 60 and a last change at 1000, a bump at 1059 is answered as busy and
        // one at 1060 goes through. The subtraction is done in 64 bits so that it cannot overflow.
        if (std::int64_t{now} - current->changedAt < mServices.config.bumpCooldownSeconds) {
            refusal = Outcome::Refuse(EnumBadCommand::ServerIsBusy);
            return false;
        }
        // A bump makes an expired offer live again: one more live offer, like a listing.
        return mLifetime.Live(*current, now) ||
               !AtSellerLimit(request, LiveOffersOf(request.session.userId, now),
                              "bump of an expired offer");
    }

    /// Whether a seller with `live` offers has as many as one may have; `what` would add one.
    bool AtSellerLimit(const Request& request, std::int32_t live, const char* what) const {
        // Compares as signed 64-bit numbers. With a limit of 5, a seller with 4 live offers may
        // add one and a seller with 5 may not.
        if (live < static_cast<std::int64_t>(mServices.config.maxOffersPerSeller)) {
            return false;
        }
        Note(request, std::string(what) + " over the limit of " +
                          std::to_string(mServices.config.maxOffersPerSeller) + " offers");
        return true;
    }

    // The buyers' lookup: an expired offer is null here, just like one that does not exist.
    const StoredOffer* LiveAt(std::int32_t slot, std::int32_t uniqueId, std::int32_t now) const {
        const StoredOffer* offer = mStore.Find(slot, uniqueId);
        return offer && mLifetime.Live(*offer, now) ? offer : nullptr;
    }

    // The sellers' lookup, which still finds an expired offer during its extra keeping time.
    const StoredOffer* KeptAt(std::int32_t slot, std::int32_t uniqueId, std::int32_t now) const {
        const StoredOffer* offer = mStore.Find(slot, uniqueId);
        return offer && mLifetime.Kept(*offer, now) ? offer : nullptr;
    }

    // Turns the rule of Live into a cutoff so that the store can count without walking the offers.
    // Inside a write's check it sees the transaction's state.
    std::int32_t LiveOffersOf(std::int32_t seller, std::int32_t now) const {
        return mStore.OffersChangedSince(seller, mLifetime.LiveSince(now));
    }

    /// The offer as a reply reports it: with the seconds it has left.
    MarketOffer Reported(const StoredOffer& stored, std::int32_t now) const {
        // Works on a copy, as the stored offer belongs to the store and carries no expiry of its
        // own.
        MarketOffer offer = stored.offer;
        offer.mExpireTime = mLifetime.SecondsLeftOnTheWire(stored, now);
        return offer;
    }

    // Only logs a mismatch; the caller must still send the refusal.
    bool OwnedBy(const StoredOffer& offer, const Request& request, const char* action) const {
        if (offer.offer.mUserId == request.session.userId) {
            return true;
        }
        Note(request, std::string(action) + " of offer " + std::to_string(offer.offer.mUniqueId) +
                          " of user " + std::to_string(offer.offer.mUserId) + " refused");
        return false;
    }

    // Debug level, since these are refusals of a peer's request and not failures of the server.
    void Note(const Request& request, const std::string& what) const {
        mServices.logger.Debug("exchange peer=" + request.session.address +
                               " user=" + std::to_string(request.session.userId) + ": " + what);
    }

    // Held by value, so the handlers do not depend on the object passed at registration.
    FeatureServices mServices;
    ExchangeStore& mStore;
    OfferLifetime mLifetime;
};

} // namespace

// Every registered callback holds a share of the one Exchange, which keeps it alive after this
// function returns.
void RegisterExchangeHandlers(Dispatcher& dispatcher, PeriodicTasks& periodic,
                              const FeatureServices& services) {
    const auto exchange = std::make_shared<Exchange>(services);
    // Captures the dispatcher by reference, which is fine only because it is called within this
    // function; the inner lambda outlives it and so copies what it needs.
    const auto add = [&](EnumRpc type, Outcome (Exchange::*handler)(Request&)) {
        dispatcher.Register(type, Dispatcher::Access::LoggedInOnly,
                            [exchange, handler](Request& r) { return (*exchange.*handler)(r); });
    };
    add(EnumRpc::CheckMarket, &Exchange::CheckMarket);
    add(EnumRpc::MarketItemFirst, &Exchange::First);
    add(EnumRpc::MarketItemNext, &Exchange::Next);
    add(EnumRpc::MarketItemInfo, &Exchange::Info);
    add(EnumRpc::MarketItem, &Exchange::View);
    add(EnumRpc::MarketItemEdit, &Exchange::Edit);
    add(EnumRpc::MarketItemAdd, &Exchange::Add);
    add(EnumRpc::MarketItemSeller, &Exchange::Seller);
    add(EnumRpc::MarketItemSellerUp, &Exchange::Up);
    add(EnumRpc::MarketItemSellerDelete, &Exchange::Delete);
    periodic.Add(SweepEveryMs, [exchange] { exchange->Sweep(); });
}

} // namespace server
