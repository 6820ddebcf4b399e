/*
 * Shows the user's own offers and loads them one by one towards older ones. Each accepted answer
 * lowers the cursor mLastMarketTime and asks for the next offer, until the end flag is set, an
 * answer does not fit or the page is no longer selected. Adding, editing, moving up and deleting
 * change the records and tiles here and bring this page up again; edits and deletions are also
 * passed to the buyer page, which keeps its own list.
 */
#include "exchange/GuiPageMarketSeller.h"

#include "engine/Widgets.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketRequests.h"
#include "lobby/UserInfoClient.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

#include <algorithm>

void GuiPageMarketSeller::Init() {
    Register(this);
    GuiPageMarketItems::Init();
}

QString GuiPageMarketSeller::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::SellerTitle);
}

qint32 GuiPageMarketSeller::UserId() const {
    return mUserInfo ? mUserInfo->mUserId : -1;
}

void GuiPageMarketSeller::Select(GuiPage* _prevPage) {
    GuiPageMarketItems::Select(_prevPage);
    // Ends a loading whose answer is overdue or whose connection is gone; otherwise the stale flag
    // would block the request below.
    UpdateLoading();
    if (!mIsLastItemLoaded && !mIsLoading) {
        RequestNext();
    }
    ShowAddTile();
}

void GuiPageMarketSeller::Update() {
    GuiPageMarketItems::Update();
    UpdateLoading();
}

void GuiPageMarketSeller::ShowAddTile() {
    engine::SetShown(mItemAdd, true);
    PlaceAfterTiles(mItemAdd);
}

void GuiPageMarketSeller::RequestNext() {
    // The cursor is copied when asking, as the request may go out at a later frame. A negative
    // cursor means that no offer has been taken in yet.
    Ask([cursor = mLastMarketTime](MarketRequests& requests) {
        return requests.MarketItemSeller(cursor);
    });
}

void GuiPageMarketSeller::SelectPrevPage() {
    if (GuiWindow::Instance) {
        GuiWindow::Instance->AskToLeave();
    }
}

void GuiPageMarketSeller::OnSwitch() {
    SetLoading(false);
    if (mBuyer && GuiWindow::Instance) {
        GuiWindow::Instance->SelectPage(mBuyer);
    }
}

// Does not return null: an unknown id gets a new record holding only that id, which joins the list
// at once.
GuiPageMarketSeller::Record GuiPageMarketSeller::GetItem(qint32 uniqueId) {
    const auto found = std::find_if(mItems.begin(), mItems.end(), [uniqueId](const Record& item) {
        return item->mUniqueId == uniqueId;
    });
    if (found != mItems.end()) {
        return *found;
    }
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = uniqueId;
    mItems.push_back(record);
    return record;
}

void GuiPageMarketSeller::MarketItemInfoLast(Record record) {
    // Only the user's own offer, no newer than the cursor, continues the chain: at cursor 500,
    // stamps 500 and 480 are taken, while 510 ends the loading. The end flag stays unset then, so
    // the next page entry asks again from the same cursor.
    const bool nextOlder = record->mUserId == UserId() &&
                           (mLastMarketTime < 0 || mLastMarketTime >= record->mUpdateTime);
    if (!nextOlder) {
        SetLoading(false);
        return;
    }
    MarketItemAddPrivate(record);
    if (mIsSelected) {
        RequestNext();
    } else {
        // The cursor already includes this offer, so the next page entry resumes behind it.
        SetLoading(false);
    }
}

void GuiPageMarketSeller::MarketItemAddPrivate(const Record& record) {
    if (GuiMarketItem* tile = CreateMarketItemGui(*record)) {
        // CreateMarketItemGui places only a new tile; one that existed before is moved to the end
        // here.
        PlaceAfterTiles(tile);
    }
    if (mLastMarketTime < 0 || record->mUpdateTime < mLastMarketTime) {
        mLastMarketTime = record->mUpdateTime;
    }
    ShowAddTile();
}

void GuiPageMarketSeller::OnAdd() {
    if (GuiPageMarketAdd::Instance) {
        GuiPageMarketAdd::Instance->SelectNewOffer(UserId());
    }
}

// The tile holds a plain pointer, so the owning record is looked up in the list; none is returned
// when the list no longer has it.
GuiPageMarketSeller::Record GuiPageMarketSeller::RecordOf(const GuiMarketItem& tile) const {
    const auto found = std::find_if(mItems.begin(), mItems.end(), [&tile](const Record& item) {
        return item.get() == tile.mMarketItem;
    });
    return found != mItems.end() ? *found : nullptr;
}

void GuiPageMarketSeller::OnEditItem(GuiMarketItem& tile) {
    Record record = RecordOf(tile);
    if (!record) {
        return;
    }
    mItemToEdit = record;
    // With the full form at hand the edit page opens directly; otherwise the server is asked for
    // it, and mItemToEdit remembers which offer was meant.
    if (record->mIsFullInfo) {
        if (GuiPageMarketAdd::Instance) {
            GuiPageMarketAdd::Instance->Select(std::move(record));
        }
        return;
    }
    if (mRequests) {
        mRequests->MarketItemEdit(record->mIdInArray, record->mUniqueId);
    }
}

void GuiPageMarketSeller::MarketItemAdded(Record record) {
    record->mUserId = UserId();
    // Compared by pointer, so a record obtained from GetItem, which is already listed, is not
    // added twice. The cursor is left alone: the new offer goes to the front, and loading of older
    // ones continues where it stood.
    if (std::find(mItems.begin(), mItems.end(), record) == mItems.end()) {
        mItems.push_back(record);
    }
    CreateMarketItemGui(*record);
    PlaceFirst(*record);
    if (GuiWindow::Instance) {
        GuiWindow::Instance->SelectPage(this);
    }
}

void GuiPageMarketSeller::MarketItemEdited(Record record) {
    record->mUserId = UserId();
    CreateMarketItemGui(*record);
    if (GuiWindow::Instance) {
        GuiWindow::Instance->SelectPage(this);
    }
    if (mBuyer) {
        mBuyer->MarketItemEdited(*record);
    }
}

void GuiPageMarketSeller::SelectItemUp(Record record) {
    record->mExpireTime = GameManager::sMarketItemExpireTime;
    if (GuiMarketItem* tile = GuiMarketItem::Of(*record)) {
        tile->MarketItemInfo();
        PlaceFirst(*record);
    }
    Select(nullptr);
}

void GuiPageMarketSeller::SelectItemUp(qint32 uniqueId) {
    SelectItemUp(GetItem(uniqueId));
}

// The record is taken by value, which keeps it alive until the end and keeps the erase from
// comparing against an element it is removing. The tile goes before the record, because it points
// to it.
void GuiPageMarketSeller::SelectItemDelete(Record record) {
    if (mBuyer) {
        mBuyer->ItemDelete(record->mUniqueId);
    }
    record->DestroyGui();
    std::erase(mItems, record);
    Select(nullptr);
}

void GuiPageMarketSeller::SelectItemDelete(qint32 uniqueId) {
    // For an id not in the list, GetItem adds a bare record that the deletion removes again, and
    // the buyer page is still told.
    SelectItemDelete(GetItem(uniqueId));
}
