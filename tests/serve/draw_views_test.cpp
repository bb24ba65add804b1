// The live views made from a snapshot: what they show, hide, escape and page.
#include "serve/draw_views.h"
#include "serve/web_text.h"

#include "model/tournament.h"
#include "support/drawn_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <zlib.h>

namespace palavrine {
namespace {

// The number of debates is passed through to test::drawRound, which draws the round.
DrawSnapshot drawnSnapshot(int debates) {
    Tournament tournament;
    test::drawRound(tournament, debates);
    tournament.debatesLoaded = true; // as a read of the whole debates file leaves it
    return snapshotOf(tournament);
}

// The search resumes one character after each hit, so overlapping occurrences are counted too.
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(DrawSnapshot, CopiesTheDrawWithTheChairFirst) {
    const DrawSnapshot snapshot = drawnSnapshot(3);
    EXPECT_EQ(snapshot.tournament, "Spring Open");
    EXPECT_EQ(snapshot.round, 4);
    ASSERT_EQ(snapshot.debates.size(), 3u);
    const ServedDebate& second = snapshot.debates[1];
    EXPECT_EQ(second.venue, "Room 2");
    // Team slots are optional, so the fourth one is checked before it is dereferenced.
    ASSERT_TRUE(second.teams[3].has_value());
    EXPECT_EQ(second.teams[3]->name, "Team 8");
    EXPECT_EQ(second.teams[3]->speakers, (std::vector<std::string>{"Speaker 8a", "Speaker 8b"}));
    // The wing is listed first in the tournament; the chair leads the panel.
    EXPECT_EQ(second.adjudicators, (std::vector<std::string>{"Chair 2", "Wing 2"}));
}

// Each view in both motion settings: the motion only when shown, and a hostile name always escaped.
TEST(DrawViews, ShowTheMotionOnlyWhenAskedAndEscapeEveryName) {
    Tournament tournament;
    test::drawRound(tournament, 12);
    tournament.debatesLoaded = true;
    // The name holds <, >, &, single and double quotes, so each view's escaping is exercised on
    // one string.
    tournament.team(0).name.assignUtf8("<script>alert('x')</script> & \"Co\"");
    tournament.motion = "This House would <b>";
    const DrawSnapshot snapshot = snapshotOf(tournament);

    struct View {
        const char* name;
        std::string (*make)(const DrawSnapshot&, bool);
        const char* escapedMotion;
        const char* escapedTeam;
    };
    // The two HTML views use entity escaping. JSON escapes only quotes and backslashes, which
    // leaves the raw <script> text in it, so the script check below skips json.
    const View views[] = {
        {"draw", [](const DrawSnapshot& s, bool m) { return drawPageHtml(s, m, {}); },
         "This House would &lt;b&gt;",
         "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;Co&quot;"},
        {"projector", [](const DrawSnapshot& s, bool m) { return projectorPageHtml(s, m, 1, 10, 15); },
         "This House would &lt;b&gt;",
         "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;Co&quot;"},
        {"json", [](const DrawSnapshot& s, bool m) { return drawJson(s, m); }, "\"This House would <b>\"",
         "\"<script>alert('x')</script> & \\\"Co\\\"\""},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const std::string hidden = view.make(snapshot, false);
        const std::string shown = view.make(snapshot, true);
        // With the motion hidden, no part of the motion appears anywhere in the output.
        EXPECT_EQ(hidden.find("This House"), std::string::npos);
        EXPECT_NE(shown.find(view.escapedMotion), std::string::npos);
        EXPECT_NE(shown.find(view.escapedTeam), std::string::npos);
        if (std::string(view.name) != "json") {
            EXPECT_EQ(shown.find("<script>alert"), std::string::npos);
        }
    }
    // In JSON a hidden motion is still present as null.
    EXPECT_NE(drawJson(snapshot, false).find("\"motion\":null"), std::string::npos);
}

TEST(DrawViews, SearchFindsTeamsSpeakersAdjudicatorsAndVenuesInAnyCase) {
    const DrawSnapshot snapshot = drawnSnapshot(5);
    // The empty query and "wing" match every debate, and the matching ignores case.
    const struct {
        const char* query;
        std::vector<bool> matches; // per debate
    } cases[] = {
        {"", {true, true, true, true, true}},
        {"team 6", {false, true, false, false, false}},
        {"SPEAKER 17B", {false, false, false, false, true}},
        {"chair 3", {false, false, true, false, false}},
        {"room 4", {false, false, false, true, false}},
        {"wing", {true, true, true, true, true}},
        {"nobody", {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<bool> matches;
        for (const ServedDebate& debate : snapshot.debates)
            matches.push_back(debateMatches(debate, c.query));
        EXPECT_EQ(matches, c.matches);
        // The page lists every debate and hides those that do not match, so it works without scripts.
        const std::string page = drawPageHtml(snapshot, false, c.query);
        EXPECT_EQ(count(page, "<li class=\"debate\""), 5);
        // Each hidden debate carries the hidden attribute just before its heading, so the count
        // equals the number of false matches.
        EXPECT_EQ(count(page, "\" hidden><h2>"),
                  static_cast<int>(std::count(matches.begin(), matches.end(), false)));
    }
}

TEST(DrawViews, PhonePageHasAViewportAndEveryPosition) {
    const std::string page = drawPageHtml(drawnSnapshot(2), false, {});
    EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
              std::string::npos);
    EXPECT_NE(page.find("<form action=\"/draw\" method=\"get\""), std::string::npos);
    // One abbreviation per debate for each position, two debates here.
    EXPECT_EQ(count(page, "<abbr title=\"Opening Government\">OG</abbr>"), 2);
    EXPECT_EQ(count(page, "<abbr title=\"Closing Opposition\">CO</abbr>"), 2);
    EXPECT_NE(page.find("<span class=\"role\">Chair</span> Chair 2</p><p class=\"panel\"><span "
                        "class=\"role\">Panel</span> Wing 2"),
              std::string::npos);
}

TEST(DrawViews, ProjectorPagesTurnAndWrapAround) {
    const DrawSnapshot snapshot = drawnSnapshot(25);
    const struct {
        int page;
        int shownPage;
        int rows;
        int nextPage;
    } cases[] = {{1, 1, 10, 2}, {3, 3, 5, 1}, {99, 1, 10, 2}, {0, 1, 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // 10 is the rows per page and 20 the refresh seconds, both of which show up in the meta
        // refresh.
        const std::string html = projectorPageHtml(snapshot, false, c.page, 10, 20);
        EXPECT_NE(html.find("Page " + std::to_string(c.shownPage) + " of 3"), std::string::npos);
        EXPECT_EQ(count(html, "<td class=\"venue\">"), c.rows);
        // The & in the refresh URL is written as &amp; inside the attribute.
        EXPECT_NE(
            html.find("content=\"20;url=/projector?page=" + std::to_string(c.nextPage) + "&amp;rows=10"),
            std::string::npos);
    }
}

// Neither a round not drawn yet nor one that did not read whole shows a debate, and each says why.
TEST(DrawViews, RoundWithoutAWholeDrawSaysSo) {
    Tournament notDrawn;
    notDrawn.name = "Spring Open";
    // Two rounds done makes round 3 the one whose draw is not out yet.
    notDrawn.roundsDone = 2;
    Tournament unread;
    test::drawRound(unread, 6);
    // Once unreadFile is set, a drawn round reports readWhole false and shows no debates.
    unread.unreadFile = "Data/debates1-main.xml";
    const struct {
        Tournament& tournament;
        const char* phone;
        const char* projector;
        const char* json;
    } cases[] = {
        {notDrawn, "The draw for round 3 is not out yet.", "The draw is not out yet.",
         "\"drawn\":false,\"readWhole\":true,\"debates\":[]"},
        {unread, "cannot be read completely just now, so its draw is not shown.",
         "The draw cannot be read just now.", "\"drawn\":true,\"readWhole\":false,\"debates\":[]"},
    };
    for (const auto& c : cases) {
        const DrawSnapshot snapshot = snapshotOf(c.tournament);
        EXPECT_TRUE(snapshot.debates.empty());
        const std::string phone = drawPageHtml(snapshot, true, {});
        EXPECT_NE(phone.find(c.phone), std::string::npos) << phone;
        EXPECT_EQ(phone.find("<li"), std::string::npos);
        EXPECT_NE(projectorPageHtml(snapshot, true, 1, 10, 15).find(c.projector), std::string::npos);
        EXPECT_NE(drawJson(snapshot, true).find(c.json), std::string::npos) << drawJson(snapshot, true);
        EXPECT_NE(
            startPageHtml(snapshot, {}).find(c.tournament.unreadFile.empty() ? "not drawn yet" : c.phone),
            std::string::npos);
    }
}

TEST(WebText, JsonStringsAlwaysParse) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"quote \" and \\", "\"quote \\\" and \\\\\""},
        {"tab\tline\n", "\"tab\\u0009line\\u000a\""},
        {"Zo\xc3\xab", "\"Zo\xc3\xab\""},
        {"cut \xc3", "\"cut \\ufffd\""},               // a name cut inside a character
        {"\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""}, // an overlong form
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonString(c.text), c.json) << c.text;
    // Space, slash and percent are percent-encoded.
    EXPECT_EQ(urlSegment("Round 3 - main/x%"), "Round%203%20-%20main%2Fx%25");
}

std::string inflated(const std::string& packed) {
    z_stream stream{};
    // Window bits of 15 + 16 make zlib accept only a gzip wrapper.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // The output buffer is fixed at 1 MiB, and a longer page would fail the Z_STREAM_END check.
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // A single Z_FINISH call must inflate the whole input.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

TEST(WebText, CompressesOnlyForClientsThatTakeGzip) {
    const struct {
        const char* header;
        bool gzip;
    } cases[] = {
        {"gzip", true},
        {"GZip", true},
        {"deflate, gzip;q=1.0", true},
        {"br,gzip ; q=0.5", true},
        {"", false},
        {"br, deflate", false},
        {"x-gzip", false},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"gzipped", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsGzip(c.header), c.gzip) << c.header;
    const std::string page = drawPageHtml(drawnSnapshot(12), false, {});
    const std::string packed = gzipped(page);
    // A page of 12 debates shrinks when compressed, and both it and the empty string survive the
    // round trip.
    EXPECT_LT(packed.size(), page.size());
    EXPECT_EQ(inflated(packed), page);
    EXPECT_EQ(inflated(gzipped("")), "");
}

} // namespace
} // namespace palavrine
