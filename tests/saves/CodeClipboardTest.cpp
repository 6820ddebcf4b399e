// Codes through the real clipboard (of the offscreen platform): one planner's code from the
// frame's copy and paste buttons, and the whole build text from the slot page.
#include "CaseName.h"
#include "SavesAppFixture.h"
#include "gui/GuiToast.h"
#include "saves/PlannerCodes.h"
#include "saves/model/BundleText.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

namespace {

using table_cases::PrintTo;

constexpr int kInfantryAttack = 12;
// No slot holds an item, yet this is a proper code, and pasting it is accepted as a way to empty
// the wardrobe.
const QString kEmptyWardrobe = QStringLiteral("FF:FF:FF:FF:FF:FF");

// The clipboard belongs to the application and not to the page, so each test sets, clears or
// overwrites its text before relying on it.
class ClipboardTest : public SavesAppTest {
protected:
    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
    /// The frame's copy and paste buttons, as the player clicks them.
    QAbstractButton* CodeButton(int index) const {
        // Buttons are picked by their order among the children: 0 is copy and 1 is paste. Adding
        // or reordering buttons there shifts these numbers, and the index is not checked.
        return mApp.Window().mCodeButtons->findChildren<QAbstractButton*>()[index];
    }
};

// The clipboard is cleared first so that the text found can only come from the click. Success is
// told by a toast, which leaves the page current, unlike the message box used for failures.
TEST_F(ClipboardTest, CopyPutsTheShownPlannersCodeOnTheClipboardAndSaysSo) {
    Dress(kInfantryAttack);
    Clipboard().clear();
    CodeButton(0)->click();
    EXPECT_EQ(Clipboard().text(), WardrobeCode());
    EXPECT_EQ(Shown(), &Wardrobe()) << "no message box over the page";
    ASSERT_TRUE(GuiToast::Instance->IsShown());
    EXPECT_EQ(GuiToast::Instance->Text(), LocalizeManager::GetText(SavesTexts::CodeCopied));
}

TEST_F(ClipboardTest, TheCodeButtonsShowOnlyWhereThePlannerCanBeSavedAndLoaded) {
    EXPECT_TRUE(engine::IsShownInScene(mApp.Window().mCodeButtons));
    Wardrobe().OnItemTypeSelected(Wardrobe().mItemTypes[0]);
    EXPECT_FALSE(engine::IsShownInScene(mApp.Window().mCodeButtons));
    Clipboard().setText(QStringLiteral("untouched"));
    // Calls the handler directly, past the hidden button, to show that the handler itself also
    // refuses to copy on a detail page.
    Korvana::Instance->OnCopyCode();
    EXPECT_EQ(Clipboard().text(), QStringLiteral("untouched"));
}

// The clipboard and code texts are templates: the cases are built before any test dresses a
// wardrobe, so the real code is not known yet and is put in for DRESSED when the test runs.
struct PasteCase {
    const char* name;
    /// The clipboard's text; "DRESSED" stands for the code of the dressed wardrobe.
    QString clipboard;
    /// Whether the wardrobe takes it; otherwise the player is told and it stays dressed.
    bool applied;
    /// The wardrobe's code after it, when applied.
    QString code;
};

// ClipboardTest already is a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PasteCodeTest : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteCodeTest, AppliesWhatNamesSomethingAndOtherwiseSaysSoAndKeepsThePlanner) {
    Dress(kInfantryAttack);
    const QString dressed = WardrobeCode();
    Wardrobe().CodeApply(QStringLiteral("00@1.....0:FF:FF:FF:FF:FF"));
    // Read back from the page rather than taken from the literal, so a refused paste is compared
    // with what the wardrobe really reports.
    const QString before = WardrobeCode();
    // QString::replace changes the string in place and the parameter is const, so the replacement
    // works on a copy.
    Clipboard().setText(QString(GetParam().clipboard).replace(QStringLiteral("DRESSED"), dressed));

    CodeButton(1)->click();
    if (GetParam().applied) {
        EXPECT_FALSE(GuiPageOkCancel::Need()->mIsSelected);
        EXPECT_EQ(WardrobeCode(), QString(GetParam().code).replace("DRESSED", dressed));
    } else {
        EXPECT_TRUE(Says(SavesTexts::NoCodeToPaste));
        EXPECT_EQ(WardrobeCode(), before);
    }
}

