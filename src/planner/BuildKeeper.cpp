/*
 * Writes the player's build to the settings when it changes and puts it back at the start. The
 * constructor joins the frame loop and adds the pinned build's two parts, but nothing is written
 * until Restore has set mRegistry. From then on Update compares Current() with two snapshots:
 * mStored, the build last written or restored, and mSeen, the one found by the previous look. A
 * changed build is written when two looks in a row find it the same; Flush writes it without that
 * wait.
 */
#include "planner/BuildKeeper.h"

#include "engine/KeptParts.h"
#include "engine/Settings.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/PageRegistry.h"
#include "planner/GuiFilterPanel.h"
#include "planner/OwnBuild.h"
#include "planner/model/FilterText.h"
#include "shell/GameManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
// The order must match SwitchKeys() and the pointer array in Restore, because the three are joined
// by index alone.
std::array<bool, 5> SwitchesOf(const FilterSwitches& switches) {
    return {switches.mCommonParams, switches.mSearchJewels, switches.mHideDonateItems,
            switches.mArmyProperties, switches.mHideItemsWithoutAllProperties};
}

/// The kept filter list: the entries that read, each property once.
Filter ReadFilter(const QString& text) {
    Filter filter;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        QString error;
        const auto entry = ParseFilterEntry(part.trimmed(), error);
        // An entry that fails to parse is dropped without stopping the rest, and the first of two
        // entries for a property wins. Weights are kept in tenths: 7 in the text becomes 0.7.
        if (entry && !filter.Contains(entry->first)) {
            filter.mEntries.push_back({entry->first, static_cast<float>(entry->second) * 0.1f});
        }
    }
    return filter;
}
} // namespace

QString BuildKeeper::CodeKey(const QString& prefix) {
    return QStringLiteral("Build_") + prefix + QStringLiteral("Code");
}

const std::array<QString, 5>& BuildKeeper::SwitchKeys() {
    static const std::array<QString, 5> keys{
        QStringLiteral("Build_CommonParams"), QStringLiteral("Build_SearchJewels"),
        QStringLiteral("Build_HideDonateItems"), QStringLiteral("Build_ArmyProperties"),
        QStringLiteral("Build_HideItemsWithoutAllProperties")};
    return keys;
}

BuildKeeper::BuildKeeper() {
    engine::FrameLoop::Instance().Add(this);
    // The switch has a part of its own, so restoring the pinned text passes its present state
    // through unchanged.
    mPinnedParts.push_back(engine::KeptParts::Add(
        {sPinnedKey, [this] { return mPinned.KeptText(); },
         [this](const QString& text) { mPinned.RestoreKept(text, mPinned.OnlyDifferences()); }}));
    // Off is given as an empty text, for which Write deletes the key; a missing key then leaves
    // the switch alone at the next start.
    mPinnedParts.push_back(engine::KeptParts::Add(
        {sPinnedOnlyDifferencesKey,
         [this] { return mPinned.OnlyDifferences() ? QStringLiteral("1") : QString(); },
         [this](const QString& text) {
             mPinned.SetOnlyDifferences(text == QStringLiteral("1"));
         }}));
    // Closing the window ends the app without passing the controller's exits.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, &mConnections,
                         [this] { Flush(); });
    }
}

void BuildKeeper::Restore(const PageRegistry& registry) {
    const engine::Settings& settings = engine::Settings::Instance();
    Filter filter = ReadFilter(settings.GetString(sFilterKey).value_or(QString()));
    // Starting from the panel's present switches lets a switch without a stored key keep its
    // state.
    filter.mSwitches = GuiFilterPanel::CurrentFilter().mSwitches;
    bool* switches[] = {&filter.mSwitches.mCommonParams, &filter.mSwitches.mSearchJewels,
                        &filter.mSwitches.mHideDonateItems, &filter.mSwitches.mArmyProperties,
                        &filter.mSwitches.mHideItemsWithoutAllProperties};
    for (std::size_t k = 0; k < SwitchKeys().size(); ++k) {
        if (const std::optional<int> value = settings.GetInt(SwitchKeys()[k])) {
            *switches[k] = *value != 0;
        }
    }
    GuiFilterPanel::Instance->SetFilter(filter);
    for (GuiPageWithFilter* planner : registry.Planners()) {
        const QString prefix = planner->GetSaveLoadPrefix();
        if (const std::optional<QString> code = settings.GetString(CodeKey(prefix));
            code && !prefix.isEmpty()) {
            planner->CodeApply(*code);
        }
    }
    RestoreNewParts();
    // Set only after everything is back: until then Update and Flush return at once and cannot
    // write a half-restored build. Current() below needs it too.
    mRegistry = &registry;
    // Taken from the live build and not from the settings, so whatever the planners made of the
    // kept codes counts as stored and causes no write by itself.
    mStored = Current();
    mSeen = mStored;
}

