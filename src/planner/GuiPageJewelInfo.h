#pragma once
// The jewel page of one socket, opened from the item page: the socketed jewel's name and bonus
// lines at the socket's quality with their filter contributions. With editing allowed the user
// browses the wardrobe's jewels in ranking order (whatever the socket's lock), sets the socket's
// quality and locks it. Going back returns to the item page.
#include "gui/GuiPage.h"
#include "planner/GuiBonusList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <vector>

class JewelSlot;
class QualityHelper;

class GuiPageJewelInfo : public GuiPage {
public:
    static inline GuiPageJewelInfo* Instance = nullptr;

    using GuiPage::GuiPage;
    ~GuiPageJewelInfo() override;

    void Init() override;
    /// Shows the socket of `jewelSlot` over the item page.
    void Select(JewelSlot* jewelSlot, bool isCanEdit);
    using GuiPage::Select;
    /// "Details: Jewel".
    QString GetTitleText() override;

    /// The next jewel in ranking order (the first from an empty socket); the next button hides on
    /// the last jewel.
    void OnNext();
    /// The previous jewel; from the first, the socket is emptied.
    void OnPrev();
    void OnQuality(const QualityHelper& _helper);
    void OnLocked();

    /// Shows the current socket again.
    void Refresh();
    /// The back key; the texts follow a language change.
    void Update() override;

    JewelSlot* mJewelSlot = nullptr;
    bool mIsCanEdit = false;
    QPointer<QLabel> mHeading;
    QPointer<QLabel> mName;
    std::unique_ptr<GuiBonusList> mBonuses;
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mItemSlot;
    QPointer<QAbstractButton> mLock;
    /// Quality toggles, index = quality 0..4.
    std::vector<QPointer<QAbstractButton>> mQuality;
    QPointer<QWidget> mQualityRoot;
    QPointer<QWidget> mButtonPrev;
    QPointer<QWidget> mButtonNext;

private:
    int mTextLanguage = -1;
};
