#include "engine/Settings.h"

#include "CaseName.h"
#include "SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using table_cases::PrintTo;

using engine::Settings;

class SettingsTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return mDirectory.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        // The file is closed and flushed when it goes out of scope, so the content is on disk
        // before a test opens the store. A failed ASSERT leaves only this helper, and the calling
        // test runs on.
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    /// Opens the store at `name` afresh, as the next start of the app would.
    static Settings& Reopen(const QString& path) {
        // No test uses a reference from an earlier Reopen once it has opened the path again; keep
        // to that, since the store behind Instance has changed by then.
        Settings::Open(path);
        return Settings::Instance();
    }

    SettingsFolder mDirectory;
};

TEST_F(SettingsTest, AMissingFileIsAnEmptyStore) {
    Settings& settings = Reopen(PathOf("none.ini"));
    EXPECT_FALSE(settings.HasKey("Language"));
    EXPECT_EQ(settings.GetInt("Language"), std::nullopt);
    EXPECT_EQ(settings.GetString("Language"), std::nullopt);
}

TEST_F(SettingsTest, WritesStayInMemoryUntilSaved) {
    const QString path = PathOf("store.ini");
    Settings& settings = Reopen(path);
    settings.SetInt("Sound", 0);
    EXPECT_EQ(settings.GetInt("Sound"), 0);
    // The value is already readable above, so the missing file shows that SetInt touched memory
    // only.
    EXPECT_FALSE(QFile::exists(path));

    EXPECT_TRUE(settings.Save());
    // The stored 0 has to come back as 0 and not as a missing value.
    EXPECT_EQ(Reopen(path).GetInt("Sound"), 0);
}

TEST_F(SettingsTest, CreatesTheFoldersOfItsFileOnSave) {
    // Neither "deep" nor "deep/er" exists in the fresh directory, so Save has to create both
    // levels before it can write.
    const QString path = PathOf("deep/er/store.ini");
    Reopen(path).SetInt("Language", 30);
    Settings::Instance().Save();
    EXPECT_EQ(Reopen(path).GetInt("Language"), 30);
}

TEST_F(SettingsTest, DeletedKeysAreGoneAfterTheNextStart) {
    const QString path = PathOf("store.ini");
    Settings& settings = Reopen(path);
    settings.SetInt("Language", 30);
    settings.SetString("SW_0", "build");
    settings.DeleteKey("Language");
    settings.Save();
    Settings& next = Reopen(path);
    EXPECT_FALSE(next.HasKey("Language"));
    // The second key shows that the deletion took away one key and not the whole content.
    EXPECT_TRUE(next.HasKey("SW_0"));
}

struct TextCase {
    const char* name;
    const char* text;
};

class SettingsTextTest : public SettingsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SettingsTextTest, ATextComesBackUnchangedAfterARestart) {
    const QString path = PathOf("store.ini");
    const QString text = QString::fromUtf8(GetParam().text);
    Reopen(path).SetString("SW_0", text);
    Settings::Instance().Save();
    // For the empty text this also demands that the key is still there, since a missing key would
    // give nullopt, which differs from "".
    EXPECT_EQ(Reopen(path).GetString("SW_0"), text);
}

// Many of these texts mean something in an INI file and survive only if they are escaped or quoted
// on writing: a bare comma makes QSettings read a list, a semicolon starts a comment, and blanks
// at the ends are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsTextTest,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"Word", "build"}, TextCase{"Commas", "1,2,3"},
                      TextCase{"CommaAndSpace", "a, b"}, TextCase{"EqualsAndSemicolon", "a=b;c#d"},
                      TextCase{"SpacesAround", "  padded  "}, TextCase{"Quotes", "say \"hi\""},
                      TextCase{"Backslashes", "C:\\dir\\x"}, TextCase{"LineFeed", "one\ntwo"},
                      TextCase{"Cyrillic", "Сборка 1"}, TextCase{"LooksLikeANumber", "007"}),
    [](const auto& c) { return std::string(c.param.name); });

struct StoredIntCase {
    const char* name;
    const char* line;
    std::optional<int> value;
};

class SettingsStoredIntTest : public SettingsTest,
                              public ::testing::WithParamInterface<StoredIntCase> {};

TEST_P(SettingsStoredIntTest, ReadsOnlyA32BitIntegerAsAnInteger) {
    // The line goes in as raw text, so values can be tested that SetInt would never write.
    // QSettings reads keys under [General] as keys without a group, which is why "Language" alone
    // finds it.
    WriteFile("store.ini", QByteArray("[General]\n") + GetParam().line + "\n");
    EXPECT_EQ(Reopen(PathOf("store.ini")).GetInt("Language"), GetParam().value);
}

