/*
 * Builds the widgets of the exchange: the lists of offers, the page of one offer, its troop table
 * and the buyer's filter. Building runs from the bottom up: BuildExchangePages hands the scene a
 * builder, BuildExchange makes the pages in the order in which they need each other, and the small
 * New... helpers make the parts. Each builder stores pointers to the labels and buttons it made in
 * the page's or tile's own fields, through which they are filled and read later. Widgets belong to
 * their Qt parent, while helpers that are not widgets are kept by the scene or, for a tile's
 * words, by the tile. Handlers capture bare page pointers and references to the lobby, so both
 * have to outlive the widgets that call them.
 */
#include "exchange/ExchangeLayout.h"

#include "engine/NumberField.h"
#include "engine/Widgets.h"
#include "exchange/ExchangePages.h"
#include "exchange/ExchangeSellerLayout.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiMarketButton.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiMarketPanel.h"
#include "exchange/GuiOfferRow.h"
#include "exchange/GuiPageCastle.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketAddResources.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "exchange/GuiPageMarketBuyerViewArmy.h"
#include "exchange/GuiPageMarketSeller.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/LobbySession.h"
#include "localisation/LocalizedText.h"
#include "planner/Pictures.h"
#include "shell/GameManager.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// Used both for the tile's fixed width and as the width GuiOfferRow is told, so the two agree only
// while both read this constant.
constexpr int kTileWidth = 248;
// The gap between tiles in both kinds of list: the buyer's GuiOfferRow and the plain row of
// NewMarketListPage.
constexpr int kTileSpacing = 12;
constexpr int kIconSize = 20;
constexpr int kButtonIconSize = 34;

/// The line drawing `name` of the style's icons at `size`, drawn once per run.
QPixmap IconPicture(const QString& name, int size) {
    // Name and size together make the key, so market_star at 16 and at 20 are two entries. Nothing
    // is ever removed from the table.
    static QHash<QString, QPixmap> drawn;
    const QString key = name + QString::number(size);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        // The picture is taken from the icon's On state, the one Qt uses for a checked button, and
        // not from the Off state that is the default.
        found =
            drawn.insert(key, LineIcon(name, size).pixmap(size, size, QIcon::Normal, QIcon::On));
    }
    // A copy of a QPixmap shares its pixels, so returning by value costs little and stays valid
    // when a later insert moves the table's entries.
    return *found;
}

/// A small icon label: a line drawing of the style, or, for an `academy/` name, a content picture.
QLabel* NewIcon(QWidget* parent, const QString& name, int size = kIconSize) {
    // The size is fixed on the label before any picture is set, so a row keeps its measures
    // whatever the picture's own size is.
    auto* icon = new QLabel(parent);
    icon->setObjectName("MarketIcon");
    icon->setFixedSize(size, size);
    if (name.startsWith(QStringLiteral("academy/"))) {
        // A name such as academy/cost_food.svg ends here and bypasses the table of line drawings;
        // market_gem takes the other branch.
        pictures::ShowPicture(icon, name);
    } else {
        icon->setPixmap(IconPicture(name, size));
    }
    return icon;
}

/// The words of a tile, which lives shorter than the scene: they go with the tile.
class TileTexts : public QObject {
public:
    // Being a child of the tile is what ties the words to it: Qt deletes this object with the
    // tile, and the two vectors go with it. Words kept by the scene would outlast the label they
    // write to.
    explicit TileTexts(QWidget* tile) : QObject(tile) {}
    QWidget* Localised(QWidget* widget, int textId) {
        mTexts.push_back(std::make_unique<LocalizedText>(widget, textId));
        // Written now: the tile is drawn before the frame that would first write it.
        mTexts.back()->OnChangeLanguage();
        // Handed back so that a call can stand inside addWidget().
        return widget;
    }
    /// `label` shows words entry `textId` with `argument` for {0}.
    void Formatted(QLabel* label, int textId, const QString& argument) {
        mFormatted.push_back(std::make_unique<FormattedText>(label, textId, argument));
        // Written at once for the same reason as in Localised().
        mFormatted.back()->Update();
    }

private:
    std::vector<std::unique_ptr<LocalizedText>> mTexts;
    std::vector<std::unique_ptr<FormattedText>> mFormatted;
};

/// An icon and a number in one cell (`name` is the icon); the number label is returned.
QLabel* NewFigure(QWidget* parent, QGridLayout* grid, int row, int column, const QString& icon,
                  const char* objectName = "TileValue") {
    // The icon and the number become children of `parent`; the layout only places them. The number
    // takes the spare width, so the icon stays at its side of the cell.
    auto* cell = new QHBoxLayout();
    cell->setSpacing(6);
    cell->addWidget(NewIcon(parent, icon));
    auto* value = NewNumberLabel(parent, objectName);
    cell->addWidget(value, 1);
    grid->addLayout(cell, row, column);
    return value;
}

