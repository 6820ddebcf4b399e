#include "engine/Platform.h"

#include "engine/Settings.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EngineLanguageOf, NumbersTheDeviceLanguagesTheWayTheTablesDo) {
    struct Case {
        const char* locale;
        int language;
    };
    for (const Case& c :
         {Case{"en_US", 10}, Case{"en_GB", 10}, Case{"ru_RU", 30}, Case{"es_ES", 34},
          Case{"es_MX", 34}, Case{"it_IT", 21}, Case{"de_DE", 15}, Case{"vi_VN", 39},
          Case{"pt_BR", 28}, Case{"fr_FR", 14}, Case{"uk_UA", 38}, Case{"zh_TW", 41},
          Case{"zh_HK", 41}, Case{"zh_CN", 40}, Case{"tr_TR", 37}, Case{"ar_EG", 1},
          Case{"pl_PL", 27}, Case{"ja_JP", 22}, Case{"nb_NO", 26}, Case{"hr_HR", 31},
          Case{"sw_KE", 42}}) {
        EXPECT_EQ(engine::EngineLanguageOf(QLocale(c.locale)), c.language) << c.locale;
    }
}

TEST(SystemLanguage, CanBeFixedAndReleased) {
    engine::SetSystemLanguageOverride(30);
    EXPECT_EQ(engine::SystemLanguage(), 30);
    engine::SetSystemLanguageOverride(-1);
    EXPECT_EQ(engine::SystemLanguage(), engine::EngineLanguageOf(QLocale::system()));
}

TEST(DeviceId, IsStableAndNeverTheRawMachineId) {
    QTemporaryDir directory;
    engine::Settings::Open(directory.filePath("store.ini"));
    const QString id = engine::DeviceId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(engine::DeviceId(), id);
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty()) {
        EXPECT_FALSE(id.contains(QString::fromLatin1(machineId)));
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch()) << id.toStdString();
    }
    engine::SetDeviceIdOverride("fixed");
    EXPECT_EQ(engine::DeviceId(), "fixed");
    engine::SetDeviceIdOverride(QString());
    EXPECT_EQ(engine::DeviceId(), id);
}

} // namespace
