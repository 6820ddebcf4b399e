#pragma once
// The candidates of one slot of a detail page (the items of a wardrobe slot, the jewels, the
// heroes, the familiars) as the page's list shows them: searched by name or by the name of one of
// their bonuses, sorted by filter score, by one property's value or by name, each with its score
// and the bonuses that make it up. Donate and level-locked candidates stay in the list, marked;
// only the filter's donate switch takes donate candidates out. A plain model: the page gives the
// candidates in its ranking order and names the properties; a row refers back by that position.
#include "planner/model/Filter.h"
#include "planner/model/FilterScore.h"
#include "planner/model/ItemProperty.h"

#include <QString>
#include <functional>
#include <vector>

struct Candidate {
    /// The name in the loaded language.
    QString mName;
    /// The bonuses it would bring, at the quality it would be taken at.
    ItemProperties mBonuses;
    bool mIsDonate = false;
    /// It needs a higher player level than the player has.
    bool mIsLevelLocked = false;
};

enum class CandidateOrder { Score, Property, Name };

struct CandidateSort {
    CandidateOrder mOrder = CandidateOrder::Score;
    /// The property whose value sorts, for CandidateOrder::Property.
    int mProperty = static_cast<int>(EnumItemProperty::NONE);
};

struct CandidateRow {
    /// The candidate's position in the list the page gave.
    int mCandidate = -1;
    float mScore = 0.0f;
    /// What makes the score (FilterScore's parts): they add up to it.
    std::vector<ScorePart> mParts;
    bool mIsDonate = false;
    bool mIsLevelLocked = false;
};

class CandidateList {
public:
    /// A property's display name, which the search also matches.
    using PropertyNamer = std::function<QString(int property)>;

    explicit CandidateList(PropertyNamer propertyName);

    /// The candidates of the slot in ranking order, scored by `filter`.
    void SetCandidates(std::vector<Candidate> candidates, const Filter& filter);
    /// Keeps the candidates whose name, or a bonus's property name, holds `text` (any case; an
    /// empty text keeps every one).
    void SetSearch(const QString& text);
    void SetSort(CandidateSort sort);

    /// The candidates shown, in the chosen order; equal keys keep the ranking order.
    const std::vector<CandidateRow>& Rows() const { return mRows; }
    const Candidate& CandidateOf(const CandidateRow& row) const;
    /// The row showing candidate `candidate`; -1 when it is not shown.
    int RowOf(int candidate) const;

private:
    void Update();
    bool Matches(const Candidate& candidate) const;

    PropertyNamer mPropertyName;
    std::vector<Candidate> mCandidates;
    Filter mFilter;
    QString mSearch;
    CandidateSort mSort;
    std::vector<CandidateRow> mRows;
};
