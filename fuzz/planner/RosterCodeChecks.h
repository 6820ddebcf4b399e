#pragma once
// The contract of a roster code (heroes, familiars) as its planner applies it, whatever the text:
// what the reader hands over names entries of the roster, applying includes exactly the entries
// the code names and keeps the ranking positions whole, market mode takes no locks, and the code
// the planner writes is its normal form.
#include "fuzz/Check.h"
#include "planner/content/ContentSource.h"
#include "planner/model/Roster.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace fuzz {

/// The shipped content's roster, loaded once by `load` from the source tree and set up.
template <class Model> Model& ShippedRoster(void (*load)(Model&, const ContentSource&)) {
    static Model* model = [load] {
        auto* loaded = new Model;
        load(*loaded, ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content")));
        const Filter filter;
        loaded->Init({filter, 0});
        return loaded;
    }();
    return *model;
}

/// A fuzz input of a roster code: the first byte chooses the mode (its low bit: market mode) and
/// gives the rest of its bits to the planner; the rest is the code's text.
struct RosterCodeInput {
    CodeMode mMode;
    int mRest;
    QString mCode;
};
inline RosterCodeInput ReadRosterCodeInput(const std::uint8_t* data, std::size_t size) {
    return {(data[0] & 1) != 0 ? CodeMode::Market : CodeMode::Planner, data[0] >> 1,
            QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                              static_cast<qsizetype>(size - 1))};
}

/// Applies `code` to `model` in `mode` and checks the contract; returns the chunks read.
template <class Model>
auto CheckRosterCode(Model& model, const QString& code, CodeMode mode, const RosterInputs& inputs) {
    const auto chunks = model.ReadCode(code);
    Check(model.HasItems(code) == !chunks.empty(), "a code has items exactly when a chunk reads");
    std::set<const RosterEntry*> named;
    for (const auto& [entry, parts] : chunks) {
        Check(entry && model.Find(entry->mId) == entry, "a chunk names an entry of the roster");
        Check(!parts.isEmpty() && code_fields::ReadHexId(parts[0]) == entry->mId,
              "the chunk's id is the entry's");
        named.insert(entry);
    }
    model.CodeApply(code, mode, inputs);
    for (std::size_t p = 0; p < model.mEntries.size(); ++p) {
        const RosterEntry* entry = model.mEntries[p];
        Check(entry->mIdInArray == static_cast<int>(p), "positions are places in the ranking");
        Check(entry->mIsVisible == (named.count(entry) > 0), "exactly the named entries included");
        Check(mode == CodeMode::Planner || !entry->mLocked, "market mode takes no locks");
    }
    // The code the planner writes applies to the same planner and is written again unchanged.
    const QString written = model.WriteCode();
    model.CodeApply(written, mode, inputs);
    Check(model.WriteCode() == written, "the written code reads back the same");
    return chunks;
}

} // namespace fuzz
