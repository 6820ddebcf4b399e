#include "PageHostFixture.h"
#include "app/Scene.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageButtonHelper.h"
#include "localisation/LocalizeManager.h"

#include <QAbstractButton>

namespace {

using PageHost = PageHostTest;

TEST_F(PageHost, StartsOnTheWardrobe) {
    EXPECT_EQ(Current(), Wardrobe());
    EXPECT_TRUE(Shown(*Wardrobe()));
    EXPECT_TRUE(Shown(Window().mObject));
}

TEST_F(PageHost, BackFromAPageWithoutPreviousPageGoesToTheWardrobe) {
    TestPage& page = NewPage("Lone");
    // With the wardrobe unselected and null passed to Select, the page has no previous page to
    // return to.
    Window().UnselectCurPage();
    page.Select(nullptr);
    ASSERT_EQ(Current(), &page);

    Window().OnClose();
    EXPECT_EQ(Current(), Wardrobe());
    EXPECT_TRUE(Shown(*Wardrobe()));
    EXPECT_FALSE(Shown(page));
    EXPECT_TRUE(Shown(Window().mObject));
}

TEST_F(PageHost, GoingBackWalksTheChainOnePageAtATime) {
    TestPage& a = NewPage("A");
    TestPage& b = NewPage("B");
    TestPage& c = NewPage("C");
    // Builds the chain wardrobe, A, B, C, each page keeping the one before it as its previous
    // page.
    Open(a);
    Open(b);
    Open(c);
    EXPECT_EQ(Current(), &c);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));

    mApp.PressBack();
    EXPECT_EQ(Current(), &b) << "one press goes back one page";
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(c));

    mApp.PressBack();
    EXPECT_EQ(Current(), &a);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));

    mApp.PressBack();
    EXPECT_EQ(Current(), Wardrobe());
}

TEST_F(PageHost, AnyShownPageHidesTheBusyOverlay) {
    // The overlay is still up after booting; without this precondition the check below would pass
    // for nothing.
    ASSERT_TRUE(Controller().mLoadingPanel->IsShown());
    Open(NewPage("A"));
    EXPECT_FALSE(Controller().mLoadingPanel->IsShown());
}

class LeftPanel : public PageHostTest {
protected:
    GuiPageButtonHelper& WardrobeButton() const { return *mApp.GetScene().PageButtons().front(); }
    // A click shows up as one more sound played, so tests compare this number before and after.
    int Clicks() const { return Controller().mAudioSource.PlayCount(); }
};

TEST_F(LeftPanel, SelectingTheShownPageOnlyClicks) {
    ASSERT_EQ(WardrobeButton().mPage->IfBuilt(), Wardrobe());
    ASSERT_TRUE(WardrobeButton().IsOn());
    const int clicks = Clicks();
    Window().OnSelectPageFromGui(&WardrobeButton());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Current(), Wardrobe());
    EXPECT_TRUE(Controller().mLoadingPanel->IsShown()) << "the page was not selected again";
}

TEST_F(LeftPanel, AToggleThatIsOffDoesNothing) {
    TestPage& page = NewPage("Panelled");
    mApp.GetScene().AddPageButton(0, &page);
    // The new button is added at the back of the list, while the wardrobe's stays at the front.
    GuiPageButtonHelper& button = *mApp.GetScene().PageButtons().back();
    ASSERT_FALSE(button.IsOn());
    const int clicks = Clicks();
    // Calls the handler as if the toggle had reported a change while off; neither a sound nor a
    // page may follow.
    Window().OnSelectPageFromGui(&button);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(Current(), Wardrobe());
}

TEST_F(LeftPanel, AToggleOpensItsPageOverTheShownOneAndKeepsItsToggleOn) {
    TestPage& page = NewPage("Panelled");
    mApp.GetScene().AddPageButton(0, &page);
    QAbstractButton* toggle = mApp.GetScene().PageButtons().back()->mToggle;
    const int clicks = Clicks();
    // Clicks the real widget, so the connection from toggle to window is covered too.
    toggle->click();
    EXPECT_EQ(Current(), &page);
    EXPECT_EQ(page.mPrevPage, Wardrobe());
    EXPECT_EQ(Clicks(), clicks + 1);

    Window().OnClose();
    EXPECT_EQ(Current(), Wardrobe());
    // Going back has to move the toggles as well as the page, or the panel would mark a page that
    // is no longer shown.
    EXPECT_TRUE(WardrobeButton().IsOn());
    EXPECT_FALSE(toggle->isChecked());
}

