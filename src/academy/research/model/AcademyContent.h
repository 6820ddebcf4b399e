#pragma once
// Loads academy.json, the research of the academy planner (format: assets/content/README.md). The
// app passes the compiled-in resource ":/content/academy.json"; tests pass the bytes of a fixture.
#include "academy/research/model/Academy.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

/// A prerequisite as the file gives it: a node's id and the level it must hold.
struct ResearchNeedRecord {
    int32_t mNode = 0;
    int32_t mLevel = 0;
};

/// One level: its value and counts (prerequisites apart, by node id).
struct ResearchLevelRecord {
    AcademyItemLevel mLevel;
    std::vector<ResearchNeedRecord> mNeeds;
};

struct ResearchNodeRecord {
    int32_t mNameId = 0;
    int32_t mPicture = 0;
    int32_t mProperty = 0;
    /// Ids of the nodes drawn below it; nothing for a missing entry (a node left out of the
    /// content keeps its place).
    std::vector<std::optional<int32_t>> mChildren;
    std::vector<ResearchLevelRecord> mLevels;
};

struct ResearchSectionRecord {
    /// The page type (EnumPage) and the words line of the title.
    int32_t mPage = 0;
    int32_t mTitleId = 0;
    /// Ids of the top nodes, in order.
    std::vector<int32_t> mTop;
};

/// Every node of the file (ids are positions, counted across the sections in file order) and the
/// sections in file order, which is the academy page's button order.
struct ResearchCatalogue {
    std::vector<ResearchNodeRecord> mNodes;
    std::vector<ResearchSectionRecord> mSections;
};

/// The research of the file, or the first problem found, naming the file and the entry
/// ("academy.json: node 17: levels[3]: needs[0]: node 300 does not exist"). A section's page is a
/// section page type, each once; a node has 1 to 15 levels (its level is one digit of the code),
/// counts that are whole numbers from 0, children of its own section drawn under one parent only,
/// and every node of a section is under one of its top nodes. A prerequisite names an existing
/// other node and a level that node has, and no node's prerequisites lead back to it.
ContentResult<ResearchCatalogue> ParseResearchCatalogue(const QByteArray& json,
                                                        const QString& fileName);

/// The same for the file at `path`.
ContentResult<ResearchCatalogue> LoadResearchCatalogue(const QString& path);

inline constexpr ContentFile<ResearchCatalogue> kResearchFile{"academy", ParseResearchCatalogue};

// The records' fields for the packed form (PackedContent.h); a level's prerequisites are packed
// by node id, beside it.
template <class Io> void Pack(Io& io, ResearchNeedRecord& need) {
    io(need.mNode, need.mLevel);
}
template <class Io> void Pack(Io& io, ResearchLevelRecord& record) {
    AcademyItemLevel& level = record.mLevel;
    io(level.mValue, level.mAcademyLevel, level.mFood, level.mStone, level.mWood, level.mOre,
       level.mGold, level.mMight, level.mTime, level.mAnima, level.mArchaicTome, level.mTechnolabes,
       record.mNeeds);
}
template <class Io> void Pack(Io& io, ResearchNodeRecord& node) {
    io(node.mNameId, node.mPicture, node.mProperty, node.mChildren, node.mLevels);
}
template <class Io> void Pack(Io& io, ResearchSectionRecord& section) {
    io(section.mPage, section.mTitleId, section.mTop);
}
template <class Io> void Pack(Io& io, ResearchCatalogue& catalogue) {
    io(catalogue.mNodes, catalogue.mSections);
}

/// The file of research picture `picture` in the pictures folder: "academy/research_12.svg".
QString ResearchPictureName(int picture);

/// Gives `academy` the nodes and sections of `catalogue` (not built yet).
void SetResearch(Academy& academy, const ResearchCatalogue& catalogue);

/// Gives `academy` the research of academy.json in `source` (the packed content in the app).
/// Content that fails its checks is a build fault: the problem is written to the error output and
/// the academy stays empty.
void LoadResearchContent(Academy& academy, const ContentSource& source = ContentSource::Packed());
