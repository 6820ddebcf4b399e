#include "app/Shots.h"

#include "HeadlessApp.h"
#include "app/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(Shots, WritesANonEmptyPictureOfEveryState) {
    HeadlessApp app;
    QTemporaryDir directory;
    const QString target = directory.filePath("shots");
    const QStringList files = Shots::RenderAll(app.GetScene(), target);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(target).absolutePath());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // The window shot shows the scene scaled into a window of its own size.
        if (!QFileInfo(file).baseName().startsWith("window_")) {
            EXPECT_EQ(picture.size(), app.GetScene().Root()->size());
        }
        EXPECT_TRUE(HasDrawing(picture));
    }
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), files.size());
    for (const char* state : {"startup_overlay", "wardrobe", "dialog_leave"}) {
        EXPECT_TRUE(files.contains(QDir(target).filePath(QString(state) + ".png"))) << state;
    }
}

TEST(Shots, LeaveTheUsersSettingsFileAlone) {
    QTemporaryDir directory;
    const QString settings = directory.filePath("korvana.ini");
    // No language stored yet: a start stores the one it chose.
    const QByteArray before = "[General]\nSound=0\n";
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    AppOptions options;
    options.mSettingsPath = settings;
    options.mShotsDirectory = directory.filePath("shots");
    {
        App app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
