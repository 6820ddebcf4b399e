/*
 * Lets the user correct the stored record of a node's next level and sends the correction to the
 * lobby server. `Select` copies that record into `mLevel` and fills the fields from it; `OnSubmit`
 * reads the fields back into a new record, compares it with `mLevel` and hands it to `Send`. The
 * model itself is not changed here. The prerequisite lists all share one order, that of
 * `mAllItems`, so a list index is also an index into that vector.
 */
#include "academy/research/GuiPageAcademyItemFix.h"

#include "academy/AcademyTexts.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/model/Academy.h"
#include "engine/NumberField.h"
#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "planner/model/PropertyText.h"
#include "protocol/messages/AcademyItemFix.h"

#include <QSignalBlocker>
#include <algorithm>

using engine::SetShown;

namespace {
constexpr int kInvalidDataText = 83;
constexpr int kThankYouText = 90;
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
constexpr int kSecondsInDay = 86400;
constexpr int kSecondsInHour = 3600;
constexpr int kSecondsInMinute = 60;

/// The section's title, "." and the node's name, with no blank.
QString NameWithPage(const AcademyItem& item) {
    const QString page = item.Page() ? LocalizeManager::GetText(item.Page()->mTitleId) : QString();
    return page + QStringLiteral(".") + LocalizeManager::GetAcademyItem(item.mNameId);
}

/// What `field` holds, a count in invariant form.
QString Text(const QLineEdit* field) {
    return engine::NumberText(field);
}

void Show(QLineEdit* field, const QString& text) {
    if (field) {
        field->setText(text);
    }
}

/// A whole number of `field` within 0..`max`; an empty field reads as `empty` when given.
std::optional<int> ReadWhole(const QLineEdit* field, int max, std::optional<int> empty = {}) {
    const QString text = Text(field);
    // The fallback covers an empty field alone; text that is not a number still fails, even where
    // a fallback is given.
    if (empty && text.isEmpty()) {
        return empty;
    }
    const std::optional<int> value = engine::ParseInt(text);
    if (!value || *value < 0 || *value > max) {
        return std::nullopt;
    }
    return value;
}

/// The fields of a record's counts, in the order they are checked.
struct CountField {
    // Pairs a field of the page with a member of the record, so that filling and reading go
    // through the same table.
    QPointer<QLineEdit> GuiPageAcademyItemFix::*mField;
    int32_t AcademyItemLevel::*mCount;
    /// An empty field counts as 0 (the wood: many levels cost none).
    bool mEmptyIsZero = false;
};
// `Select` and `ReadEntries` both loop over this table, so a new row is shown and read at once.
// `Send` copies the counts by name and has to be extended separately.
constexpr CountField kCountFields[] = {
    {&GuiPageAcademyItemFix::mFoodField, &AcademyItemLevel::mFood},
    {&GuiPageAcademyItemFix::mStoneField, &AcademyItemLevel::mStone},
    {&GuiPageAcademyItemFix::mWoodField, &AcademyItemLevel::mWood, true},
    {&GuiPageAcademyItemFix::mOreField, &AcademyItemLevel::mOre},
    {&GuiPageAcademyItemFix::mGoldField, &AcademyItemLevel::mGold},
    {&GuiPageAcademyItemFix::mArchaicTomeField, &AcademyItemLevel::mArchaicTome},
    {&GuiPageAcademyItemFix::mTechnolabesField, &AcademyItemLevel::mTechnolabes},
    {&GuiPageAcademyItemFix::mMightField, &AcademyItemLevel::mMight},
    {&GuiPageAcademyItemFix::mAnimaField, &AcademyItemLevel::mAnima},
};
} // namespace

void GuiPageAcademyItemFix::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageAcademyItemFix::Unselect(bool _isRealUnselect) {
    if (mState && mState->mTotalPanel) {
        mState->mTotalPanel->SetDisable();
    }
    GuiPage::Unselect(_isRealUnselect);
}

