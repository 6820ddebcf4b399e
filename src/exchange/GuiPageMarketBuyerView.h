#pragma once
// One offer in full, opened from a tile of the buyer page once its view form has arrived: the
// offer's number, might, price, VIP, gems, stars, tomes, resources, guarantor and the seller's
// text, and buttons that show its troops, and its equipment sets, heroes, familiars and research
// in the planners, read-only. A button whose part of the offer is empty cannot be pressed. Back
// goes to the buyer page, which refreshes from the head. Main thread only.
// Ownership: its raw pointers name the buyer list and the troops page that the scene owns for the
// whole run; none is owned here.
#include "engine/Singleton.h"
#include "exchange/GuiMarketButton.h"
#include "exchange/model/MarketItem.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <functional>
#include <memory>

class GuiPageMarketBuyer;
class GuiPageMarketBuyerViewArmy;

class GuiPageMarketBuyerView : public GuiPage, public Singleton<GuiPageMarketBuyerView> {
public:
    using Record = std::shared_ptr<MarketItem>;

    using GuiPage::GuiPage;

    void Init() override;
    QString GetTitleText() override;
    /// Fills the page from `record` and shows it over `_prevPage`.
    void Select(Record record, GuiPage* _prevPage);
    using GuiPage::Select;
    /// Leaves for the buyer page, through its page entry.
    void SelectPrevPage() override;

    void OnViewArmy();
    /// The offer's equipment sets, read-only (mShowEquipment).
    void OnEquipment();
    void OnHeroes();
    void OnFams();
    void OnAcademy();

    // Set by the scene.
    QPointer<GuiMarketButton> mArmyButtom;
    QPointer<GuiMarketButton> mEquipmentButtom;
    QPointer<GuiMarketButton> mHeroesButtom;
    QPointer<GuiMarketButton> mFamsButtom;
    QPointer<GuiMarketButton> mAcademyButtom;
    QPointer<QLabel> mUniqueId;
    QPointer<QLabel> mFood;
    QPointer<QLabel> mStone;
    QPointer<QLabel> mWood;
    QPointer<QLabel> mOre;
    QPointer<QLabel> mGold;
    QPointer<QLabel> mMight;
    QPointer<QLabel> mPrice;
    QPointer<QLabel> mInfo;
    QPointer<QLabel> mStar;
    QPointer<QLabel> mGem;
    QPointer<QLabel> mVip;
    QPointer<QLabel> mArchaicTome;
    /// The guarantor badge.
    QPointer<QWidget> mIsGuarantor;
    GuiPageMarketBuyer* mBuyer = nullptr;
    GuiPageMarketBuyerViewArmy* mArmy = nullptr;
    /// Shows the offer's equipment sets read-only, with this page as previous page (the seller
    /// side's equipment-sets page); until set, the equipment button does nothing.
    std::function<void(const Record&)> mShowEquipment;

    /// The offer shown.
    Record mItem;
};