// The refused cases mark the border of what counts as a code. Six fields split by colons are not
// enough when none of them names an item or FF, and a build text that names only another planner
// has nothing for the wardrobe.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteCodeTest,
    ::testing::Values(
        PasteCase{"ABareCode", QStringLiteral("DRESSED"), true, QStringLiteral("DRESSED")},
        PasteCase{"ACodeWithSpaceAround", QStringLiteral("\n  DRESSED \n"), true,
                  QStringLiteral("DRESSED")},
        PasteCase{"ItsLineOfABuildText",
                  QStringLiteral("Look:\nKorvana build\nheroes: 1\nwardrobe: DRESSED\n"), true,
                  QStringLiteral("DRESSED")},
        PasteCase{"TheEmptyWardrobesOwnCode", kEmptyWardrobe, true, kEmptyWardrobe},
        PasteCase{"Prose", QStringLiteral("my best build"), false, {}},
        PasteCase{"NothingAtAll", QString(), false, {}},
        PasteCase{"SixSlotsOfNothing", QStringLiteral("x:y:z:w:v:u"), false, {}},
        PasteCase{
            "ABuildTextWithoutTheWardrobe", QStringLiteral("Korvana build\nheroes: 1"), false, {}}),
    CaseName());

TEST_F(ClipboardTest, CopyAllAndPasteAllCarryEveryPlannerThroughTheClipboard) {
    StandInForEveryPlanner();
    for (const auto& fake : mFakes) {
        fake->mState = QStringLiteral("code:of:") + fake->GetSaveLoadPrefix();
    }
    Page().SelectForLoadAll(&Fake("SW_"));
    Page().OnCopyAll();
    EXPECT_TRUE(Says(SavesTexts::BuildCopied));
    GuiPageOkCancel::Need()->Ok();
    const std::optional<BuildCodes> copied = BundleText::Read(Clipboard().text());
    // Stops the test here when the text does not read as a build, since the next line dereferences
    // the result.
    ASSERT_TRUE(copied);
    EXPECT_EQ(CodeOf(*copied, SavedPlanner::Heroes), QStringLiteral("code:of:SH_"));

    for (const auto& fake : mFakes) {
        fake->CodeApply(QStringLiteral("bad"));
    }
    Page().OnPasteAll();
    EXPECT_EQ(Shown(), &Fake("SW_")) << "back to the page the build was pasted for";
    for (const auto& fake : mFakes) {
        EXPECT_EQ(fake->mState, QStringLiteral("code:of:") + fake->GetSaveLoadPrefix());
    }
}

TEST_F(ClipboardTest, CopyAllOfTheBuiltPlannersIsEveryPlannersCode) {
    Dress(kInfantryAttack);
    Page().SelectForLoadAll(&Wardrobe());
    Page().OnCopyAll();
    EXPECT_EQ(BundleText::Read(Clipboard().text()),
              PlannerCodes::CurrentAll(mApp.GetScene().Registry()));
}

// A bare wardrobe code is good enough for the frame's paste button but not here, where a build
// text is needed. After the message is closed the slot page is still current, so the player can
// try again.
TEST_F(ClipboardTest, PasteAllOfATextWithoutABuildSaysSoAndChangesNothing) {
    Dress(kInfantryAttack);
    const QString wardrobe = WardrobeCode();
    Clipboard().setText(WardrobeCode());
    Page().SelectForLoadAll(&Wardrobe());
    Page().OnPasteAll();
    EXPECT_TRUE(Says(SavesTexts::NoBuildToPaste));
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Shown(), &Page());
    EXPECT_EQ(WardrobeCode(), wardrobe);
}

// mApplied lists each applied code behind its planner's prefix. A single entry shows that planners
// the text does not name are not called at all, not even with an empty code that would clear them.
TEST_F(ClipboardTest, APastedBuildLeavesThePlannersItDoesNotNameAsTheyAre) {
    StandInForEveryPlanner();
    Fake("SF_").mState = QStringLiteral("kept");
    Clipboard().setText(QStringLiteral("Korvana build\nheroes: 7\n"));
    Page().SelectForLoadAll(&Fake("SW_"));
    Page().OnPasteAll();
    EXPECT_EQ(mApplied, QStringList{"SH_7"});
    EXPECT_EQ(Fake("SF_").mState, QStringLiteral("kept"));
}

} // namespace