// A dividing line one pixel high, as wide as the column it is added to; its look is selected by
// the object name.
QFrame* NewRule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setObjectName("TileRule");
    rule->setFixedHeight(1);
    return rule;
}

/// A pill with an icon and a caption (the VIP level, the guarantor badge, the news marker).
QWidget* NewBadge(QWidget* parent, const char* objectName, const QString& icon) {
    auto* badge = new QWidget(parent);
    badge->setObjectName(objectName);
    // Has Qt draw the background that the style sheet gives this plain widget.
    badge->setAttribute(Qt::WA_StyledBackground);
    // Only the icon is placed here. Callers add the caption or number through layout(), so it
    // lands behind the icon.
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(8, 2, 10, 2);
    row->setSpacing(4);
    row->addWidget(NewIcon(badge, icon, 16));
    return badge;
}

/// One offer tile: might and VIP, price and guarantor, troops by tier, resources and counters,
/// the time left or the expired label.
GuiMarketItem* NewMarketTile(QWidget* parent) {
    // This function is itself handed on as the maker of tiles (to GuiOfferRow and as mItemPrefab),
    // so it may use nothing but `parent`. The number labels are left without a value; the tile's
    // fields point at them.
    auto* tile = new GuiMarketItem(parent);
    tile->setObjectName("MarketTile");
    tile->setFixedWidth(kTileWidth);
    // Fixed across and expanding downwards: a tile fills the height of its row, and the stretch
    // further down takes up what its contents do not need.
    tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tile->setFocusPolicy(Qt::NoFocus);
    auto* texts = new TileTexts(tile);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(9);

    auto* head = new QHBoxLayout();
    head->setSpacing(6);
    head->addWidget(NewIcon(tile, QStringLiteral("academy/cost_might.svg"), 26));
    tile->mMightField = NewNumberLabel(tile, "TileMight");
    head->addWidget(tile->mMightField, 1);
    // The badge is the parent of the number, so the pill grows with it; mVip points at the number
    // alone, not at the pill.
    QWidget* vip = NewBadge(tile, "VipBadge", QStringLiteral("market_vip"));
    tile->mVip = NewNumberLabel(vip, "BadgeValue");
    vip->layout()->addWidget(tile->mVip);
    head->addWidget(vip);
    column->addLayout(head);

    column->addWidget(NewRule(tile));

    column->addWidget(texts->Localised(NewLabel(tile, "TileCaption"), ExchangeTexts::Troops));
    auto* tiers = new QGridLayout();
    tiers->setHorizontalSpacing(8);
    tiers->setVerticalSpacing(3);
    // Tiers count from 0 in the array and from 1 on screen: mT[0] stands beside the caption with
    // "1" in it.
    for (std::size_t tier = 0; tier < GuiMarketItem::kTiers; ++tier) {
        auto* name = NewLabel(tile, "TileTier");
        texts->Formatted(name, ExchangeTexts::Tier, QString::number(tier + 1));
        tiers->addWidget(name, static_cast<int>(tier), 0);
        tile->mT[tier] = NewNumberLabel(tile, "TileTroops");
        tile->mT[tier]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tiers->addWidget(tile->mT[tier], static_cast<int>(tier), 1);
    }
    // The number column takes the spare width, which puts the right-aligned counts at the tile's
    // edge.
    tiers->setColumnStretch(1, 1);
    column->addLayout(tiers);
    column->addWidget(NewRule(tile));

    // Four rows of two cells. The column positions are given here by hand, so a new figure needs a
    // free cell of its own: two widgets in one cell would be drawn over each other.
    auto* figures = new QGridLayout();
    figures->setHorizontalSpacing(10);
    figures->setVerticalSpacing(8);
    tile->mFoodField = NewFigure(tile, figures, 0, 0, QStringLiteral("academy/cost_food.svg"));
    tile->mStoneField = NewFigure(tile, figures, 0, 1, QStringLiteral("academy/cost_stone.svg"));
    tile->mWoodField = NewFigure(tile, figures, 1, 0, QStringLiteral("academy/cost_wood.svg"));
    tile->mOreField = NewFigure(tile, figures, 1, 1, QStringLiteral("academy/cost_ore.svg"));
    tile->mGoldField = NewFigure(tile, figures, 2, 0, QStringLiteral("academy/cost_gold.svg"));
    tile->mArchaicTomeField =
        NewFigure(tile, figures, 2, 1, QStringLiteral("academy/cost_tome.svg"));
    tile->mGem = NewFigure(tile, figures, 3, 0, QStringLiteral("market_gem"));
    tile->mStar = NewFigure(tile, figures, 3, 1, QStringLiteral("market_star"));
    column->addLayout(figures);
    // Takes the spare height, so price and time left sit at the bottom and line up across tiles of
    // equal height.
    column->addStretch(1);
    column->addWidget(NewRule(tile));
    auto* price = new QHBoxLayout();
    price->setSpacing(6);
    price->addWidget(NewIcon(tile, QStringLiteral("market_price")));
    tile->mPriceField = NewNumberLabel(tile, "TilePrice");
    price->addWidget(tile->mPriceField, 1);
    QWidget* guarantor = NewBadge(tile, "GuarantorBadge", QStringLiteral("market_guarantor"));
    auto* guarantorText = NewLabel(guarantor, "BadgeText");
    guarantor->layout()->addWidget(texts->Localised(guarantorText, ExchangeTexts::Guarantor));
    // The whole badge, icon and words, so that showing or hiding this one widget covers both.
    tile->mIsGuarantor = guarantor;
    price->addWidget(guarantor);
    column->addLayout(price);

    // The time left has a widget of its own, not just a layout, because TimerReverse is given the
    // whole line as well as the label for the time.
    auto* expiry = new QWidget(tile);
    expiry->setObjectName("TileExpiry");
    auto* expiryRow = new QHBoxLayout(expiry);
    expiryRow->setContentsMargins(0, 0, 0, 0);
    // Close: the time left takes its days, hours and minutes.
    expiryRow->setSpacing(3);
    expiryRow->addWidget(NewIcon(expiry, QStringLiteral("market_clock"), 16));
    expiryRow->addWidget(
        texts->Localised(NewLabel(expiry, "TileExpiryCaption"), ExchangeTexts::ExpiresIn));
    auto* left = NewNumberLabel(expiry, "TileExpiryTime");
    expiryRow->addWidget(left, 1);
    column->addWidget(expiry);
    tile->mExpireTimer = std::make_unique<TimerReverse>(expiry, left);
    auto* expired = NewLabel(tile, "TileExpired");
    tile->mExpire = texts->Localised(expired, ExchangeTexts::Expired);
    // Starts hidden and therefore takes no room in the column, where it sits right below the time
    // left.
    expired->hide();
    column->addWidget(expired);

    // The tile takes the taps; its parts only show.
    for (QWidget* part : tile->findChildren<QWidget*>()) {
        // findChildren() goes through all levels but finds only what exists by now, so this loop
        // has to stay behind the last part made. A part added later would take the tap itself.
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Hidden explicitly, so it stays out of sight when its parent is shown; whoever fills the tile
    // has to show it.
    tile->hide();
    return tile;
}

/// Turns the wheel's vertical turns into horizontal scrolling of the row.
class WheelScrollsAcross : public QObject {
public:
    // The scroll area is the parent, so the filter lives as long as the area it scrolls and mArea
    // needs no check.
    WheelScrollsAcross(QScrollArea* area) : QObject(area), mArea(area) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // False passes the event on, so everything but the wheel reaches the viewport as usual.
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // The vertical turn wins; the horizontal one counts only when there is no vertical turn,
        // as with a sideways swipe on a touchpad.
        const int delta =
            wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        QScrollBar* bar = mArea->horizontalScrollBar();
        // A usual wheel notch is 120: turned towards the user it gives -120, so a bar at 300 goes
        // to 420. setValue() keeps the result within the bar's range, so no check is needed at the
        // ends.
        bar->setValue(bar->value() - delta);
        // The event ends here, also when the bar is already at its end; otherwise the scroll area
        // would handle the same turn a second time.
        return true;
    }

private:
    QScrollArea* mArea;
};

