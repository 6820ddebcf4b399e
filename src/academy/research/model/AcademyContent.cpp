/*
 * Turns the research JSON into a checked catalogue of plain records, then into the linked nodes
 * and sections an Academy owns. ParseResearchCatalogue reads section by section through ReadNode
 * and ReadLevel, which check what an entry can show by itself; CheckLinks then tests the
 * references between nodes once they are all known. SetResearch replaces ids with pointers and
 * relies on those checks, as it indexes without testing ranges. Errors travel upward as text, and
 * the first one ends the parse, so a catalogue is handed out complete or not at all.
 */
#include "academy/research/model/AcademyContent.h"

#include "planner/content/EntryReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <array>
#include <functional>
#include <limits>

namespace {
// The upper bound for counts and ids that only have to fit a 32-bit signed integer; tighter limits
// are checked separately.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// A node's level is one hexadecimal digit of the academy code.
constexpr int32_t kMaxLevels = 15;
// The section pages of EnumPage.
constexpr std::array<int32_t, 14> kSectionPages = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 27, 29};

using Result = ContentResult<ResearchCatalogue>;

/// Where a node's entry is, for messages.
QString NodeWhere(const QString& fileName, std::size_t id) {
    return QStringLiteral("%1: node %2").arg(fileName).arg(id);
}

/// One level at `where` (its place inside the node, "levels[3]"); a problem goes to `node`.
ResearchLevelRecord ReadLevel(const QJsonValue& value, const EntryPlace& where, EntryReader& node) {
    // The record is returned even after a problem. The caller must look at `node`, which holds the
    // failure, before using it.
    ResearchLevelRecord record;
    if (!value.isObject()) {
        node.Fail(QStringLiteral("%1 must be an object").arg(where()));
        return record;
    }
    EntryReader entry(value.toObject(), where);
    // Read straight from the JSON because the bonus may be fractional, while the other counts go
    // through Number with an integer range. A missing value is not a double either and fails here.
    const QJsonValue bonus = value.toObject().value(QStringLiteral("value"));
    if (!bonus.isDouble()) {
        entry.Fail(QStringLiteral("field \"value\" must be a number"));
    }
    AcademyItemLevel& level = record.mLevel;
    level.mValue = static_cast<float>(bonus.toDouble());
    level.mAcademyLevel = entry.Number(QStringLiteral("academy"), 0, kMax);
    level.mFood = entry.Number(QStringLiteral("food"), 0, kMax);
    level.mStone = entry.Number(QStringLiteral("stone"), 0, kMax);
    level.mWood = entry.Number(QStringLiteral("wood"), 0, kMax);
    level.mOre = entry.Number(QStringLiteral("ore"), 0, kMax);
    level.mGold = entry.Number(QStringLiteral("gold"), 0, kMax);
    level.mMight = entry.Number(QStringLiteral("might"), 0, kMax);
    level.mTime = entry.Number(QStringLiteral("time"), 0, kMax);
    level.mAnima = entry.Number(QStringLiteral("anima"), 0, kMax);
    level.mArchaicTome = entry.Number(QStringLiteral("tomes"), 0, kMax);
    level.mTechnolabes = entry.Number(QStringLiteral("technolabes"), 0, kMax);
    const QJsonArray needs = entry.List(QStringLiteral("needs"));
    for (qsizetype i = 0; i < needs.size() && !entry.Failed(); ++i) {
        // Builds the place text on demand, such as "levels[3]: needs[0]". It holds `where` by
        // reference, so it must not outlive this call.
        const EntryPlace needWhere = [&where, i] {
            return QStringLiteral("%1: needs[%2]").arg(where()).arg(i);
        };
        if (!needs.at(i).isObject()) {
            entry.Fail(QStringLiteral("needs[%1] must be an object").arg(i));
            break;
        }
        EntryReader need(needs.at(i).toObject(), needWhere);
        const int32_t id = need.Number(QStringLiteral("node"), 0, kMax);
        // Only the general range of 1 to 15 can be tested here; whether the needed node really has
        // that level is left to CheckLinks, since the node may come later in the file.
        const int32_t needed = need.Number(QStringLiteral("level"), 1, kMaxLevels);
        if (need.Failed()) {
            // Passes the inner reader's message up, since the failure of `need` is not known to
            // `node` by itself.
            node.Fail(need.Error());
            return record;
        }
        record.mNeeds.push_back({id, needed});
    }
    if (entry.Failed()) {
        node.Fail(entry.Error());
    }
    return record;
}

