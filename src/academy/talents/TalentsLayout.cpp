/*
 * Builds the widgets of the talents page and of a talent's detail page and hands the page objects
 * pointers to the parts they update. BuildTalents loads the talent content first, because the
 * sizes of the page's per-talent lists come from it; BuildTree then fills those lists by talent
 * index, once for each tree that has a root. The detail page works on the trees inside the talents
 * page, so that page has to outlive it. BuildTalentsPages joins the two: it passes the detail
 * page's builder to the scene and routes talent clicks to that page.
 */
#include "academy/talents/TalentsLayout.h"

#include "academy/AcademyTexts.h"
#include "academy/GuiTreeCanvas.h"
#include "academy/TreeWidgets.h"
#include "academy/talents/GuiPageTalentInfo.h"
#include "academy/talents/GuiPageTalents.h"
#include "academy/talents/model/TalentContent.h"
#include "gui/PageRegistry.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/BuildPreview.h"
#include "planner/PlannerWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr int kChipsPerRow = 5;

/// The caption and the canvas of tree `tree`, with a card per talent of that tree.
void BuildTree(SceneBuilder& scene, QWidget* ground, GuiPageTalents* page, int tree) {
    const std::vector<Talent*>& talents = page->mModel.Talents();
    const Talent* root = page->mModel.Root(tree);
    auto* caption = NewLabel(ground, "TreeCaption");
    InsertBeforeStretch(ground, scene.Localised(caption, AcademyTexts::TreeTitle(tree)));
    auto* canvas = new GuiTreeCanvas(ground);
    InsertBeforeStretch(ground, canvas);
    page->mCanvases.push_back(canvas);

    // The two lists run in parallel: element i of each belongs to the i-th talent of this tree,
    // and a parent is given as an index into `cards`, not into `talents`.
    std::vector<QWidget*> cards;
    std::vector<int> parents;
    for (std::size_t k = 0; k < talents.size(); ++k) {
        const Talent* top = talents[k];
        // The content may mix the talents of both trees, so each talent is placed by climbing to
        // its topmost ancestor and comparing that with this tree's root.
        while (top->mParent) {
            top = top->mParent;
        }
        if (top != root) {
            continue;
        }
        // The canvas was appended before the loop, so the last index is this tree's. It can differ
        // from `tree`, since a tree without a root adds no canvas.
        page->mTreeOf[k] = page->mCanvases.size() - 1;
        // Read before the card is appended, so it equals the index the card is about to get.
        page->mPlaceInTree[k] = cards.size();
        GuiTreeNode& node = page->mNodes[k];
        node = NewTreeNodeCard(canvas);
        // `k` is captured by value: the click needs the index in content order, which
        // OnTalentClicked expects, not the place within the tree.
        Clicked(node.mObject, [page, k] { page->OnTalentClicked(k); });
        cards.push_back(node.mObject);
        // Parents come before their children in the content, so the parent's place is already set
        // here. A root has a null parent, which is not in the list and gives -1. With talents 0
        // and 1 as roots, 2 under 0 and 3 under 2, the first tree gets places 0, 1, 2 for talents
        // 0, 2, 3 and the parents -1, 0, 1.
        const auto parent = std::find(talents.begin(), talents.end(), talents[k]->mParent);
        parents.push_back(
            parent == talents.end()
                ? -1
                : static_cast<int>(
                      page->mPlaceInTree[static_cast<std::size_t>(parent - talents.begin())]));
    }
    canvas->Arrange(cards, parents, kTreeCardSize, kTreeCardGap);
}

