/*
 * Keeps a search field, a sort box, a tree of rows and a take button in step with the list model.
 * Each change follows one path: note the highlighted candidate, change the model, then rebuild the
 * rows with ShowRows and highlight that candidate again if it still has a row. Rows are counted as
 * shown while candidates are counted by their position in the list given to Show, and Highlighted
 * and the model's RowOf convert between the two. Signals are blocked wherever code rather than the
 * player moves a widget, so the callbacks report the player's actions only once.
 */
#include "planner/GuiCandidateList.h"

#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"
#include "planner/BonusLine.h"
#include "planner/GuiFilterPanel.h"
#include "planner/PlannerTexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {
constexpr int kNameColumn = 0;
constexpr int kScoreColumn = 1;
constexpr int kBonusColumn = 2;
// Marked candidates stay readable but stand back from those the player can take as they are.
const QColor kMarkedColour(0xc9, 0xa2, 0x4d);

// Both marks can apply to one candidate; the donate mark then comes before the level mark.
QString RowName(const Candidate& candidate, const CandidateRow& row) {
    QString name = candidate.mName;
    for (const auto& [marked, text] :
         {std::pair{row.mIsDonate, PlannerTexts::DonateMark},
          std::pair{row.mIsLevelLocked, PlannerTexts::AboveLevelMark}}) {
        if (marked) {
            name = LocalizeManager::Compose(
                {name, QStringLiteral(" · "), LocalizeManager::GetText(text)});
        }
    }
    return name;
}

QString RowParts(const CandidateRow& row) {
    QStringList parts;
    for (const ScorePart& part : row.mParts) {
        // The bonus line's texts with this entry's weight: an army-wide bonus counts once per
        // entry it covers.
        const BonusLine line = BonusLine::Make(part.mBonus, {part});
        parts << LocalizeManager::Compose(
            {line.mName, line.mValue, QStringLiteral(" "), line.mContribution});
    }
    return parts.join(QStringLiteral(" · "));
}

// The property counts only when sorting by property, so two score orders match whatever property
// they carry.
bool SameSort(const CandidateSort& a, const CandidateSort& b) {
    return a.mOrder == b.mOrder &&
           (a.mOrder != CandidateOrder::Property || a.mProperty == b.mProperty);
}
} // namespace

GuiCandidateList::GuiCandidateList(const Parts& parts)
    : mSearch(parts.mSearch), mSort(parts.mSort), mRows(parts.mRows), mTake(parts.mTake),
      mModel(&LocalizeManager::GetItemProperty) {
    connect(mSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Search(text); });
    connect(mSort, &QComboBox::currentIndexChanged, this, [this](int option) { SortBy(option); });
    connect(mRows, &QTreeWidget::currentItemChanged, this,
            [this] { Highlight(mRows->indexOfTopLevelItem(mRows->currentItem())); });
    connect(mRows, &QTreeWidget::itemActivated, this, [this] { Take(); });
    connect(mTake, &QPushButton::clicked, this, [this] { Take(); });
    // The filter sees keys before the two widgets do, which lets eventFilter redirect or swallow
    // them.
    mSearch->installEventFilter(this);
    mRows->installEventFilter(this);
}

void GuiCandidateList::Show(std::vector<Candidate> candidates, int current) {
    // The filter is read first because both the sort options and the candidates' scores are built
    // from it.
    mFilter = GuiFilterPanel::CurrentFilter();
    mSearch->setPlaceholderText(LocalizeManager::GetText(PlannerTexts::CandidateSearch));
    mRows->setHeaderLabels({LocalizeManager::GetText(PlannerTexts::CandidateColumn),
                            LocalizeManager::GetText(PlannerTexts::ScoreColumn),
                            LocalizeManager::GetText(PlannerTexts::BonusesColumn)});
    ShowSortOptions();
    mModel.SetCandidates(std::move(candidates), mFilter);
    ShowRows(current);
}

// Rebuilds the options from the filter's entries but keeps the chosen order by meaning, not by
// index. With options score, name, A, B and B chosen (index 3), a filter now listing B before A
// puts B at index 2, and that is selected. If the chosen property has left the filter, option 0,
// the score, takes over. The old choice must be read before mSortOptions is replaced.
void GuiCandidateList::ShowSortOptions() {
    const CandidateSort chosen =
        mSort->currentIndex() >= 0 &&
                static_cast<std::size_t>(mSort->currentIndex()) < mSortOptions.size()
            ? mSortOptions[static_cast<std::size_t>(mSort->currentIndex())]
            : CandidateSort{};
    mSortOptions = {{CandidateOrder::Score}, {CandidateOrder::Name}};
    QStringList names{LocalizeManager::GetText(PlannerTexts::FilterScore),
                      LocalizeManager::GetText(PlannerTexts::NameOrder)};
    for (const FilterEntry& entry : mFilter.mEntries) {
        mSortOptions.push_back({CandidateOrder::Property, entry.mType});
        names << LocalizeManager::GetItemProperty(entry.mType);
    }
    // Clearing and refilling the box changes its index, which would otherwise run SortBy and
    // rebuild the rows halfway through Show.
    const QSignalBlocker blocker(mSort);
    mSort->clear();
    mSort->addItems(names);
    int option = 0;
    for (std::size_t k = 0; k < mSortOptions.size(); ++k) {
        if (SameSort(mSortOptions[k], chosen)) {
            option = static_cast<int>(k);
        }
    }
    mSort->setCurrentIndex(option);
    mModel.SetSort(mSortOptions[static_cast<std::size_t>(option)]);
}

