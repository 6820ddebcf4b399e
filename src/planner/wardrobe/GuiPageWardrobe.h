#pragma once
// The wardrobe: the equipment planner and the app's home page. Six slots (ItemType) with three
// jewel sockets each, a global quality, the player-level slider and the filter panel beside it.
// Applying the filter ranks every slot's items and the jewels and dresses the character in the
// best ones; the page adds the equipped items and jewels into the totals and writes its state as
// the equipment code (mCodeString) on every recompute. In market mode it edits or shows one
// equipment set of an exchange offer. The rules are those of the equipment model the page owns;
// the page renders it and forwards taps.
// Ownership: `mLevelSlider` is a helper the scene keeps and `mMarketHelper` the offer view whose
// set is shown, owned by the exchange page that opened it; neither is owned here.
#include "engine/Singleton.h"
#include "gui/GuiPageWithFilter.h"
#include "planner/wardrobe/EquipmentPlanner.h"
#include "planner/wardrobe/WardrobeSlotView.h"
#include "planner/wardrobe/model/EquipmentModel.h"

#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class EquipmentOfferEditor;
class GuiEquipmentViewHelper;
class GuiLevelSlider;
class Item;
class ItemType;
class QualityHelper;

class GuiPageWardrobe : public GuiPageWithFilter,
                        public EquipmentPlanner,
                        public Singleton<GuiPageWardrobe> {
public:
    static constexpr int kSlotCount = EquipmentCode::kSlotCount;
    /// Time from the last move of the level slider to the re-ranking it causes.
    static constexpr qint64 kLevelSettleMs = 1000;

    /// The global quality, 0..5: new items and (at most gold) jewels take it.
    static inline int sGlobalQuality = 4;
    /// The exchange's offer page, once the exchange is there.
    static inline EquipmentOfferEditor* sOfferEditor = nullptr;

    using GuiPageWithFilter::GuiPageWithFilter;

    /// Recomputes the totals after a wardrobe change: all planners while the common-totals switch
    /// is on, else the wardrobe alone.
    static void RecalcTotals();

    void Init() override;
    EquipmentModel& Model() override { return mModel; }
    int GlobalQuality() const override { return sGlobalQuality; }
    void OnEquipmentEdited() override { RecalcTotals(); }
    GuiPage* PlannerPage() override { return this; }
    QString GetTitleText() override;
    bool HasHelp() override { return true; }
    QString GetSaveLoadPrefix() override { return QStringLiteral("SW_"); }
    bool IsNotSaveLoad() override { return mIsForMarket && !mIsCanEdit; }
    bool ShowsOffer() const override { return mIsForMarket; }
    bool HasFilter() override { return !mIsForMarket; }
    bool IsFilterShowOnStart() override;
    bool HasFixButton() override { return !mIsForMarket; }
    QString GetFixInfo() override;
    /// Opened from the left panel (or at start): normal mode with the player's own equipment,
    /// editing allowed.
    void SelectFromGui(GuiPage* _prevPage) override;
    void Select(GuiPage* _prevPage) override;
    void Unselect(bool _isRealUnselect) override;
    /// Outside market mode: asks whether to leave the app. In market mode over the offer page:
    /// back to the offer without a result (the player's own equipment back); over any other page:
    /// nothing.
    void SelectPrevPage() override;
    /// The back key, then a settled level change re-ranks once; slot captions follow the
    /// language.
    void Update() override;
    void ApplyFilter() override;
    bool SearchesJewels() const override { return true; }
    void RecalcProperties(Totals& totals) override;
    /// Empties the wardrobe (locks included) and applies `_codeStr`; a code that does not read
    /// leaves it empty. Recomputes once (the wardrobe alone in market mode).
    void CodeApply(const QString& _codeStr) override;

    /// A tap on a slot: its item page.
    void OnItemTypeSelected(ItemType* slot);
    /// A tap on socket `socket` of `slot`: the jewel page, over the slot's item page.
    void OnJewelSocketSelected(ItemType* slot, int socket);
    /// A global quality toggle: when it is on and names another quality, every unlocked slot
    /// takes it and the filter is re-applied.
    void OnGlobalQuality(const QualityHelper& helper);
    /// The player level changed: the re-ranking waits until the slider has rested for a second.
    void OnLevelChanged() override;
    /// The save-to-offer button of the market mode.
    void OnSaveMarket();

    /// The code read against this wardrobe's slots and jewels, or nothing.
    std::optional<EquipmentCode::Slots> GetItemsFromCode(const QString& code) const;
    Item* GetItem(int kind, int itemId) const;
    /// The first jewel of `kind` in ranking order, nullptr when none.
    Jewel* JewelOfKind(int kind) const;
    /// Normal mode again, with the player's own equipment back.
    void LeaveMarket() override;
    /// Opens the wardrobe on the set of `view` for the exchange: read-only unless `canEdit`. The
    /// player's own equipment, filter list and level are set aside until market mode ends.
    void SelectForMarket(GuiEquipmentViewHelper* view, bool canEdit, GuiPage* prevPage);

    EquipmentModel mModel;
    std::array<ItemType*, kSlotCount>& mItemTypes = mModel.mItemTypes;
    /// Every jewel, in ranking order.
    std::vector<Jewel*>& mJewels = mModel.mJewels;
    /// The slots' widgets, view k showing slot k; set by the scene.
    std::array<WardrobeSlotView, kSlotCount> mSlotViews;
    QPointer<QWidget> mSaveMarket;
    QPointer<QWidget> mLevelRoot;
    QPointer<QWidget> mQualityRoot;
    GuiLevelSlider* mLevelSlider = nullptr;
    bool mIsForMarket = false;
    bool mIsCanEdit = true;
    GuiEquipmentViewHelper* mMarketHelper = nullptr;
    qint64 mLevelChangedTime = -1;

private:
    bool IsOverOfferPage() const;

    void RefreshSlots() const;

    int mCaptionLanguage = -1;
};
