#pragma once
// The research planner without its widgets: every academy section in button order with the nodes
// it owns, and the academy-wide rules: the academy code both ways, the filter fill over every
// section, and the costs of the planned levels for the totals panel. The sections are built on
// first use (a code applied, a test for research in a code, the academy page opened); until then
// writing the code and filling do nothing. Owns its nodes and sections. Views subscribe to
// mOnChanged; the caller of an operation recomputes the totals.
//
// The academy code is each section's code (AcademyTree) followed by "&", in button order. Three
// sections of 4, 2 and 3 nodes: "0A30&00&1F0&".
#include "academy/research/model/AcademyTree.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Academy {
public:
    /// The nodes (every section's, in content order) and the sections in button order, whose top
    /// nodes are among `items`. Replaces what the academy had; the sections are not built yet.
    void SetContent(std::vector<std::unique_ptr<AcademyItem>> items,
                    std::vector<std::unique_ptr<AcademyTree>> trees);

    const std::vector<AcademyTree*>& Trees() const { return mTrees; }
    bool IsBuilt() const { return !mIsFirstTime; }
    /// Builds every section that is not built yet.
    void InitFirstTime();

    /// The academy code with every node's value added into `totals`; nothing (and no values)
    /// before the sections are built.
    std::optional<QString> RecalcProperties(Totals& totals) const;
    /// Applies an academy code (building the sections first). Empty, or fewer parts than
    /// sections, changes nothing; part i goes to section i (a part that does not read leaves only
    /// its section cleared); parts past the sections are ignored, so the closing "&" may be left
    /// out. Prerequisites are not checked.
    void CodeApply(const QString& code);
    /// Whether `code` holds research: enough parts, and some part is a code of its section.
    bool HasItems(const QString& code);

    /// Clears every section and takes each node that matches a filter property to its top level
    /// with what it needs; nothing before the sections are built.
    void ApplyFilter(const Filter& filter);
    /// The fill on one section: only that section is cleared first; nodes elsewhere are only
    /// raised. Returns the sections it reached, `tree` first.
    TouchedPages ApplyFilter(AcademyTree& tree, const Filter& filter);
    /// The detail page's changes of `item`: its level (within 0..its level count; a raise is
    /// refused while the next level is blocked, and only the next level is tested; dependents
    /// follow a lowering), the unlock of what the next level needs, and its top level with
    /// everything it needs. SetLevel returns the level the node holds afterwards.
    int SetLevel(AcademyItem& item, int level);
    void UnlockCurrent(AcademyItem& item);
    TouchedPages UnlockMax(AcademyItem& item);

    /// The costs of every node's levels from its baseline up to its current level, added into
    /// `level`, in button order.
    void CollectDependences(AcademyItemLevel& level) const;
    /// Every node's current level becomes its baseline.
    void ResetDependences();
    /// Every node's baseline in the academy code's form ("0100&00&...&"); empty before the
    /// sections are built.
    QString BaselineCode() const;
    /// Takes a baselines code as CodeApply takes an academy code: too few parts change nothing,
    /// a part that does not read leaves its section's baselines at 0.
    void BaselineApply(const QString& code);

    /// Each is told after every change of levels.
    std::vector<std::function<void()>> mOnChanged;
    /// Told of a node whose children list holds a missing entry when its section is built.
    std::function<void(const AcademyItem&)> mOnMissingChild;

private:
    void Changed() const;
    /// `code` split into its sections' parts, one per section and maybe more; nothing when it is
    /// empty or has fewer parts than sections.
    std::optional<QStringList> SectionParts(const QString& code) const;
    /// Builds the sections if pending and hands part i of `code` to section i; false (nothing
    /// handed) when the code has too few parts.
    bool ApplyParts(const QString& code, void (AcademyTree::*apply)(const QString&));

    std::vector<std::unique_ptr<AcademyItem>> mOwnedItems;
    std::vector<std::unique_ptr<AcademyTree>> mOwnedTrees;
    std::vector<AcademyTree*> mTrees;
    bool mIsFirstTime = true;
};
