#pragma once

// The draw of a round as a page: venue, the four teams with their results, chair and panel.

#include <string>

namespace palavrine {

struct Tournament;

// The page of the loaded draw of `round`, with links to rounds 1..`count`.
std::string debatesPageHtml(const Tournament& tournament, int round, int count);

// Writes the page to `path` (relative to the tournament folder). False when no draw is loaded, in
// which case an existing page is left as it was, or when the file cannot be written.
[[nodiscard]] bool WriteDebatesPage(const Tournament& tournament, const std::string& path, int round,
                                    int count);

} // namespace palavrine
