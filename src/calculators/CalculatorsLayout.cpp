/*
 * Builds the army and speed-up pages from packed content records and connects their widgets to the
 * page, block and row objects that do the sums. An edit in a count field runs its block's
 * OnValueChanged; army blocks then report to their page, while speed blocks stand alone. Qt
 * parents hold the widgets, and the page holds the blocks, rows and tab helpers. The handlers
 * reach blocks by raw pointer, so a block must stay alive while its fields can still emit. If
 * content fails to load, the page is built from an empty list.
 */
#include "calculators/CalculatorsLayout.h"

#include "calculators/CalculatorTexts.h"
#include "calculators/GuiPageCalcArmy.h"
#include "calculators/GuiPageCalcSpeed.h"
#include "calculators/model/CalculatorContent.h"
#include "engine/NumberField.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildTotals.h"
#include "planner/model/EnumItemProperty.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
/// The names of the rows of the seven troop values, in TroopValue order.
constexpr int kValueNames[kTroopValueCount] = {
    CalculatorTexts::TrainingTime, CalculatorTexts::Might,  CalculatorTexts::Food,
    CalculatorTexts::Stone,        CalculatorTexts::Timber, CalculatorTexts::Ore,
    CalculatorTexts::Gold};
/// Headings and buttons of the army table stand right, over its numbers, in either direction.
constexpr Qt::Alignment kOverNumbers = Qt::AlignRight | Qt::AlignAbsolute;
/// A count takes a 64-bit number's digits.
constexpr int kCountDigits = 19;
/// Speed-up tabs with more items than this show them in two columns.
constexpr int kItemsInOneColumn = 6;

/// A count field showing "0", its digits grouped as typed; `changed` runs on every change of its
/// text.
QLineEdit* NewCountField(SceneBuilder& scene, QWidget* parent, std::function<void()> changed) {
    // The "0" is set in the constructor, before textChanged is connected, so building a field does
    // not run `changed` on a block that is still being filled.
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName("CountField");
    engine::GroupDigitsAsTyped(field, kCountDigits);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setLayoutDirection(Qt::LeftToRight);
    SelectAllOnFocus(field);
    scene.LocalisedToolTip(field, CalculatorTexts::CountHint);
    // The field is also the context object, so the connection ends with it. Whatever `changed`
    // captures must live at least as long as the field can change.
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [changed = std::move(changed)](const QString&) { changed(); });
    return field;
}

// The boost field starts empty, and GuiPageCalcArmy::Init writes the first "0" with signals
// blocked. It gets no digit grouping, because the page reads its plain text through ReadBoost.
QWidget* BuildBoostBar(SceneBuilder& scene, QWidget* object, GuiPageCalcArmy* page) {
    auto* bar = new QWidget(object);
    bar->setObjectName("BoostBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    row->addWidget(scene.Localised(NewLabel(bar, "BoostCaption"), CalculatorTexts::TrainingBoost));
    auto* boost = new QLineEdit(bar);
    boost->setObjectName("BoostField");
    boost->setFixedWidth(110);
    boost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boost->setLayoutDirection(Qt::LeftToRight);
    SelectAllOnFocus(boost);
    // Changes arrive here whether typed or set by OnBoostFromBuild; a write under a signal
    // blocker, as in SetBoostText, goes unreported.
    QObject::connect(boost, &QLineEdit::textChanged, boost,
                     [page](const QString&) { page->OnTrainingBoost(); });
    row->addWidget(boost);
    page->mTrainingBoostField = boost;
    auto* percent = NewLabel(bar, "BoostCaption");
    percent->setText(QStringLiteral("%"));
    row->addWidget(percent);
    auto* fromBuild = NewButton(bar, "FromBuildButton");
    scene.Localised(fromBuild, CalculatorTexts::FromMyBuild);
    scene.LocalisedToolTip(fromBuild, CalculatorTexts::FromMyBuildTip);
    Clicked(fromBuild, [page] { page->OnBoostFromBuild(); });
    row->addWidget(fromBuild);
    row->addStretch(1);
    auto* resetAll = NewButton(bar, "ResetButton");
    scene.Localised(resetAll, CalculatorTexts::ResetAll);
    Clicked(resetAll, [page] { page->OnTrainingReset(); });
    row->addWidget(resetAll);
    return bar;
}

/// The value fields of one column of the army table, from row `firstRow` on.
GuiArmyCalc::Fields AddValueFields(QWidget* table, QGridLayout* grid, int firstRow, int column,
                                   const char* objectName) {
    // Slot k of the array sits in row firstRow + k, so the labels, the TroopValue indexes and
    // kValueNames must keep one order, or a sum would stand beside the wrong name.
    GuiArmyCalc::Fields fields;
    for (int k = 0; k < kTroopValueCount; ++k) {
        QLabel* field = NewNumberLabel(table, objectName);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field, firstRow + k, column);
        fields[static_cast<std::size_t>(k)] = field;
    }
    return fields;
}

