/*
 * Builds the widgets of the wardrobe, help, item and jewel pages and ties them to their page
 * objects. Each builder creates a page, stores the widgets that the page later updates in its
 * fields, and connects taps to its methods. BuildWardrobePages is the entry: the wardrobe is built
 * at once, while the others are handed to the scene as deferred builders. The item page is built
 * before the jewel page, which needs it as the page to return to.
 */
#include "planner/wardrobe/WardrobeLayout.h"

#include "gui/GuiPageHelp.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "gui/QualityHelper.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/GuiPageDetail.h"
#include "planner/PlannerTexts.h"
#include "planner/PlannerWidgets.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/EquipmentContent.h"
#include "planner/wardrobe/model/ItemType.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSlotFrameSize = 76;
// Base size of the wardrobe's sockets, which Tappable adapts to the screen; the item page uses its
// larger size unchanged.
constexpr int kSocketSize = 28;
constexpr int kDetailSocketSize = 52;

// The figure the slots stand around: a plain silhouette, drawn so it scales with its cell.
class Figure : public QWidget {
public:
    explicit Figure(QWidget* parent) : QWidget(parent) {
        setObjectName("Figure");
        // Narrower where the slots beside it take a finger's room.
        setMinimumSize(ScreenMetrics::Current().mCompact ? QSize(44, 160) : QSize(110, 240));
        // The figure is decoration, so mouse events pass through to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The figure is drawn in a space 100 wide and 240 high, hence the ratio 2.4. A 110x240
        // cell gives min(240, 264) = 240, leaving 5 pixels free on each side; a 44x160 cell gives
        // 105.6, leaving 27.2 above and below.
        const qreal h = std::min<qreal>(height(), width() * 2.4);
        painter.translate((width() - h / 2.4) / 2, (height() - h) / 2);
        // Scaling follows the translation so that the centring offsets stay in widget pixels. The
        // pen width set below scales along with the figure.
        painter.scale(h / 240.0, h / 240.0);
        painter.setPen(QPen(QColor(0x3c, 0x47, 0x60), 2));
        painter.setBrush(QColor(0x23, 0x2c, 0x3d));
        painter.drawEllipse(QRectF(34, 4, 32, 36));
        // The outline runs down the right side and back up the left, mirrored about x = 50: 80
        // pairs with 20, and 96 with 4. Closing the path draws the left shoulder line from (4,
        // 120) to (20, 50). Moving one point means moving its mirror image too.
        QPainterPath body;
        body.moveTo(20, 50);
        body.lineTo(80, 50);
        body.lineTo(96, 120);
        body.lineTo(84, 124);
        body.lineTo(72, 84);
        body.lineTo(72, 132);
        body.lineTo(78, 234);
        body.lineTo(56, 234);
        body.lineTo(50, 150);
        body.lineTo(44, 234);
        body.lineTo(22, 234);
        body.lineTo(28, 132);
        body.lineTo(28, 84);
        body.lineTo(16, 124);
        body.lineTo(4, 120);
        body.closeSubpath();
        painter.drawPath(body);
    }
};

