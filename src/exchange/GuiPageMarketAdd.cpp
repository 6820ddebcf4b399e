/*
 * Edits one offer, a listed one or the draft of a new one, and asks the lobby to publish, bump or
 * delete it. mItem is the record on the form: what is typed stays in the widgets until OnSubmit,
 * or for the draft a change of record, copies it, while the planners' codes go straight into the
 * record. mPublished is the state that unpublished changes are measured against. Replies come back
 * through AddingComplete, SelectItemUp and ItemDelete, which pass the result on to the seller's
 * list, and ExplainRefusal puts words to a bump refused too early.
 */
#include "exchange/GuiPageMarketAdd.h"

#include "academy/research/GuiPageAcademy.h"
#include "engine/Duration.h"
#include "engine/KeptParts.h"
#include "engine/NumberField.h"
#include "engine/Widgets.h"
#include "exchange/GuiPageMarketAddArmy.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketAddResources.h"
#include "exchange/SellerTexts.h"
#include "exchange/model/OfferDraft.h"
#include "exchange/model/OfferInput.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "lobby/MarketRequests.h"
#include "lobby/NetworkableConfig.h"
#include "localisation/LocalizeManager.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "shell/GameManager.h"
#include "shell/TimeConverter.h"

#include <QLocale>
#include <utility>

namespace {
constexpr int kInvalidData = 83;
constexpr int kMightTooLow = 98;
constexpr int kPriceTooLow = 101;
constexpr int kNoText = 104;
constexpr int kDeleteQuestion = 108;
constexpr int kCancelText = 40;
constexpr int kLeaveQuestion = 403;
constexpr int kLeave = 404;
constexpr int kDiscardQuestion = 406;
constexpr int kDiscard = 407;
/// What the lobby's refusal as busy says (ServerIsBusy).
constexpr int kServerBusyText = 84;

QString Decimal(qint64 value) {
    return QString::number(value);
}

/// How many of the `separator`-joined chunks of `code` name something `names` knows.
template <class Names> qint32 Named(const std::string& code, char separator, Names names) {
    qint32 count = 0;
    for (const QString& chunk :
         QString::fromStdString(code).split(QLatin1Char(separator), Qt::SkipEmptyParts)) {
        count += names(chunk) ? 1 : 0;
    }
    return count;
}
} // namespace

GuiPageMarketAdd::~GuiPageMarketAdd() {
    // Each planner's pointer is cleared only while it names this page, so that an editor
    // registered after it keeps its place.
    if (GuiPageHeroes::sOfferEditor == this) {
        GuiPageHeroes::sOfferEditor = nullptr;
    }
    if (GuiPageFams::sOfferEditor == this) {
        GuiPageFams::sOfferEditor = nullptr;
    }
    if (GuiPageAcademy::sOfferEditor == this) {
        GuiPageAcademy::sOfferEditor = nullptr;
    }
}

void GuiPageMarketAdd::Init() {
    Register(this);
    GuiPageHeroes::sOfferEditor = this;
    GuiPageFams::sOfferEditor = this;
    GuiPageAcademy::sOfferEditor = this;
    mKeptDraft = engine::KeptParts::Add(
        {sDraftKey,
         [this]() -> QString {
             if (!mDraft) {
                 return QString();
             }
             // While the draft is on the form the widgets are newer than the record, so they are
             // what is kept.
             const protocol::messages::MarketOffer draft = mItem == mDraft ? Typed() : *mDraft;
             // A draft equal to an empty offer is kept as no text at all.
             return OfferDraft::SameAccount(draft, {}) ? QString() : OfferDraft::ToText(draft);
         },
         [this](const QString& text) {
             // Text that cannot be read back leaves the draft as it was. Only the account fields
             // are restored; SelectNewOffer sets the user.
             if (const auto kept = OfferDraft::FromText(text)) {
                 mDraft = std::make_shared<MarketItem>();
                 protocol::messages::CopyFields(*kept, *mDraft, protocol::messages::AccountFields);
             }
         }});
    GuiPage::Init();
}

QString GuiPageMarketAdd::GetTitleText() {
    return LocalizeManager::GetText(SellerTexts::EditorTitle);
}

void GuiPageMarketAdd::Update() {
    GuiPage::Update();
    // The entries are words of a language, so they are made again when it changes, with the chosen
    // level kept.
    if (mVipLanguage != LocalizeManager::sLanguage && mVip) {
        FillVip(mVip->currentIndex());
    }
}

