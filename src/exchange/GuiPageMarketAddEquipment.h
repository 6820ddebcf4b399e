#pragma once
// The equipment sets of an offer: up to 10 sets, each shown as a set view (six slots) and edited
// in the wardrobe's market mode. While editing (from the offer editor) a set can be added, opened,
// deleted, and the sets stored into the offer as one text; read-only (from the buyer's detail
// page) a set opens in the wardrobe without editing. The views are rebuilt from the record at
// every Select and belong to this page.
// Ownership: its raw pointers name the offer editor and the offer page that the scene owns for the
// whole run; none is owned here.
#include "engine/Singleton.h"
#include "exchange/OfferEditorPage.h"
#include "exchange/model/MarketItem.h"
#include "gui/GuiPage.h"
#include "planner/wardrobe/EquipmentOfferEditor.h"
#include "planner/wardrobe/GuiEquipmentViewHelper.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class GuiPageMarketAddEquipment : public GuiPage,
                                  public EquipmentOfferEditor,
                                  public Singleton<GuiPageMarketAddEquipment> {
public:
    using Record = std::shared_ptr<MarketItem>;
    /// The most sets an offer holds.
    static constexpr std::size_t kMaxSets = 10;
    /// What separates the sets' codes in the offer's equipment text.
    static constexpr char kSetSeparator = '|';

    using GuiPage::GuiPage;
    /// The wardrobe stops handing sets to this page.
    ~GuiPageMarketAddEquipment() override;

    /// Becomes the wardrobe's offer page.
    void Init() override;
    QString GetTitleText() override;

    /// Shows the sets of `record`: editable over the offer editor, or read-only over the buyer's
    /// detail page.
    void Select(Record record, bool isForEdit);
    using GuiPage::Select;
    /// Rebuilds the set views from the record's equipment text: none for more than 10 sets, and a
    /// set the wardrobe cannot read is skipped.
    void FromMarketItem();
    /// The add-set tile shows, after the sets, only while editing with room for another set.
    void CheckAdd();

    /// A new, empty set, opened in the wardrobe.
    void OnAddSet();
    /// The set of `view` in the wardrobe, editable while this page is.
    void OnEditSet(GuiEquipmentViewHelper* view);
    void OnDelete(GuiEquipmentViewHelper* view);
    /// The sets' codes into the offer, then back to the editor.
    void OnSubmit();

    GuiPage* OfferPage() override { return this; }
    /// The wardrobe saved `code` into the set of `view`.
    void SelectFromEquipment(GuiEquipmentViewHelper* view, const QString& code) override;
    /// The wardrobe went back: a set never saved is dropped.
    void CancelFromEquipment(GuiEquipmentViewHelper* view) override;

    /// The views in display order.
    const std::vector<std::unique_ptr<GuiEquipmentViewHelper>>& Views() const { return mItemTypes; }

    /// Makes a set view (hidden) under the sets' container, its buttons bound to this page; set by
    /// the scene.
    std::function<std::unique_ptr<GuiEquipmentViewHelper>()> mEquipmentHelperPrefab;
    QPointer<QWidget> mEquipmentAdd;
    QPointer<QWidget> mSubmitButton;
    /// The offer editor, and the buyer's detail page, which a read-only visit goes back to; set
    /// by the scene.
    OfferEditorPage* mEditor = nullptr;
    GuiPage* mViewPage = nullptr;
    Record mItem;
    bool mIsForEdit = false;

private:
    /// The page again after the wardrobe, over the editor or the detail page.
    void ShowAgain();
    /// The page this visit goes back to: the editor or the detail page.
    GuiPage* BackPage() const;
    void Remove(GuiEquipmentViewHelper* view);
    std::unique_ptr<GuiEquipmentViewHelper> NewView();

    std::vector<std::unique_ptr<GuiEquipmentViewHelper>> mItemTypes;
};
