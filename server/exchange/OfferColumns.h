#pragma once
// How an offer is laid out in the columns of a database, whichever database it is.

#include "protocol/messages/MarketOffer.h"

#include <cstddef>
#include <string>
#include <variant>

namespace server {

/// The columns of the account, in the order of AccountFields.
inline constexpr const char* AccountColumns[] = {
    "t1_infantry",
    "t1_ranged",
    "t1_cavalry",
    "t1_siege_engine",
    "t2_infantry",
    "t2_ranged",
    "t2_cavalry",
    "t2_siege_engine",
    "t3_infantry",
    "t3_ranged",
    "t3_cavalry",
    "t3_siege_engine",
    "t4_infantry",
    "t4_ranged",
    "t4_cavalry",
    "t4_siege_engine",
    "food",
    "stone",
    "wood",
    "ore",
    "gold",
    "might",
    "price",
    "guarantor",
    "info",
    "equipment",
    "heroes",
    "fams",
    "academy",
    "vip",
    "gem",
    "star",
    "archaic_tome",
    "t5_infantry",
    "t5_ranged",
    "t5_cavalry",
    "t5_siege_engine",
};

/// The columns before the account, in every statement that names them all.
inline constexpr const char* KeyColumns = "unique_id, slot, seller_id, update_stamp, changed_at";
inline constexpr int KeyColumnCount = 5;

/// The account's columns: all of them, only the texts and codes, or only the numbers.
enum class Columns { All, Texts, Numbers };

/// Whether every field of the add form has its column: a table that does not match would read one
/// field's value as another's.
bool ColumnsMatchTheAddForm();
bool Wanted(const protocol::messages::OfferField& field, Columns columns);
/// The names of the account's `columns`, separated by commas.
std::string AccountColumnList(Columns columns);
/// `count` numbered parameters from `first`, as `marker` (? or $) and the number.
std::string Placeholders(char marker, int first, std::size_t count);

/// Calls `visit` with each of the account's `columns` of `offer` (a reference to the member), in
/// the columns' order.
template <typename Offer, typename Visit>
void ForEachAccountValue(Offer& offer, Columns columns, Visit visit) {
    for (const protocol::messages::OfferField& field : protocol::messages::AccountFields) {
        if (Wanted(field, columns)) {
            std::visit([&](auto member) { visit(offer.*member); }, field);
        }
    }
}

} // namespace server
