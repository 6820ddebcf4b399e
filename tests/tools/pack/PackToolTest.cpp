// The build's packing step: the shipped content packs, and content that fails the loaders'
// checks fails it with the loader's message.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The macro has to expand to a string literal, because the compiler joins it with "/content".
const QString kContent = QStringLiteral(KORVANA_ASSETS_DIR "/content");
// The build's list, as CMake passes it to the tool.
const QStringList kNames = QStringLiteral(KORVANA_PACKED_CONTENT).split(u',');

struct PackRun {
    int mExit = -1;
    QString mError;
};

// Passes the source directory, the target directory and then one argument per name.
// waitForFinished() blocks for at most its default of 30 seconds, and the error text is collected
// after it.
PackRun Pack(const QString& source, const QString& target, const QStringList& names) {
    QProcess process;
    process.start(QStringLiteral(KORVANA_PACK_TOOL), QStringList{source, target} + names);
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(PackTool, PacksEveryShippedFile) {
    QTemporaryDir target;
    const PackRun run = Pack(kContent, target.path(), kNames);
    EXPECT_EQ(run.mExit, 0) << run.mError.toStdString();
    for (const QString& name : kNames) {
        EXPECT_TRUE(QFile::exists(target.filePath(name + QStringLiteral(".bin"))))
            << name.toStdString();
    }
}

TEST(PackTool, ContentFailingItsChecksFailsWithTheLoadersMessage) {
    QTemporaryDir source;
    QTemporaryDir target;
    // The whole list is copied, so that the heroes file is the one input that differs from the
    // shipped content.
    for (const QString& name : kNames) {
        ASSERT_TRUE(QFile::copy(kContent + u'/' + name + QStringLiteral(".json"),
                                source.filePath(name + QStringLiteral(".json"))));
    }
    QFile heroes(source.filePath(QStringLiteral("heroes.json")));
    ASSERT_TRUE(heroes.open(QIODevice::WriteOnly | QIODevice::Truncate));
    heroes.write(R"({"heroes": [{"id": 0, "ability": 9}]})");
    // Closing flushes the buffered text to disk, which has to happen before the tool, a separate
    // process, reads it.
    heroes.close();
    const PackRun run = Pack(source.path(), target.path(), kNames);
    EXPECT_EQ(run.mExit, 1);
    EXPECT_TRUE(
        run.mError.contains(QStringLiteral("heroes.json: hero 0 (id 0): ability 9 out of range")))
        << run.mError.toStdString();
    // The exit code alone would not show whether a pack had been written for the refused content.
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("heroes.bin"))));
}

TEST(PackTool, RefusesAListThatDriftedFromItsOwn) {
    QTemporaryDir target;
    // mid(1) drops the first name and the next call adds one, so both a short and a long list are
    // tried.
    EXPECT_EQ(Pack(kContent, target.path(), kNames.mid(1)).mExit, 1);
    EXPECT_EQ(Pack(kContent, target.path(), kNames + QStringList{QStringLiteral("maps")}).mExit, 1);
}

} // namespace
