#include "app/Scene.h"

#include "app/SceneWidgets.h"
#include "app/WardrobeLayout.h"
#include "app/WindowTexts.h"
#include "engine/FrameLoop.h"
#include "engine/ScaledView.h"
#include "engine/net/NetworkClient.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageHelp.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizedText.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "shell/Korvana.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString StyleSheet() {
    QFile file(QStringLiteral(":/style/korvana.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

void Scene::RegisterPage(std::unique_ptr<GuiPage> page) {
    mRegistry.AddPage(page.get());
    mPages.push_back(std::move(page));
}

QWidget* Scene::Localised(QWidget* widget, int textId) {
    mTexts.push_back(std::make_unique<LocalizedText>(widget, textId));
    return widget;
}

namespace {
// The network layer delivers lobby events from the frame loop's network step.
void InstallNetworkStep() {
    static bool installed = false;
    if (!installed) {
        engine::FrameLoop::Instance().AddNetworkStep([] { engine::NetworkClient::PollAll(); });
        installed = true;
    }
}
} // namespace

Scene::Scene() : mKorvana(std::make_unique<Korvana>()), mRoot(std::make_unique<QWidget>()) {
    InstallNetworkStep();
    mRoot->setObjectName("Root");
    mRoot->setStyleSheet(StyleSheet());
    mRoot->resize(engine::ScaledView::kDesignSize);
    mRoot->setFixedSize(engine::ScaledView::kDesignSize);

    auto* background = new QWidget(mRoot.get());
    background->setObjectName("Background");
    background->setGeometry(mRoot->rect());
    background->hide();
    mKorvana->mBackground = background;

    mKorvana->mRegistry = &mRegistry;
    mWindow = std::make_unique<GuiWindow>();
    mKorvana->mGuiWindow = mWindow.get();
    mWindow->mObject = BuildFrame(mRoot.get());
    BuildLoadingPanel(mRoot.get());

    mKorvana->Awake();
}

Scene::~Scene() {
    // Behaviours first, while the widgets they point at still exist.
    mPageButtons.clear();
    mTexts.clear();
    mKept.clear();
    mPages.clear();
    mLoadingPanel.reset();
    mFilterPanel.reset();
    mKorvana.reset();
}

QWidget* Scene::BuildFrame(QWidget* root) {
    auto* frame = new QWidget(root);
    frame->setObjectName("Frame");
    frame->setGeometry(root->rect());
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildLeftPanel(frame));

    auto* main = new QWidget(frame);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(16, 10, 16, 16);
    column->setSpacing(10);
    column->addWidget(BuildTopBar(main));

    auto* content = new QWidget(main);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* pageArea = new QWidget(content);
    pageArea->setObjectName("PageArea");
    // Every page sits in the same cell; only the shown one takes the space.
    auto* pages = new QGridLayout(pageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pageArea, 1);
    row->addWidget(BuildTotalsPanel(content));
    column->addWidget(content, 1);
    layout->addWidget(main, 1);

    BuildPages(pageArea);
    BuildFilterPanel(frame);
    mWindow->mHomePage = mRegistry.Home();
    mWindow->mFilterPanel = mFilterPanel.get();
    return frame;
}

QWidget* Scene::BuildLeftPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("LeftPanel");
    panel->setFixedWidth(200);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 16, 12, 12);
    column->setSpacing(8);

    auto* brand = NewLabel(panel, "Brand");
    brand->setText(QStringLiteral("Korvana"));
    column->addWidget(brand);

    mPageButtonBox = new QWidget(panel);
    auto* buttons = new QVBoxLayout(mPageButtonBox);
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(6);
    mPageButtonGroup = new QButtonGroup(mPageButtonBox);
    mPageButtonGroup->setExclusive(true);
    column->addWidget(mPageButtonBox);
    column->addStretch(1);

    auto* saveLoad = new QWidget(panel);
    saveLoad->setObjectName("SaveLoadPanel");
    auto* saveLoadRow = new QHBoxLayout(saveLoad);
    saveLoadRow->setContentsMargins(0, 0, 0, 0);
    saveLoadRow->setSpacing(6);
    saveLoadRow->addWidget(Localised(NewButton(saveLoad, "SaveButton"), WindowTexts::Save));
    saveLoadRow->addWidget(Localised(NewButton(saveLoad, "LoadButton"), WindowTexts::Load));
    column->addWidget(saveLoad);
    mKorvana->mSaveLoadPanel = saveLoad;
    mWindow->mSaveLoadPanel = saveLoad;

    auto* sound = new QCheckBox(panel);
    sound->setObjectName("SoundToggle");
    sound->setFocusPolicy(Qt::NoFocus);
    Localised(sound, WindowTexts::Sound);
    QObject::connect(sound, &QCheckBox::toggled, sound,
                     [this](bool) { mKorvana->OnSoundSwitch(); });
    column->addWidget(sound);
    mKorvana->mSoundToggle = sound;

    auto* language = new QComboBox(panel);
    language->setObjectName("LanguageDropDown");
    language->setFocusPolicy(Qt::NoFocus);
    QObject::connect(language, &QComboBox::currentIndexChanged, language,
                     [this](int index) { mKorvana->OnLanguageChanged(index); });
    column->addWidget(language);
    mKorvana->mLanguageDropDown = language;

    auto* version = NewLabel(panel, "Version");
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);
    mKorvana->mVersion = version;

    mWindow->mLeftPanel = panel;
    return panel;
}

