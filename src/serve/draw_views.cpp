/*
 * Turns a DrawSnapshot into the bodies the live views send: the draw for phones with a search box,
 * paged tables for a projector, JSON, a start page that lists published folders, and short error
 * pages. Every HTML page begins with head(), which adds the doctype, viewport, escaped title and
 * an inline style, and every heading uses roundTitle() for the same "Round N" text. Names from the
 * snapshot go through HtmlEscape or jsonString before they reach the output. A snapshot that is
 * not drawn, or was not read whole, gets a note instead of debates on each HTML view, while the
 * JSON carries both flags for its reader to judge.
 */
#include "serve/draw_views.h"

#include "publish/html_text.h"
#include "serve/web_text.h"

#include <algorithm>
#include <cstdio>

namespace palavrine {

namespace {

// Short seat labels, in the same order as snapshot.positions and ServedDebate::teams. The phone
// rows and the projector columns both index this array alongside those four-element arrays.
constexpr const char* kPositionCodes[] = {"OG", "OO", "CG", "CO"};

// Only a branch other than "main" is named. For example, round 3 on branch "finals" gives "Round 3
// (finals)". The text is not escaped here, and callers escape it (head() escapes its title).
std::string roundTitle(const DrawSnapshot& snapshot) {
    std::string title = "Round " + std::to_string(snapshot.round);
    if (snapshot.branch != "main")
        title += " (" + snapshot.branch + ")";
    return title;
}

// `extra` is inserted unescaped ahead of the title, and the projector uses it for its refresh tag.
// `style` is also inserted as it is, so only this file's constant styles are passed in.
std::string head(const std::string& title, const char* style, const std::string& extra = {}) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
           extra + "<title>" + HtmlEscape(title) + "</title>\n<style>" + style + "</style>\n</head>\n";
}

// Each text is escaped, and the separator goes only between texts that follow a non-empty output.
// For example, {"A", "B"} with ", " gives "A, B".
std::string joined(const std::vector<std::string>& texts, const char* separator) {
    std::string out;
    for (const std::string& text : texts)
        out += (out.empty() ? "" : separator) + HtmlEscape(text);
    return out;
}

// Every name of a debate, one to a line, for the search of the page's script.
std::string searchText(const ServedDebate& debate) {
    // The lines go venue first, then each seated team's name followed by its speakers, then the
    // adjudicators. An empty seat adds nothing. A search box holds no line break, so a typed query
    // cannot match across two names.
    std::string text = debate.venue;
    for (const auto& team : debate.teams)
        if (team) {
            text += "\n" + team->name;
            for (const std::string& speaker : team->speakers)
                text += "\n" + speaker;
        }
    for (const std::string& adjudicator : debate.adjudicators)
        text += "\n" + adjudicator;
    return text;
}

// The form is sticky, so the search box stays in view while the list scrolls.
// overflow-wrap:anywhere lets long names break instead of widening a phone screen.
constexpr const char* kDrawStyle =
    ":root{color-scheme:light}"
    "body{margin:0;font:17px/1.4 system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;"
    "background:#eef1f5;color:#1b1f24}"
    "header{background:#1f3a5f;color:#fff;padding:14px 16px}"
    "h1{font-size:1.3em;margin:0;overflow-wrap:anywhere}"
    "header p{margin:4px 0 0}.motion{font-style:italic}"
    "form{position:sticky;top:0;background:#eef1f5;padding:10px 12px;border-bottom:1px solid #d5dae1}"
    "label{display:block;font-size:.9em;color:#4a5361;margin-bottom:4px}"
    "input{width:100%;box-sizing:border-box;font:inherit;padding:9px 11px;border:1px solid #8a94a3;"
    "border-radius:8px;background:#fff}"
    "ol{list-style:none;margin:0;padding:4px 12px 24px}"
    ".debate{background:#fff;border-radius:10px;margin:10px 0;padding:10px 14px;"
    "box-shadow:0 1px 2px rgba(0,0,0,.18)}"
    ".debate[hidden]{display:none}"
    "h2{font-size:1.1em;margin:0 0 6px;color:#1f3a5f;overflow-wrap:anywhere}"
    "table{border-collapse:collapse;width:100%}"
    "th{text-align:left;vertical-align:top;color:#4a5361;font-weight:600;width:2.6em;padding:3px 0}"
    "th abbr{text-decoration:none}"
    "td{padding:3px 0;overflow-wrap:anywhere}"
    ".speakers{display:block;font-size:.86em;color:#4a5361}"
    ".panel{margin:8px 0 0;padding-top:6px;border-top:1px solid #e2e6eb;overflow-wrap:anywhere}"
    ".panel+.panel{margin-top:2px;padding-top:0;border:0}"
    ".role{display:inline-block;width:3.6em;color:#4a5361;font-weight:600}"
    ".note{margin:16px;color:#4a5361}";

// Narrows the list as one types; written for any browser that runs scripts at all.
constexpr const char* kDrawScript =
    "<script>(function(){var box=document.getElementById('q'),none=document.getElementById('none');"
    "var items=document.getElementById('draw').getElementsByTagName('li'),texts=[];"
    "for(var i=0;i<items.length;i++)texts.push(items[i].getAttribute('data-find').toLowerCase());"
    "function narrow(){var wanted=box.value.toLowerCase(),shown=0;"
    "for(var i=0;i<items.length;i++){var hit=texts[i].indexOf(wanted)>=0;items[i].hidden=!hit;"
    "if(hit)shown++;}none.hidden=shown>0||items.length==0;}"
    "if(box.addEventListener)box.addEventListener('input',narrow,false);narrow();})();</script>\n";

// `hidden` is decided on the server, so a browser without scripts still shows only the matches.
// The data-find attribute holds the escaped search text, which the script lowercases and searches.
// A debate without a venue is headed "No venue".
std::string debateBlock(const DrawSnapshot& snapshot, const ServedDebate& debate, bool hidden) {
    std::string block = "<li class=\"debate\" data-find=\"" + HtmlEscape(searchText(debate)) + "\"" +
                        (hidden ? " hidden" : "") + "><h2>" +
                        (debate.venue.empty() ? std::string("No venue") : HtmlEscape(debate.venue)) +
                        "</h2>\n<table>";
    // There is one row per seat in position order. The abbr's title shows the position's full name
    // from the snapshot over its short code, and an empty seat shows an en dash.
    for (std::size_t p = 0; p < debate.teams.size(); ++p) {
        block += "<tr><th><abbr title=\"" + HtmlEscape(snapshot.positions[p]) + "\">" + kPositionCodes[p] +
                 "</abbr></th><td>";
        if (const auto& team = debate.teams[p])
            block += HtmlEscape(team->name) + "<span class=\"speakers\">" + joined(team->speakers, ", ") +
                     "</span>";
        else
            block += "&ndash;";
        block += "</td></tr>";
    }
    block += "</table>\n";
    // The first adjudicator is the chair. The rest go on one "Panel" line, which is left out when
    // the chair sits alone. A debate with no adjudicators gets no panel lines at all.
    if (!debate.adjudicators.empty()) {
        block += "<p class=\"panel\"><span class=\"role\">Chair</span> " +
                 HtmlEscape(debate.adjudicators[0]) + "</p>";
        const std::vector<std::string> wings(debate.adjudicators.begin() + 1, debate.adjudicators.end());
        if (!wings.empty())
            block += "<p class=\"panel\"><span class=\"role\">Panel</span> " + joined(wings, ", ") + "</p>";
    }
    return block + "</li>\n";
}

// A round that did not read whole shows none of its debates rather than some of them.
std::string unreadNote(const DrawSnapshot& snapshot) {
    // The draw page and the start page both use this note, so they word an unreadable round the
    // same way.
    return "<p class=\"note\">Round " + std::to_string(snapshot.round) +
           " cannot be read completely just now, so its draw is not shown. Try again in a minute.</p>\n";
}

// An unread round takes priority, because a snapshot with readWhole false may also say drawn is
// false, and "not out yet" would then be wrong.
std::string notDrawnNote(const DrawSnapshot& snapshot) {
    if (!snapshot.readWhole)
        return unreadNote(snapshot);
    return "<p class=\"note\">The draw for round " + std::to_string(snapshot.round) +
           " is not out yet.</p>\n";
}

// Sizes are in vh and vw, so the page fills any screen without scrolling, and the body hides any
// overflow. The td div clamps each cell to two lines, so a long name cannot push rows off the
// screen. The font-size formula in projectorPageHtml counts on that two-line limit.
constexpr const char* kProjectorStyle =
    "html,body{margin:0;height:100%;background:#0b1018;color:#f3f5f9;"
    "font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif}"
    "body{box-sizing:border-box;padding:2.4vh 2.2vw;overflow:hidden}"
    "header{display:flex;justify-content:space-between;align-items:baseline;gap:2vw;margin-bottom:1.2vh}"
    "h1{font-size:4.4vh;margin:0;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}"
    ".page{font-size:2.8vh;color:#9fb0c8;white-space:nowrap}"
    ".motion{font-size:3vh;color:#ffd27a;margin:0 0 1.2vh;overflow:hidden;max-height:7.4vh}"
    "table{width:100%;table-layout:fixed;border-collapse:collapse;line-height:1.2}"
    "th{font-size:2.3vh;color:#9fb0c8;text-align:left;font-weight:600;padding:0 .5vw .8vh;"
    "text-transform:uppercase;letter-spacing:.05em}"
    "td{padding:.9vh .5vw;border-top:1px solid #283449;vertical-align:top}"
    "td div{display:-webkit-box;-webkit-box-orient:vertical;-webkit-line-clamp:2;overflow:hidden;"
    "overflow-wrap:anywhere}"
    ".venue{color:#7fd3ff;font-weight:700}.panel{color:#c9d3e2}.chair{color:#f3f5f9;font-weight:700}"
    ".note{font-size:4vh;color:#9fb0c8;margin-top:20vh;text-align:center}";

// `html` is inserted as it is, so callers escape names before passing them. The inner div is what
// the two-line clamp in kProjectorStyle acts on.
std::string projectorCell(const std::string& html, const char* className = nullptr) {
    return std::string("<td") + (className ? std::string(" class=\"") + className + "\"" : "") + "><div>" +
           html + "</div></td>";
}

} // namespace

