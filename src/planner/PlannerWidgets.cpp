/*
 * Builds widgets that the planner pages share and connects them to the page. NewDetailPage fills
 * one column from top to bottom, has NewBonusList and NewCandidateList append to that same column,
 * and stores the pointers in the GuiPageDetail, whose methods the buttons and rows then call. Qt
 * parents own the widgets, while the two list objects go to the caller as unique_ptr. FilterInset
 * works apart from this: the frame loop runs it, and it adjusts the side margin of a page that
 * already has its layout.
 */
#include "planner/PlannerWidgets.h"

#include "engine/FrameLoop.h"
#include "engine/Widgets.h"
#include "gui/QualityHelper.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "planner/GuiBonusList.h"
#include "planner/GuiCandidateList.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageDetail.h"
#include "planner/Pictures.h"
#include "planner/PlannerTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

QWidget* NewVeil(const FramedPicture& frame) {
    auto* veil = new QLabel(frame.mFrame);
    veil->setObjectName("ExcludedVeil");
    // Placed by geometry and not by a layout, so the veil does not follow a later resize: the
    // frame needs its final size before this call.
    veil->setGeometry(frame.mFrame->rect());
    // Presses must reach the frame below, which carries the click of a roster tile.
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictures::ShowPicture(veil, pictures::ExcludedVeil());
    // The lock badge stays readable over the veil.
    frame.mLock->raise();
    veil->hide();
    return veil;
}

std::unique_ptr<GuiBonusList> NewBonusList(SceneBuilder& scene, QWidget* page,
                                           QVBoxLayout* column) {
    const ScrollList list =
        NewScrollList(page, "BonusScroll", "BonusLines", QMargins(12, 8, 12, 8), 2);
    column->addWidget(list.mScroll, 1);

    // The total row is added to the page's column and not to the scrolled lines, so it stays in
    // view while the list scrolls.
    auto* totalRoot = new QWidget(page);
    totalRoot->setObjectName("FilterScoreRow");
    auto* totalRow = new QHBoxLayout(totalRoot);
    totalRow->setContentsMargins(14, 6, 14, 6);
    totalRow->addWidget(
        scene.Localised(NewLabel(totalRoot, "FilterScoreCaption"), PlannerTexts::FilterScore), 1);
    auto* total = NewNumberLabel(totalRoot, "FilterScoreValue");
    totalRow->addWidget(total);
    totalRoot->hide();
    column->addWidget(totalRoot);

    QWidget* lines = list.mRows;
    // The list object keeps this factory and calls it after this function has returned, so it
    // captures the container pointer by value; a reference to the local would dangle.
    auto lineTemplate = [lines]() {
        auto* row = new QWidget(lines);
        row->setObjectName("BonusLine");
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(6, 4, 6, 4);
        rowLayout->setSpacing(10);
        auto* name = NewLabel(row, "BonusName", true);
        auto* value = NewNumberLabel(row, "BonusValue");
        auto* filter = NewNumberLabel(row, "BonusFilter");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        filter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each line has its own layout, so nothing else lines the columns up: while the filter
        // text needs no more than 90 pixels, the values of all lines end at the same x.
        filter->setMinimumWidth(90);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(value);
        rowLayout->addWidget(filter);
        // The container ends in a stretch; inserting before it keeps the lines in creation order
        // and packed at the top.
        InsertBeforeStretch(lines, row);
        return GuiBonusList::Line{row, name, value, filter, QColor()};
    };
    return std::make_unique<GuiBonusList>(lineTemplate, total, totalRoot);
}

