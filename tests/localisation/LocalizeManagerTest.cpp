/*
 * Checks how localisation tables are split, loaded, looked up and read afresh, and that the
 * shipped tables agree with one another. LocalizeManager keeps the loaded language and its tables
 * in static state, so the fixture loads English before and after each of its tests, and a test
 * that needs another language switches before it looks anything up. The parsing cases call
 * ParseTable directly and depend on no loaded language. The closing tests walk the list of shipped
 * languages and compare their assets with Qt's locales and with the English line counts.
 */
#include "localisation/LocalizeManager.h"

#include "CaseName.h"
#include "engine/Assets.h"
#include "engine/Languages.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

// The test tables under data/Text are compiled into this test as language 42, an engine language
// number that has no shipped tables. Language 42 brings words, academy, fams, fam_props and heroes
// tables, an info text, and no item_props table.
namespace {

using table_cases::PrintTo;

constexpr int kTestLanguage = 42;
constexpr int kRussian = 30;
// A number for which no section has an asset: loading it changes sLanguage and leaves the tables
// as they were.
constexpr int kNoTables = 22;

// Reads an asset past the manager's loaded tables, with bars left as written. A missing asset
// gives an empty list, which differs from an empty file: that parses to one empty entry.
QStringList ShippedTable(const QString& prefix, int language) {
    const auto bytes = engine::ReadTextAsset(prefix + QString::number(language));
    return bytes ? LocalizeManager::ParseTable(*bytes, false) : QStringList();
}

// English is loaded first because a section without an asset keeps its previous table: what
// language 42 leaves in ITEM_PROPS depends on what was loaded before it.
class LocalizeManagerTest : public ::testing::Test {
protected:
    LocalizeManagerTest() { Load(LocalizeManager::kEnglish); }
    ~LocalizeManagerTest() override { Load(LocalizeManager::kEnglish); }

    // A fatal assertion returns from this function alone, so after a failed load the calling test
    // still runs on.
    static void Load(int language) {
        LocalizeManager::LoadTextAssets(language);
        ASSERT_EQ(LocalizeManager::sLanguage, language);
    }
    // Refers to the live table, whose content changes with the next load. A test that compares
    // across a load therefore copies the list first.
    static const QStringList& Table(int section) {
        return LocalizeManager::sAllTexts[static_cast<std::size_t>(section)];
    }
};

// With `bars` true, each `|` inside an entry is expected to come back as a line feed.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    bool bars;
    QStringList entries;
};

class ParseTableTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTableTest, SplitsAtLineFeedsOnly) {
    EXPECT_EQ(LocalizeManager::ParseTable(GetParam().bytes, GetParam().bars), GetParam().entries);
}