/// One wardrobe slot: its kind's name over the item frame and its three sockets.
QWidget* BuildSlot(QWidget* parent, GuiPageWardrobe* wardrobe, ItemType* slot,
                   WardrobeSlotView& view) {
    auto* card = new QWidget(parent);
    card->setObjectName("SlotCard");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(8, 5, 8, 6);
    column->setSpacing(4);
    auto* caption = NewLabel(card, "SlotCaption");
    caption->setAlignment(Qt::AlignCenter);
    // No text is set here; the page's Update refreshes the slots when the language differs from
    // the one last shown, which covers the first run as well.
    view.mCaption = caption;
    column->addWidget(caption);
    FramedPicture frame = NewFramedPicture(card, "SlotFrame", kSlotFrameSize);
    // The handler keeps the raw slot pointer, so the model must keep this same ItemType object for
    // as long as the card can be tapped.
    Clicked(frame.mFrame, [wardrobe, slot] { wardrobe->OnItemTypeSelected(slot); });
    view.mSlot = frame.mFrame;
    view.mItemImage = frame.mPicture;
    view.mLock = frame.mLock;
    column->addWidget(frame.mFrame, 0, Qt::AlignHCenter);

    auto* sockets = new QHBoxLayout();
    sockets->setSpacing(4);
    sockets->addStretch(1);
    for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
        FramedPicture socket =
            NewFramedPicture(card, "SocketFrame", ScreenMetrics::Current().Tappable(kSocketSize));
        // k is captured by value so that each socket keeps its own index after the loop has moved
        // on.
        Clicked(socket.mFrame, [wardrobe, slot, k] { wardrobe->OnJewelSocketSelected(slot, k); });
        WardrobeSocketView& socketView = view.mSockets[static_cast<std::size_t>(k)];
        socketView.mSlot = socket.mFrame;
        socketView.mJewelImage = socket.mPicture;
        sockets->addWidget(socket.mFrame);
    }
    sockets->addStretch(1);
    column->addLayout(sockets);
    return card;
}

GuiPageWardrobe* BuildWardrobe(SceneBuilder& scene) {
    auto* object = scene.NewPage("WardrobePage");
    // The scene receives the page as a unique_ptr; the pointer kept here is for wiring and does
    // not own it.
    auto* wardrobe = scene.AddPage(std::make_unique<GuiPageWardrobe>(object, EnumPage::Wardrobe));
    scene.Registry().AddPlanner(wardrobe, PlannerOrder::Wardrobe);
    scene.Registry().SetHome(wardrobe);
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* heading = NewLabel(object, "PageHeading");
    column->addWidget(scene.Localised(heading, 96));

    auto* stage = new QWidget(object);
    stage->setObjectName("Stage");
    auto* stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(12, 10, 12, 10);
    stageColumn->setSpacing(8);

    const QualityBlock quality = NewQualityBlock(
        scene, stage, Item::sQualityCount, GuiPageWardrobe::sGlobalQuality,
        [wardrobe](const QualityHelper& helper) { wardrobe->OnGlobalQuality(helper); },
        QualityToggles::AtTheEnd);
    stageColumn->addWidget(quality.mRoot);
    wardrobe->mQualityRoot = quality.mRoot;

    auto* dressing = new QGridLayout();
    dressing->setHorizontalSpacing(10);
    dressing->setVerticalSpacing(8);
    // Kinds 0 to 2 fill rows 0 to 2 of column 0, and kinds 3 to 5 the same rows of column 2. Kind
    // 4, for example, lands in row 1 on the right.
    for (int kind = 0; kind < GuiPageWardrobe::kSlotCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        // Head to legs on the left, hands and accessory on the right, around the figure.
        const bool right = kind >= 3;
        dressing->addWidget(
            BuildSlot(stage, wardrobe, wardrobe->mItemTypes[k], wardrobe->mSlotViews[k]), kind % 3,
            right ? 2 : 0);
    }
    dressing->addWidget(new Figure(stage), 0, 1, 3, 1);
    // Spare width is shared equally by the two slot columns, which keeps the figure between them
    // centred.
    dressing->setColumnStretch(0, 1);
    dressing->setColumnStretch(2, 1);
    stageColumn->addLayout(dressing, 1);

    auto* saveMarket = NewButton(stage, "SaveMarketButton");
    scene.Localised(saveMarket, PlannerTexts::SaveToOffer);
    Clicked(saveMarket, [wardrobe] { wardrobe->OnSaveMarket(); });
    // Hidden from the start; the page's Select shows it when an offer's set is opened for editing.
    saveMarket->hide();
    stageColumn->addWidget(saveMarket, 0, Qt::AlignRight);
    wardrobe->mSaveMarket = saveMarket;
    column->addWidget(stage, 1);

    const LevelSliderRow level = NewLevelSliderRow(scene, object, column);
    wardrobe->mLevelRoot = level.mRoot;
    wardrobe->mLevelSlider = level.mSlider;

    LoadEquipmentContent(wardrobe->mModel);
    KeepClearOfFilterPanel(scene, object);
    scene.AddPageButton(WindowTexts::Equipment, wardrobe);
    return wardrobe;
}

