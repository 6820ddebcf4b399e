/*
 * Builds two correction forms and connects their fields and buttons to their page objects. The
 * report form is a single text box; the research form has a grid of counts, a time, a bonus value
 * and a fixed set of prerequisite rows. The layout code creates the widgets and stores them in the
 * page's members, and the page's own methods do the checking and sending. The research form works
 * on the academy page's state, so it has to be built after that page. The shots are meant to run
 * in the order they are added, since later ones start from what earlier ones left on screen.
 */
#include "app/FixLayout.h"

#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemFix.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "app/layout/LayoutWidgets.h"
#include "app/layout/SceneBuilder.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/GuiPageFix.h"
#include "lobby/LobbyTexts.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "protocol/messages/AcademyItemFix.h"
#include "shell/Korvana.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// These numbers are text ids handed to scene.Localised, so they must stay equal to the ids in the
// words table.
constexpr int kReportTitle = 113;
constexpr int kAcademyLevelCaption = 78;
/// Captions of the research costs, as the academy pages name them.
constexpr int kFoodCaption = 259;
constexpr int kStoneCaption = 260;
constexpr int kWoodCaption = 261;
constexpr int kOreCaption = 262;
constexpr int kGoldCaption = 263;
constexpr int kAnimaCaption = 264;
constexpr int kMightCaption = 265;
constexpr int kArchaicTomesCaption = 266;
constexpr int kTechnolabesCaption = 267;
constexpr int kResearchTimeCaption = 268;

// The caption is registered with the scene by text id instead of being given a fixed string.
QLabel* NewCaption(SceneBuilder& scene, QWidget* parent, int textId) {
    auto* caption = NewLabel(parent, "FixCaption");
    scene.Localised(caption, textId);
    return caption;
}

QLineEdit* NewField(QWidget* parent, int width) {
    auto* field = new QLineEdit(parent);
    field->setObjectName("FixField");
    field->setFixedWidth(width);
    return field;
}

QWidget* NewCard(QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName("Stage");
    return card;
}

/// The send button at the end of a row of `column`.
QPushButton* NewSendRow(SceneBuilder& scene, QWidget* parent, QVBoxLayout* column) {
    auto* row = new QHBoxLayout();
    // The stretch in front of the button takes the spare width and pushes it to the right end.
    row->addStretch(1);
    auto* send = NewButton(parent, "DialogOk");
    scene.Localised(send, LobbyTexts::Send);
    row->addWidget(send);
    column->addLayout(row);
    return send;
}

// Builds the report form: a heading over a card that holds the subject, a hint, the text box and
// the send button. The text box has the stretch inside the card, and the card has it inside the
// page, so spare height goes to the typing area.
void BuildReportForm(SceneBuilder& scene) {
    auto* object = scene.NewPage("FixPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageFix>(object, EnumPage::None));
    // Looked up on each call instead of being copied now, so the page uses whichever connection is
    // current when it asks.
    page->mConnection = [] { return Korvana::sLobbyConnection; };
    // A static callback shared by the whole client, so it reaches the form through Instance and
    // does nothing while there is none. Assigning it again replaces the handler set here.
    ConnectionLobbyClient::sOnFixKept = [] {
        if (GuiPageFix::Instance) {
            GuiPageFix::Instance->OnFixReply();
        }
    };
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), kReportTitle));

    auto* card = NewCard(object);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(18, 14, 18, 14);
    cardColumn->setSpacing(10);
    auto* subjectRow = new QHBoxLayout();
    subjectRow->setSpacing(10);
    subjectRow->addWidget(NewCaption(scene, card, LobbyTexts::FixSubject), 0, Qt::AlignTop);
    page->mFixInfo = NewLabel(card, "FixSubject", true);
    subjectRow->addWidget(page->mFixInfo, 1);
    cardColumn->addLayout(subjectRow);
    cardColumn->addWidget(scene.Localised(NewLabel(card, "EmptyHint", true), LobbyTexts::FixHint));
    auto* input = new QPlainTextEdit(card);
    input->setObjectName("FixInput");
    input->setMinimumHeight(180);
    cardColumn->addWidget(input, 1);
    page->mInput = input;
    // Runs after each change of the text, including one made by code such as the setPlainText of
    // the first shot. If KeepWithinLimit alters the text itself, the signal fires again, so its
    // result must already be within the limit.
    QObject::connect(input, &QPlainTextEdit::textChanged, input,
                     [page] { page->KeepWithinLimit(); });
    QPushButton* send = NewSendRow(scene, card, cardColumn);
    Clicked(send, [page] { page->OnFix(); });
    page->mSendButton = send;
    column->addWidget(card, 1);
}