void GuiPageAcademyItemFix::InitPrivate() {
    // Runs once, on the first `Select`. The vector borrows the model's nodes, so these must stay
    // in place for as long as the page is used.
    mAllItems.clear();
    if (mState && mState->mModel) {
        for (const AcademyTree* tree : mState->mModel->Trees()) {
            for (AcademyItem* item : tree->Items()) {
                // A section's list may contain empty places; leaving them out means an index here
                // is not the node's index within its section.
                if (item) {
                    mAllItems.push_back(item);
                }
            }
        }
    }
    for (const QPointer<QComboBox>& dropDown : mDependenceDropDown) {
        if (!dropDown) {
            continue;
        }
        // Clearing and filling a combo box changes its current index, and the signals for that
        // must not reach listeners during the rebuild.
        const QSignalBlocker blocker(dropDown);
        dropDown->clear();
        for (std::size_t k = 0; k < mAllItems.size(); ++k) {
            // Blank entries only reserve the indices; `ShowOptionNames` writes the names in the
            // current language.
            dropDown->addItem(QString());
        }
    }
    // Forces the next `ShowOptionNames` to write the names, whichever language was used before.
    mOptionsLanguage = -1;
    mIsInit = true;
}

void GuiPageAcademyItemFix::ShowOptionNames() {
    if (mOptionsLanguage == LocalizeManager::sLanguage) {
        return;
    }
    mOptionsLanguage = LocalizeManager::sLanguage;
    for (const QPointer<QComboBox>& dropDown : mDependenceDropDown) {
        if (!dropDown) {
            continue;
        }
        for (std::size_t k = 0; k < mAllItems.size(); ++k) {
            // Texts are replaced in place, so a language change keeps each list's selection and
            // order.
            dropDown->setItemText(static_cast<int>(k), NameWithPage(*mAllItems[k]));
        }
    }
}

void GuiPageAcademyItemFix::Select(AcademyItem* item, GuiPage* prevPage) {
    // A node at its highest level has no next record to correct: with 10 levels, level 10 would
    // index past the end.
    if (!item || item->CurLevel() >= item->LevelCount()) {
        return;
    }
    if (!mIsInit) {
        InitPrivate();
    }
    ShowOptionNames();
    mItem = item;
    const int c = item->CurLevel();
    // Records count from 0, so the current level is the index of the next one: at level 4 this
    // takes `mLevels[4]`, shown to the user as level 5. The copy is what `ReadEntries` and
    // `OnSubmit` later compare with.
    mLevel = item->mLevels[static_cast<std::size_t>(c)];
    if (mNameText) {
        LocalizeManager::FixArabic(
            mNameText,
            LocalizeManager::Compose(
                {NameWithPage(*item), QStringLiteral(", "),
                 LocalizeManager::GetText(AcademyTexts::LevelShort, QString::number(c + 1))}));
    }
    for (const CountField& count : kCountFields) {
        Show(this->*count.mField, QString::number(mLevel.*count.mCount));
    }
    Show(mAcademyLevelField, QString::number(mLevel.mAcademyLevel));
    // Split into whole units, with leftover seconds not shown: 93784 s becomes 1 day, 2 hours and
    // 3 minutes, and 4 seconds remain hidden.
    const int time = mLevel.mTime;
    Show(mTimeDayField, QString::number(time / kSecondsInDay));
    Show(mTimeHourField, QString::number(time % kSecondsInDay / kSecondsInHour));
    Show(mTimeMinuteField, QString::number(time % kSecondsInHour / kSecondsInMinute));
    ShowBonus();

    mDependenceCount = 0;
    const int slotCount = static_cast<int>(mDependenceDropDown.size());
    for (const AcademyItemLevelDependence& need : mLevel.mDependences) {
        const auto found = std::find(mAllItems.begin(), mAllItems.end(), need.mParent);
        // Prerequisites without a known node, with level 0 or beyond the available slots are
        // passed over. The count rises only for those shown, so the used slots stay packed from
        // the first one.
        if (mDependenceCount == slotCount || !need.mParent || need.mLevel == 0 ||
            found == mAllItems.end()) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(mDependenceCount++);
        if (mDependenceDropDown[slot]) {
            mDependenceDropDown[slot]->setCurrentIndex(static_cast<int>(found - mAllItems.begin()));
        }
        Show(mDependenceLevel[slot], QString::number(need.mLevel));
    }
    Show(mDependenceCountField, QString::number(mDependenceCount));
    ShowSlots();

    if (mState && mState->mTotalPanel) {
        // Not interactible, so the close button stays hidden; `Hide(false)` then puts the panel
        // away without a slide.
        mState->mTotalPanel->SetEnable(false);
        mState->mTotalPanel->Hide(false);
    }
    GuiPage::Select(prevPage);
}

