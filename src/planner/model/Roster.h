#pragma once
// The rules of a planner that takes any number of its entries into the build (heroes, familiars):
// every entry in ranking order, ranking by a filter with the scoring ones in front, the code
// both ways and the bonuses of the included entries. Owns its entries.
//
// The code lists the included entries in ranking order as chunks joined by ":"; a chunk is the
// entry's id in upper-case hexadecimal (at least two digits) and the entry's own fields, each
// after an "@" (see Hero and Fam). Reading is lenient: a chunk whose id does not read, is negative,
// is not below the number of entries or names no entry is skipped, and each chunk that names an
// entry takes the next position, so an entry named twice moves twice; once the positions run out
// (entries named more often than there are entries), a named entry stays where it is.
//
// Entry derives from RosterEntry and provides
//   void ApplyChunk(const code_fields::Parts& parts, CodeMode mode);  // its fields of a chunk
//   void AppendChunk(QString& code) const;                     // its chunk, without ":"
//   void AddBonuses(Totals& totals) const;                     // what it adds while included
#include "planner/model/CodeFields.h"
#include "planner/model/ExchangeSort.h"
#include "planner/model/RosterEntry.h"
#include "planner/model/Totals.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <memory>
#include <vector>

/// A code applied to the planner itself, or to show or edit an exchange offer, which takes no
/// locks.
enum class CodeMode { Planner, Market };

template <class Entry> class Roster {
public:
    using EntryType = Entry;

    /// The entries, in content order (the first ranking order); replaces any the roster had.
    void SetEntries(std::vector<std::unique_ptr<Entry>> entries) {
        mOwned = std::move(entries);
        mEntries.clear();
        for (const std::unique_ptr<Entry>& entry : mOwned) {
            mEntries.push_back(entry.get());
        }
    }

    /// Set-up once the content is in: the entry at position p is told so, cleared and excluded.
    void Init(const RosterInputs& inputs) {
        for (std::size_t p = 0; p < mEntries.size(); ++p) {
            Entry* entry = mEntries[p];
            entry->mIdInArray = static_cast<int>(p);
            entry->Clear(inputs);
            entry->SetVisible(false);
        }
    }

    /// Scores every entry by the filter (see RosterEntry::ApplyFilter) and moves the included
    /// ones forward by score; an excluded entry never moves forward.
    void ApplyFilter(const RosterInputs& inputs) {
        for (Entry* entry : mEntries) {
            entry->ApplyFilter(inputs);
        }
        Sort([](const Entry* later, const Entry* holder) {
            return later->mIsVisible && later->mImportance > holder->mImportance;
        });
    }

    /// Included entries before excluded ones (the user changed some on the detail page).
    void MoveIncludedToFront() {
        Sort([](const Entry* later, const Entry* holder) {
            return later->mIsVisible && !holder->mIsVisible;
        });
    }

    /// Unlocks, clears and excludes every entry, then includes the entries `code` names, in its
    /// order from position 0, with their chunks' fields; an empty or unreadable code leaves every
    /// entry excluded.
    void CodeApply(const QString& code, CodeMode mode, const RosterInputs& inputs) {
        for (Entry* entry : mEntries) {
            entry->mLocked = false;
            entry->Clear(inputs);
            entry->SetVisible(false);
        }
        std::size_t next = 0;
        for (const auto& [entry, parts] : ReadCode(code)) {
            if (next < mEntries.size()) {
                Exchange(entry, next++);
            }
            entry->SetVisible(true);
            entry->ApplyChunk(parts, mode);
        }
    }

    /// The included entries' bonuses.
    void AddBonuses(Totals& totals) const {
        for (const Entry* entry : mEntries) {
            if (entry->mIsVisible) {
                entry->AddBonuses(totals);
            }
        }
    }

    /// The code of the included entries, in ranking order; empty when none is included.
    QString WriteCode() const {
        QString code;
        // Enough for short ids and fields: a code is written on every recompute.
        code.reserve(static_cast<qsizetype>(mEntries.size()) * 8);
        for (const Entry* entry : mEntries) {
            if (!entry->mIsVisible) {
                continue;
            }
            if (!code.isEmpty()) {
                code += u':';
            }
            entry->AppendChunk(code);
        }
        return code;
    }

    /// Whether some chunk of `code` names an entry (an offer shows the planner only then).
    bool HasItems(const QString& code) const { return !ReadCode(code).empty(); }

    /// The chunks of `code` that name an entry, in order, each with its parts split at "@" (views
    /// of `code`, valid while it is).
    std::vector<std::pair<Entry*, code_fields::Parts>> ReadCode(const QString& code) const {
        std::vector<std::pair<Entry*, code_fields::Parts>> named;
        if (code.isEmpty()) {
            return named;
        }
        for (const QStringView chunk : QStringView(code).split(u':')) {
            code_fields::Parts parts = chunk.split(u'@');
            const std::optional<int> id = code_fields::ReadHexId(parts[0]);
            if (!id || *id < 0 || *id >= static_cast<int>(mEntries.size())) {
                continue;
            }
            if (Entry* entry = Find(*id)) {
                named.emplace_back(entry, std::move(parts));
            }
        }
        return named;
    }

    /// The entry at ranking position `position`, nullptr outside the roster.
    Entry* At(int position) const {
        return position >= 0 && position < static_cast<int>(mEntries.size())
                   ? mEntries[static_cast<std::size_t>(position)]
                   : nullptr;
    }

    /// The entry with id `id`, nullptr when none has it.
    Entry* Find(int id) const {
        const auto found = std::find_if(mOwned.begin(), mOwned.end(),
                                        [id](const auto& entry) { return entry->mId == id; });
        return found == mOwned.end() ? nullptr : found->get();
    }

    /// Every entry, in ranking order: position p holds the entry whose mIdInArray is p.
    std::vector<Entry*> mEntries;

private:
    template <class Beats> void Sort(Beats&& beats) {
        ExchangeSortBy(mEntries, beats,
                       [this](std::size_t i) { mEntries[i]->mIdInArray = static_cast<int>(i); });
    }

    /// Exchanges `entry` with the entry at `position`.
    void Exchange(Entry* entry, std::size_t position) {
        const auto from = static_cast<std::size_t>(entry->mIdInArray);
        std::swap(mEntries[from], mEntries[position]);
        mEntries[from]->mIdInArray = static_cast<int>(from);
        mEntries[position]->mIdInArray = static_cast<int>(position);
    }

    std::vector<std::unique_ptr<Entry>> mOwned;
};
