/*
 * Turns an offer's account fields into base64 text and back through the protocol's own writer and
 * reader, and compares two offers by the same fields. All three functions use the AccountFields
 * table, so a field added there is stored, restored and compared alike.
 */
#include "exchange/model/OfferDraft.h"

#include "protocol/Enums.h"

#include <QByteArray>

namespace OfferDraft {

using protocol::messages::AccountFields;
using protocol::messages::MarketOffer;

QString ToText(const MarketOffer& offer) {
    protocol::Writer out;
    out.Start(std::int16_t{0});
    protocol::messages::WriteFields(out, offer, AccountFields);
    if (!out.Finish()) {
        return QString();
    }
    // The message type 0 only serves to start a frame; its header is cut off here, since FromText
    // reads from the first field.
    const std::span<const std::uint8_t> fields = out.Message().subspan(protocol::FrameHeaderSize);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(fields.data()),
                                          static_cast<qsizetype>(fields.size()))
                                   .toBase64());
}

std::optional<MarketOffer> FromText(const QString& text) {
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    const QByteArray& bytes = *decoded;
    protocol::Reader in(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
    MarketOffer offer;
    // Bytes left over also refuse the text, so a longer field layout is not taken for this one.
    if (!protocol::messages::ReadFields(in, offer, AccountFields) || in.Remaining() != 0) {
        return std::nullopt;
    }
    return offer;
}

bool SameAccount(const MarketOffer& a, const MarketOffer& b) {
    // Fields outside the table keep their defaults on both sides and so cannot make the offers
    // differ.
    MarketOffer left;
    MarketOffer right;
    protocol::messages::CopyFields(a, left, AccountFields);
    protocol::messages::CopyFields(b, right, AccountFields);
    return left == right;
}

} // namespace OfferDraft