/// Turns the loading indicator's spinner while it shows.
class SpinnerMotion : public engine::Behaviour {
public:
    explicit SpinnerMotion(GuiSpinner* spinner) : mSpinner(spinner) {
        engine::FrameLoop::Instance().Add(this);
    }
    // Also false once the spinner has been deleted, because the QPointer is then null. Update()
    // uses the pointer unchecked and relies on this being asked first.
    bool IsActive() const override { return mSpinner && engine::IsShownInScene(mSpinner); }
    void Update() override {
        // Twelve steps of 30, one every 100 ms, make a turn in 1.2 seconds. The whole-number
        // division has to come before the multiplication: 3750 % 1200 is 150, 150 / 100 is 1, so
        // the angle is 30 and stays there until the next step.
        mSpinner->SetAngle(static_cast<int>(GameManager::sMilliseconds % 1200 / 100 * 30));
    }

private:
    // The motion is kept by the scene while the spinner belongs to its widget parent, so the
    // spinner may go first.
    QPointer<GuiSpinner> mSpinner;
};

// The indicator shown at the end of a list: a spinner over a line of words, held in the middle of
// the height by equal stretches above and below. It is returned visible; a caller that wants it
// hidden at first has to hide it.
QWidget* NewLoadingIndicator(SceneBuilder& scene, QWidget* parent) {
    auto* indicator = new QWidget(parent);
    indicator->setObjectName("MarketLoading");
    auto* column = new QVBoxLayout(indicator);
    column->setContentsMargins(24, 0, 24, 0);
    column->addStretch(1);
    auto* spinner = new GuiSpinner(indicator);
    spinner->setFixedSize(40, 40);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addWidget(
        scene.Localised(NewLabel(indicator, "MarketLoadingText"), ExchangeTexts::Loading), 0,
        Qt::AlignHCenter);
    column->addStretch(1);
    // The motion is no widget and has no Qt parent, so the scene keeps it alive.
    scene.Keep(std::make_unique<SpinnerMotion>(spinner));
    return indicator;
}

