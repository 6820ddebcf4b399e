/*
 * Builds the widgets of the arena page, the hero choice and the saved lineups, and wires them to
 * page objects that hold the behaviour. The builders store widget pointers in the pages' fields
 * and bind taps to lambdas that call the pages' methods. BuildArenaPages registers one page button
 * with a deferred builder: the hero choice is made first, then the saved lineups, which get a
 * pointer to it, then the arena page, which gets both. The arena page reaches the lobby through
 * two callbacks set on it.
 */
#include "arena/ArenaLayout.h"

#include "arena/ArenaTexts.h"
#include "arena/GuiPageColliseum.h"
#include "arena/GuiPageHeroSelection.h"
#include "arena/GuiPageOwnLineups.h"
#include "gui/SceneBuilder.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/LobbySession.h"
#include "localisation/LocalizeManager.h"
#include "planner/PlannerWidgets.h"
#include "planner/RosterLayout.h"
#include "planner/heroes/GuiPageHeroes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Shared by the lineups being entered, the counter shown and the saved lineups, so heroes have the
// same size in all of them.
constexpr int kSlotSize = 64;
/// Heroes in an arena lineup.
constexpr int kLineupSize = 5;

/// The heroes of the heroes planner, in content order (ascending id).
std::vector<const Hero*> Roster() {
    std::vector<const Hero*> heroes;
    // Without a heroes page the roster is empty.
    if (GuiPageHeroes::Instance) {
        const auto& entries = GuiPageHeroes::Instance->mModel.mEntries;
        // Copies pointers only: the heroes stay owned elsewhere and must outlive the list
        // returned.
        heroes.assign(entries.begin(), entries.end());
    }
    // Sorts the copy, so the order of the planner's own entries is left alone: ids 7, 2, 5 come
    // out here as 2, 5, 7.
    std::sort(heroes.begin(), heroes.end(),
              [](const Hero* a, const Hero* b) { return a->mId < b->mId; });
    return heroes;
}

/// A caption of the arena page.
QLabel* NewCaption(SceneBuilder& scene, QWidget* parent, int textId) {
    auto* caption = NewLabel(parent, "ArenaCaption", true);
    // Bound to the words entry, so the caption follows a change of language.
    scene.Localised(caption, textId);
    return caption;
}

