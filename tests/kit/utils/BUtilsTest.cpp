/*
 * Checks how BUtils writes durations, copies property records and formats numbers by locale. The
 * number tests work through the process environment: the fixture saves and clears the locale
 * variables, a test sets the one it needs, the next formatting call follows it, and teardown
 * restores the old values. Tests that need an installed locale skip when none of their candidates
 * can be made.
 */
#include "kit/utils/BUtils.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <locale.h>

namespace {

using kit::BUtils;

// 3725 seconds are 1 hour, 2 minutes and 5 seconds; formats without hours carry them into the
// minutes, giving 62. Hours may grow past two digits, as 360000 / 3600 = 100 shows. A negative
// time gets one sign in front, and an unknown format gives "ERROR".
TEST(BUtils, SecondsToStringInEveryFormat)
{
    struct Case {
        int seconds;
        int format;
        const char* text;
    };
    for (const Case& c : {
             Case{3725, BUtils::FORMAT_HH_MM_SS, "01:02:05"},
             Case{3725, BUtils::FORMAT_MM_SS, "62:05"},
             Case{3725, BUtils::FORMAT_H_MM_SS, "1:02:05"},
             Case{3725, BUtils::FORMAT_H_M_SS, "1:2:05"},
             Case{3725, BUtils::FORMAT_M_SS, "62:05"},
             Case{3725, BUtils::FORMAT_M_S, "62:5"},
             Case{59, BUtils::FORMAT_MM_SS, "00:59"},
             Case{3600, BUtils::FORMAT_H_M_SS, "1:0:00"},
             Case{0, BUtils::FORMAT_HH_MM_SS, "00:00:00"},
             Case{0, BUtils::FORMAT_M_S, "0:0"},
             Case{360000, BUtils::FORMAT_HH_MM_SS, "100:00:00"},
             Case{-65, BUtils::FORMAT_M_SS, "-1:05"},
             Case{3725, 6, "ERROR"},
             Case{3725, -1, "ERROR"},
         }) {
        EXPECT_EQ(BUtils::secondsToString(c.seconds, c.format), c.text)
            << c.seconds << " s, format " << c.format;
    }
}

TEST(BUtils, CloneObjectCopiesEveryField)
{
    const kit::PropertyRecord original{{"up", ""}, {"caer", "true"}};
    kit::PropertyRecord copy = BUtils::cloneObject(original);
    EXPECT_EQ(copy, original);
    // Changing the copy must leave the original alone, which shows that they share no fields.
    copy.set("caer", "false");
    EXPECT_EQ(original.get("caer"), "true");
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // nullopt keeps an unset variable apart from one set to an empty text. The value is
            // copied before unsetenv, which may invalidate the pointer from getenv.
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }

    void TearDown() override
    {
        // saved[i] belongs to NAMES[i]. Counting over `saved` restores only what SetUp actually
        // recorded.
        for (std::size_t index = 0; index < saved.size(); ++index) {
            if (saved[index]) {
                setenv(NAMES[index], saved[index]->c_str(), 1);
            } else {
                unsetenv(NAMES[index]);
            }
        }
    }

    // The first of the names that the system can make, or "" when none.
    static std::string firstAvailable(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // newlocale returns a null handle when the system lacks the locale. It leaves the
            // process's current locale unchanged, and a handle it makes has to be freed.
            const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
            if (locale != static_cast<locale_t>(nullptr)) {
                freelocale(locale);
                return name;
            }
        }
        return "";
    }

    static constexpr const char* NAMES[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved;
};

TEST_F(LocaleTest, FormatsGroupWithTheLocalesPoints)
{
    const std::string locale = firstAvailable({"es_ES.UTF-8", "de_DE.UTF-8"});
    if (locale.empty()) {
        GTEST_SKIP() << "no locale that groups with points (es_ES.UTF-8, de_DE.UTF-8) can be made here: "
                        "install Debian's locales-all (scripts/install-deps.sh)";
    }
    // LANG has the lowest rank of the three variables, so it takes effect only because SetUp
    // cleared the other two.
    setenv("LANG", locale.c_str(), 1);
    EXPECT_EQ(BUtils::formatInt(1000000), "1.000.000");
    EXPECT_EQ(BUtils::formatInt(-1234567), "-1.234.567");
    EXPECT_EQ(BUtils::formatInt(999), "999");
    // The smallest 32-bit integer has no positive counterpart, so negating it as an int before
    // grouping would overflow.
    EXPECT_EQ(BUtils::formatInt(INT32_MIN), "-2.147.483.648");
    // Fraction digits are padded (1234.5 becomes 1.234,50) or rounded (1234.56 becomes 1.234,6).
    // Without a count there is no fraction.
    EXPECT_EQ(BUtils::formatNumber(1234.5, 2), "1.234,50");
    EXPECT_EQ(BUtils::formatNumber(1234.56, 1), "1.234,6");
    EXPECT_EQ(BUtils::formatNumber(987654.4), "987.654");
}

TEST_F(LocaleTest, LocaleIsReadAgainWhenTheEnvironmentChanges)
{
    const std::string locale = firstAvailable({"en_US.UTF-8", "en_GB.UTF-8"});
    if (locale.empty()) {
        GTEST_SKIP() << "no English locale can be made here: install Debian's locales-all";
    }
    setenv("LC_NUMERIC", locale.c_str(), 1);
    EXPECT_EQ(BUtils::formatInt(1000000), "1,000,000");
    // LC_ALL outranks the LC_NUMERIC still in place, and the C locale does not group digits. A
    // locale remembered from the previous call would give commas here.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(BUtils::formatInt(1000000), "1000000");
}

TEST_F(LocaleTest, PlainDigitsWhenTheLocaleCannotBeMade)
{
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(BUtils::formatInt(1000000), "1000000");
    EXPECT_EQ(BUtils::formatNumber(1234.5, 2), "1234.50");
    EXPECT_EQ(BUtils::formatNumber(0.25, 30), "0.25") << "fraction digits out of range give the plain text";
}

} // namespace
