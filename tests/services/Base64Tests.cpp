/*
 * Checks Base64 in both directions with two tables of cases. Each pair in the first must encode to
 * its text and decode back to its bytes; each text in the second must make Decode return an empty
 * optional. Together they require one accepted spelling for each byte string.
 */
#include "services/Base64.h"

#include <gtest/gtest.h>

namespace tessera::services {
namespace {

// Both members end at the first zero byte, so a case cannot hold bytes with a zero inside.
struct Vector {
    const char* bytes;
    const char* text;
};

// GoogleTest finds this by argument type and uses it to show a failing case as readable text.
void PrintTo(const Vector& v, std::ostream* out) { *out << '"' << v.bytes << "\" as \"" << v.text << '"'; }

// The test vectors of RFC 4648, plus bytes that use "+" and "/".
class Base64Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64::Decode(GetParam().text), std::string(GetParam().bytes));
}

// The last case is FB FF BF, whose bits in groups of six are 62, 63, 62, 63, which gives "+/+/".
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"\xfb\xff\xbf", "+/+/"}));

class Base64Broken : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64Broken, IsRefused) { EXPECT_FALSE(Base64::Decode(GetParam()).has_value()); }

// "Zh==" has the right length and padding, but h is 33, binary 100001, and its low four bits
// belong to no byte, so they must be zero. "Zm9=" likewise leaves a low bit set in its last
// letter.
INSTANTIATE_TEST_SUITE_P(NotCanonical, Base64Broken,
                         ::testing::Values("Zg", "Zg=", "Zm9vY", "Zm9v\n", " Zm9v", "Zm 9v", "Zm-_", "Z===",
                                           "Zg==Zg==", "=Zm9", "Zh==", "Zm9=", "Zm8=====", "Zm9v!"));

}  // namespace
}  // namespace tessera::services
