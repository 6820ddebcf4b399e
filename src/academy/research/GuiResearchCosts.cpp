/*
 * Lays out the costs of one research level as a compact grid of counts. Show walks the Cost enum
 * in order, reads each amount through CountOf, hides fields with nothing to pay and gives the
 * others consecutive cells. The loop, both widget arrays and the picture names share the enum's
 * order, so a new cost has to fit all of them.
 */
#include "academy/research/GuiResearchCosts.h"

#include "academy/research/model/ResearchTime.h"
#include "engine/Duration.h"
#include "engine/ShortCount.h"
#include "engine/Widgets.h"

int32_t GuiResearchCosts::CountOf(const AcademyItemLevel& level, Cost cost) {
    switch (cost) {
    case Food:
        return level.mFood;
    case Stone:
        return level.mStone;
    case Wood:
        return level.mWood;
    case Ore:
        return level.mOre;
    case Gold:
        return level.mGold;
    case Anima:
        return level.mAnima;
    case Might:
        return level.mMight;
    case ArchaicTome:
        return level.mArchaicTome;
    case Technolabes:
        return level.mTechnolabes;
    case Time:
        return level.mTime;
    case Count:
        break;
    }
    return 0;
}

QString GuiResearchCosts::PictureOf(Cost cost) {
    // Indexed by the enum, so the order must match it: Technolabes is 8 and gives
    // academy/cost_technolabe.svg. Count has no entry and must not be passed.
    static const char* const kNames[] = {"food",  "stone", "wood", "ore",        "gold",
                                         "anima", "might", "tome", "technolabe", "time"};
    return QStringLiteral("academy/cost_%1.svg").arg(QLatin1String(kNames[cost]));
}

void GuiResearchCosts::Show(const AcademyItemLevel& level, float boost) const {
    int cell = 0;
    for (int k = 0; k < Count; ++k) {
        const auto cost = static_cast<Cost>(k);
        const int32_t count = CountOf(level, cost);
        engine::SetShown(mFields[static_cast<std::size_t>(k)], count > 0);
        QLabel* value = mValues[static_cast<std::size_t>(k)];
        if (count <= 0 || !value) {
            continue;
        }
        // The fields shown close up: no gap where a cost is not paid. The time starts a row.
        if (QWidget* field = mFields[static_cast<std::size_t>(k)]; field && mGrid && mGridOwner) {
            if (cost == Time && cell % mColumns != 0) {
                // With 3 columns and four costs placed, cell is 4 and 4 % 3 is 1, so adding 2
                // gives 6, the start of the third row.
                cell += mColumns - cell % mColumns;
            }
            // A field's cell shifts with the costs paid before it, so it leaves its old cell
            // first.
            mGrid->removeWidget(field);
            mGrid->addWidget(field, cell / mColumns, cell % mColumns);
            ++cell;
        }
        if (cost == Time) {
            value->setText(engine::FormatDuration(BoostedTime(count, boost)));
            engine::SetStyleProperty(
                value, "boosted", boost > 0.0f ? QStringLiteral("true") : QStringLiteral("false"));
        } else {
            value->setText(engine::GetCount(count));
        }
    }
}
