/*
 * Builds the filter panel that slides in over a frame: a header, two lists of bonuses side by side
 * and a column of switches. The widgets hold no filter state; their signals call the
 * GuiFilterPanel, which also receives the widgets, its two resting positions and two templates
 * that make a list row on demand. The handlers and templates keep references to the panel, so it
 * must outlive the widgets.
 */
#include "app/FilterPanelLayout.h"

#include "app/layout/LayoutWidgets.h"
#include "app/layout/SceneBuilder.h"
#include "app/layout/WindowTexts.h"
#include "planner/GuiFilterPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Sets both the panel's size and how far left it is put away, so the two stay in step.
constexpr int kWidth = 470;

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
    // The index ties a table row to its slot in the panel: a switch added or moved here needs the
    // same change in mSwitchToggles.
    for (std::size_t k = 0; k < std::size(kSwitches); ++k) {
        auto* toggle = new QCheckBox(box);
        toggle->setObjectName("FilterSwitch");
        toggle->setFocusPolicy(Qt::NoFocus);
        scene.Localised(toggle, kSwitches[k].first);
        // Copied out because the handler outlives this function's local table.
        const auto handler = kSwitches[k].second;
        Toggled(toggle, [&panel, toggle, handler] { (panel.*handler)(toggle); });
        column->addWidget(toggle);
        panel.mSwitchToggles[k] = toggle;
    }
    return box;
}

// Plain pointers, as the Qt parents own the widgets; mHint is null for a list built without a
// hint.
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
    // Any id from 0 up counts as a text, so only a negative one means no hint.
    if (hintId >= 0) {
        hint = NewLabel(box, "EmptyHint", true);
        column->addWidget(scene.Localised(hint, hintId));
    }
    const ScrollList list = NewScrollList(box, "FilterScroll", rowsName, QMargins(0, 0, 4, 0), 3);
    column->addWidget(list.mScroll, 1);
    return {box, list.mRows, hint};
}
} // namespace

// `frame` must already have its size, as its height is read here once. `left` is the x at which
// the open panel stands in the frame.
void BuildFilterPanel(SceneBuilder& scene, QWidget* frame, GuiFilterPanel& panel,
                      QWidget* openButton, QWidget* totalsPanel, int left) {
    auto* object = new QWidget(frame);
    object->setObjectName("FilterPanel");
    object->setAttribute(Qt::WA_StyledBackground);
    // Placed by hand, in no layout, so that it can be moved; it starts just outside the frame's
    // left edge, from x -470 to 0.
    object->setGeometry(-kWidth, 0, kWidth, frame->height());
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->addWidget(scene.Localised(NewLabel(object, "FilterTitle"), WindowTexts::Filter), 1);
    auto* weight = NewNumberLabel(object, "FilterWeight");
    // Hidden explicitly, so it stays hidden when the panel around it is shown.
    weight->hide();
    header->addWidget(weight);
    auto* close = NewButton(object, "FilterCloseButton");
    close->setText(QStringLiteral("◂"));
    close->setFixedSize(44, 44);
    scene.LocalisedToolTip(close, WindowTexts::HideFilterTip);
    Clicked(close, [&panel] { panel.Hide(true); });
    header->addWidget(close);
    column->addLayout(header);

    auto* lists = new QHBoxLayout();
    lists->setSpacing(10);
    const FilterList all = BuildList(scene, object, WindowTexts::AllBonuses, "AllProperties");
    const FilterList chosen = BuildList(scene, object, WindowTexts::ChosenBonuses,
                                        "FilterProperties", WindowTexts::ChosenBonusesHint);
    // Equal stretch shares the width: 470 less the margins of 28 and the gap of 10 leaves 432,
    // about 216 for each list.
    lists->addWidget(all.mBox, 1);
    lists->addWidget(chosen.mBox, 1);
    column->addLayout(lists, 1);
    column->addWidget(BuildSwitches(scene, object, panel));

    // Makes one row of the list of all bonuses; a click on it passes that row's prefab to
    // AddFilterProperty. The caller owns the returned prefab while the click handler keeps its raw
    // pointer, so the prefab must last as long as its button.
    panel.mLabelTemplate = [&panel](QWidget* root) {
        auto* button = NewButton(root, "FilterLabel");
        InsertBeforeStretch(root, button);
        auto label = std::make_unique<ItemPropertyPrefab>(button, button);
        ItemPropertyPrefab* raw = label.get();
        Clicked(button, [&panel, raw] { panel.AddFilterProperty(raw); });
        return label;
    };
    // Makes one row of the chosen list, under the same ownership rule. It also keeps `scene` for
    // the tooltip, so the scene must still exist whenever a row is made.
    panel.mEntryTemplate = [&scene, &panel](QWidget* root) {
        auto* row = new QWidget(root);
        row->setObjectName("FilterEntry");
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(8, 4, 4, 6);
        rowColumn->setSpacing(2);
        auto* head = new QHBoxLayout();
        head->setSpacing(6);
        auto* name = NewLabel(row, "FilterEntryName", true);
        auto* weightText = NewNumberLabel(row, "FilterEntryWeight");
        auto* remove = NewButton(row, "FilterEntryRemove");
        remove->setText(QStringLiteral("×"));
        remove->setFixedSize(26, 26);
        scene.LocalisedToolTip(remove, WindowTexts::RemoveFromFilterTip);
        head->addWidget(name, 1);
        // Aligned to the top, so the weight and the remove button stay beside the first line when
        // a long name wraps.
        head->addWidget(weightText, 0, Qt::AlignTop);
        head->addWidget(remove, 0, Qt::AlignTop);
        QSlider* slider = NewSlider(row, 0, 10);
        rowColumn->addLayout(head);
        rowColumn->addWidget(slider);
        InsertBeforeStretch(root, row);
        auto entry = std::make_unique<FilterPropertyPrefab>(row, name, slider, weightText);
        FilterPropertyPrefab* raw = entry.get();
        // valueChanged also fires when code moves the slider to a new value, so setting it from
        // the panel comes back through ChangeFilterPropertyImportance too.
        QObject::connect(slider, &QSlider::valueChanged, slider,
                         [&panel, raw](int) { panel.ChangeFilterPropertyImportance(raw); });
        // The button is still emitting its click while OnRemoveButton runs, so the row must not be
        // deleted outright within that call.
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
    // The same place as the starting geometry, so the panel begins in its hidden position; with a
    // `left` of 80 it would open to cover x 80 to 550.
    panel.mHidePos = QPoint(-kWidth, 0);
    panel.mShowPos = QPoint(left, 0);
}
