// The correction report form on the headless app without a lobby: what each page's report is
// about, when the frame offers the correction button, opening the form again, and the text kept
// when there is no connection to send it.
#include "lobby/GuiPageFix.h"

#include "CaseName.h"
#include "HeadlessApp.h"
#include "ScriptedLobbyTest.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/talents/GuiPageTalentInfo.h"
#include "academy/talents/GuiPageTalents.h"
#include "arena/GuiPageColliseum.h"
#include "calculators/GuiPageCalcArmy.h"
#include "calculators/GuiPageCalcSpeed.h"
#include "controller/Korvana.h"
#include "exchange/GuiPageCastle.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "planner/familiars/GuiPageFamInfo.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiEquipmentViewHelper.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "protocol/messages/Fix.h"

#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// Opens pages, presses the frame's correction button and checks what the form then holds and
// sends. The subject appears in the form's label, while the page and item go into the statics
// sFixPage and sFixItemId, which is where the tests read them. Because statics outlast one
// opening, some tests plant old values first to prove that they are replaced, and others check
// that they survive a detour through a dialog. Most of the work is done without a connection; the
// last fixture logs in to a scripted server to see the bytes and the thanks.
class GuiPageFixTest : public ::testing::Test {
protected:
    GuiPageFixTest() { Korvana::Instance->ProcessInput(true, 0); }

    GuiWindow& Window() const { return mApp.Window(); }
    static GuiPageFix& Form() { return *GuiPageFix::Need(); }
    // isHidden() reads the button's own state, so the answer does not depend on the window being
    // on screen.
    bool FixButtonShown() const { return Window().mFixButton && !Window().mFixButton->isHidden(); }
    /// The frame's correction button on the page shown now.
    void PressFixButton() const {
        // The cast gives null if the widget is no button. The ASSERT then leaves this helper only,
        // and the test goes on to fail at its next check.
        auto* button = qobject_cast<QAbstractButton*>(Window().mFixButton.data());
        ASSERT_NE(button, nullptr);
        button->click();
    }
    static void Send() {
        auto* button = qobject_cast<QAbstractButton*>(Form().mSendButton.data());
        ASSERT_NE(button, nullptr);
        button->click();
    }

    HeadlessApp mApp;
};

/// Opens a page and returns the subject its report should carry.
struct SubjectCase {
    const char* name;
    // A function instead of a ready string, because the table is set up before a test has booted
    // the app, and the pages and localised names exist only after that.
    std::function<QString()> mOpen;
    // The page the report names, which need not be the page shown: a hero's own page reports
    // Heroes, and a familiar's reports Fams.
    EnumPage mPage;
    /// The item's id as the open step reports it; -1 for none.
    std::function<qint32()> mItemId;
};

// Shared by the rows whose page names no item, so that they can be called like the others.
qint32 NoItem() {
    return -1;
}

// Takes the same index as OnSelectTree(): in the rows below 0 is the Economy section and 2 the
// Military one. There is no range check.
GuiPageAcademyTree& Section(std::size_t k) {
    return *GuiPageAcademy::Instance->mButtons[k].mPage;
}

