/*
 * Builds the filter panel that slides in from the left and joins it to its GuiFilterPanel.
 * BuildFilterPanel stacks the header, the two lists, the switches and the whole-build buttons in
 * one column, with a helper for each of the larger blocks. Widgets are stored in the panel's
 * members and their signals call its methods, so the panel, captured by reference, must outlive
 * them. The lists get no rows here: the two template functions stored in the panel make a row,
 * with its handlers, each time they are called.
 */
#include "planner/FilterPanelLayout.h"

#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/GuiFilterPanel.h"
#include "planner/PlannerTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Makes one check box per table row and stores it at the same index in the panel's toggles. A new
// switch therefore needs its place in both; moving a row here alone would make the panel set the
// wrong box.
QWidget* BuildSwitches(SceneBuilder& scene, QWidget* parent, GuiFilterPanel& panel) {
    auto* box = new QWidget(parent);
    box->setObjectName("FilterSwitches");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    // In the order of GuiFilterPanel::mSwitchToggles; the panel sets them from its flags.
    const std::pair<int, void (GuiFilterPanel::*)(QAbstractButton*)> kSwitches[] = {
        {WindowTexts::CommonTotals, &GuiFilterPanel::OnCommonParams},
        {WindowTexts::SearchJewels, &GuiFilterPanel::OnSearchJewels},
        {WindowTexts::ShowDonate, &GuiFilterPanel::OnHideDonateItems},
        {WindowTexts::ArmyBonuses, &GuiFilterPanel::OnArmyProperties},
        {WindowTexts::OnlyWithAllBonuses, &GuiFilterPanel::OnHideItemsWithoutAllProperties},
    };
    for (std::size_t k = 0; k < std::size(kSwitches); ++k) {
        auto* toggle = new QCheckBox(box);
        toggle->setObjectName("FilterSwitch");
        toggle->setFocusPolicy(Qt::NoFocus);
        scene.Localised(toggle, kSwitches[k].first);
        // Copied out of the table, which is gone when the box is clicked. The handler also gets
        // the box itself, so it can read the new state from it.
        const auto handler = kSwitches[k].second;
        Toggled(toggle, [&panel, toggle, handler] { (panel.*handler)(toggle); });
        column->addWidget(toggle);
        panel.mSwitchToggles[k] = toggle;
    }
    return box;
}

/// The "Optimise build" button, under `above` (the other whole-build action), over the optimiser's
/// result bar (hidden until there is a result).
QWidget* BuildOptimise(SceneBuilder& scene, QWidget* parent, GuiFilterPanel& panel,
                       QWidget* above) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The caller made this button as a child of the panel's content; as a child of the box it is
    // shown, hidden and destroyed together with the optimise button.
    above->setParent(box);
    column->addWidget(above);
    auto* optimise = NewButton(box, "OptimiseButton");
    scene.Localised(optimise, PlannerTexts::Optimise);
    scene.LocalisedToolTip(optimise, PlannerTexts::OptimiseTip);
    Clicked(optimise, [&panel] { panel.OnOptimise(); });
    column->addWidget(optimise);

    auto* bar = new QWidget(box);
    bar->setObjectName("OptimiseResult");
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(10, 8, 10, 8);
    barColumn->setSpacing(4);
    auto* summary = NewLabel(bar, "OptimiseSummary", true);
    auto* minimums = NewLabel(bar, "OptimiseMinimums", true);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    auto* take = NewButton(bar, "OptimiseTake");
    scene.Localised(take, PlannerTexts::TakeOptimised);
    auto* discard = NewButton(bar, "OptimiseDiscard");
    scene.Localised(discard, PlannerTexts::DiscardOptimised);
    // Equal stretch gives both buttons the same share of the bar's width, whatever the length of
    // their texts.
    buttons->addWidget(take, 1);
    buttons->addWidget(discard, 1);
    barColumn->addWidget(summary);
    barColumn->addWidget(minimums);
    barColumn->addLayout(buttons);
    column->addWidget(bar);

    // A reference, so the lines below fill the panel's own result bar and not a copy.
    OptimizeResultBar& result = panel.mResultBar;
    result.mObject = bar;
    result.mSummary = summary;
    result.mMinimums = minimums;
    result.mTakeButton = take;
    result.mDiscardButton = discard;
    Clicked(take, [&panel] { panel.OnTakeOptimised(); });
    Clicked(discard, [&panel] { panel.OnDiscardOptimised(); });
    return box;
}

