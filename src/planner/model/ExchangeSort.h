#pragma once
// The one ranking sort of the planners: an exchange sort, largest key first. Rankings have always
// been made this way and stored codes and shown orders depend on it: equal keys need not keep
// their order (2,5,5 ranks as b,c,a), so no stable or library sort may stand in for it.
#include <cstddef>
#include <utility>
#include <vector>

/// The exchange sort itself: for each position i, every later element that `beats(later,
/// holder)` the one now at i is exchanged into position i; `placed(i)` runs once position i is
/// final.
template <class T, class Beats, class Placed>
void ExchangeSortBy(std::vector<T>& list, Beats&& beats, Placed&& placed) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (beats(list[j], list[i])) {
                std::swap(list[i], list[j]);
            }
        }
        placed(i);
    }
}

/// Sorts `list` by `key(element)`, largest first; `placed(i)` runs once position i is final.
template <class T, class Key, class Placed>
void ExchangeSort(std::vector<T>& list, Key&& key, Placed&& placed) {
    ExchangeSortBy(
        list, [&key](const T& later, const T& holder) { return key(later) > key(holder); }, placed);
}

template <class T, class Key> void ExchangeSort(std::vector<T>& list, Key&& key) {
    ExchangeSort(list, key, [](std::size_t) {});
}

/// Ranks candidates that carry their filter score in `mImportance`.
template <class T> void ExchangeSortByImportance(std::vector<T*>& list) {
    ExchangeSort(list, [](const T* candidate) { return candidate->mImportance; });
}
