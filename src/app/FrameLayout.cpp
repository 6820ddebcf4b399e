#include "app/FrameLayout.h"

#include "app/TotalsPanelLayout.h"
#include "controller/Korvana.h"
#include "gui/GuiDrawer.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "saves/SavesTexts.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <vector>

namespace {
const ScreenMetrics& Metrics() {
    return ScreenMetrics::Current();
}

/// The line drawing of the page a left-panel toggle with caption `textId` opens.
QString PageIconName(int textId) {
    // Built on the first call and kept, as the toggles of each page look up their icon here twice.
    static const std::pair<int, const char*> kIcons[] = {
        {WindowTexts::Equipment, "page_equipment"}, {WindowTexts::Heroes, "page_heroes"},
        {WindowTexts::Familiars, "page_familiars"}, {WindowTexts::Talents, "page_talents"},
        {WindowTexts::Academy, "page_academy"},     {WindowTexts::Troops, "page_troops"},
        {WindowTexts::SpeedUps, "page_speedups"},   {WindowTexts::Exchange, "page_exchange"},
        {WindowTexts::Arena, "page_arena"},         {SavesTexts::SavedBuildsToggle, "page_saves"},
    };
    for (const auto& [id, name] : kIcons) {
        if (id == textId) {
            return QString::fromLatin1(name);
        }
    }
    // A text id without a row of its own falls back to the equipment drawing, so a toggle for a
    // new page still gets an icon.
    return QStringLiteral("page_equipment");
}

/// A square icon-only button of the rail, its words entry `tipId` as its tooltip.
QToolButton* NewRailButton(SceneBuilder& scene, QWidget* rail, const char* objectName,
                           const QIcon& icon, int tipId) {
    auto* button = new QToolButton(rail);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(Metrics().mRailButtonSize, Metrics().mRailButtonSize);
    button->setIcon(icon);
    button->setIconSize(QSize(Metrics().mRailIconSize, Metrics().mRailIconSize));
    scene.LocalisedToolTip(button, tipId);
    return button;
}

/// A button of the frame bound to an action of the controller: its line drawing, its words entry
/// (caption or tooltip) and the action.
struct ControllerButton {
    const char* icon;
    // Serves as the visible caption on a captioned button and as the tooltip on an icon-only one.
    int textId;
    // A pointer to a member function, so that one loop can connect buttons with different actions.
    void (Korvana::*action)();
};

/// The save and load buttons; in the left panel with their captions, on the rail as icons.
QWidget* BuildSaveLoad(SceneBuilder& scene, QWidget* parent, Korvana& korvana, bool captions) {
    auto* box = new QWidget(parent);
    box->setObjectName(captions ? "SaveLoadPanel" : "RailSaveLoad");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const ControllerButton kButtons[] = {{"save", WindowTexts::Save, &Korvana::OnSave},
                                         {"load", WindowTexts::Load, &Korvana::OnLoad}};
    for (const ControllerButton& spec : kButtons) {
        const QString icon = QString::fromLatin1(spec.icon);
        QAbstractButton* button = nullptr;
        if (captions) {
            auto* captioned =
                NewButton(box, spec.textId == WindowTexts::Save ? "SaveButton" : "LoadButton");
            captioned->setIcon(LineIcon(icon, 22));
            captioned->setIconSize(QSize(22, 22));
            scene.Localised(captioned, spec.textId);
            button = captioned;
        } else {
            button = NewRailButton(scene, box, "RailButton",
                                   LineIcon(icon, Metrics().mRailIconSize), spec.textId);
        }
        Clicked(button, [&korvana, action = spec.action] { (korvana.*action)(); });
        column->addWidget(button);
    }
    if (captions) {
        scene.LocalisedToolTip(box, WindowTexts::SaveLoadTip);
    }
    return box;
}

/// The language list: every language at once, the loaded one checked.
QMenu* BuildLanguageMenu(QWidget* parent, Korvana& korvana) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("LanguageMenu");
    auto* group = new QActionGroup(menu);
    // Makes the entries behave like radio buttons: checking one clears the one checked before.
    group->setExclusive(true);
    for (int index = 0; index < LocalizeManager::kLanguageCount; ++index) {
        QAction* action =
            menu->addAction(LocalizeManager::sLanguageNames[static_cast<std::size_t>(index)]);
        action->setCheckable(true);
        group->addAction(action);
        // Uses triggered, not toggled: it comes when an entry is chosen, not when setChecked is
        // called, so refreshing the check marks below does not switch the language.
        QObject::connect(action, &QAction::triggered, menu,
                         [&korvana, index] { korvana.OnLanguageChanged(index); });
    }
    // The language can also be changed from the left panel's list, so the check marks are set
    // afresh each time the menu opens. An entry's position in the menu is taken as its language
    // index, so a separator or another entry placed between them would shift the marks.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        const QList<QAction*> actions = menu->actions();
        for (int index = 0; index < actions.size(); ++index) {
            actions[index]->setChecked(LocalizeManager::CheckCurrentLang(index));
        }
    });
    return menu;
}