// What BuildList hands back: the box to place in the panel, the widget that list rows are inserted
// into, and the hint, which is null for a list built without one.
struct FilterList {
    QWidget* mBox;
    QWidget* mRows;
    QLabel* mHint;
};

/// One of the two lists: its caption over a scrolling list named `rowsName`, with the hint
/// `hintId` (when given) between them, for the panel to show while the list is empty.
FilterList BuildList(SceneBuilder& scene, QWidget* parent, int captionId, const char* rowsName,
                     int hintId = -1) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(scene.Localised(NewLabel(box, "FilterCaption", true), captionId));
    QLabel* hint = nullptr;
    // The default of -1 stands for no hint; 0 and above are taken as text ids.
    if (hintId >= 0) {
        hint = NewLabel(box, "EmptyHint", true);
        column->addWidget(scene.Localised(hint, hintId));
    }
    const ScrollList list = NewScrollList(box, "FilterScroll", rowsName, QMargins(0, 0, 4, 0), 3);
    column->addWidget(list.mScroll, 1);
    return {box, list.mRows, hint};
}
} // namespace

// Only the panel itself is built here. The open button and the totals panel come from the caller
// and are just stored for the panel's use, and `left` is the x at which the panel stands when
// shown.
void BuildFilterPanel(SceneBuilder& scene, QWidget* frame, GuiFilterPanel& panel,
                      QWidget* openButton, QWidget* totalsPanel, int left) {
    const int width = ScreenMetrics::Current().mFilterPanelWidth;
    auto* object = new QWidget(frame);
    object->setObjectName("FilterPanel");
    object->setAttribute(Qt::WA_StyledBackground);
    // Starts just outside the frame: with a width of 400 it covers x from -400 to 0, so its right
    // edge meets the frame's left one. This is the same place as mHidePos below.
    object->setGeometry(-width, 0, width, frame->height());
    auto* content = new QWidget(object);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->addWidget(scene.Localised(NewLabel(content, "FilterTitle"), WindowTexts::Filter), 1);
    auto* weight = NewNumberLabel(content, "FilterWeight");
    // Starts hidden; the panel reaches it through mFilterPropImportance.
    weight->hide();
    header->addWidget(weight);
    // It points back to the rail the panel slides in from, on whichever side that stands.
    QPushButton* close = NewBrowseButton(content, false);
    close->setObjectName("FilterCloseButton");
    close->setFixedSize(ScreenMetrics::Current().mPanelButtonSize,
                        ScreenMetrics::Current().mPanelButtonSize);
    scene.LocalisedToolTip(close, WindowTexts::HideFilterTip);
    Clicked(close, [&panel] { panel.Hide(true); });
    header->addWidget(close);
    column->addLayout(header);

    auto* lists = new QHBoxLayout();
    lists->setSpacing(10);
    const FilterList all = BuildList(scene, content, WindowTexts::AllBonuses, "AllProperties");
    const FilterList chosen = BuildList(scene, content, WindowTexts::ChosenBonuses,
                                        "FilterProperties", WindowTexts::ChosenBonusesHint);
    lists->addWidget(all.mBox, 1);
    lists->addWidget(chosen.mBox, 1);
    // The only part of the column with a stretch, so spare height goes to the lists and the
    // switches and buttons keep theirs.
    column->addLayout(lists, 1);
    // Where the panel scrolls, the lists keep the room of a few bonuses above the switches.
    all.mBox->setMinimumHeight(ScreenMetrics::Current().mCompact ? 240 : 0);
    column->addWidget(BuildSwitches(scene, content, panel));
    // Made here because its handler and texts belong to the panel, but placed by BuildOptimise,
    // which puts it above the optimise button.
    auto* fill = NewButton(content, "FillEveryPlanner");
    scene.Localised(fill, WindowTexts::FillEveryPlanner);
    scene.LocalisedToolTip(fill, WindowTexts::FillEveryPlannerTip);
    Clicked(fill, [&panel] { panel.FillEveryPlanner(); });
    panel.mFillButton = fill;
    panel.mRegistry = &scene.Registry();
    column->addWidget(BuildOptimise(scene, content, panel, fill));
    FillScrollingWhenCompact(object, content);

    // Captures nothing but the panel, as this function's local variables are gone when a row is
    // made.
    panel.mLabelTemplate = [&panel](QWidget* root) {
        // A button holding a wrapping label: a long name takes a second line instead of
        // widening the list past its scrolling area.
        auto* button = NewButton(root, "FilterLabel");
        // Ignored makes the layout disregard the width the button would like, so the list decides
        // it; Minimum keeps the height from falling below what the content needs.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        auto* inside = new QVBoxLayout(button);
        inside->setContentsMargins(10, 6, 10, 6);
        auto* name = NewLabel(button, "FilterLabelName", true);
        // The label covers the button, so without this a click on the name would land on the
        // label.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(name);
        InsertBeforeStretch(root, button);
        auto label = std::make_unique<ItemPropertyPrefab>(button, name);
        // The handler needs to tell the panel which label was clicked. Handing the unique_ptr to
        // the caller does not move the object, so this pointer stays valid for as long as the
        // caller keeps the label.
        ItemPropertyPrefab* raw = label.get();
        Clicked(button, [&panel, raw] { panel.AddFilterProperty(raw); });
        return label;
    };
    // Unlike the label template this one also uses the scene, for the remove button's tip, so the
    // scene must still exist whenever an entry is added.
    panel.mEntryTemplate = [&scene, &panel](QWidget* root) {
        auto* row = new QWidget(root);
        row->setObjectName("FilterEntry");
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(8, 4, 4, 6);
        rowColumn->setSpacing(2);
        // The name has the row's whole width; the weight and the remove button stand beside
        // the slider that sets the weight.
        auto* name = NewLabel(row, "FilterEntryName", true);
        auto* controls = new QHBoxLayout();
        controls->setSpacing(6);
        QSlider* slider = NewSlider(row, 0, 10);
        auto* weightText = NewNumberLabel(row, "FilterEntryWeight");
        // A fixed least width with right alignment keeps the slider from changing its length as
        // the weight's digits change.
        weightText->setMinimumWidth(26);
        weightText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* minimum = new QLineEdit(row);
        minimum->setObjectName("FilterEntryMinimum");
        minimum->setFixedWidth(72);
        SelectAllOnFocus(minimum);
        auto* remove = NewButton(row, "FilterEntryRemove");
        remove->setText(QStringLiteral("×"));
        const int removeSide = ScreenMetrics::Current().Tappable(26);
        remove->setFixedSize(removeSide, removeSide);
        scene.LocalisedToolTip(remove, WindowTexts::RemoveFromFilterTip);
        controls->addWidget(slider, 1);
        controls->addWidget(weightText);
        controls->addWidget(minimum);
        controls->addWidget(remove);
        rowColumn->addWidget(name);
        rowColumn->addLayout(controls);
        InsertBeforeStretch(root, row);
        auto entry = std::make_unique<FilterPropertyPrefab>(row, name, slider, weightText, minimum);
        FilterPropertyPrefab* raw = entry.get();
        // textEdited comes only from the player's typing, not from setText, so the panel can fill
        // in the field without being called back.
        QObject::connect(minimum, &QLineEdit::textEdited, minimum,
                         [&panel, raw] { panel.OnMinimumEdited(raw); });
        // valueChanged also comes when code sets a new value, so a weight set by the panel runs
        // this handler too, unless the slider's signals are blocked.
        QObject::connect(slider, &QSlider::valueChanged, slider,
                         [&panel, raw](int) { panel.ChangeFilterPropertyImportance(raw); });
        Clicked(remove, [&panel, raw] { panel.OnRemoveButton(raw); });
        return entry;
    };
    panel.mObject = object;
    panel.mAllPropertiesRoot = all.mRows;
    panel.mFilterPropertiesRoot = chosen.mRows;
    panel.mEmptyHint = chosen.mHint;
    panel.mFilterPropImportance = weight;
    panel.mOpenButton = openButton;
    panel.mCloseButton = close;
    panel.mFilterRightProperties = totalsPanel;
    // The two positions differ only in x, so the panel moves sideways along the top of the frame.
    panel.mHidePos = QPoint(-width, 0);
    panel.mShowPos = QPoint(left, 0);
}
