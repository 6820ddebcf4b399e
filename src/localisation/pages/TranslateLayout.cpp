/*
 * Builds the widgets of the two translation pages and joins them to their page objects.
 * BuildTranslatePages hands the scene one builder for both; it makes the language page first,
 * because BuildSection needs it to link the pages to each other. Both pages take their heading and
 * stage from NewStage, and each builder then fills the stage's column from top to bottom. The
 * widgets a page works with are stored in its members, while clicks are passed on to its methods.
 * The section page reaches the lobby through two callbacks set here.
 */
#include "localisation/pages/TranslateLayout.h"

#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/LobbySession.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "localisation/pages/GuiPageTranslateSection.h"
#include "localisation/pages/TranslateTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSectionColumns = 2;
/// Languages the drop-down's list shows at once; the rest scroll.
constexpr int kVisibleLanguages = 14;

/// The page's column: its heading (the title of both pages) and the stage below it.
QVBoxLayout* NewStage(SceneBuilder& scene, QWidget* object) {
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), TranslateTexts::Title));
    auto* stage = new QWidget(object);
    stage->setObjectName("Stage");
    auto* stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(14, 12, 14, 12);
    stageColumn->setSpacing(8);
    // The heading has no stretch, so the stage takes all the height left under it.
    column->addWidget(stage, 1);
    // The stage's own column is returned, not the outer one, so callers can only add below the
    // heading. The layout is installed on the stage, which is why its parentWidget() gives them
    // the stage.
    return stageColumn;
}

QLabel* NewCaption(SceneBuilder& scene, QWidget* parent, int textId) {
    auto* caption = NewLabel(parent, "TranslateCaption", true);
    scene.Localised(caption, textId);
    return caption;
}

// The scene takes the page over; the plain pointer that comes back is captured by the click
// handlers, so the page must live as long as its buttons can be clicked.
GuiPageTranslate* BuildTranslate(SceneBuilder& scene) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageTranslate>(scene.NewPage("TranslatePage"), EnumPage::None));
    QVBoxLayout* column = NewStage(scene, page->Object());
    QWidget* stage = column->parentWidget();

    auto* languageRow = new QHBoxLayout();
    languageRow->setSpacing(12);
    languageRow->addWidget(NewCaption(scene, stage, TranslateTexts::TargetLanguage));
    auto* language = new QComboBox(stage);
    language->setObjectName("TranslateLanguage");
    language->setFocusPolicy(Qt::NoFocus);
    language->setMaxVisibleItems(kVisibleLanguages);
    // No language is added here, so the box has to take its width from whatever the list holds
    // later.
    language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    languageRow->addWidget(language);
    languageRow->addStretch(1);
    column->addLayout(languageRow);
    page->mLanguageDropDown = language;

    column->addWidget(
        scene.Localised(NewLabel(stage, "EmptyHint", true), TranslateTexts::PickSection));
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The names are consecutive texts: section 0 has 303 and section 10 has 313. A section 11
    // would get 314, which is already the EnglishText caption.
    for (int section = 0; section < LocalizeManager::kSectionCount; ++section) {
        auto* button = NewButton(stage, "TranslateSection");
        scene.Localised(button, TranslateTexts::SectionName(section));
        // The number is captured by value, since the loop variable is gone by the time of a click.
        Clicked(button, [page, section] { page->OnTranslate(section); });
        // Fills row by row: section 5 goes to row 2 (5 / 2), column 1 (5 % 2).
        grid->addWidget(button, section / kSectionColumns, section % kSectionColumns);
    }
    column->addLayout(grid);
    column->addStretch(1);
    return page;
}

/// A text of the entry under its caption, in a box that scrolls once the text is longer than
/// the box is high.
QLabel* NewEntryText(SceneBuilder& scene, QWidget* parent, QVBoxLayout* column, int captionId,
                     const char* objectName) {
    column->addWidget(NewCaption(scene, parent, captionId));
    const ScrollList list =
        NewScrollList(parent, "TranslateScroll", "TranslateBox", QMargins(10, 8, 10, 8), 0);
    auto* text = NewLabel(list.mRows, objectName, true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    InsertBeforeStretch(list.mRows, text);
    // Both entry texts are added with the same stretch, so they share the page's spare height
    // evenly.
    column->addWidget(list.mScroll, 1);
    return text;
}

// Needs the finished language page, as it writes the link into both pages.
void BuildSection(SceneBuilder& scene, LobbySession& lobby, GuiPageTranslate* translate) {
    auto* page = scene.AddPage(std::make_unique<GuiPageTranslateSection>(
        scene.NewPage("TranslateSectionPage"), EnumPage::None));
    translate->mSectionPage = page;
    page->mLanguagePage = translate;
    // The lobby is asked again on each call, so the page gets the connection of that moment and
    // not the one from building time. The lobby is held by reference and must outlive the page.
    page->mConnection = [&lobby] { return lobby.Connection(); };
    page->mProcessInput = [&lobby](bool isProcess, int textId) {
        lobby.ProcessInput(isProcess, textId);
    };
    QVBoxLayout* column = NewStage(scene, page->Object());
    QWidget* stage = column->parentWidget();

    auto* browse = new QHBoxLayout();
    browse->setSpacing(10);
    // The heading keeps its place while a browse button is hidden.
    const BrowseButtons buttons = NewBrowseButtons(
        scene, stage, [page] { page->OnPrev(); }, [page] { page->OnNext(); },
        HiddenBrowseButton::KeepsItsPlace);
    page->mHeading = NewLabel(stage, "TranslateHeading", true);
    page->mHeading->setAlignment(Qt::AlignCenter);
    page->mPosition = NewNumberLabel(stage, "TranslatePosition");
    browse->addWidget(buttons.mPrev);
    // The stretch gives the heading the free width and keeps the browse buttons at the two ends of
    // the row.
    browse->addWidget(page->mHeading, 1);
    browse->addWidget(page->mPosition);
    browse->addWidget(buttons.mNext);
    column->addLayout(browse);
    page->mButtonPrev = buttons.mPrev;
    page->mButtonNext = buttons.mNext;

    page->mTranslatedText =
        NewEntryText(scene, stage, column, TranslateTexts::EnglishText, "TranslateSource");
    page->mExistText =
        NewEntryText(scene, stage, column, TranslateTexts::CurrentTranslation, "TranslateExist");

    column->addWidget(NewCaption(scene, stage, TranslateTexts::YourTranslation));
    auto* input = new QPlainTextEdit(stage);
    input->setObjectName("TranslateInput");
    input->setFixedHeight(84);
    // Tab moves on to the next widget instead of putting a tab character into the translation.
    input->setTabChangesFocus(true);
    column->addWidget(input);
    page->mInput = input;

    auto* sendRow = new QHBoxLayout();
    auto* send = NewButton(stage, "TranslateSend");
    scene.Localised(send, LobbyTexts::Send);
    Clicked(send, [page] { page->OnTranslate(); });
    sendRow->addStretch(1);
    sendRow->addWidget(send);
    column->addLayout(sendRow);
}
} // namespace

void BuildTranslatePages(SceneBuilder& scene, LobbySession& lobby) {
    // The language and group choice with the page of the texts it opens.
    scene.Later<GuiPageTranslate, GuiPageTranslateSection>([&scene, &lobby] {
        // The scene and the lobby are captured by reference, so both must still exist when the
        // scene runs this builder.
        GuiPageTranslate* translate = BuildTranslate(scene);
        BuildSection(scene, lobby, translate);
        return translate;
    });
}
