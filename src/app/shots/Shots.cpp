#include "app/shots/Shots.h"

#include "app/App.h"
#include "app/Scene.h"
#include "app/shots/ShotList.h"
#include "app/shots/ShotTable.h"
#include "app/shots/ShotsLobby.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/ScaledView.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSemaphore>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace {
/// Gives `widget` and its children not hidden, parents first, the resize events they keep while
/// hidden (a shown window hands them out at once; the layouts place their children then).
void AsShown(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(widget->size(), QSize());
        QApplication::sendEvent(widget, &resize);
    }
    for (QObject* child : widget->children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isHidden()) {
            AsShown(static_cast<QWidget*>(child));
        }
    }
}

/// Languages the shots are taken in besides English: the long words of German and Russian, and
/// the scripts of Vietnamese, Arabic and Chinese.
constexpr int kReviewLanguages[] = {15, 30, 39, 1, 41, 40};

/// The frame's own states, before the subsystems' rows: the start under the lobby's overlay (the
/// home page empty, as at a first start), then the home page as the lobby leaves it.
ShotList StartShots(Korvana& korvana, GuiWindow& window, GuiFilterPanel& filter) {
    return {{QStringLiteral("startup_overlay"),
             [&korvana, &window, &filter] {
                 window.SelectPageCommon();
                 filter.ClearFilter();
                 filter.ApplyFilter();
                 korvana.mLoadingPanel->Show(26);
             }},
            {QStringLiteral("wardrobe"), [&korvana] { korvana.ProcessInput(true, 0); }}};
}

/// The dialogs, the overlay, the left panel's drawer (on a phone's screen) and the two language
/// lists; after the subsystems' rows.
ShotList FrameShots(const Scene& scene, Korvana& korvana, GuiWindow& window) {
    ShotList shots{
        {QStringLiteral("dialog_leave"),
         [&window, &korvana] {
             window.OnClose();
             korvana.OnClose();
         }},
        // A dialog that cannot be cancelled, as the lobby shows when no connection can be made.
        {QStringLiteral("dialog_no_connection"),
         [&window] {
             GuiPageOkCancel::Need()->Cancel();
             GuiPageOkCancel::Need()->Inform(window.mCurPage, 27, nullptr, 80);
         }},
        {QStringLiteral("overlay_exiting"), [&korvana] {
             GuiPageOkCancel::Need()->Ok();
             korvana.mLoadingPanel->Show(11);
         }}};
    if (QToolButton* drawer = scene.Frame().mRailMenuButton) {
        shots.push_back({QStringLiteral("left_drawer"), [&korvana, drawer] {
                             korvana.mLoadingPanel->Hide();
                             drawer->click();
                         }});
    }
    const ShotList languageLists{
        // The two ways the language list opens: the left panel's button (on a page without
        // the filter panel; on a phone's screen in the drawer the rail opens) and the rail's
        // list beside the filter panel.
        {QStringLiteral("language_list"),
         [&korvana, &window, &scene] {
             korvana.ProcessInput(true, 0);
             window.OnHelp();
             if (QToolButton* drawer = scene.Frame().mRailMenuButton) {
                 drawer->click();
             }
             korvana.mLanguageButton->click();
         }},
        {QStringLiteral("language_list_rail"),
         [&window, &scene] {
             window.OnClose();
             scene.Frame().mRailLanguageButton->click();
         }},
    };
    shots.insert(shots.end(), languageLists.begin(), languageLists.end());
    return shots;
}

/// The scene as drawn, with the popups open over it (a list, a menu), which are windows of their
/// own.
QPixmap Picture(const Scene& scene) {
    QPixmap picture = scene.Root()->grab();
    QPainter painter(&picture);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup) {
            painter.drawPixmap(scene.Root()->mapFromGlobal(window->pos()), window->grab());
        }
    }
    return picture;
}

