/*
 * Tests the store of reports and research corrections directly, with no server or peer in between.
 * Entries are added for the fixture's users with times chosen by the test, then read back as lists
 * or as a count. The tests take a parameter, and the macro at the end of the code instantiates
 * them for the backends.
 */
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::Ok;
using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixRequest;

class ReportStoreTest : public lobbytest::StoresWithUsersFixture {
protected:
    server::ReportStore& Reports() { return mStores->Reports(); }
};

// The values from 101 to 109 all differ, so two fields swapped on the way to the database or back
// would show. They are given by position and must follow the order of the struct's fields.
AcademyItemFixRequest EveryFieldSet() {
    return {3,   17,  2,   2.5f,  25,
            101, 102, 103, 104,   105,
            106, 107, 108, 86460, {{3, 1, 2}, {29, 40, 11}},
            109};
}

TEST_P(ReportStoreTest, ReportsAndCorrectionsComeBackWholeNewestFirst) {
    const FixRequest first{15, -1, 10, "Lina's might is 300, not 30"};
    const FixRequest second{20, 7, 30, "Неверно\nи тут"};
    ASSERT_TRUE(Reports().AddReport(mUsers[0], 100, first));
    ASSERT_TRUE(Reports().AddReport(mUsers[1], 200, second));
    ASSERT_TRUE(Reports().AddCorrection(mUsers[1], 150, EveryFieldSet()));
    // Both corrections have the time 150, so the time alone cannot order them. This one also
    // checks that default values come back unchanged.
    ASSERT_TRUE(Reports().AddCorrection(mUsers[0], 150, AcademyItemFixRequest{}));

    const auto reports = Ok(Reports().Reports());
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].report, second);
    EXPECT_EQ(reports[0].userId, mUsers[1]);
    EXPECT_EQ(reports[0].createdAt, 200);
    EXPECT_EQ(reports[1].report, first);

    const auto corrections = Ok(Reports().Corrections());
    ASSERT_EQ(corrections.size(), 2U);
    EXPECT_EQ(corrections[0].correction, AcademyItemFixRequest{}) << "same second: the later first";
    EXPECT_EQ(corrections[1].correction, EveryFieldSet());
    EXPECT_EQ(corrections[1].userId, mUsers[1]);
}

TEST_P(ReportStoreTest, TheCountTakesReportsAndCorrectionsOfOneUserSinceATime) {
    ASSERT_TRUE(Reports().AddReport(mUsers[0], 100, FixRequest{15, -1, 10, "a"}));
    ASSERT_TRUE(Reports().AddCorrection(mUsers[0], 200, AcademyItemFixRequest{}));
    ASSERT_TRUE(Reports().AddReport(mUsers[0], 300, FixRequest{15, -1, 10, "b"}));
    ASSERT_TRUE(Reports().AddReport(mUsers[1], 300, FixRequest{15, -1, 10, "c"}));
    EXPECT_EQ(Ok(Reports().CountSince(mUsers[0], 0)), 3);
    // The start time itself is included: 200 takes in the correction made at 200 and the report at
    // 300, while 301 finds nothing.
    EXPECT_EQ(Ok(Reports().CountSince(mUsers[0], 200)), 2);
    EXPECT_EQ(Ok(Reports().CountSince(mUsers[0], 301)), 0);
    EXPECT_EQ(Ok(Reports().CountSince(mUsers[1], 0)), 1);
}

TEST_P(ReportStoreTest, WhatWasAddedIsThereAfterReopening) {
    ASSERT_TRUE(Reports().AddReport(mUsers[0], 100, FixRequest{15, -1, 10, "kept"}));
    ASSERT_TRUE(Reports().AddCorrection(mUsers[0], 100, EveryFieldSet()));
    // The old stores are closed first. Assigning alone would open the new ones while the old were
    // still open.
    mStores.reset();
    mStores = Open();
    const auto reports = Ok(Reports().Reports());
    const auto corrections = Ok(Reports().Corrections());
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].report.text, "kept");
    ASSERT_EQ(corrections.size(), 1U);
    EXPECT_EQ(corrections[0].correction, EveryFieldSet());
}

KORVANA_ON_EVERY_BACKEND(ReportStoreTest);

} // namespace