/// Opens `menu` so its foot stands at `foot` of `anchor` (its top left when `foot` is 0, 0, or top
/// right when laid out right to left, where a menu opens leftwards): a list opened near the
/// window's foot stays whole inside it. It is kept inside the window where the anchor is not (a
/// button of a phone's rail scrolled out of view), and a list taller than the window (a phone's)
/// stands at its top and scrolls.
void PopUpAbove(QMenu* menu, QWidget* anchor, QPoint foot) {
    const QWidget* window = anchor->window();
    // A little inside the window's edges: the menu moves itself a few pixels off the screen's.
    constexpr int kEdge = 4;
    const QRect inside = window->rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    menu->setMaximumHeight(inside.height());
    const QSize size = menu->sizeHint().boundedTo(inside.size());
    const int x = anchor->isRightToLeft() ? anchor->width() - foot.x() : foot.x();
    const QPoint wanted = anchor->mapToGlobal(QPoint(x, foot.y() - size.height()));
    // A menu opened right to left stands leftwards of the point it is given.
    const int leftOf = anchor->isRightToLeft() ? size.width() : 0;
    const QRect room(window->mapToGlobal(inside.topLeft() + QPoint(leftOf, 0)),
                     inside.size() - size);
    menu->popup(QPoint(std::clamp(wanted.x(), room.left(), room.left() + room.width()),
                       std::clamp(wanted.y(), room.top(), room.top() + room.height())));
}

/// The column the page toggles are added to (with InsertBeforeStretch), at the top of `column`;
/// the rest stands at the foot. It scrolls once more pages have toggles than the window's height
/// holds, with a bar where `barPolicy` shows one; on a compact screen the whole panel scrolls
/// instead, the toggles in it.
QWidget* AddPageColumn(QWidget* parent, QVBoxLayout* column, int top, int spacing,
                       Qt::ScrollBarPolicy barPolicy) {
    if (Metrics().mCompact) {
        auto* rows = new QWidget(parent);
        rows->setObjectName("PageToggles");
        auto* rowsLayout = new QVBoxLayout(rows);
        rowsLayout->setContentsMargins(0, top, 0, 0);
        rowsLayout->setSpacing(spacing);
        rowsLayout->addStretch(1);
        column->addWidget(rows);
        return rows;
    }
    const ScrollList list =
        NewScrollList(parent, "PageScroll", "PageToggles", QMargins(0, top, 0, 0), spacing);
    static_cast<QScrollArea*>(list.mScroll)->setVerticalScrollBarPolicy(barPolicy);
    column->addWidget(list.mScroll, 1);
    return list.mRows;
}

