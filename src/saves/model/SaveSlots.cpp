/*
 * Lists, reads and writes saved builds as string keys in the settings store, with no cache of its
 * own, so every call sees the store as it is. The four list methods differ only in the key they
 * hand to Rows and in whether the free slot is wanted. Each write ends in one Save of the whole
 * store, whose result the caller gets.
 */
#include "saves/model/SaveSlots.h"

SaveSlots::SaveSlots(engine::Settings& store, int slotCount)
    : mStore(store), mSlotCount(slotCount) {}

// With three slots and names under 0 and 1, a save list gets both names and then the free row {2,
// "3. ", true}; a load list stops after the two. A stored but empty name still counts as used.
std::vector<SaveSlots::Row> SaveSlots::Rows(const QString& nameKey, bool withFree) const {
    std::vector<Row> rows;
    for (int id = 0; id < mSlotCount; ++id) {
        const std::optional<QString> name = mStore.GetString(nameKey + QString::number(id));
        if (!name) {
            if (withFree) {
                rows.push_back({id, QString::number(id + 1) + QStringLiteral(". "), true});
            }
            // Slots fill without gaps, so nothing past the first missing name is looked at.
            break;
        }
        rows.push_back({id, *name, false});
    }
    return rows;
}

std::vector<SaveSlots::Row> SaveSlots::ForSave(const QString& prefix) const {
    return Rows(prefix + sSaveLoadName, true);
}

std::vector<SaveSlots::Row> SaveSlots::ForLoad(const QString& prefix) const {
    return Rows(prefix + sSaveLoadName, false);
}

std::vector<SaveSlots::Row> SaveSlots::ForSaveAll() const {
    return Rows(sSaveLoadPrefix, true);
}

std::vector<SaveSlots::Row> SaveSlots::ForLoadAll() const {
    return Rows(sSaveLoadPrefix, false);
}

QString SaveSlots::Code(const QString& prefix, int id) const {
    return mStore.GetString(prefix + QString::number(id)).value_or(QString());
}

bool SaveSlots::Save(const QString& prefix, int id, const QString& name, const QString& code) {
    mStore.SetString(prefix + sSaveLoadName + QString::number(id), name);
    mStore.SetString(prefix + QString::number(id), code);
    return mStore.Save();
}

// Every entry of the result holds a value: a missing key gives an empty string, not an empty
// optional. Passing the result to SaveBundle therefore writes all five codes.
BuildCodes SaveSlots::Bundle(int id) const {
    BuildCodes codes;
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        CodeOf(codes, planner.mPlanner) =
            mStore.GetString(planner.mBundleKey + QString::number(id)).value_or(QString());
    }
    return codes;
}

bool SaveSlots::SaveBundle(int id, const QString& name, const BuildCodes& codes) {
    mStore.SetString(sSaveLoadPrefix + QString::number(id), name);
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        // This tests whether a code is present, not its text: an empty string overwrites the
        // stored code, while an absent one leaves its key untouched.
        if (const std::optional<QString>& code = CodeOf(codes, planner.mPlanner)) {
            mStore.SetString(planner.mBundleKey + QString::number(id), *code);
        }
    }
    return mStore.Save();
}
