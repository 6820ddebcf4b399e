/*
 * Assembles the widgets of a research correction form and wires them to a GuiPageAcademyItemFix.
 * BuildResearchFixPage looks up the academy page and hands the scene a builder function; when that
 * runs, BuildResearchFix creates the page object, points it at the academy page's state and stores
 * the input widgets in the page's members. From then on the page works through those members:
 * editing the prerequisite count and pressing the submit button call back into it. The academy
 * page has to be registered before BuildResearchFixPage is called, since the lookup happens at
 * once.
 */
#include "academy/research/ResearchFixLayout.h"

#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemFix.h"
#include "engine/NumberField.h"
#include "gui/PageRegistry.h"
#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/FixLayout.h"
#include "lobby/LobbySession.h"
#include "lobby/LobbyTexts.h"
#include "protocol/messages/AcademyItemFix.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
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

/// The academy page the scene built (the research form reads its model).
GuiPageAcademy* AcademyPage(SceneBuilder& scene) {
    // The page is recognised by its C++ type, and the first match wins. A null result makes
    // BuildResearchFixPage skip the form.
    for (GuiPage* page : scene.Registry().Pages()) {
        if (auto* academy = dynamic_cast<GuiPageAcademy*>(page)) {
            return academy;
        }
    }
    return nullptr;
}

/// A caption with its count field (a 32-bit number's digits, grouped as typed) in the grid's next
/// cell pair.
void AddCount(SceneBuilder& scene, QWidget* parent, QGridLayout* grid, int cell, int captionText,
              QPointer<QLineEdit>& field) {
    constexpr int kCountDigits = 10;
    constexpr int kColumns = 3;
    const int row = cell / kColumns;
    // A cell takes two grid columns, caption then field, three cells to a row. Cell 4 gives row 1
    // and column 2, so its field lands in column 3.
    const int column = cell % kColumns * 2;
    grid->addWidget(NewFixCaption(scene, parent, captionText), row, column);
    // `field` refers to the page's own member, so this assignment is what gives the page its
    // input. It must come before the digit grouping, which works on the new widget.
    field = NewFixField(parent, 130);
    engine::GroupDigitsAsTyped(field, kCountDigits);
    grid->addWidget(field, row, column + 1);
}

} // namespace