// The number of entries is the number of line feeds plus one, so "a\nb\n" gives three, the last
// empty. Bars are replaced after the split: "a|b\nc||d" stays two entries, where replacing first
// would give five. The byte order mark stands in a literal of its own because a hex escape takes
// in all hex digits that follow, and the "a" would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Tables, ParseTableTest,
    ::testing::Values(
        ParseCase{"TwoLines", "a\nb", false, {"a", "b"}},
        ParseCase{"FinalLineFeedGivesAnEmptyEntry", "a\nb\n", false, {"a", "b", ""}},
        ParseCase{"EmptyLinesAreEntries", "a\n\nb", false, {"a", "", "b"}},
        ParseCase{"EmptyFileIsOneEmptyEntry", "", false, {""}},
        ParseCase{"CarriageReturnIsKept", "a\r\nb\r\n", false, {"a\r", "b\r", ""}},
        ParseCase{"NothingIsTrimmed", "  a \t\n", false, {"  a \t", ""}},
        ParseCase{"BarsKept", "a|b\nc", false, {"a|b", "c"}},
        ParseCase{"ByteOrderMarkIsNotText",
                  "\xEF\xBB\xBF"
                  "a\nb",
                  false,
                  {"a", "b"}},
        ParseCase{"BarsBecomeLineFeedsWithinTheirEntry", "a|b\nc||d", true, {"a\nb", "c\n\nd"}},
        ParseCase{"Utf8",
                  "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C",
                  false,
                  {QString::fromUtf8("Уровень")}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LocalizeManagerTest, LoadsEveryTableOfALanguage) {
    Load(kRussian);
    const QStringList words = ShippedTable("Text/words_", kRussian);
    // Guards the index below. The comparison keeps bars as written while the loaded words have
    // them replaced, so it also relies on entry 9 having none.
    ASSERT_GT(words.size(), 9);
    EXPECT_EQ(LocalizeManager::GetText(9), words[9]);
    EXPECT_EQ(Table(LocalizeManager::ITEM_PROPS), ShippedTable("Text/item_props_", kRussian));
}

// Fams and heroes hold a bar too, which shows that their tables are loaded unchanged.
TEST_F(LocalizeManagerTest, TurnsBarsIntoLineFeedsInWordsAcademyAndFamilarPropertiesOnly) {
    Load(kTestLanguage);
    // value() gives an empty string past the end, so a table that is too short fails the
    // comparison instead of stopping the test program.
    EXPECT_EQ(Table(LocalizeManager::WORDS).value(1), "one\ntwo");
    EXPECT_EQ(LocalizeManager::GetAcademyItem(0), "Research\nTwo lines");
    EXPECT_EQ(LocalizeManager::GetFamProperty(0), "Prop\nTwo lines");
    EXPECT_EQ(LocalizeManager::GetFam(0), "Fam|One");
    EXPECT_EQ(LocalizeManager::GetHero(0), "Hero|One");
}

TEST_F(LocalizeManagerTest, KeepsCarriageReturnsAndTheEmptyLastEntry) {
    Load(kTestLanguage);
    // Six lines give seven entries, since the file ends with a line feed. Other tests rely on
    // these positions, such as entry 3 for the placeholders.
    EXPECT_EQ(Table(LocalizeManager::WORDS),
              (QStringList{"zero", "one\ntwo", "carriage\r", "{0} and {1}", "", "last", ""}));
}

TEST_F(LocalizeManagerTest, ASectionWithoutAssetKeepsThePreviousTable) {
    // Copies, because the loads below replace what Table refers to.
    const QStringList englishProperties = Table(LocalizeManager::ITEM_PROPS);
    const QStringList englishWords = Table(LocalizeManager::WORDS);
    // Without real content here, the comparison after the load would prove little.
    ASSERT_GT(englishProperties.size(), 1);

    Load(kTestLanguage);
    EXPECT_EQ(Table(LocalizeManager::ITEM_PROPS), englishProperties);
    EXPECT_NE(Table(LocalizeManager::WORDS), englishWords);

    Load(kNoTables);
    // "zero" comes from language 42, loaded just before; English words would mean a reset to a
    // default.
    EXPECT_EQ(Table(LocalizeManager::WORDS).value(0), "zero") << "every section kept";
}

TEST_F(LocalizeManagerTest, LookupsOutsideATableGiveAnEmptyText) {
    // GetText is overloaded, so lambdas pick the overload by its arguments; the other functions
    // are passed by name.
    const std::vector<std::pair<const char*, std::function<QString(int)>>> lookups{
        {"GetText", [](int id) { return LocalizeManager::GetText(id); }},
        {"GetTextWithArgument", [](int id) { return LocalizeManager::GetText(id, "x"); }},
        {"GetTextWithTwoArguments", [](int id) { return LocalizeManager::GetText(id, "x", "y"); }},
        {"GetAcademyItem", LocalizeManager::GetAcademyItem},
        {"GetFam", LocalizeManager::GetFam},
        {"GetFamProperty", LocalizeManager::GetFamProperty},
        {"GetHero", LocalizeManager::GetHero},
        {"GetTalentName", LocalizeManager::GetTalentName},
        {"GetItemProperty", LocalizeManager::GetItemProperty},
        {"GetItemType", LocalizeManager::GetItemType},
        {"GetItemSet", LocalizeManager::GetItemSet},
        {"GetItemName", LocalizeManager::GetItemName},
        {"GetJewelName", LocalizeManager::GetJewelName}};
    for (const auto& [name, lookup] : lookups) {
        // One id below the range, one far above it, and the largest int, which would overflow if a
        // lookup added to it before checking. A null and an empty QString compare equal, so either
        // result passes.
        for (const int id : {-1, 100000, std::numeric_limits<int>::max()}) {
            EXPECT_EQ(lookup(id), QString()) << name << " " << id;
        }
    }
}

TEST_F(LocalizeManagerTest, FillsPlaceholdersFromTheArguments) {
    Load(kTestLanguage);
    // With one argument, {1} has no value and stays in the text.
    EXPECT_EQ(LocalizeManager::GetText(3, "A"), "A and {1}");
    EXPECT_EQ(LocalizeManager::GetText(3, "A", "B"), "A and B");
    EXPECT_EQ(LocalizeManager::GetText(0, "A", "B"), "zero") << "an entry without placeholders";
}

TEST_F(LocalizeManagerTest, AnArgumentIsWrittenAsItIsEvenWhenItLooksLikeAPlaceholder) {
    Load(kTestLanguage);
    // Filling in one placeholder after the other over the whole text would go wrong here: "{1} and
    // {1}" after the first step, then "B and B".
    EXPECT_EQ(LocalizeManager::GetText(3, "{1}", "B"), "{1} and B");
    // The same trap in the opposite order: filling {1} first would give "{0} and {0}", then "A and
    // A".
    EXPECT_EQ(LocalizeManager::GetText(3, "A", "{0}"), "A and {0}");
}

TEST_F(LocalizeManagerTest, CheckCurrentLangIsTrueExactlyForTheLoadedLanguage) {
    for (const int loaded : {LocalizeManager::kEnglish, kRussian}) {
        Load(loaded);
        // Walks all drop-down indexes, so a second match fails as well as a missing one.
        for (int index = 0; index < LocalizeManager::kLanguageCount; ++index) {
            EXPECT_EQ(LocalizeManager::CheckCurrentLang(index),
                      LocalizeManager::sLanguageIds[static_cast<std::size_t>(index)] == loaded)
                << "loaded " << loaded << ", index " << index;
        }
        // The first index on either side of the list must answer false rather than read past it.
        EXPECT_FALSE(LocalizeManager::CheckCurrentLang(-1));
        EXPECT_FALSE(LocalizeManager::CheckCurrentLang(LocalizeManager::kLanguageCount));
    }
    EXPECT_TRUE(LocalizeManager::CheckCurrentLang(1)) << "Russian is still loaded";
}

TEST_F(LocalizeManagerTest, SetCurrentLangLoadsTheLanguageAtADropDownIndex) {
    LocalizeManager::SetCurrentLang(LocalizeManager::IndexOfLanguage(kRussian));
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
    // Both calls come after Russian is loaded, so a fallback to English, at index 0, would show up
    // in the check below.
    LocalizeManager::SetCurrentLang(LocalizeManager::kLanguageCount);
    LocalizeManager::SetCurrentLang(-1);
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian) << "an index outside the list loads nothing";
}