const SubjectCase kSubjects[] = {
    {"Wardrobe",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageWardrobe::Instance);
         return QStringLiteral("Wardrobe");
     },
     EnumPage::Wardrobe, NoItem},
    {"ItemPageWithNoItem",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageWardrobe::Instance);
         ItemType* helmet = GuiPageWardrobe::Instance->mItemTypes[0];
         // Cleared explicitly, so the row does not depend on what the wardrobe has selected at
         // start. The subject is then the item type alone and the id is -1.
         helmet->mSelectedItem = nullptr;
         GuiPageItemInfo::Need()->Select(helmet, true);
         return LocalizeManager::GetItemType(helmet->mType);
     },
     EnumPage::ItemInfo, NoItem},
    {"ItemPageWithAnItem",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageWardrobe::Instance);
         ItemType* helmet = GuiPageWardrobe::Instance->mItemTypes[0];
         // With an item selected the subject becomes type, colon and item name, and the report
         // carries the item's name id.
         helmet->mSelectedItem = helmet->mItems[1];
         GuiPageItemInfo::Need()->Select(helmet, true);
         return LocalizeManager::GetItemType(helmet->mType) + QStringLiteral(": ") +
                LocalizeManager::GetItemName(helmet->mItems[1]->mNameId);
     },
     EnumPage::ItemInfo,
     [] { return GuiPageWardrobe::Instance->mItemTypes[0]->mItems[1]->mNameId; }},
    {"Heroes",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageHeroes::Instance);
         return QStringLiteral("Heroes");
     },
     EnumPage::Heroes, NoItem},
    {"HeroPageOpenedFromTheHeroesPage",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageHeroes::Instance);
         // The id function of this row reads the same entry 3 again after the page is open, so
         // both must use one index.
         Hero* hero = GuiPageHeroes::Instance->mModel.mEntries[3];
         GuiPageHeroInfo::Need()->Select(hero, true, false);
         return QStringLiteral("Heroes. ") + LocalizeManager::GetHero(hero->mId);
     },
     EnumPage::Heroes, [] { return GuiPageHeroes::Instance->mModel.mEntries[3]->mId; }},
    {"Familiars",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageFams::Instance);
         return QStringLiteral("Familiars");
     },
     EnumPage::Fams, NoItem},
    {"FamiliarPage",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageFams::Instance);
         Fam* fam = GuiPageFams::Instance->mModel.mEntries[2];
         GuiPageFamInfo::Need()->Select(fam, true, false);
         return QStringLiteral("Familiars. ") + LocalizeManager::GetFam(fam->mId);
     },
     EnumPage::Fams, [] { return GuiPageFams::Instance->mModel.mEntries[2]->mId; }},
    {"Talents",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageTalents::Instance);
         return QStringLiteral("Talents");
     },
     EnumPage::Talents, NoItem},
    {"TalentPage",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageTalents::Instance);
         // A talent is reported by its name id, whereas heroes and familiars are reported by mId.
         Talent* talent = GuiPageTalents::Instance->mModel.Talents()[4];
         GuiPageTalentInfo::Need()->Select(talent);
         return QStringLiteral("Talents. ") + LocalizeManager::GetTalentName(talent->mNameId);
     },
     EnumPage::Talents, [] { return GuiPageTalents::Instance->mModel.Talents()[4]->mNameId; }},
    {"Academy",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageAcademy::Instance);
         return QStringLiteral("Academy");
     },
     EnumPage::Academy, NoItem},
    {"AcademySection",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageAcademy::Instance);
         // An open section reports a page of its own, AcademyEconomy, and no longer the Academy
         // page around it.
         GuiPageAcademy::Instance->OnSelectTree(0);
         return QStringLiteral("Academy. Economy");
     },
     EnumPage::AcademyEconomy, NoItem},
    {"ResearchNodePage",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageAcademy::Instance);
         GuiPageAcademy::Instance->OnSelectTree(2);
         // Node 1 is the item at index 1 of the tree, which is why the subject and the id below
         // both read Items()[1]. The subject has three parts here: academy, section and item.
         Section(2).OnNodeClicked(1);
         return QStringLiteral("Academy. Military. ") +
                LocalizeManager::GetAcademyItem(Section(2).mTree->Items()[1]->mNameId);
     },
     EnumPage::AcademyMilitary, [] { return Section(2).mTree->Items()[1]->mNameId; }},
    {"ArmyCalculator",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageCalcArmy::Need());
         return QStringLiteral("Troop Training");
     },
     EnumPage::CalcArmy, NoItem},
    {"SpeedUpCalculator",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageCalcSpeed::Need());
         return QStringLiteral("Speed-ups & Energy");
     },
     EnumPage::CalcSpeed, NoItem},
    {"Arena",
     [] {
         GuiWindow::Instance->SelectPage(GuiPageColliseum::Need());
         return QStringLiteral("Arena Teams");
     },
     EnumPage::Colliseum, NoItem},
};

class FixSubjectTest : public GuiPageFixTest, public ::testing::WithParamInterface<SubjectCase> {};