void BuildKeeper::RestoreLateParts() {
    if (mRegistry) {
        RestoreNewParts();
    }
}

void BuildKeeper::RestoreNewParts() {
    const engine::Settings& settings = engine::Settings::Instance();
    for (const engine::KeptParts::Part* part : engine::KeptParts::All()) {
        if (std::find(mRestoredParts.begin(), mRestoredParts.end(), part->mKey) !=
            mRestoredParts.end()) {
            continue;
        }
        // Noted before the lookup, so a part with nothing kept is done as well and a later call
        // cannot put an old text over newer work.
        mRestoredParts.push_back(part->mKey);
        if (const std::optional<QString> kept = settings.GetString(part->mKey);
            kept && !kept->isEmpty()) {
            part->mRestore(*kept);
        }
    }
}

// Must not run before mRegistry is set. Planners without a prefix get a code entry too, which
// keeps the indexes in step with Planners() for Write.
BuildKeeper::Build BuildKeeper::Current() const {
    Build build;
    for (GuiPageWithFilter* planner : mRegistry->Planners()) {
        build.mCodes.push_back(OwnBuild::CodeOf(*planner));
    }
    const Filter filter = OwnBuild::FilterOf(GuiFilterPanel::CurrentFilter());
    build.mFilter = FilterToText(filter);
    build.mSwitches = SwitchesOf(filter.mSwitches);
    for (const engine::KeptParts::Part* part : engine::KeptParts::All()) {
        build.mParts.emplace_back(part->mKey, part->mCurrent());
    }
    return build;
}

void BuildKeeper::Write(const Build& build) {
    engine::Settings& settings = engine::Settings::Instance();
    const std::vector<GuiPageWithFilter*>& planners = mRegistry->Planners();
    for (std::size_t k = 0; k < planners.size(); ++k) {
        const QString prefix = planners[k]->GetSaveLoadPrefix();
        if (!prefix.isEmpty()) {
            settings.SetString(CodeKey(prefix), build.mCodes[k]);
        }
    }
    settings.SetString(sFilterKey, build.mFilter);
    for (std::size_t k = 0; k < SwitchKeys().size(); ++k) {
        settings.SetInt(SwitchKeys()[k], build.mSwitches[k] ? 1 : 0);
    }
    for (const auto& [key, text] : build.mParts) {
        if (text.isEmpty()) {
            settings.DeleteKey(key);
        } else {
            settings.SetString(key, text);
        }
    }
    // Saved once, after all keys are set, and only then do both snapshots move to the written
    // build.
    settings.Save();
    mStored = build;
    mSeen = build;
}

void BuildKeeper::Flush() {
    if (!mRegistry) {
        return;
    }
    if (const Build build = Current(); !(build == mStored)) {
        Write(build);
    }
}

void BuildKeeper::Update() {
    if (!mRegistry || GameManager::sMilliseconds < mNextLookMs) {
        return;
    }
    // With looks at 1000 and 1500 ms, a change made at 700 is noted by the first and written by
    // the second. If it changes again in between, the second look only notes the new state and the
    // wait starts over.
    mNextLookMs = GameManager::sMilliseconds + kSettleMs;
    const Build build = Current();
    if (build == mStored) {
        // A change that was undone needs no write; resetting mSeen makes the same change wait its
        // full time if it comes back.
        mSeen = build;
    } else if (build == mSeen) {
        Write(build);
    } else {
        mSeen = build;
    }
}
