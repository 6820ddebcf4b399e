#pragma once
// The saved builds in the settings store. A planner's slot n keeps its name under PREFIX "Id_" n
// and the planner's code under PREFIX n (the wardrobe's third slot: SW_Id_2 and SW_2). A load-all
// bundle n keeps its name under "Save_" n and each planner's code under the planner's bundle key
// and n (Save_W_n, Save_T_n, Save_H_n, Save_A_n, Save_F_n). When a slot was last saved is kept
// under PREFIX "Time_" n (a bundle's under "Save_Time_" n), as UTC in ISO 8601; slots saved
// before that was kept have no time. Slots are used from 0 up without gaps: a list ends at the
// first slot whose name is missing, and deleting a slot moves the later ones down. Names and
// codes are stored as given, of any length and content.
#include "engine/Settings.h"
#include "saves/model/SavedPlanners.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class SaveSlots {
public:
    static inline const QString sSaveLoadName = QStringLiteral("Id_");
    static inline const QString sSaveLoadPrefix = QStringLiteral("Save_");
    static inline const QString sSaveLoadTime = QStringLiteral("Time_");

    /// One row of a slot list.
    struct Row {
        int mId;
        /// The stored name, or for the free slot the name offered: its number + 1 and ". ".
        QString mName;
        bool mIsFree;
        /// When it was last saved; nothing for the free slot or a slot saved without a time.
        std::optional<QDateTime> mSavedAt;
    };

    /// Slots 0 .. `slotCount` - 1 of `store`, which must outlive this.
    SaveSlots(engine::Settings& store, int slotCount);

    /// The save list of a planner: every used slot, then the first free one unless all are used.
    std::vector<Row> ForSave(const QString& prefix) const;
    /// The load list of a planner: every used slot.
    std::vector<Row> ForLoad(const QString& prefix) const;
    /// The same two lists of the load-all bundles.
    std::vector<Row> ForSaveAll() const;
    std::vector<Row> ForLoadAll() const;

    /// The code in slot `id` of a planner; empty when there is none.
    QString Code(const QString& prefix, int id) const;
    /// Stores `name`, `code` and the time now (engine::Clock) in slot `id` of a planner and
    /// writes the store out. False when the store could not be written; the slot is kept in
    /// memory all the same.
    bool Save(const QString& prefix, int id, const QString& name, const QString& code);

    /// The five codes of bundle `id`; a missing one is empty.
    BuildCodes Bundle(int id) const;
    /// Stores `name`, the time now and every code `codes` has in bundle `id` (a planner without
    /// a code keeps what the bundle held) and writes the store out; false as Save.
    bool SaveBundle(int id, const QString& name, const BuildCodes& codes);

    /// Gives used slot `id` of a planner (or, with an empty prefix, bundle `id`) the name `name`
    /// and writes the store out; false as Save, and nothing for a slot that is not used.
    bool Rename(const QString& prefix, int id, const QString& name);
    /// Deletes used slot `id` of a planner (or, with an empty prefix, bundle `id`): the later
    /// slots move down one, so the list keeps no gap. Writes the store out; false as Save.
    bool Delete(const QString& prefix, int id);

private:
    /// The keys of one slot list, each followed by the slot's number.
    struct Keys {
        QString mName;
        QString mTime;
        QStringList mCodes;
    };
    static Keys PlannerKeys(const QString& prefix);
    static Keys BundleKeys();
    static Keys KeysOf(const QString& prefix);
    /// Writes the name and the time now of slot `id` of `keys`.
    void Stamp(const Keys& keys, int id, const QString& name);
    /// The rows whose name keys exist, then the first free one when `withFree`.
    std::vector<Row> Rows(const Keys& keys, bool withFree) const;
    /// The number of used slots of a list.
    int UsedCount(const Keys& keys) const;

    engine::Settings& mStore;
    int mSlotCount;
};
