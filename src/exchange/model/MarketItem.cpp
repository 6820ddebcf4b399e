/*
 * Connects an offer record to its protocol forms and to its tile. Field reading, writing and
 * copying are left to protocol::messages; the code here adds the id check, the full-info flag and
 * the tier sums.
 */
#include "exchange/model/MarketItem.h"

#include "engine/ShortCount.h"
#include "protocol/messages/MarketItemAdd.h"

bool MarketItem::ReadInfo(protocol::Reader& in) {
    return protocol::messages::ReadInfoForm(in, *this).has_value();
}

bool MarketItem::ReadView(protocol::Reader& in) {
    const auto uniqueId = in.ReadInt32();
    // The id is compared before ReadViewTexts runs, so a form for another offer changes nothing in
    // this record.
    if (!uniqueId || *uniqueId != mUniqueId || !protocol::messages::ReadViewTexts(in, *this)) {
        return false;
    }
    mIsFullInfo = true;
    return true;
}

bool MarketItem::WriteAdd(protocol::Writer& out) const {
    return protocol::messages::MarketItemAddRequest::Write(out, mIdInArray, *this);
}

void MarketItem::Edit(const MarketItem& source) {
    protocol::messages::CopyFields(source, *this, protocol::messages::AccountFields);
}

QString MarketItem::GetCount(qint32 count) {
    return engine::GetCount(count);
}

QString MarketItem::GetCount(qint64 count) {
    return engine::GetCount(count);
}

QString MarketItem::TierCount(std::size_t tier) const {
    // Added as the 32-bit integers they are: a sum past their range wraps, as it always has.
    std::uint32_t sum = 0;
    for (std::size_t kind = 0; kind < protocol::messages::ArmyKinds; ++kind) {
        // ArmyFields is laid out tier by tier: with four kinds, tier index 2 (T3) adds entries 8
        // to 11. Unsigned arithmetic keeps an overflow defined.
        sum += static_cast<std::uint32_t>(
            this->*protocol::messages::ArmyFields[tier * protocol::messages::ArmyKinds + kind]);
    }
    return GetCount(static_cast<qint32>(sum));
}

void MarketItem::DestroyGui() {
    delete mGui.data();
    mGui.clear();
    mUniqueId = -1;
}
