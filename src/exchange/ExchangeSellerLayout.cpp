/*
 * Builds the widgets of the seller's half of the exchange and connects them to their page objects.
 * Small helpers make headed columns, grids, number fields and buttons; the page builders use them
 * and store in each page the widgets it has to reach later. BuildExchangeSellerPages then links
 * the pages by plain pointers: the sub-pages to the editor, the editor to the user's list, the
 * list to the buyer page and back. Button actions capture raw page pointers, so a page must
 * outlive the clicks on its widgets.
 */
#include "exchange/ExchangeSellerLayout.h"

#include "engine/NumberField.h"
#include "exchange/ExchangePages.h"
#include "exchange/ExchangeSellerPages.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageCastle.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketAddResources.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "exchange/GuiPageMarketSeller.h"
#include "exchange/SellerTexts.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/LobbySession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSetSlotSize = 56;
/// The width of an offer's tile.
constexpr int kAddOfferWidth = 248;
/// Troop kinds across, tiers down.
constexpr int kTroopKindTexts[] = {ExchangeTexts::Infantry, ExchangeTexts::Ranged,
                                   ExchangeTexts::Cavalry, ExchangeTexts::SiegeEngines};
/// In the order of the resources page's fields.
constexpr int kResourceTexts[] = {ExchangeTexts::Food, ExchangeTexts::Stone, ExchangeTexts::Wood,
                                  ExchangeTexts::Ore, ExchangeTexts::Gold};

/// A page's column: its heading (words line `titleText`) over what follows.
QVBoxLayout* NewPageColumn(SceneBuilder& scene, QWidget* object, int titleText) {
    // Constructing the layout on `object` installs it as that widget's only layout, so everything
    // else on the page has to go through the returned column.
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), titleText));
    return column;
}

/// The rounded ground of a page's content, with a grid.
QGridLayout* NewStageGrid(QWidget* parent, QBoxLayout* column, QWidget** stage = nullptr) {
    auto* ground = new QWidget(parent);
    ground->setObjectName("Stage");
    // The grid is the ground's own layout, so grid->parentWidget() gives the ground back;
    // NewCountsPage relies on that instead of asking for `stage`.
    auto* grid = new QGridLayout(ground);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    column->addWidget(ground);
    if (stage) {
        *stage = ground;
    }
    return grid;
}

/// A number field of the offer of at most `maxDigits` digits: right-aligned, left to right in every
/// language, its digits grouped as typed, its number selected on a click.
QLineEdit* NewOfferField(QWidget* parent, int maxDigits) {
    auto* field = new QLineEdit(parent);
    field->setObjectName("CountField");
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt mirrors AlignRight in a right-to-left layout. Setting the direction here stops the field
    // from inheriting one, so the digits keep to the right edge.
    field->setLayoutDirection(Qt::LeftToRight);
    engine::GroupDigitsAsTyped(field, maxDigits);
    // Only a hint for on-screen keyboards; it does not reject other characters from a hardware
    // keyboard or a paste.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    SelectAllOnFocus(field);
    return field;
}

/// A caption in front of a field, words line `textId`.
QLabel* NewFieldCaption(SceneBuilder& scene, QWidget* parent, int textId) {
    auto* caption = NewLabel(parent, "OfferCaption");
    scene.Localised(caption, textId);
    return caption;
}

// Makes a button captioned with words line `textId` that runs `action` when clicked. The action
// stays with the button, so pointers captured in it must remain valid for as long as the button
// can be clicked; the callers here capture pages that they have handed to the scene.
QPushButton* NewPageButton(SceneBuilder& scene, QWidget* parent, const char* objectName, int textId,
                           std::function<void()> action) {
    auto* button = NewButton(parent, objectName);
    scene.Localised(button, textId);
    Clicked(button, std::move(action));
    return button;
}

/// The row of a sub-page's submit button (words line 41, OK), at the right.
QPushButton* AddSubmitRow(SceneBuilder& scene, QWidget* parent, QBoxLayout* column,
                          std::function<void()> action) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* submit = NewPageButton(scene, parent, "SaveMarketButton", 41, std::move(action));
    row->addWidget(submit);
    column->addLayout(row);
    // The equipment page keeps this button in mSubmitButton; the pages of counts have no use for
    // it and ignore the result.
    return submit;
}

