/*
 * Shows the lineups from the settings store as rows, rebuilt from scratch whenever the page opens
 * or a lineup is deleted. The store is the only source, so a change there needs a Fill to be seen.
 */
#include "arena/GuiPageOwnLineups.h"

#include "arena/ArenaTexts.h"
#include "arena/GuiPageHeroSelection.h"
#include "arena/model/OwnLineups.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "localisation/LocalizeManager.h"

#include <QLayout>

void GuiPageOwnLineups::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageOwnLineups::GetTitleText() {
    return LocalizeManager::GetText(ArenaTexts::MyLineupsTitle);
}

void GuiPageOwnLineups::Select(GuiPage* _prevPage) {
    Fill();
    GuiPage::Select(_prevPage);
}

void GuiPageOwnLineups::Fill() {
    if (!mRows || !mNewRow) {
        return;
    }
    // findChildren returns its own list, so deleting rows while walking it is sound. Only direct
    // children with the row name go; other widgets under mRows stay.
    for (QWidget* row : mRows->findChildren<QWidget*>(QStringLiteral("OwnLineupRow"),
                                                      Qt::FindDirectChildrenOnly)) {
        delete row;
    }
    const auto lineups = OwnLineups::All();
    for (const auto& [enemy, own] : lineups) {
        // The button's action copies the enemy mask, as it runs long after `lineups` is gone.
        mNewRow(mHeroSelection->HeroesIn(enemy), mHeroSelection->HeroesIn(own),
                [this, enemy = enemy] { OnDelete(enemy); });
    }
    engine::SetShown(mNothingSaved, lineups.empty());
}

void GuiPageOwnLineups::OnDelete(qint64 enemy) {
    GuiPageOkCancel::Need()->Confirm(
        this, ArenaTexts::DeleteLineupQuestion,
        [this, enemy] {
            OwnLineups::Forget(enemy);
            Fill();
        },
        ArenaTexts::DeleteLineup, nullptr, GuiPageOkCancel::kCancelText);
}
