// The content loaders (items, jewels, heroes, familiars): what they read from a valid file, and
// that every kind of bad content is refused with a message naming the file, the entry and the
// problem.
#include "CaseName.h"
#include "planner/content/FamContentLoader.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/JewelContentLoader.h"
#include "planner/content/PictureNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

using Edit = std::function<void(QJsonObject&)>;

QJsonObject Bonus(double property, double value) {
    return QJsonObject{{"property", property}, {"value", value}};
}

/// `count` quality lists, list q holding one bonus of INFANTRY_ATK worth q + 1.
QJsonArray QualityLists(int count) {
    // Because the value follows from the list's position, a test can tell which list it got: list
    // 4 holds the value 5, which the hero and jewel tests check.
    QJsonArray lists;
    for (int q = 0; q < count; ++q) {
        lists.append(QJsonArray{Bonus(12, q + 1)});
    }
    return lists;
}

// The id has to be the item's position in its slot, so callers pass the index at which they
// append. Items carry six quality lists, where jewels and heroes carry five.
QJsonObject ValidItem(int id) {
    return QJsonObject{
        {"id", id},     {"name", 40 + id},           {"set", 5}, {"level", 20}, {"donate", false},
        {"picture", 1}, {"bonuses", QualityLists(6)}};
}

/// A valid items document: every slot with two items.
QJsonObject ValidItems() {
    // Appended in the order of their types, so entry 3 is also type 3. The edits below that pick a
    // slot by its index rely on this.
    QJsonArray slotList;
    for (int type = 0; type < 6; ++type) {
        slotList.append(
            QJsonObject{{"type", type}, {"items", QJsonArray{ValidItem(0), ValidItem(1)}}});
    }
    return QJsonObject{{"slots", slotList}};
}

// Documents go through real JSON text, so the loaders parse bytes here just as they would from a
// file.
QByteArray Text(const QJsonObject& document) {
    return QJsonDocument(document).toJson();
}

// Builds a new document on each call, so one case's edit cannot leak into another.
QByteArray ItemsWith(const Edit& editDocument) {
    QJsonObject document = ValidItems();
    editDocument(document);
    return Text(document);
}

/// Items where item 1 of the MAIN_HAND slot (slot entry 3) is edited.
QByteArray ItemsWithMainHandItem(const Edit& editItem) {
    return ItemsWith([&](QJsonObject& document) {
        // Qt hands out JSON arrays and objects as copies. The edited item therefore has to be put
        // back level by level, from the item out to the document; with one step left out, the
        // document would stay valid and the case would fail at its IsOk check.
        QJsonArray slotList = document["slots"].toArray();
        QJsonObject slot = slotList[3].toObject();
        QJsonArray items = slot["items"].toArray();
        QJsonObject item = items[1].toObject();
        editItem(item);
        items[1] = item;
        slot["items"] = items;
        slotList[3] = slot;
        document["slots"] = slotList;
    });
}

/// Item edit: bonus `index` of quality list `quality` becomes `bonus`.
Edit SetBonus(int quality, int index, const QJsonValue& bonus) {
    // Captures by value, because the edit runs after SetBonus has returned and its arguments are
    // gone. The quality list itself must exist already; only the bonuses within it are filled up.
    return [=](QJsonObject& item) {
        QJsonArray lists = item["bonuses"].toArray();
        QJsonArray list = lists[quality].toArray();
        // An array element can only be assigned if it exists. For SetBonus(3, 1, ...) list 3 holds
        // one bonus, so one filler is appended and then overwritten at index 1. Fillers are valid,
        // so the loader has nothing else to complain about.
        while (list.size() <= index) {
            list.append(Bonus(13, 1));
        }
        list[index] = bonus;
        lists[quality] = list;
        item["bonuses"] = lists;
    };
}

// Replaces the field or adds it if it is absent. It knows nothing about the object's kind, so it
// serves items, jewels, heroes and familiars alike.
Edit SetField(const QString& field, const QJsonValue& value) {
    return [=](QJsonObject& object) { object[field] = value; };
}

// Takes the key away altogether, which a loader reports as a missing field; a field of the wrong
// type gets another message.
Edit RemoveField(const QString& field) {
    return [=](QJsonObject& object) { object.remove(field); };
}

// The kind doubles as the name number. It must lie in 0..32 and be used once per document, which
// JewelsWith sees to by counting.
QJsonObject ValidJewel(int kind) {
    return QJsonObject{
        {"kind", kind}, {"name", kind}, {"donate", false}, {"bonuses", QualityLists(5)}};
}

