#pragma once
// Players' translations of the app's texts, kept between runs.

#include "server/StoreResult.h"
#include "server/WriteCheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// One line of the text tables in one language.
struct TextLine {
    std::int32_t language = 0;
    std::int32_t section = 0;
    std::int32_t entry = 0;

    bool operator==(const TextLine&) const = default;
};

/// A translation as kept: who sent it and when (wire seconds), the line, the text, and whether an
/// operator hid it.
struct StoredTranslation {
    std::int64_t id = 0;
    std::int32_t userId = -1;
    std::int32_t createdAt = 0;
    TextLine line;
    std::string text;
    bool hidden = false;
};

/// The translations, behind an interface so another database can stand in. The accepted
/// translation of a line is its newest one that no operator hid. Nothing is kept in memory: an
/// operator may hide translations from another process while the server runs, and the next
/// question sees it. Every change is committed before the call returns (inside a turn of
/// `WriteTurns`, with the turn's commit); a failing call changes nothing, and each call's result
/// says how that call went. Calls come from one thread at a time.
class TranslationStore {
public:
    virtual ~TranslationStore() = default;

    /// Adds a translation when `admit` lets it (it may count with the calls below); false when not.
    virtual StoreResult<bool> Add(std::int32_t userId, std::int32_t createdAt, const TextLine& line,
                                  std::string_view text, const WriteCheck& admit = {}) = 0;
    /// Translations `userId` sent at `since` or later.
    virtual StoreResult<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) = 0;
    /// Translations all users sent at `since` or later.
    virtual StoreResult<std::int64_t> CountAllSince(std::int32_t since) = 0;
    /// The accepted translation of `line`; empty when it has none.
    virtual StoreResult<std::string> Accepted(const TextLine& line) = 0;
    /// The accepted translation of every line of `language` that has one, by section and entry.
    virtual StoreResult<std::vector<StoredTranslation>> AcceptedOf(std::int32_t language) = 0;
    /// Every translation, of `language` only when given, hidden ones too, newest first.
    virtual StoreResult<std::vector<StoredTranslation>>
    List(std::optional<std::int32_t> language) = 0;
    /// Hides the translation `id`: true when it was there (hidden before or not), false when there
    /// is none.
    virtual StoreResult<bool> Hide(std::int64_t id) = 0;
};

} // namespace server
