/*
 * Edits or shows an offer's equipment sets as a list of views, each holding one set's code. Select
 * splits the record's equipment text into views; the wardrobe opens on one view and returns
 * through SelectFromEquipment or CancelFromEquipment. These changes stay in the views until
 * OnSubmit joins the codes back into the record. In view mode the add, delete and submit paths do
 * nothing.
 */
#include "exchange/GuiPageMarketAddEquipment.h"

#include "engine/Widgets.h"
#include "exchange/SellerTexts.h"
#include "localisation/LocalizeManager.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QBoxLayout>
#include <QStringList>
#include <algorithm>

using engine::SetShown;

namespace {
/// Moves `widget` after its siblings, before the closing stretch of their list.
void MoveBeforeStretch(QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (const auto* box = parent ? qobject_cast<const QBoxLayout*>(parent->layout()) : nullptr) {
        // The widget is itself counted: with three sets, the add button and the stretch, count()
        // is 5 and the target index 3, just before the stretch at 4.
        engine::SetSiblingIndex(widget, box->count() - 2);
    }
}
} // namespace

GuiPageMarketAddEquipment::~GuiPageMarketAddEquipment() {
    if (GuiPageWardrobe::sOfferEditor == this) {
        GuiPageWardrobe::sOfferEditor = nullptr;
    }
}

void GuiPageMarketAddEquipment::Init() {
    Register(this);
    GuiPageWardrobe::sOfferEditor = this;
    GuiPage::Init();
}

QString GuiPageMarketAddEquipment::GetTitleText() {
    return LocalizeManager::GetText(SellerTexts::EquipmentSets);
}

void GuiPageMarketAddEquipment::Select(Record record, bool isForEdit) {
    mItem = std::move(record);
    mIsForEdit = isForEdit;
    SetShown(mSubmitButton, mIsForEdit);
    // Must follow the mode change, because the views and the add button are set up according to
    // mIsForEdit.
    FromMarketItem();
    GuiPage::Select(BackPage());
}

std::unique_ptr<GuiEquipmentViewHelper> GuiPageMarketAddEquipment::NewView() {
    return mEquipmentHelperPrefab ? mEquipmentHelperPrefab()
                                  : std::make_unique<GuiEquipmentViewHelper>();
}

void GuiPageMarketAddEquipment::Remove(GuiEquipmentViewHelper* view) {
    const auto found = std::find_if(
        mItemTypes.begin(), mItemTypes.end(),
        [view](const std::unique_ptr<GuiEquipmentViewHelper>& v) { return v.get() == view; });
    if (found != mItemTypes.end()) {
        // The list owns the views, so erasing destroys this one and the caller's pointer must not
        // be used afterwards.
        mItemTypes.erase(found);
    }
}

void GuiPageMarketAddEquipment::FromMarketItem() {
    mItemTypes.clear();
    const QString equipment = mItem ? QString::fromStdString(mItem->mEquipment) : QString();
    // Splitting an empty string would give one empty part, not none, hence the separate case.
    const QStringList parts =
        equipment.isEmpty() ? QStringList() : equipment.split(QLatin1Char(kSetSeparator));
    // A text with more than kMaxSets parts creates no views at all, rather than the first few.
    if (parts.size() <= static_cast<qsizetype>(kMaxSets)) {
        std::unique_ptr<GuiEquipmentViewHelper> spare;
        for (const QString& part : parts) {
            if (!spare) {
                spare = NewView();
            }
            // A view that refuses its part is kept as the spare for the next one; only accepted
            // views join the list.
            if (spare->CodeApply(part, mIsForEdit)) {
                SetShown(spare->mRoot, true);
                mItemTypes.push_back(std::move(spare));
            }
        }
    }
    CheckAdd();
}

void GuiPageMarketAddEquipment::CheckAdd() {
    const bool room = mIsForEdit && mItemTypes.size() < kMaxSets;
    SetShown(mEquipmentAdd, room);
    if (room && mEquipmentAdd) {
        MoveBeforeStretch(mEquipmentAdd);
    }
}

void GuiPageMarketAddEquipment::OnAddSet() {
    if (!mIsForEdit || mItemTypes.size() >= kMaxSets) {
        return;
    }
    // The view joins the list before it has a code. If the wardrobe is cancelled while the code is
    // still empty, CancelFromEquipment takes it out again.
    mItemTypes.push_back(NewView());
    GuiPageWardrobe::Instance->SelectForMarket(mItemTypes.back().get(), true, this);
}

void GuiPageMarketAddEquipment::OnEditSet(GuiEquipmentViewHelper* view) {
    GuiPageWardrobe::Instance->SelectForMarket(view, mIsForEdit, this);
}

void GuiPageMarketAddEquipment::OnDelete(GuiEquipmentViewHelper* view) {
    if (!mIsForEdit) {
        return;
    }
    Remove(view);
    CheckAdd();
}

void GuiPageMarketAddEquipment::SelectFromEquipment(GuiEquipmentViewHelper* view,
                                                    const QString& code) {
    if (!mIsForEdit) {
        return;
    }
    if (!code.isEmpty() && view->CodeApply(code, true)) {
        SetShown(view->mRoot, true);
    } else {
        // An empty or refused code removes the set, so clearing a set in the wardrobe deletes it
        // here.
        view->mCode.clear();
        Remove(view);
    }
    CheckAdd();
    ShowAgain();
}

void GuiPageMarketAddEquipment::CancelFromEquipment(GuiEquipmentViewHelper* view) {
    if (view && view->mCode.isEmpty()) {
        Remove(view);
    }
    CheckAdd();
    ShowAgain();
}

GuiPage* GuiPageMarketAddEquipment::BackPage() const {
    if (!mIsForEdit) {
        return mViewPage;
    }
    return mEditor ? mEditor->EditorPage() : nullptr;
}

void GuiPageMarketAddEquipment::ShowAgain() {
    mPrevPage = BackPage();
    GuiPage::Select(nullptr);
}

void GuiPageMarketAddEquipment::OnSubmit() {
    if (!mIsForEdit || !mItem) {
        return;
    }
    QStringList codes;
    for (const std::unique_ptr<GuiEquipmentViewHelper>& view : mItemTypes) {
        codes << view->mCode;
    }
    // With no sets left this stores an empty text, which FromMarketItem reads back as no sets.
    mItem->mEquipment = codes.join(QLatin1Char(kSetSeparator)).toStdString();
    Unselect(true);
    if (mEditor) {
        // Runs after the record is written, so that the editor's set count is up to date.
        mEditor->ShowAgain();
    }
}
