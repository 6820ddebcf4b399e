/*
 * Fills save slots with samples and walks the slot page through its save and load lists. The
 * samples go through SaveSlots objects made on the application's settings, before the page is
 * opened on them. Later rows switch tabs on the page the earlier ones opened, so their order
 * matters. The rows repeat for each language and write the same slot numbers again, so the samples
 * do not pile up.
 */
#include "app/shots/SavesShots.h"

#include "engine/Settings.h"
#include "gui/GuiWindow.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/PlannerCodes.h"
#include "saves/model/SaveSlots.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

void AddSavesShots(ShotList& shots) {
    const auto page = [] { return GuiPageSaveAll::Need(); };
    const auto home = [] { return GuiWindow::Instance->mHomePage; };
    shots.push_back({QStringLiteral("saves_save_list"), [page, home] {
                         GuiWindow::Instance->SelectPageCommon();
                         SaveSlots saved(engine::Settings::Instance(), GuiPageSaveAll::kSlotCount);
                         const QString code = home()->mCodeString;
                         // Both samples hold the home page's current code; only slot and name
                         // differ.
                         saved.Save(QStringLiteral("SW_"), 0, QStringLiteral("1. Infantry attack"),
                                    code);
                         saved.Save(QStringLiteral("SW_"), 1,
                                    QStringLiteral("2. Gathering, for the long marches"), code);
                         page()->SelectForSave(home());
                     }});
    shots.push_back({QStringLiteral("saves_load_list"), [page] { page()->OnDirectionTab(false); }});
    // A save from the list: the notice at the foot of the planner, which nothing has to close.
    shots.push_back({QStringLiteral("saves_saved_notice"), [page] {
                         // The row before left the page on its load tab, so it is switched back
                         // before saving.
                         page()->OnDirectionTab(true);
                         page()->OnSave(page()->mHelpers[0].get());
                     }});
    shots.push_back({QStringLiteral("saves_load_all"), [page] {
                         SaveSlots saved(engine::Settings::Instance(), GuiPageSaveAll::kSlotCount);
                         // A bundle takes the codes of the whole registry, where the samples above
                         // hold one page's code.
                         saved.SaveBundle(0, QStringLiteral("1. Whole build, siege"),
                                          PlannerCodes::CurrentAll(*page()->mRegistry));
                         page()->SelectForLoad(GuiWindow::Instance->mCurPage);
                         // SelectForLoad comes first; the tab then switches the open page to whole
                         // builds.
                         page()->OnScopeTab(true);
                     }});
    shots.push_back({QStringLiteral("saves_load_all_empty"), [page] {
                         // Leaves the list first, so that the current page passed on below is the
                         // one behind it.
                         page()->SelectPrevPage();
                         // Removes the bundle the row before stored in slot 0, so the list is
                         // shown without it.
                         engine::Settings::Instance().DeleteKey(QStringLiteral("Save_0"));
                         page()->SelectForLoadAll(GuiWindow::Instance->mCurPage);
                     }});
}