TEST_F(LocalizeManagerTest, KnowsTheFourteenLanguagesInDropDownOrder) {
    EXPECT_EQ(LocalizeManager::IndexOfLanguage(LocalizeManager::kEnglish), 0);
    EXPECT_EQ(LocalizeManager::IndexOfLanguage(kRussian), 1);
    EXPECT_EQ(LocalizeManager::IndexOfLanguage(LocalizeManager::kArabic), 12);
    EXPECT_EQ(LocalizeManager::IndexOfLanguage(27), 13);
    // A language that is not shipped gives -1, which SetCurrentLang ignores as an index outside
    // the list.
    EXPECT_EQ(LocalizeManager::IndexOfLanguage(kNoTables), -1);
    EXPECT_EQ(LocalizeManager::sLanguageNames[12], QString::fromUtf8("العربية"));
}

TEST_F(LocalizeManagerTest, GetAllTextsReadsEnglishAfreshWithBarsAsLineFeeds) {
    // With Russian loaded, an answer taken from the loaded tables would differ from the English
    // asset.
    Load(kRussian);
    const QStringList russianWords = Table(LocalizeManager::WORDS);
    const auto english = engine::ReadTextAsset("Text/words_10");
    ASSERT_TRUE(english);
    EXPECT_EQ(LocalizeManager::GetAllTexts(LocalizeManager::WORDS),
              LocalizeManager::ParseTable(*english, true));
    // Fams keep their bars here, as they do when loaded; words above have theirs replaced.
    EXPECT_EQ(LocalizeManager::GetAllTexts(LocalizeManager::FAMS), ShippedTable("Text/fams_", 10));
    EXPECT_EQ(Table(LocalizeManager::WORDS), russianWords) << "the fresh read is not kept";
}

