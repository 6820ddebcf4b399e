#pragma once
// Base of the offer editor's sub-pages of plain counts (troops, resources): one input field per
// count field of the offer, filled from the record when the page opens and written back into it,
// read leniently, when the user submits; the editor is then shown again. The record is the
// editor's; the page holds it only while it shows.
// Ownership: its raw pointers name the offer editor that the scene owns for the whole run; none is
// owned here.
#include "engine/NumberField.h"
#include "exchange/OfferEditorPage.h"
#include "exchange/model/MarketItem.h"
#include "gui/GuiPage.h"

#include <QLineEdit>
#include <QPointer>
#include <array>
#include <memory>

template <class Count, std::size_t N> class GuiPageOfferCounts : public GuiPage {
public:
    using Record = std::shared_ptr<MarketItem>;
    using Field = Count protocol::messages::MarketOffer::*;

    GuiPageOfferCounts(QWidget* object, EnumPage type, const std::array<Field, N>& fields)
        : GuiPage(object, type), mCountFields(fields) {}

    /// Shows each count of `record` in its field, over the editor.
    void Select(Record record) {
        mItem = std::move(record);
        if (!mItem) {
            return;
        }
        for (std::size_t k = 0; k < N; ++k) {
            if (mInputs[k]) {
                mInputs[k]->setText(QString::number((*mItem).*mCountFields[k]));
            }
        }
        GuiPage::Select(mEditor ? mEditor->EditorPage() : nullptr);
    }
    using GuiPage::Select;

    /// Stores every field into the record (see Read), then back to the editor.
    void OnSubmit() {
        if (!mItem) {
            return;
        }
        for (std::size_t k = 0; k < N; ++k) {
            (*mItem).*mCountFields[k] = Read(engine::NumberText(mInputs[k]));
        }
        mItem.reset();
        Unselect(true);
        if (mEditor) {
            mEditor->ShowAgain();
        }
    }

    /// The input fields, field k showing count field k; set by the scene.
    std::array<QPointer<QLineEdit>, N> mInputs;
    Record mItem;
    /// The offer editor; set by the scene.
    OfferEditorPage* mEditor = nullptr;

protected:
    /// One field's text as the count stored; never fails.
    virtual Count Read(const QString& text) const = 0;

private:
    std::array<Field, N> mCountFields;
};