/// The left panel; on a phone's screen in a drawer over `root`, put away when a page, a save, a
/// load or a language is chosen in it.
QWidget* BuildLeftPanel(SceneBuilder& scene, QWidget* root, QWidget* parent, GuiWindow& window,
                        Korvana& korvana, FrameParts& parts) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("LeftPanel");
    panel->setFixedWidth(Metrics().mLeftPanelWidth);
    if (Metrics().mCompact) {
        // Over the page it paints its own background.
        panel->setAttribute(Qt::WA_StyledBackground);
        parts.mLeftDrawer = new GuiDrawer(root, panel, Metrics().mRailWidth);
        window.mLeftDrawer = parts.mLeftDrawer;
    }
    auto* inside = new QWidget(panel);
    auto* column = new QVBoxLayout(inside);
    // Narrow sides leave the longest page names their width beside the list's bar.
    column->setContentsMargins(8, 16, 8, 12);
    column->setSpacing(8);

    auto* brand = NewLabel(inside, "Brand");
    brand->setText(QStringLiteral("Korvana"));
    column->addWidget(brand);

    // Tight rows: every page fits at the design height beside the panel's foot, except on a
    // planner, whose save and load buttons stand there too: a bar then shows the list goes on.
    parts.mPageButtonBox = AddPageColumn(inside, column, 4, 3, Qt::ScrollBarAsNeeded);
    window.mSaveLoadPanel = BuildSaveLoad(scene, inside, korvana, true);
    column->addWidget(window.mSaveLoadPanel);
    if (parts.mLeftDrawer) {
        for (QAbstractButton* entry : window.mSaveLoadPanel->findChildren<QAbstractButton*>()) {
            parts.mLeftDrawer->CloseOnClick(entry);
        }
    }

    auto* sound = new QCheckBox(inside);
    sound->setObjectName("SoundToggle");
    sound->setFocusPolicy(Qt::NoFocus);
    scene.Localised(sound, WindowTexts::Sound);
    scene.LocalisedToolTip(sound, WindowTexts::SoundTip);
    QObject::connect(sound, &QCheckBox::toggled, sound,
                     [&korvana](bool) { korvana.OnSoundSwitch(); });
    column->addWidget(sound);
    korvana.mSoundToggles.push_back(sound);

    // The loaded language's name; its list opens upwards from the panel's foot, whole.
    auto* language = NewButton(inside, "LanguageButton");
    language->setIcon(LineIcon(QStringLiteral("language"), Metrics().mRailIconSize));
    language->setIconSize(QSize(Metrics().mRailIconSize, Metrics().mRailIconSize));
    scene.LocalisedToolTip(language, WindowTexts::LanguageTip);
    QMenu* menu = BuildLanguageMenu(language, korvana);
    Clicked(language, [language, menu] {
        menu->setMinimumWidth(language->width());
        PopUpAbove(menu, language, QPoint(0, 0));
    });
    if (parts.mLeftDrawer) {
        QObject::connect(menu, &QMenu::triggered, parts.mLeftDrawer, &GuiDrawer::Close);
    }
    column->addWidget(language);
    korvana.mLanguageButton = language;

    auto* version = NewNumberLabel(inside, "Version");
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);
    korvana.mVersion = version;

    FillScrollingWhenCompact(panel, inside);
    window.mLeftPanel = panel;
    return panel;
}

