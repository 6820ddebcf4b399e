/*
 * Builds the widgets of the slot page and connects their signals to the page object.
 * BuildSavesPages registers a toggle with a callback that runs BuildSavesPage, which stacks the
 * heading, the two lines of tabs, a card with the slot rows and the clipboard buttons. Along the
 * way the widgets the page works with later are stored in its fields. The click handlers hold the
 * page and the row helpers as raw pointers, so both must live as long as the widgets can still
 * send signals.
 */
#include "saves/SavesLayout.h"

#include "engine/Settings.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/SavesTexts.h"
#include "saves/model/SaveSlots.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
/// A tab of the slot page: a checkable button, its words entry as caption.
QPushButton* NewTab(SceneBuilder& scene, QWidget* parent, QHBoxLayout* row, int textId,
                    std::function<void()> action) {
    auto* tab = NewButton(parent, "SlotTab");
    tab->setCheckable(true);
    // A negative id leaves the tab without a caption.
    if (textId >= 0) {
        scene.Localised(tab, textId);
    }
    Clicked(tab, std::move(action));
    row->addWidget(tab);
    return tab;
}

/// A row button with its line drawing and caption.
QPushButton* NewRowButton(SceneBuilder& scene, QWidget* parent, const char* objectName,
                          const char* icon, int textId) {
    auto* button = NewButton(parent, objectName);
    button->setIcon(LineIcon(QString::fromLatin1(icon), 20));
    button->setIconSize(QSize(20, 20));
    scene.Localised(button, textId);
    return button;
}

/// The planners' tabs are captioned as their left-panel toggles.
int PlannerCaption(SavedPlanner planner) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a planner is added. The return after the switch is reached only by a value that is
    // none of the enumerators.
    switch (planner) {
    case SavedPlanner::Wardrobe:
        return WindowTexts::Equipment;
    case SavedPlanner::Talents:
        return WindowTexts::Talents;
    case SavedPlanner::Heroes:
        return WindowTexts::Heroes;
    case SavedPlanner::Academy:
        return WindowTexts::Academy;
    case SavedPlanner::Familiars:
        return WindowTexts::Familiars;
    }
    return WindowTexts::Equipment;
}

/// Saving or loading on the first line; which slots (a planner's, or all planners') on the second.
QWidget* BuildTabs(SceneBuilder& scene, QWidget* object, GuiPageSaveAll* page) {
    auto* bar = new QWidget(object);
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    page->mSaveTab =
        NewTab(scene, bar, row, SavesTexts::Save, [page] { page->OnDirectionTab(true); });
    page->mLoadTab =
        NewTab(scene, bar, row, SavesTexts::Load, [page] { page->OnDirectionTab(false); });
    row->addStretch(1);
    column->addLayout(row);

    // The second line gets a widget of its own, not just a layout, so that the page can handle all
    // its tabs as one through mScopeTabs.
    auto* scope = new QWidget(bar);
    auto* scopeRow = new QHBoxLayout(scope);
    scopeRow->setContentsMargins(0, 0, 0, 0);
    scopeRow->setSpacing(0);
    for (const SavedPlannerNames& names : SavedPlanners()) {
        // Copied out so that the click handler captures the value itself and not a reference to
        // the loop's entry.
        const SavedPlanner planner = names.mPlanner;
        // The enum value is the index, so the order of SavedPlanners() sets only the order on
        // screen: Talents has the value 1 and its tab is found at index 1 wherever it is drawn.
        page->mPlannerTabs[static_cast<std::size_t>(planner)] =
            NewTab(scene, scope, scopeRow, PlannerCaption(planner),
                   [page, planner] { page->OnPlannerTab(planner); });
    }
    page->mAllTab =
        NewTab(scene, scope, scopeRow, SavesTexts::AllPlanners, [page] { page->OnScopeTab(true); });
    scopeRow->addStretch(1);
    column->addWidget(scope);
    page->mScopeTabs = scope;
    return bar;
}

