#pragma once
// The player's own counter lineups, one per enemy lineup, kept in the settings store between
// runs: key "t_" and the enemy mask in signed decimal, value the own lineup in signed decimal
// (the enemy 31 is t_31). Every change is written out at once.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace OwnLineups {

/// The key prefix of the stored lineups.
inline const QString sOtherPrefName = QStringLiteral("t_");

/// The lineup stored for `enemy`; empty when none, or when the stored text is not a signed 64-bit
/// decimal number.
std::optional<qint64> Find(qint64 enemy);
/// Whether a key for `enemy` is stored, readable or not.
bool Has(qint64 enemy);
/// Stores `team` for `enemy`, replacing what was there.
void Store(qint64 enemy, qint64 team);
/// Deletes the key of `enemy`.
void Forget(qint64 enemy);
/// Every stored lineup that reads, as (enemy, own lineup), in the store's key order.
std::vector<std::pair<qint64, qint64>> All();

} // namespace OwnLineups
