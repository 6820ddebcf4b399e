/*
 * Reads the talent catalogue from JSON into checked records and turns the records into linked
 * Talent objects for the trees. ParseTalentCatalogue walks the list in file order and hands
 * ParseTalent the records accepted so far, which is how a child is checked against its parent. The
 * first problem ends the parse, so a result holds either the whole catalogue or one error.
 * SetTalents uses parent positions as indices without checking them again and so depends on
 * records that keep those rules.
 */
#include "academy/talents/model/TalentContent.h"

#include "planner/content/EntryReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <limits>

namespace {
using Records = std::vector<TalentRecord>;
constexpr int32_t kMaxLevels = 255;
constexpr int32_t kNone = static_cast<int32_t>(EnumItemProperty::NONE);

// An empty result means failure, and the reason is kept in `entry`; the caller has to ask Failed()
// before using the values.
std::vector<float> ReadValues(EntryReader& entry, int32_t levels) {
    const QJsonArray list = entry.List(QStringLiteral("values"));
    if (entry.Failed()) {
        return {};
    }
    // With levels 3 and two values the entry fails with "values holds 2 numbers, levels says 3".
    // The list's length later serves as the level count, so the two must agree.
    if (list.size() != levels) {
        entry.Fail(
            QStringLiteral("values holds %1 numbers, levels says %2").arg(list.size()).arg(levels));
        return {};
    }
    std::vector<float> values;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isDouble()) {
            entry.Fail(QStringLiteral("values[%1] must be a number").arg(i));
            return {};
        }
        values.push_back(static_cast<float>(list.at(i).toDouble()));
    }
    return values;
}

// `earlier` holds exactly the records before `position`, so a parent's position is also its index
// there. Checks that depend on a value just read first ask whether the entry has failed.
ContentResult<TalentRecord> ParseTalent(const QJsonValue& value, int32_t position,
                                        const QString& fileName, const Records& earlier) {
    const QString where = QStringLiteral("%1: talent %2").arg(fileName).arg(position);
    if (!value.isObject()) {
        return ContentResult<TalentRecord>::Failure(where + QStringLiteral(": must be an object"));
    }
    EntryReader entry(value.toObject(), where);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The number is read before Failed() is asked, so an id that cannot be read does not also get
    // the message about its position.
    if (entry.Number(QStringLiteral("id"), 0, kMax) != position && !entry.Failed()) {
        entry.Fail(QStringLiteral("id must equal its position %1").arg(position));
    }
    TalentRecord talent;
    talent.mNameId = entry.Number(QStringLiteral("name"), 0, kMax);
    talent.mPicture = entry.Number(QStringLiteral("picture"), 0, kMax);
    talent.mProperty = entry.Number(QStringLiteral("property"), 0,
                                    static_cast<int32_t>(EnumItemProperty::COUNT) - 1);
    // NONE lies inside the range accepted above, so it needs a check of its own.
    if (!entry.Failed() && talent.mProperty == kNone) {
        entry.Fail(QStringLiteral("property 97 (NONE) is not a bonus"));
    }
    talent.mParent = entry.Number(QStringLiteral("parent"), -1, kMax);
    // Talent 4 may name parents 0 to 3, or -1 for a root. This rules out a talent as its own
    // parent and any loop, and it keeps the index into `earlier` below within bounds.
    if (!entry.Failed() && talent.mParent >= position) {
        entry.Fail(QStringLiteral("parent %1 must come before the talent").arg(talent.mParent));
    }
    talent.mParentLevel = entry.Number(QStringLiteral("parent_level"), 0, kMaxLevels);
    const int32_t levels = entry.Number(QStringLiteral("levels"), 1, kMaxLevels);
    if (!entry.Failed()) {
        talent.mValues = ReadValues(entry, levels);
    }
    // Under a parent with 5 levels, parent_level may be 1 to 5: 6 could never be reached, and 0
    // would never lock the child. A root skips this check, so its parent_level is bound just by
    // the range read above.
    if (!entry.Failed() && talent.mParent >= 0) {
        const auto parentLevels =
            static_cast<int32_t>(earlier[static_cast<std::size_t>(talent.mParent)].mValues.size());
        if (talent.mParentLevel < 1 || talent.mParentLevel > parentLevels) {
            entry.Fail(QStringLiteral("parent_level %1 outside the 1..%2 levels of talent %3")
                           .arg(talent.mParentLevel)
                           .arg(parentLevels)
                           .arg(talent.mParent));
        }
    }
    if (entry.Failed()) {
        return ContentResult<TalentRecord>::Failure(entry.Error());
    }
    return ContentResult<TalentRecord>::Success(std::move(talent));
}
} // namespace

ContentResult<Records> ParseTalentCatalogue(const QByteArray& json, const QString& fileName) {
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, QStringLiteral("talents"));
    if (!list.IsOk()) {
        return ContentResult<Records>::Failure(list.Error());
    }
    Records talents;
    int roots = 0;
    const QJsonArray& entries = list.Value();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        ContentResult<TalentRecord> talent =
            ParseTalent(entries.at(i), static_cast<int32_t>(i), fileName, talents);
        if (!talent.IsOk()) {
            return ContentResult<Records>::Failure(talent.Error());
        }
        // Counted before TakeValue() moves the record out of the result.
        roots += talent.Value().mParent < 0 ? 1 : 0;
        talents.push_back(talent.TakeValue());
    }
    // The trees have a fixed number of root places, so one root too few or too many rejects the
    // whole file.
    if (roots != TalentTrees::kTreeCount) {
        return ContentResult<Records>::Failure(
            QStringLiteral("%1: %2 talents without a parent; the planner has two trees")
                .arg(fileName)
                .arg(roots));
    }
    return ContentResult<Records>::Success(std::move(talents));
}

ContentResult<Records> LoadTalentCatalogue(const QString& path) {
    return LoadContentFile<Records>(path, ParseTalentCatalogue);
}

QString TalentPictureName(int picture) {
    return QStringLiteral("academy/talent_%1.svg").arg(picture);
}

// Keeps the order of the records, which decides the order of children and of the talent code. Just
// the link from child to parent is set here; the trees add the links from parent to child.
void SetTalents(TalentTrees& trees, const Records& records) {
    std::vector<std::unique_ptr<Talent>> talents;
    for (const TalentRecord& record : records) {
        auto talent = std::make_unique<Talent>();
        talent->mNameId = record.mNameId;
        talent->mPicture = record.mPicture;
        talent->mProperty = record.mProperty;
        talent->mParentLevel = record.mParentLevel;
        talent->mValuePerLevel = record.mValues;
        if (record.mParent >= 0) {
            // The parent was created in an earlier round. The raw pointer stays valid when the
            // vector grows and when it is moved into the trees, because the talents themselves
            // stay where they are on the heap.
            talent->mParent = talents[static_cast<std::size_t>(record.mParent)].get();
        }
        talents.push_back(std::move(talent));
    }
    trees.SetTalents(std::move(talents));
}

void LoadTalentContent(TalentTrees& trees, const ContentSource& source) {
    const ContentResult<Records> records = source.Load(kTalentsFile);
    if (!records.IsOk()) {
        QTextStream(stderr) << records.Error() << '\n';
        // Replaces whatever the trees held, so talents from an earlier load do not remain after a
        // failed one.
        trees.SetTalents({});
        return;
    }
    SetTalents(trees, records.Value());
}
