#include "engine/Platform.h"

#include "SettingsFolder.h"
#include "engine/Languages.h"
#include "engine/Settings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, CanBeFixedAndReleased) {
    engine::SetSystemLanguageOverride(30);
    EXPECT_EQ(engine::SystemLanguage(), 30);
    // -1 releases the override. Without this, 30 would stay in force for tests that run later in
    // the same process.
    engine::SetSystemLanguageOverride(-1);
    EXPECT_EQ(engine::SystemLanguage(), engine::EngineLanguageOf(QLocale::system()));
}

class DeviceIdTest : public ::testing::Test {
protected:
    /// Opens the store of one app installation, as its next start would.
    void OpenStore(const QString& name) { engine::Settings::Open(mDirectory.filePath(name)); }

    SettingsFolder mDirectory;
};

bool HasDeviceIdForm(const QString& id) {
    return QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch();
}

TEST_F(DeviceIdTest, IsARandomSecretKeptInTheInstallationsOwnStore) {
    OpenStore("first.ini");
    const QString id = engine::DeviceId();
    EXPECT_TRUE(HasDeviceIdForm(id)) << id.toStdString();
    EXPECT_EQ(engine::DeviceId(), id);

    // No Save is called in between, so the id is found again only if it reached the file without
    // the caller's help.
    OpenStore("first.ini");
    EXPECT_EQ(engine::Settings::Instance().GetString("DeviceId"), id);
    EXPECT_EQ(engine::DeviceId(), id) << "the same installation keeps its id across starts";

    OpenStore("second.ini");
    EXPECT_NE(engine::DeviceId(), id) << "another installation on the same machine gets its own";
}

TEST_F(DeviceIdTest, IsNothingAnotherUserCanReadFromTheMachine) {
    OpenStore("store.ini");
    const QString id = engine::DeviceId();
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty()) {
        EXPECT_FALSE(id.contains(QString::fromLatin1(machineId)));
        for (const QByteArray& salt : {QByteArray(), QByteArray("korvana-device:")}) {
            for (const auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha256}) {
                // In hex an MD5 hash has 32 digits and a SHA-256 hash 64, so the prefix check
                // covers a whole MD5 as well as a SHA-256 cut to the id's length.
                EXPECT_FALSE(QCryptographicHash::hash(salt + machineId, algorithm)
                                 .toHex()
                                 .startsWith(id.toLatin1()));
            }
        }
    }
    const QFileInfo store(engine::Settings::Instance().FilePath());
    ASSERT_TRUE(store.exists());
    // The User bits tell what the current user may do and repeat the owner's rights here, so they
    // are masked out before the comparison with owner-only access.
    EXPECT_EQ(store.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DeviceIdTest, AStoredValueOfAnotherFormIsReplaced) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // Apart from the empty text, each value misses the form by one property: NotHex has the right
    // 32 characters but holds g to j, and Spaces is a valid id behind one blank.
    for (const Case& c : {Case{"Empty", ""}, Case{"TooShort", "0123456789abcdef"},
                          Case{"UpperCase", "0123456789ABCDEF0123456789ABCDEF"},
                          Case{"NotHex", "0123456789abcdefghij0123456789ab"},
                          Case{"TooLong", "0123456789abcdef0123456789abcdef0"},
                          Case{"Spaces", " 0123456789abcdef0123456789abcdef"}}) {
        SCOPED_TRACE(c.name);
        OpenStore(QString("%1.ini").arg(c.name));
        engine::Settings::Instance().SetString("DeviceId", c.stored);
        const QString id = engine::DeviceId();
        EXPECT_TRUE(HasDeviceIdForm(id)) << id.toStdString();
        EXPECT_EQ(engine::Settings::Instance().GetString("DeviceId"), id);
    }
}

TEST_F(DeviceIdTest, ATestCanFixItAndReleaseIt) {
    OpenStore("store.ini");
    const QString id = engine::DeviceId();
    engine::SetDeviceIdOverride("fixed");
    EXPECT_EQ(engine::DeviceId(), "fixed");
    // A null string releases the override, and the stored id shows again because "fixed" never
    // took its place.
    engine::SetDeviceIdOverride(QString());
    EXPECT_EQ(engine::DeviceId(), id);
}

} // namespace
