// The frame as a player meets it: from the home page, where the filter panel takes the left
// panel's place, the rail keeps every page, save and load, the sound and the language one click
// away; page toggles open their page from anywhere but a message box; the language list opens
// whole.
#include "HeadlessApp.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/talents/GuiPageTalentInfo.h"
#include "controller/Korvana.h"
#include "engine/Settings.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/ScreenMetrics.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/RosterTile.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/ItemType.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Boots the whole window for each test, drives it by clicks and page changes, and reads the result
// from visibility, geometry, text or drawn pixels. A test starts on the wardrobe, where the rail
// stands in for the left panel, and opens an item's detail page when it needs the left panel. The
// window's current page is the state that the toggles and the message box are checked against. The
// tests that switch to Arabic go back to the first language before they end.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() { Controller().ProcessInput(true, 0); }

    Korvana& Controller() const { return mApp.Controller(); }
    GuiWindow& Window() const { return mApp.Window(); }
    const FrameParts& Frame() const { return mApp.GetScene().Frame(); }
    static bool Shown(const QWidget* widget) { return widget && engine::IsShownInScene(widget); }
    /// The toggles of the wardrobe: on the left panel and on the rail.
    std::vector<QAbstractButton*> WardrobeToggles() const {
        std::vector<QAbstractButton*> toggles;
        for (const auto& helper : mApp.GetScene().PageButtons()) {
            if (helper->mPage->IfBuilt() == GuiPageWardrobe::Instance) {
                // The order of the scene's page buttons decides the index: the tests take 0 for
                // the left panel's toggle and the last for the rail's.
                toggles.push_back(helper->mToggle);
            }
        }
        return toggles;
    }
    static void OpenItemPage() {
        GuiPageWardrobe::Instance->OnItemTypeSelected(GuiPageWardrobe::Instance->mItemTypes[0]);
    }

    HeadlessApp mApp;
};

TEST_F(FrameTest, OnTheHomePageTheRailKeepsPagesSaveLoadSoundAndLanguageInReach) {
    ASSERT_EQ(Window().mCurPage, GuiPageWardrobe::Instance);
    EXPECT_FALSE(Shown(Window().mLeftPanel)) << "the filter panel stands there";
    EXPECT_TRUE(Shown(Window().mLeftRail));
    EXPECT_TRUE(Shown(Window().mRailSaveLoad));
    EXPECT_TRUE(Shown(Frame().mRailLanguageButton));
    // Index 0 is the left panel's switch and 1 the rail's; the tests rely on that order.
    ASSERT_EQ(Controller().mSoundToggles.size(), 2u);
    EXPECT_TRUE(Shown(Controller().mSoundToggles[1])) << "the rail's sound switch";
    // The two boxes are compared with each other rather than with a fixed number, so a page added
    // to one and forgotten in the other fails here.
    const auto railToggles = Frame().mRailButtonBox->findChildren<QAbstractButton*>();
    EXPECT_EQ(railToggles.size(), Frame().mPageButtonBox->findChildren<QAbstractButton*>().size())
        << "every page of the left panel is on the rail";
    for (const QAbstractButton* toggle : railToggles) {
        EXPECT_TRUE(Shown(toggle));
        EXPECT_FALSE(toggle->toolTip().isEmpty()) << "an icon says on hover what it opens";
    }
}

