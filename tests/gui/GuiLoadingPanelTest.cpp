#include "gui/GuiLoadingPanel.h"

#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "localisation/LocalizeManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class LoadingPanelTest : public ::testing::Test {
protected:
    GuiLoadingPanel& Panel() const { return *mApp.Controller().mLoadingPanel; }
    int Angle() const { return Panel().mSpinner->Angle(); }

    HeadlessApp mApp;
};

/// Types `text` into `field` key by key, as the keyboard delivers it.
void Type(QLineEdit* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

TEST_F(LoadingPanelTest, WhileShownNoKeyReachesTheWindowBeneath) {
    auto* field = new QLineEdit(mApp.GetScene().Frame().mPageArea);
    Panel().Show(26);
    Type(field, QStringLiteral("42"));
    EXPECT_EQ(field->text(), QString()) << "the field under the cover takes nothing";
    Panel().Hide();
    Type(field, QStringLiteral("42"));
    EXPECT_EQ(field->text(), QStringLiteral("42")) << "once it goes, typing reaches the field";
}

TEST_F(LoadingPanelTest, AddInfoAppendsALineAndStopsTheAnimation) {
    Panel().Show(11);
    EXPECT_TRUE(Panel().IsAnimating());
    Panel().AddInfo("127.0.0.1:5000");
    EXPECT_EQ(Panel().mText->text().split('\n'),
              (QStringList{LocalizeManager::GetText(11), "127.0.0.1:5000"}));
    EXPECT_FALSE(Panel().IsAnimating());
    EXPECT_TRUE(Panel().mSpinner->isHidden());
    EXPECT_TRUE(Panel().IsShown());

    Panel().Show(26);
    EXPECT_EQ(Panel().mText->text(), LocalizeManager::GetText(26)) << "showing replaces the text";
    EXPECT_TRUE(Panel().IsAnimating());
    EXPECT_FALSE(Panel().mSpinner->isHidden());
}

TEST_F(LoadingPanelTest, TheSpinnerTurnsWithTheFrameClockUntilStopped) {
    Panel().Show(11);
    // Runs one frame first, so the angle compared below comes from a frame and not from Show
    // itself.
    mApp.Frame();
    const int start = Angle();
    mApp.Frame();
    EXPECT_EQ(Angle(), start) << "no time passed";
    mApp.AdvanceMs(300);
    const int later = Angle();
    EXPECT_NE(later, start);
    mApp.AdvanceMs(300);
    EXPECT_NE(Angle(), later);

    Panel().AddInfo("stopped");
    const int stopped = Angle();
    // The frame clock goes on running here, so an equal angle means the spinner itself has
    // stopped.
    mApp.AdvanceMs(300);
    EXPECT_EQ(Angle(), stopped);
}

TEST_F(LoadingPanelTest, TheControllerShowsAndHidesIt) {
    // True hides the panel whatever the text number; false shows it with the given text.
    mApp.Controller().ProcessInput(true, 0);
    EXPECT_FALSE(Panel().IsShown());
    mApp.Controller().ProcessInput(false, 27);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Panel().mText->text(), LocalizeManager::GetText(27));
    Panel().Hide();
    EXPECT_FALSE(Panel().IsShown());
}

} // namespace
