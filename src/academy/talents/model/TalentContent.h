#pragma once
// Loads talents.json, the talent trees (format: assets/content/README.md). The app passes the
// compiled-in resource ":/content/talents.json"; tests pass the bytes of a fixture.
#include "academy/talents/model/TalentTrees.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

/// One talent as the file gives it.
struct TalentRecord {
    /// Line of the talent names table.
    int32_t mNameId = 0;
    int32_t mPicture = 0;
    int32_t mProperty = 0;
    /// Position of the parent in the file, -1 for the root of a tree.
    int32_t mParent = -1;
    int32_t mParentLevel = 0;
    /// The whole value at each level.
    std::vector<float> mValues;
};

/// Every talent of the file, or the first problem found, naming the file and the entry
/// ("talents.json: talent 12: parent_level 7 above the 5 levels of talent 3"). Ids must equal
/// positions, properties be bonus properties (0..105, not 97), a parent come before its children
/// and its level count reach the child's parent_level, `values` hold `levels` numbers (1..255),
/// and exactly two talents have no parent.
ContentResult<std::vector<TalentRecord>> ParseTalentCatalogue(const QByteArray& json,
                                                              const QString& fileName);

/// The same for the file at `path`.
ContentResult<std::vector<TalentRecord>> LoadTalentCatalogue(const QString& path);

inline constexpr ContentFile<std::vector<TalentRecord>> kTalentsFile{"talents",
                                                                     ParseTalentCatalogue};

/// The record's fields for the packed form (PackedContent.h).
template <class Io> void Pack(Io& io, TalentRecord& talent) {
    io(talent.mNameId, talent.mPicture, talent.mProperty, talent.mParent, talent.mParentLevel,
       talent.mValues);
}

/// The file of talent picture `picture` in the pictures folder: "academy/talent_12.svg".
QString TalentPictureName(int picture);

/// Gives `trees` the talents of `records`.
void SetTalents(TalentTrees& trees, const std::vector<TalentRecord>& records);

/// Gives `trees` the talents of talents.json in `source` (the packed content in the app). Content
/// that fails its checks is a build fault: the problem is written to the error output and the trees
/// stay empty.
void LoadTalentContent(TalentTrees& trees, const ContentSource& source = ContentSource::Packed());