/// The academy page the scene built (the research form reads its model).
GuiPageAcademy* AcademyPage(SceneBuilder& scene) {
    // Returns the first page of the registry that is a GuiPageAcademy, or null when none has been
    // registered yet.
    for (GuiPage* page : scene.Registry().Pages()) {
        if (auto* academy = dynamic_cast<GuiPageAcademy*>(page)) {
            return academy;
        }
    }
    return nullptr;
}

/// A caption with its field in the grid's next cell pair.
void AddCount(SceneBuilder& scene, QWidget* parent, QGridLayout* grid, int cell, int captionText,
              QPointer<QLineEdit>& field) {
    // Three caption and field pairs make a row, so a pair takes two grid columns. Cell 4, for
    // example, gives row 4 / 3 = 1 and column 4 % 3 * 2 = 2, with its field in column 3.
    constexpr int kColumns = 3;
    const int row = cell / kColumns;
    const int column = cell % kColumns * 2;
    grid->addWidget(NewCaption(scene, parent, captionText), row, column);
    field = NewField(parent, 130);
    grid->addWidget(field, row, column + 1);
}

// Builds the research form from tables of captions and member pointers. Text that depends on the
// chosen research, such as the name, the bonus name and its postfix, is left as empty labels for
// the page to fill.
void BuildResearchForm(SceneBuilder& scene) {
    GuiPageAcademy* academy = AcademyPage(scene);
    // Without an academy page there is no state to work on, so the form is not created at all and
    // GuiPageAcademyItemFix gets no page from here.
    if (!academy) {
        return;
    }
    auto* object = scene.NewPage("AcademyItemFixPage");
    auto* page =
        scene.AddPage(std::make_unique<GuiPageAcademyItemFix>(object, EnumPage::AcademyItemFix));
    // Points into the academy page instead of copying, so the form sees its current state and that
    // page must outlive this one.
    page->mState = &academy->mState;
    page->mConnection = [] { return Korvana::sLobbyConnection; };
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    page->mNameText = NewLabel(object, "PageHeading", true);
    column->addWidget(page->mNameText);
    column->addWidget(
        scene.Localised(NewLabel(object, "EmptyHint", true), LobbyTexts::ResearchFixHint));

    auto* card = NewCard(object);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(18, 12, 18, 12);
    cardColumn->setSpacing(10);
    auto* counts = new QGridLayout();
    counts->setHorizontalSpacing(12);
    counts->setVerticalSpacing(8);
    // The order here is the order on screen, left to right and then down. Ten entries fill three
    // rows and leave the last one, cell 9, alone at the start of the fourth.
    const std::pair<int, QPointer<QLineEdit> GuiPageAcademyItemFix::*> fields[] = {
        {kAcademyLevelCaption, &GuiPageAcademyItemFix::mAcademyLevelField},
        {kFoodCaption, &GuiPageAcademyItemFix::mFoodField},
        {kStoneCaption, &GuiPageAcademyItemFix::mStoneField},
        {kWoodCaption, &GuiPageAcademyItemFix::mWoodField},
        {kOreCaption, &GuiPageAcademyItemFix::mOreField},
        {kGoldCaption, &GuiPageAcademyItemFix::mGoldField},
        {kArchaicTomesCaption, &GuiPageAcademyItemFix::mArchaicTomeField},
        {kTechnolabesCaption, &GuiPageAcademyItemFix::mTechnolabesField},
        {kAnimaCaption, &GuiPageAcademyItemFix::mAnimaField},
        {kMightCaption, &GuiPageAcademyItemFix::mMightField},
    };
    int cell = 0;
    for (const auto& [caption, field] : fields) {
        AddCount(scene, card, counts, cell++, caption, page->*field);
    }
    // The pairs use columns 0 to 5; the empty column 6 takes the spare width so that the fields
    // stay packed to the left. It has to move if the number of pairs in a row changes.
    counts->setColumnStretch(6, 1);
    cardColumn->addLayout(counts);

    auto* time = new QHBoxLayout();
    time->setSpacing(10);
    time->addWidget(NewCaption(scene, card, kResearchTimeCaption));
    const std::pair<int, QPointer<QLineEdit> GuiPageAcademyItemFix::*> parts[] = {
        {LobbyTexts::Days, &GuiPageAcademyItemFix::mTimeDayField},
        {LobbyTexts::Hours, &GuiPageAcademyItemFix::mTimeHourField},
        {LobbyTexts::Minutes, &GuiPageAcademyItemFix::mTimeMinuteField},
    };
    for (const auto& [caption, field] : parts) {
        time->addSpacing(8);
        time->addWidget(NewCaption(scene, card, caption));
        page->*field = NewField(card, 90);
        time->addWidget(page->*field);
    }
    time->addStretch(1);
    cardColumn->addLayout(time);

    auto* bonus = new QHBoxLayout();
    bonus->setSpacing(10);
    bonus->addWidget(NewCaption(scene, card, LobbyTexts::BonusValue));
    page->mParamText = NewLabel(card, "BonusName");
    bonus->addWidget(page->mParamText);
    page->mValueField = NewField(card, 160);
    bonus->addWidget(page->mValueField);
    page->mValuePostfix = NewLabel(card, "BonusName");
    bonus->addWidget(page->mValuePostfix);
    bonus->addStretch(1);
    cardColumn->addLayout(bonus);

    auto* needs = new QHBoxLayout();
    needs->setSpacing(10);
    needs->addWidget(NewCaption(scene, card, LobbyTexts::RequiredResearch));
    page->mDependenceCountField = NewField(card, 70);
    // editingFinished comes on Enter or when the field loses focus, not on each key, so a
    // half-typed count does not yet change the rows.
    QObject::connect(page->mDependenceCountField, &QLineEdit::editingFinished, page->Object(),
                     [page] { page->OnDependenceCountChanged(); });
    needs->addWidget(page->mDependenceCountField);
    needs->addStretch(1);
    cardColumn->addLayout(needs);
    // The request has a fixed number of prerequisite slots, so a row is made for each of them up
    // front, and the page can work with the rows that the entered count calls for.
    for (int k = 0; k < protocol::messages::AcademyItemFixRequest::PrerequisiteSlots; ++k) {
        auto* slot = new QWidget(card);
        auto* slotRow = new QHBoxLayout(slot);
        slotRow->setContentsMargins(0, 0, 0, 0);
        slotRow->setSpacing(10);
        auto* dropDown = new QComboBox(slot);
        dropDown->setObjectName("FixDropDown");
        dropDown->setMaxVisibleItems(12);
        slotRow->addWidget(dropDown, 1);
        slotRow->addWidget(NewCaption(scene, slot, LobbyTexts::RequiredLevel));
        auto* level = NewField(slot, 90);
        slotRow->addWidget(level);
        cardColumn->addWidget(slot);
        // The three lists grow together, so one index names the same slot in all of them; a row
        // must be added to all three or to none.
        page->mDependenceRow.push_back(slot);
        page->mDependenceDropDown.push_back(dropDown);
        page->mDependenceLevel.push_back(level);
    }
    QPushButton* submit = NewSendRow(scene, card, cardColumn);
    Clicked(submit, [page] { page->OnSubmit(); });
    page->mSubmitButton = submit;
    column->addWidget(card);
    column->addStretch(1);
}
} // namespace