/// Writes the pictures on worker threads while the next state is brought: compressing a PNG takes
/// longer than drawing the state. A few pictures wait at the most, so memory stays bounded.
class PictureWriter {
public:
    void Write(QImage picture, QString path) {
        mRoom.acquire();
        mPool.start([this, picture = std::move(picture), path = std::move(path)] {
            if (!picture.save(path)) {
                mFailed = true;
            }
            mRoom.release();
        });
    }
    /// Waits for every picture; false when one could not be written.
    bool Finish() {
        mPool.waitForDone();
        return !mFailed;
    }

private:
    std::atomic<bool> mFailed = false;
    QSemaphore mRoom{2 * std::max(1, QThread::idealThreadCount())};
    // Last, so that it is gone, its work done, before what the work uses.
    QThreadPool mPool;
};

/// Why the state being brought could not be, as FailShot gave it.
QString& ShotFailure() {
    static QString failure;
    return failure;
}

/// The confirmation dialog while it is open: its message and the page it stands over.
std::optional<std::pair<QString, GuiPage*>> OpenDialog() {
    const GuiPageOkCancel* dialog = GuiPageOkCancel::Instance;
    if (!dialog || !dialog->IsActive() || !dialog->mMessage) {
        return std::nullopt;
    }
    return std::pair{dialog->mMessage->text(), dialog->mPrevPage};
}

void Save(const Scene& scene, PictureWriter& writer, const QString& directory, const QString& name,
          QStringList& written) {
    Shots::Settle(scene);
    const QString path = QDir(directory).filePath(name + ".png");
    writer.Write(Picture(scene).toImage(), path);
    written << path;
}

/// Takes every state's picture in each of `languages` into `directory`; false, having said why,
/// when a state could not be brought.
bool RenderSet(Scene& scene, const std::vector<int>& languages, const QString& directory,
               PictureWriter& writer, const ShotCheck& check, QStringList& written) {
    QDir().mkpath(directory);
    engine::FrameLoop::Instance().Frame();
    // The first frame started the lobby; its timeout would open the no-connection dialog over
    // whatever state is being shot.
    scene.Controller().StayOffline();
    const QString failed = Shots::Walk(scene, languages, [&](const Shot& shot) {
        const int language = LocalizeManager::sLanguage;
        const QString suffix =
            language == LocalizeManager::kEnglish ? QString() : QStringLiteral("_%1").arg(language);
        Save(scene, writer, directory, shot.mName + suffix, written);
        if (check) {
            check(scene, shot);
        }
    });
    if (!failed.isEmpty()) {
        QTextStream(stderr) << "korvana --shots: " << failed << '\n';
    }
    return failed.isEmpty();
}
} // namespace

void FailShot(const QString& why) {
    if (ShotFailure().isEmpty()) {
        ShotFailure() = why;
    }
}

ShotList Shots::States(Scene& scene) {
    Korvana& korvana = scene.Controller();
    GuiWindow& window = *korvana.mGuiWindow;
    ShotList shots = StartShots(korvana, window, *korvana.mFilterPanel);
    for (const AddShots add : ShotTable()) {
        add(shots);
    }
    const ShotList frame = FrameShots(scene, korvana, window);
    shots.insert(shots.end(), frame.begin(), frame.end());
    return shots;
}

void Shots::Settle(const Scene& scene) {
    engine::FrameLoop::Instance().Frame();
    QApplication::processEvents();
    // The scene is never shown: a widget made or resized is styled, placed and sized only when
    // drawn, so it is drawn once here, as a shown window is, and later resizes are handed out
    // each round. A list that grew does not tell its scroll area (a shown one is told by its
    // layout), so every area is told; a scroll bar it shows or hides comes by a queued call, and
    // the content fits the viewport left only once its area is told again: the next rounds, as
    // the next event loop turns on a shown window.
    scene.Root()->grab();
    for (int round = 0; round < 3; ++round) {
        AsShown(scene.Root());
        QApplication::processEvents();
        for (QScrollArea* area : scene.Root()->findChildren<QScrollArea*>()) {
            QEvent request(QEvent::LayoutRequest);
            QApplication::sendEvent(area, &request);
        }
        QApplication::processEvents();
    }
}