void GuiPageMarketAdd::FillVip(int level) {
    if (!mVip) {
        return;
    }
    mVipLanguage = LocalizeManager::sLanguage;
    // The index in the list is the VIP level, which Typed and OnSubmit rely on. An offer above
    // kVipLevels lengthens the list up to its own level, so that opening and publishing it does
    // not lower it.
    const int count = std::max(kVipLevels, level) + 1;
    // Clearing and refilling would otherwise signal index changes that no user made.
    QSignalBlocker quiet(mVip);
    mVip->clear();
    mVip->addItem(LocalizeManager::GetText(SellerTexts::NoVip));
    for (int vip = 1; vip < count; ++vip) {
        mVip->addItem(LocalizeManager::GetText(SellerTexts::VipEntry, QString::number(vip)));
    }
    mVip->setCurrentIndex(std::max(level, 0));
}

// An unfinished draft is taken up again; a new one starts only after AddingComplete or Discard has
// dropped the old.
void GuiPageMarketAdd::SelectNewOffer(qint32 userId) {
    if (!mDraft) {
        mDraft = std::make_shared<MarketItem>();
    }
    mDraft->mUserId = userId;
    Select(mDraft);
}

void GuiPageMarketAdd::Select(Record record) {
    // Null only lets go of the record; the page is neither filled nor shown.
    if (!record) {
        mItem.reset();
        return;
    }
    // The record the form shows already stays as typed (after a sub-page, a planner, the left
    // panel); another one takes the form, the draft keeping what was typed into it.
    if (record != mItem) {
        if (mItem && mItem == mDraft) {
            protocol::messages::CopyFields(Typed(), *mDraft, protocol::messages::AccountFields);
        }
        mItem = std::move(record);
        // The baseline is taken once for a record, so one that returns after Select(nullptr) still
        // shows the planners' codes written into it as changes. An unlisted record is measured
        // against an empty offer, so whatever the draft holds counts as unpublished.
        if (mPublishedOf != mItem.get()) {
            mPublishedOf = mItem.get();
            mPublished = mItem->mIdInArray >= 0 ? *mItem : protocol::messages::MarketOffer();
        }
        Fill();
    }
    // A negative slot marks an offer not on the exchange, which can be neither bumped nor deleted
    // there.
    const bool listed = mItem->mIdInArray >= 0;
    for (QWidget* button : {mUpButton.data(), mDeleteButton.data()}) {
        if (button) {
            button->setEnabled(listed);
        }
    }
    ShowAgain();
}

// Needs mItem. Whatever the widgets held is overwritten, so Select calls it only when the record
// changes.
void GuiPageMarketAdd::Fill() {
    const MarketItem& item = *mItem;
    if (mMight) {
        mMight->setText(Decimal(item.mMight));
    }
    if (mPrice) {
        mPrice->setText(Decimal(item.mPrice));
    }
    if (mInfo) {
        mInfo->setPlainText(QString::fromStdString(item.mInfo));
    }
    FillVip(item.mVip);
    if (mGem) {
        mGem->setText(Decimal(item.mGem));
    }
    if (mStar) {
        mStar->setText(Decimal(item.mStar));
    }
    if (mArchaicTome) {
        mArchaicTome->setText(Decimal(item.mArchaicTome));
    }
    if (mGarant) {
        mGarant->setChecked(item.mIsGuarantor);
    }
}

void GuiPageMarketAdd::ShowAgain() {
    ShowContents();
    ShowDraftNote();
    GuiPage* list = mSeller ? mSeller->ListPage() : nullptr;
    // Coming from the list, the page is selected with the list before it. Coming back from a
    // sub-page or planner, the list is no longer selected and is set as the previous page by hand,
    // so that the page just left does not take that place.
    if (list && list->mIsSelected) {
        GuiPage::Select(list);
        return;
    }
    if (list) {
        mPrevPage = list;
    }
    GuiPage::Select(nullptr);
}