// This is the server's side of the page script's search: drawPageHtml uses it to mark debates
// hidden and to count matches. It checks the venue, then each seated team and its speakers, then
// the adjudicators, and returns at the first hit.
bool debateMatches(const ServedDebate& debate, std::string_view query) {
    if (query.empty() || containsIgnoringCase(debate.venue, query))
        return true;
    for (const auto& team : debate.teams)
        if (team) {
            if (containsIgnoringCase(team->name, query))
                return true;
            for (const std::string& speaker : team->speakers)
                if (containsIgnoringCase(speaker, query))
                    return true;
        }
    return std::any_of(debate.adjudicators.begin(), debate.adjudicators.end(),
                       [&](const std::string& name) { return containsIgnoringCase(name, query); });
}

// The motion appears only when it is to be shown, the round is drawn and the motion is not empty.
std::string drawPageHtml(const DrawSnapshot& snapshot, bool showMotion, std::string_view query) {
    std::string page = head(roundTitle(snapshot) + " draw - " + snapshot.tournament, kDrawStyle);
    page += "<body>\n<header><h1>" + HtmlEscape(snapshot.tournament) + "</h1><p>" +
            HtmlEscape(roundTitle(snapshot)) + " draw</p>";
    if (showMotion && snapshot.drawn && !snapshot.motion.empty())
        page += "<p class=\"motion\">Motion: " + HtmlEscape(snapshot.motion) + "</p>";
    page += "</header>\n";
    // Neither the search form nor the script is sent here, because there is no list for them to
    // act on.
    if (!snapshot.drawn || !snapshot.readWhole)
        return page + notDrawnNote(snapshot) + "</body></html>\n";

    // The form submits GET /draw?q=…, so searching works without scripts. The box starts with the
    // current query, which the script then applies again on load.
    page += "<form action=\"/draw\" method=\"get\" role=\"search\"><label for=\"q\">Find a team, speaker or "
            "adjudicator</label><input id=\"q\" name=\"q\" type=\"search\" autocomplete=\"off\" value=\"" +
            HtmlEscape(query) + "\"></form>\n";
    // Every debate is written out, and the non-matching ones carry `hidden`, so clearing the box
    // in the browser shows them all again. `shown` decides whether the "No debate matches." note
    // starts hidden. For example, with 10 debates and no match, the note is visible and all 10
    // items are hidden.
    std::string blocks;
    int shown = 0;
    for (const ServedDebate& debate : snapshot.debates) {
        const bool matches = debateMatches(debate, query);
        shown += matches ? 1 : 0;
        blocks += debateBlock(snapshot, debate, !matches);
    }
    page += std::string("<p class=\"note\" id=\"none\"") + (shown > 0 ? " hidden" : "") +
            ">No debate matches.</p>\n<ol id=\"draw\">\n" + blocks + "</ol>\n";
    return page + kDrawScript + "</body></html>\n";
}