std::unique_ptr<GuiCandidateList> NewCandidateList(SceneBuilder& scene, QWidget* page,
                                                   QVBoxLayout* column) {
    auto* root = new QWidget(page);
    root->setObjectName("CandidateList");
    auto* rootColumn = new QVBoxLayout(root);
    rootColumn->setContentsMargins(0, 0, 0, 0);
    rootColumn->setSpacing(4);
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    auto* search = new QLineEdit(root);
    search->setObjectName("CandidateSearch");
    search->setClearButtonEnabled(true);
    scene.LocalisedToolTip(search, PlannerTexts::CandidateSearchTip);
    auto* sort = new QComboBox(root);
    sort->setObjectName("CandidateSort");
    sort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    scene.LocalisedToolTip(sort, PlannerTexts::CandidateSortTip);
    auto* take = NewButton(root, "CandidateTake");
    scene.Localised(take, PlannerTexts::TakeCandidate);
    scene.LocalisedToolTip(take, PlannerTexts::TakeCandidateTip);
    top->addWidget(search, 1);
    top->addWidget(sort);
    top->addWidget(take);
    rootColumn->addLayout(top);

    auto* rows = new QTreeWidget(root);
    rows->setObjectName("CandidateRows");
    rows->setColumnCount(3);
    rows->setRootIsDecorated(false);
    // Lets the tree take one row's height for all of them instead of measuring each, which holds
    // only while every row is equally high.
    rows->setUniformRowHeights(true);
    rows->setAllColumnsShowFocus(true);
    rows->setMinimumHeight(120);
    // The first two columns take the width of their contents and the third gets what remains.
    rows->header()->setStretchLastSection(true);
    rows->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    rows->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    rootColumn->addWidget(rows, 1);
    // NewBonusList adds its scroll area with the same factor, so on a detail page the two lists
    // share the spare height evenly.
    column->addWidget(root, 1);
    return std::make_unique<GuiCandidateList>(GuiCandidateList::Parts{search, sort, rows, take});
}

namespace {
constexpr int kDetailFrameSize = 128;

// Keeps the page's content clear of the filter panel while the panel covers part of it.
class FilterInset : public engine::Behaviour {
public:
    explicit FilterInset(QWidget* page) : mPage(page) { engine::FrameLoop::Instance().Add(this); }
    // The QPointer turns null when Qt deletes the page, so an inset that outlives its page goes
    // inactive instead of touching a dead widget.
    bool IsActive() const override { return mPage && engine::IsShownInScene(mPage); }
    void Update() override {
        int inset = 0;
        const QWidget* panel =
            GuiFilterPanel::Instance ? GuiFilterPanel::Instance->mObject : nullptr;
        // With no panel, a hidden one, or a screen that does not place it beside the page, the
        // inset stays 0 and the margin is taken back.
        if (panel && engine::IsShownInScene(panel) && ScreenMetrics::Current().mFilterBesidePage) {
            // Measured where the page stands now: the rail may have just taken the left panel's
            // place.
            engine::RebuildLayoutsAroundNow(mPage);
            // Panel and page may have different parents, so both are measured in window
            // coordinates. mapTo needs an ancestor, so the panel has to be in the page's window.
            QWidget* window = mPage->window();
            const int panelLeft = panel->mapTo(window, QPoint(0, 0)).x();
            const int pageLeft = mPage->mapTo(window, QPoint(0, 0)).x();
            // The panel stands at the page's start: its left in a left-to-right window, its
            // right in a mirrored one.
            inset = mPage->isRightToLeft() ? std::max(0, pageLeft + mPage->width() - panelLeft + 6)
                                           : std::max(0, panelLeft + panel->width() - pageLeft + 6);
        }
        QMargins margins = mPage->layout()->contentsMargins();
        // Margins name physical sides and are not mirrored by Qt, so the side is chosen here. The
        // opposite side is set to 0, while top and bottom keep the page's own values.
        const QMargins wanted = mPage->isRightToLeft()
                                    ? QMargins(0, margins.top(), inset, margins.bottom())
                                    : QMargins(inset, margins.top(), 0, margins.bottom());
        if (margins != wanted) {
            mPage->layout()->setContentsMargins(wanted);
        }
    }

private:
    QPointer<QWidget> mPage;
};

} // namespace

