/*
 * Appends the arena's review shots: entering an enemy lineup, choosing a hero, the counters found
 * and the player's own lineups. The steps go through the page objects' own handlers and run in
 * list order, the enemy lineup growing from three heroes to five over the first three. Counter
 * teams are passed in directly instead of being requested. Each step ends with SettleFrame.
 */
#include "app/shots/ArenaShots.h"

#include "arena/GuiPageColliseum.h"
#include "arena/GuiPageHeroSelection.h"
#include "arena/GuiPageOwnLineups.h"
#include "arena/model/OwnLineups.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "gui/widgets/LayoutWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

void AddArenaShots(ShotList& shots) {
    const auto arena = [] { return GuiPageColliseum::Need(); };
    const auto window = [] { return GuiWindow::Instance; };
    // The heroes 0 to 4, picked one by one as a player would.
    const auto pick = [](int slot, int hero) {
        // OnSelect has to come first: OnHeroSelected is given a hero but no slot. Both numbers are
        // used as indexes without a range check.
        GuiPageColliseum::Need()->mEnemyHeroes[static_cast<std::size_t>(slot)]->OnSelect();
        GuiPageHeroSelection* selection = GuiPageHeroSelection::Need();
        selection->OnHeroSelected(*selection->GetHeroes()[static_cast<std::size_t>(hero)]);
    };
    shots.push_back({QStringLiteral("arena_enemy"), [arena, window, pick] {
                         window()->SelectPageCommon();
                         arena()->SelectFromGui(window()->mCurPage);
                         for (int slot = 0; slot < 3; ++slot) {
                             pick(slot, slot);
                         }
                         SettleFrame();
                     }});
    shots.push_back({QStringLiteral("arena_hero_selection"), [arena] {
                         // Slot 3 is left waiting for its hero; the next shot supplies it.
                         arena()->mEnemyHeroes[3]->OnSelect();
                         SettleFrame();
                     }});
    shots.push_back({QStringLiteral("arena_counters"), [arena, pick] {
                         GuiPageHeroSelection* selection = GuiPageHeroSelection::Need();
                         // Calls OnHeroSelected without pick, because the previous shot has
                         // already selected slot 3. Slot 4 then goes through the whole of pick.
                         selection->OnHeroSelected(*selection->GetHeroes()[3]);
                         pick(4, 4);
                         const qint64 enemy = arena()->mEnemySelectedFlag;
                         qint64 counter = 0;
                         for (int hero = 5; hero < 10; ++hero) {
                             // Gathers heroes 5 to 9 in one mask, one bit pattern OR-ed in per
                             // hero.
                             counter |= HeroMask(hero);
                         }
                         // Both teams answer the enemy just entered. Shifting by 5 turns heroes 5
                         // to 9 into 10 to 14, which holds only as long as HeroMask gives
                         // neighbouring heroes neighbouring bits. The second team leaves mDislikes
                         // at its default.
                         arena()->OnTeamsLoaded(
                             enemy,
                             {{.mEnemy = enemy, .mTeam = counter, .mLikes = 90, .mDislikes = 10},
                              {.mEnemy = enemy, .mTeam = counter << 5, .mLikes = 3}});
                         SettleFrame();
                     }});
    shots.push_back({QStringLiteral("arena_entry"), [arena] {
                         arena()->OnOtherShow();
                         SettleFrame();
                     }});
    // The player's own saved lineups: two enemies answered.
    shots.push_back({QStringLiteral("arena_own_lineups"), [arena] {
                         qint64 enemy = 0;
                         qint64 own = 0;
                         for (int hero = 0; hero < 5; ++hero) {
                             enemy |= HeroMask(hero);
                             own |= HeroMask(hero + 10);
                         }
                         OwnLineups::Store(enemy, own);
                         // The first pair sets heroes 10 to 14 against 0 to 4; shifted by 5, the
                         // second sets 15 to 19 against 5 to 9. Both are stored before the page is
                         // selected, so that it can list them.
                         OwnLineups::Store(enemy << 5, own << 5);
                         GuiPageOwnLineups::Need()->Select(arena());
                         SettleFrame();
                     }});
}
