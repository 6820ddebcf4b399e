/*
 * Picks the account's fields by kind and builds the column lists and numbered parameters of SQL
 * statements from them, in the order of AccountFields.
 */
#include "server/exchange/OfferColumns.h"

namespace server {

using protocol::messages::AccountFields;
using protocol::messages::MarketOffer;

bool Wanted(const protocol::messages::OfferField& field, Columns columns) {
    const bool text = std::holds_alternative<std::string MarketOffer::*>(field);
    return columns == Columns::All || text == (columns == Columns::Texts);
}

bool ColumnsMatchTheAddForm() {
    return AccountFields.size() == std::size(AccountColumns);
}

std::string AccountColumnList(Columns columns) {
    std::string list;
    for (std::size_t i = 0; i < AccountFields.size(); ++i) {
        if (Wanted(AccountFields[i], columns)) {
            list += std::string(list.empty() ? "" : ", ") + AccountColumns[i];
        }
    }
    return list;
}

// Numbers run up from `first`: marker $, first 1 and count 3 give "$1, $2, $3", and a count of 0
// gives an empty list.
std::string Placeholders(char marker, int first, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += (i == 0 ? "" : ", ") + std::string(1, marker) +
                std::to_string(first + static_cast<int>(i));
    }
    return list;
}

} // namespace server