// The pair of buttons that switches between all offers and the user's own. The widgets belong to
// `parent`; the panel object that drives them is kept by the scene, and the pointer returned is
// not the caller's to delete.
GuiMarketPanel* NewSwitchPanel(SceneBuilder& scene, QWidget* parent) {
    auto* object = new QWidget(parent);
    object->setObjectName("MarketSwitch");
    object->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(object);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(0);
    auto* group = new QButtonGroup(object);
    // Checking one button unchecks the other, and a click on the checked one leaves it checked, so
    // exactly one stays on once one has been checked.
    group->setExclusive(true);
    std::array<QPushButton*, 2> toggles{};
    // The order counts: the first caption belongs to toggles[0], which is passed to the panel as
    // its first button, the second to toggles[1].
    const std::array<int, 2> captions = {ExchangeTexts::AllOffers, ExchangeTexts::SellerTitle};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i] = NewButton(object, "MarketSwitchToggle");
        toggles[i]->setFocusPolicy(Qt::NoFocus);
        toggles[i]->setCheckable(true);
        scene.Localised(toggles[i], captions[i]);
        group->addButton(toggles[i]);
        row->addWidget(toggles[i]);
    }
    return scene.Keep(std::make_unique<GuiMarketPanel>(object, toggles[0], toggles[1]));
}

/// A caption over a value in a card of the offer page; the value label is returned.
QLabel* NewFact(SceneBuilder& scene, QWidget* parent, QGridLayout* grid, int row, int column,
                const QString& icon, int caption) {
    // The icon stands beside a column of two lines, caption above value. The caption is registered
    // with the scene, not with a TileTexts, because these cards last as long as their page.
    auto* cell = new QHBoxLayout();
    cell->setSpacing(8);
    cell->addWidget(NewIcon(parent, icon, 24));
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->addWidget(scene.Localised(NewLabel(parent, "FactCaption"), caption));
    auto* value = NewNumberLabel(parent, "FactValue");
    texts->addWidget(value);
    cell->addLayout(texts, 1);
    grid->addLayout(cell, row, column);
    return value;
}

// A plain panel whose background comes from the style sheet, selected by `objectName`; the caller
// gives it a layout.
QWidget* NewCard(QWidget* parent, const char* objectName) {
    auto* card = new QWidget(parent);
    card->setObjectName(objectName);
    card->setAttribute(Qt::WA_StyledBackground);
    return card;
}

// One of the large buttons below an offer, a picture over a caption. It is added to `row` here, so
// the order of the calls is the order on screen.
GuiMarketButton* NewOfferButton(SceneBuilder& scene, QWidget* parent, QHBoxLayout* row,
                                const QString& icon, int caption, std::function<void()> action) {
    auto* button = new GuiMarketButton(parent);
    button->setObjectName("OfferButton");
    button->setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    button->mIcon = new QLabel(button);
    button->mIcon->setAlignment(Qt::AlignCenter);
    column->addWidget(button->mIcon);
    auto* text = NewLabel(button, "OfferButtonText");
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(scene.Localised(text, caption));
    // The labels cover most of the button; without this they, not the button, would be under the
    // pointer. Both are made above, as the loop reaches only children that exist.
    for (QWidget* part : button->findChildren<QWidget*>()) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    button->SetPicture(LineIcon(icon, kButtonIconSize), QSize(kButtonIconSize, kButtonIconSize));
    button->setMinimumHeight(84);
    Clicked(button, std::move(action));
    // Equal stretch: the buttons of the row share its width evenly, however long their captions
    // are.
    row->addWidget(button, 1);
    return button;
}

