// The content that ships with the app: it loads, and it keeps the rules the planner and the text
// tables rely on.
#include "CaseName.h"
#include "planner/content/FamContentLoader.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/JewelContentLoader.h"
#include "planner/content/PictureNames.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using table_cases::PrintTo;

const QString AssetsDir = QStringLiteral(KORVANA_ASSETS_DIR);
// These ids are the number at the end of each table's file name: 10 with the prefix "items_" is
// items_10.txt. Only languages listed here are checked.
const int LanguageIds[] = {10, 30, 34, 21, 15, 39, 28, 14, 38, 41, 40, 37, 1, 27};
// English is in LanguageIds too, so it passes through the same checks, apart from the comparison
// with itself.
constexpr int EnglishId = 10;

// Loaded once, on the first call, and shared by all later callers. A load error is therefore
// reported in whichever test asks first; tests that follow in the same run see an empty catalogue.
// The error text is read only when the expectation fails.
const ItemCatalogue& Items() {
    static const ItemCatalogue items = [] {
        ContentResult<ItemCatalogue> result = LoadItemCatalogue(AssetsDir + "/content/items.json");
        EXPECT_TRUE(result.IsOk()) << result.Error().toStdString();
        return result.IsOk() ? result.TakeValue() : ItemCatalogue{};
    }();
    return items;
}

// Works like Items(): one load, and an empty list after a failure. Loops over that list then check
// nothing, so a test needs a size check of its own to notice.
const std::vector<JewelRecord>& Jewels() {
    static const std::vector<JewelRecord> jewels = [] {
        ContentResult<std::vector<JewelRecord>> result =
            LoadJewelCatalogue(AssetsDir + "/content/jewels.json");
        EXPECT_TRUE(result.IsOk()) << result.Error().toStdString();
        return result.IsOk() ? result.TakeValue() : std::vector<JewelRecord>{};
    }();
    return jewels;
}

template <typename Record>
const std::vector<Record>& Shipped(ContentResult<std::vector<Record>> (*load)(const QString&),
                                   const char* file) {
    // The static belongs to the template instance, so there is one list per Record type, not per
    // file. A second call with the same Record and another file name would return the first file's
    // records; each type must stay tied to one file.
    static const std::vector<Record> records = [&] {
        ContentResult<std::vector<Record>> result = load(AssetsDir + "/content/" + file);
        EXPECT_TRUE(result.IsOk()) << result.Error().toStdString();
        return result.IsOk() ? result.TakeValue() : std::vector<Record>{};
    }();
    return records;
}

const std::vector<HeroRecord>& Heroes() {
    return Shipped<HeroRecord>(LoadHeroCatalogue, "heroes.json");
}

const std::vector<FamRecord>& Fams() {
    return Shipped<FamRecord>(LoadFamCatalogue, "familiars.json");
}

// The pointers lead into the static catalogue behind Items(), which is not changed after loading,
// so they stay valid for the rest of the run. The vector itself is rebuilt on each call, slot by
// slot.
std::vector<const ItemRecord*> AllItems() {
    std::vector<const ItemRecord*> all;
    for (const auto& slot : Items().mSlots) {
        for (const ItemRecord& item : slot) {
            all.push_back(&item);
        }
    }
    return all;
}