GuiPageTalents* BuildTalents(SceneBuilder& scene) {
    auto* object = scene.NewPage("TalentsPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageTalents>(object, EnumPage::Talents));
    scene.Registry().AddPlanner(page, PlannerOrder::Talents);
    LoadTalentContent(page->mModel);
    const std::size_t count = page->mModel.Talents().size();
    // Sized once, before any card exists, because BuildTree writes by talent index and does not
    // append.
    page->mNodes.resize(count);
    page->mTreeOf.assign(count, 0);
    page->mPlaceInTree.assign(count, 0);

    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout();
    head->addWidget(scene.Localised(NewLabel(object, "PageHeading"), 21));
    head->addStretch(1);
    head->addWidget(
        scene.Localised(NewLabel(object, "TalentPointsCaption"), AcademyTexts::TalentPoints));
    auto* points = NewNumberLabel(object, "TalentPoints");
    head->addWidget(points);
    column->addLayout(head);
    page->mTalentPoints = points;

    auto* stage = new QWidget(object);
    stage->setObjectName("Stage");
    auto* stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(0, 0, 0, 0);
    QWidget* ground = NewTreeGround(stage, stageColumn);
    for (int tree = 0; tree < TalentTrees::kTreeCount; ++tree) {
        // Content that failed to load leaves both roots null; the page is then built without
        // canvases.
        if (page->mModel.Root(tree)) {
            BuildTree(scene, ground, page, tree);
        }
    }
    column->addWidget(stage, 1);
    page->mLevelSlider = NewLevelSliderRow(scene, object, column).mSlider;

    KeepClearOfFilterPanel(scene, object);
    scene.AddPageButton(WindowTexts::Talents, page);
    return page;
}

GuiPage* BuildTalentInfo(SceneBuilder& scene, GuiPageTalents* talents) {
    auto* object = scene.NewPage("TalentInfoPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageTalentInfo>(object, EnumPage::TalentInfo));
    // Both pages share one set of trees, so a level changed on the detail page is the level the
    // talents page shows and counts.
    page->mTrees = &talents->mModel;
    page->mTreesPage = talents;
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    page->mHeading = NewLabel(object, "PageHeading");
    column->addWidget(page->mHeading);
    page->mCard = NewNodeDetailCard(object, column);

    auto* bonus = new QWidget(object);
    bonus->setObjectName("NodeBonusRow");
    auto* bonusRow = new QHBoxLayout(bonus);
    bonusRow->setContentsMargins(14, 10, 14, 10);
    page->mParam = NewLabel(bonus, "BonusName", true);
    page->mValue = NewNumberLabel(bonus, "BonusValue");
    page->mValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bonusRow->addWidget(page->mParam, 1);
    bonusRow->addWidget(page->mValue);
    column->addWidget(bonus);

    auto* chips = new QGridLayout();
    chips->setSpacing(6);
    int longest = 0;
    // The chips are created once for the talent with the most levels, so there are enough for
    // whichever talent is shown. Level counts of 5, 10 and 3 give ten chips.
    for (const Talent* talent : talents->mModel.Talents()) {
        longest = std::max(longest, talent->LevelCount());
    }
    for (int k = 0; k < longest; ++k) {
        auto* chip = NewNumberLabel(object, "LevelChip");
        chip->setAlignment(Qt::AlignCenter);
        // Fills row by row: chip 7, the one for level 8, lands in row 1, column 2.
        chips->addWidget(chip, k / kChipsPerRow, k % kChipsPerRow);
        page->mLevelValues.push_back(chip);
    }
    column->addLayout(chips);

    auto* unlockRow = new QHBoxLayout();
    page->mNeeds = NewLabel(object, "NodeNeeds", true);
    unlockRow->addWidget(page->mNeeds, 1);
    auto* unlock = NewButton(object, "UnlockButton");
    scene.Localised(unlock, AcademyTexts::Unlock);
    Clicked(unlock, [page] { page->OnUnlock(); });
    unlockRow->addWidget(unlock);
    column->addLayout(unlockRow);
    page->mUnlockButton = unlock;

    auto* sliderRoot = new QWidget(object);
    sliderRoot->setObjectName("LevelSlider");
    auto* sliderRow = new QHBoxLayout(sliderRoot);
    sliderRow->setContentsMargins(12, 6, 12, 6);
    // Its range is the shown talent's levels.
    QSlider* slider = NewSlider(sliderRoot, 0, 1);
    // The signal also fires when code moves the slider or when a new range shifts its value, so
    // OnTalentLevelChanged is not limited to drags by the user.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [page](int) { page->OnTalentLevelChanged(); });
    BuildPreview::WhileDragged(slider, [page](int level) { page->PreviewLevel(level); });
    sliderRow->addWidget(slider, 1);
    column->addWidget(sliderRoot);
    column->addStretch(1);
    page->mSliderRoot = sliderRoot;
    page->mSlider = slider;
    return page;
}
} // namespace

void BuildTalentsPages(SceneBuilder& scene) {
    GuiPageTalents* talents = BuildTalents(scene);
    // `scene` is captured by reference and must still exist when the builder runs.
    scene.Later<GuiPageTalentInfo>([&scene, talents] { return BuildTalentInfo(scene, talents); });
    talents->mOnTalentClicked = [](Talent* talent) { GuiPageTalentInfo::Need()->Select(talent); };
}
