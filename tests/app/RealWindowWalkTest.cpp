// A player's walk in a real window: the app on an X server of its own (Xvfb, 1280 x 720), driven
// by real input events (xdotool moves the pointer, clicks and types; Qt receives them as from a
// person). Three flows: an offer written, left for a planner and another page of the left panel
// (which asks first) and found again;
// a detail page's step undone and redone with the keys and the top bar's button; and both the
// offer and the build there again after a restart on the same settings file. Every page's toggle
// and the language list stand whole in the window. Without Xvfb or xdotool the walk says it is
// skipped.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "engine/NumberField.h"
#include "engine/ScaledView.h"
#include "engine/Widgets.h"
#include "exchange/GuiMarketPanel.h"
#include "exchange/GuiPageMarket.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/ScreenMetrics.h"
#include "localisation/LocalizeManager.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

/// Why the walk cannot run here; empty when the X server is up.
QString& Unavailable() {
    static QString why;
    return why;
}

/// The X server of the walk, started before the application and stopped after it.
class XServer {
public:
    /// Starts Xvfb on the first free display from :91; false (with Unavailable() saying why)
    /// when it is not installed or does not come up.
    bool Start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            Unavailable() = QStringLiteral("Xvfb or xdotool is not installed");
            return false;
        }
        for (int display = 91; display < 110; ++display) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))) {
                continue;
            }
            mServer.start(xvfb, {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1280x720x24"),
                                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
            QElapsedTimer waited;
            waited.start();
            while (mServer.state() != QProcess::NotRunning && !QFileInfo::exists(socket) &&
                   waited.elapsed() < 5000) {
                mServer.waitForFinished(20);
            }
            if (mServer.state() != QProcess::NotRunning && QFileInfo::exists(socket)) {
                qputenv("DISPLAY", QStringLiteral(":%1").arg(display).toLatin1());
                return true;
            }
            mServer.kill();
            mServer.waitForFinished();
        }
        Unavailable() = QStringLiteral("Xvfb did not start");
        return false;
    }
    ~XServer() {
        if (mServer.state() != QProcess::NotRunning) {
            mServer.terminate();
            mServer.waitForFinished(3000);
        }
    }

private:
    QProcess mServer;
};

/// The app booted with its window shown on the X server, offline.
struct ShownApp {
    explicit ShownApp(const HeadlessAppOptions& options = {})
        : mApp(std::make_unique<HeadlessApp>(options)),
          mView(std::make_unique<engine::ScaledView>(mApp->GetScene().Root())) {
        Korvana::Instance->StayOffline();
        Korvana::Instance->ProcessInput(true, 0);
        mView->resize(ScreenMetrics::kDesignSize);
        mView->move(0, 0);
        mView->show();
        mView->activateWindow();
    }
    ~ShownApp() {
        mView.reset();
        mApp.reset();
    }
    std::unique_ptr<HeadlessApp> mApp;
    std::unique_ptr<engine::ScaledView> mView;
};

class RealWindowWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Unavailable().isEmpty()) {
            GTEST_SKIP() << "real-window walk skipped: " << Unavailable().toStdString();
        }
        Show();
    }

    void Show(const HeadlessAppOptions& options = {}) {
        mShown.reset();
        mShown = std::make_unique<ShownApp>(options);
        ASSERT_TRUE(WaitFor([this] {
            QWindow* window = mShown->mView->windowHandle();
            return window && window->isExposed();
        })) << "the window never showed";
    }
    void Restart() {
        const HeadlessAppOptions options = mShown->mApp->CloseForRestart();
        Show(options);
    }
    GuiPage* Current() const { return mShown->mApp->Window().mCurPage; }

    /// Steps frames and Qt's events until `done` holds, for at most five seconds.
    template <class Done> bool WaitFor(Done done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 5000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            mShown->mApp->Frame();
        }
        return true;
    }
    static void Xdotool(const QStringList& arguments) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
    }
    /// A real click at the middle of `widget` as the window shows it, once the click has come.
    void Click(QWidget* widget) {
        ASSERT_TRUE(widget && widget->isVisible()) << "nothing to click";
        ClickAt(InScene(widget, widget->rect().center()));
    }
    /// Where `point` of `widget` stands in the scene the window draws, also for a popup the
    /// scene embeds.
    QPointF InScene(QWidget* widget, QPoint point) const {
        if (QGraphicsProxyWidget* proxy = widget->window()->graphicsProxyWidget();
            proxy && widget->window() != mShown->mApp->GetScene().Root()) {
            return proxy->mapToScene(QPointF(widget->mapTo(widget->window(), point)));
        }
        return QPointF(widget->mapTo(mShown->mApp->GetScene().Root(), point));
    }
    /// A real click at `inScene` as the window shows it.
    void ClickAt(QPointF inScene) {
        engine::ScaledView& view = *mShown->mView;
        const QPoint onScreen = view.viewport()->mapToGlobal(view.mapFromScene(inScene));
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                 QString::number(onScreen.x()), QString::number(onScreen.y())});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        // The press and release arrive as events; a frame after them lets the pages act.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        mShown->mApp->Frame();
    }
    /// Clicks into `field`, selects what it holds and types `text` over it, once it shows it.
    void TypeInto(QWidget* field, const QString& text) {
        Click(field);
        ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); })) << "the click never came";
        Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
        // A number field shows the digits grouped; its number is what was typed.
        const auto shown = [field] {
            if (const auto* lines = qobject_cast<const QPlainTextEdit*>(field)) {
                return lines->toPlainText();
            }
            const auto* line = qobject_cast<const QLineEdit*>(field);
            return line ? engine::NumberText(line) : engine::WidgetText(field);
        };
        ASSERT_TRUE(WaitFor([&] { return shown() == text; })) << "typed: " << text.toStdString();
    }
    void Keys(const QString& keys) { Xdotool({QStringLiteral("key"), keys}); }
    /// The left panel's (or, beside the filter panel, the rail's) toggle of `page`.
    QWidget* ToggleOf(GuiPage* page) const {
        for (GuiPageButtonHelper* button : mShown->mApp->Window().mPageButtons) {
            if (button->mPage->IfBuilt() == page && button->mToggle &&
                button->mToggle->isVisible()) {
                return button->mToggle;
            }
        }
        return nullptr;
    }
    /// Exchange, My offers, New offer.
    void OpenNewOffer() {
        Click(ToggleOf(GuiPageMarketBuyer::Need()));
        ASSERT_TRUE(WaitFor([] { return GuiPageMarketBuyer::Need()->mIsSelected; }));
        Click(GuiPageMarketBuyer::Need()->mPanel->mSellerToggle);
        QWidget* add = mShown->mApp->GetScene().Root()->findChild<QWidget*>("AddOfferTile");
        ASSERT_TRUE(WaitFor([add] { return add->isVisible(); }));
        Click(add);
        ASSERT_TRUE(WaitFor([this] { return Current() == GuiPageMarketAdd::Need(); }));
    }
    static void ExpectTheDraft() {
        const GuiPageMarketAdd& editor = *GuiPageMarketAdd::Need();
        EXPECT_EQ(engine::NumberText(editor.mMight), QStringLiteral("125000"));
        EXPECT_EQ(engine::NumberText(editor.mPrice), QStringLiteral("40"));
        EXPECT_EQ(editor.mInfo->toPlainText(), QStringLiteral("Draft castle"));
        EXPECT_FALSE(editor.mDraftNote->isHidden());
    }

    /// With KORVANA_WALK_SHOTS set, the screen as the player sees it (popups included) is saved
    /// there as `name`.png, to be looked at.
    void SaveScreen(const QString& name) const {
        const QString directory = qEnvironmentVariable("KORVANA_WALK_SHOTS");
        if (!directory.isEmpty()) {
            mShown->mView->viewport()->repaint();
            QCoreApplication::processEvents();
            QDir().mkpath(directory);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(directory).filePath(name + QStringLiteral(".png")));
        }
    }
    /// The scrolled list `widget` stands in, if any.
    static QScrollArea* ListOf(QWidget* widget) {
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* list = qobject_cast<QScrollArea*>(parent)) {
                return list;
            }
        }
        return nullptr;
    }
    /// Whether `widget` stands whole inside the window's scene, cut by no list it is in.
    bool IsWholeInScene(QWidget* widget) const {
        if (widget->visibleRegion().boundingRect() != widget->rect()) {
            return false;
        }
        const QRectF shown(InScene(widget, QPoint(0, 0)),
                           InScene(widget, QPoint(widget->width() - 1, widget->height() - 1)));
        return QRectF(QPointF(0, 0), QSizeF(ScreenMetrics::kDesignSize)).contains(shown);
    }

    std::unique_ptr<ShownApp> mShown;
};

