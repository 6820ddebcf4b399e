#pragma once
// Keeps the player's current build between runs: every planner's build code, the filter list
// with its weights and the five switches live in the settings store under keys of their own
// (Build_..., apart from the save slots). A change is written once it has rested for a moment,
// so a crash or a forced exit costs at most that moment; the exits write at once. At start the
// kept build is put back before anything else is shown. Planners take part through the page
// registry, each under its save-slot prefix (Build_SW_Code for the wardrobe); the rest of the
// player's work kept with the build (an unpublished offer, calculator counts, ...) takes part as
// kept parts (engine::KeptParts), each under its own key. While a planner shows an exchange offer,
// the keeper keeps the player's own build (OwnBuild). Main thread only.
#include "engine/FrameLoop.h"
#include "planner/PinnedBuild.h"
#include "planner/model/Filter.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class PageRegistry;

class BuildKeeper : public engine::Behaviour {
public:
    /// A change is written when it has not changed again for this long.
    static constexpr qint64 kSettleMs = 500;
    static inline const QString sFilterKey = QStringLiteral("Build_Filter");
    /// The pinned build as a build text, and its only-differences switch ("1" while on): two
    /// parts kept with the build.
    static inline const QString sPinnedKey = QStringLiteral("Build_Pinned");
    static inline const QString sPinnedOnlyDifferencesKey =
        QStringLiteral("Build_PinnedOnlyDifferences");

    /// The settings key of the code of the planner whose save-slot prefix is `prefix`.
    static QString CodeKey(const QString& prefix);
    /// The settings keys of the five switches, in FilterSwitches order.
    static const std::array<QString, 5>& SwitchKeys();

    BuildKeeper();

    /// Puts the kept filter list, switches, codes and then the kept parts back (in that order: a
    /// code carries its own locks and does not depend on the filter, and a part such as the
    /// research baselines stands on the code) without applying the filter; from then on the
    /// keeper watches `registry`'s planners and the kept parts. Missing keys leave the start
    /// state, a code or filter entry that does not read is read as leniently as the planner and
    /// the panel read any.
    void Restore(const PageRegistry& registry);
    /// Puts back the kept parts added since (by pages built after the start), each once; nothing
    /// before Restore, which puts back every part there is then.
    void RestoreLateParts();
    /// Writes what changed now.
    void Flush();
    /// Looks for a change every kSettleMs and writes it once it has rested.
    void Update() override;

    /// The pinned build, kept with the build.
    PinnedBuild mPinned;

private:
    /// The pinned build's kept parts, while the keeper lives.
    std::vector<std::shared_ptr<void>> mPinnedParts;
    struct Build {
        std::vector<QString> mCodes;
        QString mFilter;
        std::array<bool, 5> mSwitches{};
        /// Each kept part's key and text (empty: nothing kept, the key is deleted).
        std::vector<std::pair<QString, QString>> mParts;
        bool operator==(const Build&) const = default;
    };
    Build Current() const;
    void Write(const Build& build);
    /// Puts back the kept text of each part not put back yet.
    void RestoreNewParts();

    const PageRegistry* mRegistry = nullptr;
    /// The keys of the parts put back so far.
    std::vector<QString> mRestoredParts;
    /// What the store holds, and what the last look found.
    Build mStored;
    Build mSeen;
    qint64 mNextLookMs = 0;
    /// Ends the keeper's connection to the application's end with the keeper.
    QObject mConnections;
};
