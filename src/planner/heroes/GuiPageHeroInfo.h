#pragma once
// The detail page of one hero: its name, main ability and attack type, its bonus lines at its
// quality with their filter contributions, its quality, lock and inclusion, and browsing to the
// heroes before and after it in ranking order (GuiPageRosterInfo). Changing the quality works on
// a locked hero too.
#include "engine/Singleton.h"
#include "planner/GuiPageRosterInfo.h"

class Hero;

class GuiPageHeroInfo : public GuiPageRosterInfo, public Singleton<GuiPageHeroInfo> {
public:
    /// Words-table lines of the main abilities (EnumHeroAbilityType) and attack types
    /// (EnumHeroAttackType).
    static constexpr int kAbilityTexts[] = {165, 166, 167};
    static constexpr int kAttackTexts[] = {168, 169};

    using GuiPageRosterInfo::GuiPageRosterInfo;

    void Init() override;
    /// Shows `hero` over the heroes page; the quality toggles only with editing.
    void Select(Hero* hero, bool isCanEdit, bool isForMarket);
    using GuiPage::Select;
    void OnQuality(const QualityHelper& _helper) override;

    Hero* ShownHero() const;

    /// The main ability and attack type line.
    QPointer<QLabel> mAbilityLine;

protected:
    QString EntryName() const override;
    Candidate CandidateOf(const RosterEntry& entry) const override;
    void ShowEntry() override;
};