void GuiPageAcademyItemFix::ShowBonus() {
    const float next = mItem->GetValueNext();
    // A bonus is shown only for a node with a property and a next value above 0. Otherwise the
    // value field is left empty, which `ReadEntries` takes as unchanged.
    const bool shown = mItem->mProperty != kNone && next > 0.0f;
    if (mParamText) {
        LocalizeManager::FixArabic(mParamText,
                                   shown ? LocalizeManager::GetItemProperty(mItem->mProperty) +
                                               QStringLiteral(": ")
                                         : QString());
        SetShown(mParamText, shown);
    }
    // The decimal sign is made a point, since the field is read back in invariant form.
    Show(mValueField, shown
                          ? engine::FormatGeneral(next).replace(QLatin1Char(','), QLatin1Char('.'))
                          : QString());
    if (mValuePostfix) {
        mValuePostfix->setText(shown ? PropertyUnit(mItem->mProperty) : QString());
    }
}

void GuiPageAcademyItemFix::ShowSlots() const {
    for (std::size_t k = 0; k < mDependenceDropDown.size(); ++k) {
        const bool used = static_cast<int>(k) < mDependenceCount;
        // Hides the whole row where the scene gave one, otherwise just the list. Only visibility
        // changes, so a slot keeps its contents while hidden.
        SetShown(k < mDependenceRow.size() ? mDependenceRow[k].data()
                                           : mDependenceDropDown[k].data(),
                 used);
    }
}

void GuiPageAcademyItemFix::OnDependenceCountChanged() {
    const int slotCount = static_cast<int>(mDependenceDropDown.size());
    const std::optional<int> typed = engine::ParseInt(Text(mDependenceCountField));
    // Unreadable text counts as 0 and the rest is forced into the slot range: with 5 slots, 9
    // becomes 5 and -2 becomes 0. The field is then rewritten to show the count in force.
    const int count = std::clamp(typed.value_or(0), 0, slotCount);
    if (!typed || *typed != count) {
        Show(mDependenceCountField, QString::number(count));
    }
    if (count == mDependenceCount) {
        return;
    }
    mDependenceCount = count;
    ShowSlots();
}

