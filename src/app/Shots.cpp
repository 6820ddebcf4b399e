#include "app/Shots.h"

#include "app/Scene.h"
#include "app/ShotList.h"
#include "app/Subsystems.h"
#include "engine/FrameLoop.h"
#include "engine/ScaledView.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "shell/Korvana.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>

namespace {
// Languages whose scripts the shots check: Latin, Cyrillic, Vietnamese, Arabic and Chinese.
constexpr int kReviewLanguages[] = {30, 39, 1, 41, 40};

/// The frame's own states, before the subsystems' rows: the start under the overlay, then the
/// home page as the lobby leaves it.
ShotList StartShots(Korvana& korvana) {
    return {{QStringLiteral("startup_overlay"), [] {}},
            {QStringLiteral("wardrobe"), [&korvana] { korvana.ProcessInput(true, 0); }}};
}

/// The dialogs, the overlay with an address line, and the home page and leave dialog in each
/// review language; after the subsystems' rows.
ShotList FrameShots(Scene& scene, Korvana& korvana, GuiWindow& window) {
    ShotList shots{
        {QStringLiteral("dialog_leave"),
         [&window, &korvana] {
             window.OnClose();
             korvana.OnClose();
         }},
        // A dialog that cannot be cancelled, as the lobby shows when no connection can be made.
        {QStringLiteral("dialog_no_connection"),
         [&window] {
             GuiPageOkCancel::Instance->Cancel();
             GuiPageOkCancel::Instance->Inform(window.mCurPage, 27, nullptr, 80);
         }},
        {QStringLiteral("overlay_info"),
         [&korvana] {
             GuiPageOkCancel::Instance->Ok();
             korvana.mLoadingPanel->Show(11);
             korvana.mLoadingPanel->AddInfo(QStringLiteral("127.0.0.1:5000"));
         }},
        // The two ways the language list opens: the left panel's drop-down (on a page without
        // the filter panel) and the rail's list beside the filter panel.
        {QStringLiteral("language_list"),
         [&korvana, &window] {
             korvana.ProcessInput(true, 0);
             window.OnHelp();
             korvana.mLanguageDropDown->showPopup();
         }},
        {QStringLiteral("language_list_rail"),
         [&window, &scene] {
             window.OnClose();
             scene.Frame().mRailLanguageButton->click();
         }},
    };
    bool first = true;
    for (int language : kReviewLanguages) {
        shots.push_back({QStringLiteral("wardrobe_%1").arg(language), [&korvana, language, first] {
                             if (first) {
                                 korvana.ProcessInput(true, 0);
                             } else {
                                 GuiPageOkCancel::Instance->Cancel();
                             }
                             korvana.OnLanguageChanged(LocalizeManager::IndexOfLanguage(language));
                         }});
        shots.push_back(
            {QStringLiteral("dialog_leave_%1").arg(language), [&korvana] { korvana.OnClose(); }});
        first = false;
    }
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

bool Save(Scene& scene, const QString& directory, const QString& name, QStringList& written) {
    engine::FrameLoop::Instance().Frame();
    QApplication::processEvents();
    // The scene is never shown, so a list that grew does not tell its scroll area (a shown one
    // is told by its layout); tell them all, so the picture is the one a player sees.
    for (QScrollArea* area : scene.Root()->findChildren<QScrollArea*>()) {
        QEvent request(QEvent::LayoutRequest);
        QApplication::sendEvent(area, &request);
    }
    const QString path = QDir(directory).filePath(name + ".png");
    if (!Picture(scene).save(path)) {
        return false;
    }
    written << path;
    return true;
}
} // namespace

QStringList Shots::RenderAll(Scene& scene, const QString& directory) {
    QDir().mkpath(directory);
    QStringList written;
    Korvana& korvana = scene.Controller();
    GuiWindow& window = *korvana.mGuiWindow;
    engine::FrameLoop::Instance().Frame();

    ShotList shots = StartShots(korvana);
    for (const Subsystem& subsystem : Subsystems()) {
        if (subsystem.mAddShots) {
            subsystem.mAddShots(shots);
        }
    }
    const ShotList frame = FrameShots(scene, korvana, window);
    shots.insert(shots.end(), frame.begin(), frame.end());

    const int english = LocalizeManager::IndexOfLanguage(LocalizeManager::sLanguage);
    bool ok = true;
    for (const Shot& shot : shots) {
        shot.mPrepare();
        ok = ok && Save(scene, directory, shot.mName, written);
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    GuiPageOkCancel::Instance->Cancel();
    korvana.OnLanguageChanged(english);

    // The window scales the scene to its own size, keeping the phone's proportions.
    {
        engine::ScaledView view(scene.Root());
        view.resize(960, 600);
        view.show();
        engine::FrameLoop::Instance().Frame();
        QApplication::processEvents();
        const QString path = QDir(directory).filePath("window_960x600.png");
        ok = ok && view.grab().save(path);
        written << path;
        // Popups of the scene open inside the scaled window, whole.
        scene.Frame().mRailLanguageButton->click();
        QApplication::processEvents();
        const QString listPath = QDir(directory).filePath("window_960x600_language_list.png");
        ok = ok && view.grab().save(listPath);
        written << listPath;
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    return ok ? written : QStringList();
}