/// The army table: a column per troop kind (its name, its reset, a count field per tier, its
/// sums) and the totals column, with the tier and value names down the left.
QWidget* BuildArmyTable(SceneBuilder& scene, QWidget* object, GuiPageCalcArmy* page,
                        const std::vector<TroopKindRecord>& kinds) {
    auto* table = new QWidget(object);
    table->setObjectName("Stage");
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Kinds may differ in their number of tiers: the longest sets the table's height, and a
    // shorter kind leaves its last tier cells blank so that the sums of all kinds start in the
    // same row.
    std::size_t tierCount = 0;
    for (const TroopKindRecord& kind : kinds) {
        tierCount = std::max(tierCount, kind.mTiers.size());
    }
    // Row 0 holds the names and row 1 the resets. With 5 tiers the counts take rows 2 to 6, the
    // line row 7, the seven values rows 8 to 14, and row 15 is the stretch.
    const int firstTier = 2;
    const int firstValue = firstTier + static_cast<int>(tierCount) + 1;
    for (std::size_t tier = 0; tier < tierCount; ++tier) {
        QLabel* name = NewLabel(table, "RowName");
        scene.Keep(std::make_unique<FormattedText>(name, CalculatorTexts::Tier,
                                                   QString::number(tier + 1)));
        grid->addWidget(name, firstTier + static_cast<int>(tier), 0);
    }
    auto* line = new QWidget(table);
    line->setObjectName("TableLine");
    line->setFixedHeight(1);
    grid->addWidget(line, firstValue - 1, 0, 1, static_cast<int>(kinds.size()) + 2);
    for (int k = 0; k < kTroopValueCount; ++k) {
        grid->addWidget(scene.Localised(NewLabel(table, "RowName"), kValueNames[k]), firstValue + k,
                        0);
    }

    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        // Moving the unique_ptr into the page later leaves the block at the same address, so the
        // handlers below can hold `raw` from the start.
        auto block = std::make_unique<GuiArmyCalc>(*page);
        GuiArmyCalc* raw = block.get();
        grid->addWidget(scene.Localised(NewLabel(table, "ColumnName"), kinds[k].mName), 0, column,
                        kOverNumbers);
        auto* reset = NewButton(table, "ResetButton");
        scene.Localised(reset, CalculatorTexts::Reset);
        Clicked(reset, [raw] { raw->OnReset(); });
        grid->addWidget(reset, 1, column, kOverNumbers);
        for (std::size_t tier = 0; tier < kinds[k].mTiers.size(); ++tier) {
            QLineEdit* count = NewCountField(scene, table, [raw] { raw->OnValueChanged(); });
            grid->addWidget(count, firstTier + static_cast<int>(tier), column);
            raw->mElements.push_back(
                std::make_unique<GuiArmyCalcHelper>(kinds[k].mTiers[tier], count));
        }
        raw->mFields = AddValueFields(table, grid, firstValue, column, "BlockValue");
        page->mArmyCalculators.push_back(std::move(block));
    }
    const int totals = static_cast<int>(kinds.size()) + 1;
    grid->addWidget(scene.Localised(NewLabel(table, "ColumnName"), CalculatorTexts::Total), 0,
                    totals, kOverNumbers);
    page->mFields = AddValueFields(table, grid, firstValue, totals, "TotalValue");
    for (int column = 1; column <= totals; ++column) {
        grid->setColumnStretch(column, 1);
    }
    // The empty row below the values takes the spare height, which would otherwise spread the rows
    // apart.
    grid->setRowStretch(firstValue + kTroopValueCount, 1);
    return table;
}

