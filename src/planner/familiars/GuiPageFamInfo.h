#pragma once
// The detail page of one familiar: its name and pact, its bonus lines with their filter
// contributions, its skills by name and its war skill in a colour of its own with the war bonus
// and its contribution, its lock and inclusion, and browsing to the familiars before and after it
// in ranking order (GuiPageRosterInfo).
#include "engine/Singleton.h"
#include "planner/GuiPageRosterInfo.h"

#include <QColor>

class Fam;

class GuiPageFamInfo : public GuiPageRosterInfo, public Singleton<GuiPageFamInfo> {
public:
    using GuiPageRosterInfo::GuiPageRosterInfo;

    void Init() override;
    /// Shows `fam` over the familiars page.
    void Select(Fam* fam, bool isCanEdit, bool isForMarket);
    using GuiPage::Select;

    Fam* ShownFam() const;

    /// The pact line under the name.
    QPointer<QLabel> mPact;
    /// The colour of the war skill's name; set by the scene.
    QColor mWarParamColor;

protected:
    QString EntryName() const override;
    Candidate CandidateOf(const RosterEntry& entry) const override;
    void ShowEntry() override;
};
