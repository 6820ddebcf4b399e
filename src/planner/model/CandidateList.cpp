/*
 * Turns a slot's candidates into the scored, filtered and sorted rows a page shows. The
 * candidates, filter, search text and sort are kept as state, and a change to any of them rebuilds
 * the rows from scratch through Update. Rows hold positions into the candidate list instead of
 * copies, so a row is only meaningful until the next SetCandidates.
 */
#include "planner/model/CandidateList.h"

#include <algorithm>

namespace {
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);

CandidateRow ScoredRow(const Candidate& candidate, int position, const Filter& filter) {
    CandidateRow row;
    row.mCandidate = position;
    FilterScore scored = FilterScore::Of(candidate.mBonuses, filter);
    row.mScore = scored.mScore;
    row.mParts = std::move(scored.mParts);
    row.mIsDonate = candidate.mIsDonate;
    row.mIsLevelLocked = candidate.mIsLevelLocked;
    return row;
}
} // namespace

CandidateList::CandidateList(PropertyNamer propertyName) : mPropertyName(std::move(propertyName)) {}

void CandidateList::SetCandidates(std::vector<Candidate> candidates, const Filter& filter) {
    mCandidates = std::move(candidates);
    mFilter = filter;
    Update();
}

void CandidateList::SetSearch(const QString& text) {
    // Trimming makes a search of blanks alone empty, which keeps every name.
    mSearch = text.trimmed();
    Update();
}

void CandidateList::SetSort(CandidateSort sort) {
    mSort = sort;
    Update();
}

const Candidate& CandidateList::CandidateOf(const CandidateRow& row) const {
    return mCandidates[static_cast<std::size_t>(row.mCandidate)];
}

// Candidate positions and row numbers differ once sorted: with rows showing candidates 1, 0, 2,
// candidate 0 is in row 1.
int CandidateList::RowOf(int candidate) const {
    const auto found =
        std::find_if(mRows.begin(), mRows.end(),
                     [candidate](const CandidateRow& row) { return row.mCandidate == candidate; });
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

bool CandidateList::Matches(const Candidate& candidate) const {
    // Checked before the search, so a matching name cannot bring a hidden donate candidate back.
    if (candidate.mIsDonate && mFilter.mSwitches.mHideDonateItems) {
        return false;
    }
    if (mSearch.isEmpty() || candidate.mName.contains(mSearch, Qt::CaseInsensitive)) {
        return true;
    }
    return std::any_of(candidate.mBonuses.begin(), candidate.mBonuses.end(),
                       [this](const ItemProperty& bonus) {
                           // NONE is tested first so that the namer is never asked to name it.
                           return bonus.mType != kNone &&
                                  mPropertyName(bonus.mType).contains(mSearch, Qt::CaseInsensitive);
                       });
}

void CandidateList::Update() {
    mRows.clear();
    for (std::size_t k = 0; k < mCandidates.size(); ++k) {
        // Positions count skipped candidates too, because CandidateOf indexes the full list with
        // them.
        if (Matches(mCandidates[k])) {
            mRows.push_back(ScoredRow(mCandidates[k], static_cast<int>(k), mFilter));
        }
    }
    const auto byKey = [this](const CandidateRow& a, const CandidateRow& b) {
        switch (mSort.mOrder) {
        case CandidateOrder::Score:
            return a.mScore > b.mScore;
        case CandidateOrder::Property:
            return FirstValueOf(CandidateOf(a).mBonuses, mSort.mProperty) >
                   FirstValueOf(CandidateOf(b).mBonuses, mSort.mProperty);
        case CandidateOrder::Name:
            return CandidateOf(a).mName.localeAwareCompare(CandidateOf(b).mName) < 0;
        }
        // Reached only for an order outside the enum; all rows then count as equal and stay in
        // ranking order.
        return false;
    };
    // Rows were added in ranking order, so a stable sort keeps that order for ties: scores 5, 7, 5
    // give candidates 1, 0, 2.
    std::stable_sort(mRows.begin(), mRows.end(), byKey);
}