/// A calculator page of type `type` with its heading, words entry `titleId`; its column is
/// filled by the caller.
template <class Page>
std::pair<Page*, QVBoxLayout*> NewCalculatorPage(SceneBuilder& scene, const char* objectName,
                                                 EnumPage type, int titleId) {
    auto* object = scene.NewPage(objectName);
    auto* page = scene.AddPage(std::make_unique<Page>(object, type));
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), titleId));
    return {page, column};
}

GuiPage* BuildArmy(SceneBuilder& scene, BuildTotals& totals) {
    const auto [page, column] = NewCalculatorPage<GuiPageCalcArmy>(
        scene, "ArmyPage", EnumPage::CalcArmy, CalculatorTexts::ArmyTitle);
    QWidget* object = page->Object();
    column->addWidget(BuildBoostBar(scene, object, page));
    // A failed load still gives a table: with no kinds, firstValue is 3 and the totals stand in
    // column 1, beside the value names.
    const ContentResult<std::vector<TroopKindRecord>> troops =
        ContentSource::Packed().Load(kTroopsFile);
    column->addWidget(BuildArmyTable(
        scene, object, page, troops.IsOk() ? troops.Value() : std::vector<TroopKindRecord>()));
    // The boost of the whole build, whichever page's totals the panel shows now.
    page->mBuildTrainingSpeed = [&totals] {
        // This runs at each press of the from-build button, not while the page is built, so it
        // reads the planners' totals of that moment; `totals` must outlive the page.
        return totals.RecomputedTotals().Value(static_cast<int>(EnumItemProperty::TRAINING_SPEED));
    };
    return page;
}

/// One tab's content: its items' rows (in two columns when there are many) and its total.
QWidget* BuildSpeedTab(SceneBuilder& scene, QWidget* parent, GuiPageCalcSpeed* page,
                       const SpeedUpTabRecord& tab) {
    auto* content = new QWidget(parent);
    content->setObjectName("Stage");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    column->addLayout(grid);

    auto* footer = new QWidget(content);
    footer->setObjectName("TotalBar");
    auto* total = new QHBoxLayout(footer);
    total->setContentsMargins(14, 8, 14, 8);
    total->addWidget(
        scene.Localised(NewLabel(footer, "TotalCaption"),
                        tab.mIsEnergy ? CalculatorTexts::TotalEnergy : CalculatorTexts::TotalTime));
    total->addStretch(1);
    QLabel* sum = NewNumberLabel(footer, "SpeedTotal");
    total->addWidget(sum);
    auto* reset = NewButton(footer, "ResetButton");
    scene.Localised(reset, CalculatorTexts::Reset);
    total->addWidget(reset);
    column->addWidget(footer);

    // The total label is handed over here, and the virtual TotalText then decides whether it shows
    // a time or a plain number; the adding up is the same for both kinds.
    std::unique_ptr<SpeedCalculator> block = tab.mIsEnergy ? std::make_unique<EnergyCalculator>(sum)
                                                           : std::make_unique<SpeedCalculator>(sum);
    SpeedCalculator* raw = block.get();
    Clicked(reset, [raw] { raw->OnReset(); });
    // Seven items give (7 + 1) / 2 = 4 rows, so items 0 to 3 fill the left group and 4 to 6 the
    // right; six items stay in one group of six rows. An empty tab gives 0 rows, but then the loop
    // that divides by it does not run.
    const int rows = static_cast<int>(tab.mItems.size()) > kItemsInOneColumn
                         ? (static_cast<int>(tab.mItems.size()) + 1) / 2
                         : static_cast<int>(tab.mItems.size());
    for (std::size_t k = 0; k < tab.mItems.size(); ++k) {
        const SpeedUpItemRecord& item = tab.mItems[k];
        // The remainder gives the row and the quotient the group: of seven items, index 5 gets 5 %
        // 4 = row 1 and 5 / 4 * 4 = column 4.
        const int row = static_cast<int>(k) % rows;
        // Name, amount and field; a spacing column between the two groups.
        const int at = static_cast<int>(k) / rows * 4;
        grid->addWidget(scene.Localised(NewLabel(content, "RowName"), item.mName), row, at);
        if (tab.mIsEnergy) {
            QLabel* amount = NewNumberLabel(content, "ItemAmount");
            amount->setText(QStringLiteral("+%1").arg(item.mAmount));
            grid->addWidget(amount, row, at + 1);
        }
        QLineEdit* count = NewCountField(scene, content, [raw] { raw->OnValueChanged(); });
        count->setFixedWidth(140);
        grid->addWidget(count, row, at + 2);
        raw->mElements.push_back(std::make_unique<SpeedCalculatorHelper>(item.mAmount, count));
    }
    // Column 3 lies between the groups, which use columns 0 to 2 and 4 to 6. It takes the spare
    // width, and with a single group it keeps that group together at its side.
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(3, 40);
    page->mCalculators.push_back(std::move(block));
    return content;
}