void GuiPageMarketAdd::ShowContents() {
    if (!mItem) {
        return;
    }
    const MarketItem& item = *mItem;
    qint64 troops = 0;
    for (const auto field : protocol::messages::ArmyFields) {
        troops += item.*field;
    }
    qint64 resources = 0;
    for (const auto field : SellerResources::Fields) {
        resources += item.*field;
    }
    // Asks the planner about each chunk of a code; without a planner the count is 0. For the code
    // "x:y::z" the empty chunk is skipped, and if the planner knows x and z the caption shows 2.
    const auto named = [](auto* planner) {
        return [planner](const QString& chunk) { return planner && planner->HasItems(chunk); };
    };
    // The order must match that of the labels in mContents. Equipment counts every non-empty
    // chunk, while research gets a tick or a zero, as its code is judged as a whole.
    const QString shown[ContentsCount] = {
        MarketItem::GetCount(troops),
        MarketItem::GetCount(resources),
        MarketItem::GetCount(Named(item.mEquipment, GuiPageMarketAddEquipment::kSetSeparator,
                                   [](const QString&) { return true; })),
        MarketItem::GetCount(Named(item.mHeroes, ':', named(GuiPageHeroes::Instance))),
        MarketItem::GetCount(Named(item.mFams, ':', named(GuiPageFams::Instance))),
        GuiPageAcademy::Instance &&
                GuiPageAcademy::Instance->HasItems(QString::fromStdString(item.mAcademy))
            ? QStringLiteral("✓")
            : MarketItem::GetCount(0),
    };
    for (std::size_t k = 0; k < mContents.size(); ++k) {
        if (mContents[k]) {
            mContents[k]->setText(shown[k]);
        }
    }
}

// The form as an offer, without touching the record; needs mItem. It starts from a copy, so
// troops, resources and codes carry over. Unlike OnSubmit it refuses nothing: a might or price
// that cannot be read becomes 0, which lets half-typed input be compared and kept.
protocol::messages::MarketOffer GuiPageMarketAdd::Typed() const {
    protocol::messages::MarketOffer typed = *mItem;
    typed.mMight = OfferInput::ReadInt64(engine::NumberText(mMight)).value_or(0);
    typed.mPrice = OfferInput::ReadInt32(engine::NumberText(mPrice)).value_or(0);
    typed.mGem = OfferInput::ReadPositive(engine::NumberText(mGem));
    typed.mStar = OfferInput::ReadPositive(engine::NumberText(mStar));
    typed.mArchaicTome = OfferInput::ReadPositive(engine::NumberText(mArchaicTome));
    typed.mVip = mVip ? std::max(mVip->currentIndex(), 0) : typed.mVip;
    if (mGarant) {
        typed.mIsGuarantor = mGarant->isChecked();
    }
    if (mInfo) {
        typed.mInfo = mInfo->toPlainText().toStdString();
    }
    return typed;
}

bool GuiPageMarketAdd::HasUnpublishedChanges() const {
    return mItem && !OfferDraft::SameAccount(Typed(), mPublished);
}

void GuiPageMarketAdd::ShowDraftNote() {
    engine::SetShown(mDraftNote, HasUnpublishedChanges());
}

void GuiPageMarketAdd::SelectPrevPage() {
    Leave([this] { GuiPage::SelectPrevPage(); });
}

void GuiPageMarketAdd::Leave(std::function<void()> leave) {
    // With nothing to lose the step is taken at once; otherwise it is handed to the question and
    // waits for the answer.
    if (!HasUnpublishedChanges()) {
        leave();
        return;
    }
    GuiPageOkCancel::Need()->Confirm(this, kLeaveQuestion, std::move(leave), kLeave, nullptr,
                                     kCancelText);
}

void GuiPageMarketAdd::OnDiscard() {
    if (!HasUnpublishedChanges()) {
        return;
    }
    GuiPageOkCancel::Need()->Confirm(
        this, kDiscardQuestion, [this] { Discard(); }, kDiscard, nullptr, kCancelText);
}

void GuiPageMarketAdd::Discard() {
    if (!mItem) {
        return;
    }
    // mItem still holds the old draft when SelectNewOffer makes another, so Select finds that it
    // is no longer mDraft, does not copy the typed fields over, and fills the form from the empty
    // record.
    if (mItem == mDraft) {
        const qint32 userId = mDraft->mUserId;
        mDraft.reset();
        SelectNewOffer(userId);
        return;
    }
    // A listed record stays the same object, for which Select would not refill the form, so the
    // baseline is copied back and Fill is called here.
    protocol::messages::CopyFields(mPublished, *mItem, protocol::messages::AccountFields);
    Fill();
    ShowAgain();
}

void GuiPageMarketAdd::OnArmy() {
    if (mItem && GuiPageMarketAddArmy::Instance) {
        GuiPageMarketAddArmy::Instance->Select(mItem);
    }
}