QWidget* BuildRail(SceneBuilder& scene, QWidget* parent, GuiWindow& window, Korvana& korvana,
                   FrameParts& parts) {
    auto* rail = new QWidget(parent);
    rail->setObjectName("LeftRail");
    rail->setAttribute(Qt::WA_StyledBackground);
    rail->setFixedWidth(Metrics().mRailWidth);
    auto* inside = new QWidget(rail);
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(Metrics().mRailMargins);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignHCenter);

    if (parts.mLeftDrawer) {
        parts.mRailMenuButton = NewRailButton(
            scene, inside, "RailButton", LineIcon(QStringLiteral("menu"), Metrics().mRailIconSize),
            WindowTexts::MenuTip);
        Clicked(parts.mRailMenuButton, [drawer = parts.mLeftDrawer] { drawer->Open(); });
        column->addWidget(parts.mRailMenuButton);
    }
    // No bar: it would take the width of the buttons; the rail's icons fit the design height.
    parts.mRailButtonBox = AddPageColumn(inside, column, 0, 4, Qt::ScrollBarAlwaysOff);
    window.mRailSaveLoad = BuildSaveLoad(scene, inside, korvana, false);
    column->addWidget(window.mRailSaveLoad);

    QToolButton* sound = NewRailButton(
        scene, inside, "RailButton",
        LineIcon(QStringLiteral("sound_off"), Metrics().mRailIconSize, QStringLiteral("sound_on")),
        WindowTexts::SoundTip);
    sound->setCheckable(true);
    QObject::connect(sound, &QToolButton::toggled, sound,
                     [&korvana](bool) { korvana.OnSoundSwitch(); });
    column->addWidget(sound);
    korvana.mSoundToggles.push_back(sound);

    QToolButton* language = NewRailButton(
        scene, inside, "RailButton", LineIcon(QStringLiteral("language"), Metrics().mRailIconSize),
        WindowTexts::LanguageTip);
    QMenu* menu = BuildLanguageMenu(language, korvana);
    // Opens beside the rail, upwards from the button's foot.
    Clicked(language, [language, menu] {
        PopUpAbove(menu, language, QPoint(language->width() + 6, language->height()));
    });
    column->addWidget(language);
    parts.mRailLanguageButton = language;

    FillScrollingWhenCompact(rail, inside);
    // On a phone's screen it stands beside every page.
    rail->setVisible(parts.mLeftDrawer != nullptr);
    window.mLeftRail = rail;
    return rail;
}

/// A square button of the top bar showing `glyph`.
QPushButton* NewGlyphButton(QWidget* bar, const char* objectName, const QString& glyph) {
    auto* button = NewButton(bar, objectName);
    button->setText(glyph);
    button->setFixedSize(Metrics().mTopBarButtonSize, Metrics().mTopBarButtonSize);
    return button;
}

/// A row of the top bar's icon buttons named `objectName`, each bound to its controller action.
QWidget* BuildIconButtons(SceneBuilder& scene, QWidget* bar, Korvana& korvana,
                          const char* objectName, std::span<const ControllerButton> buttons,
                          std::vector<QPushButton*>* made = nullptr) {
    auto* box = new QWidget(bar);
    box->setObjectName(objectName);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const ControllerButton& spec : buttons) {
        auto* button = NewButton(box, "CodeButton");
        button->setFixedSize(Metrics().mTopBarButtonSize, Metrics().mTopBarButtonSize);
        button->setIcon(LineIcon(QString::fromLatin1(spec.icon), Metrics().mRailIconSize));
        button->setIconSize(QSize(Metrics().mRailIconSize, Metrics().mRailIconSize));
        scene.LocalisedToolTip(button, spec.textId);
        Clicked(button, [&korvana, action = spec.action] { (korvana.*action)(); });
        row->addWidget(button);
        if (made) {
            made->push_back(button);
        }
    }
    return box;
}

/// The undo and redo of the build, on every page, also behind Ctrl+Z and Ctrl+Shift+Z anywhere
/// in the window (a text field being typed in keeps Ctrl+Z for its own text). Usable while there
/// is a step to take.
QWidget* BuildUndoButtons(SceneBuilder& scene, QWidget* bar, Korvana& korvana) {
    const ControllerButton kButtons[] = {{"undo", WindowTexts::UndoTip, &Korvana::OnUndo},
                                         {"redo", WindowTexts::RedoTip, &Korvana::OnRedo}};
    const QKeySequence kKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    std::vector<QPushButton*> made;
    QWidget* box = BuildIconButtons(scene, bar, korvana, "UndoButtons", kButtons, &made);
    for (std::size_t k = 0; k < made.size(); ++k) {
        made[k]->setEnabled(false);
        auto* shortcut = new QShortcut(kKeys[k], bar->window());
        QObject::connect(shortcut, &QShortcut::activated, made[k], &QPushButton::click);
    }
    korvana.mUndoButton = made[0];
    korvana.mRedoButton = made[1];
    return box;
}