// The page with an offer's troops, a table with one row per tier and one column per kind. Row 0
// holds the headings and column 0 the tier names, hence the + 1 on both positions of a count.
GuiPageMarketBuyerViewArmy* BuildArmyPage(SceneBuilder& scene) {
    auto* page = scene.AddPage(std::make_unique<GuiPageMarketBuyerViewArmy>(
        scene.NewPage("MarketArmyPage"), EnumPage::None));
    QWidget* object = page->Object();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), ExchangeTexts::Troops));
    QWidget* card = NewCard(object, "Stage");
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    // The order of the columns is also the order of the counts within a tier in mArmy, so a change
    // here moves the numbers as well as the headings.
    const std::array<int, 4> kinds = {ExchangeTexts::Infantry, ExchangeTexts::Ranged,
                                      ExchangeTexts::Cavalry, ExchangeTexts::SiegeEngines};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        auto* heading = NewLabel(card, "ArmyKind");
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(scene.Localised(heading, kinds[kind]), 0, static_cast<int>(kind) + 1);
    }
    for (std::size_t tier = 0; tier < GuiMarketItem::kTiers; ++tier) {
        auto* name = NewLabel(card, "ArmyTier");
        scene.Keep(
            std::make_unique<FormattedText>(name, ExchangeTexts::Tier, QString::number(tier + 1)));
        const int row = static_cast<int>(tier) + 1;
        grid->addWidget(name, row, 0);
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            auto* count = NewNumberLabel(card, "ArmyCount");
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(count, row, static_cast<int>(kind) + 1);
            // Row by row: the third tier (index 2) of cavalry (index 2) is 2 * 4 + 2 = 10. Whoever
            // fills the array has to count the same way.
            page->mArmy[tier * kinds.size() + kind] = count;
        }
    }
    // An empty row below the last tier takes the spare height, so the rows stay together at the
    // top.
    grid->setRowStretch(static_cast<int>(GuiMarketItem::kTiers) + 1, 1);
    grid->setColumnStretch(0, 1);
    column->addWidget(card, 1);
    return page;
}

