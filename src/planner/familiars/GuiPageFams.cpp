/*
 * Supplies the familiar's side of the generic roster page: title, tile frame, picture, name and
 * the target of a saved offer code. A tapped tile leads to the detail page, which takes over this
 * page's edit and market modes.
 */
#include "planner/familiars/GuiPageFams.h"

#include "planner/Pictures.h"
#include "planner/familiars/GuiPageFamInfo.h"

void GuiPageFams::Init() {
    Register(this);
    GuiPageRoster::Init();
}

QString GuiPageFams::GetTitleText() {
    return LocalizeManager::GetText(kTitleText);
}

void GuiPageFams::OnTileSelected(RosterTile& tile) {
    // The cast relies on this page's tiles holding entries of its FamsModel, which are all Fam.
    GuiPageFamInfo::Need()->Select(static_cast<Fam*>(tile.mEntry), mIsCanEdit, mIsForMarket);
}

QString GuiPageFams::TileFrame(const Fam& fam) const {
    return pictures::PactFrame(static_cast<int>(fam.mType));
}

QString GuiPageFams::EntryPicture(const Fam& fam) const {
    return pictures::FamPicture(fam.mId);
}

QString GuiPageFams::EntryName(const Fam& fam) const {
    return LocalizeManager::GetFam(fam.mId);
}

void GuiPageFams::SaveToOffer(RosterOfferEditor& editor, const QString& code) {
    editor.SelectFromFams(code);
}
