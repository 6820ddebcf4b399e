// The packed form of the content: records read back exactly as they were packed, and anything
// that is not a file this build packed is refused with a message naming the file.
#include "planner/content/PackedContent.h"

#include "CaseName.h"
#include "planner/content/ContentSource.h"
#include "planner/content/FamContentLoader.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/JewelContentLoader.h"

#include <QDataStream>
#include <gtest/gtest.h>
#include <limits>

namespace {

using table_cases::PrintTo;

// Checks packing from both sides: intact bytes give back the same records, and damaged bytes give
// an error instead of records. The shipped JSON content, loaded through kShipped, feeds the round
// trips and is also the good input that most damage cases spoil. Packed bytes begin with a mark
// and a version, followed by the record count, and the damage table is built around that layout.
const ContentSource kShipped =
    ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content"));

/// Packs the shipped records of `file`, reads them back and packs them again: the two forms are
/// the same only when every field is written and read in the same order.
template <class Records> void ExpectRoundTrip(const ContentFile<Records>& file) {
    const ContentResult<Records> records = kShipped.Load(file);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next file.
    ASSERT_TRUE(records.IsOk()) << records.Error().toStdString();
    const QByteArray packed = PackRecords(records.Value());
    const ContentResult<Records> read = UnpackRecords<Records>(packed, QStringLiteral("x.bin"));
    ASSERT_TRUE(read.IsOk()) << read.Error().toStdString();
    EXPECT_EQ(PackRecords(read.Value()), packed);
}

TEST(PackedContent, ShippedRecordsReadBackAsPacked) {
    ExpectRoundTrip(kItemsFile);
    ExpectRoundTrip(kJewelsFile);
    ExpectRoundTrip(kHeroesFile);
    ExpectRoundTrip(kFamiliarsFile);
}

TEST(PackedContent, ReadsTheFieldsItWasGiven) {
    // A field that packing left out would pack the same way twice and pass the round trip, so
    // values set by hand are compared here.
    HeroRecord hero;
    hero.mId = 7;
    hero.mAttackType = EnumHeroAttackType::MAGIC;
    hero.mIsDonate = true;
    // 12.5 has an exact binary form, so the plain equality below holds.
    hero.mParams[4] = {{EnumItemProperty::MAX_ENERGY, 12.5f}};
    const auto read = UnpackRecords<std::vector<HeroRecord>>(
        PackRecords(std::vector<HeroRecord>{hero}), QStringLiteral("heroes.bin"));
    ASSERT_TRUE(read.IsOk());
    ASSERT_EQ(read.Value().size(), 1u);
    const HeroRecord& back = read.Value()[0];
    EXPECT_EQ(back.mId, 7);
    EXPECT_EQ(back.mAttackType, EnumHeroAttackType::MAGIC);
    EXPECT_TRUE(back.mIsDonate);
    ASSERT_EQ(back.mParams[4].size(), 1u);
    EXPECT_EQ(back.mParams[4][0].mType, EnumItemProperty::MAX_ENERGY);
    EXPECT_EQ(back.mParams[4][0].mValue, 12.5f);
}

struct DamageCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    QByteArray (*damage)(QByteArray packed);
};

// Makes the first 8 bytes, two numbers of 4 bytes each. The version and mark cases cut off just as
// many with mid(8) and keep the rest intact, so one wrong number is the only damage.
QByteArray Header(quint32 mark, quint32 version) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << mark << version;
    return bytes;
}

const DamageCase kDamage[] = {
    {"Empty", [](QByteArray) { return QByteArray(); }},
    {"EndsEarly", [](QByteArray packed) { return packed.left(packed.size() - 3); }},
    {"MoreThanItsRecords", [](QByteArray packed) { return packed + QByteArray(4, '\0'); }},
    {"OtherVersion",
     [](QByteArray packed) { return Header(packed::kMark, packed::kVersion + 1) + packed.mid(8); }},
    {"NoMark",
     [](QByteArray packed) { return Header(0x4a534f4e, packed::kVersion) + packed.mid(8); }},
    {"CountBeyondTheFile",
     [](QByteArray) {
         QByteArray bytes = Header(packed::kMark, packed::kVersion);
         // Without Append the stream would start at the beginning and write over the mark.
         QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
         // The count claims 4294967295 records and none follow, so the reader must not take it at
         // its word.
         stream << std::numeric_limits<quint32>::max();
         return bytes;
     }},
};

class PackedContentDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(PackedContentDamage, IsRefusedNamingTheFile) {
    const ContentResult<std::vector<HeroRecord>> heroes = kShipped.Load(kHeroesFile);
    ASSERT_TRUE(heroes.IsOk());
    // The undamaged bytes are known to read back from the round trip, so a refusal comes from the
    // damage.
    const QByteArray damaged = GetParam().damage(PackRecords(heroes.Value()));
    const auto read = UnpackRecords<std::vector<HeroRecord>>(damaged, QStringLiteral("heroes.bin"));
    ASSERT_FALSE(read.IsOk());
    EXPECT_EQ(read.Error(), QStringLiteral("heroes.bin: not packed content of this build"));
}

INSTANTIATE_TEST_SUITE_P(Damage, PackedContentDamage, testing::ValuesIn(kDamage), CaseName());

} // namespace