/// A sub-page of counts (troops, resources): heading `titleText`, the fields `fill` puts into the
/// grid of its ground, and the submit button.
template <class Page, class Fill>
Page* NewCountsPage(SceneBuilder& scene, const char* objectName, int titleText, Fill fill) {
    auto* object = scene.NewPage(objectName);
    auto* page = scene.AddPage(std::make_unique<Page>(object, EnumPage::None));
    QVBoxLayout* column = NewPageColumn(scene, object, titleText);
    QGridLayout* grid = NewStageGrid(object, column);
    // Qt's default Tab order follows the creation of the widgets, so filling the grid before the
    // submit row is made puts the fields ahead of the button. The fields get the ground as their
    // parent, not the page's object.
    fill(grid->parentWidget(), grid, page);
    column->addStretch(1);
    AddSubmitRow(scene, object, column, [page] { page->OnSubmit(); });
    return page;
}

/// The troops: a column per kind, a row per tier.
GuiPageMarketAddArmy* BuildArmy(SceneBuilder& scene) {
    return NewCountsPage<GuiPageMarketAddArmy>(
        scene, "OfferArmyPage", ExchangeTexts::Troops,
        [&scene](QWidget* ground, QGridLayout* grid, GuiPageMarketAddArmy* page) {
            constexpr int kinds = static_cast<int>(std::size(kTroopKindTexts));
            for (int kind = 0; kind < kinds; ++kind) {
                auto* name = NewLabel(ground, "ColumnName");
                scene.Localised(name, kTroopKindTexts[kind]);
                // Over the numbers, which stand right in either direction.
                grid->addWidget(name, 0, kind + 1, Qt::AlignRight | Qt::AlignAbsolute);
            }
            // The page's array decides how many rows there are: 16 inputs over 4 kinds would give
            // 4 tiers. Its size must be a multiple of the kinds, since the division drops a
            // remainder and those last inputs would stay unset.
            const int tiers = static_cast<int>(page->mInputs.size()) / kinds;
            for (int tier = 0; tier < tiers; ++tier) {
                auto* name = NewLabel(ground, "RowName");
                scene.Keep(std::make_unique<FormattedText>(name, ExchangeTexts::Tier,
                                                           QString::number(tier + 1)));
                // Row 0 holds the kind names and column 0 the tier names, so the fields are
                // shifted by one both ways. The tier with index 0 is shown as 1 and stands in row
                // 1.
                grid->addWidget(name, tier + 1, 0);
                for (int kind = 0; kind < kinds; ++kind) {
                    QLineEdit* field = NewOfferField(ground, 10);
                    grid->addWidget(field, tier + 1, kind + 1);
                    // Inputs are stored tier by tier. The second tier's cavalry, tier 1 and kind
                    // 2, is input 1 * 4 + 2 = 6. Code that reads or fills mInputs must count the
                    // same way, and reordering kTroopKindTexts changes which troops an index
                    // means.
                    page->mInputs[static_cast<std::size_t>(tier * kinds + kind)] = field;
                }
            }
        });
}

/// The resources: a row per resource.
GuiPageMarketAddResources* BuildResources(SceneBuilder& scene) {
    return NewCountsPage<GuiPageMarketAddResources>(
        scene, "OfferResourcesPage", ExchangeTexts::Resources,
        [&scene](QWidget* ground, QGridLayout* grid, GuiPageMarketAddResources* page) {
            // One index serves both the names and the inputs, from 0 for food to 4 for gold. The
            // page may therefore have no more inputs than kResourceTexts has entries, or the loop
            // would read past the table.
            for (std::size_t k = 0; k < page->mInputs.size(); ++k) {
                const int row = static_cast<int>(k);
                grid->addWidget(NewFieldCaption(scene, ground, kResourceTexts[k]), row, 0);
                QLineEdit* field = NewOfferField(ground, 13);
                field->setMinimumWidth(220);
                grid->addWidget(field, row, 1);
                page->mInputs[k] = field;
            }
            // The empty third column takes the spare width, so the fields stay next to their
            // captions on a wide page.
            grid->setColumnStretch(2, 1);
        });
}

