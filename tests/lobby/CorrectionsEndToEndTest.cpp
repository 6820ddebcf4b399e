// The correction forms of the headless app against the real korvana-lobbyd with a temporary
// database: a report and a research correction kept by the server as the operator lists them,
// and the thanks that follow.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemFix.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "lobby/GuiPageFix.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace lobbytest {
namespace {

// Starts a server process, boots the app against its port and logs in, then fills in a form as a
// user would and reads the stored entry back through the server's own command line. The two forms
// differ in when they give thanks: the report's notice waits for the server's answer, so one
// reading of the database is enough, while the correction's notice shows at once and the database
// has to be polled. Expected values come from the app's own models where the form took them from
// there.
constexpr int kThankYou = 90;

class CorrectionsEndToEndTest : public LobbyAppTest {
protected:
    CorrectionsEndToEndTest() : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs) {}

    void SetUp() override {
        // The server has to run before Boot(), which needs its port. If it fails to start, its log
        // becomes the failure message.
        ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString();
        Boot(mLobbyd.BasePort());
        ASSERT_TRUE(WaitForLogin());
    }

    /// What the operator's `reports --json` lists, newest first.
    QJsonArray Listed() const {
        QProcess command;
        command.start(QStringLiteral(KORVANA_LOBBYD_PATH),
                      {QStringLiteral("reports"), QStringLiteral("--db"), mLobbyd.DatabasePath(),
                       QStringLiteral("--json")});
        // Blocks for up to 10 seconds. A command that fails or runs over is recorded as a test
        // failure and yields an empty array, which the callers treat as nothing stored.
        if (!command.waitForFinished(10000) || command.exitCode() != 0) {
            ADD_FAILURE() << command.readAllStandardError().toStdString();
            return {};
        }
        return QJsonDocument::fromJson(command.readAllStandardOutput()).array();
    }

    LobbydProcess mLobbyd;
};

TEST_F(CorrectionsEndToEndTest, AReportFromAHeroPageIsKeptAndThanked) {
    GuiWindow& window = App().Window();
    window.SelectPage(GuiPageHeroes::Instance);
    Hero* hero = GuiPageHeroes::Instance->mModel.mEntries[2];
    GuiPageHeroInfo::Need()->Select(hero, true, false);
    Click(window.mFixButton);
    // The dash is outside ASCII and takes three bytes in UTF-8, so the comparison at the end also
    // proves that the encoding survives the wire, the database and the JSON.
    const QString text = QStringLiteral("Die Intelligenz ist 5, nicht 4 – gemessen auf Gold.");
    GuiPageFix::Need()->mInput->setPlainText(text);
    Click(GuiPageFix::Need()->mSendButton);
    EXPECT_EQ(window.mCurPage, GuiPageHeroInfo::Need());
    // The notice is the server's answer to the report, so the entry can be read right after it
    // without polling.
    ASSERT_TRUE(WaitUntil([] { return GuiToast::Instance->IsShown(); }, "the server's thanks"));
    EXPECT_EQ(GuiToast::Instance->Text(), LocalizeManager::GetText(LobbyTexts::ReportThanks));

    const QJsonArray listed = Listed();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject report = listed[0].toObject();
    EXPECT_EQ(report[QStringLiteral("kind")].toString(), QStringLiteral("report"));
    EXPECT_EQ(report[QStringLiteral("page")].toInt(), 15);
    EXPECT_EQ(report[QStringLiteral("item")].toInt(), hero->mId);
    EXPECT_EQ(report[QStringLiteral("language")].toInt(), 10);
    EXPECT_EQ(report[QStringLiteral("text")].toString(), text);
}

TEST_F(CorrectionsEndToEndTest, AResearchCorrectionIsKeptAsTyped) {
    GuiPageAcademy& academy = *GuiPageAcademy::Instance;
    academy.SelectFromGui(App().Window().mCurPage);
    academy.OnSelectTree(0);
    AcademyItem* item = academy.mButtons[0].mPage->mTree->Items()[0];
    GuiPageAcademyItemInfo::Need()->Select(item);
    Click(GuiPageAcademyItemInfo::Need()->mFixAcademyItemButton);
    GuiPageAcademyItemFix& form = *GuiPageAcademyItemFix::Need();
    ASSERT_EQ(App().Window().mCurPage, &form);
    form.mFoodField->setText(QStringLiteral("950"));
    Click(form.mSubmitButton);
    EXPECT_EQ(GuiToast::Instance->Text(), LocalizeManager::GetText(kThankYou));

    QJsonArray listed;
    // Each try runs the command anew, because the notice above says nothing yet about what the
    // server has stored.
    ASSERT_TRUE(WaitUntil(
        [&] {
            listed = Listed();
            return !listed.isEmpty();
        },
        "the correction in the server's database"));
    const QJsonObject correction = listed[0].toObject();
    EXPECT_EQ(correction[QStringLiteral("kind")].toString(), QStringLiteral("correction"));
    EXPECT_EQ(correction[QStringLiteral("page")].toInt(), 3);
    EXPECT_EQ(correction[QStringLiteral("name_id")].toInt(), item->mNameId);
    EXPECT_EQ(correction[QStringLiteral("level_index")].toInt(), 0);
    EXPECT_EQ(correction[QStringLiteral("food")].toInt(), 950);
    // Only the food was typed over. Wood and time must arrive with the values of level index 0,
    // which shows that the form sends the untouched fields as well.
    EXPECT_EQ(correction[QStringLiteral("wood")].toInt(), item->mLevels[0].mWood);
    EXPECT_EQ(correction[QStringLiteral("time_seconds")].toInt(), item->mLevels[0].mTime);
}

} // namespace
} // namespace lobbytest