TEST_F(RealWindowWalkTest, TheOfferTheUndoAndARestart) {
    // The offer: written, left for a planner and the left panel, found again.
    OpenNewOffer();
    GuiPageMarketAdd& editor = *GuiPageMarketAdd::Need();
    TypeInto(editor.mMight, QStringLiteral("125000"));
    EXPECT_EQ(editor.mMight->text(), QStringLiteral("125,000")) << "grouped as it was typed";
    TypeInto(editor.mPrice, QStringLiteral("40"));
    TypeInto(editor.mInfo, QStringLiteral("Draft castle"));
    Click(editor.Object()->findChildren<QWidget*>("OfferContent")[3]);
    ASSERT_TRUE(WaitFor([this] { return Current() == GuiPageHeroes::Instance; }));
    Click(ToggleOf(GuiPageWardrobe::Instance));
    ASSERT_TRUE(WaitFor([] { return !GuiPageHeroes::Instance->mIsForMarket; }));
    OpenNewOffer();
    ExpectTheDraft();

    // Leaving the editor through the left panel asks first, the offer not being published.
    Click(ToggleOf(GuiPageWardrobe::Instance));
    ASSERT_TRUE(WaitFor([this] { return Current() == GuiPageOkCancel::Need(); }));
    Click(GuiPageOkCancel::Need()->mOkButton);

    // The undo: a detail page's step, back with Ctrl+Z, forward with Ctrl+Shift+Z, back with the
    // top bar's button.
    ASSERT_TRUE(WaitFor([this] { return Current() == GuiPageWardrobe::Instance; }));
    const QString before = GuiPageWardrobe::Instance->mCodeString;
    Click(GuiPageWardrobe::Instance->mSlotViews[0].mSlot);
    ASSERT_TRUE(WaitFor([this] { return Current() == GuiPageItemInfo::Need(); }));
    Click(GuiPageItemInfo::Need()->mButtonNext);
    ASSERT_TRUE(WaitFor([&] { return GuiPageWardrobe::Instance->mCodeString != before; }));
    const QString after = GuiPageWardrobe::Instance->mCodeString;
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(WaitFor([&] { return GuiPageWardrobe::Instance->mCodeString == before; }));
    Keys(QStringLiteral("ctrl+shift+z"));
    EXPECT_TRUE(WaitFor([&] { return GuiPageWardrobe::Instance->mCodeString == after; }));
    Click(Korvana::Instance->mUndoButton);
    EXPECT_TRUE(WaitFor([&] { return GuiPageWardrobe::Instance->mCodeString == before; }));
    Click(Korvana::Instance->mRedoButton);
    ASSERT_TRUE(WaitFor([&] { return GuiPageWardrobe::Instance->mCodeString == after; }));

    // The restart: the build and the offer are there again.
    Restart();
    EXPECT_EQ(GuiPageWardrobe::Instance->mCodeString, after);
    OpenNewOffer();
    ExpectTheDraft();
}

TEST_F(RealWindowWalkTest, EveryPageAndTheLanguageListAreInReachAtTheWindowsFoot) {
    // On the home page the rail stands in for the left panel; the exchange shows the panel, and
    // a planner's panel holds its save and load buttons too: a toggle the list cuts off shows a
    // bar and comes whole into view scrolled to.
    for (GuiPage* page : {static_cast<GuiPage*>(GuiPageWardrobe::Instance),
                          static_cast<GuiPage*>(GuiPageMarketBuyer::Need()),
                          static_cast<GuiPage*>(GuiPageHeroes::Instance)}) {
        Click(ToggleOf(page));
        ASSERT_TRUE(WaitFor([this, page] { return Current() == page; }));
        SaveScreen(QStringLiteral("page_toggles_%1").arg(static_cast<int>(page->mType)));
        for (GuiPageButtonHelper* button : mShown->mApp->Window().mPageButtons) {
            QAbstractButton* toggle = button->mToggle;
            if (!toggle || !toggle->isVisible() || IsWholeInScene(toggle)) {
                continue;
            }
            QScrollArea* list = ListOf(toggle);
            ASSERT_TRUE(list && list->verticalScrollBar()->isVisible())
                << engine::WidgetText(toggle).toStdString() << " is cut off with no bar";
            list->ensureWidgetVisible(toggle);
            EXPECT_TRUE(IsWholeInScene(toggle));
        }
    }
    Click(ToggleOf(GuiPageMarketBuyer::Need()));
    ASSERT_TRUE(WaitFor([] { return GuiPageMarketBuyer::Need()->mIsSelected; }));

    // The list opens whole, upwards, and its last language takes a real click.
    QAbstractButton* language = Korvana::Instance->mLanguageButton;
    Click(language);
    // The scene embeds the list: it is no popup window of its own.
    auto* menu = language->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); })) << "the list never opened";
    SaveScreen(QStringLiteral("language_list"));
    EXPECT_TRUE(IsWholeInScene(menu));
    const QList<QAction*> languages = menu->actions();
    ASSERT_EQ(languages.size(), LocalizeManager::kLanguageCount);
    ClickAt(InScene(menu, menu->actionGeometry(languages.back()).center()));
    EXPECT_TRUE(WaitFor(
        [] { return LocalizeManager::CheckCurrentLang(LocalizeManager::kLanguageCount - 1); }));
}

} // namespace

int main(int argc, char** argv) {
    XServer server;
    if (server.Start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        // The walk is skipped; the application still needs a platform to start on.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
