#pragma once
// The offer editor: might, price, VIP level, gems, stars, tomes, the guarantor switch and the
// seller's text of one offer, with the sub-pages of its troops, resources and equipment sets and
// the heroes, familiars and academy planners in market mode, whose "save to offer" writes into
// the record at once. Submitting checks might (at least 1000), price (above 0) and the text (not
// empty) with a message each, and sends the add form; a listed offer can be bumped and deleted.
// The record is shared with the seller list; the editor holds it from Select until the server
// confirms it. Offline, nothing is sent and the record keeps what was typed.
//
// Nothing written is lost: the form stays as typed while the editor is left for any page and
// opened again on the same offer, a new offer stays the one "New offer" opens (its draft) until
// it is published or discarded, and the draft is kept with the build between runs. Going back with
// changes that are not published asks first; the discard button drops them after a question.
// Ownership: its raw pointers name the seller's list and the exchange's requests (kept with the
// exchange's pages) that the scene owns for the whole run; none is owned here.
#include "academy/research/AcademyOfferEditor.h"
#include "engine/Singleton.h"
#include "exchange/OfferEditorPage.h"
#include "exchange/SellerOffers.h"
#include "gui/GuiPage.h"
#include "planner/RosterOfferEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <array>
#include <memory>

class MarketRequests;

class GuiPageMarketAdd : public GuiPage,
                         public OfferEditorPage,
                         public RosterOfferEditor,
                         public AcademyOfferEditor,
                         public Singleton<GuiPageMarketAdd> {
public:
    using Record = std::shared_ptr<MarketItem>;

    /// The least might an offer may have.
    static constexpr qint64 kMinMight = 1000;
    /// The VIP drop-down offers "No VIP" and the levels up to this one (more when an offer holds
    /// a higher level).
    static constexpr int kVipLevels = 20;
    /// The settings key the new offer being written is kept under between runs.
    static inline const QString sDraftKey = QStringLiteral("Build_OfferDraft");

    using GuiPage::GuiPage;
    /// The planners stop handing codes to this page.
    ~GuiPageMarketAdd() override;

    /// Becomes the planners' offer page; the draft takes part in what is kept with the build.
    void Init() override;
    QString GetTitleText() override;
    /// The VIP entries follow the language.
    void Update() override;

    /// Fills the editor from `record` and shows it over the seller list.
    void Select(Record record);
    using GuiPage::Select;
    /// The seller list's "New offer": the draft as it was left, else a new offer of `userId`.
    void SelectNewOffer(qint32 userId);
    /// The back action: with changes that are not published, asks first (the draft stays either
    /// way).
    void SelectPrevPage() override;
    /// With unpublished changes, asks before `leave` as going back does; the draft stays.
    void Leave(std::function<void()> leave) override;
    /// Whether the offer as typed differs from what was last published (a new offer: from an
    /// empty one).
    bool HasUnpublishedChanges() const;
    /// The discard button: asks, then drops the changes that are not published.
    void OnDiscard();
    /// A new offer's draft starts again empty; a listed offer goes back to what is published.
    void Discard();
    /// A field was edited: the draft note follows.
    void OnFieldEdited() { ShowDraftNote(); }
    GuiPage* EditorPage() override { return this; }
    /// Shows the editor again over the seller list as it was left (after a sub-page or planner).
    void ShowAgain() override;

    void OnArmy();
    void OnResources();
    void OnEquipment();
    /// The planners in market mode on the offer's codes, editing allowed.
    void OnHeroes();
    void OnFams();
    void OnAcademy();

    // The planners' save to offer.
    GuiPage* OfferPage() override { return this; }
    void SelectFromHeroes(const QString& code) override;
    void SelectFromFams(const QString& code) override;
    void SelectFromAcademy(const QString& code) override;
    void CancelFromHeroes() { ShowAgain(); }

    /// Checks and stores the fields, then sends the offer (see the header comment).
    void OnSubmit();
    /// The server listed a new offer at `slot` (or, with -1s, changed the listed one).
    void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp);
    /// Bumps the offer to the top of the exchange.
    void OnUp();
    /// A bump refused as busy says when the offer can be bumped again.
    bool ExplainRefusal(int messageId) override;
    /// The server bumped the offer of `uniqueId`.
    void SelectItemUp(qint32 uniqueId);
    /// Asks whether to delete the offer; nothing for an offer never listed.
    void OnDelete();
    void OnDeleteConfirmed();
    /// The server deleted the offer of `uniqueId`.
    void ItemDelete(qint32 uniqueId);

    QPointer<QLineEdit> mMight;
    QPointer<QLineEdit> mPrice;
    QPointer<QPlainTextEdit> mInfo;
    QPointer<QLineEdit> mGem;
    QPointer<QLineEdit> mStar;
    QPointer<QLineEdit> mArchaicTome;
    /// The guarantor switch; may be absent.
    QPointer<QCheckBox> mGarant;
    /// Index = the account's VIP level.
    QPointer<QComboBox> mVip;
    /// What the offer holds, beside the buttons that open it (Contents order): troops and
    /// resources in the short form, the number of sets, heroes and familiars, a mark for research.
    enum Contents { Troops, Resources, Sets, Heroes, Fams, Research, ContentsCount };
    std::array<QPointer<QLabel>, ContentsCount> mContents;
    /// Bump and delete, usable only for a listed offer.
    QPointer<QWidget> mUpButton;
    QPointer<QWidget> mDeleteButton;
    /// Says that the offer has changes that are not published.
    QPointer<QWidget> mDraftNote;
    Record mItem;
    /// The new offer being written, until it is published or discarded.
    Record mDraft;
    /// A bump was sent and not answered yet.
    bool mIsBumpAsked = false;

    /// The seller's list and the exchange's requests; set by the scene.
    SellerOffers* mSeller = nullptr;
    MarketRequests* mRequests = nullptr;

private:
    /// The message dialog of a refused field: text 83, a space and `reasonText`.
    void RefuseField(int reasonText);
    /// Fills the VIP drop-down with at least `level` + 1 entries, `level` selected.
    void FillVip(int level);
    /// The form shows the record's fields.
    void Fill();
    void ShowContents();
    void ShowDraftNote();
    /// The record with the form's fields as typed, read as leniently as the sub-pages read
    /// theirs (what does not read is 0).
    protocol::messages::MarketOffer Typed() const;

    int mVipLanguage = -1;
    /// What the record held when it was last published or first opened; changes are measured
    /// against it.
    protocol::messages::MarketOffer mPublished;
    const MarketItem* mPublishedOf = nullptr;
    std::shared_ptr<void> mKeptDraft;
};
