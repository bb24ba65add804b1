#pragma once

// The head shared by every page, and the navigation bar of the round pages.

#include <string>
#include <string_view>

namespace palavrine {

// The six kinds of round page; the numbers fix the order of the navigation bar.
enum class PageKind { TeamTab = 1, SpeakerTab, Debates, Statistics, Positions, Motions };

// "Team Tab After Round " and so on: the page's title and file name without the round number.
std::string_view pageBaseTitle(PageKind kind);
// "Team Tab After Round 3.html".
std::string roundPageFileName(PageKind kind, int round);

// Doctype, title, the stylesheet link ("palavrine.css" in the tournament folder, one level up
// unless `inRoot`) and the UTF-8 declaration; four lines.
void WriteHtmlHead(std::string& page, std::string_view title, bool inRoot);

// Head and navigation of a round page of `kind`: links to the other kinds of this round, links to
// rounds 1..`count` (for the round-page kinds) and the page title. The motions link and the round
// links point into the folders of branch "main", the tournament's published history.
void WriteNavigation(std::string& page, bool inRoot, PageKind kind, int round, int count);

} // namespace palavrine
