#pragma once
// One academy section (a tree page): its top nodes, and the nodes registered under them in
// pre-order, which is the order of the section's digits in the academy code. Built on first use
// (InitFirstTime) and again only after SetDirty.
//
// A section's code is one character per node: its level as an upper-case hexadecimal digit. A
// node at level 16 or more writes two characters, and the section then reads back cleared.
#include "academy/research/model/AcademyItem.h"
#include "planner/model/Filter.h"

#include <functional>
#include <vector>

class AcademyTree {
public:
    /// The page type (EnumPage) of the section's page and the words line of its title.
    AcademyTree(int type, int titleId) : mType(type), mTitleId(titleId) {}

    void SetDirty() { mIsDirty = true; }
    /// While dirty: registers the top nodes and what is under them, every level 0.
    void InitFirstTime(const std::function<void(const AcademyItem&)>& onMissingChild);
    /// Every node to 0.
    void ItemsClear();
    void ItemsClearRecalc();
    /// Some node holds a level (also kept in mIsUsed).
    bool UpdateIsUsed();
    const std::vector<AcademyItem*>& Items() const { return mItems; }
    bool IsUsed() const { return mIsUsed; }

    /// Appends the section's code and adds its nodes' values into `totals`.
    void RecalcProperties(QString& code, Totals& totals) const;
    /// Clears the section and applies its code: exactly one hexadecimal digit (either case) per
    /// node; a digit above a node's level count sets it to 0. A code of another length or with a
    /// character that is no digit leaves the section cleared. Prerequisites are not checked.
    void CodeApply(const QString& code);
    /// Whether `code` is a section code of this section: not empty, one character per node.
    bool HasItems(const QString& code) const;
    /// Whether `code` reads as this section's code: one hexadecimal digit per node.
    bool Reads(const QString& code) const;

    /// Every node's fill for each filter property, in list order, on this section only; pages
    /// are not recorded.
    void ApplyFilterPrivate(const Filter& filter);
    /// The same, recording in `touched` the pages of direct prerequisites on other pages (this
    /// page included).
    void ApplyFilter(const Filter& filter, TouchedPages& touched);

    void CollectDependences(AcademyItemLevel& level) const;
    void ResetDependences();
    /// The nodes' baselines written as the section's code writes levels.
    QString BaselineCode() const;
    /// Takes the digits of `code` as the baselines, as CodeApply takes levels: a code that does
    /// not read leaves every baseline at 0.
    void BaselineApply(const QString& code);

    int mType;
    int mTitleId;
    /// The top nodes, in content order.
    std::vector<AcademyItem*> mTopItems;

private:
    /// Runs `set` with every node and its digit of `code` when the code reads.
    void ForEachDigit(const QString& code, void (AcademyItem::*set)(int)) const;

    std::vector<AcademyItem*> mItems;
    bool mIsUsed = false;
    bool mIsDirty = true;
};
