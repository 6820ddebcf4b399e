// The troop and speed-up content: the shipped files load and keep the rules players rely on, and
// a broken file is refused with a message that names the entry.
#include "calculators/model/CalculatorContent.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// The path beginning with ":/" is a Qt resource, so the content has to be built into the test
// program. The ASSERT checks come first because the loops below read Value(), which is there only
// after a successful load.
TEST(ShippedCalculatorContent, FourTroopKindsWhoseTiersCostAndGiveMoreUpward) {
    const auto troops = LoadTroops(QStringLiteral(":/content/troops.json"));
    ASSERT_TRUE(troops.IsOk()) << troops.Error().toStdString();
    ASSERT_EQ(troops.Value().size(), 4u);
    for (const TroopKindRecord& kind : troops.Value()) {
        ASSERT_EQ(kind.mTiers.size(), 5u);
        // Starts at 1 because each tier is compared with the one below it.
        for (std::size_t tier = 1; tier < kind.mTiers.size(); ++tier) {
            for (int value = 0; value < kTroopValueCount; ++value) {
                const auto k = static_cast<std::size_t>(value);
                // A cost or yield may stay level from one tier to the next, so equality passes
                // here. Time and Might are checked again below with a strict comparison and must
                // really rise.
                EXPECT_GE(kind.mTiers[tier][k], kind.mTiers[tier - 1][k])
                    << "kind " << kind.mName << " tier " << tier << " value " << value;
            }
            EXPECT_GT(ValueOf(kind.mTiers[tier], TroopValue::Time),
                      ValueOf(kind.mTiers[tier - 1], TroopValue::Time));
            EXPECT_GT(ValueOf(kind.mTiers[tier], TroopValue::Might),
                      ValueOf(kind.mTiers[tier - 1], TroopValue::Might));
        }
    }
}

// Pins the layout of the shipped tabs: five in all, with the energy tab last. Adding or moving a
// tab means changing this test as well.
TEST(ShippedCalculatorContent, SpeedUpTabsThenTheEnergyTabWithTheItemsPlayersCount) {
    const auto tabs = LoadSpeedUps(QStringLiteral(":/content/speedups.json"));
    ASSERT_TRUE(tabs.IsOk()) << tabs.Error().toStdString();
    ASSERT_EQ(tabs.Value().size(), 5u);
    std::vector<int> general;
    // The first tab is taken as the general one, and its amounts are gathered in file order so
    // that the order can be checked too.
    for (const SpeedUpItemRecord& item : tabs.Value().front().mItems) {
        general.push_back(item.mAmount);
    }
    // These amounts, from one minute to a day of 1440, must be present, but further ones may be
    // added without failing the test.
    for (int minutes : {1, 5, 15, 60, 180, 480, 1440}) {
        EXPECT_NE(std::find(general.begin(), general.end(), minutes), general.end()) << minutes;
    }
    EXPECT_TRUE(std::is_sorted(general.begin(), general.end()));
    // Written as k + 1 < size so that the last tab is left out without subtracting from an
    // unsigned size.
    for (std::size_t k = 0; k + 1 < tabs.Value().size(); ++k) {
        EXPECT_FALSE(tabs.Value()[k].mIsEnergy) << k;
    }
    const SpeedUpTabRecord& energy = tabs.Value().back();
    EXPECT_TRUE(energy.mIsEnergy);
    // These two checks go by position: 10 must come first and 50 third, so an item inserted ahead
    // of them fails the test.
    EXPECT_EQ(energy.mItems.front().mAmount, 10);
    EXPECT_EQ(energy.mItems[2].mAmount, 50);
}

// One broken file: `json` is its whole content and `message` the complete error expected. The text
// is compared exactly, so a change of wording in the parser must be repeated in the tables.
struct BadCase {
    const char* name;
    const char* json;
    const char* message;
};

class BadTroopsTest : public ::testing::TestWithParam<BadCase> {};