// At the design size (the scene's 1280 x 720) each of the rail's buttons stands whole in the
// rail and the window, and none covers another.
TEST_F(FrameTest, EveryRailButtonStandsWholeAtTheDesignSize) {
    QWidget* root = mApp.GetScene().Root();
    QWidget* rail = Window().mLeftRail;
    // Laid out as when it is drawn, outside in: a scrolling list sizes its contents when asked.
    engine::RebuildLayoutsAroundNow(rail);
    for (QWidget* inside : rail->findChildren<QWidget*>()) {
        // A layout request normally arrives through the event loop, which does not run between
        // these lines; sent by hand, it takes effect before the positions are read.
        QEvent request(QEvent::LayoutRequest);
        QApplication::sendEvent(inside, &request);
        engine::RebuildLayoutNow(inside);
    }
    // The fit is promised for this size, so with a root of another size the checks below would say
    // nothing about it.
    ASSERT_EQ(root->size(), ScreenMetrics::kDesignSize);
    std::vector<std::pair<QString, QRect>> buttons;
    for (const QAbstractButton* button : rail->findChildren<QAbstractButton*>()) {
        if (Shown(button)) {
            // Mapped to the root, so that places under different parents can be compared.
            const QRect place(button->mapTo(root, QPoint(0, 0)), button->size());
            buttons.emplace_back(button->toolTip(), place);
            EXPECT_TRUE(QRect(rail->mapTo(root, QPoint(0, 0)), rail->size()).contains(place))
                << button->toolTip().toStdString();
            EXPECT_TRUE(root->rect().contains(place)) << button->toolTip().toStdString();
            // Being inside the rail is not enough for a button in a scrolling list, which could
            // still be scrolled partly out of the list's viewport. The walk ends at the rail,
            // since the button was found among its descendants.
            for (const QWidget* up = button->parentWidget(); up != rail; up = up->parentWidget()) {
                if (const auto* list = qobject_cast<const QScrollArea*>(up)) {
                    const QWidget* view = list->viewport();
                    EXPECT_TRUE(
                        QRect(view->mapTo(root, QPoint(0, 0)), view->size()).contains(place))
                        << button->toolTip().toStdString() << " is cut by its list";
                }
            }
        }
    }
    EXPECT_GE(buttons.size(), 14u) << "ten pages, save, load, sound and language";
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            EXPECT_FALSE(buttons[a].second.intersects(buttons[b].second))
                << buttons[a].first.toStdString() << " and " << buttons[b].first.toStdString();
        }
    }
}

TEST_F(FrameTest, TheRailShowsExactlyWhileTheLeftPanelIsHidden) {
    OpenItemPage();
    EXPECT_TRUE(Shown(Window().mLeftPanel));
    EXPECT_FALSE(Shown(Window().mLeftRail));
    Window().LeftPanelShow(false);
    EXPECT_FALSE(Shown(Window().mLeftPanel));
    EXPECT_TRUE(Shown(Window().mLeftRail));
}

TEST_F(FrameTest, APageToggleOnADetailPageOpensItsPage) {
    // Toggle 0 is pressed on the left panel, toggle 1 on the rail, which is hidden on a detail
    // page until the left panel is closed. Afterwards both must be checked, the one pressed and
    // the one out of sight.
    for (std::size_t which : {0u, 1u}) {
        OpenItemPage();
        ASSERT_EQ(Window().mCurPage, GuiPageItemInfo::Need());
        QAbstractButton* toggle = WardrobeToggles().at(which);
        EXPECT_FALSE(toggle->isChecked()) << "the toggle is on only on its own page";
        if (which == 1) {
            Window().LeftPanelShow(false);
        }
        toggle->click();
        EXPECT_EQ(Window().mCurPage, GuiPageWardrobe::Instance) << "toggle " << which;
        for (QAbstractButton* wardrobeToggle : WardrobeToggles()) {
            EXPECT_TRUE(wardrobeToggle->isChecked());
        }
    }
}

TEST_F(FrameTest, ClickingTheShownPagesToggleLeavesItOn) {
    QAbstractButton* toggle = WardrobeToggles().back();
    // A click on a checkable button normally flips it, so the toggle has to be held on when its
    // page already shows.
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(Window().mCurPage, GuiPageWardrobe::Instance);
}

TEST_F(FrameTest, WhileAMessageBoxShowsNoPageCanBeOpenedFromUnderIt) {
    OpenItemPage();
    // The page given here is the one that Ok returns to, the item page in this case.
    GuiPageOkCancel::Need()->Inform(Window().mCurPage, 27);
    for (QAbstractButton* toggle : WardrobeToggles()) {
        // click() does nothing on a disabled button, and both toggles sit inside containers that
        // are disabled while the box shows.
        toggle->click();
    }
    EXPECT_EQ(Window().mCurPage, GuiPageOkCancel::Need());
    EXPECT_FALSE(Window().mLeftPanel->isEnabled());
    EXPECT_FALSE(Window().mLeftRail->isEnabled());
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Window().mCurPage, GuiPageItemInfo::Need());
    EXPECT_TRUE(Window().mLeftPanel->isEnabled());
}

TEST_F(FrameTest, EverySoundSwitchShowsTheOneSoundState) {
    ASSERT_EQ(Controller().mSoundToggles.size(), 2u);
    QAbstractButton* panel = Controller().mSoundToggles[0];
    QAbstractButton* rail = Controller().mSoundToggles[1];
    ASSERT_TRUE(panel->isChecked());
    ASSERT_TRUE(rail->isChecked());
    // The click on one switch passes through the controller's state to the other, and the setting
    // is stored as 0 at once. The second click, on the other switch, proves the same for the way
    // back.
    rail->click();
    EXPECT_FALSE(Controller().mIsSoundOn);
    EXPECT_FALSE(panel->isChecked());
    EXPECT_EQ(engine::Settings::Instance().GetInt(Korvana::sSound), 0);
    panel->click();
    EXPECT_TRUE(Controller().mIsSoundOn);
    EXPECT_TRUE(rail->isChecked());
}

