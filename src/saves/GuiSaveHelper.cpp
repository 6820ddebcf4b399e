/*
 * Fills one slot row of the builds page and hands back the name typed into it. ShowForSave and
 * ShowForLoad differ only in the flag they pass to Show, which sets the texts and then decides
 * which buttons are seen. A missing name or date widget gets no text.
 */
#include "saves/GuiSaveHelper.h"

#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "saves/SavesTexts.h"

#include <QLocale>

GuiSaveHelper::GuiSaveHelper(int id, const Widgets& widgets)
    : mId(id), mObject(widgets.mObject), mNameInput(widgets.mNameInput), mSavedAt(widgets.mSavedAt),
      mSaveButton(widgets.mSaveButton), mLoadButton(widgets.mLoadButton),
      mRenameButton(widgets.mRenameButton), mDeleteButton(widgets.mDeleteButton) {}

void GuiSaveHelper::Show(const SaveSlots::Row& row, bool forSave) {
    if (mNameInput) {
        mNameInput->setText(row.mName);
        // A long name is read from its start.
        mNameInput->setCursorPosition(0);
    }
    if (mSavedAt && row.mSavedAt) {
        // In the device's time, as its clock shows it.
        const QDateTime local = row.mSavedAt->toTimeZone(engine::Clock::Current().TimeZone());
        LocalizeManager::FixArabic(
            mSavedAt, LocalizeManager::GetText(SavesTexts::SavedAt,
                                               QLocale().toString(local, QLocale::ShortFormat)));
    }
    // A row without a time hides the label, so the date of a slot shown here before is not seen.
    engine::SetShown(mSavedAt, row.mSavedAt.has_value());
    engine::SetShown(mSaveButton, forSave);
    engine::SetShown(mLoadButton, !forSave);
    // A free slot has nothing to rename or delete.
    engine::SetShown(mRenameButton, !row.mIsFree);
    engine::SetShown(mDeleteButton, !row.mIsFree);
    engine::SetShown(mObject, true);
}

void GuiSaveHelper::ShowForSave(const SaveSlots::Row& row) {
    Show(row, true);
}

void GuiSaveHelper::ShowForLoad(const SaveSlots::Row& row) {
    Show(row, false);
}

void GuiSaveHelper::Hide() {
    if (mNameInput) {
        // The old name goes too, or Name() would still return it for the hidden row.
        mNameInput->clear();
    }
    engine::SetShown(mObject, false);
}

QString GuiSaveHelper::Name() const {
    return mNameInput ? mNameInput->text() : QString();
}
