// Pages the scene builds on their first use: none of them at start, each built by its left-panel
// toggle or when code asks its class for it, and then as it would have been at start (in the
// language chosen meanwhile, laid out in its direction).
#include "gui/LazyPage.h"

#include "CaseName.h"
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/SavesTexts.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <set>

namespace {

// Boots the app for each test and drives its pages through the two routes that build them: a click
// on a left-panel toggle, and a call to Need() or to a controller action that opens the page. A
// null Instance or IfBuilt() is the sign that a page does not exist yet, so those checks come
// before the step that builds it. The language cases switch first and open the saved builds
// afterwards, so the page is constructed under the new language.
constexpr int kRussian = 30;

class LazyPageTest : public ::testing::Test {
protected:
    HeadlessApp mApp;
};

TEST_F(LazyPageTest, EachToggleOfAPageNotBuiltAtStartBuildsItAndOpensIt) {
    ASSERT_EQ(GuiPageSaveAll::Instance, nullptr) << "the saved builds are not shown at start";
    std::set<LazyPage*> unbuilt;
    for (GuiPageButtonHelper* button : mApp.Window().mPageButtons) {
        if (!button->mPage->IfBuilt()) {
            unbuilt.insert(button->mPage);
        }
    }
    ASSERT_FALSE(unbuilt.empty());
    for (GuiPageButtonHelper* button : mApp.Window().mPageButtons) {
        // erase() returns 0 both for a page that existed before the loop and for one whose toggle
        // has been clicked already, so a page shared by two buttons is opened once.
        if (unbuilt.erase(button->mPage) == 0) {
            continue;
        }
        button->mToggle->click();
        mApp.Frame();
        GuiPage* page = button->mPage->IfBuilt();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(mApp.Window().mCurPage, page);
        // isVisibleTo() asks whether the page would show if the scene root did, so the answer does
        // not depend on the root being on screen.
        EXPECT_TRUE(page->Object()->isVisibleTo(mApp.GetScene().Root()))
            << page->Object()->objectName().toStdString();
        EXPECT_TRUE(button->IsOn());
    }
}

TEST_F(LazyPageTest, AskingForAPageBuildsItOnceAndItsToggleOpensThatOne) {
    GuiPageSaveAll* page = GuiPageSaveAll::Need();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GuiPageSaveAll::Need(), page);
    mApp.Controller().OnSave();
    EXPECT_EQ(mApp.Window().mCurPage, page);
}

struct LanguageCase {
    const char* name;
    int mLanguage;
    Qt::LayoutDirection mDirection;
};
using table_cases::PrintTo;

class LazyPageLanguageTest : public LazyPageTest,
                             public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LazyPageLanguageTest, APageBuiltAfterALanguageSwitchShowsThatLanguageInItsDirection) {
    Korvana& controller = mApp.Controller();
    controller.OnLanguageChanged(LocalizeManager::IndexOfLanguage(GetParam().mLanguage));
    // The switch itself must not build the page, or the heading below would test retranslation
    // instead of construction.
    ASSERT_EQ(GuiPageSaveAll::Instance, nullptr);
    controller.OnSave();
    mApp.Frame();
    GuiPageSaveAll* page = GuiPageSaveAll::Instance;
    ASSERT_NE(page, nullptr);
    const auto* heading = page->Object()->findChild<QLabel*>("PageHeading");
    ASSERT_NE(heading, nullptr);
    // FixArabic() writes into a label, so the expected text is read back from a spare one prepared
    // the same way.
    QLabel expected;
    LocalizeManager::FixArabic(&expected, SavesTexts::SavedBuilds);
    EXPECT_EQ(heading->text(), expected.text());
    EXPECT_EQ(page->Object()->layoutDirection(), GetParam().mDirection);
}

INSTANTIATE_TEST_SUITE_P(Languages, LazyPageLanguageTest,
                         ::testing::Values(LanguageCase{"Russian", kRussian, Qt::LeftToRight},
                                           LanguageCase{"Arabic", LocalizeManager::kArabic,
                                                        Qt::RightToLeft}),
                         CaseName());

} // namespace
