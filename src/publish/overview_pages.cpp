/*
 * Builds the three registration pages as HTML strings from the tournament's team and adjudicator
 * lists, then writes each one into the Registration folder. Each page starts with the shared head,
 * a title naming the round after the last one done, and a header row. The rows follow list order.
 * The institutions page counts and lists people only by their first institution. The Write
 * functions prepare the folder and write the page only when that succeeds.
 */
#include "publish/overview_pages.h"

#include "model/tournament.h"
#include "publish/html_text.h"
#include "publish/page_file.h"
#include "publish/page_head.h"
#include "store/paths.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace palavrine {
namespace {

// Subfolder passed to prepareTournamentFolder before any page is written.
constexpr const char* kRegistrationFolder = "Registration";

std::string titleBeforeNextRound(std::string_view text, const Tournament& tournament) {
    // Widened to 64 bits so the +1 cannot overflow at the largest roundsDone; with 3 rounds done
    // the title ends in "Round 4".
    return std::string(text) + std::to_string(static_cast<int64_t>(tournament.roundsDone) + 1);
}

void startPage(std::string& page, const std::string& title, std::string_view headerCells) {
    // The title goes into both the head and the start of the body, unescaped, so it must be text
    // that is already HTML.
    WriteHtmlHead(page, title, false);
    page += "<body>" + title + "<br><br><table border='1' cellspacing='0' cellpadding='2'><tr>";
    page += headerCells;
    page += "</tr>\n";
}

std::string_view memberName(const Team& team, std::size_t m) {
    // A team with fewer members than the column asks for shows an empty cell instead of reading
    // past its member list.
    return m < team.members.size() ? team.members[m].name.view() : std::string_view();
}

bool writeRegistrationPage(const Tournament& tournament, const std::string& fileName,
                           const std::string& page) {
    // A symbolic link there would lead the pages out of the tournament folder.
    if (!prepareTournamentFolder(tournament, kRegistrationFolder, true))
        return false;
    // Reached only when the folder step succeeded; writePage then replaces the page in one step.
    return writePage(tournament.resolve(fileName), page);
}

// Distinct first institutions of adjudicators and teams, in ascending byte order.
std::vector<std::string_view> institutionsOf(const Tournament& tournament) {
    // Views into names stored in the tournament, valid only while the lists are unchanged; an
    // empty first institution is kept as an entry of its own.
    std::vector<std::string_view> institutions;
    for (const auto& adjudicator : tournament.adjudicators)
        institutions.push_back(adjudicator->home[0].view());
    for (const auto& team : tournament.teams)
        institutions.push_back(team->home[0].view());
    std::sort(institutions.begin(), institutions.end());
    // unique only removes neighbours, so the sort must come first; an institution that sends both
    // adjudicators and teams ends up as one entry.
    institutions.erase(std::unique(institutions.begin(), institutions.end()), institutions.end());
    return institutions;
}

} // namespace

std::string teamsOverviewHtml(const Tournament& tournament) {
    std::string page;
    startPage(page, titleBeforeNextRound("All Teams in the Tab before Round ", tournament),
              "<td>Name</td><td>Institution(s)</td><td>Speaker 1</td><td>Speaker 2</td><td>FL-SL</td>");
    for (const auto& team : tournament.teams) {
        // The second institution is appended only when set, giving "A, B" or just "A".
        page += "<tr><td>" + HtmlEscape(team->name.view()) + "</td><td>" + HtmlEscape(team->home[0].view());
        if (!team->home[1].empty())
            page += ", " + HtmlEscape(team->home[1].view());
        page += "</td><td>" + HtmlEscape(memberName(*team, 0)) + "</td><td>" +
                HtmlEscape(memberName(*team, 1)) + "</td><td>" + (team->esl ? "SL" : "FL") + "</td></tr>\n";
    }
    page += "</table></body></html>\n";
    return page;
}

