#pragma once
// One row of the slot page: the slot's name field and its Save and Load buttons, of which one
// shows. Row k shows slot k. The scene owns the widgets.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class GuiSaveHelper {
public:
    GuiSaveHelper(int id, QWidget* object, QLineEdit* nameInput, QWidget* saveButton,
                  QWidget* loadButton);

    /// Shows the row for saving: `name` in the field, which can be edited, and the Save button.
    void ShowForSave(const QString& name);
    /// Shows the row for loading: `name` in the field, read-only, and the Load button.
    void ShowForLoad(const QString& name);
    /// Clears the name field and hides the row.
    void Hide();
    /// The name as typed.
    QString Name() const;

    int mId;
    QPointer<QWidget> mObject;
    QPointer<QLineEdit> mNameInput;
    QPointer<QWidget> mSaveButton;
    QPointer<QWidget> mLoadButton;

private:
    void Show(const QString& name, bool forSave);
};
