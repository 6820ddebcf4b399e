#pragma once
// One row of the slot page: the slot's name field, when it was saved, and its buttons: Save or
// Load for the list shown, and for a used slot Rename and Delete. Row k shows slot k. The scene
// owns the widgets.
#include "saves/model/SaveSlots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class GuiSaveHelper {
public:
    struct Widgets {
        QWidget* mObject;
        QLineEdit* mNameInput;
        QLabel* mSavedAt;
        QWidget* mSaveButton;
        QWidget* mLoadButton;
        QWidget* mRenameButton;
        QWidget* mDeleteButton;
    };
    GuiSaveHelper(int id, const Widgets& widgets);

    /// Shows `row` for saving (the Save button) or for loading (the Load button); a used slot's
    /// name can be edited and kept with Rename, and the slot deleted.
    void ShowForSave(const SaveSlots::Row& row);
    void ShowForLoad(const SaveSlots::Row& row);
    /// Clears the name field and hides the row.
    void Hide();
    /// The name as typed.
    QString Name() const;

    int mId;
    QPointer<QWidget> mObject;
    QPointer<QLineEdit> mNameInput;
    QPointer<QLabel> mSavedAt;
    QPointer<QWidget> mSaveButton;
    QPointer<QWidget> mLoadButton;
    QPointer<QWidget> mRenameButton;
    QPointer<QWidget> mDeleteButton;
    /// Pins the row's bundle for the totals to compare with; shown in the load-all list only.
    QPointer<QWidget> mPinButton;

private:
    void Show(const SaveSlots::Row& row, bool forSave);
};
