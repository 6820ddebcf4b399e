#pragma once
// One offer of the castle exchange as the app holds it: the protocol's offer with its place in the
// server's table, its links in the buyer's list and its tile, and the short texts the pages show.
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/MarketOffer.h"
#include "shell/ReusableObject.h"

#include <QObject>
#include <QPointer>
#include <QString>

enum class EnumMarketItemState : qint32 {
    Loading = 0,
    Work = 1,
};

/// An offer record. Of the pooled object it uses only `mIdInArray`: the offer's slot in the
/// server's table, -1 while the app knows none. The fields of the offer come first, from
/// protocol::messages::MarketOffer, then the record's own. The pages create records as they need
/// them and hold them in their lists; main thread only.
class MarketItem : public ReusableObjectSecondHand, public protocol::messages::MarketOffer {
public:
    /// Not read or written by any operation.
    static inline qint32 sTaskUniqueId = 0;

    /// Next and previous offer in the buyer page's list; the list keeps the records alive.
    MarketItem* mNext = nullptr;
    MarketItem* mPrev = nullptr;
    EnumMarketItemState mState = EnumMarketItemState::Loading;
    /// The tile (a widget of the exchange pages) that shows this offer, or none.
    QPointer<QObject> mGui;
    /// The view form (texts and codes) has been read into this record.
    bool mIsFullInfo = false;

    /// Offers are never pooled: nothing to clear.
    void Clear() override {}

    /// Reads the info form into the record (its texts, codes and ids stay); false, with the record
    /// as it was, when the form is cut short before its optional fields.
    bool ReadInfo(protocol::Reader& in);
    /// Reads the view form when its unique id is this record's: the texts and codes, and the
    /// record then holds its full info. False, reading nothing after the id, for another offer's
    /// form or one cut short.
    bool ReadView(protocol::Reader& in);
    /// The whole `MarketItemAdd` message for this record (-1 ids for a new offer).
    bool WriteAdd(protocol::Writer& out) const;
    /// Copies the account of `source` into this record (troops, resources, might, price,
    /// guarantor, text, codes, VIP, gems, stars, tomes); ids, seller, stamp, expiry, links, tile
    /// and `mIsFullInfo` stay.
    void Edit(const MarketItem& source);

    /// The short form of a count: "-", 999, 1.5k, 12M, 1.5B (in the device's culture).
    static QString GetCount(qint32 count);
    static QString GetCount(qint64 count);

    /// A tier's four troop counts added up (as 32-bit integers), in the short form.
    QString GetArmyCountT1() const { return TierCount(0); }
    QString GetArmyCountT2() const { return TierCount(1); }
    QString GetArmyCountT3() const { return TierCount(2); }
    QString GetArmyCountT4() const { return TierCount(3); }
    QString GetArmyCountT5() const { return TierCount(4); }
    QString GetArmyCountT1Infantry() const { return GetCount(mArmyT1Infantry); }
    QString GetArmyCountT1Ranged() const { return GetCount(mArmyT1Ranged); }
    QString GetArmyCountT1Cavalery() const { return GetCount(mArmyT1Cavalery); }
    QString GetArmyCountT1SiegeEngine() const { return GetCount(mArmyT1SiegeEngine); }
    QString GetArmyCountT2Infantry() const { return GetCount(mArmyT2Infantry); }
    QString GetArmyCountT2Ranged() const { return GetCount(mArmyT2Ranged); }
    QString GetArmyCountT2Cavalery() const { return GetCount(mArmyT2Cavalery); }
    QString GetArmyCountT2SiegeEngine() const { return GetCount(mArmyT2SiegeEngine); }
    QString GetArmyCountT3Infantry() const { return GetCount(mArmyT3Infantry); }
    QString GetArmyCountT3Ranged() const { return GetCount(mArmyT3Ranged); }
    QString GetArmyCountT3Cavalery() const { return GetCount(mArmyT3Cavalery); }
    QString GetArmyCountT3SiegeEngine() const { return GetCount(mArmyT3SiegeEngine); }
    QString GetArmyCountT4Infantry() const { return GetCount(mArmyT4Infantry); }
    QString GetArmyCountT4Ranged() const { return GetCount(mArmyT4Ranged); }
    QString GetArmyCountT4Cavalery() const { return GetCount(mArmyT4Cavalery); }
    QString GetArmyCountT4SiegeEngine() const { return GetCount(mArmyT4SiegeEngine); }
    QString GetArmyCountT5Infantry() const { return GetCount(mArmyT5Infantry); }
    QString GetArmyCountT5Ranged() const { return GetCount(mArmyT5Ranged); }
    QString GetArmyCountT5Cavalery() const { return GetCount(mArmyT5Cavalery); }
    QString GetArmyCountT5SiegeEngine() const { return GetCount(mArmyT5SiegeEngine); }

    /// Deletes the tile at once (so not from one of the tile's own handlers), forgets it, and sets
    /// the unique id to -1, so no search by unique id finds this record any more.
    void DestroyGui();
    bool HasEquipment() const { return !mEquipment.empty(); }

private:
    QString TierCount(std::size_t tier) const;
};