TEST_P(FixSubjectTest, NamesThePageTheItemAndTheSubjectOfTheReport) {
    const SubjectCase& row = GetParam();
    // Runs before the current page is read, since this call is what opens it.
    const QString subject = row.mOpen();
    GuiPage* reported = Window().mCurPage;
    ASSERT_TRUE(FixButtonShown());
    EXPECT_FALSE(Window().mTranslateButton->isHidden()) << "the translate button comes with it";

    PressFixButton();
    ASSERT_EQ(Window().mCurPage, &Form());
    EXPECT_EQ(Form().mFixInfo->text(), subject);
    EXPECT_EQ(GuiPageFix::sFixPage, row.mPage);
    // Evaluated after the button was pressed, against models that exist only since the boot.
    EXPECT_EQ(GuiPageFix::sFixItemId, row.mItemId());
    EXPECT_FALSE(FixButtonShown()) << "the form reports nothing of its own";
    Window().OnClose();
    EXPECT_EQ(Window().mCurPage, reported) << "closing goes back to the reported page";
}

INSTANTIATE_TEST_SUITE_P(Pages, FixSubjectTest, ::testing::ValuesIn(kSubjects), CaseName());

/// A page the planners' market mode returns to, standing in for the exchange's offer page.
class OfferStandIn : public GuiPage {
public:
    // The widget is created without a parent that would delete it. The base class is constructed
    // first, so Object() already returns it here and mOwnedObject can take ownership.
    OfferStandIn() : GuiPage(new QWidget, EnumPage::None), mOwnedObject(Object()) {}
    std::unique_ptr<QWidget> mOwnedObject;
};

TEST_F(GuiPageFixTest, TheWardrobeInMarketModeOffersNoReportTheFamiliarsPageAlways) {
    OfferStandIn offer;
    // Opened first, so that market mode starts from this page just as it would from the exchange.
    offer.Select(Window().mCurPage);
    GuiEquipmentViewHelper view;
    view.mCode = QStringLiteral("0A@2....0:FF:FF:FF:FF:FF");
    GuiPageWardrobe::Instance->SelectForMarket(&view, true, &offer);
    ASSERT_EQ(Window().mCurPage, GuiPageWardrobe::Instance);
    EXPECT_FALSE(FixButtonShown());
    EXPECT_TRUE(Window().mTranslateButton->isHidden());
    // Opening the same page the ordinary way ends market mode, and the button comes back without a
    // new page being built.
    GuiPageWardrobe::Instance->SelectFromGui(Window().mCurPage);
    EXPECT_TRUE(FixButtonShown()) << "outside market mode";

    GuiPageFams::Instance->SelectForMarket(QStringLiteral("05@0"), false, &offer);
    ASSERT_EQ(Window().mCurPage, GuiPageFams::Instance);
    EXPECT_TRUE(FixButtonShown()) << "in market mode too";
}

TEST_F(GuiPageFixTest, TheCastlePageOffersNoReport) {
    GuiPageCastle::Need()->Select(Window().mCurPage);
    ASSERT_EQ(Window().mCurPage, GuiPageCastle::Need());
    EXPECT_FALSE(FixButtonShown());
    // Planted so that the last check proves something: GetFixInfo() has to overwrite it with the
    // castle page's own type, besides returning the subject.
    GuiPageFix::sFixPage = EnumPage::Heroes;
    EXPECT_EQ(GuiPageCastle::Need()->GetFixInfo(), GuiPageCastle::Need()->GetTitleText());
    EXPECT_EQ(GuiPageFix::sFixPage, GuiPageCastle::Need()->mType);
}

TEST_F(GuiPageFixTest, OpeningAgainStartsAFreshReportBeforeTheSubjectIsTaken) {
    Window().SelectPage(GuiPageHeroes::Instance);
    GuiPageHeroInfo::Need()->Select(GuiPageHeroes::Instance->mModel.mEntries[0], true, false);
    PressFixButton();
    // Makes sure there is an item id to be cleared; without it the later comparison with -1 could
    // pass by itself.
    ASSERT_NE(GuiPageFix::sFixItemId, -1);
    Form().mInput->setPlainText(QStringLiteral("wrong"));
    // Set by hand because nothing was sent in this test, so the static would otherwise have no old
    // text to lose.
    GuiPageFix::sFixText = QStringLiteral("an earlier report");
    // Two steps back: the first close leaves the form for the hero page, the second leaves that
    // for the heroes page.
    Window().OnClose();
    Window().OnClose();
    ASSERT_EQ(Window().mCurPage, GuiPageHeroes::Instance);

    PressFixButton();
    // The page must be filled in although the old report was wiped. Wiping after the subject was
    // taken would lose it, so this check and the next one together pin the order.
    EXPECT_EQ(GuiPageFix::sFixPage, EnumPage::Heroes);
    EXPECT_EQ(GuiPageFix::sFixItemId, -1) << "the heroes page names no item";
    EXPECT_TRUE(GuiPageFix::sFixText.isEmpty());
    EXPECT_TRUE(Form().mInput->toPlainText().isEmpty());
    EXPECT_EQ(Form().mFixInfo->text(), QStringLiteral("Heroes"));
}

