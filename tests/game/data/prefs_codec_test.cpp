/*
 * Writes values through PrefsCodec and checks the plain prefs entries beneath, then reads them
 * back. A 64-bit number takes two int keys and a bool array one Base64 text. Missing data takes
 * the caller's default, while a damaged array reads as empty.
 */
#include "game/data/data_fixture.h"
#include "game/data/prefs_codec.h"

namespace hk {

using PrefsCodecTest = DataFixture;
using Bools = std::vector<bool>;

TEST_F(PrefsCodecTest, StoresALongAsTwoSignedHalves)
{
    // The low half must be read back as unsigned: -1632452608 stands for 2,662,514,688. Extending
    // its sign would take one off the high half.
    const std::tuple<std::int64_t, int, int> cases[] = {
        {637504992000000000, -1632452608, 148430697}, {-1, -1, -1}, {1LL << 32, 0, 1}};
    for (const auto& [value, low, high] : cases) {
        PrefsCodec::SetLong("K", value);
        EXPECT_EQ(Prefs().GetInt("K_lowBits"), low);
        EXPECT_EQ(Prefs().GetInt("K_highBits"), high);
        EXPECT_EQ(PrefsCodec::GetLong("K"), value);
    }
}

TEST_F(PrefsCodecTest, AMissingHalfComesFromTheDefault)
{
    Prefs().SetInt("K_highBits", 1);
    // The low half is absent and comes from the default 5, giving 2^32 + 5.
    EXPECT_EQ(PrefsCodec::GetLong("K", 5), (1LL << 32) + 5);
}

TEST_F(PrefsCodecTest, OnlyOneIsTrue)
{
    Prefs().SetInt("K", 2);
    EXPECT_FALSE(PrefsCodec::GetBool("K"));
}

TEST_F(PrefsCodecTest, BoolArraysKeepTheirStoredFormAndLength)
{
    // The length is stored beside the bits, so five false flags differ from none, and nine need a
    // second byte of bits.
    const std::pair<Bools, std::string> cases[] = {
        {{}, "AgAAAAA="},
        {{true, false, true}, "AgMAAAAF"},
        {Bools(5, false), "AgUAAAAA"},
        {{true, false, false, false, false}, "AgUAAAAB"},
        {{false, false, true, false, false}, "AgUAAAAE"},
        {Bools(9, true), "AgkAAAD/AQ=="},
        {Bools(122, false), "AnoAAAAAAAAAAAAAAAAAAAAAAAAA"},
    };
    EXPECT_EQ(PrefsCodec::GetBoolArray("K", true, 2), Bools(2, true));
    for (const auto& [values, text] : cases) {
        PrefsCodec::SetBoolArray("K", values);
        EXPECT_EQ(Prefs().GetString("K"), text);
        // The default length of 5 is ignored once something is stored; even the empty array comes
        // back empty.
        EXPECT_EQ(PrefsCodec::GetBoolArray("K", false, 5), values);
    }
}

TEST_F(PrefsCodecTest, ElementsBeyondTheStoredBitsAreFalse)
{
    // The text claims ten elements but carries bits for eight, all set; the last two read as
    // false.
    Prefs().SetString("K", "AgoAAAD/");
    Bools expected(8, true);
    expected.resize(10);
    EXPECT_EQ(PrefsCodec::GetBoolArray("K"), expected);
}

TEST_F(PrefsCodecTest, ADamagedArrayReadsEmptyAndIsLeftAlone)
{
    // Too short, another kind, a negative count, a huge count, not Base64, only padding, not a text.
    const PrefsValue cases[] = {"AgUA", "AQUAAAAB", "Av////8B", "Av///38B", "Ag!AAAAB", "====", 7};
    for (const PrefsValue& damaged : cases) {
        Prefs().Set("K", damaged);
        // The default would be five true values, but it serves a missing key, not a damaged one.
        EXPECT_EQ(PrefsCodec::GetBoolArray("K", true, 5), Bools());
        EXPECT_EQ(Prefs().Get("K"), damaged);
    }
}

} // namespace hk