// The page of one offer: its facts and resources side by side, the seller's text, and the buttons
// to its further parts. `buyer` and `army` are stored as they are, so both pages have to be built
// first.
GuiPageMarketBuyerView* BuildOfferPage(SceneBuilder& scene, GuiPageMarketBuyer* buyer,
                                       GuiPageMarketBuyerViewArmy* army) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageMarketBuyerView>(scene.NewPage("MarketOfferPage"), EnumPage::None));
    page->mBuyer = buyer;
    page->mArmy = army;
    QWidget* object = page->Object();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* head = new QHBoxLayout();
    head->addWidget(scene.Localised(NewLabel(object, "PageHeading"), ExchangeTexts::OfferTitle));
    head->addSpacing(12);
    head->addWidget(
        scene.Localised(NewLabel(object, "OfferNumberCaption"), ExchangeTexts::OfferNumber));
    page->mUniqueId = NewNumberLabel(object, "OfferNumber");
    head->addWidget(page->mUniqueId);
    head->addStretch(1);
    QWidget* guarantor = NewBadge(object, "GuarantorBadge", QStringLiteral("market_guarantor"));
    guarantor->layout()->addWidget(
        scene.Localised(NewLabel(guarantor, "BadgeText"), ExchangeTexts::Guarantor));
    // As in a tile, the field holds the whole badge, not just its words.
    page->mIsGuarantor = guarantor;
    head->addWidget(guarantor);
    column->addLayout(head);

    auto* cards = new QHBoxLayout();
    cards->setSpacing(10);
    QWidget* facts = NewCard(object, "OfferCard");
    auto* factGrid = new QGridLayout(facts);
    factGrid->setContentsMargins(16, 12, 16, 12);
    factGrid->setHorizontalSpacing(20);
    factGrid->setVerticalSpacing(10);
    page->mMight = NewFact(scene, facts, factGrid, 0, 0, QStringLiteral("academy/cost_might.svg"),
                           ExchangeTexts::Might);
    page->mPrice =
        NewFact(scene, facts, factGrid, 0, 1, QStringLiteral("market_price"), ExchangeTexts::Price);
    page->mVip =
        NewFact(scene, facts, factGrid, 1, 0, QStringLiteral("market_vip"), ExchangeTexts::Vip);
    page->mGem =
        NewFact(scene, facts, factGrid, 1, 1, QStringLiteral("market_gem"), ExchangeTexts::Gems);
    page->mStar =
        NewFact(scene, facts, factGrid, 2, 0, QStringLiteral("market_star"), ExchangeTexts::Stars);
    page->mArchaicTome =
        NewFact(scene, facts, factGrid, 2, 1, QStringLiteral("academy/cost_tome.svg"),
                ExchangeTexts::ArchaicTomes);
    // Row 3 is empty and takes the spare height. The resource card does the same, so the three
    // rows of both cards start at the top.
    factGrid->setRowStretch(3, 1);
    // The same stretch as for the resources, so the two cards get equal shares of the width.
    cards->addWidget(facts, 3);

    QWidget* resources = NewCard(object, "OfferCard");
    auto* resourceGrid = new QGridLayout(resources);
    resourceGrid->setContentsMargins(16, 12, 16, 12);
    resourceGrid->setHorizontalSpacing(20);
    resourceGrid->setVerticalSpacing(10);
    page->mFood = NewFact(scene, resources, resourceGrid, 0, 0,
                          QStringLiteral("academy/cost_food.svg"), ExchangeTexts::Food);
    page->mStone = NewFact(scene, resources, resourceGrid, 0, 1,
                           QStringLiteral("academy/cost_stone.svg"), ExchangeTexts::Stone);
    page->mWood = NewFact(scene, resources, resourceGrid, 1, 0,
                          QStringLiteral("academy/cost_wood.svg"), ExchangeTexts::Wood);
    page->mOre = NewFact(scene, resources, resourceGrid, 1, 1,
                         QStringLiteral("academy/cost_ore.svg"), ExchangeTexts::Ore);
    page->mGold = NewFact(scene, resources, resourceGrid, 2, 0,
                          QStringLiteral("academy/cost_gold.svg"), ExchangeTexts::Gold);
    resourceGrid->setRowStretch(3, 1);
    cards->addWidget(resources, 3);
    column->addLayout(cards);

    QWidget* seller = NewCard(object, "OfferCard");
    auto* sellerColumn = new QVBoxLayout(seller);
    sellerColumn->setContentsMargins(16, 10, 16, 10);
    sellerColumn->setSpacing(4);
    sellerColumn->addWidget(
        scene.Localised(NewLabel(seller, "FactCaption"), ExchangeTexts::SellerText));
    auto* scroll = new QScrollArea(seller);
    scroll->setObjectName("OfferTextScroll");
    // The label follows the width of the view; with the horizontal bar off, a long text can be
    // scrolled only downwards.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->mInfo = NewLabel(scroll, "OfferText", true);
    // Leading, not left: the text starts at the right in a right-to-left language.
    page->mInfo->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // The seller's words are shown letter by letter. By default a QLabel guesses the format, and a
    // text with tags in it would be laid out as rich text.
    page->mInfo->setTextFormat(Qt::PlainText);
    page->mInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scroll->setWidget(page->mInfo);
    sellerColumn->addWidget(scroll, 1);
    // The only part of the page's column with a stretch, so the seller's text gets the height that
    // the other parts leave.
    column->addWidget(seller, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    page->mArmyButtom = NewOfferButton(scene, object, buttons, QStringLiteral("page_troops"),
                                       ExchangeTexts::Troops, [page] { page->OnViewArmy(); });
    page->mEquipmentButtom =
        NewOfferButton(scene, object, buttons, QStringLiteral("page_equipment"),
                       ExchangeTexts::Equipment, [page] { page->OnEquipment(); });
    page->mHeroesButtom = NewOfferButton(scene, object, buttons, QStringLiteral("page_heroes"),
                                         ExchangeTexts::Heroes, [page] { page->OnHeroes(); });
    page->mFamsButtom = NewOfferButton(scene, object, buttons, QStringLiteral("page_familiars"),
                                       ExchangeTexts::Familiars, [page] { page->OnFams(); });
    page->mAcademyButtom = NewOfferButton(scene, object, buttons, QStringLiteral("page_academy"),
                                          ExchangeTexts::Academy, [page] { page->OnAcademy(); });
    column->addLayout(buttons);
    return page;
}

/// A field of the buyer's filter: twelve digits at most, grouped as typed, left to right in every
/// language; `onChange` runs at each change.
QLineEdit* NewFilterField(QWidget* parent, std::function<void()> onChange) {
    auto* field = new QLineEdit(parent);
    field->setObjectName("FilterField");
    field->setLayoutDirection(Qt::LeftToRight);
    // Twelve digits reach 999,999,999,999, more than a 32-bit integer holds, so the value has to
    // be read as a 64-bit one.
    engine::GroupDigitsAsTyped(field, 12);
    field->setFixedWidth(132);
    // Only a hint that brings up a digit keyboard on a touch device; it does not keep other
    // characters out.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // textChanged also fires when code sets the text, unlike textEdited, so filling a field from
    // the page runs `onChange` too.
    QObject::connect(field, &QLineEdit::textChanged, field, [onChange] { onChange(); });
    return field;
}