TEST_F(FrameTest, BothLanguageListsOpenWithEveryLanguage) {
    // The rail's button beside the filter panel of the home page, the left panel's on a detail
    // page. (That each opens whole, upwards, is seen in the real-window walk: offscreen, the
    // list is moved to fit a screen the window is not on.)
    struct Opener {
        const char* name;
        QAbstractButton* button;
        bool onDetailPage;
    };
    const Opener openers[] = {{"rail", Frame().mRailLanguageButton, false},
                              {"left panel", Controller().mLanguageButton, true}};
    // Index of the language to choose next; the loaded one stands just before it. In the first
    // round 0 is marked and 1 chosen, in the second 1 is marked and 2 chosen, so the list must
    // hold at least three languages.
    int language = 1;
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        if (opener.onDetailPage) {
            OpenItemPage();
        }
        ASSERT_TRUE(Shown(opener.button));
        opener.button->click();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the language button opens the list";
        const QList<QAction*> languages = menu->actions();
        ASSERT_EQ(languages.size(), LocalizeManager::kLanguageCount);
        EXPECT_TRUE(languages[language - 1]->isChecked()) << "the loaded language is marked";
        languages[language]->trigger();
        // Triggering an action from code does not close its menu, and a popup left open could be
        // taken for the next button's list in the following round.
        menu->close();
        EXPECT_TRUE(LocalizeManager::CheckCurrentLang(language));
        EXPECT_EQ(Controller().mLanguageButton->text(),
                  LocalizeManager::sLanguageNames[static_cast<std::size_t>(language)]);
        ++language;
    }
}