GuiPage* BuildSpeed(SceneBuilder& scene) {
    const auto [page, column] = NewCalculatorPage<GuiPageCalcSpeed>(
        scene, "SpeedPage", EnumPage::CalcSpeed, CalculatorTexts::SpeedTitle);
    QWidget* object = page->Object();
    auto* tabRow = new QHBoxLayout();
    tabRow->setSpacing(0);
    column->addLayout(tabRow);
    auto* area = new QWidget(object);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    column->addWidget(area, 1);

    // Checking one toggle makes the group uncheck the previous one, and both emit toggled, so one
    // content is shown and the other hidden without the page taking part.
    auto* group = new QButtonGroup(object);
    group->setExclusive(true);
    const ContentResult<std::vector<SpeedUpTabRecord>> tabs =
        ContentSource::Packed().Load(kSpeedUpsFile);
    for (const SpeedUpTabRecord& tab :
         tabs.IsOk() ? tabs.Value() : std::vector<SpeedUpTabRecord>()) {
        auto* toggle = NewButton(object, "CalcTab");
        toggle->setCheckable(true);
        // mTabs is still empty for the first tab only, so that one starts on. This must come
        // before the GuiCalcTabHelper, whose constructor shows the content as the toggle stands.
        toggle->setChecked(page->mTabs.empty());
        scene.Localised(toggle, tab.mName);
        group->addButton(toggle);
        tabRow->addWidget(toggle);
        QWidget* content = BuildSpeedTab(scene, area, page, tab);
        stack->addWidget(content, 0, 0, Qt::AlignTop);
        auto helper = std::make_unique<GuiCalcTabHelper>(toggle, content);
        GuiCalcTabHelper* raw = helper.get();
        // Connected after setChecked, so the starting state does not run OnSwitch with its click
        // sound.
        QObject::connect(toggle, &QAbstractButton::toggled, toggle,
                         [raw](bool) { raw->OnSwitch(); });
        page->mTabs.push_back(std::move(helper));
    }
    tabRow->addStretch(1);
    return page;
}

} // namespace

// Both lambdas hold references, so `scene` and, for the army page, `totals` must outlive the
// builders that scene.Later is given.
void BuildCalculatorsPages(SceneBuilder& scene, BuildTotals& totals) {
    scene.AddPageButton(WindowTexts::Troops, scene.Later<GuiPageCalcArmy>([&scene, &totals] {
        return BuildArmy(scene, totals);
    }));
    scene.AddPageButton(WindowTexts::SpeedUps,
                        scene.Later<GuiPageCalcSpeed>([&scene] { return BuildSpeed(scene); }));
}
