/*
 * Fills the shared roster detail page with what is particular to a familiar. Select passes the
 * familiar to SelectEntry, and the overrides then read it back from mEntry for the name, the
 * filter candidate and the widgets.
 */
#include "planner/familiars/GuiPageFamInfo.h"

#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/familiars/model/Fam.h"

void GuiPageFamInfo::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageFamInfo::Select(Fam* fam, bool isCanEdit, bool isForMarket) {
    SelectEntry(fam, isCanEdit, isForMarket);
}

Fam* GuiPageFamInfo::ShownFam() const {
    // The familiars page is this page's planner, so every entry it shows is a familiar.
    return static_cast<Fam*>(mEntry);
}

QString GuiPageFamInfo::EntryName() const {
    return LocalizeManager::GetFam(mEntry->mId);
}

// Scores by CountedBonuses, not GetParams, so that a counting war bonus takes part in the filter.
Candidate GuiPageFamInfo::CandidateOf(const RosterEntry& entry) const {
    const auto& shown = static_cast<const Fam&>(entry);
    return {LocalizeManager::GetFam(entry.mId), shown.CountedBonuses(), entry.mIsDonate, false};
}

// Needs an entry to be selected: ShownFam is dereferenced at once. The pact also indexes sPacts
// unchecked, so each EnumFamType value a familiar can have needs its text there.
void GuiPageFamInfo::ShowEntry() {
    const Fam& fam = *ShownFam();
    LocalizeManager::FixArabic(mName, EntryName());
    if (mPact) {
        // The same text in every language: it stands where the reading starts, also in Arabic.
        mPact->setText(Fam::sPacts[static_cast<std::size_t>(fam.mType)]);
        // Without AlignAbsolute Qt would mirror the side once more in a right-to-left label, and
        // AlignRight would end up on the left.
        mPact->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                            (mPact->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    }
    QStringList skills;
    for (EnumFamProperty skill : fam.mFamProps) {
        skills << LocalizeManager::GetFamProperty(static_cast<int>(skill));
    }
    // The skill alone decides here, unlike in Fam::WarBonus: a war skill whose bonus has the
    // property NONE is still passed on, so its name is not lost.
    if (fam.mWarFamParam == EnumFamProperty::None) {
        mBonuses->Show(fam.GetParams(), skills, nullptr);
    } else {
        const GuiBonusList::WarLine war{
            LocalizeManager::GetFamProperty(static_cast<int>(fam.mWarFamParam)), fam.mWarParam,
            mWarParamColor};
        mBonuses->Show(fam.GetParams(), skills, &war);
    }
    pictures::SetFrame(mSlot, pictures::PactFrame(static_cast<int>(fam.mType)));
    pictures::ShowPicture(mItemSlot, pictures::FamPicture(fam.mId));
}
