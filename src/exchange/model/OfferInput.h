#pragma once
// How the offer editor reads what the seller typed: decimal integers in the invariant form
// (surrounding white space and a sign allowed, no group separators), counts that never fail
// (anything unreadable is 0, the value clamped into its range), and the seller's text with its
// double quotes made apostrophes.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace OfferInput {

/// The largest troop count of one field.
constexpr qint32 kMaxTroops = 999'999'999;
/// The largest count of one resource.
constexpr qint64 kMaxResource = 999'999'999'999;

/// `text` as a decimal 32-bit integer; nothing for an empty text or one that does not read.
std::optional<qint32> ReadInt32(const QString& text);
/// `text` as a decimal 64-bit integer; nothing for an empty text or one that does not read.
std::optional<qint64> ReadInt64(const QString& text);

/// A troop field: a 32-bit decimal clamped to 0..kMaxTroops; 0 when it does not read.
qint32 ReadTroops(const QString& text);
/// A resource field: a 64-bit decimal clamped to 0..kMaxResource; 0 when it does not read.
qint64 ReadResource(const QString& text);
/// Gems, stars, tomes: the 32-bit value when it reads and is above 0, else 0.
qint32 ReadPositive(const QString& text);

/// The seller's text as it is stored and sent: every double quote an apostrophe.
QString WithoutQuotes(QString text);

} // namespace OfferInput