/// The sort drop-down and the price and might bounds, and what they cover.
QHBoxLayout* NewFilterBar(QWidget* object, GuiPageMarketBuyer* page) {
    auto* bar = new QHBoxLayout();
    bar->setSpacing(8);
    auto* sort = new QComboBox(object);
    sort->setObjectName("SortDropDown");
    sort->setFocusPolicy(Qt::NoFocus);
    // As wide as its longest entry in the language shown.
    sort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // One entry per OfferSort; their words come at the page's entry, in the language of the
    // moment.
    for (int i = 0; i <= static_cast<int>(OfferSort::MightHighest); ++i) {
        // The entries' positions stand for the OfferSort values, so these have to run from 0
        // without gaps, with MightHighest as the last one. A value added behind it would get no
        // entry.
        sort->addItem(QString());
    }
    // All four controls report to the same method without saying which of them changed.
    const auto changed = [page] { page->OnFilterControls(); };
    // Connected only after the entries are in: adding the first one moves the current index from
    // -1 to 0, which would call the page before its filter fields below are set.
    QObject::connect(sort, &QComboBox::currentIndexChanged, sort, changed);
    bar->addWidget(sort);
    page->mSortBox = sort;
    page->mPriceMinField = NewFilterField(object, changed);
    page->mPriceMaxField = NewFilterField(object, changed);
    page->mMightMinField = NewFilterField(object, changed);
    bar->addSpacing(6);
    bar->addWidget(NewIcon(object, QStringLiteral("market_price")));
    bar->addWidget(page->mPriceMinField);
    bar->addWidget(page->mPriceMaxField);
    bar->addSpacing(6);
    bar->addWidget(NewIcon(object, QStringLiteral("academy/cost_might.svg")));
    bar->addWidget(page->mMightMinField);
    // Takes the rest of the row, on two lines where it is short (a phone's).
    auto* note = NewLabel(object, "FilterNote", true);
    // Hidden until there is something to say.
    note->hide();
    bar->addWidget(note, 1);
    page->mFilterNote = note;
    return bar;
}

// The buyer's page: the common list frame with a button for new offers, the filter bar and a
// GuiOfferRow in place of the plain row. The page keeps pointers into `lobby` and `pages`, which
// therefore have to outlive it.
GuiPageMarketBuyer* BuildBuyerPage(SceneBuilder& scene, LobbySession& lobby, ExchangePages& pages) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageMarketBuyer>(scene.NewPage("MarketBuyerPage"), EnumPage::None));
    page->mRequests = &pages.Requests();
    page->mUserInfo = &lobby.UserInfo();
    const MarketListFrame frame = NewMarketListFrame(scene, page, ExchangeTexts::BuyerTitle);
    // Only the seller's toggle is wired, as this page is the buyer's list itself; the seller's
    // page wires the opposite one.
    frame.mPanel->mOnSellerToggle = [page] { page->OnSwitch(); };

    auto* news = NewButton(page->Object(), "NewsButton");
    news->setFocusPolicy(Qt::NoFocus);
    news->setIcon(LineIcon(QStringLiteral("market_star"), 16));
    scene.Localised(news, ExchangeTexts::NewOffers);
    scene.LocalisedToolTip(news, ExchangeTexts::ShowNewest);
    Clicked(news, [page] { page->OnNews(); });
    // The head holds heading, stretch and switch in this order. Position 1 puts the button right
    // behind the heading, with the stretch still pushing the switch to the far side.
    frame.mHead->insertWidget(1, news, 0, Qt::AlignVCenter);
    page->mHasMarketItems = news;
    // The column holds the head at 0 and the scroll area at 1, so the bar goes in between.
    frame.mColumn->insertLayout(1, NewFilterBar(page->Object(), page));

    auto* row = new GuiOfferRow(frame.mScroll, NewMarketTile, kTileWidth, kTileSpacing);
    row->mOnClick = [page](GuiMarketItem& card) { page->OnItemClicked(card); };
    QWidget* loading = NewLoadingIndicator(scene, row);
    // NewLoadingIndicator() returns it visible, so it is hidden here; the note for an empty list
    // below starts hidden too.
    loading->hide();
    row->SetTrailing(loading);
    auto* empty = NewLabel(row, "MarketEmpty", true);
    scene.Localised(empty, ExchangeTexts::NoOffers);
    empty->hide();
    row->SetLeading(empty);
    page->mRow = row;
    // The row serves twice: under its own type in mRow, and as the plain items root that the other
    // list pages set as well.
    page->mItemsRoot = row;
    page->mViewport = frame.mScroll->viewport();
    page->mLoadingPrefab = loading;
    page->mItemPrefab = NewMarketTile;
    page->mEmptyNote = empty;
    return page;
}