/// A valid jewels document, kinds 0..32 in order, with jewel `position` edited.
QByteArray JewelsWith(int position, const Edit& editJewel) {
    QJsonArray jewels;
    for (int kind = 0; kind < 33; ++kind) {
        QJsonObject jewel = ValidJewel(kind);
        // The position picks the jewel in the list, whatever the edit then does to its kind. A
        // position outside 0..32 would edit nothing and leave the document valid.
        if (kind == position) {
            editJewel(jewel);
        }
        jewels.append(jewel);
    }
    return Text(QJsonObject{{"jewels", jewels}});
}

// One broken document and the message it must lead to. The documents are built when GoogleTest
// registers the tests, before the first of them runs.
struct BadCase {
    // Becomes part of the test's name through CaseName, so it must be unique within its suite and
    // made of letters, digits and underscores only.
    const char* name;
    QByteArray json;
    // The whole message, compared word for word. A change of wording in a loader has to be made
    // here too.
    QString expected;
};

// The remainders keep ability in 0..2 and attack in 0..1 for any id that is not negative, and vary
// them between heroes. Hero 1 gets ability 1 and attack 1.
QJsonObject ValidHero(int id) {
    return QJsonObject{{"id", id},
                       {"ability", id % 3},
                       {"attack", id % 2},
                       {"donate", false},
                       {"bonuses", QualityLists(5)}};
}

// Unlike the other kinds of content, a familiar has one flat list of bonuses and no quality lists,
// so SetBonus does not fit it and the cases replace the whole field. Skill 66 is the highest
// number allowed.
QJsonObject ValidFam(int id) {
    return QJsonObject{{"id", id},
                       {"pact", id % 7},
                       {"donate", false},
                       {"bonuses", QJsonArray{Bonus(12, 2.5)}},
                       {"skills", QJsonArray{3, 66}},
                       {"war_skill", 4},
                       {"war_bonus", Bonus(27, 1.5)}};
}

/// A valid document of `count` entries made by `valid` with ids 0..count-1 in order, under
/// `key`, with entry `position` edited.
QByteArray ListWith(const char* key, QJsonObject (*valid)(int), int position, const Edit& edit,
                    int count = 6) {
    // The number of entries also sets the range of ids the loaders accept: with the usual six, ids
    // run from 0 to 5, and that range appears in the expected messages.
    QJsonArray entries;
    for (int id = 0; id < count; ++id) {
        QJsonObject entry = valid(id);
        if (id == position) {
            edit(entry);
        }
        entries.append(entry);
    }
    return Text(QJsonObject{{key, entries}});
}

QByteArray HeroesWith(int position, const Edit& edit) {
    return ListWith("heroes", ValidHero, position, edit);
}

QByteArray FamsWith(int position, const Edit& edit) {
    return ListWith("familiars", ValidFam, position, edit);
}

// Start of the message for the item that ItemsWithMainHandItem edits: slot entry 3 is MAIN_HAND,
// and the item is number 1 in it.
const QString MainHandItem = QStringLiteral("items.json: item 1 (slot MAIN_HAND): ");

class BadItems : public testing::TestWithParam<BadCase> {};

TEST_P(BadItems, AreRefusedWithAMessageNamingTheEntry) {
    const ContentResult<ItemCatalogue> result = ParseItemCatalogue(GetParam().json, "items.json");
    // Must stop the test here: if the document was accepted, there is no error to compare.
    ASSERT_FALSE(result.IsOk());
    // Compared as std::string, which GoogleTest prints as readable text on a failure.
    EXPECT_EQ(result.Error().toStdString(), GetParam().expected.toStdString());
}

