#pragma once
// The jewel page of one socket, opened from the item page: the socketed jewel's name and bonus
// lines at the socket's quality with their filter contributions. With editing allowed the user
// browses the wardrobe's jewels in ranking order (whatever the socket's lock), sets the socket's
// quality and locks it. Going back returns to the item page.
// Ownership: `mJewelSlot` is the socket shown, a helper of the item page, and `mItemPage` that
// page, both kept with the scene; neither is owned here.
#include "engine/Singleton.h"
#include "planner/GuiPageDetail.h"

class JewelSlot;

class GuiPageJewelInfo : public GuiPageDetail, public Singleton<GuiPageJewelInfo> {
public:
    using GuiPageDetail::GuiPageDetail;

    void Init() override;
    /// Shows the socket of `jewelSlot` over the item page.
    void Select(JewelSlot* jewelSlot, bool isCanEdit);
    using GuiPage::Select;
    /// "Details: Jewel".
    QString GetTitleText() override;
    /// Report an error and Translate, as on every detail page.
    bool HasFixButton() override { return true; }
    /// The socket's jewel, or the kind alone for an empty socket.
    QString GetFixInfo() override;

    /// The next jewel in ranking order (the first from an empty socket); the next button hides on
    /// the last jewel.
    void OnNext() override;
    /// The previous jewel; from the first, the socket is emptied.
    void OnPrev() override;
    void OnQuality(const QualityHelper& _helper) override;
    void OnLocked();

    /// Shows the current socket again.
    void Refresh() override;
    /// Beside the totals, what socketing jewel `candidate` (a position in ranking order) would
    /// change.
    void PreviewCandidate(int candidate) override;
    /// Socket jewel `candidate`.
    void TakeCandidate(int candidate) override;

    JewelSlot* mJewelSlot = nullptr;
    /// The item page the jewel page opens over; set by the scene.
    GuiPage* mItemPage = nullptr;

protected:
    bool HasSubject() const override { return mJewelSlot != nullptr; }
};
