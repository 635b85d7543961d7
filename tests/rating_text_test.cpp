#include "card/rating_text.h"
#include "card/results_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ostream>
#include <string>

using namespace korvax::card;

struct Rendering {
    double value;
    const char* text;
    friend void PrintTo(const Rendering& r, std::ostream* os) { *os << r.text; }
};

class NumberRendering : public ::testing::TestWithParam<Rendering> {};

TEST_P(NumberRendering, GeneralFormWithFifteenDigits) {
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
    EXPECT_EQ(shownRating(GetParam().value), std::string(" ") + GetParam().text + " ");
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, NumberRendering,
    ::testing::Values(Rendering{5.5, "5.5"}, Rendering{5.25, "5.25"}, Rendering{5.0, "5"},
                      Rendering{5.8147236704826355, "5.81472367048264"},   // rounds up at the 15th digit
                      Rendering{5.1269868016242981, "5.1269868016243"},    // rounding leaves a trailing zero, dropped
                      Rendering{5.9999999403953552, "5.99999994039536"},   // the largest rating there can be
                      Rendering{5.000000059604645, "5.00000005960464"},    // the smallest above 5
                      Rendering{5.123456789012345, "5.12345678901235"}));  // the binary value lies above the tie

TEST(NumberRendering, ShownAsTwoSpacesBetweenNameAndDigits) { EXPECT_EQ("Korvax " + shownRating(5.5), "Korvax  5.5 "); }

struct Reading {
    const char* text;
    double value;
    friend void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text << '"'; }
};

class NumberReading : public ::testing::TestWithParam<Reading> {};

TEST_P(NumberReading, StopsAtTheFirstCharacterThatCannotContinue) {
    EXPECT_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberReading,
                         ::testing::Values(Reading{"5.5", 5.5}, Reading{"5,5", 5.0}, Reading{"5.25 ", 5.25},
                                           Reading{"5.5abc", 5.5}, Reading{"", 0.0}, Reading{"abc", 0.0},
                                           Reading{"5.81472367048264", 5.81472367048264}));

// Under a locale whose decimal point is a comma, printf-style rendering writes "5,5" and the
// reader would keep only 5; the game's rendering must not follow the locale.
TEST(NumberRendering, IgnoresACommaLocale) {
    // The POSIX names, then the Windows ones.
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8",          "fr_FR.UTF-8",
                             "de_DE",       "German_Germany.1252", "French_France.1252"};
    const char* chosen = nullptr;
    for (const char* name : locales)
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed (de_DE.UTF-8 is made by the set-up)";

    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 5.5);
    const std::string localeText = printed;
    const auto text = numberText(5.25);
    const auto file = resultsFileText({5.5, 5.25});
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(localeText, "5,5") << chosen << " does not use a decimal comma";
    EXPECT_EQ(text, "5.25");
    EXPECT_EQ(file, "\"Korvax\",5.5\r\n\"Draymor\",5.25\r\n");
}
