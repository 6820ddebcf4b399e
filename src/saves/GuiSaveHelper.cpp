/*
 * Switches one row of the slot page between saving, loading and hidden. Both public ways to show
 * it end in Show, where a single flag sets whether the name can be edited and which button
 * appears, so the two always agree.
 */
#include "saves/GuiSaveHelper.h"

#include "engine/Widgets.h"

GuiSaveHelper::GuiSaveHelper(int id, QWidget* object, QLineEdit* nameInput, QWidget* saveButton,
                             QWidget* loadButton)
    : mId(id), mObject(object), mNameInput(nameInput), mSaveButton(saveButton),
      mLoadButton(loadButton) {}

void GuiSaveHelper::Show(const QString& name, bool forSave) {
    if (mNameInput) {
        mNameInput->setText(name);
        mNameInput->setReadOnly(!forSave);
        // A long name is read from its start.
        mNameInput->setCursorPosition(0);
    }
    engine::SetShown(mSaveButton, forSave);
    engine::SetShown(mLoadButton, !forSave);
    engine::SetShown(mObject, true);
}

void GuiSaveHelper::ShowForSave(const QString& name) {
    Show(name, true);
}

void GuiSaveHelper::ShowForLoad(const QString& name) {
    Show(name, false);
}

void GuiSaveHelper::Hide() {
    if (mNameInput) {
        // Cleared so that Name on a hidden row does not return a name from an earlier list.
        mNameInput->clear();
    }
    engine::SetShown(mObject, false);
}

QString GuiSaveHelper::Name() const {
    return mNameInput ? mNameInput->text() : QString();
}
