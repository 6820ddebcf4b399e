#pragma once
// Base of the exchange's two list pages (every player's offers and the user's own): the tile
// template of the page and the switch panel, which shows while the page does.
// Ownership: its raw pointers name the switch panel that the scene owns for the whole run; none is
// owned here.
#include "gui/GuiPage.h"

#include <functional>

class GuiMarketItem;
class GuiMarketPanel;

class GuiPageMarket : public GuiPage {
public:
    /// Makes one offer tile under `parent` (hidden until it shows a record); the tile belongs to
    /// `parent`.
    using TileTemplate = std::function<GuiMarketItem*(QWidget* parent)>;

    using GuiPage::GuiPage;

    /// Hides the switch panel, then the page base's Init.
    void Init() override;
    /// The page base's Select, then the switch panel with this page's toggle on.
    void Select(GuiPage* _prevPage) override;
    /// The page base's Unselect, then the switch panel hides.
    void Unselect(bool _isRealUnselect) override;
    /// The switch panel's other toggle: this list stops loading and the other list is shown.
    virtual void OnSwitch() = 0;
    /// Whether this is the user's own list (the switch panel shows its seller toggle on).
    virtual bool IsSellerList() const { return false; }

    /// Set by the scene.
    TileTemplate mItemPrefab;
    GuiMarketPanel* mPanel = nullptr;
};
