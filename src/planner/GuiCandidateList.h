#pragma once
// The candidate list of a detail page: a search field, the order to sort by (filter score, name,
// or one property of the filter list) and a row per candidate of the slot with its score and the
// bonuses that make it up. The player types to search, moves with the arrows and takes the
// highlighted row with Enter, a double click or the take button; highlighting a row is reported
// too, so that a page can preview it. The widgets belong to the page's scene object (made by
// NewCandidateList); the list model (CandidateList) does the searching and sorting.
#include "planner/model/CandidateList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

class GuiCandidateList : public QObject {
public:
    struct Parts {
        QLineEdit* mSearch;
        QComboBox* mSort;
        QTreeWidget* mRows;
        QPushButton* mTake;
    };
    explicit GuiCandidateList(const Parts& parts);

    /// Shows `candidates` (the slot's, in ranking order) under the filter panel's filter, with
    /// candidate `current` highlighted (none for -1); the search and the order stay, and nothing
    /// is reported.
    void Show(std::vector<Candidate> candidates, int current);

    /// What the widgets call: the search text, the order (its index in the sort box), the row
    /// highlighted (its index in the rows shown), taking the highlighted row.
    void Search(const QString& text);
    void SortBy(int option);
    void Highlight(int row);
    void Take();

    const CandidateList& Model() const { return mModel; }
    /// The candidate of the highlighted row; -1 when none is.
    int Highlighted() const;

    /// The player highlighted candidate `candidate` (a position in the candidates shown).
    std::function<void(int candidate)> mOnHighlighted;
    /// The player took candidate `candidate`.
    std::function<void(int candidate)> mOnTaken;

protected:
    /// The arrows and Enter in the search field move and take; typing in the rows searches.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSortOptions();
    void ShowRows(int highlighted);

    QPointer<QLineEdit> mSearch;
    QPointer<QComboBox> mSort;
    QPointer<QTreeWidget> mRows;
    QPointer<QPushButton> mTake;
    CandidateList mModel;
    Filter mFilter;
    /// The sort box's orders, index = option.
    std::vector<CandidateSort> mSortOptions;
};
