// Moving a server: korvana-lobbyd --copy-from-sqlite copies a SQLite database into an empty
// PostgreSQL one, whole, and refuses any other.
#include "OperatorRun.h"
#include "StoresFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace lobbytest;
using protocol::messages::AcademyItemFixRequest;
using protocol::messages::CounterLineup;
using protocol::messages::FixRequest;
using protocol::messages::MarketOffer;

// Fill creates one user for each device in this order and Contents::Of reads them back in the same
// order, so the last user is the newest.
const char* const Devices[] = {"device-a", "device-b", "device-c"};
// Votes are read back by enemy, so each enemy that Fill votes on must be listed here to be
// compared.
constexpr std::int64_t Enemies[] = {11, 12};

// The values would show a loss on the way: heroes in two alphabets, and a might of 5,000,000,000,
// which is more than 32 bits can hold.
MarketOffer OfferOf(std::int32_t seller, const std::string& info) {
    MarketOffer offer;
    offer.mUserId = seller;
    offer.mInfo = info;
    offer.mHeroes = "Lina 60, Ярослав 55";
    offer.mMight = 5'000'000'000;
    offer.mArmyT5SiegeEngine = 12;
    offer.mIsGuarantor = true;
    return offer;
}

/// Everything the stores give back of a database, to compare two of them.
struct Contents {
    std::vector<server::UserRecord> users;
    std::vector<std::tuple<std::int32_t, MarketOffer, std::int32_t>> offers;
    std::int32_t newestStamp = -1;
    std::vector<std::vector<CounterLineup>> counters;
    std::vector<std::tuple<std::int64_t, std::int32_t, std::int32_t, FixRequest>> reports;
    std::vector<std::tuple<std::int64_t, std::int32_t, std::int32_t, AcademyItemFixRequest>>
        corrections;
    std::vector<
        std::tuple<std::int64_t, std::int32_t, std::int32_t, server::TextLine, std::string, bool>>
        translations;

    // Compares every member, so the check covers just what Of collects; data that Of does not read
    // is not compared.
    bool operator==(const Contents&) const = default;

    // Reads only through the stores' own interface, so the same code serves both backends.
    static Contents Of(server::Stores& stores) {
        Contents contents;
        for (const char* device : Devices) {
            // The value() call throws if a device has no user, so Fill must have run on this
            // database or on the one it was copied from.
            contents.users.push_back(Ok(stores.Users().FindUserByDevice(device)).value());
        }
        server::ExchangeStore& exchange = stores.Exchange();
        // Goes from the newest offer to the oldest, which makes the order of the offers part of
        // the comparison.
        for (const server::StoredOffer* o = exchange.Newest(); o; o = exchange.Older(*o)) {
            contents.offers.emplace_back(o->slot, Ok(exchange.Whole(*o)), o->changedAt);
        }
        contents.newestStamp = exchange.NewestUpdateStamp();
        for (const std::int64_t enemy : Enemies) {
            std::vector<CounterLineup> counters;
            EXPECT_TRUE(stores.Arena().Counters(enemy, counters));
            // Sorting by team keeps the order in which a store returns the counters out of the
            // comparison.
            std::ranges::sort(counters, {}, &CounterLineup::team);
            contents.counters.push_back(counters);
        }
        for (const auto& r : Ok(stores.Reports().Reports())) {
            contents.reports.emplace_back(r.id, r.userId, r.createdAt, r.report);
        }
        for (const auto& c : Ok(stores.Reports().Corrections())) {
            contents.corrections.emplace_back(c.id, c.userId, c.createdAt, c.correction);
        }
        for (const auto& t : Ok(stores.Translations().List(std::nullopt))) {
            // The hidden flag is kept, so a hidden translation that came back visible would count
            // as a difference.
            contents.translations.emplace_back(t.id, t.userId, t.createdAt, t.line, t.text,
                                               t.hidden);
        }
        return contents;
    }
};