// Each case spoils a single thing. Property 97 lies within 0..105 and still is refused, because it
// stands for no bonus. The level 1e300 is a whole number as a double but fits no int, so the range
// has to be checked before the conversion. For NotJson the text is 11 bytes long and breaks off
// inside the list, so the error is reported at its end, offset 11.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadItems,
    testing::Values(
        BadCase{"PropertyAboveRange", ItemsWithMainHandItem(SetBonus(3, 1, Bonus(140, 2))),
                MainHandItem + "bonuses[3][1]: property 140 out of range 0..105"},
        BadCase{"PropertyBelowRange", ItemsWithMainHandItem(SetBonus(0, 0, Bonus(-1, 2))),
                MainHandItem + "bonuses[0][0]: property -1 out of range 0..105"},
        BadCase{"PropertyNone", ItemsWithMainHandItem(SetBonus(5, 0, Bonus(97, 2))),
                MainHandItem + "bonuses[5][0]: property 97 (NONE) is not a bonus"},
        BadCase{"PropertyNotWhole", ItemsWithMainHandItem(SetBonus(0, 0, Bonus(12.5, 2))),
                MainHandItem + "bonuses[0][0]: field \"property\" must be a whole number"},
        BadCase{"PropertyMissing", ItemsWithMainHandItem(SetBonus(1, 0, QJsonObject{{"value", 2}})),
                MainHandItem + "bonuses[1][0]: missing field \"property\""},
        BadCase{
            "ValueAsText",
            ItemsWithMainHandItem(SetBonus(0, 0, QJsonObject{{"property", 12}, {"value", "2"}})),
            MainHandItem + "bonuses[0][0]: field \"value\" must be a number"},
        BadCase{"BonusNotAnObject", ItemsWithMainHandItem(SetBonus(2, 0, 12)),
                MainHandItem + "bonuses[2][0] must be an object"},
        BadCase{"QualityListNotAList", ItemsWithMainHandItem([](QJsonObject& item) {
                    // There are still six entries afterwards, so the count is right and the
                    // complaint is about the type of entry 4 alone.
                    QJsonArray lists = item["bonuses"].toArray();
                    lists[4] = QJsonObject{};
                    item["bonuses"] = lists;
                }),
                MainHandItem + "bonuses[4] must be a list"},
        BadCase{"FiveQualityLists", ItemsWithMainHandItem(SetField("bonuses", QualityLists(5))),
                MainHandItem + "field \"bonuses\" must hold 6 lists, not 5"},
        BadCase{"SevenQualityLists", ItemsWithMainHandItem(SetField("bonuses", QualityLists(7))),
                MainHandItem + "field \"bonuses\" must hold 6 lists, not 7"},
        BadCase{"BonusesNotAList", ItemsWithMainHandItem(SetField("bonuses", 3)),
                MainHandItem + "field \"bonuses\" must be a list"},
        BadCase{"LevelMissing", ItemsWithMainHandItem(RemoveField("level")),
                MainHandItem + "missing field \"level\""},
        BadCase{"LevelAsText", ItemsWithMainHandItem(SetField("level", "20")),
                MainHandItem + "field \"level\" must be a whole number"},
        BadCase{"LevelNotWhole", ItemsWithMainHandItem(SetField("level", 20.5)),
                MainHandItem + "field \"level\" must be a whole number"},
        BadCase{"LevelZero", ItemsWithMainHandItem(SetField("level", 0)),
                MainHandItem + "level 0 out of range 1..60"},
        BadCase{"LevelAboveSixty", ItemsWithMainHandItem(SetField("level", 61)),
                MainHandItem + "level 61 out of range 1..60"},
        BadCase{"LevelHuge", ItemsWithMainHandItem(SetField("level", 1e300)),
                MainHandItem + "level 1e+300 out of range 1..60"},
        BadCase{"SetAboveRange", ItemsWithMainHandItem(SetField("set", 29)),
                MainHandItem + "set 29 out of range 0..28"},
        BadCase{"SetNegative", ItemsWithMainHandItem(SetField("set", -1)),
                MainHandItem + "set -1 out of range 0..28"},
        BadCase{"NameMissing", ItemsWithMainHandItem(RemoveField("name")),
                MainHandItem + "missing field \"name\""},
        BadCase{"NameNegative", ItemsWithMainHandItem(SetField("name", -3)),
                MainHandItem + "name -3 out of range 0..2147483647"},
        BadCase{"DonateAsNumber", ItemsWithMainHandItem(SetField("donate", 1)),
                MainHandItem + "field \"donate\" must be true or false"},
        BadCase{"IdNotItsPosition", ItemsWithMainHandItem(SetField("id", 2)),
                MainHandItem + "id 2 where 1 was expected: an id is the item's position in its "
                               "slot, so items are only ever added at the end"},
        BadCase{"ItemNotAnObject", ItemsWith([](QJsonObject& document) {
                    // ItemsWithMainHandItem passes its edit an object and so cannot turn the item
                    // into text; the whole items list is replaced instead. With no id to read, the
                    // message names the item by its position.
                    QJsonArray slotList = document["slots"].toArray();
                    QJsonObject slot = slotList[3].toObject();
                    slot["items"] = QJsonArray{ValidItem(0), "sword"};
                    slotList[3] = slot;
                    document["slots"] = slotList;
                }),
                MainHandItem + "must be an object"},
        BadCase{"NotJson", "{\"slots\": [",
                "items.json: not valid JSON (unterminated array at offset 11)"},
        BadCase{"TopLevelList", "[]", "items.json: the top level must be an object"},
        BadCase{"SlotsMissing", "{}", "items.json: missing field \"slots\""},
        BadCase{"SlotsNotAList", "{\"slots\": {}}", "items.json: field \"slots\" must be a list"},
        BadCase{"SlotTypeOutOfRange", ItemsWith([](QJsonObject& document) {
                    // Type 6 has no slot name, so the message has to fall back on the entry's
                    // position in the list.
                    QJsonArray slotList = document["slots"].toArray();
                    QJsonObject slot = slotList[2].toObject();
                    slot["type"] = 6;
                    slotList[2] = slot;
                    document["slots"] = slotList;
                }),
                "items.json: slot entry 2: type 6 out of range 0..5"},
        BadCase{"SlotItemsMissing", ItemsWith([](QJsonObject& document) {
                    // The type is valid here, yet the entry is again named by its position and not
                    // as a slot.
                    QJsonArray slotList = document["slots"].toArray();
                    slotList[1] = QJsonObject{{"type", 1}};
                    document["slots"] = slotList;
                }),
                "items.json: slot entry 1: missing field \"items\""},
        BadCase{"SlotTwice", ItemsWith([](QJsonObject& document) {
                    // A copy of the helmet entry follows as the seventh. The entry is valid in
                    // itself; only the repetition is wrong, and the message gives the slot's name
                    // instead of a position.
                    QJsonArray slotList = document["slots"].toArray();
                    slotList.append(slotList[0]);
                    document["slots"] = slotList;
                }),
                "items.json: slot HELMET appears twice"},
        BadCase{"SlotMissing", ItemsWith([](QJsonObject& document) {
                    // Entry 2 is the one of type 2, LEGS. The five entries left are valid, so only
                    // the gap can be reported.
                    QJsonArray slotList = document["slots"].toArray();
                    slotList.removeAt(2);
                    document["slots"] = slotList;
                }),
                "items.json: slot LEGS missing"},
        BadCase{"MoreItemsThanACodeCanName", ItemsWith([](QJsonObject& document) {
                    // Ids 0..255 are all in their right positions, so the number of items is the
                    // only thing wrong. The largest list allowed is 255 items, ids 0..254, which
                    // AcceptsTheEdgesOfEveryRange loads. Id 255 would be FF in hexadecimal, the
                    // value each part of the code holds on a first start.
                    QJsonArray items;
                    for (int id = 0; id < 256; ++id) {
                        items.append(ValidItem(id));
                    }
                    QJsonArray slotList = document["slots"].toArray();
                    slotList[0] = QJsonObject{{"type", 0}, {"items", items}};
                    document["slots"] = slotList;
                }),
                "items.json: slot HELMET: 256 items, at most 255 fit in an equipment code"}),
    CaseName());

