/*
 * Checks the proof hash, the random hex strings and the comparison of secrets by their results
 * alone.
 */
#include "server/Secrets.h"

#include <gtest/gtest.h>

namespace {

TEST(Secrets, DeviceProofIsLowerCaseHexMd5OfSaltAndDevice) {
    // RFC 1321 test vectors, split between salt and device id.
    EXPECT_EQ(server::DeviceProof("", ""), "d41d8cd98f00b204e9800998ecf8427e");
    // The salt goes first with nothing in between: "ab" and "c" hash as "abc".
    EXPECT_EQ(server::DeviceProof("ab", "c"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(server::DeviceProof("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Secrets, RandomHexHasTheLengthAndDiffers) {
    const auto first = server::RandomHex(16);
    const auto second = server::RandomHex(16);
    ASSERT_TRUE(first && second);
    // 16 counts bytes, and each byte gives two hex digits.
    EXPECT_EQ(first->size(), 32U);
    EXPECT_EQ(first->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(*first, *second);
}

TEST(Secrets, ComparisonNeedsEqualLengthAndBytes) {
    EXPECT_TRUE(server::SecretsEqual("abc", "abc"));
    EXPECT_TRUE(server::SecretsEqual("", ""));
    EXPECT_FALSE(server::SecretsEqual("abc", "abd"));
    // An equal prefix is not enough; the extra byte makes the two differ.
    EXPECT_FALSE(server::SecretsEqual("abc", "abcd"));
}

} // namespace
