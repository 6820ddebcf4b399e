/*
 * Turns the jewel list of a JSON text into records in list order, or into the first problem found.
 * Loading reads the file and passes it to parsing, whose lambda fills in what ParseKeyedList has
 * not already read.
 */
#include "planner/content/JewelContentLoader.h"

#include "planner/content/EntryReader.h"

#include <limits>

using Jewels = std::vector<JewelRecord>;

ContentResult<Jewels> ParseJewelCatalogue(const QByteArray& json, const QString& fileName) {
    // The key count is fixed by the enum, not by the list's length, so a list that leaves out kind
    // 7 fails with "jewel kind 7 missing" even when its other kinds are all there.
    return ParseKeyedList<JewelRecord>(
        json, fileName, QStringLiteral("jewels"), QStringLiteral("jewel"), QStringLiteral("kind"),
        static_cast<int32_t>(EnumJewelType::COUNT), [](EntryReader& entry, int32_t kind) {
            JewelRecord jewel;
            jewel.mType = static_cast<EnumJewelType>(kind);
            jewel.mNameId =
                entry.Number(QStringLiteral("name"), 0, std::numeric_limits<int32_t>::max());
            jewel.mIsDonate = entry.Flag(QStringLiteral("donate"));
            jewel.mParams = entry.BonusLists<JewelQualityCount>(QStringLiteral("bonuses"));
            return jewel;
        });
}

ContentResult<Jewels> LoadJewelCatalogue(const QString& path) {
    return LoadContentFile<Jewels>(path, ParseJewelCatalogue);
}