// Creates the hidden row for slot `id` under `rows`. Qt's parent owns the widgets, while the
// caller owns the returned helper, which refers to them through QPointers and so reads null once a
// widget is gone.
std::unique_ptr<GuiSaveHelper> BuildRow(SceneBuilder& scene, QWidget* rows, GuiPageSaveAll* page,
                                        int id) {
    auto* object = new QWidget(rows);
    object->setObjectName("SlotRow");
    auto* row = new QHBoxLayout(object);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(10);
    auto* naming = new QVBoxLayout();
    naming->setSpacing(2);
    auto* name = new QLineEdit(object);
    name->setObjectName("SlotName");
    naming->addWidget(name);
    QLabel* savedAt = NewLabel(object, "SlotSavedAt");
    naming->addWidget(savedAt);
    // The stretch factor gives the name column the width that the buttons leave over.
    row->addLayout(naming, 1);
    QPushButton* save = NewRowButton(scene, object, "SlotSave", "save", SavesTexts::Save);
    QPushButton* load = NewRowButton(scene, object, "SlotLoad", "load", SavesTexts::Load);
    auto* rename = NewButton(object, "SlotRename");
    scene.Localised(rename, SavesTexts::Rename);
    auto* remove = NewButton(object, "SlotDelete");
    scene.Localised(remove, SavesTexts::Delete);
    QPushButton* pin = NewRowButton(scene, object, "SlotPin", "pin", SavesTexts::Pin);
    scene.LocalisedToolTip(pin, SavesTexts::PinTip);
    // This order is the order on screen, from left to right. Every row gets all five buttons,
    // whichever list it will show.
    for (QPushButton* button : {save, load, pin, rename, remove}) {
        row->addWidget(button);
    }
    InsertBeforeStretch(rows, object);
    // The order must match the fields of Widgets. The last four are all plain QWidget pointers, so
    // swapping two of them would still compile and would attach the wrong button.
    auto helper = std::make_unique<GuiSaveHelper>(
        id, GuiSaveHelper::Widgets{object, name, savedAt, save, load, rename, remove});
    // Moving the unique_ptr to the caller does not move the helper itself, so this address stays
    // valid in the handlers below for as long as the helper lives.
    GuiSaveHelper* raw = helper.get();
    // The pin button is not part of Widgets, so it is set separately after construction.
    raw->mPinButton = pin;
    Clicked(pin, [page, raw] { page->OnPin(raw); });
    Clicked(save, [page, raw] { page->OnSave(raw); });
    Clicked(load, [page, raw] { page->OnLoad(raw); });
    Clicked(rename, [page, raw] { page->OnRename(raw); });
    Clicked(remove, [page, raw] { page->OnDelete(raw); });
    // Enter in a name field saves, as the row's button does.
    QObject::connect(name, &QLineEdit::returnPressed, name, [page, raw] {
        // The direction is read when Enter is pressed, not when the row is built, because the same
        // row serves both lists. While loading, Enter does nothing.
        if (page->mIsSave) {
            page->OnSave(raw);
        }
    });
    // The row has no slot data yet, so it stays out of sight until it is shown with a row's
    // content.
    object->hide();
    return helper;
}
GuiPage* BuildSavesPage(SceneBuilder& scene) {
    auto* object = scene.NewPage("SavesPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageSaveAll>(object, EnumPage::None));
    // Only the address is kept, so the scene's registry must outlive the page's use of it.
    page->mRegistry = &scene.Registry();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), SavesTexts::SavedBuilds));
    column->addWidget(BuildTabs(scene, object, page));

    auto* card = new QWidget(object);
    card->setObjectName("Stage");
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    auto* nothing = NewLabel(card, "EmptyHint", true);
    nothing->setAlignment(Qt::AlignCenter);
    scene.Localised(nothing, SavesTexts::NothingSaved);
    cardColumn->addWidget(nothing);
    page->mNothingSaved = nothing;
    const ScrollList list =
        NewScrollList(card, "SlotScroll", "SlotRows", QMargins(12, 12, 12, 12), 8);
    cardColumn->addWidget(list.mScroll, 1);
    // Rows are appended in id order, so mHelpers[k] is the row of slot k. All kSlotCount rows are
    // created once here, however many slots are in use.
    for (int id = 0; id < GuiPageSaveAll::kSlotCount; ++id) {
        page->mHelpers.push_back(BuildRow(scene, list.mRows, page, id));
    }
    column->addWidget(card, 1);

    auto* foot = new QHBoxLayout();
    foot->setSpacing(10);
    // The leading stretch takes the spare width and pushes both buttons to the end of the line.
    foot->addStretch(1);
    QPushButton* copyAll =
        NewRowButton(scene, object, "CopyAllButton", "copy", SavesTexts::CopyAll);
    QPushButton* pasteAll =
        NewRowButton(scene, object, "PasteAllButton", "paste", SavesTexts::PasteAll);
    Clicked(copyAll, [page] { page->OnCopyAll(); });
    Clicked(pasteAll, [page] { page->OnPasteAll(); });
    foot->addWidget(copyAll);
    foot->addWidget(pasteAll);
    column->addLayout(foot);
    return page;
}
} // namespace

// The callback captures `scene` by reference, so the scene must still exist whenever the page is
// built.
void BuildSavesPages(SceneBuilder& scene) {
    scene.AddPageButton(SavesTexts::SavedBuildsToggle,
                        scene.Later<GuiPageSaveAll>([&scene] { return BuildSavesPage(scene); }));
}
