#pragma once
// One familiar: its pact, its bonuses, its skills (named on its detail page) and its war skill
// with the war bonus it gives, and the planner's state (RosterEntry). Familiars have no quality.
// The war bonus counts like a bonus: it adds into the totals and scores by the filter, but only
// while the familiar has a war skill and the bonus has a property. Made from the content at
// start-up and owned by the familiars model; its id names it in familiar codes and is its line
// of the familiar names table.
//
// Its chunk of the familiar code is the id, "@", the lock flag: 1A@1.
#include "planner/model/EnumFamProperty.h"
#include "planner/model/EnumFamType.h"
#include "planner/model/ItemProperty.h"
#include "planner/model/Roster.h"

#include <array>
#include <vector>

class Fam : public RosterEntry {
public:
    /// The pacts' display texts by EnumFamType, the same in every language.
    static inline const std::array<QString, FamTypeCount> sPacts = {
        QStringLiteral("Pact 1A"), QStringLiteral("Pact 1B"), QStringLiteral("Pact 2A"),
        QStringLiteral("Pact 2B"), QStringLiteral("Pact 3"),  QStringLiteral("Pact 4"),
        QStringLiteral("Donate")};

    /// The bonuses.
    const ItemProperties& GetParams() const { return mParams; }
    /// The first bonus of property `id`; without one, the war bonus when it has that property.
    float GetProperty(int id) const override;
    /// The war bonus that counts: none without a war skill or when its property is NONE.
    const ItemProperty* WarBonus() const;
    /// The bonuses followed by the war bonus that counts: what the familiar is scored by.
    ItemProperties CountedBonuses() const;

    /// Outside market mode, a chunk's lock.
    void ApplyChunk(const code_fields::Parts& parts, CodeMode mode);
    void AppendChunk(QString& code) const;
    /// The bonuses and the war bonus, NONE entries left out.
    void AddBonuses(Totals& totals) const;

    EnumFamType mType = EnumFamType::Pact1A;
    ItemProperties mParams;
    /// The skills, listed by name on the detail page.
    std::vector<EnumFamProperty> mFamProps;
    ItemProperty mWarParam;
    EnumFamProperty mWarFamParam = EnumFamProperty::None;
};
