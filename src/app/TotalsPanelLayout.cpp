/*
 * Builds the widgets that compare builds in the totals panel: a bar with the pin controls and
 * headings, and single rows with a name beside its numbers. Nothing is calculated here: clicks go
 * straight to the controller, and the widgets that change later are handed out through the
 * controller's comparison parts or the returned row object. Qt parents own the widgets, so those
 * pointers last only as long as the panel does.
 */
#include "app/TotalsPanelLayout.h"

#include "controller/Korvana.h"
#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/PlannerTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A negative `tipId` means no tooltip, as for the unpin button, which passes -1; 0 still counts as
// a text id.
QPushButton* NewBarButton(SceneBuilder& scene, QWidget* parent, int textId, int tipId,
                          std::function<void()> action) {
    auto* button = NewButton(parent, "TotalsBarButton");
    scene.Localised(button, textId);
    if (tipId >= 0) {
        scene.LocalisedToolTip(button, tipId);
    }
    Clicked(button, std::move(action));
    return button;
}
} // namespace

// The bar only becomes a child of `panel` here; placing it in a layout is left to the caller. Its
// handlers keep a reference to `korvana`, which must still exist whenever a button can be clicked.
QWidget* BuildComparisonBar(SceneBuilder& scene, QWidget* panel, Korvana& korvana) {
    auto* bar = new QWidget(panel);
    bar->setObjectName("ComparisonBar");
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(6);

    auto* pinButtons = new QWidget(bar);
    auto* pinRow = new QVBoxLayout(pinButtons);
    pinRow->setContentsMargins(0, 0, 0, 0);
    pinRow->setSpacing(6);
    pinRow->addWidget(NewBarButton(scene, pinButtons, PlannerTexts::PinBuild,
                                   PlannerTexts::PinBuildTip,
                                   [&korvana] { korvana.OnPinBuild(); }));
    pinRow->addWidget(NewBarButton(scene, pinButtons, PlannerTexts::PinCopiedBuild,
                                   PlannerTexts::PinCopiedBuildTip,
                                   [&korvana] { korvana.OnPinCopiedBuild(); }));
    column->addWidget(pinButtons);

    auto* pinned = new QWidget(bar);
    auto* pinnedRow = new QHBoxLayout(pinned);
    pinnedRow->setContentsMargins(0, 0, 0, 0);
    pinnedRow->setSpacing(6);
    auto* onlyDifferences = new QCheckBox(pinned);
    onlyDifferences->setObjectName("FilterSwitch");
    scene.Localised(onlyDifferences, PlannerTexts::OnlyDifferences);
    Toggled(onlyDifferences, [&korvana, onlyDifferences] {
        korvana.Pinned().SetOnlyDifferences(onlyDifferences->isChecked());
    });
    pinnedRow->addWidget(onlyDifferences, 1);
    pinnedRow->addWidget(NewBarButton(scene, pinned, PlannerTexts::Unpin, -1,
                                      [&korvana] { korvana.Pinned().Unpin(); }));
    column->addWidget(pinned);

    auto* headings = new QHBoxLayout();
    headings->setContentsMargins(6, 0, 6, 0);
    auto* preview = NewLabel(bar, "PreviewHeading", true);
    headings->addWidget(preview, 1);
    auto* pinnedHeading = NewLabel(bar, "PinnedHeading");
    scene.Localised(pinnedHeading, PlannerTexts::Pinned);
    pinnedHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headings->addWidget(pinnedHeading, 0, Qt::AlignRight);
    column->addLayout(headings);

    // The braces fill the parts by position, so this order has to match the order of the fields.
    korvana.mComparisonParts = {preview, pinnedHeading, pinButtons, pinned, onlyDifferences};
    // The bar starts as with nothing pinned: the two pin buttons show, while both headings and the
    // row with the switch and the unpin button stay hidden.
    preview->hide();
    pinnedHeading->hide();
    pinned->hide();
    return bar;
}

// The row widget belongs to `root`; the caller owns only the returned object, which is given the
// four labels.
std::unique_ptr<ItemPropertyValuePrefab> NewTotalsRow(QWidget* root) {
    auto* row = new QWidget(root);
    row->setObjectName("TotalsRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 3, 6, 3);
    // Long names (Russian, German) take a second line rather than being cut.
    auto* label = NewLabel(row, "TotalsName", true);
    auto* value = NewNumberLabel(row, "TotalsValue");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* change = NewNumberLabel(row, "TotalsChange");
    change->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pinned = NewNumberLabel(row, "TotalsPinned");
    pinned->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The change and the pinned value stand under the value: beside it, long names (German) and
    // long numbers would not fit the panel.
    auto* numbers = new QVBoxLayout();
    numbers->setContentsMargins(0, 0, 0, 0);
    numbers->setSpacing(0);
    numbers->addWidget(value);
    numbers->addWidget(change);
    numbers->addWidget(pinned);
    // Only the name has a stretch factor, so it takes the width the numbers leave and wraps within
    // it.
    layout->addWidget(label, 1);
    layout->addLayout(numbers);
    InsertBeforeStretch(root, row);
    return std::make_unique<ItemPropertyValuePrefab>(label, value, change, pinned);
}