GuiPage* BuildWardrobeHelp(SceneBuilder& scene) {
    auto* helpObject = scene.NewPage("HelpPage");
    auto* helpColumn = new QVBoxLayout(helpObject);
    helpColumn->setContentsMargins(24, 16, 24, 16);
    helpColumn->setSpacing(14);
    helpColumn->addWidget(
        scene.Localised(NewLabel(helpObject, "HelpText", true), WindowTexts::WardrobeHelp));
    auto* idRow = new QHBoxLayout();
    idRow->addWidget(
        scene.Localised(NewLabel(helpObject, "HelpCaption"), WindowTexts::YourLobbyId));
    // The id itself is not set here; the help page gets the label through mUserId below.
    auto* userId = NewNumberLabel(helpObject, "HelpUserId");
    idRow->addWidget(userId);
    idRow->addStretch(1);
    helpColumn->addLayout(idRow);
    helpColumn->addStretch(1);
    auto* help = scene.AddPage(std::make_unique<GuiPageHelpWardrobe>(helpObject, EnumPage::None));
    help->mUserId = userId;
    return help;
}

GuiPageItemInfo* BuildItemInfo(SceneBuilder& scene) {
    auto* object = scene.NewPage("ItemInfoPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageItemInfo>(object, EnumPage::ItemInfo));

    auto* socketsRoot = new QWidget(object);
    socketsRoot->setObjectName("SocketRow");
    auto* sockets = new QHBoxLayout(socketsRoot);
    sockets->setContentsMargins(14, 6, 14, 6);
    sockets->setSpacing(10);
    sockets->addWidget(scene.Localised(NewLabel(socketsRoot, "SocketCaption"), 33));
    for (std::size_t k = 0; k < page->mJewelSlots.size(); ++k) {
        FramedPicture socket = NewFramedPicture(socketsRoot, "SocketFrame", kDetailSocketSize);
        // The handler keeps this address, which stays valid because mJewelSlots is an array inside
        // the page. A container that moves its elements would leave the handlers with dangling
        // pointers.
        JewelSlot* mirror = &page->mJewelSlots[k];
        mirror->mSlot = socket.mFrame;
        mirror->mJewelImage = socket.mPicture;
        mirror->mLock = socket.mLock;
        Clicked(socket.mFrame, [page, mirror] { page->OnJewel(mirror); });
        sockets->addWidget(socket.mFrame);
    }
    sockets->addStretch(1);

    // NewDetailPage receives the address of this pointer to hand back the label it makes, so
    // mLvlTypeSet can be assigned only after that call.
    QLabel* line = nullptr;
    NewDetailPage(scene, object, page,
                  {Item::sQualityCount, &line, nullptr, socketsRoot, [page] { page->OnLock(); }});
    page->mLvlTypeSet = line;
    return page;
}

void BuildJewelInfo(SceneBuilder& scene, GuiPage* itemPage) {
    auto* object = scene.NewPage("JewelInfoPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageJewelInfo>(object, EnumPage::JewelInfo));
    // Select passes this page on as the previous one, so it must be set before a socket is opened.
    page->mItemPage = itemPage;
    NewDetailPage(scene, object, page,
                  {Jewel::sQualityCount, nullptr, nullptr, nullptr, [page] { page->OnLocked(); }});
}
} // namespace

void BuildWardrobePages(SceneBuilder& scene) {
    GuiPageWardrobe* wardrobe = BuildWardrobe(scene);
    // The deferred builders capture the scene by reference, so it must still exist when they run.
    wardrobe->mHelpPage = scene.Later([&scene] { return BuildWardrobeHelp(scene); });
    // The item's page with the jewel's page it opens.
    scene.Later<GuiPageItemInfo, GuiPageJewelInfo>([&scene] {
        // The item page comes first because the jewel page stores a pointer to it.
        GuiPage* item = BuildItemInfo(scene);
        BuildJewelInfo(scene, item);
        return item;
    });
}