// 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits, so it must
// be refused and not converted. "1, 2" is read by QSettings as a list of two texts, which is no
// integer either.
INSTANTIATE_TEST_SUITE_P(Lines, SettingsStoredIntTest,
                         ::testing::Values(StoredIntCase{"Number", "Language=30", 30},
                                           StoredIntCase{"Negative", "Language=-4", -4},
                                           StoredIntCase{"Text", "Language=abc", std::nullopt},
                                           StoredIntCase{"Decimal", "Language=1.5", std::nullopt},
                                           StoredIntCase{"TooLarge", "Language=4294967296",
                                                         std::nullopt},
                                           StoredIntCase{"List", "Language=1, 2", std::nullopt},
                                           StoredIntCase{"Empty", "Language=", std::nullopt}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingsTest, AStoredNumberAlsoReadsAsText) {
    const QString path = PathOf("store.ini");
    Reopen(path).SetInt("Sound", 1);
    Settings::Instance().Save();
    EXPECT_EQ(Reopen(path).GetString("Sound"), "1");
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsAnEmptyStoreThatStillWorksInMemory) {
    // A folder at the path cannot be opened for writing, which makes Save fail without depending
    // on permissions, which would not stop a root user.
    ASSERT_TRUE(QDir(mDirectory.path()).mkdir("store.ini"));
    Settings& settings = Reopen(PathOf("store.ini"));
    EXPECT_FALSE(settings.HasKey("Language"));
    settings.SetInt("Language", 30);
    EXPECT_FALSE(settings.Save());
    // A failed save must not discard the value; the retry below depends on it still being held in
    // memory.
    EXPECT_EQ(settings.GetInt("Language"), 30);

    // What could not be written is written by the next save that can.
    ASSERT_TRUE(QDir(mDirectory.path()).rmdir("store.ini"));
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(Reopen(PathOf("store.ini")).GetInt("Language"), 30);
}

TEST_F(SettingsTest, TheFileIsReadableByItsOwnerOnly) {
    // The usual umask would leave a new file readable by everyone.
    const mode_t umaskBefore = ::umask(022);
    struct Case {
        const char* name;
        std::optional<QFile::Permissions> before;
    };
    // The rows start from no file, from mode 0644 and from mode 0660. All must end at 0600, so
    // tightening only newly created files would not be enough.
    for (const Case& c : {Case{"NewFile", std::nullopt},
                          Case{"ReadableByOthers", QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadGroup | QFile::ReadOther},
                          Case{"WritableByTheGroup", QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ReadGroup | QFile::WriteGroup}}) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QString("%1.ini").arg(c.name));
        if (c.before) {
            WriteFile(QString("%1.ini").arg(c.name), "[General]\nSound=1\n");
            // Set explicitly because the umask of 022 would strip the group's write right from a
            // file that is merely created.
            ASSERT_TRUE(QFile::setPermissions(path, *c.before));
        }
        Settings& settings = Reopen(path);
        settings.SetString("DeviceId", "0123456789abcdef0123456789abcdef");
        settings.Save();
        EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(Reopen(path).GetString("DeviceId"), "0123456789abcdef0123456789abcdef");
    }
    ::umask(umaskBefore);
}

TEST_F(SettingsTest, AMalformedLineCostsNoOtherKeyAndTheFileStaysUntilSaved) {
    // "[Broken" lacks its closing bracket. The keys before it must survive, while nothing is
    // claimed about Language, which follows it.
    const QByteArray text = "[General]\nDeviceId=0123456789abcdef0123456789abcdef\nSW_0=build\n"
                            "[Broken\nLanguage=30\n";
    WriteFile("store.ini", text);
    Settings& settings = Reopen(PathOf("store.ini"));
    EXPECT_EQ(settings.GetString("DeviceId"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(settings.GetString("SW_0"), "build");
    // Another reader of the same file must not find it rewritten behind the app's back.
    { const QSettings other(PathOf("store.ini"), QSettings::IniFormat); }
    // The second QSettings has been destroyed by now, and its destructor writes back pending
    // changes, so a rewrite would already show in these bytes.
    QFile file(PathOf("store.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

TEST_F(SettingsTest, GarbageBytesReadAsAnEmptyStore) {
    QByteArray garbage;
    // 151 is odd, so the formula runs through all 256 byte values before it repeats, starting 7,
    // 158, 53. The 512 steps produce each value exactly twice, line feeds, brackets and zero bytes
    // included, and the same bytes on every run.
    for (int i = 0; i < 512; ++i) {
        garbage.append(static_cast<char>((i * 151 + 7) % 256));
    }
    // The leading line feed puts both keys on lines of their own, so it is their values, which are
    // not valid UTF-8, that must fail to read as integers.
    garbage.append("\nLanguage=\xff\xfe\nSound=\x80\n");
    WriteFile("store.ini", garbage);
    Settings& settings = Reopen(PathOf("store.ini"));
    EXPECT_EQ(settings.GetInt("Language"), std::nullopt);
    EXPECT_EQ(settings.GetInt("Sound"), std::nullopt);
}

} // namespace