void GuiPageMarketAdd::OnResources() {
    if (mItem && GuiPageMarketAddResources::Instance) {
        GuiPageMarketAddResources::Instance->Select(mItem);
    }
}

void GuiPageMarketAdd::OnEquipment() {
    if (mItem && GuiPageMarketAddEquipment::Instance) {
        GuiPageMarketAddEquipment::Instance->Select(mItem, true);
    }
}

void GuiPageMarketAdd::OnHeroes() {
    if (mItem && GuiPageHeroes::Instance) {
        // The planner gets the code as text and this page to answer to; the edited code returns
        // through SelectFromHeroes. Familiars and research go the same way.
        GuiPageHeroes::Instance->SelectForMarket(QString::fromStdString(mItem->mHeroes), true,
                                                 this);
    }
}

void GuiPageMarketAdd::OnFams() {
    if (mItem && GuiPageFams::Instance) {
        GuiPageFams::Instance->SelectForMarket(QString::fromStdString(mItem->mFams), true, this);
    }
}

void GuiPageMarketAdd::OnAcademy() {
    if (mItem && GuiPageAcademy::Instance) {
        GuiPageAcademy::Instance->SelectForMarket(QString::fromStdString(mItem->mAcademy), true,
                                                  this);
    }
}

// The code goes into the record, and ShowAgain then counts the contents anew, updates the draft
// note and brings the editor back. Without a record the code is dropped and the page still
// returns.
void GuiPageMarketAdd::SelectFromHeroes(const QString& code) {
    if (mItem) {
        mItem->mHeroes = code.toStdString();
    }
    ShowAgain();
}

void GuiPageMarketAdd::SelectFromFams(const QString& code) {
    if (mItem) {
        mItem->mFams = code.toStdString();
    }
    ShowAgain();
}

void GuiPageMarketAdd::SelectFromAcademy(const QString& code) {
    if (mItem) {
        mItem->mAcademy = code.toStdString();
    }
    ShowAgain();
}

void GuiPageMarketAdd::RefuseField(int reasonText) {
    const QString message =
        LocalizeManager::GetText(kInvalidData) + u' ' + LocalizeManager::GetText(reasonText);
    GuiPageOkCancel::Need()->Select(this, message, true, nullptr, GuiPageOkCancel::kOkText, false,
                                    false, nullptr, 0, GuiPageOkCancel::kTitleText);
}

// Checks might, price and text in that order and stops at the first refusal. Fields are written as
// they pass, so a refused price leaves the new might in the record; mPublished is untouched, so it
// still counts as an unpublished change.
void GuiPageMarketAdd::OnSubmit() {
    if (!mItem) {
        return;
    }
    MarketItem& item = *mItem;
    const std::optional<qint64> might = OfferInput::ReadInt64(engine::NumberText(mMight));
    if (!might || *might < kMinMight) {
        RefuseField(kMightTooLow);
        return;
    }
    item.mMight = *might;
    const std::optional<qint32> price = OfferInput::ReadInt32(engine::NumberText(mPrice));
    if (!price || *price <= 0) {
        RefuseField(kPriceTooLow);
        return;
    }
    item.mPrice = *price;
    item.mGem = OfferInput::ReadPositive(engine::NumberText(mGem));
    item.mStar = OfferInput::ReadPositive(engine::NumberText(mStar));
    item.mArchaicTome = OfferInput::ReadPositive(engine::NumberText(mArchaicTome));
    item.mVip = mVip ? std::max(mVip->currentIndex(), 0) : 0;
    if (mGarant) {
        item.mIsGuarantor = mGarant->isChecked();
    }
    const QString text = mInfo ? mInfo->toPlainText() : QString();
    if (text.isEmpty()) {
        GuiPageOkCancel::Need()->Inform(this, kNoText);
        return;
    }
    item.mInfo = OfferInput::WithoutQuotes(text).toStdString();
    // mItem stays set after the request, because AddingComplete takes the record from there.
    if (mRequests) {
        mRequests->MarketItemAdd(item);
    }
}