class BadJewels : public testing::TestWithParam<BadCase> {};

TEST_P(BadJewels, AreRefusedWithAMessageNamingTheEntry) {
    const ContentResult<std::vector<JewelRecord>> result =
        ParseJewelCatalogue(GetParam().json, "jewels.json");
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error().toStdString(), GetParam().expected.toStdString());
}

// A jewel is named by its position alone until its kind has been accepted, and by both from then
// on: "jewel 4" for a bad kind, "jewel 4 (kind 4)" for anything after it. In KindTwice the change
// of kind 4 to 2 also leaves no jewel of kind 4, and the repetition is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadJewels,
    testing::Values(
        BadCase{"KindMissing", JewelsWith(4, RemoveField("kind")),
                "jewels.json: jewel 4: missing field \"kind\""},
        BadCase{"KindAboveRange", JewelsWith(4, SetField("kind", 33)),
                "jewels.json: jewel 4: kind 33 out of range 0..32"},
        BadCase{"KindTwice", JewelsWith(4, SetField("kind", 2)),
                "jewels.json: jewel 4: kind 2 appears twice"},
        BadCase{"KindAbsent",
                [] {
                    // JewelsWith makes all 33 kinds, so this list is built by hand and stops at
                    // 31. The lambda is called on the spot, since the case holds the finished
                    // bytes.
                    QJsonArray jewels;
                    for (int kind = 0; kind < 32; ++kind) {
                        jewels.append(ValidJewel(kind));
                    }
                    return Text(QJsonObject{{"jewels", jewels}});
                }(),
                "jewels.json: jewel kind 32 missing"},
        BadCase{"FourQualityLists", JewelsWith(4, SetField("bonuses", QualityLists(4))),
                "jewels.json: jewel 4 (kind 4): field \"bonuses\" must hold 5 lists, not 4"},
        BadCase{"SixQualityLists", JewelsWith(4, SetField("bonuses", QualityLists(6))),
                "jewels.json: jewel 4 (kind 4): field \"bonuses\" must hold 5 lists, not 6"},
        BadCase{"PropertyAboveRange", JewelsWith(7, SetBonus(2, 0, Bonus(106, 1))),
                "jewels.json: jewel 7 (kind 7): bonuses[2][0]: property 106 out of range 0..105"},
        BadCase{"DonateMissing", JewelsWith(0, RemoveField("donate")),
                "jewels.json: jewel 0 (kind 0): missing field \"donate\""},
        BadCase{"JewelsMissing", "{\"slots\": []}", "jewels.json: missing field \"jewels\""}),
    CaseName());