/// Fills the database through the stores as a server would: users, offers listed, changed,
/// bumped and deleted (the newest stamp and id among them, so the counters run ahead of the
/// offers), votes, reports, a correction and translations, one hidden.
void Fill(server::Stores& stores) {
    std::vector<std::int32_t> users;
    for (int i = 0; i < 3; ++i) {
        users.push_back(
            MadeUser(stores.Users().CreateUser(Devices[i], "token-" + std::to_string(i), 100 + i))
                .userId);
    }
    server::ExchangeStore& exchange = stores.Exchange();
    const server::StoredOffer* first = Ok(exchange.List(OfferOf(users[0], "first"), 1000));
    // Slot and id are kept by value, so the offer can be looked up again after others were listed,
    // without using the old pointer.
    const std::int32_t firstSlot = first->slot;
    const std::int32_t firstId = first->offer.mUniqueId;
    Ok(exchange.List(OfferOf(users[1], "second, ßüñ"), 1100));
    const server::StoredOffer* third = Ok(exchange.List(OfferOf(users[2], "third"), 1200));
    ASSERT_TRUE(Ok(exchange.Change(*third, OfferOf(users[2], "third, changed"))));
    ASSERT_TRUE(Ok(exchange.Bump(*exchange.Find(firstSlot, firstId), 1300)));
    // Takes id 3 and the latest clock, then goes away. The offers left have the ids 0 to 2, so the
    // next id cannot be worked out from the copied offers alone.
    const server::StoredOffer* gone = Ok(exchange.List(OfferOf(users[0], "gone"), 1400));
    ASSERT_TRUE(exchange.Remove(*gone));

    using server::Vote;
    // Team 21 ends with one like and one dislike against the first enemy, and team 22 with one
    // like against the second.
    ASSERT_TRUE(Ok(stores.Arena().RecordVote(users[0], Enemies[0], 21, Vote::Like)));
    ASSERT_TRUE(Ok(stores.Arena().RecordVote(users[1], Enemies[0], 21, Vote::Dislike)));
    ASSERT_TRUE(Ok(stores.Arena().RecordVote(users[2], Enemies[1], 22, Vote::Like)));

    ASSERT_TRUE(Ok(stores.Reports().AddReport(users[0], 500, {15, -1, 10, "might is 300"})));
    ASSERT_TRUE(Ok(stores.Reports().AddReport(users[1], 510, {20, 7, 30, "Неверно\nи тут"})));
    ASSERT_TRUE(Ok(stores.Reports().AddCorrection(
        users[2], 520,
        {3, 17, 2, 0.1f, 25, 101, 102, 103, 104, 105, 106, 107, 108, 86460, {{3, 1, 2}}, 109})));

    // Two translations of one line, of which the second is hidden; both rows and the flag have to
    // reach the copy.
    ASSERT_TRUE(Ok(stores.Translations().Add(users[0], 600, {4, 1, 2}, "Bonjour")));
    ASSERT_TRUE(Ok(stores.Translations().Add(users[1], 610, {4, 1, 2}, "Salut")));
    ASSERT_TRUE(Ok(stores.Translations().Hide(2)));
}

class CopyFromSqliteTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so the tests need not ask again
        // whether the target is there.
        if (!mTarget.Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
    }

    // Passes both locations on as given, so the refusal cases can hand in wrong ones.
    OperatorRun Copy(const std::string& source, const std::string& target) {
        return RunLobbyd({"--copy-from-sqlite", source, "--db", target}, mDir.path());
    }

    TempDir mDir;
    TestDatabase mSource{Backend::Sqlite};
    TestDatabase mTarget{Backend::Postgres};
};