void GuiPageMarketAdd::AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) {
    // Taking the record out empties the form's hold on it: a second reply finds nothing to do, and
    // choosing the same offer again fills the form anew.
    Record record = std::move(mItem);
    if (!record) {
        return;
    }
    // Published: what it holds now is what later changes are measured against.
    mPublishedOf = nullptr;
    // The draft has become a listed offer, so the next new offer starts empty.
    if (record == mDraft) {
        mDraft.reset();
    }
    // It holds what it was sent with: its texts and codes need no fetching before an edit.
    record->mIsFullInfo = true;
    // A slot of 0 or more means a new listing, which gets its place, id and times here; a negative
    // one means a change to an offer that keeps those it has.
    if (slot >= 0) {
        record->mIdInArray = slot;
        record->mUniqueId = uniqueId;
        record->mUpdateTime = stamp;
        record->mExpireTime = GameManager::sMarketItemExpireTime;
        if (mSeller) {
            mSeller->MarketItemAdded(std::move(record));
        }
    } else if (mSeller) {
        mSeller->MarketItemEdited(std::move(record));
    }
    GuiToast::Tell(SellerTexts::OfferPublished);
}

void GuiPageMarketAdd::OnUp() {
    if (mItem && mRequests) {
        // Remembers that a bump is under way, so that a refusal can be tied to it.
        mIsBumpAsked = mRequests->MarketItemSellerUp(mItem->mIdInArray, mItem->mUniqueId);
    }
}

bool GuiPageMarketAdd::ExplainRefusal(int messageId) {
    // The first refusal uses the flag up, even one that is not explained here, so a later refusal
    // of something else is not taken for the bump's.
    const bool bump = std::exchange(mIsBumpAsked, false);
    // A bump inside the lobby's cooldown is refused as busy; the reply says no more, so the time
    // is worked out from the offer's last listing or bump.
    if (!bump || messageId != kServerBusyText || !mItem || mItem->mUpdateTime <= 0) {
        return false;
    }
    // With a last bump at 10000 and a cooldown of, say, 600 seconds, the offer is ready at 10600:
    // at 10450 the message tells of 150 seconds left.
    const qint32 readyAt = mItem->mUpdateTime + NetworkableConfig::BumpCooldownSeconds;
    const qint32 now = GameManager::sSecondsRelative;
    // Once the cooldown is over the refusal has some other cause, so false reports it as
    // unexplained.
    if (now >= readyAt) {
        return false;
    }
    const QString clock = QLocale().toString(TimeConverter::ConvertFromUnixToLocal(readyAt).time(),
                                             QLocale::ShortFormat);
    GuiPageOkCancel::Need()->Inform(
        this, LocalizeManager::GetText(SellerTexts::BumpCooldown,
                                       engine::FormatDuration(readyAt - now), clock));
    return true;
}

void GuiPageMarketAdd::SelectItemUp(qint32 uniqueId) {
    Unselect(true);
    if (!mSeller) {
        return;
    }
    // The bump went through, so a later refusal as busy must not be put down to it.
    mIsBumpAsked = false;
    // The form may hold another offer by the time the reply comes; then the list gets the id
    // alone. The new time is also what ExplainRefusal reckons the next cooldown from.
    if (mItem && mItem->mUniqueId == uniqueId) {
        // The reply carries no stamp; the lobby's is this second's, or a little after it.
        mItem->mUpdateTime = GameManager::sSecondsRelative;
        mSeller->SelectItemUp(mItem);
    } else {
        mSeller->SelectItemUp(uniqueId);
    }
    GuiToast::Tell(SellerTexts::OfferBumped);
}

void GuiPageMarketAdd::OnDelete() {
    // A draft has no slot on the exchange, so there is nothing to ask about.
    if (!mItem || mItem->mIdInArray < 0) {
        return;
    }
    GuiPageOkCancel::Need()->Confirm(
        this, kDeleteQuestion, [this] { OnDeleteConfirmed(); }, GuiPageOkCancel::kOkText, nullptr,
        kCancelText);
}

void GuiPageMarketAdd::OnDeleteConfirmed() {
    // Looks at mItem again, as it may have been let go of while the question was open.
    if (mItem && mRequests) {
        mRequests->MarketItemSellerDelete(mItem->mIdInArray, mItem->mUniqueId);
    }
}

// The page closes even when there is no list to tell. As with a bump, the list gets the record if
// the form still holds it, and otherwise the id.
void GuiPageMarketAdd::ItemDelete(qint32 uniqueId) {
    Unselect(true);
    if (!mSeller) {
        return;
    }
    if (mItem && mItem->mUniqueId == uniqueId) {
        mSeller->SelectItemDelete(mItem);
    } else {
        mSeller->SelectItemDelete(uniqueId);
    }
}
