#pragma once

// The live views of the current round, made from a snapshot: the draw for phones, the projector pages,
// the same data as JSON, and the start page.

#include "serve/draw_snapshot.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// One folder of published pages as the start page lists it.
struct PublishedFolder {
    std::string name;               // "Registration" or "Round N - BRANCH"
    std::vector<std::string> pages; // its HTML pages, by name
    bool withheld = false;          // a round whose motion is not shown yet
};

// The debates that match a search: a team, speaker, adjudicator or venue containing `query`, the case
// of ASCII letters ignored. All of them for an empty query.
bool debateMatches(const ServedDebate& debate, std::string_view query);

// The draw for phones. Debates that do not match `query` are marked hidden, so the page works without
// scripts; with scripts the search box narrows the list as one types.
std::string drawPageHtml(const DrawSnapshot& snapshot, bool showMotion, std::string_view query);

// One page (1-based, wrapping around) of the draw for a hall screen, `rows` debates to the page; it
// loads the next page after `seconds`, so it also follows a new draw.
std::string projectorPageHtml(const DrawSnapshot& snapshot, bool showMotion, int page, int rows, int seconds);

std::string drawJson(const DrawSnapshot& snapshot, bool showMotion);

std::string startPageHtml(const DrawSnapshot& snapshot, const std::vector<PublishedFolder>& folders);

// A short page for an error status ("404 Not Found" and a sentence).
std::string statusPageHtml(int status, std::string_view title, std::string_view text);

} // namespace palavrine
