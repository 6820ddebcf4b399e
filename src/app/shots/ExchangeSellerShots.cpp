/*
 * Appends the review shots of the seller's side of the exchange: an opened offer's equipment, the
 * player's own offers, and the editor with its army, resources and equipment pages. The first ones
 * need offers on the shots' server and wait for pages to load or open, reporting a wait that runs
 * out through ShotsLobby. The editor shots then work on one new offer held in a static pointer.
 * They form a chain in which a step often begins by closing or submitting what the step before
 * left open, so they cannot be reordered.
 */
#include "app/shots/ExchangeSellerShots.h"

#include "app/shots/ShotsLobby.h"
#include "controller/Korvana.h"
#include "engine/Platform.h"
#include "exchange/ExchangePages.h"
#include "exchange/ExchangeSellerLayout.h"
#include "exchange/ExchangeSellerPages.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketAddResources.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "exchange/GuiPageMarketSeller.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/widgets/LayoutWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
/// The shots' player's own offers, listed once on the shots' server: an older and a newer one.
bool ListOwnShotOffers() {
    // Set only when both offers were accepted, so later runs skip the listing, while a failed
    // attempt is tried again by the next one.
    static bool listed = false;
    if (listed) {
        return true;
    }
    MarketItem older;
    older.mMight = 2750000;
    older.mPrice = 240;
    older.mVip = 6;
    older.mInfo = "Second account, farm with full warehouses.";
    older.mFood = 120000000;
    older.mArmyT3Infantry = 150000;
    // Starts as a copy, so the food and the T3 infantry of the older offer stay in the newer one;
    // the remaining figures are overwritten or added.
    MarketItem newer = older;
    newer.mMight = 31400000;
    newer.mPrice = 1200;
    newer.mVip = 11;
    newer.mIsGuarantor = true;
    newer.mInfo = "Main castle, level 25, gold heroes.";
    newer.mArmyT5Cavalery = 420000;
    newer.mEquipment = "00@4:00@4:00@4:00@4:00@4:00@4|01@5:02@5:01@5:FF:01@5:03@3";
    ShotsLobby& lobby = ShotsLobby::Instance();
    // The device's own id is given as the seller, which makes these the player's offers. The older
    // one is sent first, and the newer one only if that succeeded.
    listed =
        lobby.ListOffer(engine::DeviceId(), older) && lobby.ListOffer(engine::DeviceId(), newer);
    return listed;
}
} // namespace

