/*
 * Checks text completion against a choice list, and the caseless ordered list that addChoice
 * builds.
 */
#include "registration/text_choices.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// The completion is the whole first matching entry in list order, matched with case, and is empty
// when nothing is typed, the text is already complete or nothing matches.
TEST(TextChoices, CompletesToTheFirstEntryInListOrderThatBeginsWithTheTypedText) {
    const std::vector<std::string> choices = {"Uni Bonn", "University A", "university B", "Utrecht"};
    const struct {
        const char* typed;
        const char* completion;
    } cases[] = {
        {"Uni", "Uni Bonn"},      // first in list order, not the shortest or the alphabetical
        {"Univ", "University A"}, //
        {"univ", "university B"}, // case as typed
        {"Utrecht", ""},          // nothing to add
        {"X", ""},                //
        {"", ""},                 // nothing typed
    };
    for (const auto& entry : cases)
        EXPECT_EQ(completionOf(choices, entry.typed), entry.completion) << entry.typed;
}

// addChoice refuses empty text and exact repeats, returning false; texts equal but for case are
// both kept, capitals first. A prefix sorts before its longer text.
TEST(TextChoices, KeepsDistinctTextsInCaselessOrder) {
    std::vector<std::string> choices;
    for (const char* text : {"beta", "Alpha", "", "alpha", "Beta", "beta", "Gamma"})
        addChoice(choices, text);
    EXPECT_EQ(choices, (std::vector<std::string>{"Alpha", "alpha", "Beta", "beta", "Gamma"}));
    EXPECT_FALSE(addChoice(choices, "Gamma"));
    EXPECT_TRUE(caselessLess("abc", "ABD"));
    EXPECT_TRUE(caselessLess("ab", "abc"));
}

} // namespace
} // namespace palavrine
