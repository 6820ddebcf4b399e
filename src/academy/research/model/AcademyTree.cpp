/*
 * Runs whole-section operations over one flat list of nodes and converts levels and baselines to
 * and from code strings. InitFirstTime fills mItems from the top nodes, and the other operations
 * walk that list, so until it has run there is nothing to change and no code reads. Position in
 * mItems is also position in the code, so both directions depend on the same order.
 */
#include "academy/research/model/AcademyTree.h"

#include <algorithm>

namespace {
/// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}
} // namespace

void AcademyTree::InitFirstTime(const std::function<void(const AcademyItem&)>& onMissingChild) {
    if (!mIsDirty) {
        return;
    }
    mIsDirty = false;
    // Has to run before the list is emptied, as it walks the old entries. A node still marked
    // would return from Init at once and be missing from the new list.
    ItemsClearRecalc();
    mItems.clear();
    for (AcademyItem* top : mTopItems) {
        top->Init(this, mItems, onMissingChild);
    }
    ItemsClear();
}

void AcademyTree::ItemsClear() {
    mIsUsed = false;
    for (AcademyItem* item : mItems) {
        item->Clear();
    }
}

void AcademyTree::ItemsClearRecalc() {
    for (AcademyItem* item : mItems) {
        item->ClearRecalc();
    }
}

bool AcademyTree::UpdateIsUsed() {
    // The result is stored, not kept live: IsUsed() gives what the last call here or to ItemsClear
    // left.
    mIsUsed = std::any_of(mItems.begin(), mItems.end(),
                          [](const AcademyItem* item) { return item->IsUsed(); });
    return mIsUsed;
}

void AcademyTree::RecalcProperties(QString& code, Totals& totals) const {
    for (const AcademyItem* item : mItems) {
        item->RecalcProperties(code, totals);
    }
}

void AcademyTree::CodeApply(const QString& code) {
    ItemsClear();
    ForEachDigit(code, &AcademyItem::SetupLevelFromCode);
}

void AcademyTree::ForEachDigit(const QString& code, void (AcademyItem::*set)(int)) const {
    // The whole code is checked before the first node is set, so a bad last character cannot leave
    // the section half applied. It also keeps the index in range and HexDigit from giving -1
    // below.
    if (!Reads(code)) {
        return;
    }
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        (mItems[i]->*set)(HexDigit(code[static_cast<qsizetype>(i)]));
    }
}

QString AcademyTree::BaselineCode() const {
    QString code;
    for (const AcademyItem* item : mItems) {
        code += AcademyItem::CodeDigit(item->mResetLevel);
    }
    return code;
}

void AcademyTree::BaselineApply(const QString& code) {
    for (AcademyItem* item : mItems) {
        item->mResetLevel = 0;
    }
    ForEachDigit(code, &AcademyItem::SetupBaselineFromCode);
}

bool AcademyTree::Reads(const QString& code) const {
    // For three nodes "1A0" reads, while "1A" fails on length and "1G0" on its second character.
    return HasItems(code) &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return HexDigit(c) >= 0; });
}

bool AcademyTree::HasItems(const QString& code) const {
    // Without the empty test, an empty code would match a section that has no nodes yet.
    return !code.isEmpty() && static_cast<std::size_t>(code.size()) == mItems.size();
}

void AcademyTree::ApplyFilterPrivate(const Filter& filter) {
    for (const FilterEntry& entry : filter.mEntries) {
        for (AcademyItem* item : mItems) {
            item->ApplyFilter(entry.mType, filter.mSwitches.mArmyProperties, nullptr);
        }
    }
}

void AcademyTree::ApplyFilter(const Filter& filter, TouchedPages& touched) {
    // UnlockMax records only pages other than the node's own, so this page adds itself. The list
    // may already hold it from another section's fill.
    if (std::find(touched.begin(), touched.end(), this) == touched.end()) {
        touched.push_back(this);
    }
    for (const FilterEntry& entry : filter.mEntries) {
        for (AcademyItem* item : mItems) {
            item->ApplyFilter(entry.mType, filter.mSwitches.mArmyProperties, &touched);
        }
    }
}

void AcademyTree::CollectDependences(AcademyItemLevel& level) const {
    for (const AcademyItem* item : mItems) {
        item->CollectDependences(level);
    }
}

void AcademyTree::ResetDependences() {
    for (AcademyItem* item : mItems) {
        item->ResetDependences();
    }
}