/// Every page of the exchange; the buyer's list is the one its toggle opens.
GuiPage* BuildExchange(SceneBuilder& scene, LobbySession& lobby) {
    // The connection is passed as a function and looked up at each call, so no pointer to an
    // earlier one is held. `lobby` is captured by reference and has to outlive these pages.
    auto* pages = scene.Keep(std::make_unique<ExchangePages>(
        [&lobby] { return lobby.Connection(); },
        [&lobby](bool isProcess, int textId) { lobby.ProcessInput(isProcess, textId); }));
    // The order follows the pointers: the offer page takes the buyer's list and the troop page, so
    // both come before it.
    GuiPageMarketBuyer* buyer = BuildBuyerPage(scene, lobby, *pages);
    GuiPageMarketBuyerViewArmy* army = BuildArmyPage(scene);
    pages->mBuyer = buyer;
    // Has to be set before BuildExchangeSellerPages() below, which is given *pages->mView.
    pages->mView = BuildOfferPage(scene, buyer, army);
    // The user's own list in the frame of a list page; the seller's layout does the rest.
    auto* seller = scene.AddPage(
        std::make_unique<GuiPageMarketSeller>(scene.NewPage("MarketSellerPage"), EnumPage::None));
    NewMarketListPage(scene, seller, ExchangeTexts::SellerTitle).mPanel->mOnBuyerToggle = [seller] {
        seller->OnSwitch();
    };
    BuildExchangeSellerPages(scene, lobby, *pages, *buyer, *pages->mView, *seller);
    // The page returned is the one the exchange opens with.
    return buyer;
}
} // namespace

// The part common to the list pages: heading and switch on top, a scroll area that moves sideways
// below. The scroll area is left empty for the caller to fill. Callers insert into the head and
// the column by position, so a widget added here shifts their places.
MarketListFrame NewMarketListFrame(SceneBuilder& scene, GuiPageMarketItems* page, int headingText) {
    QWidget* object = page->Object();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout();
    head->setSpacing(12);
    head->addWidget(scene.Localised(NewLabel(object, "PageHeading"), headingText));
    head->addStretch(1);
    GuiMarketPanel* panel = NewSwitchPanel(scene, object);
    head->addWidget(panel->mObject, 0, Qt::AlignVCenter);
    column->addLayout(head);

    auto* scroll = new QScrollArea(object);
    scroll->setObjectName("MarketScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Wheel events arrive at the viewport, not at the scroll area, so the filter has to be
    // installed there. The scroll area owns it.
    scroll->viewport()->installEventFilter(new WheelScrollsAcross(scroll));
    column->addWidget(scroll, 1);
    page->mPanel = panel;
    // The values go to the members of MarketListFrame by position, so their order has to match its
    // declaration.
    return {column, head, panel, scroll};
}

// A whole list page on the common frame, with a plain row as its content. It sets the fields the
// page works with: the items root, the viewport, the loading indicator and the maker of tiles.
// Unlike the buyer's page it leaves the indicator visible.
MarketListParts NewMarketListPage(SceneBuilder& scene, GuiPageMarketItems* page, int headingText) {
    const MarketListFrame frame = NewMarketListFrame(scene, page, headingText);
    auto* items = new QWidget(frame.mScroll);
    items->setObjectName("MarketItems");
    auto* row = new QHBoxLayout(items);
    row->setContentsMargins(4, 4, 4, 8);
    row->setSpacing(kTileSpacing);
    QWidget* loading = NewLoadingIndicator(scene, items);
    row->addWidget(loading);
    // Keeps what is in the row together at its start when it does not fill the width.
    row->addStretch(1);
    // The scroll area takes ownership of the row and, being resizable, stretches it to at least
    // the size of the view.
    frame.mScroll->setWidget(items);

    page->mItemsRoot = items;
    page->mViewport = frame.mScroll->viewport();
    page->mLoadingPrefab = loading;
    page->mItemPrefab = NewMarketTile;
    return {frame.mHead, frame.mPanel};
}

// Adds the exchange's button to the scene. What it hands over is a function that builds all the
// pages in one go, as they hold pointers to each other; the type list names the page classes this
// function stands for. `scene` and `lobby` are captured by reference and have to be alive whenever
// it runs.
void BuildExchangePages(SceneBuilder& scene, LobbySession& lobby) {
    scene.AddPageButton(
        WindowTexts::Exchange,
        scene.Later<GuiPageMarketBuyer, GuiPageMarketBuyerView, GuiPageMarketBuyerViewArmy,
                    GuiPageMarketSeller, GuiPageMarketAdd, GuiPageMarketAddArmy,
                    GuiPageMarketAddEquipment, GuiPageMarketAddResources, GuiPageCastle>(
            [&scene, &lobby] { return BuildExchange(scene, lobby); }));
}