TEST_F(FrameTest, ArabicMirrorsTheWholeWindow) {
    QWidget* root = mApp.GetScene().Root();
    const std::vector<QWidget*> mirrored{Frame().mPageArea,   Frame().mTotalsPanel,
                                         Window().mLeftPanel, Window().mLeftRail,
                                         Window().mTitle,     GuiFilterPanel::Instance->mObject,
                                         Window().mFixButton, Controller().mLoadingPanel->mObject};
    const auto railLeft = [&] {
        // The layouts around the rail are run first, because a position read while a change of
        // direction is still pending would be the old one.
        engine::RebuildLayoutsAroundNow(Window().mLeftRail);
        return Window().mLeftRail->mapTo(root, QPoint(0, 0)).x();
    };
    const auto filterLeft = [] { return GuiFilterPanel::Instance->mObject->x(); };
    ASSERT_TRUE(Shown(Window().mLeftRail)) << "the home page shows the filter panel and the rail";
    EXPECT_EQ(railLeft(), 0);
    EXPECT_EQ(filterLeft(), ScreenMetrics::Current().mRailWidth);

    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(LocalizeManager::kArabic));
    for (const QWidget* widget : mirrored) {
        EXPECT_TRUE(widget->isRightToLeft()) << widget->objectName().toStdString();
    }
    // In a root 1280 wide, the rail's left edge stands at 1280 minus its width, and the filter
    // panel's right edge meets it there.
    EXPECT_EQ(railLeft() + ScreenMetrics::Current().mRailWidth, root->width())
        << "the rail stands at the right edge";
    EXPECT_EQ(filterLeft() + GuiFilterPanel::Instance->mObject->width(),
              root->width() - ScreenMetrics::Current().mRailWidth)
        << "the filter panel beside it";
    QSlider* level = GuiPageWardrobe::Instance->mLevelSlider->mSlider;
    EXPECT_TRUE(level->isRightToLeft()) << "the level slider runs from the right";
    EXPECT_TRUE(GuiFilterPanel::Instance->EntryOf(12)->mSlider->isRightToLeft())
        << "the filter's weights too";
    OpenItemPage();
    // The button is kept and read again after the return to the first language, so its arrow has
    // to turn on a page that is already open.
    auto* next = qobject_cast<QPushButton*>(GuiPageItemInfo::Need()->mButtonNext.data());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("◀")) << "forward points the way Arabic reads";

    Controller().OnLanguageChanged(0);
    for (const QWidget* widget : mirrored) {
        EXPECT_FALSE(widget->isRightToLeft()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(next->text(), QStringLiteral("▶"));
    EXPECT_FALSE(level->isRightToLeft());
}

// Mirrored, a slider's values start at the right, and its filled part must grow from there: at
// its maximum the middle of the groove is filled as it is in English, at its minimum it is not.
TEST_F(FrameTest, EverySliderFillsFromWhereItsValuesStartInArabicToo) {
    // The detail pages with a level slider, in the window as when they first show, and a filter
    // entry, made when its bonus joins the filter.
    for (GuiPage* page : {static_cast<GuiPage*>(GuiPageTalentInfo::Need()),
                          static_cast<GuiPage*>(GuiPageAcademyItemInfo::Need())}) {
        // A page that was never shown stands outside the window, so without this the search from
        // the root would miss its slider.
        Window().OnPageShowing(page);
    }
    GuiFilterPanel::Instance->EntryOf(0);
    // Taken once, because the colours read in the two languages are matched by their index in this
    // list.
    const QList<QSlider*> sliders = mApp.GetScene().Root()->findChildren<QSlider*>();
    // Makes sure that both kinds of slider were found; if they were missing from the list, the
    // comparisons below would pass without having looked at them.
    for (const char* name : {"LevelSlider", "FilterEntry"}) {
        EXPECT_TRUE(std::ranges::any_of(sliders, [name](const QSlider* slider) {
            return slider->parentWidget()->objectName() == QLatin1String(name);
        })) << name;
    }
    for (const GuiPage* page : {static_cast<GuiPage*>(GuiPageTalentInfo::Need()),
                                static_cast<GuiPage*>(GuiPageAcademyItemInfo::Need())}) {
        EXPECT_EQ(page->Object()->findChildren<QSlider*>().size(), 1);
    }
    // Draws the slider at one end of its range and returns the colour at its centre, which lies in
    // the filled part at the maximum and outside it at the minimum.
    const auto middleAt = [](QSlider* slider, bool atMaximum) {
        // Without the block, these moves would be signalled to the pages and could change levels
        // or weights.
        const QSignalBlocker blocker(slider);
        const int kept = slider->value();
        // A slider with a single value would look the same at both ends, so a range of 0 to 0, for
        // example, is widened to 0 to 1.
        slider->setMaximum(std::max(slider->maximum(), slider->minimum() + 1));
        slider->setValue(atMaximum ? slider->maximum() : slider->minimum());
        // One size for each drawing, so the centre is the same pixel in both languages.
        slider->resize(200, 40);
        const QImage drawn = slider->grab().toImage();
        slider->setValue(kept);
        return drawn.pixel(drawn.width() / 2, drawn.height() / 2);
    };
    std::vector<std::pair<QRgb, QRgb>> english;
    for (QSlider* slider : sliders) {
        english.emplace_back(middleAt(slider, true), middleAt(slider, false));
    }
    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(LocalizeManager::kArabic));
    for (qsizetype k = 0; k < sliders.size(); ++k) {
        QSlider* slider = sliders[k];
        const QString name = slider->parentWidget()->objectName();
        EXPECT_TRUE(slider->isRightToLeft()) << name.toStdString();
        // The two English colours have to differ, or the two comparisons that follow could not
        // tell full from empty.
        EXPECT_NE(english[static_cast<std::size_t>(k)].first,
                  english[static_cast<std::size_t>(k)].second)
            << name.toStdString();
        EXPECT_EQ(middleAt(slider, true), english[static_cast<std::size_t>(k)].first)
            << name.toStdString() << ": full";
        EXPECT_EQ(middleAt(slider, false), english[static_cast<std::size_t>(k)].second)
            << name.toStdString() << ": empty";
    }
    Controller().OnLanguageChanged(0);
}

TEST_F(FrameTest, LockTogglesShowShutOrOpenHoweverTheirStateWasSet) {
    OpenItemPage();
    QAbstractButton* lock = GuiPageItemInfo::Need()->mLock;
    ASSERT_FALSE(lock->isChecked());
    const QImage open = lock->icon().pixmap(22, 24).toImage();
    {
        // With signals blocked, an icon changed by a handler of the toggled signal would stay open
        // here; it has to follow the state itself.
        const QSignalBlocker silent(lock); // as the pages set it
        lock->setChecked(true);
    }
    const QImage shut = lock->icon().pixmap(22, 24).toImage();
    EXPECT_NE(open, shut);
    // This time signals run: the click turns the lock back to open, and its icon must equal the
    // first picture.
    lock->click();
    EXPECT_EQ(lock->icon().pixmap(22, 24).toImage(), open) << "a click shows the change too";
}

