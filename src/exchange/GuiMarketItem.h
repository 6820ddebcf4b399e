#pragma once
// One offer's tile in a list of the exchange: might, troops by tier, resources, tomes, price, VIP,
// gems, stars, the guarantor badge and the time left (or the expired label). The tile is a button
// of its own: a tap runs mOnClick. Made from its page's tile template under the list's container
// and destroyed with its record (MarketItem::DestroyGui), which the tile does not own. Main thread
// only.
// Ownership: `mMarketItem` is the offer shown, a record of the list page's list, which owns it; not
// owned here.
#include "shell/TimerReverse.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

class MarketItem;

class GuiMarketItem : public QPushButton {
public:
    /// Troop tiers shown, 1 to 5.
    static constexpr std::size_t kTiers = 5;

    explicit GuiMarketItem(QWidget* parent);
    ~GuiMarketItem() override;

    /// The tile that shows `record`, none when it has none.
    static GuiMarketItem* Of(const MarketItem& record);

    /// Remembers `record` (which must outlive the tile or destroy it), fills the tile from it and
    /// shows it.
    void Show(MarketItem* record);
    /// Hides the tile and forgets its record.
    void Hide();
    /// Fills the tile from its record again (after the record changed); nothing without one.
    void MarketItemInfo();

    QPointer<QLabel> mFoodField;
    QPointer<QLabel> mStoneField;
    QPointer<QLabel> mWoodField;
    QPointer<QLabel> mOreField;
    QPointer<QLabel> mGoldField;
    QPointer<QLabel> mMightField;
    QPointer<QLabel> mPriceField;
    QPointer<QLabel> mArchaicTomeField;
    /// Troops of tiers 1 to 5, each tier's four kinds added up.
    std::array<QPointer<QLabel>, kTiers> mT;
    QPointer<QLabel> mStar;
    QPointer<QLabel> mGem;
    QPointer<QLabel> mVip;
    /// The guarantor badge: shown exactly for an offer sold through a guarantor.
    QPointer<QWidget> mIsGuarantor;
    /// The time left until the offer expires; may be absent.
    std::unique_ptr<TimerReverse> mExpireTimer;
    /// The expired label; may be absent.
    QPointer<QWidget> mExpire;
    /// The offer shown; none while hidden.
    MarketItem* mMarketItem = nullptr;
    /// A tap on the tile; set by the list page.
    std::function<void(GuiMarketItem&)> mOnClick;
};