/// Checks one object's bonus lists, white first: sizes within min..max, no property twice in a
/// list, values in their unit, and growth: what a quality gives, the next gives at least as much,
/// and the top quality gives more than white.
template <std::size_t N>
void ExpectBonusRules(const std::array<ContentBonusList, N>& lists, std::size_t min,
                      std::size_t max, const std::string& what) {
    // The values of the quality before, by property. It is empty for white, so the comparison
    // further down starts with the second quality.
    std::map<EnumItemProperty, float> below;
    for (std::size_t quality = 0; quality < N; ++quality) {
        const ContentBonusList& list = lists[quality];
        EXPECT_GE(list.size(), min) << what << " quality " << quality;
        EXPECT_LE(list.size(), max) << what << " quality " << quality;
        std::map<EnumItemProperty, float> here;
        for (const ContentBonus& bonus : list) {
            const int property = static_cast<int>(bonus.mType);
            // emplace refuses a key that is already there, which is how a repeated property shows;
            // the first value is kept for the growth check.
            EXPECT_TRUE(here.emplace(bonus.mType, bonus.mValue).second)
                << what << " quality " << quality << " lists property " << property << " twice";
            EXPECT_GT(bonus.mValue, 0.0f) << what << " property " << property;
            // Scales the value so that a valid one is whole: a flat 12 stays 12, any other kind is
            // counted in tenths, so 2.5 becomes 25 and passes while 2.55 becomes 25.5 and fails.
            // The tolerance is needed because a float such as 2.3 is not stored exactly.
            const double steps = IsFlatProperty(bonus.mType) ? bonus.mValue : bonus.mValue * 10.0;
            EXPECT_NEAR(steps, std::round(steps), 1e-3)
                << what << " property " << property << " value " << bonus.mValue
                << (IsFlatProperty(bonus.mType) ? " is flat: whole values only"
                                                : " has more than one decimal");
        }
        // A higher quality may add properties but not drop one: 2.0, 2.5, 2.5 is fine, 2.5
        // followed by 2.4 is not.
        for (const auto& [property, value] : below) {
            // Leaves this function only, so the caller goes on with its next object. It also
            // guards the lookup below, where operator[] would otherwise insert a zero for a
            // missing property.
            ASSERT_TRUE(here.count(property))
                << what << " loses property " << static_cast<int>(property) << " at quality "
                << quality;
            EXPECT_GE(here[property], value) << what << " property " << static_cast<int>(property)
                                             << " shrinks at quality " << quality;
        }
        below = here;
    }
    // After the loop `below` holds the top quality. The steps allow equal values, so this asks for
    // real growth from end to end: 2, 2, 3 passes and 2, 2, 2 fails. Properties that join after
    // white are not held to it.
    for (const ContentBonus& bonus : lists.front()) {
        EXPECT_GT(below[bonus.mType], bonus.mValue)
            << what << " property " << static_cast<int>(bonus.mType) << " does not grow";
    }
}

TEST(ShippedItems, EverySlotHasThirtyOrMoreItemsSpreadOverTheLevels) {
    // The index into mSlots is used as the EnumItemType value, so the slots must be stored in enum
    // order.
    for (std::size_t k = 0; k < Items().mSlots.size(); ++k) {
        const std::vector<ItemRecord>& slot = Items().mSlots[k];
        const char* slotName = ItemTypeName(static_cast<EnumItemType>(k));
        EXPECT_GE(slot.size(), 30U) << slotName;
        std::set<int> decades;
        for (const ItemRecord& item : slot) {
            // Levels 1 to 10 fall into decade 0, 11 to 20 into 1 and 51 to 60 into 5. The sets are
            // compared for equality, so an empty decade fails, and so does level 61, which would
            // add a 6.
            decades.insert((item.mLevel - 1) / 10);
        }
        EXPECT_EQ(decades, (std::set<int>{0, 1, 2, 3, 4, 5})) << slotName << ": levels 1 to 60";
    }
}

TEST(ShippedItems, CoverEverySetAndMarkTheDonateSets) {
    std::set<int> sets;
    int markedOutsideDonateSets = 0;
    for (const ItemRecord* item : AllItems()) {
        sets.insert(static_cast<int>(item->mSet));
        // An item of a donate set must answer IsDonate() with true; its own mIsDonate flag is not
        // looked at. For the other sets the flag is what counts.
        if (IsDonateSet(item->mSet)) {
            EXPECT_TRUE(item->IsDonate());
        } else if (item->mIsDonate) {
            ++markedOutsideDonateSets;
        }
    }
    // Set 0, no set, is not required to have items.
    for (int set = 1; set < ItemSetCount; ++set) {
        EXPECT_TRUE(sets.count(set)) << "no item of set " << set;
    }
    EXPECT_GT(markedOutsideDonateSets, 0) << "a few items outside the donate sets are donate";
}

TEST(ShippedItems, BonusListsKeepTheContentRules) {
    for (const ItemRecord* item : AllItems()) {
        // Two to five bonuses at every quality. The slot name goes into the message together with
        // the id, so a failure names the slot as well.
        ExpectBonusRules(item->mParams, 2, 5,
                         std::string(ItemTypeName(item->mType)) + " item " +
                             std::to_string(item->mId));
    }
}

TEST(ShippedJewels, AreTheThirtyThreeKindsWithTheirRules) {
    // Ends the test on a wrong count, including the empty list of a failed load.
    ASSERT_EQ(Jewels().size(), 33U);
    int donate = 0;
    for (const JewelRecord& jewel : Jewels()) {
        donate += jewel.mIsDonate ? 1 : 0;
        ExpectBonusRules(jewel.mParams, 1, 3,
                         "jewel kind " + std::to_string(static_cast<int>(jewel.mType)));
    }
    EXPECT_GT(donate, 0);
    // Integer division makes this 8, so at most 7 of the 33 jewels may be donate.
    EXPECT_LT(donate, 33 / 4) << "only a few jewels are donate";
}