namespace {
// Returns the page as a plain pointer; the unique_ptr went to the scene in AddPage.
GuiPage* BuildResearchFix(SceneBuilder& scene, LobbySession& lobby, GuiPageAcademy* academy) {
    auto* object = scene.NewPage("AcademyItemFixPage");
    auto* page =
        scene.AddPage(std::make_unique<GuiPageAcademyItemFix>(object, EnumPage::AcademyItemFix));
    // The form shares the academy page's state by address, so the academy page must outlive it.
    page->mState = &academy->mState;
    // Asks the lobby at every call, so the page gets the connection of that moment and not the one
    // from build time.
    page->mConnection = [&lobby] { return lobby.Connection(); };
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    page->mNameText = NewLabel(object, "PageHeading", true);
    column->addWidget(page->mNameText);
    column->addWidget(
        scene.Localised(NewLabel(object, "EmptyHint", true), LobbyTexts::ResearchFixHint));

    auto* card = NewFixCard(object);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(18, 12, 18, 12);
    cardColumn->setSpacing(10);
    auto* counts = new QGridLayout();
    counts->setHorizontalSpacing(12);
    counts->setVerticalSpacing(8);
    // The order here is the order on screen: ten entries fill rows 0 to 2 and leave Might alone in
    // row 3. Pointers to members let one loop fill different fields of the page.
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
    // The three cell pairs use columns 0 to 5. The empty column 6 takes the spare width, which
    // keeps the fields together on the left.
    counts->setColumnStretch(6, 1);
    cardColumn->addLayout(counts);

    auto* time = new QHBoxLayout();
    time->setSpacing(10);
    time->addWidget(NewFixCaption(scene, card, kResearchTimeCaption));
    const std::pair<int, QPointer<QLineEdit> GuiPageAcademyItemFix::*> parts[] = {
        {LobbyTexts::Days, &GuiPageAcademyItemFix::mTimeDayField},
        {LobbyTexts::Hours, &GuiPageAcademyItemFix::mTimeHourField},
        {LobbyTexts::Minutes, &GuiPageAcademyItemFix::mTimeMinuteField},
    };
    // The research time is entered in three separate fields on one row, made directly and not
    // through AddCount, so their digits are not grouped.
    for (const auto& [caption, field] : parts) {
        time->addSpacing(8);
        time->addWidget(NewFixCaption(scene, card, caption));
        page->*field = NewFixField(card, 90);
        time->addWidget(page->*field);
    }
    time->addStretch(1);
    cardColumn->addLayout(time);

    auto* bonus = new QHBoxLayout();
    bonus->setSpacing(10);
    bonus->addWidget(NewFixCaption(scene, card, LobbyTexts::BonusValue));
    // This label and the postfix label after the value field get no text here; they are stored in
    // the page so that it can reach them.
    page->mParamText = NewLabel(card, "BonusName");
    bonus->addWidget(page->mParamText);
    page->mValueField = NewFixField(card, 160);
    bonus->addWidget(page->mValueField);
    page->mValuePostfix = NewLabel(card, "BonusName");
    bonus->addWidget(page->mValuePostfix);
    bonus->addStretch(1);
    cardColumn->addLayout(bonus);

    auto* needs = new QHBoxLayout();
    needs->setSpacing(10);
    needs->addWidget(NewFixCaption(scene, card, LobbyTexts::RequiredResearch));
    page->mDependenceCountField = NewFixField(card, 70);
    // editingFinished comes on Return or loss of focus, not per keystroke, so typing "12" does not
    // first report 1. With the page's object as context, Qt drops the connection when that object
    // is destroyed.
    QObject::connect(page->mDependenceCountField, &QLineEdit::editingFinished, page->Object(),
                     [page] { page->OnDependenceCountChanged(); });
    needs->addWidget(page->mDependenceCountField);
    needs->addStretch(1);
    cardColumn->addLayout(needs);
    // The rows for the request's full number of prerequisite slots are made up front, whatever the
    // count field says. Wrapping the row in its own widget lets it be shown or hidden as a whole.
    for (int k = 0; k < protocol::messages::AcademyItemFixRequest::PrerequisiteSlots; ++k) {
        auto* slot = new QWidget(card);
        auto* slotRow = new QHBoxLayout(slot);
        slotRow->setContentsMargins(0, 0, 0, 0);
        slotRow->setSpacing(10);
        auto* dropDown = new QComboBox(slot);
        dropDown->setObjectName("FixDropDown");
        dropDown->setMaxVisibleItems(12);
        slotRow->addWidget(dropDown, 1);
        slotRow->addWidget(NewFixCaption(scene, slot, LobbyTexts::RequiredLevel));
        auto* level = NewFixField(slot, 90);
        slotRow->addWidget(level);
        cardColumn->addWidget(slot);
        // The three lists run in parallel: entry k of each belongs to row k, so they must grow
        // together.
        page->mDependenceRow.push_back(slot);
        page->mDependenceDropDown.push_back(dropDown);
        page->mDependenceLevel.push_back(level);
    }
    QPushButton* submit = NewFixSendRow(scene, card, cardColumn);
    Clicked(submit, [page] { page->OnSubmit(); });
    page->mSubmitButton = submit;
    column->addWidget(card);
    column->addStretch(1);
    return page;
}
} // namespace

// Registers nothing when the scene has no academy page. The builder keeps references to `scene`
// and `lobby` and the academy pointer, so these must still exist when it runs.
void BuildResearchFixPage(SceneBuilder& scene, LobbySession& lobby) {
    if (GuiPageAcademy* academy = AcademyPage(scene)) {
        scene.Later<GuiPageAcademyItemFix>(
            [&scene, &lobby, academy] { return BuildResearchFix(scene, lobby, academy); });
    }
}