TEST_F(CopyFromSqliteTest, EverythingIsCopiedAndTheCountersGoOnAboveIt) {
    Contents before;
    {
        auto source = OpenStoresOn(mSource);
        // A fatal failure inside Fill leaves only Fill; this check makes it end the test as well.
        // The block then closes the source's stores before the copy starts.
        ASSERT_NO_FATAL_FAILURE(Fill(*source));
        before = Contents::Of(*source);
    }
    const OperatorRun run = Copy(mSource.Location(), mTarget.Location());
    ASSERT_EQ(run.status, 0) << run.err;
    // Four offers were listed and one was removed, which leaves three rows.
    EXPECT_NE(run.out.find("users: 3 rows"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("offers: 3 rows"), std::string::npos) << run.out;

    auto target = OpenStoresOn(mTarget);
    ASSERT_TRUE(target);
    EXPECT_TRUE(Contents::Of(*target) == before) << "every row as the SQLite stores gave it";

    // What the database gives next is above everything it gave before, the deleted offer's stamp
    // and id included (listed at an earlier clock, so its stamp is the exchange's next one).
    const auto* listed = Ok(target->Exchange().List(OfferOf(before.users[0].userId, "new"), 1000));
    // If the deleted offer was stamped 1400, this one gets 1401, although the clock passed in is
    // 1000.
    EXPECT_EQ(listed->offer.mUpdateTime, before.newestStamp + 1);
    EXPECT_EQ(listed->offer.mUniqueId, 4) << "ids 0 to 3 were given, 3 to the deleted offer";
    const auto user = MadeUser(target->Users().CreateUser("device-d", "token-d", 700));
    // The last user in the list was created last, so it has the highest id and slot of those
    // copied.
    EXPECT_GT(user.userId, before.users.back().userId);
    EXPECT_GT(user.slot, before.users.back().slot);
    ASSERT_TRUE(Ok(target->Reports().AddReport(user.userId, 800, {1, 2, 3, "new"})));
    // Reports come newest first, so front() is the one just added here and the newest copied one
    // in before.
    EXPECT_GT(Ok(target->Reports().Reports()).front().id, std::get<0>(before.reports.front()));
    // A copied vote is still that user's one vote: voting again moves it.
    ASSERT_TRUE(Ok(
        target->Arena().RecordVote(before.users[0].userId, Enemies[0], 21, server::Vote::Dislike)));
    std::vector<CounterLineup> counters;
    ASSERT_TRUE(target->Arena().Counters(Enemies[0], counters));
    // Team 21 came over with one like and one dislike. The first user's like becomes a dislike,
    // giving 0 and 2; a vote that was added instead of moved would give 1 and 2.
    EXPECT_EQ(counters, (std::vector<CounterLineup>{{21, 0, 2}}));
}

/// A copy that is refused says why, ends with a failure status and writes nothing.
struct Refusal {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    /// The copy's source and target, given the filled SQLite file and the PostgreSQL database.
    std::function<std::pair<std::string, std::string>(const TestDatabase& source,
                                                      const TestDatabase& target)>
        paths;
    // Looked for as a part of the error output, not as the whole of it.
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Keeps the base's SetUp, so the refusals are skipped too when there is no PostgreSQL.
class CopyRefusalTest : public CopyFromSqliteTest, public testing::WithParamInterface<Refusal> {};

TEST_P(CopyRefusalTest, SaysWhyAndWritesNothing) {
    {
        auto source = OpenStoresOn(mSource);
        ASSERT_NO_FATAL_FAILURE(Fill(*source));
        // The target already serves a community of its own.
        auto target = OpenStoresOn(mTarget);
        // One user of its own is enough to make the target not empty. Both stores close at the end
        // of this block, before the command runs.
        ASSERT_TRUE(target->Users().CreateUser("device-z", "token-z", 1));
    }
    const auto [source, target] = GetParam().paths(mSource, mTarget);
    const OperatorRun run = Copy(source, target);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;

    auto stores = OpenStoresOn(mTarget);
    // The first device is known only to the source, so finding no user for it, and no offers,
    // shows that nothing was copied.
    EXPECT_FALSE(Ok(stores->Users().FindUserByDevice(Devices[0])));
    EXPECT_EQ(stores->Exchange().Size(), 0U);
}

// The PostgreSQL database holds data in every case, so the second one also shows that a missing
// source is reported ahead of a target that is not empty. The third names a file path as the
// target, where a connection string is needed.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CopyRefusalTest,
    testing::Values(Refusal{"IntoADatabaseWithData",
                            [](const TestDatabase& from, const TestDatabase& into) {
                                return std::pair(from.Location(), into.Location());
                            },
                            "the PostgreSQL database is not empty (users hold data)"},
                    Refusal{"FromAMissingFile",
                            [](const TestDatabase& from, const TestDatabase& into) {
                                return std::pair(from.Location() + ".missing", into.Location());
                            },
                            "no SQLite database at"},
                    Refusal{"IntoASqliteFile",
                            [](const TestDatabase& from, const TestDatabase&) {
                                return std::pair(from.Location(), from.Location() + ".copy");
                            },
                            "give its connection string"}),
    [](const testing::TestParamInfo<Refusal>& refusal) { return refusal.param.name; });

} // namespace
