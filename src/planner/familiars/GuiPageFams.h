#pragma once
// The familiars planner: every familiar as a tile in ranking order on its pact's frame, with its
// lock and veil, and the filter panel beside it (closable, hidden at first). Applying the filter
// ranks the familiars, their war bonuses counting like bonuses, and includes the scoring ones at
// the front; a tap on a tile opens the familiar's detail page. The included familiars add their
// bonuses and war bonuses into the totals and are written as the familiar code on every
// recompute. In market mode the page shows or edits the familiars of one exchange offer.
#include "engine/Singleton.h"
#include "planner/GuiPageRoster.h"
#include "planner/familiars/model/FamsModel.h"

class GuiPageFams : public GuiPageRoster<FamsModel>, public Singleton<GuiPageFams> {
public:
    /// Words-table line of the page's title.
    static constexpr int kTitleText = 74;

    using GuiPageRoster::GuiPageRoster;

    void Init() override;
    QString GetTitleText() override;
    QString GetSaveLoadPrefix() override { return QStringLiteral("SF_"); }
    void OnTileSelected(RosterTile& tile) override;

protected:
    QString TileFrame(const Fam& fam) const override;
    QString EntryPicture(const Fam& fam) const override;
    QString EntryName(const Fam& fam) const override;
    void SaveToOffer(RosterOfferEditor& editor, const QString& code) override;
};