// The second argument is the file name that opens each message; the bytes come from the table and
// no file is read.
TEST_P(BadTroopsTest, IsRefusedNamingTheEntry) {
    const auto troops = ParseTroops(QByteArray(GetParam().json), QStringLiteral("troops.json"));
    ASSERT_FALSE(troops.IsOk());
    EXPECT_EQ(troops.Error(), QString::fromUtf8(GetParam().message));
}

// A tier's fields without braces and without a trailing comma, so the row that uses it supplies
// the comma and its own "seconds". It is a macro because only string literals, not variables, are
// joined when they stand side by side.
#define TIER_WITHOUT_SECONDS                                                                       \
    R"("food": 1, "stone": 1, "timber": 1, "ore": 1, "gold": 1, "might": 1)"

// The messages lead from the file through each list index to the field, as in troops[0], then
// tiers[0]. Where several fields are missing, only one is named: "stone" in the row that gives
// just food and seconds. Costs may be 0 but seconds must be at least 1. The text in brackets in
// the first row is the JSON parser's own, so it depends on Qt's wording.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTroopsTest,
    ::testing::Values(
        BadCase{"NotJson", "{", "troops.json: not valid JSON (unterminated object at offset 1)"},
        BadCase{"NoKinds", R"({"troops": []})", "troops.json: field \"troops\" must not be empty"},
        BadCase{"AKindWithoutTiers", R"({"troops": [{"name": 1, "tiers": []}]})",
                "troops.json: troops[0]: field \"tiers\" must not be empty"},
        BadCase{"ATierThatIsNoObject", R"({"troops": [{"name": 1, "tiers": [5]}]})",
                "troops.json: troops[0]: tiers[0] must be an object"},
        BadCase{"AMissingValue",
                R"({"troops": [{"name": 1, "tiers": [{"food": 1, "seconds": 5}]}]})",
                "troops.json: troops[0]: tiers[0]: missing field \"stone\""},
        BadCase{"NoTime",
                R"({"troops": [{"name": 1, "tiers": [{)" TIER_WITHOUT_SECONDS
                R"(, "seconds": 0}]}]})",
                "troops.json: troops[0]: tiers[0]: seconds 0 out of range 1..1000000000"},
        BadCase{"ANegativeCost",
                R"({"troops": [{"name": 1, "tiers": [{"food": -1, "stone": 1, "timber": 1,
                    "ore": 1, "gold": 1, "might": 1, "seconds": 1}]}]})",
                "troops.json: troops[0]: tiers[0]: food -1 out of range 0..1000000000"}),
    CaseName());

class BadSpeedUpsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSpeedUpsTest, IsRefusedNamingTheEntry) {
    const auto tabs = ParseSpeedUps(QByteArray(GetParam().json), QStringLiteral("speedups.json"));
    ASSERT_FALSE(tabs.IsOk());
    EXPECT_EQ(tabs.Error(), QString::fromUtf8(GetParam().message));
}

// A number is not taken as a flag, so "energy": 1 is refused and not read as true. In the last row
// the amount is valid, which leaves the missing name as the only reason to refuse the item.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSpeedUpsTest,
    ::testing::Values(
        BadCase{"NoTabsList", R"({"speedups": []})", "speedups.json: missing field \"tabs\""},
        BadCase{"EnergyNotAFlag",
                R"({"tabs": [{"name": 1, "energy": 1, "items": [{"name": 2, "amount": 5}]}]})",
                "speedups.json: tabs[0]: field \"energy\" must be true or false"},
        BadCase{"AnItemWorthNothing",
                R"({"tabs": [{"name": 1, "energy": false, "items": [{"name": 2, "amount": 0}]}]})",
                "speedups.json: tabs[0]: items[0]: amount 0 out of range 1..1000000"},
        BadCase{"AnItemWithoutName",
                R"({"tabs": [{"name": 1, "energy": false, "items": [{"amount": 3}]}]})",
                "speedups.json: tabs[0]: items[0]: missing field \"name\""}),
    CaseName());

} // namespace