TEST(ShippedContent, UsesMostProperties) {
    std::set<EnumItemProperty> used;
    for (const ItemRecord* item : AllItems()) {
        // All qualities are walked, because a higher one may bring properties that white lacks.
        // The set collects items and jewels together; heroes have their own count.
        for (const ContentBonusList& list : item->mParams) {
            for (const ContentBonus& bonus : list) {
                used.insert(bonus.mType);
            }
        }
    }
    for (const JewelRecord& jewel : Jewels()) {
        for (const ContentBonusList& list : jewel.mParams) {
            for (const ContentBonus& bonus : list) {
                used.insert(bonus.mType);
            }
        }
    }
    // 105 properties can be bonuses (NONE never is).
    EXPECT_GE(used.size(), 95U);
}

TEST(ShippedHeroes, AreFortyEightOrMoreWithAFewDonateAndGrowingBonusLists) {
    EXPECT_GE(Heroes().size(), 48U);
    int donate = 0;
    std::set<EnumHeroAbilityType> abilities;
    std::set<EnumHeroAttackType> attacks;
    std::set<EnumItemProperty> used;
    for (const HeroRecord& hero : Heroes()) {
        donate += hero.mIsDonate ? 1 : 0;
        abilities.insert(hero.mAbilityType);
        attacks.insert(hero.mAttackType);
        ExpectBonusRules(hero.mParams, 2, 5, "hero " + std::to_string(hero.mId));
        // The top list is enough here: ExpectBonusRules has just checked that no property is lost
        // on the way up, so the last list holds all the others have.
        for (const ContentBonus& bonus : hero.mParams.back()) {
            used.insert(bonus.mType);
        }
    }
    EXPECT_GT(donate, 0);
    // The limit follows the number of heroes, rounded down: with 48 it is 6, so at most 5 may be
    // donate.
    EXPECT_LT(donate, static_cast<int>(Heroes().size()) / 8) << "only a few heroes are donate";
    EXPECT_EQ(abilities.size(), 3U);
    EXPECT_EQ(attacks.size(), 2U);
    EXPECT_GE(used.size(), 90U) << "the heroes spread over most properties";
}

TEST(ShippedFamiliars, CoverThePactsWithBonusesSkillsAndWarSkills) {
    EXPECT_GE(Fams().size(), 48U);
    std::set<EnumFamType> pacts;
    int withoutWarSkill = 0;
    int warSkillWithoutBonus = 0;
    for (const FamRecord& fam : Fams()) {
        const std::string what = "familiar " + std::to_string(fam.mId);
        pacts.insert(fam.mType);
        // Checks both directions: a donate familiar must be of the Donate pact, and that pact may
        // hold no others.
        EXPECT_EQ(fam.mIsDonate, fam.mType == EnumFamType::Donate) << what;
        EXPECT_GE(fam.mParams.size(), 1U) << what;
        EXPECT_LE(fam.mParams.size(), 4U) << what;
        std::set<EnumItemProperty> properties;
        for (const ContentBonus& bonus : fam.mParams) {
            EXPECT_TRUE(properties.insert(bonus.mType).second) << what << " lists a property twice";
            EXPECT_GT(bonus.mValue, 0.0f) << what;
        }
        EXPECT_GE(fam.mFamProps.size(), 1U) << what;
        EXPECT_LE(fam.mFamProps.size(), 4U) << what;
        // A set drops repeats, so the sizes agree only if no skill is listed twice.
        EXPECT_EQ(std::set<EnumFamProperty>(fam.mFamProps.begin(), fam.mFamProps.end()).size(),
                  fam.mFamProps.size())
            << what << " lists a skill twice";
        // Three cases: no war skill, a war skill whose bonus type is NONE, and one with a bonus,
        // which must then be positive. The first two are only counted, so that the content is
        // known to contain both.
        if (fam.mWarFamParam == EnumFamProperty::None) {
            ++withoutWarSkill;
        } else if (fam.mWarParam.mType == EnumItemProperty::NONE) {
            ++warSkillWithoutBonus;
        } else {
            EXPECT_GT(fam.mWarParam.mValue, 0.0f) << what;
        }
    }
    EXPECT_EQ(pacts.size(), static_cast<std::size_t>(FamTypeCount)) << "every pact has familiars";
    EXPECT_GT(withoutWarSkill, 0) << "some familiars have no war skill";
    EXPECT_GT(warSkillWithoutBonus, 0) << "some war skill gives no bonus the planner counts";
}

