/*
 * Checks the OK/Cancel dialog as a page of the page host: what it shows, which ways out it allows
 * and what runs when it closes. Each test opens it over a plain page and leaves it by button, Back
 * key, window close or direct call. The actions record the page and dialog state they find, which
 * pins the order of closing first and acting second. The last two tests open the dialog again from
 * its own action and over itself, where the page underneath must not get lost.
 */
#include "PageHostFixture.h"
#include "localisation/LocalizeManager.h"

#include <QAbstractButton>
#include <functional>

namespace {

/// A dialog opened over a page of the test's own, with actions that record what they saw.
class DialogTest : public PageHostTest {
protected:
    // The base fixture has booted the app by now, so the page can be made and opened here; each
    // test begins with it on top of the wardrobe.
    DialogTest() : mPage(NewPage("Under")) { Open(mPage); }

    /// An action that counts its runs and notes which page was shown and whether the dialog was
    /// still selected when it ran.
    GuiPageOkCancel::OkCancelHandler Recorder(int& runs) {
        // The counter is captured by reference, so it has to outlive the handler the dialog
        // stores; the fixture's members do.
        return [this, &runs] {
            ++runs;
            mShownDuringAction = Current();
            mDialogSelectedDuringAction = Dialog().mIsSelected;
        };
    }
    // canCancel lets Back and the window's close button leave the dialog; cancelButton asks for a
    // visible button as well, which appears only if canCancel is also true.
    void Select(bool canOk, bool canCancel, bool cancelButton) {
        Dialog().Select(Current(), QStringLiteral("message"), canOk, Recorder(mOkRuns), 41,
                        canCancel, cancelButton, Recorder(mCancelRuns), 40, 9);
    }
    void Click(QWidget* button) {
        auto* clickable = qobject_cast<QAbstractButton*>(button);
        // A failed assertion returns from this helper alone; the calling test goes on without the
        // click.
        ASSERT_NE(clickable, nullptr);
        clickable->click();
    }

