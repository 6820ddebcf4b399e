#include "planner/GuiBonusList.h"

#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/BonusLine.h"
#include "planner/GuiFilterPanel.h"
#include "planner/model/Totals.h"

using engine::SetBold;
using engine::SetShown;

namespace {
constexpr int kNone = Totals::kNone;
} // namespace

GuiBonusList::GuiBonusList(LineTemplate lineTemplate, QLabel* filterTotal, QWidget* filterRoot)
    : mFilterTotal(filterTotal), mFilterRoot(filterRoot), mLineTemplate(std::move(lineTemplate)) {}

GuiBonusList::Line& GuiBonusList::LineAt(std::size_t index) {
    while (mLines.size() <= index) {
        mLines.push_back(mLineTemplate());
    }
    return mLines[index];
}

void GuiBonusList::Show(const ItemProperties& bonuses) {
    mFilterTotalValue = 0.0f;
    std::size_t shown = 0;
    const Filter filter = GuiFilterPanel::CurrentFilter();
    for (const ItemProperty& bonus : bonuses) {
        if (bonus.mType == kNone) {
            continue;
        }
        const BonusLine text = BonusLine::Make(bonus, filter);
        Line& line = LineAt(shown++);
        LocalizeManager::FixArabic(line.mParam, text.mName);
        line.mParam->setToolTip(LocalizeManager::GetItemProperty(bonus.mType));
        line.mValue->setText(text.mValue);
        SetBold(line.mParam, text.mIsFiltered);
        SetBold(line.mValue, text.mIsFiltered);
        line.mFilter->setText(text.mContribution);
        SetShown(line.mFilter, text.mIsFiltered);
        SetShown(line.mRoot, true);
        mFilterTotalValue += text.mFilterValue;
    }
    for (std::size_t i = shown; i < mLines.size(); ++i) {
        SetShown(mLines[i].mRoot, false);
    }
    if (mFilterTotalValue > 0.0f) {
        if (mFilterTotal) {
            mFilterTotal->setText(engine::FormatGrouped(mFilterTotalValue, 2));
        }
        SetShown(mFilterRoot, true);
    } else {
        SetShown(mFilterRoot, false);
    }
}

void GuiBonusList::Hide() {
    for (Line& line : mLines) {
        SetShown(line.mRoot, false);
    }
    SetShown(mFilterRoot, false);
    mFilterTotalValue = 0.0f;
}