/// The copy and paste buttons of the shown planner's code, icons with their tooltips.
QWidget* BuildCodeButtons(SceneBuilder& scene, QWidget* bar, Korvana& korvana) {
    const ControllerButton kButtons[] = {
        {"copy", SavesTexts::CopyCodeTip, &Korvana::OnCopyCode},
        {"paste", SavesTexts::PasteCodeTip, &Korvana::OnPasteCode}};
    return BuildIconButtons(scene, bar, korvana, "CodeButtons", kButtons);
}

QWidget* BuildTopBar(SceneBuilder& scene, QWidget* parent, GuiWindow& window, Korvana& korvana,
                     std::function<void()> openFilter, FrameParts& parts) {
    auto* bar = new QWidget(parent);
    bar->setObjectName("TopBar");
    bar->setFixedHeight(Metrics().mTopBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* openButton = NewButton(bar, "FilterOpenButton");
    scene.Localised(openButton, WindowTexts::Filter);
    Clicked(openButton, std::move(openFilter));
    openButton->hide();
    row->addWidget(openButton);
    parts.mFilterOpenButton = openButton;

    auto* title = new QWidget(bar);
    title->setObjectName("TitleBar");
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(14, 0, 14, 0);
    auto* titleText = NewLabel(title, "TitleText");
    titleRow->addWidget(titleText);
    row->addWidget(title, 1);
    row->addStretch(0);
    window.mTitle = title;
    window.mTitleText = titleText;

    row->addWidget(BuildUndoButtons(scene, bar, korvana));
    window.mCodeButtons = BuildCodeButtons(scene, bar, korvana);
    row->addWidget(window.mCodeButtons);

    auto* fix = NewButton(bar, "FixButton");
    scene.Localised(fix, WindowTexts::ReportError);
    scene.LocalisedToolTip(fix, WindowTexts::ReportErrorTip);
    Clicked(fix, [frame = &window] {
        if (GuiPageFix* form = GuiPageFix::Need()) {
            form->Select(frame->mCurPage);
        }
    });
    row->addWidget(fix);
    window.mFixButton = fix;

    auto* translate = NewButton(bar, "TranslateButton");
    scene.Localised(translate, WindowTexts::Translate);
    scene.LocalisedToolTip(translate, WindowTexts::TranslateTip);
    Clicked(translate, [&window] {
        if (GuiPageTranslate* page = GuiPageTranslate::Need()) {
            page->Select(window.mCurPage);
        }
    });
    row->addWidget(translate);
    window.mTranslateButton = translate;

    auto* help = NewGlyphButton(bar, "HelpButton", QStringLiteral("?"));
    scene.LocalisedToolTip(help, WindowTexts::HelpTip);
    Clicked(help, [&window] { window.OnHelp(); });
    row->addWidget(help);
    window.mHelp = help;

    auto* close = NewGlyphButton(bar, "CloseButton", QStringLiteral("✕"));
    scene.LocalisedToolTip(close, WindowTexts::CloseTip);
    Clicked(close, [&window] { window.OnClose(); });
    row->addWidget(close);
    window.mClose = close;
    return bar;
}

QWidget* BuildTotalsPanel(SceneBuilder& scene, QWidget* parent, Korvana& korvana) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("TotalsPanel");
    panel->setFixedWidth(Metrics().mTotalsPanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(BuildComparisonBar(scene, panel, korvana));
    auto* hint = NewLabel(panel, "TotalsHint", true);
    hint->setAlignment(Qt::AlignCenter);
    scene.Localised(hint, WindowTexts::TotalsHint);
    column->addWidget(hint);
    korvana.mItemPropertiesHint = hint;
    const ScrollList list =
        NewScrollList(panel, "TotalsScroll", "TotalsRows", QMargins(10, 10, 10, 10), 2);
    column->addWidget(list.mScroll);

    korvana.mItemPropertiesRoot = list.mRows;
    korvana.mItemPropertiesPrefab = NewTotalsRow;
    return panel;
}
} // namespace

