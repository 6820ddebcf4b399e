/*
 * Checks how the translation store accepts, hides, lists and counts translations, on the backends
 * the suite is instantiated for. The tests add rows and later name them by id, relying on a fresh
 * store numbering them 1, 2, 3 in the order added. An Add put before an existing one therefore
 * shifts the ids passed to Hide and expected from the lists.
 */
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using server::StoredTranslation;
using server::TextLine;

constexpr TextLine RussianYes{30, 0, 5};
constexpr TextLine RussianNo{30, 0, 6};
constexpr TextLine GermanYes{15, 0, 5};

class TranslationStoreTest : public lobbytest::StoresWithUsersFixture {
protected:
    server::TranslationStore& Translations() { return mStores->Translations(); }
    // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
    // test runs on.
    void Add(std::int32_t user, std::int32_t at, const TextLine& line, std::string_view text) {
        const auto added = Translations().Add(user, at, line, text);
        ASSERT_TRUE(added) << added.Error().why;
    }
    std::vector<StoredTranslation> AcceptedOf(std::int32_t language) {
        return lobbytest::Ok(Translations().AcceptedOf(language));
    }
};

TEST_P(TranslationStoreTest, ALineWithoutTranslationsHasAnEmptyOne) {
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianYes)), "");
    EXPECT_TRUE(AcceptedOf(30).empty());
}

TEST_P(TranslationStoreTest, TheNewestTranslationNotHiddenIsAccepted) {
    Add(mUsers[0], 100, RussianYes, "Да");
    Add(mUsers[1], 100, RussianYes, "Ага");
    Add(mUsers[0], 100, GermanYes, "Ja");
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianYes)), "Ага")
        << "same second: the later one";
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(GermanYes)), "Ja");
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianNo)), "");

    // Id 2 is the later "Ага", so the line falls back to id 1, "Да". Once that is hidden too, the
    // line reads as if it had no translation.
    EXPECT_TRUE(lobbytest::Ok(Translations().Hide(2)));
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianYes)), "Да");
    EXPECT_TRUE(lobbytest::Ok(Translations().Hide(2))) << "hidden again";
    EXPECT_TRUE(lobbytest::Ok(Translations().Hide(1)));
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianYes)), "");
    const auto none = Translations().Hide(99);
    ASSERT_TRUE(none) << "no such translation is no failure";
    EXPECT_FALSE(*none);

    Add(mUsers[0], 200, RussianYes, "Да!");
    EXPECT_EQ(lobbytest::Ok(Translations().Accepted(RussianYes)), "Да!");
}

TEST_P(TranslationStoreTest, ALanguagesAcceptedTranslationsComeByLine) {
    Add(mUsers[0], 100, RussianNo, "Нет");
    Add(mUsers[0], 100, TextLine{30, 1, 0}, "Севооборот");
    Add(mUsers[0], 100, RussianYes, "Да");
    Add(mUsers[1], 200, RussianYes, "Ага");
    Add(mUsers[1], 200, GermanYes, "Ja");
    // Id 4 is the newer text for RussianYes, so hiding it makes id 3, "Да", the accepted one.
    ASSERT_TRUE(lobbytest::Ok(Translations().Hide(4)));
    const auto accepted = AcceptedOf(30);
    ASSERT_EQ(accepted.size(), 3U);
    EXPECT_EQ(accepted[0].line, RussianYes);
    EXPECT_EQ(accepted[0].text, "Да");
    EXPECT_EQ(accepted[0].id, 3);
    EXPECT_EQ(accepted[1].line, RussianNo);
    EXPECT_EQ(accepted[2].line, (TextLine{30, 1, 0}));

    const auto russian = lobbytest::Ok(Translations().List(30));
    ASSERT_EQ(russian.size(), 4U) << "hidden ones too";
    EXPECT_EQ(russian[0].id, 4);
    EXPECT_TRUE(russian[0].hidden);
    EXPECT_EQ(lobbytest::Ok(Translations().List(std::nullopt)).size(), 5U);
}

TEST_P(TranslationStoreTest, TheCountTakesOneUsersTranslationsSinceATime) {
    Add(mUsers[0], 100, RussianYes, "Да");
    Add(mUsers[0], 200, RussianNo, "Нет");
    Add(mUsers[1], 200, RussianNo, "Нет");
    // The start time is inclusive: since 100 takes the rows at 100 and 200, since 101 just the one
    // at 200.
    EXPECT_EQ(lobbytest::Ok(Translations().CountSince(mUsers[0], 100)), 2);
    EXPECT_EQ(lobbytest::Ok(Translations().CountSince(mUsers[0], 101)), 1);
    EXPECT_EQ(lobbytest::Ok(Translations().CountSince(mUsers[1], 0)), 1);
}

KORVANA_ON_EVERY_BACKEND(TranslationStoreTest);

} // namespace