TEST_F(LocalizeManagerTest, GetAllTextsOfAnotherLanguageTurnsBarsIntoLineFeedsInEverySection) {
    // English is loaded, so language 42 has to be read from its assets, and there even sections
    // that keep their bars when loaded get line feeds.
    EXPECT_EQ(LocalizeManager::GetAllTexts(kTestLanguage, LocalizeManager::FAMS),
              (QStringList{"Fam\nOne", "Fam Two"}));
    EXPECT_EQ(LocalizeManager::GetAllTexts(kTestLanguage, LocalizeManager::HEROES),
              (QStringList{"Hero\nOne"}));
}

TEST_F(LocalizeManagerTest, GetAllTextsOfTheLoadedLanguageIsTheLoadedTable) {
    Load(kTestLanguage);
    // The bar shows where the text comes from: a fresh read of the same language would give
    // "Fam\nOne".
    EXPECT_EQ(LocalizeManager::GetAllTexts(kTestLanguage, LocalizeManager::FAMS),
              (QStringList{"Fam|One", "Fam Two"}));
    Load(LocalizeManager::kEnglish);
    EXPECT_EQ(LocalizeManager::GetAllTexts(LocalizeManager::ITEM_PROPS),
              Table(LocalizeManager::ITEM_PROPS));
}

TEST_F(LocalizeManagerTest, GetAllTextsOfAMissingTableOrSectionIsEmpty) {
    EXPECT_EQ(LocalizeManager::GetAllTexts(kNoTables, LocalizeManager::WORDS), QStringList());
    // ITEM_PROPS still holds the loaded English table, yet a fresh read does not fall back on it.
    EXPECT_EQ(LocalizeManager::GetAllTexts(kTestLanguage, LocalizeManager::ITEM_PROPS),
              QStringList());
    // The overload with one argument takes a section, so these are the first values outside the
    // section range.
    EXPECT_EQ(LocalizeManager::GetAllTexts(-1), QStringList());
    EXPECT_EQ(LocalizeManager::GetAllTexts(LocalizeManager::kSectionCount), QStringList());
}

TEST_F(LocalizeManagerTest, LoadInfoAssetsReadsTheLoadedLanguagesTextWhole) {
    // English is loaded and has no such text; the result is nullopt, not an empty string.
    EXPECT_EQ(LocalizeManager::LoadInfoAssets("info_"), std::nullopt);
    Load(kTestLanguage);
    // The bar and the final line feed both survive, since this text is neither split nor
    // converted.
    EXPECT_EQ(LocalizeManager::LoadInfoAssets("info_"), "First info line\nSecond|kept\n");
    EXPECT_EQ(LocalizeManager::LoadInfoAssets("no_such_info_"), std::nullopt);
}

// A first start takes the device's language when the app ships it: each shipped language must be
// a language of the engine's numbering that some locale a device reports comes to.
TEST(ShippedTexts, EveryLanguageIsOneADeviceCanReport) {
    // Any language, script and territory together match all the locales Qt knows.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const int language : LocalizeManager::sLanguageIds) {
        EXPECT_NE(language, engine::kUnknownLanguage);
        EXPECT_FALSE(engine::LanguageName(language).isEmpty()) << language;
        EXPECT_TRUE(std::ranges::any_of(locales, [language](const QLocale& locale) {
            return engine::EngineLanguageOf(locale) == language;
        })) << engine::LanguageName(language).toStdString();
    }
}

TEST(ShippedTexts, EveryLanguageHasTheSameLinesInEverySection) {
    for (const QString& prefix : LocalizeManager::sAllTextNames) {
        const auto english = engine::ReadTextAsset(prefix + "10");
        if (!english) {
            continue; // not shipped yet in any language
        }
        // Texts are looked up by position, so one line too many or too few shifts the entries
        // after it. The count includes an empty last entry: "a\nb" has two and "a\nb\n" three, so
        // a final line feed in one language alone fails.
        const qsizetype lines = LocalizeManager::ParseTable(*english, false).size();
        for (const int language : LocalizeManager::sLanguageIds) {
            const auto table = engine::ReadTextAsset(prefix + QString::number(language));
            // Fatal, because the next line dereferences the table.
            ASSERT_TRUE(table) << qPrintable(prefix) << language << " is missing";
            EXPECT_EQ(LocalizeManager::ParseTable(*table, false).size(), lines)
                << qPrintable(prefix) << language;
        }
    }
}

} // namespace