QWidget* Scene::BuildTopBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName("TopBar");
    bar->setFixedHeight(52);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* openFilter = NewButton(bar, "FilterOpenButton");
    Localised(openFilter, WindowTexts::Filter);
    QObject::connect(openFilter, &QPushButton::clicked, openFilter, [this] {
        mKorvana->OnButtonClick();
        mFilterPanel->Show(true);
    });
    openFilter->hide();
    row->addWidget(openFilter);
    mFilterOpenButton = openFilter;

    auto* title = new QWidget(bar);
    title->setObjectName("TitleBar");
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(14, 0, 14, 0);
    auto* titleText = NewLabel(title, "TitleText");
    titleRow->addWidget(titleText);
    row->addWidget(title, 1);
    row->addStretch(0);
    mWindow->mTitle = title;
    mWindow->mTitleText = titleText;

    auto* fix = NewButton(bar, "FixButton");
    Localised(fix, WindowTexts::ReportError);
    QObject::connect(fix, &QPushButton::clicked, fix, [this] { mKorvana->OnButtonClick(); });
    row->addWidget(fix);
    mWindow->mFixButton = fix;

    auto* translate = NewButton(bar, "TranslateButton");
    Localised(translate, WindowTexts::Translate);
    QObject::connect(translate, &QPushButton::clicked, translate,
                     [this] { mKorvana->OnButtonClick(); });
    row->addWidget(translate);
    mWindow->mTranslateButton = translate;

    auto* help = NewButton(bar, "HelpButton");
    help->setText(QStringLiteral("?"));
    help->setFixedSize(48, 48);
    QObject::connect(help, &QPushButton::clicked, help, [this] {
        mKorvana->OnButtonClick();
        mWindow->OnHelp();
    });
    row->addWidget(help);
    mWindow->mHelp = help;

    auto* close = NewButton(bar, "CloseButton");
    close->setText(QStringLiteral("✕"));
    close->setFixedSize(48, 48);
    QObject::connect(close, &QPushButton::clicked, close, [this] {
        mKorvana->OnButtonClick();
        mWindow->OnClose();
    });
    row->addWidget(close);
    mWindow->mClose = close;
    return bar;
}

QWidget* Scene::BuildTotalsPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("TotalsPanel");
    panel->setFixedWidth(330);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("TotalsScroll");
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget(scroll);
    rows->setObjectName("TotalsRows");
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(10, 10, 10, 10);
    rowsLayout->setSpacing(2);
    rowsLayout->addStretch(1);
    scroll->setWidget(rows);
    column->addWidget(scroll);

    mKorvana->mItemPropertiesRoot = rows;
    mKorvana->mItemPropertiesPrefab = [](QWidget* root) {
        auto* row = new QWidget(root);
        row->setObjectName("TotalsRow");
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 3, 6, 3);
        // Long names (Russian, German) take a second line rather than being cut.
        auto* label = NewLabel(row, "TotalsName", true);
        auto* value = NewLabel(row, "TotalsValue");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label, 1);
        layout->addWidget(value);
        // Rows go before the closing stretch so they stand at the top.
        auto* box = static_cast<QBoxLayout*>(root->layout());
        box->insertWidget(box->count() - 1, row);
        return std::make_unique<ItemPropertyValuePrefab>(label, value);
    };
    mTotalsPanel = panel;
    return panel;
}