TEST_F(FrameTest, IconOnlyControlsSayOnHoverWhatTheyAre) {
    GuiPageWardrobe& wardrobe = *GuiPageWardrobe::Instance;
    const QList<QAbstractButton*> qualities =
        wardrobe.Object()->findChildren<QAbstractButton*>("QualityToggle");
    // Six toggles for the six texts 156 to 161, in that order; the first and the last are checked.
    ASSERT_EQ(qualities.size(), 6);
    EXPECT_EQ(qualities[0]->toolTip(), LocalizeManager::GetText(156));
    EXPECT_EQ(qualities[5]->toolTip(), LocalizeManager::GetText(161));
    // An empty slot names its kind, an empty socket says it has no jewel.
    EXPECT_EQ(wardrobe.mSlotViews[0].mSlot->toolTip(), LocalizeManager::GetItemType(0));
    EXPECT_EQ(wardrobe.mSlotViews[0].mSockets[0].mSlot->toolTip(), LocalizeManager::GetText(144));
    // Adding the bonus is enough to put an item in the helmet slot, without a call to ApplyFilter,
    // and the tooltip then changes from the slot's kind to the item's name.
    GuiFilterPanel::Instance->AddFilterProperty(GuiFilterPanel::Instance->LabelOf(12));
    const Item* helmet = wardrobe.mItemTypes[0]->mSelectedItem;
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(wardrobe.mSlotViews[0].mSlot->toolTip(),
              LocalizeManager::GetItemName(helmet->mNameId));
    // Every bonus name gives its full name on hover, also where it wraps or is cut.
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    EXPECT_EQ(panel.LabelOf(9)->mObject->toolTip(), LocalizeManager::GetItemProperty(9));
    EXPECT_EQ(panel.EntryOf(12)->mText->toolTip(), LocalizeManager::GetItemProperty(12));
    // A total's row names its property first, then the planners it comes from.
    EXPECT_TRUE(Korvana::Instance->TotalsRow(12)->mLabel->toolTip().isEmpty());
    EXPECT_TRUE(
        Controller().SharesText(12).startsWith(LocalizeManager::GetItemProperty(12) + u'\n'));
    for (const char* glyph : {"HelpButton", "CloseButton"}) {
        const auto* button = mApp.GetScene().Root()->findChild<QWidget*>(glyph);
        ASSERT_NE(button, nullptr) << glyph;
        ASSERT_TRUE(Shown(button)) << glyph;
        EXPECT_FALSE(button->toolTip().isEmpty()) << glyph;
    }
}

TEST_F(FrameTest, AnEmptySocketsPageSaysNoJewel) {
    OpenItemPage();
    GuiPageItemInfo::Need()->OnJewel(&GuiPageItemInfo::Need()->mJewelSlots[0]);
    EXPECT_EQ(GuiPageJewelInfo::Need()->mName->text(), LocalizeManager::GetText(144));
}

TEST_F(FrameTest, APageStandsOutsideTheWindowUntilItFirstShows) {
    QWidget* heroes = GuiPageHeroes::Instance->Object();
    ASSERT_NE(heroes, nullptr);
    // The page's object exists already, yet it has no place in the page area: it gets that parent
    // when it first shows and keeps it when another page is selected.
    EXPECT_FALSE(Frame().mPageArea->isAncestorOf(heroes)) << "not shown yet";
    EXPECT_FALSE(Shown(heroes));
    Window().SelectPage(GuiPageHeroes::Instance);
    EXPECT_EQ(heroes->parentWidget(), Frame().mPageArea);
    EXPECT_TRUE(Shown(heroes));
    Window().SelectPageCommon();
    EXPECT_EQ(heroes->parentWidget(), Frame().mPageArea) << "placed once, for good";
    EXPECT_FALSE(Shown(heroes));
}

TEST_F(FrameTest, AHeroPortraitIsDrawnWhenItsPageIsFirstDrawn) {
    const RosterTile& tile = *GuiPageHeroes::Instance->mTiles.front();
    EXPECT_TRUE(tile.mPicture->pixmap().isNull()) << "not drawn while its page was never shown";
    Window().SelectPage(GuiPageHeroes::Instance);
    // grab() paints the root at once, without waiting for the event loop, and that painting
    // reaches the tile and fills its picture.
    mApp.GetScene().Root()->grab();
    EXPECT_FALSE(tile.mPicture->pixmap().isNull());
}

} // namespace