// `object` must not have a layout yet, as the column becomes its layout. The callbacks keep `page`
// as a plain pointer, so it has to live as long as the widgets can fire.
FramedPicture NewDetailPage(SceneBuilder& scene, QWidget* object, GuiPageDetail* page,
                            const DetailPageParts& parts) {
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    page->mHeading = NewLabel(object, "PageHeading");
    column->addWidget(page->mHeading);

    auto* card = new QWidget(object);
    card->setObjectName("DetailCard");
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(14, 12, 14, 12);
    cardColumn->setSpacing(8);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    cardColumn->addLayout(row);
    FramedPicture frame = NewFramedPicture(card, "DetailFrame", kDetailFrameSize);
    // The picture is for show here; roster tiles use the same kind of frame as a button.
    frame.mFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(frame.mFrame, 0, Qt::AlignTop);
    page->mSlot = frame.mFrame;
    page->mItemSlot = frame.mPicture;

    auto* side = new QVBoxLayout();
    side->setSpacing(6);
    page->mName = NewLabel(card, "DetailName", true);
    side->addWidget(page->mName);
    // Points to the caller's own variable, which is filled here; with null the row is left out.
    if (parts.mLine) {
        *parts.mLine = NewLabel(card, "DetailLine", true);
        side->addWidget(*parts.mLine);
    }
    // For 0 the page's mQualityRoot and mQuality are left as they were, so a page without
    // qualities must not count on them.
    if (parts.mQualityCount > 0) {
        const QualityBlock quality = NewQualityBlock(
            scene, card, parts.mQualityCount, -1,
            [page](const QualityHelper& helper) { page->OnQuality(helper); },
            QualityToggles::AfterCaption);
        // On a phone the toggles, a finger wide each, take the card's whole width under the
        // picture.
        if (ScreenMetrics::Current().mCompact) {
            cardColumn->addWidget(quality.mRoot);
        } else {
            side->addWidget(quality.mRoot);
        }
        page->mQualityRoot = quality.mRoot;
        page->mQuality = quality.mToggles;
    }

    // The padlock says what the toggle does in every language.
    QCheckBox* lock = NewLockToggle(card);
    scene.Localised(lock, PlannerTexts::Lock);
    scene.LocalisedToolTip(lock, PlannerTexts::LockTip);
    Toggled(lock, parts.mOnLock);
    side->addWidget(lock);
    if (parts.mHeadExtra) {
        // The extra may arrive without a parent, as the buttons of BuildRosterInfoPage do; from
        // here on the card owns it.
        parts.mHeadExtra->setParent(card);
        side->addWidget(parts.mHeadExtra);
    }
    side->addStretch(1);
    row->addLayout(side, 1);
    column->addWidget(card);
    page->mLock = lock;

    if (parts.mMiddle) {
        column->addWidget(parts.mMiddle);
    }
    // Both calls append to `column`, so their order is the order on the page.
    page->mBonuses = NewBonusList(scene, object, column);
    page->mCandidates = NewCandidateList(scene, object, column);
    // NewCandidateList knows the page only as a widget, so the calls into GuiPageDetail are
    // attached here.
    page->mCandidates->mOnHighlighted = [page](int candidate) {
        page->PreviewCandidate(candidate);
    };
    page->mCandidates->mOnTaken = [page](int candidate) { page->TakeCandidate(candidate); };

    auto* browse = new QHBoxLayout();
    const BrowseButtons buttons = NewBrowseButtons(
        scene, object, [page] { page->OnPrev(); }, [page] { page->OnNext(); },
        HiddenBrowseButton::Collapses);
    browse->addWidget(buttons.mPrev);
    // Holds the buttons at opposite ends, so either one stays at its edge when the other
    // collapses.
    browse->addStretch(1);
    browse->addWidget(buttons.mNext);
    column->addLayout(browse);
    page->mButtonPrev = buttons.mPrev;
    page->mButtonNext = buttons.mNext;
    return frame;
}

// The scene keeps the inset alive. Call this once the page has its layout, since Update uses the
// layout without a check.
void KeepClearOfFilterPanel(SceneBuilder& scene, QWidget* page) {
    scene.Keep(std::make_unique<FilterInset>(page));
}