    TestPage& mPage;
    int mOkRuns = 0;
    int mCancelRuns = 0;
    GuiPage* mShownDuringAction = nullptr;
    // Starts as true, so a false reading can only come from an action that ran after the dialog
    // was unselected.
    bool mDialogSelectedDuringAction = true;
};

TEST_F(DialogTest, ShowsTheMessageCaptionsAndTitleOverThePage) {
    Dialog().Select(Current(), 65, true, nullptr, 41, true, true, nullptr, 40, 9);
    EXPECT_EQ(Current(), &Dialog());
    EXPECT_EQ(Dialog().mPrevPage, &mPage);
    EXPECT_FALSE(Shown(mPage));
    EXPECT_EQ(Dialog().mMessage->text(), LocalizeManager::GetText(65));
    EXPECT_EQ(engine::WidgetText(Dialog().mOkText), LocalizeManager::GetText(41));
    EXPECT_EQ(engine::WidgetText(Dialog().mCancelText), LocalizeManager::GetText(40));
    EXPECT_EQ(Dialog().GetTitleText(), LocalizeManager::GetText(9));
    EXPECT_TRUE(Shown(Dialog().mOkButton));
    EXPECT_TRUE(Shown(Dialog().mCancelButton));
    EXPECT_TRUE(Shown(Window().mClose));
}

TEST_F(DialogTest, OkAndCancelButtonsCloseFirstThenRunTheirAction) {
    Select(true, true, true);
    Click(Dialog().mOkButton);
    EXPECT_EQ(mOkRuns, 1);
    EXPECT_EQ(mCancelRuns, 0);
    EXPECT_EQ(mShownDuringAction, &mPage);
    EXPECT_FALSE(mDialogSelectedDuringAction);
    EXPECT_EQ(Current(), &mPage);

    Select(true, true, true);
    // The OK action above left this false; without the reset the check after Cancel would prove
    // nothing.
    mDialogSelectedDuringAction = true;
    Click(Dialog().mCancelButton);
    EXPECT_EQ(mCancelRuns, 1);
    EXPECT_EQ(mShownDuringAction, &mPage);
    EXPECT_FALSE(mDialogSelectedDuringAction);
    EXPECT_EQ(Current(), &mPage);
}

TEST_F(DialogTest, CancellableWithoutButtonsClosesOnlyByCloseOrBackAndRunsNothing) {
    Select(false, true, false);
    EXPECT_FALSE(Shown(Dialog().mOkButton));
    EXPECT_FALSE(Shown(Dialog().mCancelButton));
    EXPECT_TRUE(Shown(Window().mClose));

    // Called directly because there is no button to press; the dialog has to refuse by itself.
    Dialog().Ok();
    EXPECT_EQ(Current(), &Dialog()) << "there is no OK";

    mApp.PressBack();
    EXPECT_EQ(Current(), &mPage);

    Select(false, true, false);
    Window().OnClose();
    EXPECT_EQ(Current(), &mPage);
    EXPECT_EQ(mOkRuns, 0);
    EXPECT_EQ(mCancelRuns, 0);
}

TEST_F(DialogTest, NotCancellableStaysOnBackAndCloseUntilOk) {
    Select(true, false, true);
    EXPECT_FALSE(Shown(Window().mClose));
    EXPECT_FALSE(Shown(Dialog().mCancelButton)) << "a cancel button needs a cancellable dialog";

    mApp.PressBack();
    EXPECT_EQ(Current(), &Dialog());
    EXPECT_TRUE(Shown(Dialog()));
    EXPECT_TRUE(Shown(Window().mObject)) << "the frame stays around the dialog";
    Dialog().Cancel();
    EXPECT_EQ(Current(), &Dialog());
    EXPECT_EQ(mCancelRuns, 0);

    Dialog().Ok();
    EXPECT_EQ(Current(), &mPage);
    EXPECT_EQ(mOkRuns, 1);
}

TEST_F(DialogTest, ADialogOpenedByAnOkActionReturnsToThePageUnderTheFirst) {
    Dialog().Select(
        Current(), QStringLiteral("first"), true,
        [this] {
            // The first dialog has closed before this runs, so Current() is the page underneath
            // and the second dialog gets that as its previous page. Select also replaces the
            // dialog's stored actions while the first one is still running.
            Dialog().Select(Current(), QStringLiteral("second"), true, nullptr, 41, true, true,
                            nullptr, 40, 9);
        },
        41, true, true, nullptr, 40, 9);
    Dialog().Ok();
    EXPECT_EQ(Current(), &Dialog());
    EXPECT_EQ(Dialog().mMessage->text(), "second");
    EXPECT_EQ(Dialog().mPrevPage, &mPage);

    Dialog().Ok();
    EXPECT_EQ(Current(), &mPage);
    EXPECT_FALSE(Shown(Dialog()));
}

TEST_F(DialogTest, ADialogOpenedOverTheShownDialogReplacesItAndReturnsUnderIt) {
    Select(true, true, true);
    // Current() is the dialog itself here. Were it taken as the previous page, closing would lead
    // back to the dialog, so the page from the first Select has to be kept.
    Dialog().Select(Current(), QStringLiteral("second"), false, nullptr, 41, true, true,
                    Recorder(mCancelRuns), 40, 9);
    EXPECT_EQ(Current(), &Dialog());
    EXPECT_EQ(Dialog().mMessage->text(), "second");
    EXPECT_EQ(Dialog().mPrevPage, &mPage);
    EXPECT_FALSE(Shown(Dialog().mOkButton));

    // With a cancel button, Back runs the cancel action; the dialog opened without that button
    // closes on Back and runs nothing.
    mApp.PressBack();
    EXPECT_EQ(Current(), &mPage);
    EXPECT_EQ(mCancelRuns, 1);
    EXPECT_EQ(mOkRuns, 0) << "the first dialog's OK action was replaced";
}

} // namespace
