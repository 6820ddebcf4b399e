/*
 * Appends the review shots of the army and the speed-up calculators. Two helpers put text straight
 * into a count field, found by block and row, and the steps combine them with the pages' own
 * reset, tabs and boost field. The filled army shot starts from the fields the empty one has
 * reset, and the energy shot from the page the speed shot has opened, so the order matters.
 */
#include "app/shots/CalculatorsShots.h"

#include "calculators/GuiPageCalcArmy.h"
#include "calculators/GuiPageCalcSpeed.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
/// Types `text` into count field `row` of army block `kind`, as the player does.
void TypeTroops(int kind, int row, const QString& text) {
    // Neither index is checked here, and the cast would turn -1 into a huge index, so callers must
    // pass an existing block and row.
    GuiPageCalcArmy::Need()
        ->mArmyCalculators[static_cast<std::size_t>(kind)]
        ->mElements[static_cast<std::size_t>(row)]
        ->mCount->setText(text);
}

/// The same for item `row` of speed-up block `block`.
void TypeItems(int block, int row, const QString& text) {
    GuiPageCalcSpeed::Need()
        ->mCalculators[static_cast<std::size_t>(block)]
        ->mElements[static_cast<std::size_t>(row)]
        ->mTimeSum->setText(text);
}
} // namespace

void AddCalculatorsShots(ShotList& shots) {
    const auto army = [] { return GuiPageCalcArmy::Need(); };
    const auto speed = [] { return GuiPageCalcSpeed::Need(); };
    // Each state is made from scratch: the shots run once per review language.
    shots.push_back({QStringLiteral("calc_army_empty"), [army] {
                         army()->SelectFromGui(GuiWindow::Instance->mCurPage);
                         // Clears what an earlier run typed, such as the four counts and the boost
                         // of 25 from the next shot.
                         army()->OnTrainingReset();
                     }});
    shots.push_back({QStringLiteral("calc_army_filled"), [army] {
                         TypeTroops(0, 0, QStringLiteral("1500"));
                         TypeTroops(0, 4, QStringLiteral("250"));
                         TypeTroops(1, 2, QStringLiteral("12000"));
                         TypeTroops(2, 3, QStringLiteral("800"));
                         army()->mTrainingBoostField->setText(QStringLiteral("25"));
                     }});
    shots.push_back({QStringLiteral("calc_speed"), [speed] {
                         speed()->SelectFromGui(GuiWindow::Instance->mCurPage);
                         // click() sends the button's clicked signal as a mouse press would;
                         // setChecked would send only toggled.
                         speed()->mTabs.front()->mToggle->click();
                         // 90 items of an hour and 30 of five minutes.
                         TypeItems(0, 5, QStringLiteral("90"));
                         TypeItems(0, 1, QStringLiteral("30"));
                     }});
    shots.push_back(
        {QStringLiteral("calc_energy"), [speed] {
             speed()->mTabs.back()->mToggle->click();
             // The last block is taken by size, so with five blocks the index is 4, and it has to
             // be the block that belongs to the last tab. The cast is there because TypeItems
             // takes an int.
             TypeItems(static_cast<int>(speed()->mCalculators.size()) - 1, 0, QStringLiteral("2"));
             TypeItems(static_cast<int>(speed()->mCalculators.size()) - 1, 2, QStringLiteral("1"));
         }});
}