FrameParts BuildFrame(SceneBuilder& scene, QWidget* root, GuiWindow& window, Korvana& korvana,
                      std::function<void()> openFilter) {
    FrameParts parts;
    auto* frame = new QWidget(root);
    frame->setObjectName("Frame");
    frame->setGeometry(root->rect());
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The left panel first: its sound switch is the controller's first.
    QWidget* leftPanel = BuildLeftPanel(scene, root, frame, window, korvana, parts);
    layout->addWidget(BuildRail(scene, frame, window, korvana, parts));
    if (!parts.mLeftDrawer) {
        layout->addWidget(leftPanel);
    }

    auto* main = new QWidget(frame);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(Metrics().mMainMargins);
    column->setSpacing(Metrics().mMainSpacing);
    column->addWidget(BuildTopBar(scene, main, window, korvana, std::move(openFilter), parts));

    auto* content = new QWidget(main);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* pageBox = new QWidget(content);
    parts.mPageArea = new QWidget(pageBox);
    parts.mPageArea->setObjectName("PageArea");
    auto* pages = new QGridLayout(parts.mPageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    FillScrollingWhenCompact(pageBox, parts.mPageArea);
    row->addWidget(pageBox, 1);
    parts.mPageBox = pageBox;
    parts.mTotalsPanel = BuildTotalsPanel(scene, content, korvana);
    row->addWidget(parts.mTotalsPanel);
    column->addWidget(content, 1);
    layout->addWidget(main, 1);
    parts.mFrame = frame;
    window.mObject = frame;
    window.mMirroredForArabic = root;
    return parts;
}

PageToggles NewPageToggles(SceneBuilder& scene, const FrameParts& parts, int textId) {
    auto* toggle = new QToolButton(parts.mPageButtonBox);
    toggle->setObjectName("PageToggle");
    toggle->setCheckable(true);
    toggle->setFocusPolicy(Qt::NoFocus);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setIcon(LineIcon(PageIconName(textId), 22));
    toggle->setIconSize(QSize(22, 22));
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scene.Localised(toggle, textId);
    InsertBeforeStretch(parts.mPageButtonBox, toggle);
    if (parts.mLeftDrawer) {
        parts.mLeftDrawer->CloseOnClick(toggle);
    }

    QToolButton* railToggle =
        NewRailButton(scene, parts.mRailButtonBox, "RailPageToggle",
                      LineIcon(PageIconName(textId), Metrics().mRailIconSize), textId);
    railToggle->setCheckable(true);
    InsertBeforeStretch(parts.mRailButtonBox, railToggle);
    return {toggle, railToggle};
}

std::unique_ptr<GuiLoadingPanel> BuildLoadingPanel(QWidget* root) {
    auto* overlay = new QWidget(root);
    overlay->setObjectName("LoadingPanel");
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->setGeometry(root->rect());
    auto* column = new QVBoxLayout(overlay);
    column->addStretch(1);
    auto* spinner = new GuiSpinner(overlay);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* text = NewLabel(overlay, "LoadingText", true);
    text->setAlignment(Qt::AlignCenter);
    text->setFixedWidth(Metrics().mLoadingTextWidth);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    overlay->hide();
    return std::make_unique<GuiLoadingPanel>(overlay, text, spinner);
}

std::unique_ptr<GuiToast> BuildToast(QWidget* root) {
    return std::make_unique<GuiToast>(NewLabel(root, "Toast"));
}