std::string adjudicatorsOverviewHtml(const Tournament& tournament) {
    std::string page;
    startPage(page, titleBeforeNextRound("All Adjudicators in the Tab before Round ", tournament),
              "<td>Name</td><td>Institution(s)</td><td>Conflict(s)</td>");
    for (const auto& adjudicator : tournament.adjudicators) {
        page += "<tr><td>" + HtmlEscape(adjudicator->name.view()) + "</td><td>";
        for (std::size_t i = 0; i < adjudicator->home.size(); ++i) {
            // Every non-empty institution slot is listed, not only the first two.
            if (adjudicator->home[i].empty())
                continue;
            if (i > 0)
                page += ",";
            page += HtmlEscape(adjudicator->home[i].view());
        }
        page += "</td><td>";
        bool anyConflict = false;
        for (int32_t ident : adjudicator->teamconflict) {
            // Negative idents and idents no longer in the team list are skipped, so a conflict
            // with a removed team prints nothing.
            const int index = ident < 0 ? -1 : tournament.teamIndex(ident);
            if (index < 0)
                continue;
            if (anyConflict)
                page += ",";
            page += HtmlEscape(tournament.team(index).name.view());
            anyConflict = true;
        }
        // "&nbsp;" keeps the cell from being empty when no conflict was printed.
        if (!anyConflict)
            page += "&nbsp;";
        page += "</td></tr>\n";
    }
    page += "</table></body></html>\n";
    return page;
}

std::string institutionsPageHtml(const Tournament& tournament) {
    const std::vector<std::string_view> institutions = institutionsOf(tournament);
    std::string page;
    startPage(page, titleBeforeNextRound("All Institutions and People in the Tab before Round ", tournament),
              "<td>Institution</td><td># adjs</td><td># teams</td>");
    for (std::string_view institution : institutions) {
        // Matches on the first institution only, the same key institutionsOf collected, so every
        // listed institution has at least one adjudicator or team.
        const auto adjudicators = std::count_if(
            tournament.adjudicators.begin(), tournament.adjudicators.end(),
            [&](const auto& adjudicator) { return adjudicator->home[0].view() == institution; });
        const auto teams =
            std::count_if(tournament.teams.begin(), tournament.teams.end(),
                          [&](const auto& team) { return team->home[0].view() == institution; });
        page += "<tr><td>" + HtmlEscape(institution) + "</td><td>" + std::to_string(adjudicators) +
                "</td><td>" + std::to_string(teams) + "</td></tr>\n";
    }
    page += "</table><br>\n";
    page += "<table border='1' cellspacing='0' cellpadding='2'><tr><td>Institution</td><td>Job</td>"
            "<td>Name</td><td>(Opt. team)</td></tr>\n";
    for (std::string_view institution : institutions) {
        // Second table: for each institution in sorted order, one row per adjudicator, then the
        // speaker rows of its teams.
        const std::string cell = "<tr><td>" + HtmlEscape(institution) + "</td>";
        for (const auto& adjudicator : tournament.adjudicators)
            if (adjudicator->home[0].view() == institution)
                page += cell + "<td>adj</td><td>" + HtmlEscape(adjudicator->name.view()) +
                        "</td><td>&nbsp;</td></tr>\n";
        for (const auto& team : tournament.teams) {
            if (team->home[0].view() != institution)
                continue;
            const std::string teamName = HtmlEscape(team->name.view());
            // Exactly two speaker rows per team whatever teamSize is; memberName gives an empty
            // name for a missing member.
            for (std::size_t m = 0; m < 2; ++m)
                page += cell + "<td>spk</td><td>" + HtmlEscape(memberName(*team, m)) + "</td><td>" +
                        teamName + "</td></tr>\n";
        }
    }
    page += "</table></body></html>\n";
    return page;
}

bool WriteTeamsOverview(const Tournament& tournament, const std::string& fileName) {
    // Each Write function builds its whole page before any file work, then hands it to
    // writeRegistrationPage.
    return writeRegistrationPage(tournament, fileName, teamsOverviewHtml(tournament));
}

bool WriteAdjudicatorsOverview(const Tournament& tournament, const std::string& fileName) {
    return writeRegistrationPage(tournament, fileName, adjudicatorsOverviewHtml(tournament));
}

bool WriteInstitutionsPage(const Tournament& tournament, const std::string& fileName) {
    return writeRegistrationPage(tournament, fileName, institutionsPageHtml(tournament));
}

} // namespace palavrine