/// The frame and picture of `slot` in `parent`; a tap runs `onTap`, none makes it a picture only.
FramedPicture NewSlot(QWidget* parent, GuiHeroSelected& slot, std::function<void()> onTap) {
    const FramedPicture frame = NewFramedPicture(parent, "ArenaSlot", kSlotSize);
    slot.mSlot = frame.mFrame;
    slot.mImage = frame.mPicture;
    // An empty std::function, which a nullptr argument turns into, tests false here.
    if (onTap) {
        Clicked(frame.mFrame, std::move(onTap));
    } else {
        // Mouse events then pass to the widget beneath, as if the frame and its picture were not
        // there.
        frame.mFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return frame;
}

/// A lineup being entered: `kLineupSize` lineup in a row of `column`, each veiled while it cannot
/// be filled; a tap runs `onTap` on the slot.
std::vector<std::unique_ptr<GuiHeroColliseumEnemy>>
NewLineupRow(QWidget* parent, QBoxLayout* column, GuiPageColliseum* page,
             void (GuiHeroColliseumEnemy::*onTap)()) {
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    std::vector<std::unique_ptr<GuiHeroColliseumEnemy>> lineup;
    for (int i = 0; i < kLineupSize; ++i) {
        auto slot = std::make_unique<GuiHeroColliseumEnemy>();
        // The tap handler keeps this pointer. It stays good when the unique_ptr moves into the
        // vector and the vector into the page, because the slot itself does not move; the page has
        // to keep the slots as long as their frames can be tapped.
        GuiHeroColliseumEnemy* raw = slot.get();
        raw->mPage = page;
        raw->mIndex = i;
        // The member pointer lets one function build both rows: the enemy's slots run OnSelect,
        // those of the player's counter OnSelectOther.
        const FramedPicture frame = NewSlot(parent, *raw, [raw, onTap] { (raw->*onTap)(); });
        raw->mDisabled = NewVeil(frame);
        row->addWidget(frame.mFrame);
        lineup.push_back(std::move(slot));
    }
    // Takes up the spare width, so the slots stay together at the start of the row.
    row->addStretch(1);
    column->addLayout(row);
    return lineup;
}

/// A button with words entry `textId` in `parent`'s layout; `action` runs on a click.
QPushButton* NewArenaButton(SceneBuilder& scene, QWidget* parent, QBoxLayout* row,
                            const char* objectName, int textId, std::function<void()> action) {
    // The button goes to the end of the row at once, so the order of calls is the order on screen.
    // NewCounterArea relies on this to put each count right behind its button.
    auto* button = NewButton(parent, objectName);
    scene.Localised(button, textId);
    Clicked(button, std::move(action));
    row->addWidget(button);
    return button;
}

/// An area of the arena page that is shown and hidden as a whole, with its caption on top.
struct Area {
    QWidget* mRoot;
    QVBoxLayout* mColumn;
};
// The caption is already in the column returned, so what callers add comes below it. The root has
// a parent but no place in the parent's layout yet; the caller has to add it.
Area NewArea(SceneBuilder& scene, QWidget* parent, const char* objectName, int captionText) {
    auto* area = new QWidget(parent);
    area->setObjectName(objectName);
    auto* column = new QVBoxLayout(area);
    // The area lies inside the stage, which has margins of its own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(NewCaption(scene, area, captionText));
    return {area, column};
}

/// The counter shown: its heroes between the browse buttons, the like and dislike buttons with
/// their counts.
QWidget* NewCounterArea(SceneBuilder& scene, QWidget* parent, GuiPageColliseum* page) {
    const auto [area, column] = NewArea(scene, parent, "ArenaCounter", ArenaTexts::Counters);

    auto* heroes = new QHBoxLayout();
    heroes->setSpacing(8);
    // The heroes keep their place while a browse button is hidden.
    const BrowseButtons browse = NewBrowseButtons(
        scene, area, [page] { page->OnPrev(); }, [page] { page->OnNext(); },
        HiddenBrowseButton::KeepsItsPlace);
    heroes->addWidget(browse.mPrev);
    for (int i = 0; i < kLineupSize; ++i) {
        // The page owns the slot before NewSlot fills in its widget pointers through back(). A
        // counter shown is not edited here, so its heroes get no tap handler.
        page->mMyHeroes.push_back(std::make_unique<GuiHeroColliseumMy>());
        heroes->addWidget(NewSlot(area, *page->mMyHeroes.back(), nullptr).mFrame);
    }
    heroes->addWidget(browse.mNext);
    heroes->addStretch(1);
    column->addLayout(heroes);
    page->mPrevTeam = browse.mPrev;
    page->mNextTeam = browse.mNext;

    auto* votes = new QHBoxLayout();
    votes->setSpacing(8);
    page->mLike = NewArenaButton(scene, area, votes, "LikeButton", ArenaTexts::Like,
                                 [page] { page->OnLike(); });
    page->mLikeCount = NewNumberLabel(area, "VoteCount");
    votes->addWidget(page->mLikeCount);
    page->mDislike = NewArenaButton(scene, area, votes, "DislikeButton", ArenaTexts::Dislike,
                                    [page] { page->OnDislike(); });
    page->mDislikeCount = NewNumberLabel(area, "VoteCount");
    votes->addWidget(page->mDislikeCount);
    votes->addStretch(1);
    column->addLayout(votes);
    return area;
}

/// The player's own counter: its lineup, and the buttons that save it and close the area.
QWidget* NewEntryArea(SceneBuilder& scene, QWidget* parent, GuiPageColliseum* page) {
    const auto [area, column] = NewArea(scene, parent, "ArenaEntry", ArenaTexts::MyTeam);
    page->mOtherHeroes = NewLineupRow(area, column, page, &GuiHeroColliseumEnemy::OnSelectOther);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    // The page keeps the save button to reach it later; the close button next to it needs no more
    // than its click handler.
    page->mAddOther = NewArenaButton(scene, area, buttons, "SaveTeamButton", WindowTexts::Save,
                                     [page] { page->OnSaveOther(); });
    NewArenaButton(scene, area, buttons, "CloseTeamButton", WindowTexts::Close,
                   [page] { page->OnOtherClose(); });
    buttons->addStretch(1);
    column->addLayout(buttons);
    return area;
}

// Builds the page from the heroes planner's roster parts. No tiles are made here: the page gets
// one function that lists the heroes and one that makes a tile.
GuiPageHeroSelection* BuildHeroSelection(SceneBuilder& scene) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageHeroSelection>(scene.NewPage("HeroSelectionPage"), EnumPage::None));
    const RosterPageParts parts =
        NewRosterPageParts(scene, page->Object(), GuiPageHeroSelection::kTitleText, nullptr);
    // The page hands nothing to an exchange offer.
    delete parts.mSaveMarket;
    // The pointer in `parts` is dangling after this; the grid is all that is used from `parts`
    // below.
    GuiTileGrid* grid = parts.mGrid;
    // Stores the function, not its result, so the heroes are read when the page asks for them and
    // not while the pages are being built.
    page->mRoster = Roster;
    // Called after this function has returned, so page and grid are captured as pointers by value.
    page->mNewEntry = [page, grid] {
        auto entry = std::make_unique<GuiHeroSelected>();
        RosterTile tile;
        // The tap handler needs the entry's address, which stays the same when the unique_ptr is
        // returned to the page.
        GuiHeroSelected* raw = entry.get();
        // Fills `tile`, so the fields below can be read only after it. The struct is a local, but
        // the widgets it points to live on in the grid.
        NewRosterTile(grid, tile, [page, raw] { page->OnHeroSelected(*raw); });
        entry->mSlot = tile.mSlot;
        entry->mImage = tile.mPicture;
        // The mark that the planner's tile has for heroes that are not visible serves here as the
        // mark of a selected hero.
        entry->mSelected = tile.mNotVisible;
        entry->mName = tile.mName;
        // Qt keeps a child hidden when it is added to a parent that is already visible, so the
        // tile has to be shown explicitly.
        tile.mRoot->show();
        return entry;
    };
    return page;
}