QString Shots::ClosePopups() {
    // Each popup is closed once: one that stays open would hold the walk here for good.
    QString failure;
    QWidget* closed = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == closed) {
            failure = QStringLiteral("the popup \"%1\" does not close").arg(popup->objectName());
            popup->hide();
            break;
        }
        popup->close();
        closed = popup;
    }
    // A notice belongs to the state it was taken in.
    if (GuiToast::Instance) {
        GuiToast::Instance->Hide();
    }
    return failure;
}

std::vector<int> Shots::ReviewLanguages() {
    std::vector<int> languages{LocalizeManager::kEnglish};
    languages.insert(languages.end(), std::begin(kReviewLanguages), std::end(kReviewLanguages));
    return languages;
}

QString Shots::Walk(Scene& scene, const std::vector<int>& languages, const ShotVisit& visit) {
    Korvana& korvana = scene.Controller();
    const ShotList shots = States(scene);
    const int found = LocalizeManager::IndexOfLanguage(LocalizeManager::sLanguage);
    for (int language : languages) {
        korvana.OnLanguageChanged(LocalizeManager::IndexOfLanguage(language));
        for (const Shot& shot : shots) {
            ShotsLobby& lobby = ShotsLobby::Instance();
            if (!shot.mOnline) {
                lobby.Offline(korvana);
            } else if (!lobby.Online(korvana)) {
                return shot.mName + QStringLiteral(": ") + lobby.Error();
            }
            // A state starts from the one before it, but a dialog of that state is the state's to
            // answer: one left standing would stand over this state's picture too.
            const auto inherited = OpenDialog();
            shot.mPrepare();
            if (inherited && OpenDialog() == inherited) {
                FailShot(QStringLiteral("the dialog \"%1\" of an earlier state is still open")
                             .arg(inherited->first));
            }
            if (const QString failure = std::exchange(ShotFailure(), {}); !failure.isEmpty()) {
                return shot.mName + QStringLiteral(": ") + failure;
            }
            if (shot.mOnline && !lobby.Error().isEmpty()) {
                return shot.mName + QStringLiteral(": ") + lobby.Error();
            }
            visit(shot);
            if (const QString failure = ClosePopups(); !failure.isEmpty()) {
                return shot.mName + QStringLiteral(": ") + failure;
            }
        }
    }
    korvana.OnLanguageChanged(found);
    return {};
}

std::vector<int> Shots::PhoneReviewLanguages() {
    return {LocalizeManager::kEnglish, 15, LocalizeManager::kArabic};
}

QStringList Shots::RenderAll(App& app, const QString& directory, const ShotCheck& check) {
    QStringList written;
    PictureWriter writer;
    Scene& scene = app.GetScene();
    if (!RenderSet(scene, ReviewLanguages(), directory, writer, check, written)) {
        writer.Finish();
        return {};
    }

    // The window scales the scene to its own size, keeping the phone's proportions.
    {
        engine::ScaledView view(scene.Root());
        view.resize(960, 600);
        view.show();
        engine::FrameLoop::Instance().Frame();
        QApplication::processEvents();
        const QString path = QDir(directory).filePath("window_960x600.png");
        writer.Write(view.grab().toImage(), path);
        written << path;
        // Popups of the scene open inside the scaled window, whole.
        scene.Frame().mRailLanguageButton->click();
        QApplication::processEvents();
        const QString listPath = QDir(directory).filePath("window_960x600_language_list.png");
        writer.Write(view.grab().toImage(), listPath);
        written << listPath;
        if (const QString failure = Shots::ClosePopups(); !failure.isEmpty()) {
            QTextStream(stderr) << "korvana --shots: the window's language list: " << failure
                                << '\n';
            writer.Finish();
            return {};
        }
    }

    app.RebuildScene(kPhoneSize);
    if (!RenderSet(app.GetScene(), PhoneReviewLanguages(), QDir(directory).filePath("phone"),
                   writer, check, written)) {
        writer.Finish();
        return {};
    }
    return writer.Finish() ? written : QStringList();
}
