/*
 * Checks the table of languages and the way a device's locale is turned into a row number of it.
 * The table is indexed by that number, so the tests first hold each row to its own place and to a
 * name no other row has. They then run the locales Qt knows through the lookup and compare each
 * answer with the row it names, noting which rows were reached. A last list pins the numbers of
 * common locales, since a consistent but renumbered table would pass the other tests.
 */
#include "engine/Languages.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Looks at the language alone; the callers compare the script themselves, because a row may leave
// it open with AnyScript.
bool Lists(const engine::Language& row, QLocale::Language language) {
    return std::ranges::find(row.mDeviceLanguages, language) != row.mDeviceLanguages.end();
}

// The set drops duplicates, so it ends up as large as the table only if no two names are equal. A
// number outside the table, -1 or the count itself, gives an empty name, whereas kUnknownLanguage
// is a real row called Unknown.
TEST(Languages, EachRowStandsAtItsNumberUnderANameOfItsOwn) {
    QSet<QString> names;
    for (int place = 0; place < engine::kLanguageCount; ++place) {
        const engine::Language& row = engine::Languages()[static_cast<std::size_t>(place)];
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(row.mNumber, place);
        EXPECT_EQ(engine::LanguageName(place), QString::fromLatin1(row.mName));
        EXPECT_FALSE(engine::LanguageName(place).isEmpty());
        names.insert(engine::LanguageName(place));
    }
    EXPECT_EQ(names.size(), engine::kLanguageCount);
    EXPECT_EQ(engine::LanguageNames().size(), engine::kLanguageCount);
    EXPECT_EQ(engine::LanguageNames()[10], "English");
    EXPECT_EQ(engine::LanguageName(engine::kUnknownLanguage), "Unknown");
    EXPECT_EQ(engine::LanguageName(-1), QString());
    EXPECT_EQ(engine::LanguageName(engine::kLanguageCount), QString());
}

// Every locale Qt knows gets the number of a row that lists its language (and names its script
// when the row names one), or Unknown when no row lists it; every row a device can report is
// reached so.
TEST(Languages, EveryLocaleQtKnowsComesBackToARowThatListsIt) {
    // Collects the numbers returned, so that a row no locale leads to is found after the loop.
    QSet<int> reached;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        const int number = engine::EngineLanguageOf(locale);
        // These two are assertions that end the test, because the number is used as an index right
        // below.
        ASSERT_GE(number, 0);
        ASSERT_LT(number, engine::kLanguageCount);
        reached.insert(number);
        const engine::Language& row = engine::Languages()[static_cast<std::size_t>(number)];
        if (number == engine::kUnknownLanguage) {
            // Unknown is right only if no row fits. A row that lists the language but asks for
            // another script does not count as a fit.
            for (const engine::Language& other : engine::Languages()) {
                EXPECT_FALSE(
                    Lists(other, locale.language()) &&
                    (other.mScript == QLocale::AnyScript || other.mScript == locale.script()))
                    << other.mName;
            }
        } else {
            EXPECT_TRUE(Lists(row, locale.language())) << row.mName;
            EXPECT_TRUE(row.mScript == QLocale::AnyScript || row.mScript == locale.script())
                << row.mName;
        }
    }
    for (const engine::Language& row : engine::Languages()) {
        // Plain Chinese is what a device that names neither script reports; every Chinese locale
        // Qt knows names one.
        if (row.mNumber != 6) {
            EXPECT_TRUE(reached.contains(row.mNumber)) << row.mName;
        }
    }
}

// Locales of one language share a number across countries, as en_US and en_GB do. Chinese is split
// by script instead: zh_TW and zh_HK give 41 and zh_CN gives 40, through the script Qt derives
// from the territory.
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
    // The C locale stands for no human language, so it must not fall back to English.
    EXPECT_EQ(engine::EngineLanguageOf(QLocale::c()), engine::kUnknownLanguage);
    EXPECT_EQ(engine::EngineLanguageOf(QLocale(QLocale::Chinese, QLocale::AnyScript)), 40)
        << "Qt fills in the script a territory-less Chinese locale most likely has";
}

} // namespace