/// One saved lineup's row: the enemy's heroes over the player's, each line behind its caption,
/// and the delete button. Rows are made anew each time the page shows, so their texts are set,
/// not bound.
QWidget* NewOwnLineupRow(QWidget* rows, const std::vector<const Hero*>& enemy,
                         const std::vector<const Hero*>& own, std::function<void()> onDelete) {
    auto* row = new QWidget(rows);
    row->setObjectName("OwnLineupRow");
    // Lets the style sheet draw a background on this plain widget.
    row->setAttribute(Qt::WA_StyledBackground);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const std::pair<int, const std::vector<const Hero*>*> lineups[] = {
        {ArenaTexts::LineupEnemy, &enemy}, {ArenaTexts::LineupOwn, &own}};
    int line = 0;
    for (const auto& [caption, heroes] : lineups) {
        auto* label = NewLabel(row, "ArenaCaption", true);
        label->setText(LocalizeManager::GetText(caption));
        grid->addWidget(label, line, 0);
        int column = 1;
        for (const Hero* hero : *heroes) {
            // Needed only to put the hero's picture into the frame: the widgets belong to the row
            // and stay when this local goes. With no tap handler nothing keeps its address.
            GuiHeroSelected picture;
            grid->addWidget(NewSlot(row, picture, nullptr).mFrame, line, column++);
            // Comes after NewSlot, which sets the widget pointers of `picture`.
            picture.Init(hero);
        }
        ++line;
    }
    // With five heroes in a lineup, column 0 holds the captions, 1 to 5 the heroes, 6 the stretch
    // and 7 the delete button, which spans both lines. The button keeps its column when a lineup
    // has fewer heroes.
    grid->setColumnStretch(kLineupSize + 1, 1);
    auto* remove = NewButton(row, "OfferDelete");
    remove->setText(LocalizeManager::GetText(ArenaTexts::DeleteLineup));
    Clicked(remove, std::move(onDelete));
    grid->addWidget(remove, 0, kLineupSize + 2, 2, 1, Qt::AlignVCenter);
    // The list's layout ends in a stretch that keeps the rows at the top; the new row goes before
    // it and below the rows made earlier.
    InsertBeforeStretch(rows, row);
    return row;
}

GuiPageOwnLineups* BuildOwnLineups(SceneBuilder& scene, GuiPageHeroSelection* selection) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageOwnLineups>(scene.NewPage("OwnLineupsPage"), EnumPage::None));
    page->mHeroSelection = selection;
    QWidget* object = page->Object();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), ArenaTexts::MyLineupsTitle));
    auto* nothing = NewLabel(object, "EmptyHint", true);
    nothing->setAlignment(Qt::AlignCenter);
    scene.Localised(nothing, ArenaTexts::NoLineups);
    column->addWidget(nothing);
    page->mNothingSaved = nothing;
    const ScrollList list =
        NewScrollList(object, "OwnLineupScroll", "OwnLineupRows", QMargins(0, 0, 6, 0), 8);
    // The stretch factor gives the list the height that the heading and the hint leave.
    column->addWidget(list.mScroll, 1);
    page->mRows = list.mRows;
    // Lets the page make rows without knowing their layout: it passes the two lineups and what a
    // click on delete should do, and gets the row's widget back.
    page->mNewRow = [rows = list.mRows](const std::vector<const Hero*>& enemy,
                                        const std::vector<const Hero*>& own,
                                        std::function<void()> onDelete) {
        return NewOwnLineupRow(rows, enemy, own, std::move(onDelete));
    };
    return page;
}

