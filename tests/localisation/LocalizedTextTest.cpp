/*
 * Checks when a label bound to a text entry receives its text. On the headless app a label is
 * written at its first shown frame, while a language switch also reaches labels that are still
 * hidden and passes over destroyed ones. The language button is covered as well: it changes with
 * the load itself, before another frame runs.
 */
#include "localisation/LocalizedText.h"

#include "HeadlessApp.h"
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "localisation/LocalizeManager.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

constexpr int kRussian = 30;

class LocalizedTextTest : public ::testing::Test {
protected:
    QWidget* Root() const { return mApp.GetScene().Root(); }

    HeadlessApp mApp;
};

TEST_F(LocalizedTextTest, WritesItsEntryAtItsFirstShownFrame) {
    // The container is hidden rather than the label, so the label's visibility depends on its
    // parent.
    auto* container = new QWidget(Root());
    container->hide();
    auto* label = new QLabel(container);
    LocalizedText text(label, 65);
    mApp.Frame();
    EXPECT_EQ(label->text(), "") << "not shown yet";
    container->show();
    mApp.Frame();
    EXPECT_EQ(label->text(), LocalizeManager::GetText(65));
}

TEST_F(LocalizedTextTest, ALanguageSwitchRefreshesHiddenLabelsToo) {
    // The wardrobe's help text, built and never shown; the page stands outside the window until
    // it first shows.
    GuiPage* helpPage = GuiPageWardrobe::Instance->mHelpPage->Get();
    ASSERT_NE(helpPage, nullptr);
    auto* help = helpPage->Object()->findChild<QLabel*>("HelpText");
    ASSERT_NE(help, nullptr);
    // Hidden itself or through a parent: either way the switch below has to reach it.
    ASSERT_TRUE(help->isHidden() || !help->isVisibleTo(Root()));
    mApp.Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(kRussian));
    EXPECT_FALSE(help->text().isEmpty());
    EXPECT_EQ(help->text(), LocalizeManager::GetText(127));
    EXPECT_TRUE(help->text().contains('\n')) << "its bars are line breaks";
}

TEST_F(LocalizedTextTest, TheLanguageButtonFollowsTheLoadedLanguage) {
    const QAbstractButton& button = *mApp.Controller().mLanguageButton;
    LocalizeManager::LoadTextAssets(kRussian);
    EXPECT_EQ(button.text(), LocalizeManager::sLanguageNames[1]);
    // 22 is not in the language list, so the button keeps the last name it showed.
    LocalizeManager::LoadTextAssets(22);
    EXPECT_EQ(button.text(), LocalizeManager::sLanguageNames[1])
        << "a language without tables has no entry";
}

TEST_F(LocalizedTextTest, ALabelDestroyedBeforeALanguageSwitchIsSkipped) {
    auto* label = new QLabel(Root());
    LocalizedText text(label, 65);
    mApp.Frame();
    // The LocalizedText outlives its label from here on, and both the switch and the next frame
    // must cope with that.
    delete label;
    mApp.Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(kRussian));
    mApp.Frame();
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
}

} // namespace
