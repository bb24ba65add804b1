#include "publish/debates_page.h"

#include "model/tournament.h"
#include "publish/html_text.h"
#include "publish/page_file.h"
#include "publish/page_head.h"

#include <algorithm>
#include <map>
#include <vector>

namespace palavrine {
namespace {

int speakersPerTeam(const Tournament& tournament) {
    return std::clamp(tournament.teamSize, 0, kMaxTeamSize);
}

bool roundHasResults(const Tournament& tournament) {
    const int speakers = speakersPerTeam(tournament);
    for (const Debate& debate : tournament.debates)
        for (const auto& points : debate.speakerPoints)
            if (std::any_of(points.begin(), points.begin() + speakers, [](int32_t p) { return p > 0; }))
                return true;
    return false;
}

std::string teamCell(const Tournament& tournament, const Debate& debate, std::size_t p, bool withResults) {
    const Team* team = debate.teams[p];
    std::string cell = "<td>" + (team ? HtmlEscape(team->name.view()) : std::string("???"));
    if (!withResults)
        return cell + " (0)</td>";
    if (debate.substituted[p])
        return cell + " (0*)</td>";
    cell += " (#" + std::to_string(debate.ranks[p]) + ", ";
    for (int m = 0; m < speakersPerTeam(tournament); ++m) {
        if (m > 0)
            cell += "/";
        cell += std::to_string(debate.speakerPoints[p][static_cast<std::size_t>(m)]);
    }
    return cell + ", " + std::to_string(debate.teamPoints[p]) + ")</td>";
}

// The adjudicators of each debate, chair first: by seat on the panel, ties in list order, as the
// venue order of the results window lists them. Grouped by debate rather than walked with one cursor
// over the venue order, so a debate listed out of venue-id order still shows its panel.
std::map<const Debate*, std::vector<const Adjudicator*>> panelsOf(const Tournament& tournament) {
    std::map<const Debate*, std::vector<const Adjudicator*>> panels;
    for (const auto& adjudicator : tournament.adjudicators)
        if (adjudicator->assignedDebate)
            panels[adjudicator->assignedDebate].push_back(adjudicator.get());
    for (auto& [debate, panel] : panels)
        std::stable_sort(panel.begin(), panel.end(), [](const Adjudicator* a, const Adjudicator* b) {
            return a->panelPosition < b->panelPosition;
        });
    return panels;
}

} // namespace

std::string debatesPageHtml(const Tournament& tournament, int round, int count) {
    const bool withResults = roundHasResults(tournament);
    std::string page;
    WriteNavigation(page, false, PageKind::Debates, round, count);
    page += "Motion: " + htmlFromAnsi(tournament.motion) + "<br><br>\n";
    page += "<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr><td>Venue</td>"
            "<td>Opening Gov.</td><td>Opening Opp.</td><td>Closing Gov.</td><td>Closing Opp.</td>"
            "<td>Chair</td><td>Panel</td></tr>\n";

    const auto panels = panelsOf(tournament);
    for (const Debate& debate : tournament.debates) {
        page +=
            "<tr><td>" + (debate.venue ? htmlFromAnsi(debate.venue->name.view()) : std::string()) + "</td>";
        for (std::size_t p = 0; p < kPositions; ++p)
            page += teamCell(tournament, debate, p, withResults);
        const auto found = panels.find(&debate);
        const std::vector<const Adjudicator*> none;
        const auto& panel = found == panels.end() ? none : found->second;
        page += "<td>";
        if (!panel.empty())
            page += HtmlEscape(panel.front()->name.view());
        page += "</td><td>";
        for (std::size_t i = 1; i < panel.size(); ++i)
            page += HtmlEscape(panel[i]->name.view()) + "<br>";
        page += "</td></tr>\n";
    }
    page += "</table>\n</body>\n</html>\n";
    return page;
}

bool WriteDebatesPage(const Tournament& tournament, const std::string& path, int round, int count) {
    // Without a draw there is nothing to show; keep the page of the last draw instead of emptying it.
    if (!tournament.isDrawn())
        return false;
    return writePage(tournament.resolve(path), debatesPageHtml(tournament, round, count));
}

} // namespace palavrine