/// Reads one node of `section`; its children are checked once every node is in.
std::optional<ResearchNodeRecord> ReadNode(const QJsonValue& value, std::size_t id,
                                           const QString& fileName, QString& error) {
    const EntryPlace where = [&fileName, id] { return NodeWhere(fileName, id); };
    if (!value.isObject()) {
        error = where() + QStringLiteral(": must be an object");
        return std::nullopt;
    }
    EntryReader entry(value.toObject(), where);
    // Ids run on across sections: after a first section of 4 nodes, the next section must start
    // with id 4. This is what lets the rest of the code use an id as an index into mNodes. The
    // Failed test keeps an unreadable id from also being reported as a wrong position.
    if (entry.Number(QStringLiteral("id"), 0, kMax) != static_cast<int32_t>(id) &&
        !entry.Failed()) {
        entry.Fail(QStringLiteral("id must equal its position %1 among all nodes").arg(id));
    }
    ResearchNodeRecord node;
    node.mNameId = entry.Number(QStringLiteral("name"), 0, kMax);
    node.mPicture = entry.Number(QStringLiteral("picture"), 0, kMax);
    // The last valid property is one below COUNT, so the stored number always names an
    // enumerator's position.
    node.mProperty = entry.Number(QStringLiteral("property"), 0,
                                  static_cast<int32_t>(EnumItemProperty::COUNT) - 1);
    const QJsonArray children = entry.List(QStringLiteral("children"));
    for (qsizetype i = 0; i < children.size() && !entry.Failed(); ++i) {
        const QJsonValue child = children.at(i);
        // A null child is kept as an empty entry and not skipped, so the children after it keep
        // their positions.
        if (child.isNull()) {
            // SetResearch later turns this empty entry into a null pointer.
            node.mChildren.push_back(std::nullopt);
        } else if (child.isDouble() && child.toDouble() >= 0 && child.toDouble() <= kMax &&
                   child.toDouble() == static_cast<double>(child.toInt())) {
            node.mChildren.push_back(child.toInt());
        } else {
            entry.Fail(QStringLiteral("children[%1] must be a node id or null").arg(i));
        }
    }
    const QJsonArray levels = entry.List(QStringLiteral("levels"));
    // Up to 15 levels fit because the level is written as a single hexadecimal digit, F at most.
    // An empty list is refused too.
    if (!entry.Failed() && (levels.isEmpty() || levels.size() > kMaxLevels)) {
        entry.Fail(QStringLiteral("holds %1 levels; a node has 1 to %2")
                       .arg(levels.size())
                       .arg(kMaxLevels));
    }
    // The loop stops at the first level that fails, because ReadLevel reports into `entry`.
    for (qsizetype i = 0; i < levels.size() && !entry.Failed(); ++i) {
        const EntryPlace level = [i] { return QStringLiteral("levels[%1]").arg(i); };
        node.mLevels.push_back(ReadLevel(levels.at(i), level, entry));
    }
    if (entry.Failed()) {
        error = entry.Error();
        return std::nullopt;
    }
    return node;
}