/// The entries of a text table: split at line feeds, as the app reads it.
struct Table {
    // The defaults describe a table that could not be opened, which is what ReadTable returns in
    // that case.
    bool exists = false;
    bool validUtf8 = false;
    bool endsWithLineFeed = false;
    bool hasCarriageReturn = false;
    QStringList lines;
};

Table ReadTable(const QString& prefix, int languageId) {
    Table table;
    // The first arg call fills the folder and the prefix, the second puts the language id into the
    // remaining place: "items_" and 10 give Text/items_10.txt.
    QFile file(QStringLiteral("%1/Text/%2%3.txt").arg(AssetsDir, prefix).arg(languageId));
    if (!file.open(QIODevice::ReadOnly)) {
        return table;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The type must stay QString: the decoder does its work when its result is converted to a
    // string, and hasError() below only knows about bytes already decoded.
    const QString text = decoder(bytes);
    table.exists = true;
    table.validUtf8 = !decoder.hasError();
    table.endsWithLineFeed = bytes.endsWith('\n');
    table.hasCarriageReturn = bytes.contains('\r');
    // Splitting gives one entry more than there are line feeds: two names with a feed after each
    // make three entries, the last one empty. Hence the separate note of a final line feed.
    table.lines = text.split(QLatin1Char('\n'));
    return table;
}

// `lines` is a function, so the content is counted while a test runs and not when the cases are
// registered; a load error is then reported inside a test.
struct Section {
    const char* name;
    const char* prefix;
    /// The number of lines.
    qsizetype (*lines)();
    /// The line that names nothing and is empty (the no-set caption, the None skill); -1: none.
    qsizetype emptyLine;
    /// Every line is a translation (hero names may keep a name that is the same in a language).
    bool translated;
};

// Name ids are line numbers in the items table, so the table needs the highest id plus one lines:
// a highest id of 179 asks for 180. Without items the result is 0.
qsizetype ItemNameCount() {
    qsizetype count = 0;
    for (const ItemRecord* item : AllItems()) {
        count = std::max<qsizetype>(count, item->mNameId + 1);
    }
    return count;
}

// The cases run under the prefix Content/, so they do not clash with the plain TEST of the same
// suite name below, which does not use this class.
class ShippedTextTables : public testing::TestWithParam<Section> {};

TEST_P(ShippedTextTables, HaveTheSameLinesInEveryLanguage) {
    const Section& section = GetParam();
    const qsizetype lines = section.lines();
    const Table english = ReadTable(section.prefix, EnglishId);
    for (int language : LanguageIds) {
        const Table table = ReadTable(section.prefix, language);
        const std::string where = std::string(section.prefix) + std::to_string(language);
        // A missing table ends the whole case, so languages later in the list are not looked at
        // until it is there.
        ASSERT_TRUE(table.exists) << where;
        EXPECT_TRUE(table.validUtf8) << where;
        EXPECT_FALSE(table.endsWithLineFeed) << where << ": a final line feed adds an entry";
        EXPECT_FALSE(table.hasCarriageReturn) << where;
        EXPECT_EQ(table.lines.size(), lines) << where;
        // Made anew for each language: an entry may not repeat within a table, but two languages
        // may share a word.
        std::set<QString> seen;
        for (qsizetype line = 0; line < table.lines.size(); ++line) {
            const QString& entry = table.lines[line];
            // Skipped before the checks below, since an empty caption would fail the one for blank
            // entries and, being empty in English too, the one for translation.
            if (line == section.emptyLine) {
                continue;
            }
            EXPECT_FALSE(entry.trimmed().isEmpty()) << where << " line " << line;
            EXPECT_FALSE(entry.contains(QLatin1Char('|'))) << where << " line " << line;
            EXPECT_TRUE(seen.insert(entry).second)
                << where << " line " << line << " repeats " << entry.toStdString();
            if (language != EnglishId && section.translated) {
                // value() gives an empty string past the end, so a table longer than the English
                // one is still walked to its end; the line count above has reported it.
                EXPECT_NE(entry, english.lines.value(line))
                    << where << " line " << line << " is not translated";
            }
        }
    }
}

// Items, jewels and heroes are not compared with English, so their names may stay the same in
// another language; the other four tables must differ on every line but the empty one.
INSTANTIATE_TEST_SUITE_P(
    Content, ShippedTextTables,
    testing::Values(Section{"ItemTypes", "item_types_", [] { return qsizetype{6}; }, -1, true},
                    Section{"ItemSets", "item_sets_", [] { return qsizetype{ItemSetCount}; }, 0,
                            true},
                    Section{"Items", "items_", ItemNameCount, -1, false},
                    Section{"Jewels", "jewels_", [] { return qsizetype{33}; }, -1, false},
                    Section{"Heroes", "heroes_",
                            [] { return static_cast<qsizetype>(Heroes().size()); }, -1, false},
                    Section{"Familiars", "fams_",
                            [] { return static_cast<qsizetype>(Fams().size()); }, -1, true},
                    Section{"FamiliarSkills", "fam_props_",
                            [] { return static_cast<qsizetype>(EnumFamProperty::COUNT); },
                            static_cast<qsizetype>(EnumFamProperty::None), true}),
    CaseName());

TEST(ShippedTextTables, NameEveryItemAndJewelOnceAndTheSlotKinds) {
    std::set<int32_t> itemNames;
    for (const ItemRecord* item : AllItems()) {
        // Two items may not share a name id, whatever their slots, so every item has its own line
        // in the items table.
        EXPECT_TRUE(itemNames.insert(item->mNameId).second) << "item name id " << item->mNameId;
    }
    std::set<int32_t> jewelNames;
    for (const JewelRecord& jewel : Jewels()) {
        EXPECT_TRUE(jewelNames.insert(jewel.mNameId).second) << "jewel name id " << jewel.mNameId;
        // The jewels table has 33 lines, so 32 is the last id that has a name.
        EXPECT_LT(jewel.mNameId, 33);
    }
    // Fixes both the wording and the order: the line number is the slot kind.
    EXPECT_EQ(ReadTable("item_types_", EnglishId).lines,
              QStringList({"Helmet", "Armour", "Legs", "Main hand", "Off hand", "Accessory"}));
}

// The picture follows what the item is called: a bow is drawn as a bow, whatever its set.
TEST(ShippedItems, AreDrawnAsWhatTheyAreCalledAndUseEveryPicture) {
    // The English item nouns of each slot kind, in the order of the slot's pictures.
    const std::map<EnumItemType, QStringList> nounsByPicture = {
        {EnumItemType::HELMET, {"Helm", "Hood", "Circlet", "Crown"}},
        {EnumItemType::ARNOR, {"Plate", "Robe", "Cuirass", "Mail"}},
        {EnumItemType::LEGS, {"Greaves", "Boots", "Leggings", "Sandals"}},
        {EnumItemType::MAIN_HAND, {"Sword", "Staff", "Mace", "Spear", "Hammer", "Axe", "Bow"}},
        {EnumItemType::OFF_HAND, {"Shield", "Buckler", "Banner", "Tome", "Lantern"}},
        {EnumItemType::ACCESSORY, {"Ring", "Amulet", "Seal", "Talisman"}},
    };
    // If the table cannot be read this list is empty, and the name id check in the loop ends the
    // test.
    const QStringList english = ReadTable("items_", EnglishId).lines;
    std::set<std::pair<EnumItemType, int>> used;
    for (const ItemRecord* item : AllItems()) {
        const QStringList& nouns = nounsByPicture.at(item->mType);
        // A noun's position is its picture number, so both must have the same count. Adding a
        // picture to a slot means adding its noun above.
        ASSERT_EQ(nouns.size(), ItemPictureCount(item->mType)) << ItemTypeName(item->mType);
        // Has to come before the at() below, which must not be called with an index past the end.
        ASSERT_LT(item->mNameId, english.size());
        const QString name = english.at(item->mNameId);
        const auto noun = std::find_if(nouns.begin(), nouns.end(), [&](const QString& candidate) {
            // The space makes the noun the whole last word, with something before it: a name
            // ending in " Bow" matches, a bare "Bow" does not.
            return name.endsWith(QLatin1Char(' ') + candidate);
        });
        // Must stop here: with no match `noun` is end(), and its distance below would be a picture
        // number the slot does not have.
        ASSERT_NE(noun, nouns.end()) << name.toStdString() << " has no picture of its own";
        // The distance from the first noun is the expected picture: "Spear" is the fourth of the
        // main hand nouns, so its items must carry picture 3.
        EXPECT_EQ(item->mPicture, noun - nouns.begin()) << name.toStdString();
        used.emplace(item->mType, item->mPicture);
    }
    // The reverse check: each picture of each slot must be used by at least one item, so a drawing
    // for which no item is named fails.
    for (const auto& [type, nouns] : nounsByPicture) {
        for (int picture = 0; picture < nouns.size(); ++picture) {
            EXPECT_TRUE(used.count({type, picture}))
                << "no " << nouns.at(picture).toStdString() << " among the items";
        }
    }
}

} // namespace