void Scene::AddPageButton(int textId, GuiPage* page) {
    auto* toggle = new QToolButton(mPageButtonBox);
    toggle->setObjectName("PageToggle");
    toggle->setCheckable(true);
    toggle->setFocusPolicy(Qt::NoFocus);
    toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Localised(toggle, textId);
    mPageButtonGroup->addButton(toggle);
    mPageButtonBox->layout()->addWidget(toggle);
    GuiWindow* window = mWindow.get();
    mPageButtons.push_back(
        std::make_unique<GuiPageButtonHelper>(toggle, page, [window](GuiPageButtonHelper* helper) {
            window->OnSelectPageFromGui(helper);
        }));
    mWindow->mPageButtons.push_back(mPageButtons.back().get());
}

QWidget* Scene::NewPage(const char* objectName) {
    auto* page = new QWidget(mPageArea);
    page->setObjectName(objectName);
    static_cast<QGridLayout*>(mPageArea->layout())->addWidget(page, 0, 0);
    return page;
}

void Scene::BuildPages(QWidget* pageArea) {
    mPageArea = pageArea;

    BuildWardrobePages(*this);

    // The confirmation dialog.
    auto* dialogObject = NewPage("DialogPage");
    auto* dialogCenter = new QVBoxLayout(dialogObject);
    dialogCenter->addStretch(1);
    auto* card = new QWidget(dialogObject);
    card->setObjectName("DialogCard");
    card->setFixedWidth(560);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(28, 22, 28, 22);
    cardColumn->setSpacing(18);
    auto* message = NewLabel(card, "DialogMessage", true);
    message->setAlignment(Qt::AlignCenter);
    message->setMinimumHeight(64);
    cardColumn->addWidget(message);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(14);
    auto* ok = NewButton(card, "DialogOk");
    auto* cancel = NewButton(card, "DialogCancel");
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch(1);
    cardColumn->addLayout(buttonRow);
    dialogCenter->addWidget(card, 0, Qt::AlignHCenter);
    dialogCenter->addStretch(1);
    auto* dialog = AddPage(std::make_unique<GuiPageOkCancel>(dialogObject, EnumPage::None));
    dialog->mMessage = message;
    dialog->mOkButton = ok;
    dialog->mOkText = ok;
    dialog->mCancelButton = cancel;
    dialog->mCancelText = cancel;
    QObject::connect(ok, &QPushButton::clicked, ok, [this, dialog] {
        mKorvana->OnButtonClick();
        dialog->Ok();
    });
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this, dialog] {
        mKorvana->OnButtonClick();
        dialog->Cancel();
    });
}

void Scene::BuildLoadingPanel(QWidget* root) {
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
    mLoadingPanel = std::make_unique<GuiLoadingPanel>(overlay, text, spinner);
    mKorvana->mLoadingPanel = mLoadingPanel.get();
    mWindow->mLoadingPanel = mLoadingPanel.get();
}

QWidget* Scene::BuildFilterSwitches(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName("FilterSwitches");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    GuiFilterPanel* panel = mFilterPanel.get();
    auto add = [&](int textId, bool on, void (GuiFilterPanel::*handler)(QAbstractButton*)) {
        auto* toggle = new QCheckBox(box);
        toggle->setObjectName("FilterSwitch");
        toggle->setFocusPolicy(Qt::NoFocus);
        toggle->setChecked(on);
        Localised(toggle, textId);
        QObject::connect(toggle, &QCheckBox::toggled, toggle, [this, panel, toggle, handler](bool) {
            mKorvana->OnButtonClick();
            (panel->*handler)(toggle);
        });
        column->addWidget(toggle);
    };
    add(WindowTexts::CommonTotals, GuiFilterPanel::sCommonParams, &GuiFilterPanel::OnCommonParams);
    add(WindowTexts::SearchJewels, GuiFilterPanel::sSearchJewels, &GuiFilterPanel::OnSearchJewels);
    add(WindowTexts::ShowDonate, !GuiFilterPanel::sHideDonateItems,
        &GuiFilterPanel::OnHideDonateItems);
    add(WindowTexts::ArmyBonuses, GuiFilterPanel::sArmyProperties,
        &GuiFilterPanel::OnArmyProperties);
    add(WindowTexts::OnlyWithAllBonuses, GuiFilterPanel::sHideItemsWithoutAllProperties,
        &GuiFilterPanel::OnHideItemsWithoutAllProperties);
    return box;
}