class BadHeroes : public testing::TestWithParam<BadCase> {};

TEST_P(BadHeroes, AreRefusedWithAMessageNamingTheEntry) {
    const ContentResult<std::vector<HeroRecord>> result =
        ParseHeroCatalogue(GetParam().json, "heroes.json");
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error().toStdString(), GetParam().expected.toStdString());
}

// The id range follows the number of heroes, so with six of them id 6 is the first one refused.
// There is no case for an absent id: six different ids within 0..5 leave none out. As with jewels,
// the id joins the position in the message once it has been accepted.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadHeroes,
    testing::Values(
        BadCase{"IdTwice", HeroesWith(4, SetField("id", 2)),
                "heroes.json: hero 4: id 2 appears twice"},
        BadCase{"IdPastTheHeroes", HeroesWith(4, SetField("id", 6)),
                "heroes.json: hero 4: id 6 out of range 0..5"},
        BadCase{"IdNegative", HeroesWith(0, SetField("id", -1)),
                "heroes.json: hero 0: id -1 out of range 0..5"},
        BadCase{"IdMissing", HeroesWith(3, RemoveField("id")),
                "heroes.json: hero 3: missing field \"id\""},
        BadCase{"UnknownProperty", HeroesWith(2, SetBonus(4, 0, Bonus(106, 1))),
                "heroes.json: hero 2 (id 2): bonuses[4][0]: property 106 out of range 0..105"},
        BadCase{"PropertyNone", HeroesWith(2, SetBonus(1, 1, Bonus(97, 1))),
                "heroes.json: hero 2 (id 2): bonuses[1][1]: property 97 (NONE) is not a bonus"},
        BadCase{"SixQualityLists", HeroesWith(1, SetField("bonuses", QualityLists(6))),
                "heroes.json: hero 1 (id 1): field \"bonuses\" must hold 5 lists, not 6"},
        BadCase{"AbilityOutOfRange", HeroesWith(5, SetField("ability", 3)),
                "heroes.json: hero 5 (id 5): ability 3 out of range 0..2"},
        BadCase{"AttackOutOfRange", HeroesWith(5, SetField("attack", 2)),
                "heroes.json: hero 5 (id 5): attack 2 out of range 0..1"},
        BadCase{"DonateMissing", HeroesWith(0, RemoveField("donate")),
                "heroes.json: hero 0 (id 0): missing field \"donate\""},
        BadCase{"HeroesMissing", "{\"jewels\": []}", "heroes.json: missing field \"heroes\""}),
    CaseName());

class BadFams : public testing::TestWithParam<BadCase> {};

TEST_P(BadFams, AreRefusedWithAMessageNamingTheEntry) {
    const ContentResult<std::vector<FamRecord>> result =
        ParseFamCatalogue(GetParam().json, "familiars.json");
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error().toStdString(), GetParam().expected.toStdString());
}

// Skill 65 (None) is within 0..66 but refused in the skills list, while as war_skill it means the
// familiar has none. WarBonusWithoutWarSkill tests two fields against each other: war_skill
// becomes 65 while the war bonus stays at property 27, and without a war skill that property must
// be 97. Bonuses have one index in these messages, because the list is flat.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadFams,
    testing::Values(
        BadCase{"IdTwice", FamsWith(5, SetField("id", 0)),
                "familiars.json: familiar 5: id 0 appears twice"},
        BadCase{"IdPastTheFamiliars", FamsWith(1, SetField("id", 60)),
                "familiars.json: familiar 1: id 60 out of range 0..5"},
        BadCase{"UnknownProperty", FamsWith(3, SetField("bonuses", QJsonArray{Bonus(140, 1)})),
                "familiars.json: familiar 3 (id 3): bonuses[0]: property 140 out of range 0..105"},
        BadCase{"BonusesNotAList", FamsWith(3, SetField("bonuses", 4)),
                "familiars.json: familiar 3 (id 3): bonuses must be a list"},
        BadCase{"PactOutOfRange", FamsWith(2, SetField("pact", 7)),
                "familiars.json: familiar 2 (id 2): pact 7 out of range 0..6"},
        BadCase{"SkillOutOfRange", FamsWith(2, SetField("skills", QJsonArray{1, 67})),
                "familiars.json: familiar 2 (id 2): skills[1] 67 out of range 0..66"},
        BadCase{"SkillNone", FamsWith(2, SetField("skills", QJsonArray{1, 65})),
                "familiars.json: familiar 2 (id 2): skills[1]: skill 65 (None) is not a skill"},
        BadCase{"SkillNotANumber", FamsWith(2, SetField("skills", QJsonArray{"Bulwark"})),
                "familiars.json: familiar 2 (id 2): field \"skills[0]\" must be a whole number"},
        BadCase{"WarSkillMissing", FamsWith(4, RemoveField("war_skill")),
                "familiars.json: familiar 4 (id 4): missing field \"war_skill\""},
        BadCase{"WarBonusOutOfRange", FamsWith(4, SetField("war_bonus", Bonus(106, 1))),
                "familiars.json: familiar 4 (id 4): war_bonus: property 106 out of range 0..105"},
        BadCase{"WarBonusWithoutWarSkill", FamsWith(4, SetField("war_skill", 65)),
                "familiars.json: familiar 4 (id 4): war_bonus: a familiar without a war skill "
                "(65) has no war bonus (property 97)"},
        BadCase{"FamiliarsMissing", "{\"heroes\": []}",
                "familiars.json: missing field \"familiars\""}),
    CaseName());

