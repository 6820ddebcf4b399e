#include "app/shots/Shots.h"

#include "LayoutChecks.h"
#include "app/App.h"
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "localisation/LocalizeManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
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
            // The phone's set has a test of its own.
            const auto check = [&](const Scene& checked, const Shot& state) {
                if (checked.Root()->size() == run.mSceneSize) {
                    run.mLanguagesChecked.insert(LocalizeManager::sLanguage);
                    FindCut(checked, state, run.mCut);
                }
            };
            // The other languages first, while the scene is laid out at the design size; the
            // pictures' run ends on the phone's.
            const std::vector<int> review = Shots::ReviewLanguages();
            std::vector<int> others;
            std::ranges::copy_if(
                LocalizeManager::sLanguageIds, std::back_inserter(others),
                [&](int language) { return !std::ranges::count(review, language); });
            engine::FrameLoop::Instance().Frame();
            scene.Controller().StayOffline();
            run.mWalkFailure = Shots::Walk(scene, others, [&](const Shot& state) {
                Shots::Settle(scene);
                scene.Root()->grab();
                check(scene, state);
            });
            run.mFiles = Shots::RenderAll(app, run.mTarget, check);
            run.mLobbyAttemptLeft = Korvana::sLobbyConnections[0] != nullptr ||
                                    Korvana::sLobbyConnections[1] != nullptr;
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
    const QDir target(run.mTarget);
    const QDir phone(target.filePath("phone"));
    for (const QString& file : run.mFiles) {
        SCOPED_TRACE(file.toStdString());
        const bool onThePhone = QFileInfo(file).absolutePath() == phone.absolutePath();
        EXPECT_TRUE(onThePhone || QFileInfo(file).absolutePath() == target.absolutePath());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // The window shot shows the scene scaled into a window of its own size; the phone's set
        // is laid out at the phone's.
        if (onThePhone) {
            EXPECT_EQ(picture.size(), Shots::kPhoneSize);
        } else if (!QFileInfo(file).baseName().startsWith("window_")) {
            EXPECT_EQ(picture.size(), run.mSceneSize);
        }
        EXPECT_TRUE(HasDrawing(picture));
    }
    EXPECT_EQ(target.entryList(QDir::Files).size() + phone.entryList(QDir::Files).size(),
              run.mFiles.size());
    for (const char* state : {"startup_overlay", "wardrobe", "dialog_leave"}) {
        for (const QDir& set : {target, phone}) {
            EXPECT_TRUE(run.mFiles.contains(set.filePath(QString(state) + ".png"))) << state;
            EXPECT_TRUE(run.mFiles.contains(set.filePath(QString(state) + "_1.png"))) << state;
        }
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

// A popup that will not close ends the closing, hidden and named, instead of holding the walk.
TEST(ShotsClosePopups, EndAlsoWhenAPopupRefusesToClose) {
    class Stubborn : public QWidget {
    public:
        Stubborn() : QWidget(nullptr, Qt::Popup) { setObjectName("Stubborn"); }

    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    Stubborn popup;
    popup.show();
    ASSERT_EQ(QApplication::activePopupWidget(), &popup);
    EXPECT_EQ(Shots::ClosePopups(), QStringLiteral("the popup \"Stubborn\" does not close"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Shots::ClosePopups(), QString()) << "nothing open any more";
}

} // namespace