void AddExchangeSellerShots(ShotList& shots) {
    // The offer the exchange's shots opened, from the buyer's row they end on: its equipment,
    // read-only.
    shots.push_back({QStringLiteral("exchange_offer_equipment"),
                     [] {
                         // The view page still holds the offer that an earlier shot opened;
                         // nothing here chooses one.
                         GuiWindow::Instance->SelectPage(GuiPageMarketBuyerView::Need());
                         GuiPageMarketBuyerView::Need()->OnEquipment();
                         SettleFrame();
                     },
                     true});
    const auto seller = [] { return GuiPageMarketSeller::Need(); };
    shots.push_back(
        {QStringLiteral("exchange_seller"),
         [seller] {
             // If the offers could not be listed, the step ends before it changes the page.
             if (!ListOwnShotOffers()) {
                 return;
             }
             GuiWindow::Instance->SelectPage(seller());
             // Waits for both conditions: the last item has arrived and no load is running. If the
             // time runs out the failure is recorded, and the step still goes on to settle the
             // frame.
             if (!ShotsLobby::WaitUntil(
                     [seller] { return seller()->mIsLastItemLoaded && !seller()->mIsLoading; })) {
                 ShotsLobby::Instance().Fail(QStringLiteral("the seller list did not load"));
             }
             SettleFrame();
         },
         true});
    shots.push_back({QStringLiteral("exchange_seller_editor"),
                     [seller] {
                         const std::vector<GuiMarketItem*> tiles = seller()->Tiles();
                         // With an empty list nothing is clicked; the editor then does not open
                         // and the wait below reports it.
                         if (!tiles.empty()) {
                             tiles.front()->click();
                         }
                         if (!ShotsLobby::WaitUntil([] {
                                 return GuiWindow::Instance->mCurPage == GuiPageMarketAdd::Need();
                             })) {
                             ShotsLobby::Instance().Fail(QStringLiteral("the editor did not open"));
                         }
                         SettleFrame();
                     },
                     true});
    shots.push_back({QStringLiteral("exchange_seller_help"), [seller] {
                         // OnHelp is not told which page it is for, so the seller page is made the
                         // current one first.
                         GuiWindow::Instance->SelectPage(seller());
                         GuiWindow::Instance->OnHelp();
                     }});

    const auto editor = [] { return GuiPageMarketAdd::Need(); };
    // An offer as a seller fills it in: a filled form, troops and resources, and two sets.
    static std::shared_ptr<MarketItem> offer;
    shots.push_back({QStringLiteral("offer_editor_new"), [editor] {
                         GuiWindow::Instance->UnselectCurPage();
                         // The pointer is static, so the steps can use it without capturing it,
                         // and it still exists when they run after this function has returned. A
                         // new item on each run keeps the figures of an earlier run out of the
                         // form.
                         offer = std::make_shared<MarketItem>();
                         editor()->Select(offer);
                     }});
    shots.push_back({QStringLiteral("offer_editor_refused"), [editor] {
                         // A might of 999 is submitted in order to be refused; the message stays
                         // open until the next shot confirms it.
                         editor()->mMight->setText(QStringLiteral("999"));
                         editor()->OnSubmit();
                     }});
    shots.push_back({QStringLiteral("offer_army"), [editor] {
                         GuiPageOkCancel::Need()->Ok();
                         editor()->OnArmy();
                         GuiPageMarketAddArmy& army = *GuiPageMarketAddArmy::Need();
                         for (std::size_t k = 0; k < army.mInputs.size(); ++k) {
                             // Gives the fields different values: 12500 in the first, 25000 in the
                             // second, 37500 in the third.
                             army.mInputs[k]->setText(QString::number((k + 1) * 12500));
                         }
                     }});
    shots.push_back({QStringLiteral("offer_resources"), [editor] {
                         // Submits the army page that the previous shot filled in, before the
                         // editor opens the next one.
                         GuiPageMarketAddArmy::Need()->OnSubmit();
                         editor()->OnResources();
                         GuiPageMarketAddResources& resources = *GuiPageMarketAddResources::Need();
                         for (QLineEdit* field : resources.mInputs) {
                             field->setText(QStringLiteral("250000000"));
                         }
                     }});
    shots.push_back({QStringLiteral("offer_equipment"), [editor] {
                         GuiPageMarketAddResources::Need()->OnSubmit();
                         // The sets are written into the offer itself rather than entered on a
                         // page, so this has to come before OnEquipment opens the page that shows
                         // them.
                         offer->mEquipment =
                             "00@4:00@4:00@4:00@4:00@4:00@4|01@5:02@5:01@5:FF:01@5:03@3";
                         editor()->OnEquipment();
                     }});
    // Going back with the offer not published: the question, the draft kept either way.
    shots.push_back({QStringLiteral("offer_editor_leave"), [editor] {
                         GuiPageMarketAddEquipment::Need()->OnSubmit();
                         // Nothing has been published so far, so going back brings up the question
                         // instead of leaving at once.
                         editor()->SelectPrevPage();
                     }});
    shots.push_back({QStringLiteral("offer_editor_filled"), [editor] {
                         // Answers that question with Cancel, after which the form is filled in;
                         // the might of 999 from the refused shot is replaced here.
                         GuiPageOkCancel::Need()->Cancel();
                         editor()->mMight->setText(QStringLiteral("48500000"));
                         editor()->mPrice->setText(QStringLiteral("350"));
                         editor()->mGem->setText(QStringLiteral("12000"));
                         editor()->mStar->setText(QStringLiteral("40"));
                         editor()->mArchaicTome->setText(QStringLiteral("150"));
                         // Sets a position in the list, counted from 0, so this is the thirteenth
                         // entry; the box has to be filled by then.
                         editor()->mVip->setCurrentIndex(12);
                         editor()->mGarant->setChecked(true);
                         editor()->mInfo->setPlainText(QStringLiteral(
                             "Level 25 castle, all research of the economy done. Heroes "
                             "mostly gold. Payment through a guarantor only."));
                     }});
}