TEST_F(GuiPageFixTest, AnEmptyTextSendsNothingSaysWhyAndKeepsTheForm) {
    Window().SelectPage(GuiPageHeroes::Instance);
    PressFixButton();
    // The second text consists of white space alone and counts as empty too.
    for (const char* text : {"", " \n\t "}) {
        Form().mInput->setPlainText(QString::fromLatin1(text));
        Send();
        GuiPageOkCancel& dialog = *GuiPageOkCancel::Need();
        ASSERT_EQ(Window().mCurPage, &dialog) << "Send says why nothing goes";
        EXPECT_EQ(dialog.mMessage->text(), LocalizeManager::GetText(LobbyTexts::ReportEmpty));
        // Closes the dialog, which also puts the next round of the loop back on the form.
        dialog.Ok();
        EXPECT_EQ(Window().mCurPage, &Form());
        // The white space is still there: the text is judged empty without being trimmed in the
        // field.
        EXPECT_EQ(Form().mInput->toPlainText(), QString::fromLatin1(text));
    }
}

TEST_F(GuiPageFixTest, WithoutAConnectionTheTextStaysAndTheUserIsToldNothingWasSent) {
    // Nothing has logged in, so Send takes the path without a connection.
    ASSERT_EQ(Korvana::sLobbyConnection, nullptr);
    Window().SelectPage(GuiPageHeroes::Instance);
    PressFixButton();
    const QString text = QStringLiteral("Agility of this hero is 5 at gold, not 4.");
    Form().mInput->setPlainText(text);
    Send();
    ASSERT_EQ(Window().mCurPage, GuiPageOkCancel::Need());
    EXPECT_EQ(GuiPageOkCancel::Need()->mMessage->text(),
              LocalizeManager::GetText(LobbyTexts::NoConnectionKept));
    // There is nothing to choose, so OK is the one button offered.
    EXPECT_TRUE(GuiPageOkCancel::Need()->mCancelButton->isHidden());

    GuiPageOkCancel::Need()->Ok();
    ASSERT_EQ(Window().mCurPage, &Form()) << "back on the form, not on the heroes page";
    EXPECT_EQ(Form().mInput->toPlainText(), text);
    // Coming back from the dialog is not a fresh opening: page and subject are kept, and the user
    // can send the same report again later.
    EXPECT_EQ(GuiPageFix::sFixPage, EnumPage::Heroes);
    EXPECT_EQ(Form().mFixInfo->text(), QStringLiteral("Heroes"));
    Window().OnClose();
    EXPECT_EQ(Window().mCurPage, GuiPageHeroes::Instance);
}

struct LengthCase {
    const char* name;
    /// One character, repeated past the limit.
    QString character;
    // Counts copies of the character and not the units of a QString. The last of the oversized
    // cases uses a character of two units, so its 501 copies make a string of length 1002.
    qsizetype repeats;
    /// How many of them the form keeps.
    qsizetype kept;
};

// The numbers follow from a limit of 2000 bytes in UTF-8. Two-byte characters fit 1000 times.
// Three-byte ones fit 666 times, which is 1998 bytes, as one more would make 2001. Four-byte ones
// fit 500 times; the 501st has to go as a whole, since dropping one of its two units would leave
// half a character. The final row sits exactly on the limit and loses nothing.
const LengthCase kLengths[] = {
    {"OneByteCharactersStopAtTheLimit", QStringLiteral("x"), 2500, 2000},
    {"TwoByteCharactersFillItExactly", QString::fromUtf8("\xC3\xA9"), 1001, 1000},
    {"ThreeByteCharactersStopShortOfIt", QString::fromUtf8("\xE2\x82\xAC"), 700, 666},
    {"ACharacterOfTwoUnitsIsNeverSplit", QString::fromUtf8("\xF0\x9F\x98\x80"), 501, 500},
    {"ATextWithinTheLimitStaysAsTyped", QStringLiteral("x"), 2000, 2000},
};

