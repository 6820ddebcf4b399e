/*
 * Fills a detail page's bonus lines and its filter total from one scoring pass. The two Show
 * overloads meet in the longer one, which scores the whole set under the filter panel's current
 * filter and turns each bonus into texts that Put writes into a line. The lines form a pool:
 * LineAt makes them on demand, and those a shorter list leaves over are hidden and used again, so
 * Put must overwrite what the previous list left in a line.
 */
#include "planner/GuiBonusList.h"

#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/model/Totals.h"

#include <algorithm>

using engine::SetBold;
using engine::SetShown;

namespace {
constexpr int kNone = Totals::kNone;
} // namespace

GuiBonusList::GuiBonusList(LineTemplate lineTemplate, QLabel* filterTotal, QWidget* filterRoot)
    : mFilterTotal(filterTotal), mFilterRoot(filterRoot), mLineTemplate(std::move(lineTemplate)) {}

// The reference holds only until the next call that makes a line, since growing the vector may
// move its elements; Put is finished with it before that.
GuiBonusList::Line& GuiBonusList::LineAt(std::size_t index) {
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
    // Scored as the candidate list scores the same candidate: the war bonus with the others, each
    // property's first bonus only.
    ItemProperties scoredBonuses = bonuses;
    if (war && war->mBonus.mType != kNone) {
        scoredBonuses.push_back(war->mBonus);
    }
    const FilterScore scored = FilterScore::Of(scoredBonuses, GuiFilterPanel::CurrentFilter());
    std::vector<int> counted;
    // The first line of a property takes its score parts and a repeat gets none, so no
    // contribution shows twice: of two bonuses of one type, only the upper line can have one.
    // Lines must therefore be made in display order, and a war bonus whose type is already listed
    // gets no contribution.
    const auto lineOf = [&scored, &counted](const ItemProperty& bonus) {
        const bool first = std::ranges::find(counted, bonus.mType) == counted.end();
        counted.push_back(bonus.mType);
        return BonusLine::Make(bonus,
                               first ? scored.PartsOf(bonus.mType) : std::vector<ScorePart>());
    };
    std::size_t shown = 0;
    for (const ItemProperty& bonus : bonuses) {
        if (bonus.mType != kNone) {
            Put(LineAt(shown++), lineOf(bonus), QColor(),
                LocalizeManager::GetItemProperty(bonus.mType));
        }
    }
    for (const QString& skill : skills) {
        BonusLine text;
        text.mName = skill;
        Put(LineAt(shown++), text, QColor(), skill);
    }
    if (war) {
        BonusLine text = war->mBonus.mType == kNone ? BonusLine{} : lineOf(war->mBonus);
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
    // With five lines made and three shown, the lines at 3 and 4 may still hold an earlier list's
    // texts, so they are hidden here.
    for (std::size_t i = shown; i < mLines.size(); ++i) {
        SetShown(mLines[i].mRoot, false);
    }
    mFilterTotalValue = scored.mScore;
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
    // A line last used for a war skill may now hold a plain bonus, whose invalid colour clears the
    // style sheet again.
    if (line.mNameColour != nameColour && line.mParam) {
        // Only the war line has a colour of its own; the others keep the style sheet's.
        line.mNameColour = nameColour;
        line.mParam->setStyleSheet(
            nameColour.isValid() ? QStringLiteral("color: %1;").arg(nameColour.name()) : QString());
    }
}

void GuiBonusList::Hide() {
    for (Line& line : mLines) {
        SetShown(line.mRoot, false);
    }
    SetShown(mFilterRoot, false);
    mFilterTotalValue = 0.0f;
}
