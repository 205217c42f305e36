/*
 * Checks the text form of a time in the local zone and the label that puts a full-width space
 * before it. The result depends on the process-wide TZ setting, so a test calls UseTimeZone before
 * converting. The fixture saves the old zone first and restores it afterwards.
 */
#include "memo/ClockText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace pelmor {
namespace {

// 2024-05-01 09:30:15 UTC.
constexpr std::time_t kMay1st = 1714555815;

// Runs each test in a fixed time zone and gives the old one back after.
class ClockText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied, since a later change of TZ may overwrite what getenv points to; an empty
        // optional records that TZ was not set.
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
    }
    void TearDown() override
    {
        test::SetEnv("TZ", savedTz_ ? savedTz_->c_str() : nullptr);
        ResetTimeZone();
    }
    static void UseTimeZone(const char* tz)
    {
        test::SetEnv("TZ", tz);
        ResetTimeZone();
    }
    // The C library reads TZ again.
    static void ResetTimeZone()
    {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(ClockText, StampIsLocalDateFullWidthSpaceTime)
{
    // In TZ the sign is reversed: JST-9 is nine hours ahead of UTC, so 09:30:15 becomes 18:30:15,
    // and six hours later it is already the next day.
    const struct {
        const char* tz;
        std::time_t when;
        std::string stamp;
    } cases[] = {
        {"UTC", kMay1st, "2024/05/01　09:30:15"},
        {"UTC", 0, "1970/01/01　00:00:00"},
        {"JST-9", kMay1st, "2024/05/01　18:30:15"},
        {"JST-9", kMay1st + 6 * 3600, "2024/05/02　00:30:15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.when));
        UseTimeZone(c.tz);
        const std::string stamp = ClockStampText(c.when);
        EXPECT_EQ(stamp, c.stamp);
        // The date takes 10 bytes, the full-width space 2 and the time 8.
        EXPECT_EQ(stamp.size(), 20u);
    }
}

TEST_F(ClockText, StampIsEmptyWhenTheTimeCannotBeConverted)
{
    UseTimeZone("UTC");
    // The maximum of a 64-bit time_t lies in a year too large for the int tm_year, so the
    // conversion fails.
    EXPECT_EQ(ClockStampText(std::numeric_limits<std::time_t>::max()), "");
}

TEST_F(ClockText, LabelIsFullWidthSpaceThenStamp)
{
    UseTimeZone("UTC");
    const std::string label = ClockLabelText(ClockStampText(kMay1st));
    EXPECT_EQ(label, "　2024/05/01　09:30:15");
    EXPECT_EQ(label.size(), 22u);
    EXPECT_EQ(ClockLabelText(""), "\x81\x40");
}

} // namespace
} // namespace pelmor