GuiPage* BuildColliseum(SceneBuilder& scene, LobbySession& lobby, GuiPageHeroSelection* selection,
                        GuiPageOwnLineups* ownLineups) {
    auto* page = scene.AddPage(
        std::make_unique<GuiPageColliseum>(scene.NewPage("ColliseumPage"), EnumPage::Colliseum));
    page->mHeroSelection = selection;
    // Asks the lobby on every call instead of storing the connection, which comes and goes as the
    // app logs in or goes offline. The lobby is held by reference, here and in the next callback,
    // so it must outlive the page.
    page->mConnection = [&lobby] { return lobby.Connection(); };
    page->mProcessInput = [&lobby](bool isProcess, int textId) {
        lobby.ProcessInput(isProcess, textId);
    };
    QWidget* object = page->Object();
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), ArenaTexts::Title));

    auto* stage = new QWidget(object);
    stage->setObjectName("Stage");
    auto* stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(12, 10, 12, 10);
    stageColumn->setSpacing(10);
    stageColumn->addWidget(NewCaption(scene, stage, ArenaTexts::EnemyTeam));
    stageColumn->addWidget(NewCaption(scene, stage, ArenaTexts::EnemyHint));
    page->mEnemyHeroes = NewLineupRow(stage, stageColumn, page, &GuiHeroColliseumEnemy::OnSelect);

    auto* donate = new QCheckBox(stage);
    donate->setObjectName("FilterSwitch");
    donate->setFocusPolicy(Qt::NoFocus);
    scene.Localised(donate, WindowTexts::ShowDonate);
    // Despite the method's name it is handed the box's state as it is: true when the box with the
    // ShowDonate caption is ticked.
    Toggled(donate, [page, donate] { page->OnHideDonateItems(donate->isChecked()); });
    stageColumn->addWidget(donate);

    // Also fills the page's counter slots, browse buttons and vote widgets; the root is kept so
    // the whole area can be shown or hidden at once.
    page->mMyHeroesRoot = NewCounterArea(scene, stage, page);
    stageColumn->addWidget(page->mMyHeroesRoot);
    auto* preAdd = new QHBoxLayout();
    // Opens the entry area built below, whose close button calls OnOtherClose.
    page->mPreAddOther = NewArenaButton(scene, stage, preAdd, "AddTeamButton",
                                        ArenaTexts::AddMyTeam, [page] { page->OnOtherShow(); });
    // Pushes the button for the saved lineups to the far end of the row.
    preAdd->addStretch(1);
    NewArenaButton(scene, stage, preAdd, "MyLineupsButton", ArenaTexts::MyLineups,
                   [page, ownLineups] { ownLineups->Select(page); });
    stageColumn->addLayout(preAdd);
    page->mOther = NewEntryArea(scene, stage, page);
    stageColumn->addWidget(page->mOther);
    // Hidden areas take no room in a Qt layout; the stretch takes what they free, so the visible
    // ones stay together at the top.
    stageColumn->addStretch(1);
    column->addWidget(stage, 1);
    return page;
}
} // namespace

void BuildArenaPages(SceneBuilder& scene, LobbySession& lobby) {
    // The arena's page with the hero choice and the saved line-ups it opens.
    scene.AddPageButton(
        WindowTexts::Arena,
        scene.Later<GuiPageColliseum, GuiPageHeroSelection, GuiPageOwnLineups>([&scene, &lobby] {
            // This may run after BuildArenaPages has returned, so the scene and the lobby, both
            // held by reference, must still exist then. The hero choice is kept in a variable
            // because two pages need the same one: the player picks heroes for both on a single
            // page object.
            GuiPageHeroSelection* selection = BuildHeroSelection(scene);
            return BuildColliseum(scene, lobby, selection, BuildOwnLineups(scene, selection));
        }));
}
