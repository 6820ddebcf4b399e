/*
 * Reads and writes the numbered slots of saved builds in the settings store. Planner slots and
 * load-all bundles share the same code: a Keys value names the key stems of one list, and the slot
 * number is appended to each. Rows decides which slots are in use, and Rename and Delete rely on
 * its count. Nothing is cached, so every call reads the store afresh, and each change ends with
 * one write of the store.
 */
#include "saves/model/SaveSlots.h"

#include "engine/Clock.h"

SaveSlots::SaveSlots(engine::Settings& store, int slotCount)
    : mStore(store), mSlotCount(slotCount) {}

SaveSlots::Keys SaveSlots::PlannerKeys(const QString& prefix) {
    return {prefix + sSaveLoadName, prefix + sSaveLoadTime, {prefix}};
}

// The code stems come from SavedPlanners(), so a planner added there is also covered when Delete
// moves bundles down.
SaveSlots::Keys SaveSlots::BundleKeys() {
    Keys keys{sSaveLoadPrefix, sSaveLoadPrefix + sSaveLoadTime, {}};
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        keys.mCodes << planner.mBundleKey;
    }
    return keys;
}

SaveSlots::Keys SaveSlots::KeysOf(const QString& prefix) {
    return prefix.isEmpty() ? BundleKeys() : PlannerKeys(prefix);
}

std::vector<SaveSlots::Row> SaveSlots::Rows(const Keys& keys, bool withFree) const {
    std::vector<Row> rows;
    for (int id = 0; id < mSlotCount; ++id) {
        // The presence of the name key alone marks a slot as used; a name that is present but
        // empty still counts.
        const std::optional<QString> name = mStore.GetString(keys.mName + QString::number(id));
        if (!name) {
            if (withFree) {
                // The offered name counts from 1: if slots 0 and 1 are used, the free row has id 2
                // and the name "3. ".
                rows.push_back(
                    {id, QString::number(id + 1) + QStringLiteral(". "), true, std::nullopt});
            }
            break;
        }
        std::optional<QDateTime> savedAt;
        if (const std::optional<QString> time =
                mStore.GetString(keys.mTime + QString::number(id))) {
            // A time that cannot be parsed is treated as missing, so the slot is still listed.
            const QDateTime read = QDateTime::fromString(*time, Qt::ISODate);
            if (read.isValid()) {
                savedAt = read;
            }
        }
        rows.push_back({id, *name, false, savedAt});
    }
    return rows;
}

int SaveSlots::UsedCount(const Keys& keys) const {
    return static_cast<int>(Rows(keys, false).size());
}

std::vector<SaveSlots::Row> SaveSlots::ForSave(const QString& prefix) const {
    return Rows(PlannerKeys(prefix), true);
}

std::vector<SaveSlots::Row> SaveSlots::ForLoad(const QString& prefix) const {
    return Rows(PlannerKeys(prefix), false);
}

std::vector<SaveSlots::Row> SaveSlots::ForSaveAll() const {
    return Rows(BundleKeys(), true);
}

std::vector<SaveSlots::Row> SaveSlots::ForLoadAll() const {
    return Rows(BundleKeys(), false);
}

QString SaveSlots::Code(const QString& prefix, int id) const {
    return mStore.GetString(prefix + QString::number(id)).value_or(QString());
}

void SaveSlots::Stamp(const Keys& keys, int id, const QString& name) {
    mStore.SetString(keys.mName + QString::number(id), name);
    mStore.SetString(keys.mTime + QString::number(id),
                     engine::Clock::Current().NowUtc().toString(Qt::ISODate));
}

// `id` is not checked here. It should come from a ForSave row, because a slot stored beyond the
// first free one would not be listed.
bool SaveSlots::Save(const QString& prefix, int id, const QString& name, const QString& code) {
    Stamp(PlannerKeys(prefix), id, name);
    mStore.SetString(prefix + QString::number(id), code);
    return mStore.Save();
}

BuildCodes SaveSlots::Bundle(int id) const {
    BuildCodes codes;
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        // A missing code becomes an empty text rather than nothing, so each planner has a value in
        // the result.
        CodeOf(codes, planner.mPlanner) =
            mStore.GetString(planner.mBundleKey + QString::number(id)).value_or(QString());
    }
    return codes;
}

bool SaveSlots::SaveBundle(int id, const QString& name, const BuildCodes& codes) {
    Stamp(BundleKeys(), id, name);
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        if (const std::optional<QString>& code = CodeOf(codes, planner.mPlanner)) {
            mStore.SetString(planner.mBundleKey + QString::number(id), *code);
        }
    }
    return mStore.Save();
}

bool SaveSlots::Rename(const QString& prefix, int id, const QString& name) {
    const Keys keys = KeysOf(prefix);
    // An unused slot leaves nothing to write, which counts as success.
    if (id < 0 || id >= UsedCount(keys)) {
        return true;
    }
    mStore.SetString(keys.mName + QString::number(id), name);
    return mStore.Save();
}

bool SaveSlots::Delete(const QString& prefix, int id) {
    const Keys keys = KeysOf(prefix);
    // Counted before any key moves, since the name keys that define the count are moved too.
    const int used = UsedCount(keys);
    if (id < 0 || id >= used) {
        return true;
    }
    QStringList all = keys.mCodes;
    all << keys.mName << keys.mTime;
    for (const QString& key : all) {
        // With 4 used slots, deleting slot 1 copies 2 to 1 and 3 to 2, and slot 3 is removed after
        // the loop.
        for (int from = id + 1; from < used; ++from) {
            const std::optional<QString> value = mStore.GetString(key + QString::number(from));
            if (value) {
                mStore.SetString(key + QString::number(from - 1), *value);
            } else {
                // The gap must move along with its slot; otherwise the slot would take over the
                // time or code of the one before it.
                mStore.DeleteKey(key + QString::number(from - 1));
            }
        }
        mStore.DeleteKey(key + QString::number(used - 1));
    }
    return mStore.Save();
}
