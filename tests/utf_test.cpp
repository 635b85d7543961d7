/*
 * Tests the UTF-8 and UTF-16 conversions and the check for a cut surrogate pair. Well-formed text
 * must convert both ways unchanged. Each malformed UTF-8 byte that begins no whole character must
 * become one U+FFFD. A lone surrogate must become U+FFFD's three UTF-8 bytes. halfCharacterBefore
 * must be true only where a high surrogate lacks its low half.
 */
#include "unicode/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace korvax::unicode {
namespace {

// One case: a label printed on failure, and the same text in each encoding.
struct Pair {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf, WellFormedTextGoesBothWaysUnchanged) {
    const Pair cases[] = {
        {"nothing", "", u""},
        {"ASCII", "Korvax Rampage", u"Korvax Rampage"},
        {"two bytes", "Ulvar Crowdis \xC3\xA9", u"Ulvar Crowdis \u00E9"},
        {"three bytes, right to left", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x94",
         u"\u05E9\u05DC\u05D5\u05DD \u2014"},
        {"four bytes: a surrogate pair", "\xF0\x9F\x94\xA5!", u"\U0001F525!"},
        {"the last character there is", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf16(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.what;
    }
}

TEST(Utf, EveryByteThatBeginsNoCharacterBecomesOneReplacement) {
    // Replacements count bytes, not sequences: in "a\xE2\x82" the lead E2 and the continuation 82
    // each give one U+FFFD, so two follow the a.
    const Pair cases[] = {
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut by the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"a sequence cut by a plain byte", "\xE2\x82z", u"\uFFFD\uFFFDz"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a byte no UTF-8 uses", "\xFF!", u"\uFFFD!"},
    };
    for (const auto& c : cases) EXPECT_EQ(toUtf16(c.utf8), c.utf16) << c.what;
}

TEST(Utf, ALoneSurrogateBecomesAReplacementInUtf8) {
    // Every expected "\xEF\xBF\xBD" is U+FFFD in UTF-8; a low surrogate before a high one is no
    // pair, so each gives its own.
    const Pair cases[] = {
        {"a high one at the end", "a\xEF\xBF\xBD", std::u16string(u"a") + char16_t{0xD800}},
        {"a low one alone", "\xEF\xBF\xBDz", std::u16string{char16_t{0xDC00}, u'z'}},
        {"a pair the wrong way round", "\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string{char16_t{0xDC00}, char16_t{0xD800}}},
        {"a high one before a plain character", "\xEF\xBF\xBDz", std::u16string{char16_t{0xDBFF}, u'z'}},
    };
    for (const auto& c : cases) EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.what;
}

TEST(Utf, AHalfCharacterIsOnlyAHighSurrogateWithoutItsPair) {
    const std::u16string fire = u"a\U0001F525";  // a, then a pair
    // at counts UTF-16 code units; fire is three units long, so 9 lies past its end and must give
    // false rather than fail.
    const struct {
        std::u16string text;
        std::size_t at;
        bool half;
    } cases[] = {
        {fire, 2, false},                              // between the halves of a whole pair
        {fire.substr(0, 2), 2, true},                  // cut after the first half
        {fire, 3, false},                              // after the whole pair
        {fire, 1, false},                              // before it
        {fire, 0, false},                              // at the start
        {fire, 9, false},                              // past the end
        {std::u16string{char16_t{0xDC00}}, 1, false},  // a lone second half is no first half
    };
    // The position is streamed so a failure names which case broke.
    for (const auto& c : cases) EXPECT_EQ(halfCharacterBefore(c.text, c.at), c.half) << c.at;
}

}  // namespace
}  // namespace korvax::unicode
