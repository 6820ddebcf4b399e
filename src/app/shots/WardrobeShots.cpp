/*
 * Adds the wardrobe's states to the shot list as lambdas that drive the live pages through their
 * own handlers. The order matters: the filter set first dresses the character, the item page is
 * opened from the wardrobe and the jewel page from the item page, and later states close what
 * earlier ones opened. A state put in between has to leave the pages as the next one expects them.
 * Pages are looked up when a lambda runs, not when it is added.
 */
#include "app/shots/WardrobeShots.h"

#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "gui/widgets/LayoutWidgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageDetail.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/ItemType.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

void AddWardrobeShots(ShotList& shots) {
    const auto filter = [] { return GuiFilterPanel::Instance; };
    const auto wardrobe = [] { return GuiPageWardrobe::Instance; };
    const auto itemPage = [] { return GuiPageItemInfo::Need(); };
    const auto window = [] { return GuiWindow::Instance; };
    shots.push_back({QStringLiteral("wardrobe_filter"), [filter] {
                         filter()->Show(false);
                         for (int property : {12, 27, 9}) {
                             filter()->AddFilterProperty(filter()->LabelOf(property));
                         }
                     }});
    shots.push_back(
        {QStringLiteral("wardrobe_dressed_filter"), [wardrobe] { wardrobe()->ApplyFilter(); }});
    shots.push_back({QStringLiteral("wardrobe_dressed"), [filter] { filter()->Hide(false); }});
    // The pointer over the main hand's slot: the slot lights up and names its item.
    const auto hovered = [wardrobe](bool under) {
        QWidget* slot = wardrobe()->mSlotViews[3].mSlot;
        // No real pointer moves during the run, so the attribute is set by hand. Setting it does
        // not repaint the slot, hence the update() after it.
        slot->setAttribute(Qt::WA_UnderMouse, under);
        slot->update();
    };
    shots.push_back({QStringLiteral("wardrobe_hover"), [hovered] { hovered(true); }});
    shots.push_back({QStringLiteral("item_info"), [wardrobe, hovered] {
                         // Takes the hover back, or the slot would stay lit when the wardrobe is
                         // shown again.
                         hovered(false);
                         wardrobe()->OnItemTypeSelected(wardrobe()->mItemTypes[3]);
                     }});
    // The candidate list searched by a bonus's name and sorted by name, then a weaker candidate
    // highlighted: the totals show what taking it would change.
    shots.push_back({QStringLiteral("item_info_candidates_search"), [itemPage] {
                         GuiCandidateList& list = *itemPage()->mCandidates;
                         // The name is looked up when the shot runs, so the search text is in the
                         // language loaded then. Property 27 is also one of the three that
                         // wardrobe_filter added.
                         list.Search(LocalizeManager::GetItemProperty(27));
                         list.SortBy(1);
                     }});
    shots.push_back({QStringLiteral("item_info_candidate_preview"), [itemPage] {
                         GuiCandidateList& list = *itemPage()->mCandidates;
                         // The search and the order of the shot before are undone first, so the
                         // highlight is picked from the full list.
                         list.Search(QString());
                         list.SortBy(0);
                         list.Highlight(2);
                     }});
    shots.push_back({QStringLiteral("jewel_info"),
                     [itemPage] { itemPage()->OnJewel(&itemPage()->mJewelSlots[0]); }});
    shots.push_back({QStringLiteral("jewel_info_candidate_preview"),
                     [] { GuiPageJewelInfo::Need()->mCandidates->Highlight(3); }});
    shots.push_back({QStringLiteral("item_info_empty"), [wardrobe, itemPage, window] {
                         // One close for the jewel page and one for the item page, which
                         // jewel_info and item_info left open.
                         window()->OnClose();
                         window()->OnClose();
                         wardrobe()->OnItemTypeSelected(wardrobe()->mItemTypes[4]);
                         // The empty item page is reached by stepping back from the page just
                         // opened, not opened directly.
                         itemPage()->OnPrev();
                     }});
    shots.push_back({QStringLiteral("jewel_info_empty"),
                     [itemPage] { itemPage()->OnJewel(&itemPage()->mJewelSlots[0]); }});
    shots.push_back({QStringLiteral("wardrobe_help"), [wardrobe, window] {
                         // Again two pages are open, this time from jewel_info_empty and
                         // item_info_empty; both go before the help is asked for on the wardrobe.
                         window()->OnClose();
                         window()->OnClose();
                         wardrobe()->ApplyFilter();
                         window()->OnHelp();
                     }});
}
