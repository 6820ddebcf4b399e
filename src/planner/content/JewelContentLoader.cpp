#include "planner/content/JewelContentLoader.h"

#include "planner/content/EntryReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <limits>

namespace {

using Jewels = std::vector<JewelRecord>;
constexpr auto KindCount = static_cast<std::size_t>(EnumJewelType::COUNT);

ContentResult<JewelRecord> ParseJewel(const QJsonValue& value, qsizetype position,
                                      const QString& fileName, std::array<bool, KindCount>& seen) {
    const QString where = QStringLiteral("%1: jewel %2").arg(fileName).arg(position);
    if (!value.isObject()) {
        return ContentResult<JewelRecord>::Failure(where + QStringLiteral(": must be an object"));
    }
    const QJsonObject object = value.toObject();
    EntryReader kindReader(object, where);
    const int32_t kind =
        kindReader.Number(QStringLiteral("kind"), 0, static_cast<int32_t>(KindCount) - 1);
    if (kindReader.Failed()) {
        return ContentResult<JewelRecord>::Failure(kindReader.Error());
    }
    if (seen[static_cast<std::size_t>(kind)]) {
        return ContentResult<JewelRecord>::Failure(
            where + QStringLiteral(": kind %1 appears twice").arg(kind));
    }
    seen[static_cast<std::size_t>(kind)] = true;

    EntryReader entry(object, where + QStringLiteral(" (kind %1)").arg(kind));
    JewelRecord jewel;
    jewel.mType = static_cast<EnumJewelType>(kind);
    jewel.mNameId = entry.Number(QStringLiteral("name"), 0, std::numeric_limits<int32_t>::max());
    jewel.mIsDonate = entry.Flag(QStringLiteral("donate"));
    jewel.mParams = entry.BonusLists<JewelQualityCount>(QStringLiteral("bonuses"));
    if (entry.Failed()) {
        return ContentResult<JewelRecord>::Failure(entry.Error());
    }
    return ContentResult<JewelRecord>::Success(std::move(jewel));
}

} // namespace

ContentResult<Jewels> ParseJewelCatalogue(const QByteArray& json, const QString& fileName) {
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, QStringLiteral("jewels"));
    if (!list.IsOk()) {
        return ContentResult<Jewels>::Failure(list.Error());
    }
    const QJsonArray& entries = list.Value();
    Jewels jewels;
    std::array<bool, KindCount> seen{};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        ContentResult<JewelRecord> jewel = ParseJewel(entries.at(i), i, fileName, seen);
        if (!jewel.IsOk()) {
            return ContentResult<Jewels>::Failure(jewel.Error());
        }
        jewels.push_back(jewel.TakeValue());
    }
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        if (!seen[kind]) {
            return ContentResult<Jewels>::Failure(
                QStringLiteral("%1: jewel kind %2 missing").arg(fileName).arg(kind));
        }
    }
    return ContentResult<Jewels>::Success(std::move(jewels));
}

ContentResult<Jewels> LoadJewelCatalogue(const QString& path) {
    return LoadContentFile<Jewels>(path, ParseJewelCatalogue);
}
