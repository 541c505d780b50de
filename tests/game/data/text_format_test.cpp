/*
 * Checks how numbers and countdowns are written out, including the digit grouping of the device's
 * locale.
 */
#include "game/data/data_fixture.h"
#include "game/data/text_format.h"

namespace hk {

using TextFormatTest = DataFixture;

TEST_F(TextFormatTest, GroupsThousandsAndShowsPricesWithAtLeastTwoDigits)
{
    // The minimum of two digits does not count the sign, so -5 becomes "-05". Longer numbers are
    // not padded, and the minus stays in front of the first group.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {{0, "0", "00"},
                                                                         {5, "5", "05"},
                                                                         {-5, "-5", "-05"},
                                                                         {999, "999", "999"},
                                                                         {-999, "-999", "-999"},
                                                                         {1799, "1,799", "1,799"},
                                                                         {12000, "12,000", "12,000"},
                                                                         {-1234567, "-1,234,567", "-1,234,567"}};
    for (const auto& [value, count, price] : cases) {
        EXPECT_EQ(GroupedNumber(value), count);
        EXPECT_EQ(GroupedNumber(value, kPriceDigits), price);
    }
    // German groups with dots, so the separator must come from the locale.
    Restart("de_DE");
    EXPECT_EQ(GroupedNumber(1234567), "1.234.567");
}

TEST_F(TextFormatTest, SplitsACountdown)
{
    // 734,523 seconds are 8 days (691,200), 12 hours (43,200), 2 minutes and 3 seconds.
    EXPECT_EQ(Countdown(734'523).FullText(), "08.12:02:03");
    // A countdown that has run out shows zeros, not negative parts.
    EXPECT_EQ(Countdown(-1).ClockText(), "00:00:00");
}

} // namespace hk
