/*
 * Writes the page calls down as lines of text in mCalls and answers record lookups from the maps a
 * test filled. Calls with plain numbers are formatted by Call, calls with a record by Describe.
 * All lines go into one list, so the order between different calls is kept. The queries answered
 * in the header, for page selection and awaited records, leave no line.
 */
#include "RecordingMarketPages.h"

namespace lobbytest {

namespace {

// Joins the arguments with ", ", so {2, 300, 1000} becomes "(2, 300, 1000)" after the name. The
// line still ends in "(" only before the first argument, which is how that one goes without a
// separator.
std::string Call(const std::string& name, std::initializer_list<qint32> arguments) {
    std::string line = name + "(";
    for (const qint32 argument : arguments) {
        line += (line.back() == '(' ? "" : ", ") + std::to_string(argument);
    }
    return line + ")";
}

} // namespace

void RecordingMarketPages::CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) {
    mCalls.push_back(Call("CheckMarketItemFirst", {slot, uniqueId, stamp}));
}

void RecordingMarketPages::CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp,
                                               qint32 nextSlot, qint32 nextUniqueId,
                                               qint32 nextStamp) {
    mCalls.push_back(
        Call("CheckMarketItemNext", {slot, uniqueId, stamp, nextSlot, nextUniqueId, nextStamp}));
}

MarketPages::Record RecordingMarketPages::FindItem(qint32 uniqueId) {
    mCalls.push_back(Call("FindItem", {uniqueId}));
    // Uses find, not operator[], so that a miss returns null and leaves the buyer list as the test
    // set it up.
    const auto found = mBuyerItems.find(uniqueId);
    return found == mBuyerItems.end() ? nullptr : found->second;
}

void RecordingMarketPages::MarketItemInfo(Record record) {
    mCalls.push_back("MarketItemInfo(" + Describe(record) + ")");
}

// The record is described at the time of the call, so changes made to it later do not show in the
// line.
void RecordingMarketPages::ViewItem(Record record) {
    mCalls.push_back("ViewItem(" + Describe(record) + ")");
}

void RecordingMarketPages::ViewGone(Record record) {
    mCalls.push_back("ViewGone(" + Describe(record) + ")");
}

MarketPages::Record RecordingMarketPages::GetItem(qint32 uniqueId) {
    mCalls.push_back(Call("GetItem", {uniqueId}));
    // A reference into the map: an unknown id first gets an empty entry, and the record made below
    // is stored in it. Asking again for the same id returns the same record.
    Record& record = mSellerItems[uniqueId];
    if (!record) {
        record = std::make_shared<MarketItem>();
        record->mUniqueId = uniqueId;
    }
    return record;
}

void RecordingMarketPages::MarketItemInfoLast(Record record) {
    mCalls.push_back("MarketItemInfoLast(" + Describe(record) + ")");
}

void RecordingMarketPages::MarketItemsLoaded() {
    mCalls.push_back("MarketItemsLoaded()");
}

void RecordingMarketPages::EditItem(Record record) {
    mCalls.push_back("EditItem(" + Describe(record) + ")");
}

void RecordingMarketPages::AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) {
    mCalls.push_back(Call("AddingComplete", {slot, uniqueId, stamp}));
}

void RecordingMarketPages::SelectItemUp(qint32 uniqueId) {
    mCalls.push_back(Call("SelectItemUp", {uniqueId}));
}

void RecordingMarketPages::ItemDelete(qint32 uniqueId) {
    mCalls.push_back(Call("ItemDelete", {uniqueId}));
}

void RecordingMarketPages::ShowBusyOverlay(int textId) {
    mCalls.push_back(Call("ShowBusyOverlay", {textId}));
}

void RecordingMarketPages::HideBusyOverlay() {
    mCalls.push_back("HideBusyOverlay()");
}

std::string RecordingMarketPages::Describe(const Record& record) const {
    if (!record) {
        return "none";
    }
    // Compares pointers, not ids, so a second record with the id of a listed one still counts as
    // "new".
    const auto given = [&](const std::map<qint32, Record>& records) {
        for (const auto& [id, held] : records) {
            if (held == record) {
                return true;
            }
        }
        return false;
    };
    // Null has been dealt with above; here it would equal an unset mItemToView and pass for known.
    // Records made by GetItem count as known, because they are in mSellerItems.
    const bool known =
        given(mBuyerItems) || given(mSellerItems) || record == mItemToView || record == mItemToEdit;
    return std::to_string(record->mUniqueId) + " at " + std::to_string(record->mIdInArray) +
           (known ? ", known" : ", new");
}

} // namespace lobbytest