/// One set view under `rows`: the six slots in a row that opens the set, and the × that deletes
/// it.
std::unique_ptr<GuiEquipmentViewHelper> NewSetView(SceneBuilder& scene, QWidget* rows,
                                                   GuiPageMarketAddEquipment* page) {
    auto view = std::make_unique<GuiEquipmentViewHelper>();
    // The unique_ptr is moved out to the caller, but the object it points to stays where it is, so
    // the click actions can hold this pointer. It is valid only as long as the page keeps the
    // view.
    GuiEquipmentViewHelper* raw = view.get();
    auto* card = new QWidget(rows);
    card->setObjectName("SetCard");
    // Starts hidden, and nothing here shows it; the page reaches the card through mRoot.
    card->hide();
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    for (std::size_t k = 0; k < view->mItemTypes.size(); ++k) {
        const FramedPicture slot = NewFramedPicture(card, "SetSlot", kSetSlotSize);
        slot.mLock->hide();
        GuiItemTypeView& type = view->mItemTypes[k];
        // The slot's position doubles as its type, so the first slot is type 0. All three members
        // are set before OnStart runs, so that it can work with them.
        type.mType = static_cast<int>(k);
        type.mSlot = slot.mFrame;
        type.mItem = slot.mPicture;
        type.OnStart();
        // Every slot passes the whole set and not its own index: a click on any of the six opens
        // the same thing.
        Clicked(slot.mFrame, [page, raw] { page->OnEditSet(raw); });
        row->addWidget(slot.mFrame);
    }
    row->addStretch(1);
    auto* remove = NewButton(card, "SetDelete");
    remove->setText(QStringLiteral("×"));
    scene.LocalisedToolTip(remove, SellerTexts::Delete);
    Clicked(remove, [page, raw] { page->OnDelete(raw); });
    row->addWidget(remove);
    view->mRoot = card;
    view->mDeleteButton = remove;
    InsertBeforeStretch(rows, card);
    return view;
}