/// The checks that need every node: children, top nodes, prerequisites and their cycles.
QString CheckLinks(const ResearchCatalogue& catalogue, const std::vector<std::size_t>& sectionOf,
                   const QString& fileName) {
    // `sectionOf` runs parallel to mNodes. The order of the checks matters: the first loop proves
    // that child and prerequisite ids are in range, and the two walks after it index with them
    // unchecked.
    const std::size_t count = catalogue.mNodes.size();
    // Holds the id of the node each one is drawn under, or -1 for none so far.
    std::vector<int> parentOf(count, -1);
    for (std::size_t id = 0; id < count; ++id) {
        const ResearchNodeRecord& node = catalogue.mNodes[id];
        for (const std::optional<int32_t>& child : node.mChildren) {
            if (!child) {
                continue;
            }
            const auto c = static_cast<std::size_t>(*child);
            if (c >= count || sectionOf[c] != sectionOf[id] || c == id) {
                return NodeWhere(fileName, id) +
                       QStringLiteral(": child %1 is no other node of its section").arg(*child);
            }
            // Also catches a child listed twice under the same node: the second entry finds the
            // parent already set.
            if (parentOf[c] >= 0) {
                return NodeWhere(fileName, c) +
                       QStringLiteral(": drawn under nodes %1 and %2; a node has one parent")
                           .arg(parentOf[c])
                           .arg(id);
            }
            parentOf[c] = static_cast<int>(id);
        }
        for (std::size_t k = 0; k < node.mLevels.size(); ++k) {
            for (const ResearchNeedRecord& need : node.mLevels[k].mNeeds) {
                const QString where =
                    NodeWhere(fileName, id) + QStringLiteral(": levels[%1]").arg(k);
                const auto needed = static_cast<std::size_t>(need.mNode);
                if (needed >= count) {
                    return where + QStringLiteral(": node %1 does not exist").arg(need.mNode);
                }
                if (needed == id) {
                    return where + QStringLiteral(": a node cannot need itself");
                }
                const auto levels = catalogue.mNodes[needed].mLevels.size();
                // Levels count from 1, so a node with 3 levels accepts a need for level 3 and
                // refuses level 4.
                if (static_cast<std::size_t>(need.mLevel) > levels) {
                    return where + QStringLiteral(": needs level %1 of node %2, which has %3")
                                       .arg(need.mLevel)
                                       .arg(need.mNode)
                                       .arg(levels);
                }
            }
        }
    }
    // Every node of a section stands under one of its top nodes.
    std::vector<bool> reached(count, false);
    // The recursion ends without testing `reached`: a node has at most one parent and a top node
    // has none, so a walk from a top node cannot come round to a node again. A ring of children
    // has no way in from a top node, stays unmarked and is reported below.
    std::function<void(std::size_t)> reach = [&](std::size_t id) {
        reached[id] = true;
        for (const std::optional<int32_t>& child : catalogue.mNodes[id].mChildren) {
            if (child) {
                reach(static_cast<std::size_t>(*child));
            }
        }
    };
    for (std::size_t s = 0; s < catalogue.mSections.size(); ++s) {
        for (const int32_t top : catalogue.mSections[s].mTop) {
            const auto t = static_cast<std::size_t>(top);
            // A negative id turns into a huge unsigned number and fails the range test. The parent
            // test keeps `reach` within the tree shape it depends on.
            if (t >= count || sectionOf[t] != s || parentOf[t] >= 0) {
                return QStringLiteral("%1: section %2: top node %3 is no node of the section, or "
                                      "is drawn under another")
                    .arg(fileName)
                    .arg(s)
                    .arg(top);
            }
            reach(t);
        }
    }
    for (std::size_t id = 0; id < count; ++id) {
        if (!reached[id]) {
            return NodeWhere(fileName, id) + QStringLiteral(": under no top node of its section");
        }
    }
    // No node's prerequisites lead back to it: a depth-first walk that meets a node on its own
    // path has found a cycle.
    enum class Mark { New, OnPath, Done };
    // New is not walked yet, OnPath is on the current chain of prerequisites, Done is finished
    // without a cycle. Meeting a Done node is fine: two nodes may need the same third one.
    std::vector<Mark> marks(count, Mark::New);
    int cycleAt = -1;
    // Follows prerequisites from node to node, whatever level asks for them. If 0 needs 1, 1 needs
    // 2 and 2 needs 1, the walk meets 1 while it is still OnPath, so cycleAt becomes 1. Two nodes
    // that need each other count as a cycle even if the levels involved differ.
    std::function<bool(std::size_t)> visit = [&](std::size_t id) {
        marks[id] = Mark::OnPath;
        for (const ResearchLevelRecord& level : catalogue.mNodes[id].mLevels) {
            for (const ResearchNeedRecord& need : level.mNeeds) {
                const auto next = static_cast<std::size_t>(need.mNode);
                if (marks[next] == Mark::OnPath) {
                    cycleAt = need.mNode;
                    return false;
                }
                if (marks[next] == Mark::New && !visit(next)) {
                    return false;
                }
            }
        }
        marks[id] = Mark::Done;
        return true;
    };
    // Starts from every unvisited node because one walk covers only what its start leads to.
    // Finished nodes are skipped, so no node is walked twice.
    for (std::size_t id = 0; id < count; ++id) {
        if (marks[id] == Mark::New && !visit(id)) {
            return NodeWhere(fileName, static_cast<std::size_t>(cycleAt)) +
                   QStringLiteral(": its prerequisites lead back to it");
        }
    }
    return {};
}
} // namespace