TEST(HeroLoader, KeepsTheFileOrderAndReadsEveryField) {
    QJsonArray heroes;
    // Counts down so that the file order differs from the order of ids; a loader that sorted its
    // heroes would put id 0 first. Three heroes are enough, as no fixed number is required.
    for (int id = 2; id >= 0; --id) {
        QJsonObject hero = ValidHero(id);
        // Only one hero differs, so a flag read from the wrong entry, or set for all of them,
        // could show up.
        hero["donate"] = id == 1;
        heroes.append(hero);
    }
    const ContentResult<std::vector<HeroRecord>> result =
        ParseHeroCatalogue(Text(QJsonObject{{"heroes", heroes}}), "heroes.json");
    // The text after the check is only evaluated when it fails, so Error is not asked of a good
    // result.
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    const std::vector<HeroRecord>& loaded = result.Value();
    ASSERT_EQ(loaded.size(), 3U);
    EXPECT_EQ(loaded.front().mId, 2);
    const HeroRecord& donate = loaded.at(1);
    EXPECT_EQ(donate.mId, 1);
    EXPECT_TRUE(donate.mIsDonate);
    // Ability 1 % 3 = 1 is AGI and attack 1 % 2 = 1 is MAGIC.
    EXPECT_EQ(donate.mAbilityType, EnumHeroAbilityType::AGI);
    EXPECT_EQ(donate.mAttackType, EnumHeroAttackType::MAGIC);
    ASSERT_EQ(donate.mParams[4].size(), 1U);
    // The last of the five lists, number 4, holds 4 + 1 = 5.
    EXPECT_FLOAT_EQ(donate.mParams[4][0].mValue, 5.0f);
}

TEST(FamLoader, ReadsEveryFieldAndAWarBonusOfNothing) {
    const QByteArray json = FamsWith(1, [](QJsonObject& fam) {
        fam["pact"] = 6;
        fam["donate"] = true;
        fam["war_skill"] = 12;
        // A familiar with a war skill may go without a war bonus. The reverse, a bonus without the
        // skill, is refused in BadFams.
        fam["war_bonus"] = Bonus(97, 0);
    });
    const ContentResult<std::vector<FamRecord>> result = ParseFamCatalogue(json, "familiars.json");
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    // Familiar 0 was not edited and so shows what ValidFam gives: pact 0 % 7 = 0, read as Pact1A.
    const FamRecord& plain = result.Value().at(0);
    EXPECT_EQ(plain.mType, EnumFamType::Pact1A);
    ASSERT_EQ(plain.mParams.size(), 1U);
    EXPECT_EQ(plain.mParams[0].mType, EnumItemProperty::INFANTRY_ATK);
    // Skills 3 and 66, in the order of the file.
    EXPECT_EQ(plain.mFamProps, (std::vector<EnumFamProperty>{EnumFamProperty::StoneSkin,
                                                             EnumFamProperty::PhoenixRebirth}));
    EXPECT_EQ(plain.mWarFamParam, EnumFamProperty::BattleRoar);
    EXPECT_EQ(plain.mWarParam.mType, EnumItemProperty::ARMY_ATK);
    EXPECT_FLOAT_EQ(plain.mWarParam.mValue, 1.5f);
    const FamRecord& donate = result.Value().at(1);
    // Pact 6, the highest allowed, is the Donate type. The flag checked next comes from the
    // separate "donate" field, which the edit set as well.
    EXPECT_EQ(donate.mType, EnumFamType::Donate);
    EXPECT_TRUE(donate.mIsDonate);
    // Number 12 counts skills here; as a property, 12 is INFANTRY_ATK. The two numberings are
    // separate.
    EXPECT_EQ(donate.mWarFamParam, EnumFamProperty::Bulwark);
    EXPECT_EQ(donate.mWarParam.mType, EnumItemProperty::NONE);
}

