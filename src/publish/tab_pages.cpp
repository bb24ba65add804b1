/*
 * Renders the HTML result pages of one round from TabData. Every page starts with WriteNavigation
 * and ends by closing body and html. The speaker and team tabs take their rows from tab_tables and
 * print them through appendTable, escaping each cell. The statistics page adds position rank
 * shares and speaker point averages and medians. The motions and positions pages depend on rounds
 * drawn, the tab and statistics pages on rounds finished; round numbers are 1-based and roundIndex
 * turns them into vector indices.
 */
#include "publish/tab_pages.h"

#include "publish/html_text.h"
#include "publish/page_head.h"
#include "publish/tab_tables.h"
#include "results/tab_data.h"
#include "results/tab_statistics.h"

#include <array>

namespace palavrine {
namespace {

// Shared by the tab tables and the positions page.
constexpr const char* kWideTable = "<table border='1' cellspacing='0' cellpadding='2' width='100%'>";

std::size_t roundIndex(int round) {
    return static_cast<std::size_t>(round - 1);
}

// The tab pages of a round without results show only the navigation and a note.
bool startTabPage(std::string& page, const TabData& data, PageKind kind, int round) {
    // When this returns false the page is already closed, so callers must append nothing more.
    WriteNavigation(page, false, kind, round, data.roundsFinished);
    if (round <= data.roundsFinished)
        return true;
    page += "Round not finished yet.</body></html>\n";
    return false;
}

// A tab as a wide table, captions first, and the end of the page.
void appendTable(std::string& page, const TabRows& rows) {
    // Estimates the final size so the page usually grows once: 64 for the table tags, nine per
    // cell for "<td></td>". Escaping can lengthen cells; a short estimate only costs a
    // reallocation.
    std::size_t size = page.size() + 64;
    for (const auto& row : rows) {
        size += 6;
        for (const std::string& cell : row)
            size += cell.size() + 9;
    }
    page.reserve(size);
    page += kWideTable;
    for (const auto& row : rows) {
        page += "<tr>";
        for (const std::string& cell : row) {
            page += "<td>";
            // Escaped so names containing '<' or '&' show as text.
            page += HtmlEscape(cell);
            page += "</td>";
        }
        page += "</tr>\n";
    }
    page += "</table></body></html>\n";
}

void appendShareRows(std::string& page, const PositionRankShares& shares) {
    // One row per rank 1st..4th, with one column per entry of `shares` in its stored order. The
    // header writes the columns as 1G, 1O, 2G, 2O. "&#37;" is the percent sign.
    static constexpr std::array<const char*, 4> kRankLabels = {"1st", "2nd", "3rd", "4th"};
    for (std::size_t k = 0; k < kRankLabels.size(); ++k) {
        page += "<tr><td>";
        page += kRankLabels[k];
        page += "</td>";
        for (std::size_t p = 0; p < shares.size(); ++p)
            page += "<td>" + formatReal(shares[p][k]) + "&#37;</td>";
        page += "</tr>\n";
    }
}

void appendSpeakerPointFigures(std::string& page, std::string_view label, const std::vector<double>& points) {
    // Only called when the list is non-empty; statisticsPageHtml checks both lists first.
    const SpeakerPointFigures figures = speakerPointFigures(points);
    page += "<p>";
    page += label;
    page +=
        ": average = " + formatReal(figures.average) + ", median = " + formatReal(figures.median) + "</p>\n";
}

} // namespace

std::string motionsPageHtml(const TabData& data, int round) {
    std::string page;
    // Motions are listed up to roundsDrawn, since a motion exists once its round is drawn.
    WriteNavigation(page, false, PageKind::Motions, round, data.roundsDrawn);
    // Stops at whichever comes first, `round` or the stored motions, so a round without a stored
    // motion is left out.
    for (int i = 1; i <= round && roundIndex(i) < data.motions.size(); ++i)
        page += "<p>" + std::to_string(i) + ". " + htmlFromAnsi(data.motions[roundIndex(i)]) + "</p>\n";
    page += "</body></html>";
    return page;
}

std::string speakerTabPageHtml(const TabData& data, int round, std::string_view separator) {
    std::string page;
    if (startTabPage(page, data, PageKind::SpeakerTab, round))
        appendTable(page, speakerTabRows(data, round, separator));
    return page;
}

std::string teamTabPageHtml(const TabData& data, int round, bool wudcRules) {
    std::string page;
    if (startTabPage(page, data, PageKind::TeamTab, round))
        appendTable(page, teamTabRows(data, round, wudcRules));
    return page;
}

std::string statisticsPageHtml(const TabData& data, int round) {
    std::string page;
    // startTabPage has already written the note and closed the page.
    if (!startTabPage(page, data, PageKind::Statistics, round))
        return page;
    PositionStatistics statistics;
    // When positionStatistics fails, the page gets a note instead of tables.
    if (!positionStatistics(data, statistics)) {
        page += "No statistics.<br></body></html>\n";
        return page;
    }
    page += "<table border='1' cellspacing='0' cellpadding='2'><tr><td>Up To This Round</td>"
            "<td>1G</td><td>1O</td><td>2G</td><td>2O</td></tr>\n";
    appendShareRows(page, statistics.cumulative);
    page += "<tr><td colspan='5'>&nbsp;</td></tr>";
    page += "<tr><td>In This Round</td><td>1G</td><td>1O</td><td>2G</td><td>2O</td></tr>\n";
    appendShareRows(page, statistics.round);
    page += "</table>";
    // The figures are shown only when both lists have points.
    if (!data.roundSpeakerPoints.empty() && !data.allSpeakerPoints.empty()) {
        appendSpeakerPointFigures(page, "Speaker points this round", data.roundSpeakerPoints);
        appendSpeakerPointFigures(page, "Speaker points, up to now", data.allSpeakerPoints);
    }
    page += "</body></html>\n";
    return page;
}

std::string positionsPageHtml(const TabData& data, int round) {
    std::string page;
    WriteNavigation(page, false, PageKind::Positions, round, data.roundsDrawn);
    // The positions page needs the round drawn, not finished.
    if (round > data.roundsDrawn) {
        page += "Round not created yet.</body></html>\n";
        return page;
    }
    page += kWideTable;
    page += "\n";
    for (const TeamTabEntry& team : data.teams) {
        page += "<tr><td>" + HtmlEscape(team.name);
        for (int i = 1; i <= round; ++i) {
            // Positions are stored zero-based and shown one-based (2 → "3"); a negative value
            // means no position and shows " - ".
            const int32_t position = team.roundPositions[roundIndex(i)];
            page += position >= 0 ? "</td><td>" + std::to_string(position + 1) : std::string("</td><td> - ");
        }
        // One blank after the colon, then one before every number: "(req:  1 2 4)", "(req: )".
        page += "</td><td>(req: ";
        for (int required : requiredPositions(team, round))
            page += " " + std::to_string(required);
        page += ")</td></tr>\n";
    }
    page += "</table></body></html>\n";
    return page;
}

} // namespace palavrine
