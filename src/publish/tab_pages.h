#pragma once

// The result pages of one round rendered from the tab data gathered up to it: motions, speaker tab,
// team tab, statistics and positions. Names are escaped like on every other page, since the pages
// are meant for a web server.

#include <string>
#include <string_view>

namespace palavrine {

struct TabData;

// Motions of rounds 1..round, numbered.
std::string motionsPageHtml(const TabData& data, int round);
// `separator` goes between the whole part and the decimals of the averages.
std::string speakerTabPageHtml(const TabData& data, int round, std::string_view separator);
// Pull-ups get a column only under `wudcRules`.
std::string teamTabPageHtml(const TabData& data, int round, bool wudcRules);
std::string statisticsPageHtml(const TabData& data, int round);
std::string positionsPageHtml(const TabData& data, int round);

} // namespace palavrine
