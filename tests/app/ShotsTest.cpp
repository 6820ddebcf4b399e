#include "app/shots/Shots.h"

#include "app/App.h"
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "localisation/LocalizedText.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>

namespace {

/// Whether `picture` holds more than two colours: a frame that drew nothing is one flat colour.
bool HasDrawing(const QImage& picture) {
    QList<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!seen.contains(picture.pixel(x, y))) {
                seen.append(picture.pixel(x, y));
                if (seen.size() > 2) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// Whether `widget` stands in a scrolling list wider than the list's area, where it is cut at the
/// area's edge (the lists scroll up and down only, but for those that scroll sideways, such as
/// the exchange's row of offers).
std::optional<QString> WhyOutsideItsList(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            const QWidget* viewport = area->viewport();
            if (!viewport->isAncestorOf(widget) ||
                area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                return std::nullopt; // the area's own scroll bars, or a list that scrolls across
            }
            const int left = widget->mapTo(viewport, QPoint(0, 0)).x();
            if (left < 0 || left + widget->width() > viewport->width()) {
                return QStringLiteral("stands at %1..%2 of a list %3 wide")
                    .arg(left)
                    .arg(left + widget->width())
                    .arg(viewport->width());
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Why `widget`'s text does not show whole in it, or nothing when it does: a label's lines (a
/// wrapping label's words and its wrapped height) and a button's text with its icon and padding
/// must fit the widget's size.
std::optional<QString> WhyCut(const QWidget* widget) {
    const QString text = engine::WidgetText(widget);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QSize has = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int width = label->contentsRect().width();
        for (const QString& paragraph : text.split(u'\n')) {
            // The label's own line breaking: at spaces, and between any two Chinese characters.
            QTextLayout layout(paragraph, label->font());
            QTextOption option;
            option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            qreal widest = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                widest = std::max(widest, line.naturalTextWidth());
            }
            layout.endLayout();
            if (widest > width) {
                return QStringLiteral("\"%1\" needs %2 px of %3")
                    .arg(paragraph)
                    .arg(std::ceil(widest))
                    .arg(width);
            }
        }
        const int height =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (height > has.height()) {
            return QStringLiteral("needs %1 px high of %2").arg(height).arg(has.height());
        }
        return std::nullopt;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // Its whole width with icon and padding; its height need only hold the text's line.
        const QSize needs(button->sizeHint().width(), QFontMetrics(button->font()).height());
        if (needs.width() > has.width() || needs.height() > has.height()) {
            return QStringLiteral("needs %1 x %2 of %3 x %4")
                .arg(needs.width())
                .arg(needs.height())
                .arg(has.width())
                .arg(has.height());
        }
    }
    return std::nullopt;
}

/// The widgets that show the app's fixed texts: the words table's (fixed labels, the dialog, the
/// title) and the bonus properties' names (the filter panel's lists, the totals). Names of
/// content (items, heroes) are not among them; they show in full on hover.
std::vector<const QWidget*> FixedTexts() {
    std::vector<const QWidget*> widgets;
    for (const LocalizedText* text : LocalizedText::All()) {
        if (text->mTarget == LocalizedText::Target::Text) {
            widgets.push_back(text->mWidget);
        }
    }
    const GuiPageOkCancel& dialog = *GuiPageOkCancel::Instance;
    widgets.push_back(dialog.mMessage);
    widgets.push_back(dialog.mOkText);
    widgets.push_back(dialog.mCancelText);
    widgets.push_back(GuiWindow::Instance->mTitleText);
    const GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    for (std::size_t k = 0; k < panel.mAllProperties.size(); ++k) {
        widgets.push_back(panel.mAllProperties[k]->mText);
        widgets.push_back(panel.mFilterProperties[k]->mText);
        widgets.push_back(Korvana::sItemProperties[k]->mLabel);
    }
    return widgets;
}

/// Adds to `cut` the fixed texts of the state as drawn now that do not show whole, and the widgets
/// cut at the edge of their list, each as "<language> <state> <widget>: <why>".
void FindCut(const Scene& scene, const Shot& state, QStringList& cut) {
    // Drawn a second time (after the picture, or the walk's own first pass), so laid out as a
    // player sees it: the scene is never shown in a test, and a list that grows takes a second
    // pass to settle.
    Shots::Settle(scene);
    scene.Root()->grab();
    const auto report = [&](const QWidget* widget, const std::optional<QString>& why) {
        if (why) {
            cut << QStringLiteral("%1 %2 %3: %4")
                       .arg(LocalizeManager::sLanguage)
                       .arg(state.mName, widget->objectName(), *why);
        }
    };
    for (const QWidget* widget : FixedTexts()) {
        if (widget && engine::IsShownInScene(widget)) {
            report(widget, WhyCut(widget));
        }
    }
    for (const QWidget* widget : scene.Root()->findChildren<QWidget*>()) {
        if (engine::IsShownInScene(widget)) {
            report(widget, WhyOutsideItsList(widget));
        }
    }
}

/// One review run of the app on a settings file of the user's, shared by the checks below
/// (rendering every state takes seconds): the review languages' pictures with every state's
/// fixed texts checked as each is taken, then the other shipped languages walked for the texts
/// alone, then the user's file read once the app has ended.
class ShotsRun : public ::testing::Test {
protected:
    struct Outcome {
        QTemporaryDir mDirectory;
        QString mTarget = mDirectory.filePath("shots");
        QStringList mFiles;
        QSize mSceneSize;
        bool mLobbyAttemptLeft = false;
        QString mWalkFailure;
        std::set<int> mLanguagesChecked;
        QStringList mCut;
        QByteArray mSettingsAfter;
    };

    /// No language stored yet: a start stores the one it chose.
    static constexpr char kSettingsBefore[] = "[General]\nSound=0\n";

    static void SetUpTestSuite() {
        sRun = std::make_unique<Outcome>();
        Outcome& run = *sRun;
        const QString settings = run.mDirectory.filePath("korvana.ini");
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kSettingsBefore);
        }
        AppOptions options;
        options.mSettingsPath = settings;
        options.mShotsDirectory = run.mTarget;
        {
            App app(options);
            Scene& scene = app.GetScene();
            run.mSceneSize = scene.Root()->size();
            const auto check = [&](const Shot& state) {
                run.mLanguagesChecked.insert(LocalizeManager::sLanguage);
                FindCut(scene, state, run.mCut);
            };
            run.mFiles = Shots::RenderAll(scene, run.mTarget, check);
            run.mLobbyAttemptLeft = Korvana::sLobbyConnections[0] != nullptr ||
                                    Korvana::sLobbyConnections[1] != nullptr;
            const std::vector<int> review = Shots::ReviewLanguages();
            std::vector<int> others;
            std::ranges::copy_if(
                LocalizeManager::sLanguageIds, std::back_inserter(others),
                [&](int language) { return !std::ranges::count(review, language); });
            run.mWalkFailure = Shots::Walk(scene, others, [&](const Shot& state) {
                Shots::Settle(scene);
                scene.Root()->grab();
                check(state);
            });
        }
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        run.mSettingsAfter = file.readAll();
    }
    static void TearDownTestSuite() { sRun.reset(); }

    static inline std::unique_ptr<Outcome> sRun;
};

TEST_F(ShotsRun, WritesANonEmptyPictureOfEveryState) {
    const Outcome& run = *sRun;
    ASSERT_FALSE(run.mFiles.isEmpty());
    // No lobby attempt is left whose timeout could open a dialog over a later shot.
    EXPECT_FALSE(run.mLobbyAttemptLeft);
    for (const QString& file : run.mFiles) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(run.mTarget).absolutePath());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // The window shot shows the scene scaled into a window of its own size.
        if (!QFileInfo(file).baseName().startsWith("window_")) {
            EXPECT_EQ(picture.size(), run.mSceneSize);
        }
        EXPECT_TRUE(HasDrawing(picture));
    }
    EXPECT_EQ(QDir(run.mTarget).entryList(QDir::Files).size(), run.mFiles.size());
    for (const char* state : {"startup_overlay", "wardrobe", "dialog_leave"}) {
        EXPECT_TRUE(run.mFiles.contains(QDir(run.mTarget).filePath(QString(state) + ".png")))
            << state;
    }
}

TEST_F(ShotsRun, EveryFixedLabelShowsWholeInEveryLanguageAndState) {
    const Outcome& run = *sRun;
    ASSERT_FALSE(run.mFiles.isEmpty()) << "the pictures' run failed";
    ASSERT_TRUE(run.mWalkFailure.isEmpty()) << run.mWalkFailure.toStdString();
    EXPECT_EQ(run.mLanguagesChecked, std::set<int>(LocalizeManager::sLanguageIds.begin(),
                                                   LocalizeManager::sLanguageIds.end()));
    QStringList cut = run.mCut;
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << cut.join(u'\n').toStdString();
}

TEST_F(ShotsRun, LeaveTheUsersSettingsFileAlone) {
    ASSERT_FALSE(sRun->mFiles.isEmpty()) << "the run failed";
    EXPECT_EQ(sRun->mSettingsAfter, QByteArray(kSettingsBefore));
}

} // namespace
