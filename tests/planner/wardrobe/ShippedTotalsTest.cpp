// The totals the app shows for the shipped content: whatever one bonus the filter asks for, each
// total reads as the decimal sum of the content's values, never with the binary tail of the
// 32-bit floats they are stored in.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/ItemType.h"
#include "planner/wardrobe/model/Jewel.h"

#include <QLocale>
#include <array>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kCount = Totals::kCount;

/// Digits after the decimal point of `text` ("9.3%" has 1, "3740" none).
int DecimalsOf(const QString& text) {
    const qsizetype point = text.indexOf(QLocale().decimalPoint());
    if (point < 0) {
        return 0;
    }
    int digits = 0;
    for (qsizetype i = point + 1; i < text.size() && text[i].isDigit(); ++i) {
        ++digits;
    }
    return digits;
}

/// Per property, the most decimals any of the content's values of it is written with.
std::array<int, kCount> ContentDecimals(const EquipmentModel& model) {
    std::array<int, kCount> decimals{};
    const auto take = [&decimals](const ItemProperties& bonuses) {
        for (const ItemProperty& bonus : bonuses) {
            if (bonus.mType >= 0 && bonus.mType < Totals::kCount) {
                // A float keeps its decimal value to 7 significant digits.
                int& most = decimals[static_cast<std::size_t>(bonus.mType)];
                most = std::max(most, DecimalsOf(QString::number(bonus.mValue, 'g', 7)));
            }
        }
    };
    for (const ItemType* slot : model.mItemTypes) {
        for (const Item* item : slot->mItems) {
            for (const ItemProperties& bonuses : item->mColoredParams) {
                take(bonuses);
            }
        }
    }
    for (const Jewel* jewel : model.mJewels) {
        for (const ItemProperties& bonuses : jewel->mColoredParams) {
            take(bonuses);
        }
    }
    return decimals;
}

TEST(ShippedTotals, AOneBonusFilterNeverShowsMoreDecimalsThanTheContentCarries) {
    HeadlessApp app;
    Korvana::Instance->ProcessInput(true, 0);
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    const std::array<int, kCount> content = ContentDecimals(GuiPageWardrobe::Instance->mModel);
    int rowsSeen = 0;
    for (int property = 0; property < Totals::kCount; ++property) {
        if (property == Totals::kNone) {
            continue;
        }
        panel.ClearFilter();
        panel.AddFilterProperty(panel.LabelOf(property));
        for (const ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
            if (!row || row->Object()->isHidden()) {
                continue;
            }
            ++rowsSeen;
            const QString shown = row->mValueText->text();
            EXPECT_LE(DecimalsOf(shown), content[static_cast<std::size_t>(row->mType)])
                << "filter on " << property << ": total of " << row->mType << " reads "
                << shown.toStdString();
        }
    }
    EXPECT_GT(rowsSeen, 500) << "the content dresses the wardrobe for most bonuses";
}

} // namespace