TEST(ItemLoader, ReadsEveryFieldOfAnItem) {
    const QByteArray json = ItemsWithMainHandItem([](QJsonObject& item) {
        item["set"] = 2;
        item["level"] = 60;
        item["name"] = 77;
        // Has to be a picture the MAIN_HAND slot has, since a number beyond them would be read as
        // 0. The check further down therefore needs at least seven pictures in that slot.
        item["picture"] = 6;
        // Uses both ends of the property range, 0 and 105, in one list. The four empty lists in
        // the middle show that a quality may have no bonus, and that the last list still lands at
        // index 5.
        item["bonuses"] = QJsonArray{QJsonArray{Bonus(0, 1.5), Bonus(105, 2)},
                                     QJsonArray{},
                                     QJsonArray{},
                                     QJsonArray{},
                                     QJsonArray{},
                                     QJsonArray{Bonus(35, 40)}};
    });
    const ContentResult<ItemCatalogue> result = ParseItemCatalogue(json, "items.json");
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    // An item's id is its position in the slot, so at(1) is the edited item.
    const ItemRecord& item = result.Value().Slot(EnumItemType::MAIN_HAND).at(1);
    EXPECT_EQ(item.mId, 1);
    EXPECT_EQ(item.mType, EnumItemType::MAIN_HAND);
    EXPECT_EQ(item.mSet, EnumItemSet::STARCROWN);
    EXPECT_EQ(item.mLevel, 60);
    EXPECT_EQ(item.mNameId, 77);
    // The record keeps the file's own "donate" value, which is false here. IsDonate also takes the
    // set into account, so the two answers differ for this item.
    EXPECT_FALSE(item.mIsDonate);
    EXPECT_TRUE(item.IsDonate()) << "set 2 is a donate set";
    EXPECT_EQ(item.mPicture, 6);
    ASSERT_EQ(item.mParams[0].size(), 2U);
    EXPECT_EQ(item.mParams[0][0].mType, EnumItemProperty::CONSTRUCTION_SPEED);
    EXPECT_FLOAT_EQ(item.mParams[0][0].mValue, 1.5f);
    EXPECT_EQ(item.mParams[0][1].mType, EnumItemProperty::Cavalry_Infantry_Boost);
    EXPECT_TRUE(item.mParams[1].empty());
    ASSERT_EQ(item.mParams[5].size(), 1U);
    EXPECT_EQ(item.mParams[5][0].mType, EnumItemProperty::MAX_ENERGY);
    EXPECT_FLOAT_EQ(item.mParams[5][0].mValue, 40.0f);
}

struct PictureCase {
    const char* name;
    /// The item's "picture" field; undefined leaves the field out.
    QJsonValue picture;
    // A refused picture is read as 0, which is also a valid picture. The result alone cannot tell
    // picture 0 in the file from the fallback.
    int expected;
};

class ItemPictureField : public testing::TestWithParam<PictureCase> {};

// The picture only changes how an item looks, so content that lacks it or names one this build
// does not draw still loads, with the slot's plain picture.
TEST_P(ItemPictureField, IsReadLeniently) {
    const PictureCase& c = GetParam();
    const QByteArray json = ItemsWithMainHandItem([&](QJsonObject& item) {
        // In Qt's JSON classes an undefined value stands for absence, so the field is removed
        // instead of assigned. Null is different: it stays in the document as a field with a value
        // that is not a number.
        if (c.picture.isUndefined()) {
            item.remove("picture");
        } else {
            item["picture"] = c.picture;
        }
    });
    const ContentResult<ItemCatalogue> result = ParseItemCatalogue(json, "items.json");
    // A bad picture must not cost the player the catalogue, so loading has to succeed in all of
    // these cases, including those that would be errors in a field such as "level".
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    EXPECT_EQ(result.Value().Slot(EnumItemType::MAIN_HAND).at(1).mPicture, c.expected);
}

