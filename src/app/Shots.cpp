#include "app/Shots.h"

#include "app/Scene.h"
#include "engine/FrameLoop.h"
#include "engine/ScaledView.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "shell/Korvana.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace {
bool Save(Scene& scene, const QString& directory, const QString& name, QStringList& written) {
    engine::FrameLoop::Instance().Frame();
    QApplication::processEvents();
    const QString path = QDir(directory).filePath(name + ".png");
    if (!scene.Root()->grab().save(path)) {
        return false;
    }
    written << path;
    return true;
}

// Languages whose scripts the shots check: Latin, Cyrillic, Vietnamese, Arabic and Chinese.
constexpr int kReviewLanguages[] = {30, 39, 1, 41, 40};
} // namespace

QStringList Shots::RenderAll(Scene& scene, const QString& directory) {
    QDir().mkpath(directory);
    QStringList written;
    Korvana& korvana = scene.Controller();
    GuiWindow& window = *korvana.mGuiWindow;
    engine::FrameLoop::Instance().Frame();

    bool ok = Save(scene, directory, "startup_overlay", written);
    korvana.ProcessInput(true, 0);
    ok = ok && Save(scene, directory, "wardrobe", written);

    GuiFilterPanel& filter = *GuiFilterPanel::Instance;
    filter.Show(false);
    for (int property : {12, 27, 9}) {
        filter.AddFilterProperty(filter.mAllProperties[static_cast<std::size_t>(property)]);
    }
    ok = ok && Save(scene, directory, "wardrobe_filter", written);

    // The character dressed by that filter, with the panel open and closed, and its detail pages.
    GuiPageWardrobe& wardrobe = *GuiPageWardrobe::Instance;
    wardrobe.ApplyFilter();
    ok = ok && Save(scene, directory, "wardrobe_dressed_filter", written);
    filter.Hide(false);
    ok = ok && Save(scene, directory, "wardrobe_dressed", written);
    wardrobe.OnItemTypeSelected(wardrobe.mItemTypes[3]);
    ok = ok && Save(scene, directory, "item_info", written);
    GuiPageItemInfo& itemPage = *GuiPageItemInfo::Instance;
    itemPage.OnJewel(&itemPage.mJewelSlots[0]);
    ok = ok && Save(scene, directory, "jewel_info", written);
    window.OnClose();
    window.OnClose();
    wardrobe.OnItemTypeSelected(wardrobe.mItemTypes[4]);
    itemPage.OnPrev();
    ok = ok && Save(scene, directory, "item_info_empty", written);
    window.OnClose();
    wardrobe.ApplyFilter();

    window.OnHelp();
    ok = ok && Save(scene, directory, "wardrobe_help", written);
    window.OnClose();

    korvana.OnClose();
    ok = ok && Save(scene, directory, "dialog_leave", written);
    GuiPageOkCancel::Instance->Cancel();

    // A dialog that cannot be cancelled, as the lobby shows when no connection can be made.
    GuiPageOkCancel::Instance->Select(window.mCurPage, 27, true, nullptr, 80, false, false, nullptr,
                                      0, 9);
    ok = ok && Save(scene, directory, "dialog_no_connection", written);
    GuiPageOkCancel::Instance->Ok();

    korvana.mLoadingPanel->Show(11);
    korvana.mLoadingPanel->AddInfo(QStringLiteral("127.0.0.1:5000"));
    ok = ok && Save(scene, directory, "overlay_info", written);
    korvana.ProcessInput(true, 0);

    const int english = LocalizeManager::IndexOfLanguage(LocalizeManager::sLanguage);
    for (int language : kReviewLanguages) {
        korvana.OnLanguageChanged(LocalizeManager::IndexOfLanguage(language));
        ok = ok && Save(scene, directory, QStringLiteral("wardrobe_%1").arg(language), written);
        korvana.OnClose();
        ok = ok && Save(scene, directory, QStringLiteral("dialog_leave_%1").arg(language), written);
        GuiPageOkCancel::Instance->Cancel();
    }
    korvana.OnLanguageChanged(english);

    // The window scales the scene to its own size, keeping the phone's proportions.
    {
        engine::ScaledView view(scene.Root());
        view.resize(960, 600);
        view.show();
        QApplication::processEvents();
        const QString path = QDir(directory).filePath("window_960x600.png");
        ok = ok && view.grab().save(path);
        written << path;
    }
    return ok ? written : QStringList();
}
