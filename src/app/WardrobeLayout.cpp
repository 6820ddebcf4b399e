/*
 * Builds the widgets of the wardrobe page and of its help page and hands both page controllers to
 * the scene. For each page the widget tree comes first, then the controller is made around the
 * page's root widget, and last the controller receives pointers to the parts it uses. The wardrobe
 * ends up linked to the level slider's controller and to the help page, so the help page has to be
 * built second but in the same call.
 */
#include "app/WardrobeLayout.h"

#include "app/Scene.h"
#include "app/SceneWidgets.h"
#include "app/WindowTexts.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiPageHelp.h"
#include "planner/GuiPageWardrobe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

void BuildWardrobePages(Scene& scene) {
    // The wardrobe: the equipment planner (the home page).
    auto* wardrobeObject = scene.NewPage("WardrobePage");
    auto* wardrobeColumn = new QVBoxLayout(wardrobeObject);
    wardrobeColumn->setContentsMargins(0, 0, 0, 0);
    auto* heading = NewLabel(wardrobeObject, "PageHeading");
    wardrobeColumn->addWidget(scene.Localised(heading, 96));
    auto* stage = new QWidget(wardrobeObject);
    stage->setObjectName("Stage");
    // The stretch of 1 gives the stage the height that the heading and the level row leave over.
    wardrobeColumn->addWidget(stage, 1);
    auto* levelBox = new QWidget(wardrobeObject);
    levelBox->setObjectName("LevelSlider");
    auto* levelRow = new QHBoxLayout(levelBox);
    levelRow->setContentsMargins(12, 6, 12, 6);
    levelRow->addWidget(scene.Localised(NewLabel(levelBox, "LevelCaption"), WindowTexts::Level));
    auto* slider = new QSlider(Qt::Horizontal, levelBox);
    slider->setRange(1, 60);
    // Without focus the slider takes no arrow keys; the level is still changed with the mouse.
    slider->setFocusPolicy(Qt::NoFocus);
    levelRow->addWidget(slider, 1);
    auto* levelText = NewLabel(levelBox, "LevelValue");
    levelText->setMinimumWidth(36);
    levelText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    levelRow->addWidget(levelText);
    wardrobeColumn->addWidget(levelBox);
    // The scene takes over the unique_ptr; the raw pointer that comes back is what the wardrobe
    // gets below.
    auto* levelSlider = scene.Keep(std::make_unique<GuiLevelSlider>(levelBox, levelText));
    auto* wardrobe =
        scene.AddPage(std::make_unique<GuiPageWardrobe>(wardrobeObject, EnumPage::Wardrobe));
    wardrobe->mLevelSlider = levelSlider;
    scene.AddPageButton(WindowTexts::Equipment, wardrobe);

    // The wardrobe's help page.
    auto* helpObject = scene.NewPage("HelpPage");
    auto* helpColumn = new QVBoxLayout(helpObject);
    helpColumn->setContentsMargins(24, 16, 24, 16);
    helpColumn->setSpacing(14);
    helpColumn->addWidget(
        scene.Localised(NewLabel(helpObject, "HelpText", true), WindowTexts::WardrobeHelp));
    // Made without a parent: addLayout below puts the row under the help column, which then owns
    // it.
    auto* idRow = new QHBoxLayout();
    idRow->addWidget(
        scene.Localised(NewLabel(helpObject, "HelpCaption"), WindowTexts::YourLobbyId));
    auto* userId = NewLabel(helpObject, "HelpUserId");
    idRow->addWidget(userId);
    idRow->addStretch(1);
    helpColumn->addLayout(idRow);
    helpColumn->addStretch(1);
    auto* help = scene.AddPage(std::make_unique<GuiPageHelpWardrobe>(helpObject, EnumPage::None));
    help->mUserId = userId;
    wardrobe->mHelpPage = help;
}