// The edges come from ItemPictureCount, so a new picture for the slot does not break them: the
// last one, count - 1, is kept, and count itself gives 0. The text "2" is not converted to a
// number, and 1e300, which as a level is an error, gives 0 here.
INSTANTIATE_TEST_SUITE_P(
    Loader, ItemPictureField,
    testing::Values(PictureCase{"Missing", QJsonValue::Undefined, 0}, PictureCase{"First", 0, 0},
                    PictureCase{"LastOfTheSlot", ItemPictureCount(EnumItemType::MAIN_HAND) - 1,
                                ItemPictureCount(EnumItemType::MAIN_HAND) - 1},
                    PictureCase{"BeyondTheSlot", ItemPictureCount(EnumItemType::MAIN_HAND), 0},
                    PictureCase{"Negative", -1, 0}, PictureCase{"NotWhole", 2.5, 0},
                    PictureCase{"AsText", "2", 0}, PictureCase{"Null", QJsonValue::Null, 0},
                    PictureCase{"Huge", 1e300, 0}),
    CaseName());

TEST(ItemLoader, AcceptsTheEdgesOfEveryRange) {
    const QByteArray json = ItemsWith([](QJsonObject& document) {
        QJsonArray items;
        // Ids 0..254 make the longest list allowed, one fewer than MoreItemsThanACodeCanName
        // tries.
        for (int id = 0; id < 255; ++id) {
            QJsonObject item = ValidItem(id);
            // Even ids take the lowest level and set, 1 and 0, and odd ids the highest, 60 and 28,
            // so both ends of both ranges occur in a single document.
            item["level"] = id % 2 == 0 ? 1 : 60;
            item["set"] = id % 2 == 0 ? 0 : 28;
            // Properties 96 and 98 are the neighbours of 97, the one number inside the range that
            // is refused. The values -1 and 0 show that a bonus may be negative or nothing at all.
            item["bonuses"] = QJsonArray{QJsonArray{Bonus(0, -1), Bonus(96, 0), Bonus(98, 1)},
                                         QJsonArray{Bonus(105, 1)},
                                         QJsonArray{},
                                         QJsonArray{},
                                         QJsonArray{},
                                         QJsonArray{}};
            items.append(item);
        }
        QJsonArray slotList = document["slots"].toArray();
        // The other five slots keep their two items, so the document is still complete.
        slotList[5] = QJsonObject{{"type", 5}, {"items", items}};
        document["slots"] = slotList;
    });
    const ContentResult<ItemCatalogue> result = ParseItemCatalogue(json, "items.json");
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    EXPECT_EQ(result.Value().Slot(EnumItemType::ACCESSORY).size(), 255U);
}

TEST(ItemLoader, ReportsAFileItCannotRead) {
    const ContentResult<ItemCatalogue> result = LoadItemCatalogue("/nowhere/items.json");
    ASSERT_FALSE(result.IsOk());
    // The message names the file without its directory. Only its start is compared, because the
    // reason in the brackets comes from outside the loader and can differ between platforms.
    EXPECT_TRUE(result.Error().startsWith("items.json: cannot be read ("))
        << result.Error().toStdString();
}

TEST(JewelLoader, KeepsTheFileOrderAndReadsEveryField) {
    QJsonArray jewels;
    // From 32 down to 0, so that a loader which put the jewels in order of kind would be noticed
    // by the checks of the first and the last one.
    for (int kind = 32; kind >= 0; --kind) {
        QJsonObject jewel = ValidJewel(kind);
        jewel["name"] = 100 + kind;
        // One jewel alone is marked, so the flag has to come from the right entry.
        jewel["donate"] = kind == 20;
        jewels.append(jewel);
    }
    const ContentResult<std::vector<JewelRecord>> result =
        ParseJewelCatalogue(Text(QJsonObject{{"jewels", jewels}}), "jewels.json");
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    const std::vector<JewelRecord>& loaded = result.Value();
    ASSERT_EQ(loaded.size(), 33U);
    // Kind 32 was written first and kind 0 last, so NIGHT_HEART is number 32 and EMBER_SHARD
    // number 0.
    EXPECT_EQ(loaded.front().mType, EnumJewelType::NIGHT_HEART);
    EXPECT_EQ(loaded.back().mType, EnumJewelType::EMBER_SHARD);
    // Counting down from 32, kind 20 sits at position 32 - 20 = 12, and its name is 100 + 20 =
    // 120.
    const JewelRecord& donate = loaded.at(12);
    EXPECT_EQ(static_cast<int>(donate.mType), 20);
    EXPECT_EQ(donate.mNameId, 120);
    EXPECT_TRUE(donate.mIsDonate);
    ASSERT_EQ(donate.mParams[4].size(), 1U);
    EXPECT_EQ(donate.mParams[4][0].mType, EnumItemProperty::INFANTRY_ATK);
    // Quality list 4 was given the value 4 + 1 = 5, so reading the lists in another order would
    // show here.
    EXPECT_FLOAT_EQ(donate.mParams[4][0].mValue, 5.0f);
}

} // namespace