class FixLengthTest : public GuiPageFixTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FixLengthTest, TheFormTakesNoMoreThanTheLobbyKeeps) {
    Window().SelectPage(GuiPageHeroes::Instance);
    PressFixButton();
    Form().mInput->setPlainText(GetParam().character.repeated(GetParam().repeats));
    EXPECT_EQ(Form().mInput->toPlainText(), GetParam().character.repeated(GetParam().kept));
    // Ties the table to the protocol's constant, so a lower limit there fails here even if the
    // form still cuts at the old one.
    EXPECT_LE(Form().mInput->toPlainText().toUtf8().size(),
              static_cast<qsizetype>(protocol::messages::FixRequest::MaxTextBytes));
}

INSTANTIATE_TEST_SUITE_P(Texts, FixLengthTest, ::testing::ValuesIn(kLengths), CaseName());

/// The form against a scripted lobby that logs the app in and records what it sends.
class GuiPageFixOnlineTest : public lobbytest::ScriptedLobbyTest {
protected:
    // Only server 0 takes part. Its answer is of the app's generation, so the login completes
    // without waiting for attempt 1.
    void LogIn() {
        BootAgainst(true, false);
        Server(0).AnswerLogins(lobbytest::LoginReply());
        ASSERT_TRUE(WaitForLogin());
    }
    /// The correction reports the server received.
    std::vector<lobbytest::ReceivedFrame> Reports() const {
        std::vector<lobbytest::ReceivedFrame> reports;
        for (const lobbytest::ReceivedFrame& frame : Server(0).Received()) {
            // The server records other messages too, the login among them, so reports are picked
            // out by type. The list is built anew on each call and can be polled.
            if (frame.type == static_cast<std::int16_t>(protocol::EnumRpc::Fix)) {
                reports.push_back(frame);
            }
        }
        return reports;
    }
};

TEST_F(GuiPageFixOnlineTest, AReportOfOneCharacterFromTheHeroesPageGoesOutByteForByte) {
    LogIn();
    // The report carries the language, so the expected bytes below hold for this one only.
    ASSERT_EQ(LocalizeManager::sLanguage, 10);
    App().Window().SelectPage(GuiPageHeroes::Instance);
    Click(App().Window().mFixButton);
    ASSERT_EQ(App().Window().mCurPage, GuiPageFix::Need());
    GuiPageFix::Need()->mInput->setPlainText(QStringLiteral("x"));
    Click(GuiPageFix::Need()->mSendButton);
    EXPECT_EQ(App().Window().mCurPage, GuiPageHeroes::Instance) << "the form goes back at once";

    ASSERT_TRUE(WaitUntil([this] { return !Reports().empty(); }, "the report on the server"));
    // Frame header 0F 00 6B 00: 15 bytes of payload, type 107.
    const lobbytest::Bytes expected = {0x0F, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0x0A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x78};
    // The whole payload is compared, so a change in the order or width of a field fails here even
    // if the form and its reader were changed alike.
    EXPECT_EQ(Reports().front().payload, expected);
    // The scripted server has the report but has not answered it, which makes this the moment to
    // show that sending alone brings no thanks.
    EXPECT_FALSE(GuiToast::Instance->IsShown()) << "thanks only once the server has kept it";

    // A message of the same type with nothing in it is the server's confirmation.
    ASSERT_TRUE(Server(0).Send(lobbytest::Message(protocol::EnumRpc::Fix)));
    ASSERT_TRUE(WaitUntil([] { return GuiToast::Instance->IsShown(); }, "the thank-you notice"));
    EXPECT_EQ(GuiToast::Instance->Text(), LocalizeManager::GetText(LobbyTexts::ReportThanks));
    EXPECT_FALSE(GuiToast::Instance->Text().contains(QStringLiteral("correction")));
    EXPECT_FALSE(DialogOpen()) << "a success asks for no answer";
    EXPECT_EQ(App().Window().mCurPage, GuiPageHeroes::Instance);
    // Counted last, so a second sending caused by the confirmation would show up as well.
    EXPECT_EQ(Reports().size(), 1u);
}

} // namespace
