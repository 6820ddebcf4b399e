/*
 * Keeps one own lineup per enemy lineup in the settings, with the enemy mask in the key and the
 * own mask as the value, both as signed decimal text. Enemy 31 with own heroes 5 to 9 is the
 * prefix followed by "31", holding "992". Store and Forget save the settings at once.
 */
#include "arena/model/OwnLineups.h"

#include "engine/Settings.h"

namespace OwnLineups {

namespace {
QString Key(qint64 enemy) {
    return sOtherPrefName + QString::number(enemy);
}
} // namespace

std::optional<qint64> Find(qint64 enemy) {
    const std::optional<QString> stored = engine::Settings::Instance().GetString(Key(enemy));
    if (!stored) {
        return std::nullopt;
    }
    // A value that is not a number counts as no lineup here, although Has looks at the key alone.
    bool ok = false;
    const qint64 team = stored->toLongLong(&ok);
    return ok ? std::optional(team) : std::nullopt;
}

bool Has(qint64 enemy) {
    return engine::Settings::Instance().HasKey(Key(enemy));
}

void Store(qint64 enemy, qint64 team) {
    engine::Settings& settings = engine::Settings::Instance();
    settings.SetString(Key(enemy), QString::number(team));
    settings.Save();
}

std::vector<std::pair<qint64, qint64>> All() {
    std::vector<std::pair<qint64, qint64>> lineups;
    for (const QString& key : engine::Settings::Instance().Keys()) {
        if (!key.startsWith(sOtherPrefName)) {
            continue;
        }
        bool ok = false;
        const qint64 enemy = key.mid(sOtherPrefName.size()).toLongLong(&ok);
        // Skips keys whose rest is not a number and entries Find cannot read, so each pair
        // returned has two valid masks.
        if (const std::optional<qint64> team = ok ? Find(enemy) : std::nullopt) {
            lineups.emplace_back(enemy, *team);
        }
    }
    return lineups;
}

void Forget(qint64 enemy) {
    engine::Settings& settings = engine::Settings::Instance();
    settings.DeleteKey(Key(enemy));
    settings.Save();
}

} // namespace OwnLineups
