/*
 * Runs the operations that span several academy sections, leaving the work inside a section to
 * AcademyTree. mIsFirstTime is the gate they share: SetContent sets it, InitFirstTime clears it,
 * and the operations either build first or return early while it is set. Changes of levels follow
 * one order: alter the nodes, refresh the sections with UpdateIsUsed, then call Changed, so
 * listeners run after the refresh.
 */
#include "academy/research/model/Academy.h"

#include <QStringList>
#include <algorithm>

void Academy::SetContent(std::vector<std::unique_ptr<AcademyItem>> items,
                         std::vector<std::unique_ptr<AcademyTree>> trees) {
    mOwnedItems = std::move(items);
    mOwnedTrees = std::move(trees);
    mTrees.clear();
    for (const std::unique_ptr<AcademyTree>& tree : mOwnedTrees) {
        mTrees.push_back(tree.get());
    }
    mIsFirstTime = true;
}

void Academy::InitFirstTime() {
    if (!mIsFirstTime) {
        return;
    }
    // Cleared before the work, so a listener that calls InitFirstTime again from Changed returns
    // at once and does not build twice.
    mIsFirstTime = false;
    for (AcademyTree* tree : mTrees) {
        tree->InitFirstTime(mOnMissingChild);
    }
    Changed();
}

void Academy::Changed() const {
    for (const std::function<void()>& onChanged : mOnChanged) {
        onChanged();
    }
}

std::optional<QString> Academy::RecalcProperties(Totals& totals) const {
    if (mIsFirstTime) {
        return std::nullopt;
    }
    QString code;
    for (const AcademyTree* tree : mTrees) {
        tree->RecalcProperties(code, totals);
        code += u'&';
    }
    return code;
}

std::optional<QStringList> Academy::SectionParts(const QString& code) const {
    if (code.isEmpty()) {
        return std::nullopt;
    }
    QStringList parts = code.split(u'&');
    // Splitting "0A30&00&1F0&" gives four parts, the last one empty, for three sections; hence the
    // test is for too few parts and not for an exact count.
    if (static_cast<std::size_t>(parts.size()) < mTrees.size()) {
        return std::nullopt;
    }
    return parts;
}

bool Academy::ApplyParts(const QString& code, void (AcademyTree::*apply)(const QString&)) {
    InitFirstTime();
    const std::optional<QStringList> parts = SectionParts(code);
    if (!parts) {
        return false;
    }
    for (std::size_t i = 0; i < mTrees.size(); ++i) {
        (mTrees[i]->*apply)((*parts)[static_cast<qsizetype>(i)]);
    }
    return true;
}

void Academy::CodeApply(const QString& code) {
    if (!ApplyParts(code, &AcademyTree::CodeApply)) {
        return;
    }
    for (AcademyTree* tree : mTrees) {
        tree->UpdateIsUsed();
    }
    Changed();
}

// Not a pure query: a first call builds the sections and so notifies the listeners.
bool Academy::HasItems(const QString& code) {
    InitFirstTime();
    const std::optional<QStringList> parts = SectionParts(code);
    if (!parts) {
        return false;
    }
    for (std::size_t i = 0; i < mTrees.size(); ++i) {
        if (mTrees[i]->HasItems((*parts)[static_cast<qsizetype>(i)])) {
            return true;
        }
    }
    return false;
}

void Academy::ApplyFilter(const Filter& filter) {
    if (mIsFirstTime) {
        return;
    }
    // Clearing is a pass of its own because filling one section can raise prerequisites in
    // another; clearing that one afterwards would wipe them.
    for (AcademyTree* tree : mTrees) {
        tree->ItemsClear();
    }
    for (AcademyTree* tree : mTrees) {
        tree->ApplyFilterPrivate(filter);
    }
    for (AcademyTree* tree : mTrees) {
        tree->UpdateIsUsed();
    }
    Changed();
}

TouchedPages Academy::ApplyFilter(AcademyTree& tree, const Filter& filter) {
    TouchedPages touched;
    tree.ItemsClear();
    tree.ApplyFilter(filter, touched);
    for (AcademyTree* page : touched) {
        page->UpdateIsUsed();
    }
    Changed();
    return touched;
}

int Academy::SetLevel(AcademyItem& item, int level) {
    const int wanted = std::clamp(level, 0, item.LevelCount());
    // For a node with 10 levels at level 2, a request for 20 becomes 10, and is refused while the
    // node is disabled. Lowering skips that test.
    if (wanted == item.CurLevel() || (wanted > item.CurLevel() && item.IsDisabled())) {
        return item.CurLevel();
    }
    item.OnLevelChanged(wanted);
    for (AcademyTree* tree : mTrees) {
        tree->UpdateIsUsed();
    }
    Changed();
    return item.CurLevel();
}

void Academy::UnlockCurrent(AcademyItem& item) {
    item.UnlockCurrent();
    for (AcademyTree* tree : mTrees) {
        tree->UpdateIsUsed();
    }
    Changed();
}

TouchedPages Academy::UnlockMax(AcademyItem& item) {
    TouchedPages touched;
    // The node's own section goes in first, ahead of those UnlockMax adds.
    if (item.Page()) {
        touched.push_back(item.Page());
    }
    item.UnlockMax(&touched);
    for (AcademyTree* tree : mTrees) {
        tree->UpdateIsUsed();
    }
    Changed();
    return touched;
}

void Academy::CollectDependences(AcademyItemLevel& level) const {
    for (const AcademyTree* tree : mTrees) {
        tree->CollectDependences(level);
    }
}

void Academy::ResetDependences() {
    for (AcademyTree* tree : mTrees) {
        tree->ResetDependences();
    }
}

QString Academy::BaselineCode() const {
    QString code;
    if (mIsFirstTime) {
        return code;
    }
    for (const AcademyTree* tree : mTrees) {
        code += tree->BaselineCode() + u'&';
    }
    return code;
}

void Academy::BaselineApply(const QString& code) {
    // Does not call Changed itself; listeners hear only of a first build inside ApplyParts.
    ApplyParts(code, &AcademyTree::BaselineApply);
}