Result ParseResearchCatalogue(const QByteArray& json, const QString& fileName) {
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, QStringLiteral("sections"));
    if (!list.IsOk()) {
        return Result::Failure(list.Error());
    }
    ResearchCatalogue catalogue;
    std::vector<std::size_t> sectionOf;
    std::vector<int32_t> pages;
    const QJsonArray& sections = list.Value();
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QString where = QStringLiteral("%1: section %2").arg(fileName).arg(s);
        if (!sections.at(s).isObject()) {
            return Result::Failure(where + QStringLiteral(": must be an object"));
        }
        EntryReader entry(sections.at(s).toObject(), where);
        ResearchSectionRecord section;
        section.mPage = entry.Number(QStringLiteral("page"), 0, kMax);
        section.mTitleId = entry.Number(QStringLiteral("title"), 0, kMax);
        // The Failed tests here and below keep a page number that could not be read from producing
        // a second, misleading complaint.
        if (!entry.Failed() && std::find(kSectionPages.begin(), kSectionPages.end(),
                                         section.mPage) == kSectionPages.end()) {
            entry.Fail(QStringLiteral("page %1 is no academy section page").arg(section.mPage));
        }
        if (!entry.Failed() &&
            std::find(pages.begin(), pages.end(), section.mPage) != pages.end()) {
            entry.Fail(QStringLiteral("page %1 appears twice").arg(section.mPage));
        }
        const QJsonArray top = entry.List(QStringLiteral("top"));
        for (qsizetype i = 0; i < top.size() && !entry.Failed(); ++i) {
            if (!top.at(i).isDouble()) {
                entry.Fail(QStringLiteral("top[%1] must be a node id").arg(i));
            }
            section.mTop.push_back(top.at(i).toInt());
        }
        const QJsonArray nodes = entry.List(QStringLiteral("nodes"));
        // Checked before the nodes are read, so a fault in the section's own fields is reported
        // ahead of any fault in its nodes.
        if (entry.Failed()) {
            return Result::Failure(entry.Error());
        }
        for (const QJsonValue& value : nodes) {
            QString error;
            std::optional<ResearchNodeRecord> node =
                ReadNode(value, catalogue.mNodes.size(), fileName, error);
            if (!node) {
                return Result::Failure(error);
            }
            catalogue.mNodes.push_back(std::move(*node));
            // Must be pushed together with the node; CheckLinks looks up a node's section by the
            // same index.
            sectionOf.push_back(static_cast<std::size_t>(s));
        }
        pages.push_back(section.mPage);
        catalogue.mSections.push_back(std::move(section));
    }
    // Runs only after the last section, because a prerequisite may point to a node in a later
    // section.
    if (const QString error = CheckLinks(catalogue, sectionOf, fileName); !error.isEmpty()) {
        return Result::Failure(error);
    }
    return Result::Success(std::move(catalogue));
}

Result LoadResearchCatalogue(const QString& path) {
    return LoadContentFile<ResearchCatalogue>(path, ParseResearchCatalogue);
}

QString ResearchPictureName(int picture) {
    return QStringLiteral("academy/research_%1.svg").arg(picture);
}

// Expects a catalogue that passed ParseResearchCatalogue. Works in two passes: the first creates
// the nodes, so that the second can point to any of them, including ones further on.
void SetResearch(Academy& academy, const ResearchCatalogue& catalogue) {
    std::vector<std::unique_ptr<AcademyItem>> items;
    for (const ResearchNodeRecord& record : catalogue.mNodes) {
        auto item = std::make_unique<AcademyItem>();
        item->mNameId = record.mNameId;
        item->mPicture = record.mPicture;
        item->mProperty = record.mProperty;
        items.push_back(std::move(item));
    }
    // The pointers taken here stay valid when `items` is moved into the academy, since the
    // unique_ptrs move and the nodes stay where they are.
    for (std::size_t id = 0; id < items.size(); ++id) {
        const ResearchNodeRecord& record = catalogue.mNodes[id];
        for (const std::optional<int32_t>& child : record.mChildren) {
            items[id]->mChildrens.push_back(child ? items[static_cast<std::size_t>(*child)].get()
                                                  : nullptr);
        }
        for (const ResearchLevelRecord& level : record.mLevels) {
            // A copy, because the catalogue is const. The parsed level has its counts but no
            // dependences; these are added here as node pointers with the level needed.
            AcademyItemLevel made = level.mLevel;
            for (const ResearchNeedRecord& need : level.mNeeds) {
                made.mDependences.push_back(
                    {items[static_cast<std::size_t>(need.mNode)].get(), need.mLevel});
            }
            items[id]->mLevels.push_back(std::move(made));
        }
    }
    std::vector<std::unique_ptr<AcademyTree>> trees;
    for (const ResearchSectionRecord& section : catalogue.mSections) {
        auto tree = std::make_unique<AcademyTree>(section.mPage, section.mTitleId);
        for (const int32_t top : section.mTop) {
            tree->mTopItems.push_back(items[static_cast<std::size_t>(top)].get());
        }
        trees.push_back(std::move(tree));
    }
    // Both lists are handed over in one call because the trees hold bare pointers into the nodes,
    // which the academy must keep alive with them.
    academy.SetContent(std::move(items), std::move(trees));
}

void LoadResearchContent(Academy& academy, const ContentSource& source) {
    const Result catalogue = source.Load(kResearchFile);
    if (!catalogue.IsOk()) {
        QTextStream(stderr) << catalogue.Error() << '\n';
        // Replaces whatever research the academy held before, so a failed load does not leave
        // older content in place.
        academy.SetContent({}, {});
        return;
    }
    SetResearch(academy, catalogue.Value());
}