void BuildFixPages(SceneBuilder& scene) {
    BuildReportForm(scene);
    BuildResearchForm(scene);
}

// The first shot opens the heroes page before the form because Select is given the page that is
// current at that moment.
void AddFixShots(ShotList& shots) {
    shots.push_back({QStringLiteral("fix_report"), [] {
                         GuiWindow::Instance->SelectPage(GuiPageHeroes::Instance);
                         GuiPageFix::Instance->Select(GuiWindow::Instance->mCurPage);
                         GuiPageFix::Instance->mInput->setPlainText(
                             QStringLiteral("The attack bonus at quality 4 is 12.5%, not 12%."));
                     }});
    // The review shots run offline: sending keeps the text and says why.
    shots.push_back({QStringLiteral("fix_report_offline"), [] { GuiPageFix::Instance->OnFix(); }});
    // Iron Tide of the advanced wonder battles needs two research.
    shots.push_back({QStringLiteral("fix_research"), [] {
                         // The offline shot before this one may have left its message open as the
                         // current page; it is confirmed first, so that the academy page is not
                         // selected from under it.
                         if (GuiWindow::Instance->mCurPage == GuiPageOkCancel::Instance) {
                             GuiPageOkCancel::Instance->Ok();
                         }
                         GuiWindow::Instance->SelectPage(GuiPageAcademy::Instance);
                         // The same index selects the tree and finds its page in mButtons, so both
                         // must change together. The tree must also hold at least three items,
                         // since the third one is opened below.
                         GuiPageAcademy::Instance->OnSelectTree(13);
                         GuiPageAcademyTree* section = GuiPageAcademy::Instance->mButtons[13].mPage;
                         section->CodeApply(QStringLiteral("00000000"));
                         GuiPageAcademyItemFix::Instance->Select(section->mTree->Items()[2],
                                                                 GuiWindow::Instance->mCurPage);
                     }});
}