/// Which parts of the frame are shown.
struct FrameParts {
    bool title;
    bool help;
    bool close;
    // One flag is enough for the two buttons, since the test checks that they are shown or hidden
    // together.
    bool fixAndTranslate;
    bool saveLoad;
    bool operator==(const FrameParts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FrameParts; a failed comparison then prints names instead of raw bytes.
void PrintTo(const FrameParts& p, std::ostream* out) {
    *out << "title " << p.title << ", help " << p.help << ", close " << p.close
         << ", fix and translate " << p.fixAndTranslate << ", save/load " << p.saveLoad;
}

TEST_F(PageHost, TheFrameFollowsWhatThePageAsksFor) {
    const auto shownParts = [this] {
        const GuiWindow& w = Window();
        EXPECT_EQ(Shown(w.mFixButton), Shown(w.mTranslateButton));
        return FrameParts{Shown(w.mTitle), Shown(w.mHelp), Shown(w.mClose), Shown(w.mFixButton),
                          Shown(w.mSaveLoadPanel)};
    };
    TestPage& plain = NewPage("Plain");
    TestPage& rich = NewPage("Rich");
    rich.mTitle = "Rich title";
    rich.mHasHelp = true;
    rich.mHasFixButton = true;
    // The flag is negative: false is what brings up the save/load panel.
    rich.mIsNotSaveLoad = false;

    Open(rich);
    EXPECT_EQ(shownParts(), (FrameParts{true, true, true, true, true}));
    EXPECT_EQ(Window().mTitleText->text(), "Rich title");
    EXPECT_TRUE(Shown(Window().mLeftPanel));

    // Opened straight over the rich page, so parts left over from that page would show. Close
    // stays, as there is a page to return to.
    Open(plain);
    EXPECT_EQ(shownParts(), (FrameParts{false, false, true, false, false}));
}

TEST_F(PageHost, HelpOnAPageWithoutHelpPageOnlyHidesTheButton) {
    TestPage& page = NewPage("Helpless");
    // The page says it has help but is given no help page, so pressing the button has nowhere to
    // go.
    page.mHasHelp = true;
    Open(page);
    ASSERT_TRUE(Shown(Window().mHelp));
    const bool closeShown = Shown(Window().mClose);

    Window().OnHelp();
    EXPECT_FALSE(Shown(Window().mHelp));
    EXPECT_EQ(Shown(Window().mClose), closeShown);
    EXPECT_EQ(Current(), &page);
    EXPECT_TRUE(Shown(page));
}

TEST_F(PageHost, HelpOpensTheHelpPageOverThePageAndBackReturns) {
    ASSERT_NE(Wardrobe()->mHelpPage, nullptr);
    Window().OnHelp();
    GuiPage* help = Wardrobe()->mHelpPage->IfBuilt();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Current(), help);
    EXPECT_EQ(help->mPrevPage, Wardrobe());
    EXPECT_TRUE(Shown(Window().mClose));
    EXPECT_TRUE(Shown(Window().mTitle));
    EXPECT_EQ(Window().mTitleText->text(), LocalizeManager::GetText(9));

    mApp.PressBack();
    EXPECT_EQ(Current(), Wardrobe());
    EXPECT_TRUE(Shown(Window().mHelp));
}

TEST_F(PageHost, ALanguageSwitchWithNoPageShownTitlesTheWindowWithText9) {
    Window().UnselectCurPage();
    ASSERT_EQ(Current(), nullptr);
    // Emptied first, so the text found below must have been set by the language switch.
    Window().mTitleText->clear();
    Controller().OnLanguageChanged(1);
    EXPECT_EQ(Window().mTitleText->text(), LocalizeManager::GetText(9));
    EXPECT_FALSE(Window().mTitleText->text().isEmpty());
}

TEST_F(PageHost, ALanguageSwitchRetitlesTheShownPage) {
    TestPage& page = NewPage("Titled");
    page.mTitle = "first";
    Open(page);
    // Changing the page's title does not tell the window; the new text can reach the frame only if
    // the switch asks the page again.
    page.mTitle = "second";
    Controller().OnLanguageChanged(1);
    EXPECT_EQ(Window().mTitleText->text(), "second");
}

TEST_F(PageHost, TheBackKeyOnTheWardrobeAsksToLeaveAndCancelReturns) {
    mApp.PressBack();
    ASSERT_EQ(Current(), &Dialog());
    EXPECT_EQ(Dialog().mMessage->text(), LocalizeManager::GetText(65));
    EXPECT_EQ(Dialog().mPrevPage, Wardrobe());

    // The second Back press answers the question with cancel, so the two presses together leave
    // the app where it was.
    mApp.PressBack();
    EXPECT_EQ(Current(), Wardrobe());
    EXPECT_TRUE(Shown(*Wardrobe()));
    EXPECT_EQ(mApp.mQuitCount, 0);
}

TEST_F(PageHost, OkOnTheLeaveQuestionEndsTheApp) {
    Controller().OnClose();
    auto* ok = qobject_cast<QAbstractButton*>(Dialog().mOkButton);
    ASSERT_NE(ok, nullptr);
    ok->click();
    // The quit request is counted by the test app, so the test can go on and check it.
    EXPECT_EQ(mApp.mQuitCount, 1);
}

} // namespace
