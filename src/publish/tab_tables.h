#pragma once

// The team and speaker tabs as rows of cells, captions first, in tab order: what the tab pages show
// and what the command line prints.

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct TabData;

using TabRows = std::vector<std::vector<std::string>>;

// Place, name, total rank and speaker points, pull-ups (only under `wudcRules`), then each round's
// speaker points and each round's rank points, for rounds 1..round.
TabRows teamTabRows(const TabData& data, int round, bool wudcRules);
// Place, speaker, team, total, average (with `separator` before its two decimals), then each round's
// points.
TabRows speakerTabRows(const TabData& data, int round, std::string_view separator);

// One line per row, cells separated by tabs.
std::string tabSeparated(const TabRows& rows);

} // namespace palavrine
