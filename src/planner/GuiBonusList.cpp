/*
 * Lays out bonuses, skill names and an optional war line as rows of widgets, in that order, and
 * adds up what the filter gives them. Rows come from a template callback on demand and are reused:
 * Show fills them from the front and hides the leftovers. Put also adds to the running total, so
 * Show resets it first and reads it after the last row.
 */
#include "planner/GuiBonusList.h"

#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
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
    // Missing rows are created up to the index and then kept, so later lists reuse them.
    while (mLines.size() <= index) {
        mLines.push_back(mLineTemplate());
    }
    return mLines[index];
}

void GuiBonusList::Show(const ItemProperties& bonuses) {
    Show(bonuses, {}, nullptr);
}

void GuiBonusList::Show(const ItemProperties& bonuses, const QStringList& skills,
                        const WarLine* war) {
    mFilterTotalValue = 0.0f;
    std::size_t shown = 0;
    // Read once, so every row of this call is weighed by the same filter.
    const Filter filter = GuiFilterPanel::CurrentFilter();
    for (const ItemProperty& bonus : bonuses) {
        // The row index advances only for real bonuses: with the middle one of three empty, rows 0
        // and 1 are filled without a gap.
        if (bonus.mType != kNone) {
            Put(LineAt(shown++), BonusLine::Make(bonus, filter), QColor(),
                LocalizeManager::GetItemProperty(bonus.mType));
        }
    }
    for (const QString& skill : skills) {
        BonusLine text;
        text.mName = skill;
        Put(LineAt(shown++), text, QColor(), skill);
    }
    if (war) {
        BonusLine text =
            war->mBonus.mType == kNone ? BonusLine{} : BonusLine::Make(war->mBonus, filter);
        // The skill's name alone would not say what its value is of.
        text.mName =
            war->mBonus.mType == kNone
                ? war->mSkill
                : LocalizeManager::Compose({war->mSkill, QStringLiteral(" ("),
                                            LocalizeManager::GetItemProperty(war->mBonus.mType),
                                            QStringLiteral(")")});
        if (war->mBonus.mValue <= 0.0f) {
            text.mValue.clear();
        }
        Put(LineAt(shown++), text, war->mColour, text.mName);
    }
    // After a list of five rows, one of three hides rows 3 and 4.
    for (std::size_t i = shown; i < mLines.size(); ++i) {
        SetShown(mLines[i].mRoot, false);
    }
    // A total of zero or below hides the whole total area, so its old text can stay.
    if (mFilterTotalValue > 0.0f) {
        if (mFilterTotal) {
            mFilterTotal->setText(engine::FormatGrouped(mFilterTotalValue, 2));
        }
        SetShown(mFilterRoot, true);
    } else {
        SetShown(mFilterRoot, false);
    }
}

void GuiBonusList::Put(Line& line, const BonusLine& text, const QColor& nameColour,
                       const QString& tooltip) {
    LocalizeManager::FixArabic(line.mParam, text.mName);
    line.mParam->setToolTip(tooltip);
    line.mValue->setText(text.mValue);
    SetBold(line.mParam, text.mIsFiltered);
    SetBold(line.mValue, text.mIsFiltered);
    line.mFilter->setText(text.mContribution);
    SetShown(line.mFilter, text.mIsFiltered);
    SetShown(line.mRoot, true);
    // The style sheet is set only when the colour differs from the row's last one. A row that held
    // the war line and now holds a plain bonus gets an invalid colour, and the empty style sheet
    // removes the old one.
    if (line.mNameColour != nameColour && line.mParam) {
        // Only the war line has a colour of its own; the others keep the style sheet's.
        line.mNameColour = nameColour;
        line.mParam->setStyleSheet(
            nameColour.isValid() ? QStringLiteral("color: %1;").arg(nameColour.name()) : QString());
    }
    // A row without a filter match adds 0.
    mFilterTotalValue += text.mFilterValue;
}

void GuiBonusList::Hide() {
    for (Line& line : mLines) {
        SetShown(line.mRoot, false);
    }
    SetShown(mFilterRoot, false);
    mFilterTotalValue = 0.0f;
}