void Scene::BuildFilterPanel(QWidget* frame) {
    mFilterPanel = std::make_unique<GuiFilterPanel>();
    GuiFilterPanel* panel = mFilterPanel.get();
    mKorvana->mFilterPanel = panel;

    constexpr int kWidth = 520;
    auto* object = new QWidget(frame);
    object->setObjectName("FilterPanel");
    object->setAttribute(Qt::WA_StyledBackground);
    object->setGeometry(-kWidth, 0, kWidth, frame->height());
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->addWidget(Localised(NewLabel(object, "FilterTitle"), WindowTexts::Filter), 1);
    auto* weight = NewLabel(object, "FilterWeight");
    weight->hide();
    header->addWidget(weight);
    auto* close = NewButton(object, "FilterCloseButton");
    close->setText(QStringLiteral("◂"));
    close->setFixedSize(44, 44);
    QObject::connect(close, &QPushButton::clicked, close, [this, panel] {
        mKorvana->OnButtonClick();
        panel->Hide(true);
    });
    header->addWidget(close);
    column->addLayout(header);

    auto list = [&](QWidget* parent, int captionId, const char* name) {
        auto* box = new QWidget(parent);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(4);
        boxColumn->addWidget(Localised(NewLabel(box, "FilterCaption"), captionId));
        auto* scroll = new QScrollArea(box);
        scroll->setObjectName("FilterScroll");
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* rows = new QWidget(scroll);
        rows->setObjectName(name);
        auto* rowsLayout = new QVBoxLayout(rows);
        rowsLayout->setContentsMargins(0, 0, 4, 0);
        rowsLayout->setSpacing(3);
        rowsLayout->addStretch(1);
        scroll->setWidget(rows);
        boxColumn->addWidget(scroll, 1);
        return std::pair{box, rows};
    };
    auto* lists = new QHBoxLayout();
    lists->setSpacing(10);
    auto [allBox, allRows] = list(object, WindowTexts::AllBonuses, "AllProperties");
    auto [filterBox, filterRows] = list(object, WindowTexts::ChosenBonuses, "FilterProperties");
    lists->addWidget(allBox, 1);
    lists->addWidget(filterBox, 1);
    column->addLayout(lists, 1);
    column->addWidget(BuildFilterSwitches(object));

    // New entries go before the closing stretch of their list.
    auto insertRow = [](QWidget* root, QWidget* row) {
        auto* box = static_cast<QBoxLayout*>(root->layout());
        box->insertWidget(box->count() - 1, row);
    };
    panel->mLabelTemplate = [this, panel, insertRow](QWidget* root) {
        auto* button = NewButton(root, "FilterLabel");
        insertRow(root, button);
        auto label = std::make_unique<ItemPropertyPrefab>(button, button);
        ItemPropertyPrefab* raw = label.get();
        QObject::connect(button, &QPushButton::clicked, button, [this, panel, raw] {
            mKorvana->OnButtonClick();
            panel->AddFilterProperty(raw);
        });
        return label;
    };
    panel->mEntryTemplate = [panel, insertRow](QWidget* root) {
        auto* row = new QWidget(root);
        row->setObjectName("FilterEntry");
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(8, 4, 8, 6);
        rowColumn->setSpacing(2);
        auto* name = NewLabel(row, "FilterEntryName");
        auto* slider = new QSlider(Qt::Horizontal, row);
        slider->setRange(0, 10);
        slider->setFocusPolicy(Qt::NoFocus);
        rowColumn->addWidget(name);
        rowColumn->addWidget(slider);
        insertRow(root, row);
        auto entry = std::make_unique<FilterPropertyPrefab>(row, name, slider);
        FilterPropertyPrefab* raw = entry.get();
        QObject::connect(slider, &QSlider::valueChanged, slider,
                         [panel, raw](int) { panel->ChangeFilterPropertyImportance(raw); });
        return entry;
    };
    panel->mObject = object;
    panel->mAllPropertiesRoot = allRows;
    panel->mFilterPropertiesRoot = filterRows;
    panel->mFilterPropImportance = weight;
    panel->mOpenButton = mFilterOpenButton;
    panel->mCloseButton = close;
    panel->mFilterRightProperties = mTotalsPanel;
    panel->mHidePos = QPoint(-kWidth, 0);
    panel->mShowPos = QPoint(0, 0);
}