// Lays out the page of equipment sets: a scrolling list with the add tile in it, and the submit
// row below. No set card is made here; the page gets its cards one at a time from the factory
// stored in mEquipmentHelperPrefab.
GuiPageMarketAddEquipment* BuildEquipment(SceneBuilder& scene) {
    auto* object = scene.NewPage("OfferEquipmentPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageMarketAddEquipment>(object, EnumPage::None));
    QVBoxLayout* column = NewPageColumn(scene, object, SellerTexts::EquipmentSets);
    const ScrollList sets = NewScrollList(object, "SetScroll", "SetRows", QMargins(0, 0, 6, 0), 8);
    column->addWidget(sets.mScroll, 1);
    auto* add = NewPageButton(scene, sets.mRows, "AddTile", SellerTexts::AddSet,
                              [page] { page->OnAddSet(); });
    InsertBeforeStretch(sets.mRows, add);
    page->mEquipmentAdd = add;
    // Each call makes a new hidden card in the list and gives the caller ownership of its view.
    // `sets` is a local, so the rows pointer is copied out of it, while the scene is held by
    // reference: the factory may be called only while that SceneBuilder exists.
    page->mEquipmentHelperPrefab = [&scene, rows = sets.mRows, page] {
        return NewSetView(scene, rows, page);
    };
    page->mSubmitButton = AddSubmitRow(scene, object, column, [page] { page->OnSubmit(); });
    return page;
}

/// The editor's form: might, price, VIP, gems, stars, tomes, the guarantor and the text.
void BuildEditorForm(SceneBuilder& scene, QWidget* object, QBoxLayout* column,
                     GuiPageMarketAdd* page) {
    QWidget* stage = nullptr;
    QGridLayout* grid = NewStageGrid(object, column, &stage);
    // Each pair takes two grid columns, caption then field. Price is pair 1, so its caption stands
    // in column 2 and its field in column 3; might is pair 0 and takes columns 0 and 1.
    const auto field = [&](int row, int pair, int textId, int maxDigits) {
        grid->addWidget(NewFieldCaption(scene, stage, textId), row, pair * 2);
        QLineEdit* input = NewOfferField(stage, maxDigits);
        grid->addWidget(input, row, pair * 2 + 1);
        return input;
    };
    page->mMight = field(0, 0, ExchangeTexts::Might, 19);
    page->mPrice = field(0, 1, ExchangeTexts::Price, 10);
    grid->addWidget(NewFieldCaption(scene, stage, ExchangeTexts::Vip), 1, 0);
    auto* vip = new QComboBox(stage);
    vip->setObjectName("VipDropDown");
    // Without focus the drop-down, like the check box below, is skipped by Tab, which then runs
    // through the number fields straight to the text.
    vip->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(vip, 1, 1);
    page->mVip = vip;
    page->mGem = field(1, 1, ExchangeTexts::Gems, 10);
    page->mStar = field(2, 0, ExchangeTexts::Stars, 10);
    page->mArchaicTome = field(2, 1, ExchangeTexts::ArchaicTomes, 10);
    auto* garant = new QCheckBox(stage);
    garant->setObjectName("FilterSwitch");
    garant->setFocusPolicy(Qt::NoFocus);
    scene.Localised(garant, ExchangeTexts::Guarantor);
    grid->addWidget(garant, 3, 0, 1, 4);
    page->mGarant = garant;
    grid->addWidget(NewFieldCaption(scene, stage, SellerTexts::Description), 4, 0, 1, 4);
    auto* info = new QPlainTextEdit(stage);
    info->setObjectName("OfferText");
    // By default a plain text edit takes Tab as a character, which would trap the keyboard here.
    info->setTabChangesFocus(true);
    info->setFixedHeight(96);
    grid->addWidget(info, 5, 0, 1, 4);
    page->mInfo = info;
    // Only the two field columns stretch, so they share the spare width equally and the captions
    // keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The note that the offer has changes not published follows the typing.
    for (QLineEdit* input : {page->mMight.data(), page->mPrice.data(), page->mGem.data(),
                             page->mStar.data(), page->mArchaicTome.data()}) {
        // textChanged also fires when code sets the text, so filling the form from a record
        // reaches OnFieldEdited just as typing does. The page has to tell the two apart itself.
        // The same goes for the three connections below.
        QObject::connect(input, &QLineEdit::textChanged, input, [page] { page->OnFieldEdited(); });
    }
    // The widget is also the context object, so the connection ends with the widget. Qt does not
    // track the captured page.
    QObject::connect(info, &QPlainTextEdit::textChanged, info, [page] { page->OnFieldEdited(); });
    QObject::connect(vip, &QComboBox::currentIndexChanged, vip, [page] { page->OnFieldEdited(); });
    QObject::connect(garant, &QCheckBox::toggled, garant, [page] { page->OnFieldEdited(); });
}

/// The buttons that open what the offer holds besides its numbers.
void BuildEditorContents(SceneBuilder& scene, QWidget* object, QBoxLayout* column,
                         GuiPageMarketAdd* page) {
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The order of this table is the order of mContents: 0 is troops, 5 the academy. Whoever
    // writes a count into mContents relies on it, so an entry moved or inserted here shifts the
    // counts as well.
    const struct {
        int mText;
        void (GuiPageMarketAdd::*mAction)();
    } contents[] = {
        {ExchangeTexts::Troops, &GuiPageMarketAdd::OnArmy},
        {ExchangeTexts::Resources, &GuiPageMarketAdd::OnResources},
        {SellerTexts::EquipmentSets, &GuiPageMarketAdd::OnEquipment},
        {ExchangeTexts::Heroes, &GuiPageMarketAdd::OnHeroes},
        {ExchangeTexts::Familiars, &GuiPageMarketAdd::OnFams},
        {ExchangeTexts::Academy, &GuiPageMarketAdd::OnAcademy},
    };
    int k = 0;
    for (const auto& [text, action] : contents) {
        // `action` is captured by value; a reference would point into `contents`, which is gone by
        // the time of a click.
        QPushButton* button = NewPageButton(scene, object, "OfferContent", text,
                                            [page, action] { (page->*action)(); });
        // What the offer holds of it, at the button's far end.
        auto* inside = new QHBoxLayout(button);
        inside->setContentsMargins(12, 0, 14, 0);
        inside->addStretch(1);
        QLabel* count = NewNumberLabel(button, "OfferContentCount");
        // The label lies on top of the button, so mouse events are passed through it and a press
        // on the number counts as a press on the button.
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(count);
        page->mContents[static_cast<std::size_t>(k)] = count;
        // Three buttons to a row: familiars, k = 4, go to row 1, column 1.
        grid->addWidget(button, k / 3, k % 3);
        ++k;
    }
    for (int c = 0; c < 3; ++c) {
        grid->setColumnStretch(c, 1);
    }
    column->addLayout(grid);
}

// Stacks the editor from top to bottom: heading, draft note, form, content buttons and, below a
// stretch, the row of actions. The links to the seller list and the requests are not set here;
// BuildExchangeSellerPages adds them, and no button may be clicked before that.
GuiPageMarketAdd* BuildEditor(SceneBuilder& scene) {
    auto* object = scene.NewPage("OfferEditorPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageMarketAdd>(object, EnumPage::None));
    QVBoxLayout* column = NewPageColumn(scene, object, SellerTexts::EditorTitle);
    auto* note = NewLabel(object, "DraftNote");
    scene.Localised(note, SellerTexts::DraftNote);
    // A hidden widget takes no room in the layout, so the form moves down only while the note is
    // shown.
    note->hide();
    column->addWidget(note);
    page->mDraftNote = note;
    BuildEditorForm(scene, object, column, page);
    BuildEditorContents(scene, object, column, page);
    column->addStretch(1);
    auto* actions = new QHBoxLayout();
    actions->setSpacing(10);
    actions->addWidget(NewPageButton(scene, object, "SaveMarketButton", SellerTexts::Publish,
                                     [page] { page->OnSubmit(); }));
    auto* up =
        NewPageButton(scene, object, "OfferUp", SellerTexts::BumpToTop, [page] { page->OnUp(); });
    actions->addWidget(up);
    // Keeps publishing and bumping at one end of the row, and discarding and deleting at the
    // other.
    actions->addStretch(1);
    actions->addWidget(NewPageButton(scene, object, "OfferDiscard", SellerTexts::DiscardDraft,
                                     [page] { page->OnDiscard(); }));
    auto* remove = NewPageButton(scene, object, "OfferDelete", SellerTexts::Delete,
                                 [page] { page->OnDelete(); });
    actions->addWidget(remove);
    column->addLayout(actions);
    // The page keeps these two buttons to reach them later; publish and discard need no pointer
    // after their click action is set.
    page->mUpButton = up;
    page->mDeleteButton = remove;
    return page;
}

/// The user's own list: its requests, the buyer list it switches to, and the add-offer tile.
void SetUpSellerList(SceneBuilder& scene, LobbySession& lobby, ExchangePages& pages,
                     GuiPageMarketBuyer& buyer, GuiPageMarketSeller* page) {
    page->mRequests = &pages.Requests();
    page->mUserInfo = &lobby.UserInfo();
    page->mBuyer = &buyer;
    // The two lists point at each other, so that either can switch to the other.
    buyer.mSellerPage = page;
    // The tile is a child of mItemsRoot, so the list page must already have its tile container
    // when this runs.
    auto* add = NewPageButton(scene, page->mItemsRoot, "AddOfferTile", SellerTexts::NewOffer,
                              [page] { page->OnAdd(); });
    // As wide and tall as an offer's tile, after the last of them.
    add->setFixedWidth(kAddOfferWidth);
    add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    add->hide();
    page->PlaceAfterTiles(add);
    page->mItemAdd = add;
}

// A page of help text only, held at the top by the stretch below it; it needs no requests and no
// link to the other pages.
GuiPageCastle* BuildCastle(SceneBuilder& scene) {
    auto* object = scene.NewPage("CastlePage");
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(14);
    column->addWidget(scene.Localised(NewLabel(object, "HelpText", true), SellerTexts::CastleHelp));
    column->addStretch(1);
    return scene.AddPage(std::make_unique<GuiPageCastle>(object, EnumPage::None));
}
} // namespace

// Expects the buyer, offer and seller list pages to exist already, and builds the rest around
// them. The pointers set here are plain links; the pages themselves were handed to the scene by
// AddPage.
void BuildExchangeSellerPages(SceneBuilder& scene, LobbySession& lobby, ExchangePages& pages,
                              GuiPageMarketBuyer& buyer, GuiPageMarketBuyerView& view,
                              GuiPageMarketSeller& seller) {
    GuiPageMarketSeller* list = &seller;
    SetUpSellerList(scene, lobby, pages, buyer, list);
    GuiPageMarketAdd* editor = BuildEditor(scene);
    editor->mSeller = list;
    editor->mRequests = &pages.Requests();
    // The sub-pages work on the editor's offer, so the editor has to be built before them.
    BuildArmy(scene)->mEditor = editor;
    BuildResources(scene)->mEditor = editor;
    GuiPageMarketAddEquipment* equipment = BuildEquipment(scene);
    equipment->mEditor = editor;
    equipment->mViewPage = &view;
    // The equipment page serves two callers: the editor, through its equipment button, and the
    // offer page, through this callback, which passes false to Select.
    view.mShowEquipment = [equipment](const std::shared_ptr<MarketItem>& record) {
        equipment->Select(record, false);
    };
    list->mHelpPage = scene.Built(BuildCastle(scene));
    // Comes last because ExchangePages drops the seller's replies while mSeller is null: the first
    // reply to get through finds the pages fully linked. The scene owns the adapter, and `pages`
    // only points to it.
    pages.mSeller = scene.Keep(std::make_unique<ExchangeSellerPages>(*list, *editor));
}