void GuiCandidateList::ShowRows(int highlighted) {
    // Without the blocker, clearing the tree and setting its current item would reach Highlight
    // and report a choice the player did not make.
    const QSignalBlocker blocker(mRows);
    mRows->clear();
    for (const CandidateRow& row : mModel.Rows()) {
        auto* item = new QTreeWidgetItem(mRows);
        item->setText(kNameColumn, RowName(mModel.CandidateOf(row), row));
        item->setText(kScoreColumn, engine::FormatGrouped(row.mScore, 2));
        item->setText(kBonusColumn, RowParts(row));
        item->setToolTip(kBonusColumn, item->text(kBonusColumn));
        if (row.mIsDonate || row.mIsLevelLocked) {
            item->setForeground(kNameColumn, kMarkedColour);
        }
    }
    // The highlighted candidate may have been searched away; no row is then current and the take
    // button is disabled.
    const int row = mModel.RowOf(highlighted);
    if (row >= 0) {
        mRows->setCurrentItem(mRows->topLevelItem(row));
        mRows->scrollToItem(mRows->currentItem());
    }
    mTake->setEnabled(row >= 0);
}

void GuiCandidateList::Search(const QString& text) {
    // The texts differ only when the call did not come from the field itself; the blocker then
    // keeps textChanged from running this search a second time.
    if (mSearch->text() != text) {
        const QSignalBlocker blocker(mSearch);
        mSearch->setText(text);
    }
    // Read before the model changes, because the same row number may mean another candidate
    // afterwards.
    const int highlighted = Highlighted();
    mModel.SetSearch(text);
    ShowRows(highlighted);
}

void GuiCandidateList::SortBy(int option) {
    if (option < 0 || static_cast<std::size_t>(option) >= mSortOptions.size()) {
        return;
    }
    if (mSort->currentIndex() != option) {
        const QSignalBlocker blocker(mSort);
        mSort->setCurrentIndex(option);
    }
    const int highlighted = Highlighted();
    mModel.SetSort(mSortOptions[static_cast<std::size_t>(option)]);
    ShowRows(highlighted);
}

// Called by the tree's own signal, when the row is already current, and by the arrow keys, when it
// is not. In the second case the blocker stops the signal from coming back here, so mOnHighlighted
// runs once. A row out of range changes nothing, which is how Down stops at the last row.
void GuiCandidateList::Highlight(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= mModel.Rows().size()) {
        return;
    }
    if (mRows->indexOfTopLevelItem(mRows->currentItem()) != row) {
        const QSignalBlocker blocker(mRows);
        mRows->setCurrentItem(mRows->topLevelItem(row));
    }
    mRows->scrollToItem(mRows->currentItem());
    mTake->setEnabled(true);
    if (mOnHighlighted) {
        mOnHighlighted(Highlighted());
    }
}

void GuiCandidateList::Take() {
    const int candidate = Highlighted();
    if (candidate >= 0 && mOnTaken) {
        mOnTaken(candidate);
    }
}

int GuiCandidateList::Highlighted() const {
    const int row = mRows ? mRows->indexOfTopLevelItem(mRows->currentItem()) : -1;
    return row < 0 || static_cast<std::size_t>(row) >= mModel.Rows().size()
               ? -1
               : mModel.Rows()[static_cast<std::size_t>(row)].mCandidate;
}

bool GuiCandidateList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Swallowing Enter keeps the tree from also activating its item, which could take the
    // candidate twice.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Take();
        return true;
    }
    if (watched == mSearch && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        const int row = mRows->indexOfTopLevelItem(mRows->currentItem());
        // With no current row (-1), Up gives max(-2, 0) = 0 and Down gives 0, so either key starts
        // at the first row.
        Highlight(key->key() == Qt::Key_Up ? std::max(row - 1, 0) : row + 1);
        return true;
    }
    // Inserting the text emits textChanged, which runs the search; keys without printable text,
    // such as the arrows, stay with the tree.
    if (watched == mRows && !key->text().isEmpty() && key->text().at(0).isPrint()) {
        mSearch->setFocus();
        mSearch->insert(key->text());
        return true;
    }
    return false;
}