std::optional<AcademyItemLevel> GuiPageAcademyItemFix::ReadEntries() const {
    // Starts from an empty record rather than a copy of `mLevel`; the first entry that fails its
    // check abandons the whole reading.
    AcademyItemLevel level;
    const std::optional<int> academyLevel = ReadWhole(mAcademyLevelField, kMaxAcademyLevel);
    if (!academyLevel) {
        return std::nullopt;
    }
    level.mAcademyLevel = *academyLevel;
    for (const CountField& count : kCountFields) {
        const std::optional<int> value =
            ReadWhole(this->*count.mField, kMaxCount,
                      count.mEmptyIsZero ? std::optional<int>(0) : std::nullopt);
        if (!value) {
            return std::nullopt;
        }
        level.*count.mCount = *value;
    }
    const std::optional<int> days = ReadWhole(mTimeDayField, kMaxDays);
    const std::optional<int> hours = ReadWhole(mTimeHourField, 23);
    const std::optional<int> minutes = ReadWhole(mTimeMinuteField, 59);
    if (!days || !hours || !minutes) {
        return std::nullopt;
    }
    // Entries of 1, 2 and 3 give 93780. A record of 93784 s cut to whole minutes gives the same,
    // so 93784 is kept and an untouched time does not count as a change.
    const int time = *days * kSecondsInDay + *hours * kSecondsInHour + *minutes * kSecondsInMinute;
    // The fields show whole minutes: a time left as shown keeps the seconds of the app's record.
    level.mTime = time == mLevel.mTime / kSecondsInMinute * kSecondsInMinute ? mLevel.mTime : time;
    // A level whose bonus is not shown (none, or not above 0) shows an empty value field: left
    // empty, the record's value stays.
    const QString valueText = Text(mValueField);
    const std::optional<double> value = valueText.isEmpty()
                                            ? static_cast<double>(mLevel.mValue)
                                            : engine::ParseInvariantDouble(valueText);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!value || !(*value >= 0.0 && *value <= kMaxValue)) {
        return std::nullopt;
    }
    level.mValue = static_cast<float>(*value);
    // Slots past the count are ignored, whatever they still contain. `mDependenceLevel` needs an
    // entry for each used slot, as its index is not checked.
    for (int k = 0; k < mDependenceCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const int index =
            mDependenceDropDown[slot] ? mDependenceDropDown[slot]->currentIndex() : -1;
        // A combo box reports -1 when nothing is selected, and a missing one is treated the same
        // way: the reading fails instead of dropping the prerequisite.
        if (index < 0 || index >= static_cast<int>(mAllItems.size())) {
            return std::nullopt;
        }
        AcademyItem* parent = mAllItems[static_cast<std::size_t>(index)];
        // The bound follows the chosen node: one with 10 levels accepts 0 to 11.
        const std::optional<int> needed =
            ReadWhole(mDependenceLevel[slot], parent->LevelCount() + 1);
        if (!needed) {
            return std::nullopt;
        }
        level.mDependences.push_back({parent, *needed});
    }
    return level;
}

void GuiPageAcademyItemFix::OnSubmit() {
    if (!mItem) {
        return;
    }
    // The buttons take no focus, so a count typed last has not been taken yet.
    OnDependenceCountChanged();
    const std::optional<AcademyItemLevel> level = ReadEntries();
    if (!level) {
        GuiPageOkCancel::Need()->Inform(this, kInvalidDataText);
        return;
    }
    // Unchanged entries send nothing, and the page stays open without a message.
    if (level->EqualsTo(mLevel)) {
        return;
    }
    // On failure the page stays open with the entries intact, so the user can submit again.
    // Leaving it and the thanks come after `Send` has reported success.
    if (!Send(*level)) {
        GuiPageOkCancel::Need()->Inform(this, LobbyTexts::NoConnectionKept);
        return;
    }
    SelectPrevPage();
    GuiToast::Tell(kThankYouText);
}

bool GuiPageAcademyItemFix::Send(const AcademyItemLevel& level) const {
    // The connection is asked for at each submit instead of being stored; having none is reported
    // like a failed send.
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (!connection) {
        return false;
    }
    protocol::messages::AcademyItemFixRequest request;
    // A node without a section page is sent with type 0; the prerequisites below follow the same
    // rule.
    request.pageType = mItem->Page() ? mItem->Page()->mType : 0;
    request.nameId = mItem->mNameId;
    // The index counts from 0, as in `Select`: a correction shown as level 5 is sent as 4. It is
    // read from the node again here, so the node's level must not have changed since the page was
    // filled.
    request.levelIndex = mItem->CurLevel();
    request.value = level.mValue;
    request.academyLevel = level.mAcademyLevel;
    request.food = level.mFood;
    request.stone = level.mStone;
    request.wood = level.mWood;
    request.ore = level.mOre;
    request.gold = level.mGold;
    request.archaicTomes = level.mArchaicTome;
    request.anima = level.mAnima;
    request.might = level.mMight;
    request.timeSeconds = level.mTime;
    for (const AcademyItemLevelDependence& need : level.mDependences) {
        // The parent can be used without a check because `ReadEntries` takes it from `mAllItems`,
        // which holds no null entries.
        request.prerequisites.push_back({need.mParent->Page() ? need.mParent->Page()->mType : 0,
                                         need.mParent->mNameId, need.mLevel});
    }
    request.technolabes = level.mTechnolabes;
    return connection->SendAcademyItemFix(request);
}
