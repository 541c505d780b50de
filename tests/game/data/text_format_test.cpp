#include "game/data/data_fixture.h"
#include "game/data/text_format.h"

namespace hk {

using TextFormatTest = DataFixture;

TEST_F(TextFormatTest, GroupsThousandsAndShowsAtLeastTwoDigits)
{
    const std::pair<int, std::string_view> cases[] = {
        {0, "00"}, {5, "05"}, {-5, "-05"}, {999, "999"}, {-999, "-999"}, {1799, "1,799"}, {-1234567, "-1,234,567"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(GroupedNumber(value), text);
    }
    Restart("de_DE");
    EXPECT_EQ(GroupedNumber(1234567), "1.234.567");
}

TEST_F(TextFormatTest, SplitsACountdown)
{
    EXPECT_EQ(Countdown(734'523).FullText(), "08.12:02:03");
    EXPECT_EQ(Countdown(-1).ClockText(), "00:00:00");
}

} // namespace hk
