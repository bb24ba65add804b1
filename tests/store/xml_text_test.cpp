/*
 * Tests the text helpers used to read and write the XML files: UTF-8 repair, markup escaping,
 * folding two-byte UTF-8 into single bytes, rank-point formatting, saturating number parsing from
 * string views, the read error message and the capped ElementText buffer. The numeric tests
 * compare against the C library on the same input (snprintf with %.5g, strtol, strtod), so the
 * helpers must match it exactly, including on overflow, signs and partly numeric text.
 */
#include "store/xml_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace palavrine {
namespace {

TEST(SanitizeUtf8, ReplacesOnlyTheBytesThatBreakASequence) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // Bad sequences are judged byte by byte. A lead whose continuation is missing becomes ?, and
    // each following byte is then judged on its own. A lead whose sequence would run past the end
    // is left as it is.
    const Case cases[] = {
        {"plain ascii", "plain ascii"},
        {"x\xE9yz", "x?yz"}, // a Latin-1 byte between letters
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"x\x80y", "x?y"}, // continuation byte where a lead is expected
        {"\xC3Zz", "?Zz"},
        {"\xE2\x82Zz", "??Zz"}, // the lead is replaced, then its lone continuation
        {"\xF0\x9F\x98Zz", "???Zz"},
        {"\xFF\x80\x80\x80", "\xFF\x80\x80\x80"}, // 0xF8..0xFF count as four-byte leads
        // A sequence cut off by the end of the file stays unchanged, and so does everything after the stop.
        {"ab\xC3", "ab\xC3"},
        {"x\xE9y", "x\xE9y"},
        {"ab\xE2\x82", "ab\xE2\x82"},
        {"ab\xF0\x9F\x98", "ab\xF0\x9F\x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::string bytes = c.input;
        // Works in place, and in every case here the length is unchanged, because each bad byte
        // becomes exactly one ?.
        sanitizeUtf8(bytes);
        EXPECT_EQ(bytes, c.expected);
    }
}

TEST(XmlEscape, EscapesTheFiveMarkupCharactersAndCopiesEverythingElse) {
    // The apostrophe becomes the numeric reference &#39;, while tabs, control bytes and multi-byte
    // sequences are copied unescaped.
    EXPECT_EQ(xmlEscape("Tom & \"Jerry\" <it's>"), "Tom &amp; &quot;Jerry&quot; &lt;it&#39;s&gt;");
    EXPECT_EQ(xmlEscape("Z\xC3\xBCrich\t\x01"), "Z\xC3\xBCrich\t\x01");
    EXPECT_EQ(xmlEscape(""), "");
}

TEST(Latin1FromUtf8, FoldsTwoByteSequencesIntoSingleBytes) {
    // Each pair folds to the value it encodes; for example C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(latin1FromUtf8("Final\xC3\xA9"), "Final\xE9");
    EXPECT_EQ(latin1FromUtf8("\xC2\xA0\xC3\xBF"), "\xA0\xFF");
    EXPECT_EQ(latin1FromUtf8("main"), "main");
    // A lead with no continuation after it must not swallow the next character.
    EXPECT_EQ(latin1FromUtf8("a\xC3"), "a\xC3");
    EXPECT_EQ(latin1FromUtf8("\xC3x"), "\xC3x");
}

TEST(FormatRankPoints, MatchesPrintfGeneralFormatWithFiveDigits) {
    EXPECT_EQ(formatRankPoints(12.5), "12.5");
    EXPECT_EQ(formatRankPoints(10), "10");
    // %.5g switches to exponent form once the decimal exponent reaches 5, so 150000 prints as
    // 1.5e+05 while 99999 stays plain.
    EXPECT_EQ(formatRankPoints(150000), "1.5e+05");
    EXPECT_EQ(formatRankPoints(0), "0");

    const double values[] = {0.0,      -0.0,      1.0,     3.0,       12.5,       99999.0,  99999.5, 100000.0,
                             123456.0, 0.0001,    0.00001, 1.0 / 3.0, -2.75,      1e300,    -1e-300, 5e-324,
                             DBL_MAX,  27.123456, 1e15,    0.999995,  12345678.9, 1e-5 / 3, 65536.0};
    for (const double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.5g", value);
        EXPECT_EQ(formatRankPoints(value), expected) << value;
    }
}

