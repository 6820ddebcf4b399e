#pragma once
// The saved builds in the settings store. A planner's slot n keeps its name under PREFIX "Id_" n
// and the planner's code under PREFIX n (the wardrobe's third slot: SW_Id_2 and SW_2). A load-all
// bundle n keeps its name under "Save_" n and each planner's code under the planner's bundle key
// and n (Save_W_n, Save_T_n, Save_H_n, Save_A_n, Save_F_n). Slots are used from 0 up without gaps:
// a list ends at the first slot whose name is missing. Names and codes are stored as given, of any
// length and content.
#include "engine/Settings.h"
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <vector>

class SaveSlots {
public:
    static inline const QString sSaveLoadName = QStringLiteral("Id_");
    static inline const QString sSaveLoadPrefix = QStringLiteral("Save_");

    /// One row of a slot list.
    struct Row {
        int mId;
        /// The stored name, or for the free slot the name offered: its number + 1 and ". ".
        QString mName;
        bool mIsFree;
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
    /// Stores `name` and `code` in slot `id` of a planner and writes the store out. False when
    /// the store could not be written; the slot is kept in memory all the same.
    bool Save(const QString& prefix, int id, const QString& name, const QString& code);

    /// The five codes of bundle `id`; a missing one is empty.
    BuildCodes Bundle(int id) const;
    /// Stores `name` and every code `codes` has in bundle `id` (a planner without a code keeps
    /// what the bundle held) and writes the store out; false as Save.
    bool SaveBundle(int id, const QString& name, const BuildCodes& codes);

private:
    /// The rows whose name keys (`nameKey` n) exist, then the first free one when `withFree`.
    std::vector<Row> Rows(const QString& nameKey, bool withFree) const;

    engine::Settings& mStore;
    int mSlotCount;
};
