/*
 * Checks the line helpers: splitLines cuts text at LF or CRLF and drops the empty piece after a
 * final break, while nextLine returns the line that starts at a position and moves that position
 * past the line's end.
 */
#include "store/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

TEST(TextLines, SplitAtLfOrCrLfWithoutAnEmptyLastLine) {
    using Lines = std::vector<std::string_view>;
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\nthird\r\n", {"", "", "third"}},
        {"a\rb\r\r\n", {"a\rb\r"}}, // only the CR before the LF belongs to the line end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

TEST(TextLines, NextLineMovesToTheFollowingLineAndStopsAtTheEnd) {
    const std::string_view text = "12 3 motion text\r\nnext";
    std::size_t pos = 3;
    // The first line is "12 3 motion text", which is 16 characters. The CRLF after it sits at 16
    // and 17, so the position moves to 18 and the CR is not part of the returned line.
    EXPECT_EQ(nextLine(text, pos), "3 motion text");
    EXPECT_EQ(pos, 18u);
    EXPECT_EQ(nextLine(text, pos), "next");
    EXPECT_EQ(pos, text.size());
    // At the end of the text the call returns an empty view and leaves the position where it was.
    EXPECT_EQ(nextLine(text, pos), "");
    EXPECT_EQ(pos, text.size());
}

} // namespace
} // namespace palavrine
