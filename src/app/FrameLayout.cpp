#include "app/FrameLayout.h"

#include "app/layout/LayoutWidgets.h"
#include "app/layout/SceneBuilder.h"
#include "app/layout/WindowTexts.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiWindow.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "shell/Korvana.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QWidget* BuildLeftPanel(SceneBuilder& scene, QWidget* parent, GuiWindow& window, Korvana& korvana,
                        FrameParts& parts) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("LeftPanel");
    panel->setFixedWidth(200);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 16, 12, 12);
    column->setSpacing(8);

    auto* brand = NewLabel(panel, "Brand");
    brand->setText(QStringLiteral("Korvana"));
    column->addWidget(brand);

    parts.mPageButtonBox = new QWidget(panel);
    auto* buttons = new QVBoxLayout(parts.mPageButtonBox);
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(6);
    parts.mPageButtonGroup = new QButtonGroup(parts.mPageButtonBox);
    parts.mPageButtonGroup->setExclusive(true);
    column->addWidget(parts.mPageButtonBox);
    column->addStretch(1);

    auto* saveLoad = new QWidget(panel);
    saveLoad->setObjectName("SaveLoadPanel");
    auto* saveLoadRow = new QHBoxLayout(saveLoad);
    saveLoadRow->setContentsMargins(0, 0, 0, 0);
    saveLoadRow->setSpacing(6);
    saveLoadRow->addWidget(scene.Localised(NewButton(saveLoad, "SaveButton"), WindowTexts::Save));
    saveLoadRow->addWidget(scene.Localised(NewButton(saveLoad, "LoadButton"), WindowTexts::Load));
    column->addWidget(saveLoad);
    window.mSaveLoadPanel = saveLoad;

    auto* sound = new QCheckBox(panel);
    sound->setObjectName("SoundToggle");
    sound->setFocusPolicy(Qt::NoFocus);
    scene.Localised(sound, WindowTexts::Sound);
    QObject::connect(sound, &QCheckBox::toggled, sound,
                     [&korvana](bool) { korvana.OnSoundSwitch(); });
    column->addWidget(sound);
    korvana.mSoundToggle = sound;

    auto* language = new QComboBox(panel);
    language->setObjectName("LanguageDropDown");
    language->setFocusPolicy(Qt::NoFocus);
    QObject::connect(language, &QComboBox::currentIndexChanged, language,
                     [&korvana](int index) { korvana.OnLanguageChanged(index); });
    column->addWidget(language);
    korvana.mLanguageDropDown = language;

    auto* version = NewLabel(panel, "Version");
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);
    korvana.mVersion = version;

    window.mLeftPanel = panel;
    return panel;
}

/// A square button of the top bar showing `glyph`.
QPushButton* NewGlyphButton(QWidget* bar, const char* objectName, const QString& glyph) {
    auto* button = NewButton(bar, objectName);
    button->setText(glyph);
    button->setFixedSize(48, 48);
    return button;
}

QWidget* BuildTopBar(SceneBuilder& scene, QWidget* parent, GuiWindow& window,
                     std::function<void()> openFilter, FrameParts& parts) {
    auto* bar = new QWidget(parent);
    bar->setObjectName("TopBar");
    bar->setFixedHeight(52);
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

    // The report and translate forms are not built yet: their buttons only click.
    auto* fix = NewButton(bar, "FixButton");
    scene.Localised(fix, WindowTexts::ReportError);
    Clicked(fix, [] {});
    row->addWidget(fix);
    window.mFixButton = fix;

    auto* translate = NewButton(bar, "TranslateButton");
    scene.Localised(translate, WindowTexts::Translate);
    Clicked(translate, [] {});
    row->addWidget(translate);
    window.mTranslateButton = translate;

    auto* help = NewGlyphButton(bar, "HelpButton", QStringLiteral("?"));
    Clicked(help, [&window] { window.OnHelp(); });
    row->addWidget(help);
    window.mHelp = help;

    auto* close = NewGlyphButton(bar, "CloseButton", QStringLiteral("✕"));
    Clicked(close, [&window] { window.OnClose(); });
    row->addWidget(close);
    window.mClose = close;
    return bar;
}

QWidget* BuildTotalsPanel(SceneBuilder& scene, QWidget* parent, Korvana& korvana) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("TotalsPanel");
    panel->setFixedWidth(330);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* hint = NewLabel(panel, "TotalsHint", true);
    hint->setAlignment(Qt::AlignCenter);
    scene.Localised(hint, WindowTexts::TotalsHint);
    column->addWidget(hint);
    korvana.mItemPropertiesHint = hint;
    const ScrollList list =
        NewScrollList(panel, "TotalsScroll", "TotalsRows", QMargins(10, 10, 10, 10), 2);
    column->addWidget(list.mScroll);

    korvana.mItemPropertiesRoot = list.mRows;
    korvana.mItemPropertiesPrefab = [](QWidget* root) {
        auto* row = new QWidget(root);
        row->setObjectName("TotalsRow");
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 3, 6, 3);
        // Long names (Russian, German) take a second line rather than being cut.
        auto* label = NewLabel(row, "TotalsName", true);
        auto* value = NewNumberLabel(row, "TotalsValue");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label, 1);
        layout->addWidget(value);
        InsertBeforeStretch(root, row);
        return std::make_unique<ItemPropertyValuePrefab>(label, value);
    };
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
    layout->addWidget(BuildLeftPanel(scene, frame, window, korvana, parts));

    auto* main = new QWidget(frame);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(16, 10, 16, 16);
    column->setSpacing(10);
    column->addWidget(BuildTopBar(scene, main, window, std::move(openFilter), parts));

    auto* content = new QWidget(main);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    parts.mPageArea = new QWidget(content);
    parts.mPageArea->setObjectName("PageArea");
    auto* pages = new QGridLayout(parts.mPageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    row->addWidget(parts.mPageArea, 1);
    parts.mTotalsPanel = BuildTotalsPanel(scene, content, korvana);
    row->addWidget(parts.mTotalsPanel);
    column->addWidget(content, 1);
    layout->addWidget(main, 1);
    parts.mFrame = frame;
    window.mObject = frame;
    return parts;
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
    text->setFixedWidth(700);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    overlay->hide();
    return std::make_unique<GuiLoadingPanel>(overlay, text, spinner);
}