std::string projectorPageHtml(const DrawSnapshot& snapshot, bool showMotion, int page, int rows,
                              int seconds) {
    // `rows` must be positive. The page count rounds up and is at least 1. For example, 19 debates
    // at 8 rows give (19+7)/8 = 3 pages, and an empty draw still has one page.
    const int debates = static_cast<int>(snapshot.debates.size());
    const int pages = std::max(1, (debates + rows - 1) / rows);
    // A page out of range falls back to 1. `next` wraps around: page 1 leads to 2, and page 3 of 3
    // leads back to 1.
    page = page < 1 || page > pages ? 1 : page;
    const int next = page % pages + 1;
    // The refresh keeps rows and seconds and moves to the next page, and the & is written as &amp;
    // inside the attribute. Each load builds a fresh page, so a new draw appears at the next turn.
    const std::string refresh = "<meta http-equiv=\"refresh\" content=\"" + std::to_string(seconds) +
                                ";url=/projector?page=" + std::to_string(next) +
                                "&amp;rows=" + std::to_string(rows) +
                                "&amp;seconds=" + std::to_string(seconds) + "\">\n";
    std::string html = head(roundTitle(snapshot) + " - " + snapshot.tournament, kProjectorStyle, refresh);
    html += "<body>\n<header><h1>" + HtmlEscape(snapshot.tournament) + " &middot; " +
            HtmlEscape(roundTitle(snapshot)) + "</h1>";
    // The page counter shows only when there is a drawn table spread over more than one page.
    if (snapshot.drawn && pages > 1)
        html +=
            "<span class=\"page\">Page " + std::to_string(page) + " of " + std::to_string(pages) + "</span>";
    html += "</header>\n";
    // An unreadable round is checked before the drawn flag, and neither note shows the motion.
    if (!snapshot.readWhole)
        return html + "<p class=\"note\">The draw cannot be read just now.</p>\n</body></html>\n";
    if (!snapshot.drawn)
        return html + "<p class=\"note\">The draw is not out yet.</p>\n</body></html>\n";
    if (showMotion && !snapshot.motion.empty())
        html += "<p class=\"motion\">Motion: " + HtmlEscape(snapshot.motion) + "</p>\n";

    // Type as large as lets `rows` debates of two lines each fit below the heading and the motion.
    const double fontHeight = std::min(3.0, (74.0 / rows - 1.8) / 2.4);
    // fontHeight lies between 1 and 3, so the attribute text is at most 25 characters and fits the
    // buffer. Worked values: 8 rows give (9.25−1.8)/2.4 ≈ 3.10, capped at 3.00vh; 12 rows give
    // 1.82vh; 30 rows give 0.28, raised to 1.00vh.
    char fontStyle[48];
    std::snprintf(fontStyle, sizeof fontStyle, " style=\"font-size:%.2fvh\"", std::max(1.0, fontHeight));
    // The column widths add up to 12% + 4×16% + 24% = 100%. With table-layout:fixed they hold
    // whatever the cells contain.
    html += std::string("<table") + fontStyle +
            "><colgroup><col style=\"width:12%\"><col span=\"4\" style=\"width:16%\">"
            "<col style=\"width:24%\"></colgroup>\n<tr><th>Venue</th>";
    for (const char* code : kPositionCodes)
        html += std::string("<th>") + code + "</th>";
    html += "<th>Adjudicators</th></tr>\n";
    // This is the index of the page's first debate. For example, page 3 at 8 rows starts at 16,
    // and the min() stops the last page at debate 18 of 19.
    const int first = (page - 1) * rows;
    for (int d = first; d < std::min(debates, first + rows); ++d) {
        const ServedDebate& debate = snapshot.debates[static_cast<std::size_t>(d)];
        html += "<tr>" + projectorCell(HtmlEscape(debate.venue), "venue");
        for (const auto& team : debate.teams)
            html += projectorCell(team ? HtmlEscape(team->name) : std::string("&ndash;"));
        // The chair is set in bold and the others follow after commas. A debate without
        // adjudicators gets an empty cell.
        std::string panel;
        if (!debate.adjudicators.empty()) {
            panel = "<span class=\"chair\">" + HtmlEscape(debate.adjudicators[0]) + "</span>";
            for (std::size_t a = 1; a < debate.adjudicators.size(); ++a)
                panel += ", " + HtmlEscape(debate.adjudicators[a]);
        }
        html += projectorCell(panel, "panel") + "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

// "motion" is null unless it is shown and the round is drawn; a shown empty motion becomes "".
// Every debate keeps four "teams" entries, with null for an empty seat, so index p still matches
// positions[p]. Adjudicators are listed with the chair first, and each debate starts on a new
// line.
std::string drawJson(const DrawSnapshot& snapshot, bool showMotion) {
    std::string json =
        "{\"tournament\":" + jsonString(snapshot.tournament) +
        ",\"round\":" + std::to_string(snapshot.round) + ",\"branch\":" + jsonString(snapshot.branch) +
        ",\"motion\":" + (showMotion && snapshot.drawn ? jsonString(snapshot.motion) : "null") +
        ",\"positions\":[";
    for (std::size_t p = 0; p < snapshot.positions.size(); ++p)
        json += (p ? "," : "") + jsonString(snapshot.positions[p]);
    json += std::string("],\"drawn\":") + (snapshot.drawn ? "true" : "false") +
            ",\"readWhole\":" + (snapshot.readWhole ? "true" : "false") + ",\"debates\":[";
    for (std::size_t d = 0; d < snapshot.debates.size(); ++d) {
        const ServedDebate& debate = snapshot.debates[d];
        json += std::string(d ? "," : "") + "\n{\"venue\":" + jsonString(debate.venue) + ",\"teams\":[";
        for (std::size_t p = 0; p < debate.teams.size(); ++p) {
            json += p ? "," : "";
            const auto& team = debate.teams[p];
            if (!team) {
                json += "null";
                continue;
            }
            json += "{\"name\":" + jsonString(team->name) + ",\"speakers\":[";
            for (std::size_t s = 0; s < team->speakers.size(); ++s)
                json += (s ? "," : "") + jsonString(team->speakers[s]);
            json += "]}";
        }
        json += "],\"adjudicators\":[";
        for (std::size_t a = 0; a < debate.adjudicators.size(); ++a)
            json += (a ? "," : "") + jsonString(debate.adjudicators[a]);
        json += "]}";
    }
    return json + "]}\n";
}

// When the round is not read whole, the line shows only the title, and the unread note follows it.
std::string startPageHtml(const DrawSnapshot& snapshot, const std::vector<PublishedFolder>& folders) {
    std::string page =
        head(snapshot.tournament, "body{font:17px/1.5 system-ui,sans-serif;margin:0 auto;max-width:46em;"
                                  "padding:8px 16px;color:#1b1f24}h1{font-size:1.4em}h2{font-size:1.1em;"
                                  "margin:1.2em 0 .3em}ul{padding-left:1.2em}.note{color:#4a5361}");
    page += "<body>\n<h1>" + HtmlEscape(snapshot.tournament) + "</h1>\n<p>" +
            HtmlEscape(roundTitle(snapshot)) +
            (!snapshot.readWhole ? ""
             : snapshot.drawn    ? " is drawn."
                                 : " is not drawn yet.") +
            "</p>\n";
    if (!snapshot.readWhole)
        page += unreadNote(snapshot);
    page += "<ul><li><a href=\"/draw\">The draw, for phones</a></li>"
            "<li><a href=\"/projector\">The draw, for a projector</a></li>"
            "<li><a href=\"/draw.json\">The draw as JSON</a></li></ul>\n<h2>Published pages</h2>\n";
    if (folders.empty())
        page += "<p class=\"note\">Nothing has been published yet.</p>\n";
    // A withheld folder shows its name and a note but no links.
    for (const PublishedFolder& folder : folders) {
        page += "<h2>" + HtmlEscape(folder.name) + "</h2>\n";
        if (folder.withheld) {
            page += "<p class=\"note\">Withheld until the motion is shown.</p>\n";
            continue;
        }
        page += "<ul>";
        // Link paths go through urlSegment and visible text through HtmlEscape. The label drops
        // the name's last five characters, so "tab.html" is listed as "tab".
        for (const std::string& name : folder.pages)
            page += "<li><a href=\"/pages/" + urlSegment(folder.name) + "/" + urlSegment(name) + "\">" +
                    HtmlEscape(name.substr(0, name.size() - 5)) + "</a></li>";
        page += "</ul>\n";
    }
    return page + "</body></html>\n";
}

// The title is escaped both in head() and in the heading. For example, 404 with "Not Found" gives
// "404 Not Found".
std::string statusPageHtml(int status, std::string_view title, std::string_view text) {
    return head(std::to_string(status) + " " + std::string(title), "body{font:17px/1.5 system-ui,sans-serif;"
                                                                   "margin:16px}") +
           "<body><h1>" + std::to_string(status) + " " + HtmlEscape(title) + "</h1><p>" + HtmlEscape(text) +
           "</p></body></html>\n";
}

} // namespace palavrine