TEST(ParseLong, ReadsLikeTheCLibraryAndSaturates) {
    struct Case {
        std::string text;
        long value;
        std::size_t consumed;
    };
    // consumed counts the skipped whitespace and the sign too, as strtol's end pointer would. It
    // is 0 when no digit follows an optional sign. Out-of-range values clamp to LONG_MAX or
    // LONG_MIN while still consuming every digit.
    const Case cases[] = {
        {"42", 42, 2},
        {"  \t\n-17x", -17, 7},
        {"+5", 5, 2},
        {"abc", 0, 0},
        {"", 0, 0},
        {"- 5", 0, 0},
        {"+-5", 0, 0},
        {"007", 7, 3},
        {"99999999999999999999", LONG_MAX, 20},
        {"-99999999999999999999", LONG_MIN, 21},
        {"9223372036854775807", LONG_MAX, 19},
        {"-9223372036854775808", LONG_MIN, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at 99 to show the count is written even when nothing is read.
        std::size_t consumed = 99;
        EXPECT_EQ(parseLong(c.text, &consumed), c.value);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(parseLong(c.text), std::strtol(c.text.c_str(), nullptr, 10));
    }
}

TEST(ParseLong, StopsAtTheEndOfTheViewNotAtATerminatingZero) {
    // The view ends after three digits while the memory behind it goes on, so parsing must stop at
    // the view's size.
    const std::string_view text = std::string_view("123456").substr(0, 3);
    EXPECT_EQ(parseLong(text), 123);
}

TEST(ParseInt32, SaturatesToTheRangeOfTheRecordFields) {
    // Values beyond the 32-bit range clamp to INT32_MAX or INT32_MIN instead of wrapping.
    EXPECT_EQ(parseInt32("3000000000"), INT32_MAX);
    EXPECT_EQ(parseInt32("-3000000000"), INT32_MIN);
    EXPECT_EQ(parseInt32(" 250 "), 250);
}

TEST(ParseDouble, ReadsLikeStrtodInTheCLocale) {
    const char* texts[] = {"12.5",   " -3.25e2", "+1",   "+-1", "abc", "",    "0.5xyz", "1,5", "1e999",
                           "-1e999", "1e-999",   "  .5", "5.",  "1e",  "1e+", "inf",    "nan"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The texts include overflow to infinity, underflow to zero, dangling exponents, a decimal
        // comma, inf and nan, each checked against strtod.
        const double expected = std::strtod(text, nullptr);
        const double actual = parseDouble(text);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(actual));
        else
            EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(parseDouble("1,5"), 1.0); // never the user's decimal comma
    // Overflow and underflow depend on the whole value, not the written exponent alone: 1e-29
    // times 1e400 is still past the double range, and 1e29 times 1e-400 still below it.
    EXPECT_EQ(parseDouble("0.00000000000000000000000000001e400"), HUGE_VAL);
    EXPECT_EQ(parseDouble("100000000000000000000000000000e-400"), 0.0);
}

TEST(ReadErrorMessage, NamesThePathTheReasonAndTheLine) {
    // The message gives the path, a blank line, and then the reason with its line number, ending
    // in a newline.
    EXPECT_EQ(readErrorMessage("Data/teams1-main.xml", "mismatched tag", 7),
              "While reading Data/teams1-main.xml:\n\nmismatched tag at line 7\n");
}

TEST(ElementText, KeepsAtMost1023Bytes) {
    ElementText text;
    // Of the 1051 bytes offered, only the first 1023 are kept: 23 of the b's fit and the c is
    // dropped, while clear() empties the buffer so it can be filled again.
    text.append(std::string(1000, 'a'));
    text.append(std::string(50, 'b'));
    text.append("c");
    ASSERT_EQ(text.view().size(), 1023u);
    EXPECT_EQ(text.view().substr(1000), std::string(23, 'b'));
    text.clear();
    text.append("x");
    EXPECT_EQ(text.view(), "x");
}

} // namespace
} // namespace palavrine
